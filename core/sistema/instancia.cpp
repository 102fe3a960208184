#include "core/sistema/instancia.h"

#include "core/estado/state.h"
#include "platform/endpoint.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace {

struct Instancia {
  QString semaforo;
  bool dono = false;
  QPointer<platform::Endpoint> endpoint;  // owned by the application object
};

Instancia& instancia() {
  static Instancia i;
  return i;
}

bool comJANELAs() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

// This copy's top-level windows with that caption.
QList<QWidget*> janelasCOM(const QString& titulo) {
  QList<QWidget*> achadas;
  if (!comJANELAs()) return achadas;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowTitle() == titulo) achadas.append(w);
  return achadas;
}

// What a "SHOW" from a second copy does: a hidden window is shown normally (back from
// the tray), and it comes to the front.
void mostrarJANELA(const QString& titulo) {
  QList<QWidget*> janelas = janelasCOM(titulo);
  if (janelas.isEmpty() && FormMAINsys) janelas.append(FormMAINsys.data());
  for (QWidget* w : janelas) {
    if (!w->isVisible()) w->showNormal();
    w->raise();
    w->activateWindow();
  }
}

}  // namespace

bool rUTILjaRODANDO(const QString& Titulo, const QString& Semaforo) {
  Instancia& i = instancia();
  if (i.dono) return false;  // this copy is already the running one
  if (platform::claimSingleInstance(Semaforo, Titulo)) {
    for (QWidget* w : janelasCOM(Titulo)) w->close();
    return true;
  }
  i.semaforo = Semaforo;
  i.dono = true;
  auto* endpoint = new platform::Endpoint(Titulo, QString(), QCoreApplication::instance());
  if (endpoint->open()) {
    QObject::connect(endpoint, &platform::Endpoint::showRequested, endpoint, [Titulo] { mostrarJANELA(Titulo); });
    i.endpoint = endpoint;
  } else {
    delete endpoint;
  }
  return false;
}

platform::Endpoint* rUTILendpointSISTEMA() { return instancia().endpoint.data(); }

void rUTILliberarINSTANCIA() {
  Instancia& i = instancia();
  delete i.endpoint.data();
  if (i.dono) platform::releaseSingleInstance(i.semaforo);
  i.dono = false;
  i.semaforo.clear();
}
