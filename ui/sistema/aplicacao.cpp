#include "ui/sistema/aplicacao.h"

#include "core/estado/eventosusuario.h"

#include <QEvent>
#include <QThread>

#include <optional>

TAplicacao::TAplicacao(int& argc, char** argv) : QApplication(argc, argv) {}

bool rEventoDOusuario(const QEvent* Evento) {
  if (!Evento) return false;
  switch (Evento->type()) {
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonRelease:
  case QEvent::MouseButtonDblClick:
  case QEvent::KeyPress:
  case QEvent::KeyRelease:
  case QEvent::Shortcut:
  case QEvent::Wheel:
  case QEvent::ContextMenu:
  case QEvent::Drop:
  case QEvent::TouchBegin:
  case QEvent::TouchEnd: return true;
  case QEvent::Close: return Evento->spontaneous();
  default: return false;
  }
}

bool TAplicacao::notify(QObject* Destino, QEvent* Evento) {
  // A user's event starts an action; inside one, whatever a loop it runs delivers (a
  // modal box's clicks, its timers) is an action of its own, nested in it.
  std::optional<EventoUSUARIO> acao;
  if (QThread::currentThread() == thread() && EventoUSUARIO::NovaACAO() &&
      (rEventoDOusuario(Evento) || !EventoUSUARIO::Abertos().isEmpty()))
    acao.emplace();
  return QApplication::notify(Destino, Evento);
}
