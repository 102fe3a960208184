#pragma once
// The application object of every program with windows (the main program and the test
// programs make it instead of a plain QApplication). Each user event it delivers on the
// main thread (a click, a key, a wheel turn, a menu's shortcut, a window closed by the
// user) runs as one user's action (core/estado/eventosusuario.h): a statement that fails
// anywhere while it is handled fails every write the handler makes, whatever scope the
// write uses, and the handler cannot report it done. Inside such an action, every event
// a loop run by it delivers (a modal box's or form's clicks, keys and timers) is an action
// of its own, nested in it. Timers and other events outside any action are none.
#include <QApplication>

class TAplicacao : public QApplication {
public:
  TAplicacao(int& argc, char** argv);
  bool notify(QObject* Destino, QEvent* Evento) override;
};

// Whether the event is one the user makes (its kind, and a close only as the window
// system sends it).
bool rEventoDOusuario(const QEvent* Evento);
