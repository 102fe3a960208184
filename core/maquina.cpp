/*
 * Answers what the program asks about its machine, taking the platform layer's answer first and a
 * stored one when that is empty. The computer name falls from host name to registry to a small
 * text file. Disk serials are asked of the platform by path, with drive C mapped to a folder.
 */
#include "core/maquina.h"

#include "core/inifiles.h"
#include "core/nomes.h"
#include "core/pastas.h"
#include "core/state.h"
#include "core/textcase.h"
#include "platform/machine.h"
#include "platform/paths.h"
#include "platform/wait.h"

#include <QFile>
#include <QFileInfo>

qint32 rUTILesperar(qint32 ms) {
  // Events are handled during the wait, so the caller's state may have changed when this returns.
  platform::pumpFor(ms);
  return 0;
}

QString rUTILnomeCOMPUTADOR() {
  QString nome = platform::computerName().trimmed();
  if (nome.isEmpty())
    rUTILlerREGISTRO(QStringLiteral("System\\CurrentControlSet\\Services\\VXD\\VNETSUP"),
                     QStringLiteral("ComputerName"), nome);
  if (nome.trimmed().isEmpty()) {
    const QString pasta = DirLOCALsys.isEmpty() ? platform::programFolder() : platform::withSlash(DirLOCALsys);
    const QString arquivo = pasta + QStringLiteral("NomeCPU.MI");
    if (QFileInfo::exists(arquivo)) {
      QString texto;
      rUTILlerTXT(arquivo, texto);
      nome = texto.trimmed();
    } else {
      nome = rUTILnomeALEATORIO(QStringLiteral("n"));
      // The random name has to be saved, or the next call would make a different one; once the
      // file exists its text is read instead.
      rUTILgravarTXTprotegido(arquivo, nome, true);
    }
  }
  return rUTILmaiusculo(nome);
}

QString rUTILnomeCOMPUTADOR2() { return rUTILnomeCOMPUTADOR(); }

QString rUTILnomeUSUARIOwindows() {
  QString nome = platform::userName();
  if (nome.isEmpty()) {
    rUTILlerREGISTRO(QStringLiteral("SOFTWARE\\MICROSOFT\\MS SETUP (ACME)\\USER INFO"),
                     QStringLiteral("DefName"), nome);
    nome = rUTILmaiusculo(nome);
  }
  while (!nome.isEmpty() && nome.back().unicode() <= u' ') nome.chop(1);
  return nome;
}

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

QString rUTILdriveDE(const QString&) { return QString(); }

QString rUTILserialDISCO(const QString& texto) {
  const QString t = platform::normalisedPath(texto.trimmed());
  if (t.startsWith(u'/')) return platform::volumeSerial(t);
  // A drive is named by its first character; only the system's drive C stands for
  // something here.
  const bool driveC = !t.isEmpty() && (t.at(0) == u'C' || t.at(0) == u'c') &&
                      (t.size() == 1 || t.at(1) == u':');
  // "c" and "C:..." pass, while "CD", "D:" and an empty text give an empty serial.
  if (!driveC) return QString();
  return platform::volumeSerial(DirSYS.isEmpty() ? platform::programFolder() : DirSYS);
}
