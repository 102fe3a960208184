/*
 * Keeps the open user events on two parallel stacks: one with serials and loop levels, and one
 * with the serials alone, which callers can read. An object pushes on both when built and pops
 * both when destroyed, so objects must end in the reverse order of their creation.
 */
#include "core/estado/eventosusuario.h"

#include <QThread>

namespace {

struct Aberto {
  quint64 Serial;
  int NivelLACO;  // the event loops running in the main thread when it began
};

QList<Aberto>& abertos() {
  static QList<Aberto> lista;
  return lista;
}

QList<quint64>& serials() {
  static QList<quint64> lista;
  return lista;
}

int nivelLACO() {
  const QThread* t = QThread::currentThread();
  return t ? t->loopLevel() : 0;
}

}  // namespace

EventoUSUARIO::EventoUSUARIO() {
  static quint64 proximo = 0;
  const quint64 serial = ++proximo;
  abertos().append({serial, nivelLACO()});
  serials().append(serial);
}

EventoUSUARIO::~EventoUSUARIO() {
  abertos().removeLast();
  serials().removeLast();
}

const QList<quint64>& EventoUSUARIO::Abertos() { return serials(); }

// If the innermost event began at loop level 1, a key passed on at level 1 belongs to it, while a
// click from a modal box's loop at level 2 starts its own action.
bool EventoUSUARIO::NovaACAO() { return abertos().isEmpty() || nivelLACO() > abertos().constLast().NivelLACO; }
