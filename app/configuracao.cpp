/*
 * Names the installation's INI file and its server sections, and tells from two folder keys
 * whether the first-run set-up was confirmed.
 */
#include "app/configuracao.h"

#include "core/arquivos/inifiles.h"
#include "platform/paths.h"

#include <QFileInfo>

QString rArquivoINIprograma() { return platform::programFolder() + ArquivoCONFIGURACAO; }

QString rSecaoSERVIDOR(qint32 Numero) { return QStringLiteral("SERVIDOR") + QString::number(Numero); }

bool rConfiguracaoCONFIRMADA(const QString& PastaPROGRAMA) {
  const QString Arquivo = platform::withSlash(PastaPROGRAMA) + ArquivoCONFIGURACAO;
  if (!QFileInfo::exists(Arquivo)) return false;
  QString Trabalho, Dados;
  rUTILlerINI(Arquivo, SecaoSISTEMA, QStringLiteral("DirTRAB"), Trabalho);
  rUTILlerINI(Arquivo, rSecaoSERVIDOR(1), QStringLiteral("DirDADOS"), Dados);
  // Either folder is enough, and a value of blanks counts as missing.
  return !Trabalho.trimmed().isEmpty() || !Dados.trimmed().isEmpty();
}
