#pragma once
// Outside programs are named throughout the system by their Windows file names
// ("Kovamar.exe", "gbak.exe", "isql"...). This table is the one place that says which
// Linux file each of them is and where that file is looked for; nothing else in the
// system turns such a name into a file.
#include <QList>
#include <QString>

// Where the file of a named program is looked for, in order.
enum class LocalPROGRAMA {
  PastaSISTEMA,   // the program folder, the running program's folder (and its
                  // sibling folder of the program's name), then PATH (the system's
                  // own programs)
  Ferramenta,     // PATH, then the work folder (the Firebird tools)
  PastaTRABALHO,  // the work folder only (programs shipped with the installation)
  Processo,       // never started: only looked for among the running processes
  Nenhum,         // no such program on this system
};

struct ProgramaNOMEADO {
  QString Windows;  // the name the system uses, without ".exe" ("gbak", "Kovamar")
  QString Linux;    // the Linux file name ("gbak", "kovamar"); empty for Nenhum
  LocalPROGRAMA Local = LocalPROGRAMA::Nenhum;
};

// Every named program, in a fixed order.
const QList<ProgramaNOMEADO>& rUTILprogramasNOMEADOs();
// The row of a Windows program name: its folder, letter case and a final ".exe" do
// not count ("C:\x\GBAK.EXE" finds "gbak"). Null when the table does not name it.
const ProgramaNOMEADO* rUTILprogramaNOMEADO(const QString& Nome);
// The Linux file name of a named program ("isql" -> "isql-fb"); empty when the table
// does not name it or it has no Linux file.
QString rUTILnomeLINUX(const QString& Nome);
// The full path of the program's file, looked for where its row says (program and
// work folder: DirSYS and DirTRABsys, the program folder before start-up); empty when
// the table does not name it, it is only a process name, or no file is found.
QString rUTILarquivoPROGRAMA(const QString& Nome);
