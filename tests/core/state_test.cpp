/*
 * Exercises the program-wide state that start-up fills, along with the date conversions that state
 * relies on. Tests on the Estado alias find the globals already prepared by the fixture and read
 * or change them directly, while one plain test needs them not yet prepared. Two functions drive
 * the rest: rUTILprepararESTADO fills the state again after a settings file is written, and
 * rUTILliberarESTADO puts the records back to fresh. The globals are shared by the whole process,
 * so what one test leaves behind could reach the next.
 */
#include "core/estado/deferred.h"
#include "core/estado/state.h"
#include "core/datas/tdatetime.h"
#include "tests/support/fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <vector>

using Estado = SistemaTest;

// Only start-up has run here, so each value is what the program sees before a user or a file
// changes anything. Folder names end in a slash, which lets code join a file name directly, as
// DirTRABsys + "Struct/" does.
TEST_F(Estado, StartUpFillsTheSharedState) {
  EXPECT_EQ(IniciouSYS, 2002);
  EXPECT_EQ(DirSYS, QDir(home.path()).absolutePath() + "/");
  EXPECT_TRUE(QDir(DirBACKUPsys).exists());
  EXPECT_TRUE(QDir(DirTEMPtempSYS).exists());
  EXPECT_EQ(DirSTRUCTsys, DirTRABsys + "Struct/");
  EXPECT_EQ(VazioSYS, QStringList{"VAZIO"});
  EXPECT_EQ(VazioSYS2, QStringList{"VAZIO"});
  EXPECT_TRUE(AcessoDIRETOsys);
  // ASSERT rather than EXPECT, because the lines below index entries 2 and 3 and would read past
  // the end of a shorter list.
  ASSERT_EQ(MascarasSYS.size(), 4);
  EXPECT_EQ(MascarasSYS[2], (QStringList{"C?G?C_C?P?F", "99.999.999/9999-99;999.999.999-99"}));
  EXPECT_EQ(MascarasSYS[3], (QStringList{"PLACA", "aaa-9999"}));
  EXPECT_EQ(ValoresSYS, (AArrayString{{"NUM_VENDEDOR_SYS", "1"}}));
  EXPECT_EQ(dtToQDate(DataSYS), QDate::currentDate());
  EXPECT_TRUE(InfoPRNsys.Tudo199);
  EXPECT_EQ(InfoPRNsys.Copias, 1);
  EXPECT_EQ(UsuarioSYS, "Qnzv & Wfgqpdn $ Hph # Zmeixm");
  EXPECT_EQ(EPCAsys.size(), 1);
  EXPECT_EQ(RamoSYS, "EVENTOS");
  EXPECT_EQ(TeclaENTERsys, 13);
  EXPECT_EQ(ModoTXTsys, 2);
  EXPECT_EQ(ServidorEMPRESAsys, 1);
  ASSERT_EQ(SenhasNOMEsSYS.size(), 24);
  EXPECT_EQ(SenhasNOMEsSYS.first(), "SenhaTODOS");
  EXPECT_EQ(SenhasNOMEsSYS[12], "SenhaMENU");
  EXPECT_EQ(SenhasNOMEsSYS.last(), "SenhaUSUARIO2");
  EXPECT_EQ(FormatoSYS.DecimalSeparator, ',');
  EXPECT_EQ(FormatoSYS.ThousandSeparator, '.');
  EXPECT_EQ(FormatoSYS.ShortDateFormat, "dd/mm/yy");
  EXPECT_FALSE(TerminalSYS.isEmpty());
  EXPECT_NE(frmUTIL, nullptr);
  EXPECT_FALSE(SobrescreverSYS);
}

// A new slot's index is the old size of its registry. RICsys is empty after start-up and gives 0,
// then 1; EPCAsys already holds one record and gives 1, then 2.
TEST_F(Estado, RegistrySlotsOnlyGrow) {
  EXPECT_EQ(rUTILnovoRIC(), 0);
  EXPECT_EQ(rUTILnovoRIC(), 1);
  EXPECT_EQ(rUTILnovoEPCA(), 1);  // slot 0 exists from start-up
  const qint32 b = rUTILnovoEPCA();
  EXPECT_EQ(b, 2);
  EXPECT_TRUE(EPCAsys[b].TABELAsCADASTRO.isEmpty());
  EXPECT_TRUE(EPCAsys[b].TABELAsPESQUISA.isEmpty());
  // Writing to slot 1 must leave slot 2 empty, which shows that the two records do not share their
  // lists.
  EPCAsys[1].TABELAsCADASTRO << "fCliente";
  EXPECT_TRUE(EPCAsys[b].TABELAsCADASTRO.isEmpty());
}

