/*
 * Finds the computer and user names through a chain of fallbacks, each tried only when the one
 * before gave nothing, and releases character buffers.
 */
#include "core/sistema/maquina.h"

#include "core/arquivos/inifiles.h"
#include "core/texto/nomes.h"
#include "core/arquivos/registro.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "platform/machine.h"
#include "platform/paths.h"

#include <QFile>
#include <QFileInfo>

QString rUTILnomeCOMPUTADOR() {
  QString nome = platform::computerName().trimmed();
  if (nome.isEmpty())
    rUTILlerREGISTRO(QStringLiteral("System\\CurrentControlSet\\Services\\VXD\\VNETSUP"),
                     QStringLiteral("ComputerName"), nome);
  if (nome.trimmed().isEmpty()) {
    // DirLOCALsys is empty before start-up, and the program folder then stands in for it.
    const QString pasta = DirLOCALsys.isEmpty() ? platform::programFolder() : platform::withSlash(DirLOCALsys);
    const QString arquivo = pasta + QStringLiteral("NomeCPU.MI");
    if (QFileInfo::exists(arquivo)) {
      QString texto;
      rUTILlerTXT(arquivo, texto);
      nome = texto.trimmed();
    } else {
      // Saving the random name makes later calls find the file and return the same name.
      nome = rUTILnomeALEATORIO(QStringLiteral("n"));
      rUTILgravarTXTprotegido(arquivo, nome, true);
    }
  }
  return rUTILmaiusculo(nome);
}

QString rUTILnomeCOMPUTADOR2() { return rUTILnomeCOMPUTADOR(); }

QString rUTILnomeUSUARIOwindows() {
  QString nome = platform::userName();
  if (nome.isEmpty()) {
    rUTILlerREGISTRO(QStringLiteral("SOFTWARE\\MICROSOFT\\MS SETUP (ACME)\\USER INFO"), QStringLiteral("DefName"),
                     nome);
    // Only the registry's name is upper-cased; a login name from the system keeps its letter case.
    nome = rUTILmaiusculo(nome);
  }
  while (!nome.isEmpty() && nome.back().unicode() <= u' ') nome.chop(1);
  return nome;
}

// The pointer is taken by reference and nulled, so a second call is harmless: delete[] on null
// does nothing.
bool rUTILliberarTEXTO(char16_t*& Texto) {
  delete[] Texto;
  Texto = nullptr;
  return true;
}

bool rUTILliberarTEXTOansi(char*& Texto) {
  delete[] Texto;
  Texto = nullptr;
  return true;
}
