/*
 * Writes a list of named values onto an object in two passes. The first checks and converts each
 * value, the second writes them, so a refusal leaves the object as it was.
 */
#include "entry/propriedades.h"

#include "ui/controles/walkers.h"

#include <QDebug>
#include <QMetaProperty>

#include <algorithm>

namespace {

bool ordemTECLADO(const QByteArray& nome) { return nome == PropTabORDER || nome == PropTabSTOP; }

}  // namespace

bool rAplicarPROPRIEDADES(QObject* Objeto, const PropriedadesCONTROLE& Propriedades) {
  if (!Objeto) return false;
  const QMetaObject* meta = Objeto->metaObject();
  struct Passo {
    int ordem;
    QByteArray nome;
    QVariant valor;
  };
  QList<Passo> passos;
  for (const auto& [nome, valor] : Propriedades) {
    const int i = meta->indexOfProperty(nome.constData());
    if (i < 0 && !ordemTECLADO(nome)) {
      qWarning("%s has no property %s", meta->className(), nome.constData());
      return false;
    }
    if (i >= 0) {
      QVariant v = valor;
      const QMetaProperty p = meta->property(i);
      if (!p.isWritable() || !v.convert(p.metaType())) {
        qWarning("%s: property %s cannot take that value", meta->className(), nome.constData());
        return false;
      }
      passos.append({i, nome, v});
    } else {
      // Index -1 sorts this name ahead of the declared properties.
      passos.append({-1, nome, valor});
    }
  }
  // The sort is stable: a name listed twice has the same index in both entries, keeps the caller's
  // order, and its last value holds.
  std::stable_sort(passos.begin(), passos.end(), [](const Passo& a, const Passo& b) { return a.ordem < b.ordem; });
  for (const Passo& p : std::as_const(passos)) Objeto->setProperty(p.nome.constData(), p.valor);
  return true;
}
