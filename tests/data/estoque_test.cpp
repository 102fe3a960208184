// The stored-procedure caller, the Firebird stock objects, the index repair and the
// column widening against real embedded Firebird files.
#include "core/arquivos/inifiles.h"
#include "core/estado/state.h"
#include "core/datas/tdatetime.h"
#include "data/comandosql.h"
#include "data/estoque.h"
#include "data/fv2.h"
#include "data/storedproc.h"
#include "platform/firebird.h"
#include "tests/data/estoque_fixture.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

namespace {

// Returns what the reader puts in v. In these tests a key that was never written reads back as an
// empty string, so "" stands for "no outcome recorded yet".
QString ini(const char* chave) {
  QString v;
  rUTILlerINIsistema(QStringLiteral("SISTEMA"), QString::fromLatin1(chave), v);
  return v;
}

// Compares whole statements after trimming, because some logged commands end in a blank: the
// widening logs "... TYPE VarCHAR(80) ". A fragment of a statement counts as no match.
qsizetype quantos(const QStringList& log, const QString& comando) {
  return std::count_if(log.begin(), log.end(), [&](const QString& c) { return c.trimmed() == comando; });
}

}  // namespace

// Adds the form object, the work folder and an empty command log to the stock tables. Tests that
// move stock call kit() first and then have the stock objects created, because the helpers rely on
// its rows and quantities.
class EstoqueObjetosTest : public EstoqueTest {
protected:
  void SetUp() override {
    EstoqueTest::SetUp();
    QDir().mkpath(DirTRABsys);
    // servicos owns the object and the global fV2 only points at it. It is built after the base
    // SetUp, when the database and the catalogue already exist.
    servicos = std::make_unique<TfV2>();
    fV2 = servicos.get();
    // Cleared last, so that the counts of statements in the tests start from zero.
    rLimparCOMANDOsREGISTRADOs();
  }
  void TearDown() override {
    // The form object goes before the base fixture takes down what it was built on.
    servicos.reset();
    EstoqueTest::TearDown();
  }
  // P1 at 10 with the kit item C1 (2 per P1) at 100.
  void kit() {
    // The order matters: produtos() numbers from 1, so P1 becomes NUM_PRODUTO 1, the number the
    // kit row below refers to, and C1 becomes 2.
    produtos({{"P1", 10}, {"C1", 100}});
    base.exec(QStringLiteral("INSERT INTO FITENSPR (NUM_PRODUTO, GRUPO, CODIGO, QUANTIDADE) VALUES (1, 'G', 'C1', 2)"));
  }
  QString quantidade(const char* codigo) {
    // The cast drops the four decimals of NUMERIC(16,4), so callers can compare with plain text
    // such as "15".
    return valor(QStringLiteral("SELECT CAST(QUANTIDADE AS INTEGER) FROM FPRODUTO WHERE CODIGO = '%1'").arg(codigo));
  }
  // A movement in, its stored stock figures, and its delete.
  void movimentoMOVEoESTOQUE() {
    // The row gives only status, code and quantity, so the stock figures read next have to come
    // from the insert trigger. ESTOQUE holds the stock before the movement (10) and DISPONIVEL the
    // stock after it (10 + 5 = 15).
    base.exec(QStringLiteral("INSERT INTO FMOVPROD (STATUS, CODIGO, QUANTIDADE) VALUES ('ENTRADA', 'P1', 5)"));
    EXPECT_EQ(valor(QStringLiteral("SELECT CAST(ESTOQUE AS INTEGER) || ' ' || CAST(DISPONIVEL AS INTEGER) FROM "
                                   "FMOVPROD WHERE STATUS = 'ENTRADA'")),
              "10 15");
    EXPECT_EQ(quantidade("P1"), "15");
    // The kit item moves with its product: 5 units of P1 at 2 each add 10 to C1, 100 + 10 = 110.
    EXPECT_EQ(quantidade("C1"), "110");
    // Deleting the movement takes the same amounts back, 15 - 5 and 110 - 10, so the stock ends
    // where kit() left it.
    base.exec(QStringLiteral("DELETE FROM FMOVPROD WHERE STATUS = 'ENTRADA'"));
    EXPECT_EQ(quantidade("P1"), "10");
    EXPECT_EQ(quantidade("C1"), "100");
  }
  qint64 objetos() {
    // A system flag of 0 leaves out Firebird's own objects. A complete set adds up to 13: 9
    // procedures and 4 triggers.
    return contar(QStringLiteral("SELECT COUNT(*) FROM RDB$PROCEDURES WHERE RDB$SYSTEM_FLAG = 0")) +
           contar(QStringLiteral("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$SYSTEM_FLAG = 0"));
  }
  std::unique_ptr<TfV2> servicos;
};

