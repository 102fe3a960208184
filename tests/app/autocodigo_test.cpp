// Automatic numbering on fAutoCod of a real embedded Firebird file.
#include "tests/app/esquema_fixture.h"

#include "app/autocodigo.h"
#include "tests/support/desligamento.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <iostream>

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

// A payable's number stays taken while sub-payments hang on it, also once the payable
// is gone (a receivable's number and its sub-receipts likewise): the workstation's own
// code, not stored, comes back only while nothing holds it. Before, the number of a
// payable an order's save had deleted went to the next payable, whose save then deleted
// the sub-payments it found under it.
TEST_F(AutoCodigoTest, ANumberSubRowsStillHangOnIsNotGivenAgain) {
  const struct {
    const char *tabela, *campo, *sub;
  } casos[] = {{"fPagar", "NUM_DESPESA", "fSubPAGAR"}, {"fReceber", "NUM_RECEITA", "fSubRECEBER"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tabela);
    const QString tabela = QString::fromLatin1(c.tabela), campo = QString::fromLatin1(c.campo),
                  sub = QString::fromLatin1(c.sub);
    for (const QString& t : {tabela, sub}) {
      for (const QString& s : ddlTABELA(t.toUpper(), campo + QStringLiteral(" INTEGER"))) sql(s);
      TabelasSYS << tabelaCATALOGADA(t.toUpper(), QStringLiteral("Nº;%1;N;8;0;").arg(campo));
    }
    const auto proximoDA = [&] { return rAutoCODIGO(tabela + QStringLiteral(";o") + campo, campo); };
    EXPECT_EQ(proximoDA(), "1");
    EXPECT_EQ(proximoDA(), "1");  // not stored: handed again
    // Stored, then deleted with its sub-rows left behind.
    sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (1)").arg(sub.toUpper(), campo));
    EXPECT_EQ(proximoDA(), "2");
    sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (2)").arg(tabela.toUpper(), campo));
    sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (3)").arg(sub.toUpper(), campo));
    EXPECT_EQ(proximoDA(), "4");
  }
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

// Codes below the lock row's code were handed to other workstations: a lower bound
// among them gives the next code no one holds, and only this workstation's own code,
// not stored yet, is handed again.
TEST_F(AutoCodigoTest, CodesHandedToOtherWorkstationsAreNotGivenAgain) {
  EXPECT_EQ(proximo(), "1");
  guardar(1);
  sql(QStringLiteral("UPDATE FAUTOCOD SET CODIGO = 10 WHERE TERMINAL = '_RODAVO2_'"));  // 2 to 9 given elsewhere
  EXPECT_EQ(rAutoCODIGO(QStringLiteral("fCliente"), QStringLiteral("NUM_CLIENTE"), 5), "10");
  EXPECT_EQ(autoCOD(), QStringList({"ESTACAO1||10", "_RODAVO2_|V_E_R_S_A_O_2|11"}));
  EXPECT_EQ(proximo(), "10");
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

// fAutoCod's key: rows of one pair and terminal made twice are merged at the schema
// check (the greatest code stays, the lock left free), and a third cannot be added.
TEST_F(AutoCodigoTest, TheSchemaCheckMergesRepeatedRowsAndKeysTheTable) {
  for (const char* linha : {"'_RODAVO2_', 'V_E_R_S_A_O_2', 5", "'_RODAVO2_', 'ESTB', 9", "'ESTACAO1', NULL, 4",
                            "'ESTACAO1', NULL, 8", "'ESTB', NULL, 3"})
    sql(QStringLiteral("INSERT INTO FAUTOCOD (TABELA, CAMPO, TERMINAL, ISLOCK, CODIGO) VALUES ('fCliente', "
                       "'NUM_CLIENTE', %1)")
            .arg(QString::fromLatin1(linha)));
  EXPECT_TRUE(rChavesAUTOCODIGO());
  EXPECT_EQ(autoCOD(), QStringList({"ESTACAO1||8", "ESTB||3", "_RODAVO2_|V_E_R_S_A_O_2|9"}));
  QSqlQuery q(db());
  EXPECT_FALSE(
      q.exec(QStringLiteral("INSERT INTO FAUTOCOD (TABELA, CAMPO, TERMINAL, CODIGO) VALUES ('fCliente', "
                            "'NUM_CLIENTE', 'ESTB', 1)")));
  EXPECT_TRUE(rChavesAUTOCODIGO());  // a second check finds the key there
  EXPECT_EQ(proximo(), "8");         // its own code, not stored yet, comes back
}

// A table without its key, where workstations starting at once each added the lock row:
// the rows' greatest code counts and every row holding it moves on, so numbering goes on
// and passes over stored codes.
TEST_F(AutoCodigoTest, LockRowAddedTwiceStillHandsTheNextCode) {
  for (int c : {1, 2}) guardar(c);
  for (int codigo : {3, 3})
    sql(QStringLiteral("INSERT INTO FAUTOCOD (TABELA, CAMPO, TERMINAL, ISLOCK, CODIGO) VALUES ('fCliente', "
                       "'NUM_CLIENTE', '_RODAVO2_', 'V_E_R_S_A_O_2', %1)")
            .arg(codigo));
  EXPECT_EQ(proximo(), "3");
  EXPECT_EQ(autoCOD(), QStringList({"ESTACAO1||3", "_RODAVO2_|V_E_R_S_A_O_2|4", "_RODAVO2_|V_E_R_S_A_O_2|4"}));
  guardar(3);
  sql(
      QStringLiteral("UPDATE FAUTOCOD SET CODIGO = 9 WHERE NUMREGISTRO = (SELECT MAX(NUMREGISTRO) FROM FAUTOCOD "
                     "WHERE TERMINAL = '_RODAVO2_')"));
  EXPECT_EQ(proximo(), "9");  // 4 to 8 were handed elsewhere through the other row
  EXPECT_EQ(linhas(QStringLiteral("SELECT CODIGO FROM FAUTOCOD WHERE TABELA = 'fCliente' ORDER BY CODIGO")),
            QStringList({"4", "9", "10"}));
}

// A field numbered under two spellings ("NUM_CLIENTE", "Num_Cliente") has one counter:
// the rows stored under either are read, the greatest code counts, and the schema check
// unites them.
TEST_F(AutoCodigoTest, AFieldNumberedUnderTwoSpellingsHasOneCounter) {
  const auto outra = [] { return rAutoCODIGO(QStringLiteral("fCliente"), QStringLiteral("Num_Cliente")); };
  EXPECT_EQ(proximo(), "1");
  guardar(1);
  sql(QStringLiteral("UPDATE FAUTOCOD SET CODIGO = 10 WHERE TERMINAL = '_RODAVO2_'"));  // 2 to 9 given elsewhere
  EXPECT_EQ(outra(), "10");
  EXPECT_EQ(autoCOD(), QStringList({"ESTACAO1||10", "_RODAVO2_|V_E_R_S_A_O_2|11"}));
  EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM FAUTOCOD WHERE TABELA = 'fCliente'")), QStringList{"2"});

  // An older lock row of the other spelling, further on.
  guardar(10);
  sql(
      QStringLiteral("INSERT INTO FAUTOCOD (TABELA, CAMPO, TERMINAL, ISLOCK, CODIGO) VALUES ('fCliente', "
                     "'Num_Cliente', '_RODAVO2_', 'V_E_R_S_A_O_2', 15)"));
  EXPECT_EQ(proximo(), "15");
  EXPECT_TRUE(rChavesAUTOCODIGO());
  EXPECT_EQ(autoCOD(), QStringList({"ESTACAO1||15", "_RODAVO2_|V_E_R_S_A_O_2|16"}));
  EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM FAUTOCOD WHERE TABELA = 'fCliente'")), QStringList{"2"});
  EXPECT_EQ(outra(), "15");
}

// Two workstations numbering and storing at once on one keyed file: 1,000 codes each,
// none given twice, and the lock ends free.
TEST_F(AutoCodigoTest, TwoProcessesTakeAThousandCodesEachWithoutADuplicate) {
  ASSERT_TRUE(rChavesAUTOCODIGO());
  rDesconectarTODOSbancos();
  QElapsedTimer relogio;
  relogio.start();
  QList<QProcess*> processos;
  for (const char* terminal : {"ESTA", "ESTB"}) {
    auto* p = new QProcess;
    p->start(QStringLiteral(AUTOCODIGO_PEER_PROGRAM), {firebirdTestFolder(), firebirdTestLockFolder(), arquivo,
                                                       QString::fromLatin1(terminal), QStringLiteral("1000")});
    processos << p;
  }
  for (QProcess* p : processos) {
    ASSERT_TRUE(p->waitForFinished(480000));
    EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString() << p->readAllStandardError().toStdString();
    delete p;
  }
  std::cout << "[ autocodigo ] 2 x 1000 códigos em " << relogio.elapsed() << " ms" << std::endl;
  EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT NUM_CLIENTE) FROM FCLIENTE")),
            QStringList{"2000|2000"});
  EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM FAUTOCOD WHERE TERMINAL = '_RODAVO2_'")), QStringList{"1"});
  EXPECT_EQ(linhas(QStringLiteral("SELECT DISTINCT ISLOCK FROM FAUTOCOD WHERE TERMINAL = '_RODAVO2_'")),
            QStringList{"V_E_R_S_A_O_2"});
}

// The database file shut down and brought back (as a server restarted): the numbering's
// connection is made again, so the code offered is the right one, not 1, which is taken;
// while the file is down, no code is offered at all.
TEST_F(AutoCodigoTest, AfterTheDatabaseWentAwayTheCodeIsRightOrNone) {
  EXPECT_EQ(proximo(), "1");
  guardar(1);
  EXPECT_EQ(proximo(), "2");
  const auto gfix = [this](const QStringList& argumentos) { rGfix(arquivo, argumentos); };
  db().close();
  gfix({QStringLiteral("-shut"), QStringLiteral("full"), QStringLiteral("-force"), QStringLiteral("0")});
  const quint64 marca = rMarcaFALHAS();
  EXPECT_EQ(proximo(), "");
  EXPECT_TRUE(rFalhouDESDE(marca));
  gfix({QStringLiteral("-online")});
  QCoreApplication::processEvents();  // one re-attach is tried per pass of the event loop
  EXPECT_EQ(proximo(), "2");
  ASSERT_TRUE(db().open()) << db().lastError().text().toStdString();
  guardar(2);
  EXPECT_EQ(proximo(), "3");
}
