#include "app/configuracao.h"

#include "platform/paths.h"

QString rArquivoINIprograma() { return platform::programFolder() + ArquivoCONFIGURACAO; }

QString rSecaoSERVIDOR(qint32 Numero) { return QStringLiteral("SERVIDOR") + QString::number(Numero); }