// Compares the generated SQL as text and needs no database. Blanks count, so a change in the
// spacing of a script fails here.
TEST(EstoqueScripts, ScriptsAreWrittenExactly) {
  const ArrayString itens = rScriptESTOQUE(QStringLiteral("SOMAR_ITENS_PRODUTO"));
  EXPECT_TRUE(
      itens.contains(QStringLiteral("   SELECT NUM_PRODUTO, CODIGO, QUANTIDADE FROM fItensPR WHERE "
                                    "NUM_PRODUTO =:SPNUM_PRODUTO INTO :WNUM_PRODUTO, :WCODIGO, :WQUANTIDADE ")));
  const ArrayString grupo = rScriptESTOQUE(QStringLiteral("SOMAR_ITENS_PRODUTO_GRUPO"));
  ASSERT_GT(grupo.size(), 3);
  EXPECT_EQ(grupo[2],
            "CREATE PROCEDURE SOMAR_ITENS_PRODUTO_GRUPO ( SPNUM_PRODUTO INTEGER, SPGRUPO VARCHAR(24), "
            "SPCODIGO VARCHAR(30), SPQUANTIDADE NUMERIC(16,4) )");
  EXPECT_TRUE(
      grupo.contains(QStringLiteral("      UPDATE FPRODUTO SET QUANTIDADE = ( QUANTIDADE + ( :WQUANTIDADE * "
                                    ":SPQUANTIDADE )) WHERE (GRUPO =:WGRUPO) AND (CODIGO =:WCODIGO); ")));
  EXPECT_EQ(rScriptESTOQUE(QStringLiteral("SUBTRAI_MOVIMENTO_ESTOQUE_GRUPO"))[5],
            "    EXECUTE PROCEDURE SUBTRAIR_ITENS_PRODUTO_GRUPO(SPNUM_PRODUTO, SPGRUPO, SPCODIGO, SPQUANTIDADE); ");
  const ArrayString ordem = rOrdemSCRIPTsESTOQUE();
  // Twice the 13 objects a complete set has, so the order holds more entries than there are
  // objects to make.
  EXPECT_EQ(ordem.size(), 26);
  for (const QString& s : ordem) {
    const ArrayString l = rScriptESTOQUE(s);
    // An assertion rather than an expectation, because the checks below index into the list and
    // take its last three lines.
    ASSERT_GT(l.size(), 5) << s.toStdString();
    EXPECT_EQ(l.first(), "SET TERM ^ ;");
    EXPECT_EQ(l.mid(l.size() - 3), (ArrayString{"END ", " ^ ", "SET TERM ; ^ "})) << s.toStdString();
    // Comparing two booleans checks both directions: a trigger script must go straight to its
    // CREATE line, and the other scripts must have a blank line there.
    EXPECT_EQ(l[1] == " ", !s.startsWith(QLatin1String("TRIGGER"))) << s.toStdString();
  }
  // This name is called and dropped in later tests but has no creation script. A name without one
  // gives an empty list.
  EXPECT_TRUE(rScriptESTOQUE(QStringLiteral("SOMARESTOQUENOTA")).isEmpty());
}

