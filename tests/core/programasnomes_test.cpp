/*
 * Checks the table that turns Windows program names into Linux ones, and then the search for the
 * actual file. The first test needs no files; the second creates small scripts with and without
 * execute permission in the program's folders and asks for them by their Windows names.
 */
#include "core/sistema/programasnomes.h"

#include "core/estado/state.h"
#include "tests/support/fixture.h"

#include <QFile>

using ProgramasNomes = SistemaTest;

TEST(ProgramaNomeado, WindowsNamesMapToLinuxFiles) {
  struct Caso {
    const char* windows;
    const char* linux;
  };
  // Folder, letter case and ".exe" do not matter: "C:\\Quintara\\SALDRIX.EXE" gives "saldrix".
  for (const Caso& c :
       {Caso{"Kovamar.exe", "kovamar"}, Caso{"C:\\Quintara\\SALDRIX.EXE", "saldrix"}, Caso{"gbak.exe", "gbak"},
        Caso{"gfix.exe", "gfix"}, Caso{"Gsec.exe", "gsec"}, Caso{"isql", "isql-fb"}, Caso{"isql.exe", "isql-fb"},
        Caso{"fbguard.exe", "fbguard"}, Caso{"fbserver.exe", "firebird"}, Caso{"Crovath.exe", "crovath"},
        Caso{"Morvek.EXE", "morvek"}, Caso{"instsvc.exe", ""}, Caso{"notepad.exe", ""}, Caso{"", ""}})
    EXPECT_EQ(rUTILnomeLINUX(c.windows), c.linux) << c.windows;
  EXPECT_EQ(rUTILprogramaNOMEADO("notepad.exe"), nullptr);
  // An empty Linux name has two causes: notepad has no entry at all, while instsvc has one whose
  // Local says there is no file.
  ASSERT_NE(rUTILprogramaNOMEADO("instsvc"), nullptr);
  EXPECT_EQ(rUTILprogramaNOMEADO("instsvc")->Local, LocalPROGRAMA::Nenhum);
}

TEST_F(ProgramasNomes, FilesAreLookedForWhereTheTableSays) {
  auto executavel = [](const QString& caminho, bool executar) {
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write("#!/bin/sh\n");
    f.close();
    // The execute bit is the one difference between the two kinds of file, so ostavin is refused
    // for that alone.
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | (executar ? QFile::ExeOwner : QFile::Permissions()));
    return caminho;
  };
  EXPECT_EQ(rUTILarquivoPROGRAMA("Crovath.exe"), "");
  const QString crovath = executavel(DirTRABsys + "crovath", true);
  EXPECT_EQ(rUTILarquivoPROGRAMA("Crovath.exe"), crovath);
  executavel(DirTRABsys + "ostavin", false);
  EXPECT_EQ(rUTILarquivoPROGRAMA("Ostavin.exe"), "");  // not executable

  const QString kovamar = executavel(DirSYS + "kovamar", true);
  EXPECT_EQ(rUTILarquivoPROGRAMA("Kovamar.EXE"), kovamar);

  // The Firebird tools come from PATH first.
  EXPECT_TRUE(rUTILarquivoPROGRAMA("gbak.exe").endsWith("/gbak"));
  EXPECT_TRUE(rUTILarquivoPROGRAMA("isql").endsWith("/isql-fb"));
  executavel(DirTRABsys + "gfix", true);
  // An executable copy in the working folder does not take precedence over PATH.
  EXPECT_NE(rUTILarquivoPROGRAMA("gfix.exe"), DirTRABsys + "gfix");

  EXPECT_EQ(rUTILarquivoPROGRAMA("fbguard.exe"), "");  // a process name only
  EXPECT_EQ(rUTILarquivoPROGRAMA("instsvc.exe"), "");
  EXPECT_EQ(rUTILarquivoPROGRAMA("notepad.exe"), "");
}
