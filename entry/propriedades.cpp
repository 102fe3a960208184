#include "entry/propriedades.h"

#include "ui/controles/walkers.h"

#include <QDebug>
#include <QMetaProperty>

#include <algorithm>

Q_LOGGING_CATEGORY(lcFormulario, "kovamar.formulario")

namespace {

bool ordemTECLADO(const QByteArray& nome) { return nome == PropTabORDER || nome == PropTabSTOP; }

}  // namespace

bool rAplicarPROPRIEDADES(QObject* Objeto, const PropriedadesCONTROLE& Propriedades, QString* Recusa) {
  const auto recusar = [&](const QString& Texto) {
    qCWarning(lcFormulario).noquote() << Texto;
    if (Recusa) *Recusa = Texto;
    return false;
  };
  if (Recusa) Recusa->clear();
  if (!Objeto) return recusar(QStringLiteral("no control to apply properties to"));
  const QMetaObject* meta = Objeto->metaObject();
  struct Passo {
    int ordem;
    QByteArray nome;
    QVariant valor;
  };
  QList<Passo> passos;
  for (const auto& [nome, valor] : Propriedades) {
    const int i = meta->indexOfProperty(nome.constData());
    if (i < 0 && !ordemTECLADO(nome))
      return recusar(QStringLiteral("%1 %2 has no property %3")
                         .arg(QString::fromLatin1(meta->className()), Objeto->objectName(), QString::fromLatin1(nome)));
    if (i >= 0) {
      QVariant v = valor;
      const QMetaProperty p = meta->property(i);
      if (!p.isWritable() || !v.convert(p.metaType()))
        return recusar(
            QStringLiteral("%1 %2: property %3 cannot take that value")
                .arg(QString::fromLatin1(meta->className()), Objeto->objectName(), QString::fromLatin1(nome)));
      passos.append({i, nome, v});
    } else {
      passos.append({-1, nome, valor});
    }
  }
  std::stable_sort(passos.begin(), passos.end(), [](const Passo& a, const Passo& b) { return a.ordem < b.ordem; });
  for (const Passo& p : std::as_const(passos)) Objeto->setProperty(p.nome.constData(), p.valor);
  return true;
}