// SET TERM is a convention of script tools and not a statement the server runs, so the splitter
// has to obey it and leave it out of the result. The cases show that a terminator inside quotes or
// a comment does not split, that a comment stays with the statement after it, that a terminator
// may have two characters, and that empty pieces vanish.
TEST(EstoqueScripts, TheSplitterFollowsSetTerm) {
  struct Caso {
    const char* texto;
    QStringList comandos;
  };
  const Caso casos[] = {
      {"SET TERM ^ ;\r\nCREATE X AS BEGIN A; B; END\r\n ^ \r\nSET TERM ; ^ \r\n", {"CREATE X AS BEGIN A; B; END"}},
      {"A; B;C", {"A", "B", "C"}},
      {"INSERT INTO T VALUES (';^'); -- a ; b\nSELECT 1;", {"INSERT INTO T VALUES (';^')", "-- a ; b\nSELECT 1"}},
      {"SET TERM !! ;\nX /* ; */ !!\nSET TERM ; !!\nY;", {"X /* ; */", "Y"}},
      {" ; ;", {}},
  };
  for (const Caso& c : casos) EXPECT_EQ(rDividirSCRIPT(QString::fromLatin1(c.texto)), c.comandos) << c.texto;
}

TEST_F(EstoqueObjetosTest, TheCreationPassMakesObjectsThatMoveStock) {
  kit();
  TSoftStoredPROCEDURE sp;
  EXPECT_TRUE(sp.rCreate_PROCEDURE_FireBIRD());
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM RDB$PROCEDURES WHERE RDB$SYSTEM_FLAG = 0")), 9);
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$SYSTEM_FLAG = 0")), 4);
  EXPECT_EQ(ini("EXECPROCEDURE"), "OK");
  {
    // The inner block ends the query before stock is moved, so no open result stays on the
    // connection.
    QSqlQuery q(base.db());
    ASSERT_TRUE(q.prepare(QStringLiteral("EXECUTE PROCEDURE GLB_FORMATA_DATAHORA('2018-03-05 14:07:09')")));
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    ASSERT_TRUE(q.next());
    // The procedure turns year-month-day into day/month/two-digit year and keeps the time as it
    // is.
    EXPECT_EQ(q.value(0).toString(), "05/03/18 14:07:09");
  }
  movimentoMOVEoESTOQUE();

  // Scripts and their outcome stay in the work folder; no login anywhere.
  const QByteArray script = lerARQUIVO(DirTRABsys + QStringLiteral("TRIGGERinsertESTOQUE.SQL"));
  // A trigger script has its CREATE on the second line, and the file uses CRLF line ends whatever
  // the platform.
  EXPECT_TRUE(script.startsWith("SET TERM ^ ;\r\nCreate TRIGGER ESTOQUE_INSERT"));
  EXPECT_TRUE(script.endsWith("END \r\n ^ \r\nSET TERM ; ^ \r\n"));
  const QByteArray log = lerARQUIVO(DirTRABsys + QStringLiteral("GLB_FORMATA_DATAHORA.LOG"));
  // The second run of each script finds its object made already.
  EXPECT_TRUE(log.contains("ERRO")) << log.toStdString();
  for (const QFileInfo& f : QDir(DirTRABsys).entryInfoList(QDir::Files))
    EXPECT_FALSE(lerARQUIVO(f.filePath()).contains(kTestPassword.toLatin1())) << f.fileName().toStdString();
  EXPECT_FALSE(QFileInfo::exists(DirTRABsys + QStringLiteral("COMANDOs.BAT")));
}

TEST_F(EstoqueObjetosTest, AnExhaustedTimeLimitIsLoggedAndNotReportedAsDone) {
  // A limit of -1 is already used up at the start, so the time-out path runs without any waiting.
  EXPECT_FALSE(rExecutarSCRIPT(1, DirTRABsys, QStringLiteral("GLB_FORMATA_DATAHORA"), -1));
  EXPECT_TRUE(lerARQUIVO(DirTRABsys + QStringLiteral("GLB_FORMATA_DATAHORA.LOG")).contains("TEMPO  ESGOTADO"));
  // The time-out must leave nothing behind in the database, or the count of missing objects below
  // would be wrong.
  EXPECT_EQ(objetos(), 0);
  // One object made, twelve still missing: not all present, and no "OK".
  ASSERT_TRUE(rExecutarSCRIPT(1, DirTRABsys, QStringLiteral("GLB_FORMATA_DATAHORA")));
  EXPECT_FALSE(rObjetosESTOQUEpresentes(1));
  EXPECT_EQ(ini("EXECPROCEDURE"), "");
}

