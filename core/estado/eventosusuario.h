#pragma once
// A user's event while it is handled: a click, a key that acts, a menu choice, a tool's
// button. Each one is an action of its own (the data layer counts the statements that
// fail in it: data/conexoes.h, AcaoDADOS). The application object opens one for every
// user event that reaches the program (ui/sistema/aplicacao.h), and a deferred call
// scheduled while one was open runs in one of its own.
//
// Events delivered by a loop run inside an action (a modal box or form shown by it, its
// timers included) are actions of their own, nested in it: what fails in them fails them and the action
// around them, and a failure of the action before the loop started does not follow the
// user into the modal form's later events. A user event sent from inside an action on
// the same loop (a key a control passes on) is part of it.
#include <QList>
#include <QtGlobal>

class EventoUSUARIO {
public:
  EventoUSUARIO();
  ~EventoUSUARIO();
  EventoUSUARIO(const EventoUSUARIO&) = delete;
  EventoUSUARIO& operator=(const EventoUSUARIO&) = delete;

  // The serials of the events open, outermost first (each one's serial is never reused).
  static const QList<quint64>& Abertos();
  // Whether an event delivered now would start an action of its own: none is open, or it
  // comes from a loop run inside the innermost one.
  static bool NovaACAO();
};
