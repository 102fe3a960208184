/*
 * Keeps registry values in an INI file, opened anew by each call.
 */
#include "core/arquivos/registro.h"

#include "core/estado/state.h"
#include "platform/inifile.h"
#include "platform/paths.h"

QString rUTILarquivoREGISTRO() {
  // Values written while DirLOCALsys is empty land in the program folder's file and are not found
  // once it is set to another folder.
  const QString pasta = DirLOCALsys.isEmpty() ? platform::programFolder() : platform::withSlash(DirLOCALsys);
  return pasta + QStringLiteral("REGISTRO.INI");
}

void rUTILgravarREGISTRO(const QString& Chave, const QString& Nome, const QString& Valor) {
  platform::IniFile(rUTILarquivoREGISTRO()).setValue(Chave, Nome, Valor);
}

void rUTILlerREGISTRO(const QString& Chave, const QString& Nome, QString& Valor) {
  Valor = platform::IniFile(rUTILarquivoREGISTRO()).value(Chave, Nome);
}