TEST_F(EstoqueObjetosTest, WideningAStockColumnDropsAndRemakesTheObjects) {
  kit();
  TSoftStoredPROCEDURE().rCreate_PROCEDURE_FireBIRD();
  // Forgets the commands of the creation pass, so that the counts below cover the widening alone.
  rLimparCOMANDOsREGISTRADOs();
  fV2->rAlterTABLEcampoTAMANHO({QStringLiteral("DESCRICAO")}, {QStringLiteral("80")}, QStringLiteral("fProduto"));
  EXPECT_TRUE(fV2->JaDROP);
  const QStringList log = rComandosREGISTRADOs();
  // Four drops of one trigger on a single server: repeats are expected, and those that find
  // nothing to drop must not raise a message.
  EXPECT_EQ(quantos(log, QStringLiteral("DROP TRIGGER ESTOQUE_INSERT")), 4);
  EXPECT_EQ(quantos(log, QStringLiteral("ALTER TABLE fProduto ALTER DESCRICAO TYPE VarCHAR(80)")), 1);
  // Firebird keeps a column's length in RDB$FIELDS, reached through RDB$FIELD_SOURCE, so this
  // reads the real width and not the application's catalogue.
  EXPECT_EQ(valor(QStringLiteral("SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON "
                                 "F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE WHERE R.RDB$RELATION_NAME = 'FPRODUTO' AND "
                                 "R.RDB$FIELD_NAME = 'DESCRICAO'")),
            "80");
  EXPECT_EQ(objetos(), 13);
  EXPECT_EQ(ini("EXECPROCEDURE"), "OK");
  // Proves that the remade objects work and that the rows survived: the helper only passes if P1
  // is still at 10 and C1 at 100.
  movimentoMOVEoESTOQUE();
  EXPECT_TRUE(mensagens().isEmpty());
}

