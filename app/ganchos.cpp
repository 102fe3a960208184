/*
 * Keeps skipped start-up steps in call order and logs each one.
 */
#include "app/ganchos.h"

Q_LOGGING_CATEGORY(lcInicio, "kovamar.inicio")

void rPassoIGNORADO(const QString& Passo) {
  PassosIGNORADOsSYS.append(Passo);
  qCInfo(lcInicio).noquote() << "passo ignorado, nada instalado para ele:" << Passo;
}
