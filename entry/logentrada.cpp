/*
 * Defines the entry log's category and writes skipped steps to it.
 */
#include "entry/logentrada.h"

Q_LOGGING_CATEGORY(lcEntrada, "kovamar.entrada")

void rServicoAUSENTE(const char* Servico) {
  qCInfo(lcEntrada).noquote() << "passo ignorado, serviço ausente:" << QString::fromUtf8(Servico);
}