TEST(EstadoSemInicio, ASlotIsTakenEvenBeforeStartUp) {
  ASSERT_NE(IniciouSYS, 2002);
  EXPECT_EQ(rUTILnovoRIC(), 0);
  // This test has no fixture to reset the registry, so it empties the slot it took; otherwise a
  // later test expecting index 0 would get 1.
  RICsys.clear();
}

TEST(TDateTimeConversion, DaysSince1899) {
  EXPECT_EQ(dtFromQDate(QDate(1899, 12, 30)), 0.0);
  EXPECT_EQ(dtFromQDate(QDate(2018, 3, 5)), 43164.0);
  EXPECT_EQ(dtToQDate(43164.75), QDate(2018, 3, 5));
  EXPECT_EQ(dtToQTime(43164.75), QTime(18, 0));
  EXPECT_EQ(dtToQDate(-1), QDate(1899, 12, 29));
}

TEST_F(Estado, FoldersComeFromTheSettingsFile) {
  QTemporaryDir outra;
  QFile ini(caminho("Rodavo2.INI"));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  // DirTRAB is written with a backslash and no final separator, and the expected value has forward
  // slashes and a closing slash, so both are normalised on reading.
  ini.write(
      ("[SISTEMA]\r\nDirTRAB=" + outra.path() + "\\Trab\r\n[SERVIDOR1]\r\nDirDADOS=" + outra.path() + "/Dados/\r\n")
          .toUtf8());
  ini.close();
  // The file has to be closed first, so that its text is on disk when the state is prepared again.
  rUTILprepararESTADO();
  EXPECT_EQ(DirTRABsys, outra.path() + "/Trab/");
  EXPECT_EQ(DirBACKUPsys, outra.path() + "/Trab/Backup/");
  EXPECT_TRUE(QDir(DirBACKUPsys).exists());
  EXPECT_EQ(DirDADOSsys, outra.path() + "/Dados/");
  // The temporary folder stays under the program folder even though the work folder has moved.
  EXPECT_EQ(DirTEMPsys, DirSYS + "Temp/");
}

// Every subject's record goes back to its fresh state on reset, and the names the
// code uses stay bound to the records' members.
TEST_F(Estado, ResetGivesFreshRecordsForEverySubject) {
  // One subject's check: grupo labels failures, mudar dirties the state and novo tells whether it
  // is fresh. The lambdas capture nothing and act on the globals.
  struct Caso {
    const char* grupo;
    std::function<void()> mudar;
    std::function<bool()> novo;
  };
  const std::vector<Caso> casos = {
      {"pastas", [] { DirTEMPsys = "/outra/"; }, [] { return PastasESTADO.DirTEMPsys.isEmpty() && DirSYS.isEmpty(); }},
      {"servidores",
       [] {
         TipoDADOsSYS = IsMySQL;
         ServidorDIARIOsys = 7;
         BlocosSYS.SQLs << "x";
       },
       [] {
         return ServidoresESTADO.TipoDADOsSYS == IsDB2 && ServidoresESTADO.ServidorDIARIOsys == 0 &&
                BlocosSYS.SQLs.isEmpty() && ServidoresSYS.isEmpty();
       }},
      {"usuario",
       [] {
         UsuarioSYS = "ANA";
         ComSENHAsys = true;
       },
       [] { return UsuarioESTADO.UsuarioSYS.isEmpty() && !ComSENHAsys && SenhasNOMEsSYS.isEmpty(); }},
      {"edicao",
       [] {
         LinhaNEXTsys = 4;
         MoverSALVOsys[2] = 9;
         CamposSYS << "NOME";
       },
       [] {
         return EdicaoESTADO.LinhaNEXTsys == 0 && MoverSALVOsys[2] == 0 && CamposSYS.isEmpty() && EPCAsys.isEmpty() &&
                TeclaENTERsys == 0;
       }},
      {"sistema",
       [] {
         FechandoSYS = true;
         PilhaINTEIROsys.append(REGpopPUSHinteger{});
         DataSYS = 45000;
       },
       [] {
         // Fresh does not mean all zero: the decimal separator is a comma even after the reset.
         return !SistemaESTADO.FechandoSYS && PilhaINTEIROsys.isEmpty() && DataSYS == 0 && IniciouSYS == 0 &&
                FormatoSYS.DecimalSeparator == ',';
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.grupo);
    c.mudar();
    // Proves that novo notices the change; a predicate that was true already would make the check
    // after the reset worthless.
    EXPECT_FALSE(c.novo());
  }
  // A single reset covers all the subjects, so they are dirtied together first and checked
  // together afterwards.
  rUTILliberarESTADO();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.grupo);
    EXPECT_TRUE(c.novo());
  }
  // Compares addresses, not values: a name bound to a copy could hold an equal value and still
  // miss later changes to the record.
  EXPECT_EQ(&DirTEMPsys, &PastasESTADO.DirTEMPsys);
  EXPECT_EQ(&FormATUALsys, &EdicaoESTADO.FormATUALsys);
}
