/*
 * Keeps the single hook record, created on first use, and logs skipped calls.
 */
#include "entry/ganchos.h"

Q_LOGGING_CATEGORY(lcEntrada, "kovamar.entrada")

GanchosENTRADA& rGanchosENTRADA() {
  static GanchosENTRADA ganchos;
  return ganchos;
}

void rGanchoAUSENTE(const char* Gancho) {
  qCInfo(lcEntrada).noquote() << "passo ignorado, nada instalado para ele:" << QString::fromUtf8(Gancho);
}
