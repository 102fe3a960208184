#include "data/mensagens.h"

#include "core/boxes.h"
#include "core/state.h"

#include <QDir>

bool rFinalizandoSISTEMA() {
  if (DirSYS.isEmpty()) return false;
  const QDir pasta(DirSYS);
  return !pasta.entryList({QStringLiteral("FinalizaEXE.DEL"), QStringLiteral("ForcaMORvek.DEL")},
                          QDir::Files | QDir::Hidden)
              .isEmpty();
}

QString rTextoFALHAcomando(const QString& SQL, const QString& Detalhe) {
  QString texto = FalhaCOMANDOsys + SQL;
  if (!Detalhe.isEmpty()) texto += QStringLiteral(" ... ") + Detalhe;
  return texto;
}

void rAvisarFALHAcomando(bool Exibir, const QString& SQL, const QString& Detalhe) {
  if (!Exibir || rFinalizandoSISTEMA()) return;
  rMenSmallAVISO(rTextoFALHAcomando(SQL, Detalhe));
}
