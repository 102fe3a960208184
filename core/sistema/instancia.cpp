#include "core/sistema/instancia.h"

#include "core/estado/janelas.h"
#include "core/estado/state.h"
#include "platform/endpoint.h"

#include <QCoreApplication>
#include <QPointer>
#include <QVariant>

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

// This copy's top-level windows with that caption.
QList<QObject*> janelasCOM(const QString& titulo) {
  QList<QObject*> achadas;
  for (QObject* w : rUTILjanelasPRINCIPAIS())
    if (w->property("windowTitle").toString() == titulo) achadas.append(w);
  return achadas;
}

// What a "SHOW" from a second copy does: a hidden window is shown normally (back from
// the tray), and it comes to the front.
void mostrarJANELA(const QString& titulo) {
  QList<QObject*> janelas = janelasCOM(titulo);
  if (janelas.isEmpty() && FormMAINsys) janelas.append(FormMAINsys.data());
  for (QObject* w : janelas) rUTILtrazerPARAfrente(w);
}

}  // namespace

bool rUTILjaRODANDO(const QString& Titulo, const QString& Semaforo) {
  Instancia& i = instancia();
  if (i.dono) return false;  // this copy is already the running one
  if (platform::claimSingleInstance(Semaforo, Titulo)) {
    for (QObject* w : janelasCOM(Titulo)) QMetaObject::invokeMethod(w, "close", Qt::DirectConnection);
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
