/*
 * Turns the Windows names used by the rest of the system into Linux file names and full paths. A
 * name is first reduced to its bare form and matched against one fixed table; the row found then
 * says which folders to search and in what order. An empty result stands for every kind of miss,
 * so callers test for that before starting anything.
 */
#include "core/sistema/programasnomes.h"

#include "core/estado/state.h"
#include "platform/paths.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// DirSYS is read on each call, so results follow it once start-up has set it.
QString pastaSISTEMA() { return DirSYS.isEmpty() ? platform::programFolder() : platform::withSlash(DirSYS); }

// Without a work folder this falls back to the system folder, and through it to the program
// folder.
QString pastaTRABALHO() { return DirTRABsys.isEmpty() ? pastaSISTEMA() : platform::withSlash(DirTRABsys); }

// The executable file of that name in the folder; empty when there is none.
QString naPASTA(const QString& pasta, const QString& arquivo) {
  // The two are simply joined, so the folder must already end in "/".
  const QFileInfo info(pasta + arquivo);
  return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
}

QString noPATH(const QString& arquivo) { return QStandardPaths::findExecutable(arquivo); }

// The folder of the running program's own file.
QString pastaEXECUTAVEL() {
  const QString pasta = QCoreApplication::applicationDirPath();
  return pasta.isEmpty() ? QString() : platform::withSlash(pasta);
}

}  // namespace

const QList<ProgramaNOMEADO>& rUTILprogramasNOMEADOs() {
  using L = LocalPROGRAMA;
  // Built once and constant, so the row pointers handed out by rUTILprogramaNOMEADO stay valid
  // while the program runs.
  static const QList<ProgramaNOMEADO> tabela = {
      {QStringLiteral("Kovamar"), QStringLiteral("kovamar"), L::PastaSISTEMA},
      {QStringLiteral("Saldrix"), QStringLiteral("saldrix"), L::PastaSISTEMA},
      {QStringLiteral("gbak"), QStringLiteral("gbak"), L::Ferramenta},
      {QStringLiteral("gfix"), QStringLiteral("gfix"), L::Ferramenta},
      {QStringLiteral("gsec"), QStringLiteral("gsec"), L::Ferramenta},
      {QStringLiteral("isql"), QStringLiteral("isql-fb"), L::Ferramenta},
      {QStringLiteral("fbguard"), QStringLiteral("fbguard"), L::Processo},
      {QStringLiteral("fbserver"), QStringLiteral("firebird"), L::Processo},
      {QStringLiteral("instsvc"), QString(), L::Nenhum},
      {QStringLiteral("Crovath"), QStringLiteral("crovath"), L::PastaTRABALHO},
      {QStringLiteral("Ostavin"), QStringLiteral("ostavin"), L::PastaTRABALHO},
      {QStringLiteral("Tarvosk"), QStringLiteral("tarvosk"), L::PastaTRABALHO},
      {QStringLiteral("Morvek"), QStringLiteral("morvek"), L::PastaTRABALHO},
  };
  return tabela;
}

const ProgramaNOMEADO* rUTILprogramaNOMEADO(const QString& Nome) {
  QString nome = platform::normalisedPath(Nome.trimmed());
  // The path is normalised before this cut so that "/" is the one separator to look for. A bare
  // name has none: lastIndexOf gives -1, and mid(0) keeps it whole.
  nome = nome.mid(nome.lastIndexOf(QLatin1Char('/')) + 1);
  // Removed after the folder, so "D:/fb/Gsec.EXE" becomes "Gsec", which matches the row "gsec".
  if (nome.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) nome.chop(4);
  for (const ProgramaNOMEADO& p : rUTILprogramasNOMEADOs())
    if (p.Windows.compare(nome, Qt::CaseInsensitive) == 0) return &p;
  return nullptr;
}

QString rUTILnomeLINUX(const QString& Nome) {
  const ProgramaNOMEADO* p = rUTILprogramaNOMEADO(Nome);
  return p ? p->Linux : QString();
}

QString rUTILarquivoPROGRAMA(const QString& Nome) {
  const ProgramaNOMEADO* p = rUTILprogramaNOMEADO(Nome);
  // Rows marked Nenhum have an empty Linux name and end here, as do unknown names.
  if (!p || p->Linux.isEmpty()) return QString();
  QString achado;
  switch (p->Local) {
  case LocalPROGRAMA::PastaSISTEMA: {
    achado = naPASTA(pastaSISTEMA(), p->Linux);
    // The programs of the system are installed side by side; in the build tree each
    // sits in a folder of its own name next to the others.
    const QString exe = pastaEXECUTAVEL();
    // Each further place is tried only while nothing was found, so a copy in the system folder
    // wins over one beside the running program or in PATH.
    if (achado.isEmpty() && !exe.isEmpty()) achado = naPASTA(exe, p->Linux);
    // With the running program in "/b/saldrix/", looking for "kovamar" tries
    // "/b/saldrix/../kovamar/kovamar".
    if (achado.isEmpty() && !exe.isEmpty()) achado = naPASTA(exe + QStringLiteral("../") + p->Linux + u'/', p->Linux);
    if (achado.isEmpty()) achado = noPATH(p->Linux);
    break;
  }
  case LocalPROGRAMA::Ferramenta:
    achado = noPATH(p->Linux);
    // The reverse of the system's own programs: a tool installed in PATH is preferred to the copy
    // in the work folder.
    if (achado.isEmpty()) achado = naPASTA(pastaTRABALHO(), p->Linux);
    break;
  // PATH is not consulted here, so a program of the same name installed elsewhere is not picked
  // up.
  case LocalPROGRAMA::PastaTRABALHO: achado = naPASTA(pastaTRABALHO(), p->Linux); break;
  // These stay empty even when the row has a Linux name, as fbguard does; rUTILnomeLINUX gives
  // that name for comparing with running processes.
  case LocalPROGRAMA::Processo:
  case LocalPROGRAMA::Nenhum: break;
  }
  return achado;
}
