/*
 * Keeps one process-wide list that pairs a dataset component with the callback that closes it, and
 * runs those callbacks over an object tree or over the whole list. Entries whose component was
 * destroyed are pruned before lookups and walks. A walk closes a component before its children and
 * carries a set of the addresses already closed, so that rUTILfecharTODOSdatasets can finish with
 * the datasets its tree walks did not reach.
 */
#include "core/catalogo/datasets.h"

#include "core/sistema/falhas.h"
#include "core/estado/janelas.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSet>

namespace {

struct DataSetREGISTRADO {
  const QObject* componente = nullptr;
  QPointer<QObject> vivo;  // null once the component is destroyed
  std::function<void()> fechar;
};

QList<DataSetREGISTRADO>& registro() {
  static QList<DataSetREGISTRADO> lista;
  return lista;
}

// Drops the entries of destroyed components (their addresses may be reused).
void podar() {
  registro().removeIf([](const DataSetREGISTRADO& d) { return d.vivo.isNull(); });
}

void fechar(const DataSetREGISTRADO& d) {
  if (d.vivo.isNull() || !d.fechar) return;
  try {
    d.fechar();
  } catch (...) {
    // A dataset that cannot be closed does not stop the others.
    rUTILlogFALHA(lcNucleo, QStringLiteral("fechar o conjunto de dados ") +
                                (d.componente ? d.componente->objectName() : QString()));
  }
}

void fecharARVORE(QObject* componente, QSet<const QObject*>& fechados) {
  if (!componente) return;
  podar();
  // Walks a copy because a close callback may register or withdraw datasets, which would change
  // the list under the loop.
  for (const DataSetREGISTRADO& d : QList<DataSetREGISTRADO>(registro()))
    if (d.componente == componente && !fechados.contains(componente)) {
      fechados.insert(componente);
      fechar(d);
    }
  // The close may have destroyed some children: walk a guarded copy.
  QList<QPointer<QObject>> filhos;
  for (QObject* f : componente->children()) filhos.append(f);
  for (const QPointer<QObject>& f : filhos)
    if (f) fecharARVORE(f.data(), fechados);
}

}  // namespace

void rUTILregistrarDATASETcomponente(QObject* Componente, std::function<void()> Fechar) {
  if (!Componente) return;
  // Pruning must come before the search: a new component can get the address of a destroyed one,
  // and would then take over an entry whose guard is already null and which fechar would skip.
  podar();
  for (DataSetREGISTRADO& d : registro())
    if (d.componente == Componente) {
      d.fechar = std::move(Fechar);
      return;
    }
  registro().append({Componente, QPointer<QObject>(Componente), std::move(Fechar)});
}

void rUTILretirarDATASETcomponente(QObject* Componente) {
  registro().removeIf([Componente](const DataSetREGISTRADO& d) { return d.componente == Componente; });
}

bool rUTILdatasetREGISTRADO(const QObject* Componente) {
  podar();
  for (const DataSetREGISTRADO& d : registro())
    if (d.componente == Componente) return true;
  return false;
}

void rUTILfecharDATASETs(QObject* Componente) {
  QSet<const QObject*> fechados;
  fecharARVORE(Componente, fechados);
}

void rUTILfecharTODOSdatasets() {
  QSet<const QObject*> fechados;
  // Guarded pointers, since closing the datasets of one owner may destroy another that is still
  // waiting in this list.
  QList<QPointer<QObject>> donos;
  if (QCoreApplication* app = QCoreApplication::instance()) {
    for (QObject* o : app->children()) donos.append(o);
    for (QObject* w : rUTILjanelasPRINCIPAIS()) donos.append(w);
  }
  for (const QPointer<QObject>& o : donos)
    if (o) fecharARVORE(o.data(), fechados);
  podar();
  for (const DataSetREGISTRADO& d : QList<DataSetREGISTRADO>(registro()))
    if (!fechados.contains(d.componente)) {
      fechados.insert(d.componente);
      fechar(d);
    }
}