TEST_F(EstoqueObjetosTest, DropsHappenOnlyForStockTablesAndOnEveryServer) {
  TSoftStoredPROCEDURE().rCreate_PROCEDURE_FireBIRD();
  // With this key at "S" even a stock table triggers no drop. It goes back to "N" before the next
  // call, so that there the table name alone decides.
  rUTILgravarINIsistema(QStringLiteral("SISTEMA"), QStringLiteral("NAOMESMO"), QStringLiteral("S"));
  fV2->rDeleteSTOREDprocedureFireBIRD(QStringLiteral("fProduto"));
  EXPECT_FALSE(fV2->JaDROP);
  rUTILgravarINIsistema(QStringLiteral("SISTEMA"), QStringLiteral("NAOMESMO"), QStringLiteral("N"));
  fV2->rDeleteSTOREDprocedureFireBIRD(QStringLiteral("fCliente"));
  EXPECT_FALSE(fV2->JaDROP);
  // The log was not cleared after the creation pass, so this also shows that creating the objects
  // logs no drop.
  EXPECT_TRUE(rComandosREGISTRADOs().filter(QStringLiteral("DROP")).isEmpty());
  EXPECT_EQ(objetos(), 13);

  // A second Firebird server: the drop pass runs twice on each of 1 and 2.
  TestDatabase segundo;
  ASSERT_TRUE(segundo.ok());
  // The copy of server 1 lands at index 2, which the lines below rely on. Its database name has to
  // change before the connection is opened, or both entries would use the same file.
  ServidoresSYS << ServidoresSYS[1];
  ServidoresSYS[2].DataBASEname = segundo.file();
  QString erro;
  ASSERT_TRUE(rConectarSERVIDOR(2, &erro)) << erro.toStdString();
  for (const char* sql : TabelasESTOQUEsql) segundo.exec(QString::fromLatin1(sql));
  ASSERT_TRUE(rCriarOBJETOsESTOQUE(2));
  fV2->rDeleteSTOREDprocedureFireBIRD(QStringLiteral("fProduto"));
  EXPECT_TRUE(fV2->JaDROP);
  // The drop replaces "OK" with "S", so the setting no longer claims that the objects are in
  // place.
  EXPECT_EQ(ini("EXECPROCEDURE"), "S");
  const QStringList log = rComandosREGISTRADOs();
  EXPECT_EQ(quantos(log, QStringLiteral("DROP TRIGGER AJUSTE_UPDATE")), 2 * 2 * 2);
  // This procedure was never created here, yet its drop is sent as often as the others. Drops of
  // absent objects must pass without a message, as the last check confirms.
  EXPECT_EQ(quantos(log, QStringLiteral("DROP PROCEDURE SOMARestoqueNOTA")), 2 * 2 * 2);
  EXPECT_EQ(objetos(), 0);
  // Asks the second database directly, since a drop that reached only the first server would leave
  // its procedures standing.
  QSqlQuery q(segundo.db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM RDB$PROCEDURES WHERE RDB$SYSTEM_FLAG = 0")) && q.next());
  EXPECT_EQ(q.value(0).toInt(), 0);
  EXPECT_TRUE(mensagens().isEmpty());
}

TEST_F(EstoqueObjetosTest, APresenceCheckRestartsOnceWhenAProcedureIsMissing) {
  TSoftStoredPROCEDURE().rCreate_PROCEDURE_FireBIRD();
  fV2->rVerSTOREDprocedureFireBIRD(QStringLiteral("fProduto"));
  EXPECT_TRUE(fim.started.isEmpty());
  EXPECT_EQ(ini("EXECPROCEDURE"), "OK");
  // Firebird refuses to drop a procedure while other objects depend on it, so the two triggers go
  // first.
  base.exec(QStringLiteral("DROP TRIGGER ESTOQUE_INSERT"));
  base.exec(QStringLiteral("DROP TRIGGER ESTOQUE_DELETE"));
  base.exec(QStringLiteral("DROP PROCEDURE SOMA_MOVIMENTO_ESTOQUE"));
  fV2->rVerSTOREDprocedureFireBIRD(QStringLiteral("fProduto"));
  EXPECT_EQ(ini("EXECPROCEDURE"), "S");
  // The missing procedure leads to exactly one restart.
  EXPECT_EQ(fim.started.size(), 1);
  // A catalogue that cannot be read (a library that runs no statement) proves nothing
  // missing: no restart on every start.
  rUTILgravarINIsistema(QStringLiteral("SISTEMA"), QStringLiteral("EXECPROCEDURE"), QStringLiteral("OK"));
  // The setting was put back to "OK" above, so a wrong "S" from this check would show.
  biblioteca(IsABS);
  fV2->rVerSTOREDprocedureFireBIRD(QStringLiteral("fProduto"));
  EXPECT_EQ(ini("EXECPROCEDURE"), "OK");
  EXPECT_EQ(fim.started.size(), 1);
}

TEST_F(EstoqueObjetosTest, StoredProceduresRunOnEveryLibraryAndReportFailures) {
  kit();
  TSoftStoredPROCEDURE().rCreate_PROCEDURE_FireBIRD();
  // Running total for P1, which must read 15, 20 and 25 after the three libraries. C1 gains 5 x 2
  // = 10 each time and ends at 130.
  int esperado = 10;
  for (TTIPOsTABLEs b : {IsFireDAC, IsZEOS, IsABS}) {
    biblioteca(b);
    // Built after the switch, because the caller takes its library type when it is constructed.
    TSoftStoredPROCEDURE sp;
    EXPECT_EQ(sp.TipoTABLEs, b);
    EXPECT_TRUE(sp.rExecSP(QStringLiteral("SOMA_MOVIMENTO_ESTOQUE"),
                           {QStringLiteral("NUM_PRODUTO"), QStringLiteral("CODIGO"), QStringLiteral("QUANTIDADE")},
                           {QStringLiteral("1"), QStringLiteral("P1"), QStringLiteral("5")}))
        << b;
    esperado += 5;
    EXPECT_EQ(quantidade("P1").toInt(), esperado) << b;
  }
  EXPECT_EQ(quantidade("C1"), "130");
  // One parameter left out is NULL: nothing matches the code, nothing changes.
  TSoftStoredPROCEDURE sp;
  // The name is in lower case on purpose: it must still find the procedure. The loop has left
  // IsABS selected, so the calls from here on use that library.
  EXPECT_TRUE(sp.rExecSP(QStringLiteral("soma_movimento_estoque"), QStringLiteral("QUANTIDADE"), 3));
  EXPECT_EQ(quantidade("P1").toInt(), esperado);
  EXPECT_TRUE(mensagens().isEmpty());

  EXPECT_FALSE(sp.rExecSP(QStringLiteral("SOMARESTOQUENOTA"), QStringLiteral("NOTA"), QStringLiteral("15")));
  // The whole list is compared, so the failed call must report once and no more.
  EXPECT_EQ(mensagens(), QStringList{"O  PROCEDIMENTO  SOMARESTOQUENOTA  NÃO  EXISTE  NO  BANCO  DE  DADOS ..."});
  // A name that is no procedure name never reaches a statement.
  EXPECT_FALSE(sp.rExecSP(QStringLiteral("X\"; DROP TABLE FPRODUTO"), QStringLiteral("A"), QStringLiteral("1")));
  // The two products from kit() are still there, so the text after the quote in the name was not
  // run.
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM FPRODUTO")), 2);
}

// ---------------------------------------------------------------------------
// Indexes and widening

class IndicesTest : public EstoqueObjetosTest {
protected:
  // The nine columns are matched by position: 1 to 5 go to FMOVPROD and 6 to 9 to FITENSPR, so
  // number 6 is FITENSPR (CODIGO). The totals of 12, 24 and 48 in the tests below depend on this
  // set, and adding an index changes them all.
  void SetUp() override {
    EstoqueObjetosTest::SetUp();
    // With FCLIENTE__ONOME and FPRODUTO's two, twelve user indexes.
    for (int i = 1; i <= 9; ++i)
      base.exec(QStringLiteral("CREATE INDEX IX_EXTRA_%1 ON %2 (%3)")
                    .arg(i)
                    .arg(i <= 5 ? "FMOVPROD" : "FITENSPR")
                    .arg(QStringList{"CODIGO", "STATUS", "GRUPO", "DATA", "HORA", "CODIGO", "GRUPO", "QUANTIDADE",
                                     "NUM_PRODUTO"}[i - 1]));
  }
};

TEST_F(IndicesTest, IndexNamesAreReadOnceAndKept) {
  // The looked-up name is the table and the index joined by two underscores in capitals: fProduto
  // and oCODIGO_GRUPO give FPRODUTO__OCODIGO_GRUPO. The first question loads the names of all user
  // indexes, hence 12 in the list.
  EXPECT_TRUE(
      fV2->rIndiceJAexiste(1, QStringLiteral("fProduto"), QStringLiteral("oCODIGO_GRUPO"), QStringLiteral("fProduto")));
  EXPECT_EQ(fV2->INDICEsLISTA.size(), 12);
  EXPECT_TRUE(fV2->INDICEsLISTA.contains(QStringLiteral("FPRODUTO__OCODIGO_GRUPO")));
  // Gone from the database, still known: the second answer reads nothing.
  base.exec(QStringLiteral("DROP INDEX FPRODUTO__OCODIGO_GRUPO"));
  EXPECT_TRUE(
      fV2->rIndiceJAexiste(1, QStringLiteral("fProduto"), QStringLiteral("oCODIGO_GRUPO"), QStringLiteral("fProduto")));
  // The catalogue declares this index but the database lacks it, and the answer follows the
  // database.
  EXPECT_FALSE(
      fV2->rIndiceJAexiste(1, QStringLiteral("fProduto"), QStringLiteral("oDESCRICAO"), QStringLiteral("fProduto")));
  // Eleven indexes still exist, plus the dropped one the list remembers. A miss that read the
  // database again would leave 11.
  EXPECT_EQ(fV2->INDICEsLISTA.size(), 11 + 1);
}

TEST_F(IndicesTest, TheRebuildSwitchesEveryIndexOnAnyLibraryThenEnds) {
  for (TTIPOsTABLEs b : {IsFireDAC, IsZEOS}) {
    biblioteca(b);
    rLimparCOMANDOsREGISTRADOs();
    // The two rounds differ in the second argument, and only one closing message results from
    // both. With the third argument false neither round ends the program.
    fV2->rCorrigirINDEXall(1, b == IsFireDAC, false);
    const QStringList log = rComandosREGISTRADOs();
    // 12 indexes, switched off and on, each statement run twice: 12 x 2 x 2 = 48. The halves cut
    // below rely on this size.
    ASSERT_EQ(log.size(), 48) << b;
    // All the switching off comes before any switching on, so the first 24 commands must be
    // INACTIVE and the last 24 ACTIVE.
    EXPECT_EQ(log.mid(0, 24).filter(QRegularExpression(QStringLiteral("^ALTER INDEX \\S+ INACTIVE$"))).size(), 24);
    EXPECT_EQ(log.mid(24).filter(QRegularExpression(QStringLiteral("^ALTER INDEX \\S+ ACTIVE$"))).size(), 24);
    EXPECT_EQ(quantos(log, QStringLiteral("ALTER INDEX FPRODUTO__OCODIGO_GRUPO INACTIVE")), 2);
  }
  EXPECT_EQ(mensagens(), QStringList{"TODOS  os  DADOs  FORAM  CORRIGIDOs .. O  SISTEMA  SERÁ  FINALIZADO"});
  EXPECT_EQ(fim.quits, 0);
  // A 1 in this column marks an index that is switched off, so none may be left that way.
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_INACTIVE = 1")), 0);
  // With the defaults the rebuild shows its message again and this time ends the program.
  fV2->rCorrigirINDEXall(1);
  EXPECT_EQ(mensagens().size(), 2);
  EXPECT_GE(fim.quits, 1);
}

TEST_F(IndicesTest, TheDropSparesSystemNamesAndEnds) {
  // Two names planted in the list, one in small letters, show that the RDB prefix is recognised in
  // either case. The 12 real indexes are still dropped, so a list that already has entries does
  // not stop them from being found.
  fV2->INDICEsLISTA << QStringLiteral("RDB$FOREIGN9") << QStringLiteral("rdbX");
  fV2->rDeleteINDEXall(1);
  const QStringList log = rComandosREGISTRADOs();
  EXPECT_EQ(log.size(), 12);
  EXPECT_TRUE(log.filter(QStringLiteral("RDB"), Qt::CaseInsensitive).isEmpty());
  EXPECT_EQ(mensagens(), QStringList{"TODOS  os  INDICES  FORAM  APAGADOS .. O  SISTEMA  SERÁ  FINALIZADO"});
  EXPECT_GE(fim.quits, 1);
}

TEST_F(IndicesTest, TheRebuildWithoutArgumentsKeepsADatedGbakBackup) {
  // A fixed system date makes the backup names predictable: day, month and two-digit year give
  // 121226.
  DataSYS = dtFromQDate(QDate(2026, 12, 12));
  ServidoresSYS[1].NOMEdoBDpadrao = QStringLiteral("FV2FDB.FDB");
  DirDADOSsys = DirTRABsys + QStringLiteral("Dados/");
  QDir().mkpath(DirDADOSsys);
  QString erro;
  // The file on disk starts with a small f while the configured name has a capital F, so the
  // backup has to find it despite the difference in case.
  ASSERT_TRUE(
      platform::createFirebirdDatabase(DirDADOSsys + QStringLiteral("fV2FDB.FDB"), kTestUser, kTestPassword, &erro))
      << erro.toStdString();
  // A prefix and not a full name: the date and .OLD are added straight after FDB.
  const QString B = DirTRABsys + QStringLiteral("BDados/FV2FDB.FDB");
  QDir().mkpath(DirTRABsys + QStringLiteral("BDados"));
  for (const char* arquivo : {"051226.OLD", "061226.OLD"}) {
    QFile f(B + QLatin1String(arquivo));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  fV2->rCorrigirINDEXall();
  // On the 12th the copy of the 5th, seven days old, is removed, and the copy of the 6th, six days
  // old, stays.
  EXPECT_FALSE(QFileInfo::exists(B + QStringLiteral("051226.OLD")));
  EXPECT_TRUE(QFileInfo::exists(B + QStringLiteral("061226.OLD")));
  QFile copia(B + QStringLiteral("121226.OLD"));
  ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
  EXPECT_GT(copia.size(), 0);
  EXPECT_NE(copia.size(), QFileInfo(DirDADOSsys + QStringLiteral("fV2FDB.FDB")).size());  // a backup, not the file
  // Nothing else is left in the folder (the day's own copies are made elsewhere).
  EXPECT_EQ(QDir(DirTRABsys + QStringLiteral("BDados")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 2);
  EXPECT_TRUE(mensagens().filter(QStringLiteral("NÃO  FOI")).isEmpty());
  EXPECT_EQ(rComandosREGISTRADOs().size(), 48);
  EXPECT_GE(fim.quits, 1);
}

TEST_F(IndicesTest, AFailedBackupIsReportedAndTheRebuildGoesOn) {
  DataSYS = dtFromQDate(QDate(2026, 12, 12));
  ServidoresSYS[1].NOMEdoBDpadrao = QStringLiteral("FV2FDB.FDB");
  // This folder is never created, so the backup finds no database to read.
  DirDADOSsys = DirTRABsys + QStringLiteral("SemBanco/");
  fV2->rCorrigirINDEXall();
  const QStringList falhas = mensagens().filter(QStringLiteral("NÃO  FOI  POSSIVEL  COPIAR  O  BANCO"));
  EXPECT_EQ(falhas.size(), 1);
  // A failed backup must not leave a file under the day's name that could pass for a good copy.
  EXPECT_FALSE(QFileInfo::exists(DirTRABsys + QStringLiteral("BDados/FV2FDB.FDB121226.OLD")));
  EXPECT_EQ(rComandosREGISTRADOs().size(), 48);
}

TEST_F(IndicesTest, OnlyCatalogueTextColumnsAreWidened) {
  // Columns and sizes pair up by position. Of the three pairs only NOME with 80 leads to a
  // statement; the other two are passed over without a message.
  fV2->rAlterTABLEcampoTAMANHO({QStringLiteral("NOME"), QStringLiteral("LIMITE"), QStringLiteral("NADA")},
                               {QStringLiteral("80"), QStringLiteral("12"), QStringLiteral("9")},
                               QStringLiteral("FCLIENTE"));
  EXPECT_EQ(rComandosREGISTRADOs(), QStringList{"ALTER TABLE FCLIENTE ALTER NOME TYPE VarCHAR(80) "});
  // FCLIENTE is not a stock table, so the stock objects are left alone.
  EXPECT_FALSE(fV2->JaDROP);
  EXPECT_EQ(valor(QStringLiteral("SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON "
                                 "F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE WHERE R.RDB$RELATION_NAME = 'FCLIENTE' AND "
                                 "R.RDB$FIELD_NAME = 'NOME'")),
            "80");
  rLimparCOMANDOsREGISTRADOs();
  // On these two database types the call sends nothing, even for a column that was widened on
  // Firebird above.
  for (TTIPOsDADOs tipo : {IsACCESS, IsSQLserver}) {
    TipoDADOsSYS = tipo;
    fV2->rAlterTABLEcampoTAMANHO({QStringLiteral("NOME")}, {QStringLiteral("90")}, QStringLiteral("FCLIENTE"));
  }
  EXPECT_TRUE(rComandosREGISTRADOs().isEmpty());
  // A size that is no number never reaches a statement.
  TipoDADOsSYS = IsFireBIRD;
  fV2->rAlterTABLEcampoTAMANHO({QStringLiteral("NOME")}, {QStringLiteral("9) ; DROP")}, QStringLiteral("FCLIENTE"));
  EXPECT_TRUE(rComandosREGISTRADOs().isEmpty());
  EXPECT_TRUE(mensagens().isEmpty());
}

TEST_F(IndicesTest, TheUtilitysRebuildRunsEachStatementOnce) {
  // With this flag set each statement runs once: 12 off and 12 on make 24, against 48 in the
  // ordinary rebuild.
  ServicosSALDRIXsys = true;
  rLimparCOMANDOsREGISTRADOs();
  fV2->rCorrigirINDEXall(1, false, false);
  // Reset before the first assertion, since a failed ASSERT leaves the test at once and the global
  // would stay set for later tests.
  ServicosSALDRIXsys = false;
  const QStringList log = rComandosREGISTRADOs();
  ASSERT_EQ(log.size(), 24);
  EXPECT_EQ(log.mid(0, 12).filter(QRegularExpression(QStringLiteral("^ALTER INDEX \\S+ INACTIVE$"))).size(), 12);
  EXPECT_EQ(log.mid(12).filter(QRegularExpression(QStringLiteral("^ALTER INDEX \\S+ ACTIVE$"))).size(), 12);
  EXPECT_EQ(quantos(log, QStringLiteral("ALTER INDEX FPRODUTO__OCODIGO_GRUPO ACTIVE")), 1);
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_INACTIVE = 1")), 0);
}
