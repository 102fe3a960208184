/*
 * Starts outside programs, sends close requests to the system's own windows, and answers questions
 * about processes, Firebird and servers. The program routines fill a ProcessRun and pass it to the
 * platform layer, which either detaches it or waits for its end. Whether a name contains "/"
 * decides how it is treated: with a folder it is made absolute and run from there, without one it
 * is left to PATH. Waiting routines run the event loop, so callers must expect other handlers to
 * run meanwhile.
 */
#include "core/sistema/programas.h"

#include "core/estado/fechamentos.h"
#include "core/sistema/programasnomes.h"
#include "core/estado/state.h"
#include "platform/endpoint.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/wait.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <cmath>

namespace {

// A program given with a folder, or a bare name found in PATH by the process layer.
bool temPASTA(const QString& programa) { return programa.contains(QLatin1Char('/')); }

}  // namespace

// ---------------------------------------------------------------------------
// Programs and windows.

qint32 rUTILabrirARQUIVO(const QString& Arquivo, quint16 /*Mostrar*/) {
  if (Arquivo.isEmpty() || !QFileInfo::exists(Arquivo)) return ShellSEMarquivo;
  return platform::openFile(Arquivo) ? ShellINICIADO : ShellSEMprograma;
}

qint32 rUTILexecutar(const QString& Programa, const ArrayString& Parametros, quint16 Mostrar) {
  if (Programa.isEmpty()) return ShellSEMarquivo;
  const QFileInfo info(Programa);
  if (temPASTA(Programa)) {
    if (!info.exists()) return ShellSEMarquivo;
    // A folder or a file without execute permission is opened as a document, and Parametros is
    // then ignored.
    if (!info.isFile() || !info.isExecutable()) return rUTILabrirARQUIVO(Programa, Mostrar);
  }
  if (!temPASTA(Programa) && QStandardPaths::findExecutable(Programa).isEmpty()) return ShellSEMarquivo;
  platform::ProcessRun run;
  // Made absolute because the program starts in its own folder, where a relative path could point
  // elsewhere.
  run.program = temPASTA(Programa) ? info.absoluteFilePath() : Programa;
  run.arguments = Parametros;
  if (temPASTA(Programa)) run.folder = info.absolutePath();
  return platform::startDetached(run) ? ShellINICIADO : ShellSEMprograma;
}

bool rUTILexecutarEesperarFIM(const QString& Programa, const ArrayString& Parametros, quint16 /*Mostrar*/,
                              const QMap<QString, QString>& Ambiente, qint32 TempoLIMITEms) {
  if (Programa.isEmpty()) return false;
  const QFileInfo info(Programa);
  platform::ProcessRun run;
  run.program = temPASTA(Programa) ? info.absoluteFilePath() : Programa;
  run.arguments = Parametros;
  if (temPASTA(Programa)) run.folder = info.absolutePath();
  run.environment = Ambiente;
  run.timeoutMs = TempoLIMITEms;
  const platform::ProcessResult r = platform::runAndWait(run);
  // The file is not checked beforehand, so a program that cannot start and one that hits the time
  // limit both give false.
  return r.started && r.finished;
}

QString rUTILpastaJANELAs() { return DirSYS.isEmpty() ? platform::programFolder() : DirSYS; }

void rUTILfecharJANELA(const QString& Titulo) {
  if (Titulo.isEmpty()) return;
  // Any result but Delivered, a missing answer within 1000 ms included, returns without the pause.
  if (platform::sendCommand(Titulo, QStringLiteral("CLOSE"), rUTILpastaJANELAs(), 1000) !=
      platform::Delivery::Delivered)
    return;
  rUTILpausa(70);
}

void rUTILprocessos(QStringList& Lista) {
  Lista.clear();
  Lista.append(platform::runningProgramNames());
}

void rUTILpausa(qint32 ms) {
  platform::pumpFor(ms);
  // The sleep comes on top of the pumping, so 70 takes about 140 ms, and no events are handled in
  // the second half. The test keeps a negative value from becoming a huge unsigned one.
  if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

// ---------------------------------------------------------------------------
// Firebird.

void rUTILpastaFIREBIRD(QString& Pasta) {
  // Cleared first, so every early return below reports no installation.
  Pasta.clear();
  // The installation is the folder whose "bin/" holds the tools.
  const QFileInfo ferramenta(rUTILarquivoPROGRAMA(QStringLiteral("gsec.exe")));
  if (ferramenta.fileName().isEmpty() || ferramenta.dir().dirName() != QLatin1String("bin")) return;
  QDir instalacao = ferramenta.dir();
  // From "/opt/fb/bin/gsec" the folder is "bin", and going one up gives "/opt/fb/".
  if (!instalacao.cdUp() || !instalacao.exists()) return;
  Pasta = platform::withSlash(instalacao.absolutePath());
}

bool rUTILligarFIREBIRD(bool /*Ligar*/) {
  // The engine runs embedded in each program; there is no service to start or stop.
  return false;
}

bool rUTILfirebirdRODANDO() {
  // The processes carry Linux names, so the Windows names go through the table first. The empty
  // checks below keep an unnamed program from matching.
  const QString guarda = rUTILnomeLINUX(QStringLiteral("fbguard.exe"));
  const QString servidor = rUTILnomeLINUX(QStringLiteral("fbserver.exe"));
  for (const QString& nome : platform::runningProgramNames())
    if ((!guarda.isEmpty() && nome.compare(guarda, Qt::CaseInsensitive) == 0) ||
        (!servidor.isEmpty() && nome.compare(servidor, Qt::CaseInsensitive) == 0))
      return true;
  return false;
}

// ---------------------------------------------------------------------------
// Servers.

void rUTILdesconectarSERVIDOR(qint32 n) {
  // Servers are numbered from 0, so the size itself is already out of range.
  if (n < 0 || n >= ServidoresSYS.size()) return;
  rUTILfecharCONEXOEsREGISTRADAs(n);
}
