// Automatic numbering on fAutoCod of a real embedded Firebird file.
#include "tests/app/esquema_fixture.h"

#include "app/autocodigo.h"

#include <QProcess>

namespace {

class AutoCodigoTest : public EsquemaTest {
protected:
  QString proximo() { return rAutoCODIGO(QStringLiteral("fCliente;oNUM_CLIENTE"), QStringLiteral("NUM_CLIENTE")); }
  void guardar(int codigo) { sql(QStringLiteral("INSERT INTO FCLIENTE (NUM_CLIENTE) VALUES (%1)").arg(codigo)); }
  // TERMINAL|ISLOCK|CODIGO of the rows of the pair, lock row first.
  QStringList autoCOD() const {
    return linhas(
        QStringLiteral("SELECT TERMINAL, ISLOCK, CODIGO FROM FAUTOCOD WHERE TABELA = 'fCliente' "
                       "AND CAMPO = 'NUM_CLIENTE' ORDER BY TERMINAL"));
  }
};

}  // namespace

// The first code is 1; a code not stored is handed out again; a stored one is passed.
TEST_F(AutoCodigoTest, FirstCodeAndUnsavedCodes) {
  EXPECT_EQ(proximo(), "1");
  EXPECT_EQ(autoCOD(), QStringList({"ESTACAO1||1", "_RODAVO2_|V_E_R_S_A_O_2|2"}));
  EXPECT_EQ(proximo(), "1");
  guardar(1);
  EXPECT_EQ(proximo(), "2");
  // A lower bound above every stored code is given as it is.
  EXPECT_EQ(rAutoCODIGO(QStringLiteral("fCliente"), QStringLiteral("NUM_CLIENTE"), 40), "40");
}

// Stored codes: the first collision tries the next, the second jumps past the last.
TEST_F(AutoCodigoTest, PassesOverStoredCodes) {
  EXPECT_EQ(proximo(), "1");
  sql(QStringLiteral("UPDATE FAUTOCOD SET CODIGO = 57 WHERE TERMINAL = 'ESTACAO1'"));
  for (int c = 57; c <= 60; ++c) guardar(c);
  EXPECT_EQ(proximo(), "61");
  EXPECT_EQ(autoCOD(), QStringList({"ESTACAO1||61", "_RODAVO2_|V_E_R_S_A_O_2|62"}));
}

// Codes announced by other workstations (AutoCOD.INI) are never given.
TEST_F(AutoCodigoTest, SkipListCodesAreNotGiven) {
  QFile f(DirSYS + QStringLiteral("AutoCOD.INI"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("[fCliente]\r\nNUM_CLIENTE=1;2;\r\n");
  f.close();
  platform::IniFile::clearCache();
  EXPECT_EQ(proximo(), "3");
}

// A lock another workstation never lets go of is taken over, and left free.
TEST_F(AutoCodigoTest, StaleLockIsTakenOver) {
  EXPECT_EQ(proximo(), "1");
  sql(QStringLiteral("UPDATE FAUTOCOD SET ISLOCK = 'OTHER' WHERE TERMINAL = '_RODAVO2_'"));
  EXPECT_EQ(proximo(), "1");
  EXPECT_EQ(autoCOD().last(), "_RODAVO2_|V_E_R_S_A_O_2|2");
}

// A shared folder: another workstation's code is passed over; this workstation's list
// keeps its last 33 codes and the new one.
TEST_F(AutoCodigoTest, SharedListsOfTheSharedFolder) {
  const QString pasta = home.filePath(QStringLiteral("rede"));
  QDir().mkpath(pasta);
  platform::IniFile(DirSYS + QStringLiteral("Rodavo2.INI"))
      .setValue(QStringLiteral("SISTEMA"), QStringLiteral("ConfigSERVER"), pasta + QStringLiteral("/Config.INI"));
  QStringList meus;
  for (int i = 100; i < 135; ++i) meus << QString::number(i);
  QFile f(pasta + QStringLiteral("/AutoCOD.fCliente.INI"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("[OUTRA-fCliente-LAST98]\r\nNUM_CLIENTE=;1;2\r\n[ESTACAO1-fCliente-LAST98]\r\nNUM_CLIENTE=;" +
          meus.join(';').toUtf8() + "\r\n");
  f.close();
  platform::IniFile::clearCache();
  EXPECT_EQ(proximo(), "2");  // 1 is listed by OUTRA; 2 is the last one there, followed by no ";"
  platform::IniFile::clearCache();
  const QStringList lista = platform::IniFile(f.fileName())
                                .value(QStringLiteral("ESTACAO1-fCliente-LAST98"), QStringLiteral("NUM_CLIENTE"))
                                .split(';');
  EXPECT_EQ(lista.size(), 35);  // the empty item before the leading ";" and 34 codes
  EXPECT_EQ(lista.value(1), "102");
  EXPECT_EQ(lista.last(), "2");
}

// The greatest codes, read on Firebird only.
TEST_F(AutoCodigoTest, GreatestCodes) {
  for (int c : {5, 9, 3}) guardar(c);
  EXPECT_EQ(rGetMAXcampo(QStringLiteral("fCliente;NUM_CLIENTE")), 9);
  EXPECT_EQ(rGetMAXcampo(QStringList{QStringLiteral("fCliente;NUM_CLIENTE"), QStringLiteral("fAutoCod;CODIGO")}), 9);
  EXPECT_EQ(rGetMAXcampo(QStringList{}), 0);
  EXPECT_EQ(rGetMAXcampoSTR(QStringLiteral("fCliente;NUM_CLIENTE")), 9);
  EXPECT_EQ(rUltimoVALORac(QStringLiteral("fCliente"), QStringLiteral("NUM_CLIENTE"), 0), "3");
  EXPECT_EQ(rUltimoVALORac(QStringLiteral("fCliente"), QStringLiteral("NUM_CLIENTE"), 7), "7");
  TipoDADOsSYS = IsMySQL;
  EXPECT_EQ(rGetMAXcampo(QStringLiteral("fCliente;NUM_CLIENTE")), 0);
  EXPECT_EQ(rGetMAXcampoSTR(QStringLiteral("fCliente;NUM_CLIENTE")), 0);
}

// Two workstations numbering and storing at once on one file: both finish, and the
// lock ends free (both may have made a lock row when they began at the same moment).
TEST_F(AutoCodigoTest, TwoProcessesAtOnce) {
  rDesconectarTODOSbancos();
  QList<QProcess*> processos;
  for (const char* terminal : {"ESTA", "ESTB"}) {
    auto* p = new QProcess;
    p->start(QStringLiteral(AUTOCODIGO_PEER_PROGRAM), {firebirdTestFolder(), firebirdTestLockFolder(), arquivo,
                                                       QString::fromLatin1(terminal), QStringLiteral("200")});
    processos << p;
  }
  for (QProcess* p : processos) {
    ASSERT_TRUE(p->waitForFinished(240000));
    EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString() << p->readAllStandardError().toStdString();
    delete p;
  }
  EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM FCLIENTE")), QStringList{"400"});
  EXPECT_EQ(linhas(QStringLiteral("SELECT DISTINCT ISLOCK FROM FAUTOCOD WHERE TERMINAL = '_RODAVO2_'")),
            QStringList{"V_E_R_S_A_O_2"});
}
