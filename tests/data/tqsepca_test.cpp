// The reduced query component against a real embedded Firebird file (server 1) and an
// in-memory SQLite database (server 0).
#include "core/datas/tdatetime.h"
#include "data/conexoes.h"
#include "data/tqsepca.h"
#include "tests/data/dados_fixture.h"

#include <QFile>

namespace {

// Reads the field from the row the component stands on, without opening or moving anything. The
// dataset must exist, so this cannot be used with ABS, where rDataSET() is null.
QString texto(TQsEPCA& q, const char* campo) {
  return q.rDataSET()->FieldByName(QString::fromLatin1(campo))->AsString();
}

}  // namespace

// Block mode lives in globals, the flag IsBLOCOsys and the gathered statements in BlocosSYS, so a
// test that leaves them set would change what the next one sees. Both are reset before each test
// here.
class TQsEPCATest : public DadosTest {
protected:
  void SetUp() override {
    DadosTest::SetUp();
    IsBLOCOsys = false;
    BlocosSYS = RegBLOCOsSYS{};
  }
  // Runs even when an ASSERT ended the test early, so the flag does not stay on. The gathered list
  // stays as it is until the next SetUp of this class.
  void TearDown() override {
    IsBLOCOsys = false;
    DadosTest::TearDown();
  }
};

TEST_F(TQsEPCATest, SelectsOpenOnTheFirstRowWithValuesTypedFromTheCatalogue) {
  TQsEPCA q;
  EXPECT_EQ(q.NOMEdoCOMPONENTE, "TQsEPCA");
  ASSERT_NE(q.FDQuery, nullptr);
  q.rInicializacao(QStringLiteral("fCliente"));
  // Server and table number are derived from the name alone: fCliente is entry 0 of TabelasSYS and
  // belongs to server 1.
  EXPECT_EQ(q.DataBASEs, ArrayInteger{1});
  EXPECT_EQ(q.NUMEROdoSERVIDOR, 1);
  EXPECT_EQ(q.NUMEROdaTABELAsys, 0);
  EXPECT_EQ(q.FDQuery->Connection(), rNomeCONEXAO(1));

  ASSERT_TRUE(q.rExecSQL(QStringLiteral("Select * From fCliente Order By NOME")));
  EXPECT_TRUE(q.rIsOpen());
  EXPECT_EQ(texto(q, "NOME"), "ANA");
  EXPECT_EQ(q.SQLatual, "Select * From fCliente Order By NOME");

  // A catalogue name in any case types the marker of an aliased column.
  TabelasSYS[0].CAMPOS[0].Campo = QStringLiteral("Num_Cliente");
  // The column is reached through the alias T and written in capitals, while the catalogue entry
  // was just renamed to Num_Cliente, so the match has to ignore both differences.
  const QString sql = QStringLiteral("Select * From fCliente T Where T.NUM_CLIENTE = :ParamNUM_CLIENTE0");
  AArrayString linhas;
  q.rQueryParam(sql, linhas, {QStringLiteral("0042")});
  ASSERT_EQ(linhas.size(), 1);
  // One row per marker: the value exactly as given, zeros included, then the field name in the
  // catalogue's spelling, not the statement's, then what the catalogue says of its type.
  EXPECT_EQ(linhas[0], (ArrayString{"0042", "Num_Cliente", "N", "8", "0", "", "", "", ""}));
  // Typed as a number, "0042" finds the client numbered 42; compared as text it would match
  // nothing.
  ASSERT_TRUE(q.rExecSQL(sql, {QStringLiteral("0042")}));
  EXPECT_EQ(texto(q, "NOME"), "ANA");
  EXPECT_EQ(q.ParamATUAL, ArrayString{"0042"});

  // Without WHERE nothing is typed, values or not.
  q.rQueryParam(QStringLiteral("Insert Into fCliente (NOME) Values (:N)"), linhas, {QStringLiteral("X")});
  EXPECT_TRUE(linhas.isEmpty());
  // A table the catalogue lacks still runs, its markers bound as text.
  ASSERT_TRUE(local(QStringLiteral("CREATE TABLE TMPX (IDENTIFICADORUNIVERSAL VARCHAR(40), N INTEGER)")));
  ASSERT_TRUE(local(QStringLiteral("INSERT INTO TMPX VALUES ('A', 1)")));
  TQsEPCA t;
  // The second name is the table really used. It moves the component to server 0, although
  // fCliente itself is on server 1.
  t.rInicializacao(QStringLiteral("fCliente"), QStringLiteral("TMPX"));
  EXPECT_EQ(t.DataBASEs, ArrayInteger{0});
  // No table called TMPatual was created: the name stands for the component's own temporary table
  // and is replaced by TMPX before the statement runs.
  ASSERT_TRUE(
      t.rExecSQL(QStringLiteral("Select * From TMPatual Where IdentificadorUNIVERSAL =:P"), {QStringLiteral("A")}));
  EXPECT_EQ(texto(t, "N"), "1");
  EXPECT_TRUE(mensagens().isEmpty());
}

// Every library with a dataset runs the statement on the server's connection; ABS runs
// nothing.
TEST_F(TQsEPCATest, EveryLibraryWithADatasetRunsStatements) {
  // The returned value and the effect on the row are kept apart, so that a library reporting
  // success without writing, or writing while reporting failure, is caught.
  struct Caso {
    TTIPOsTABLEs biblioteca;
    bool resultado;
    bool roda;
  };
  const QList<Caso> casos = {
      {IsFireDAC, true, true}, {IsZEOS, true, true},       {IsADO, true, true}, {IsBDE, true, true},
      {IsIBX, true, true},     {IsDBX, true, true},        {IsIBO, true, true}, {IsMDO, true, true},
      {IsABS, false, false},   {IsDATAaccess, true, true},
  };
  // Each library writes a number of its own, 101 for the first, 102 for the second and so on. An
  // earlier write therefore cannot pass for the current one: at ABS the row still holds 108 while
  // 109 is expected, so the comparison is false.
  qint32 numero = 100;
  for (const Caso& c : casos) {
    SCOPED_TRACE(rPerfilBIBLIOTECA(c.biblioteca).Nome);
    biblioteca(c.biblioteca);
    TQsEPCA q;
    q.rInicializacao(QStringLiteral("fCliente"));
    ++numero;
    EXPECT_EQ(q.rExecSQL(QStringLiteral("Update fCliente Set NUM_CLIENTE = %1 Where NOME = 'ANA'").arg(numero)),
              c.resultado);
    EXPECT_EQ(valor("SELECT NUM_CLIENTE FROM FCLIENTE WHERE NOME = 'ANA'") == QString::number(numero), c.roda);
  }
  // Covers ABS too: it returns false without telling the user anything.
  EXPECT_TRUE(mensagens().isEmpty());

  // On the client-dataset library a statement the database refuses is a failure, and
  // the user is told.
  biblioteca(IsDATAaccess);
  TQsEPCA q;
  q.rInicializacao(QStringLiteral("fCliente"));
  EXPECT_FALSE(q.rExecSQL(QStringLiteral("Update fCliente Set NINGUEM = 1")));
  ASSERT_EQ(mensagens().size(), 1);
  EXPECT_TRUE(mensagens()[0].contains(QStringLiteral("NINGUEM"))) << mensagens()[0].toStdString();
}

// The SQL services' bound statements on the client-dataset library run on the server's
// connection too: they write, give the record number back, and a refused one fails.
TEST_F(TQsEPCATest, BoundStatementsOfTheClientDatasetLibraryRunOnTheServer) {
  biblioteca(IsDATAaccess);
  TQsEPCA q;
  q.rInicializacao(QStringLiteral("fCliente"));
  ComandoSQL c;
  c.Texto = QStringLiteral("Insert Into fCliente (NUMREGISTRO, NOME, NUM_CLIENTE) Values (:P0,:P1,:P2)");
  // Values go to the markers by position: 91 to P0, the name to P1 and 9 to P2.
  c.Valores = {QVariant(91), QVariant(QStringLiteral("Zé")), QVariant(9)};
  c.ValoresDAlinha = 3;
  c.CampoRETORNO = QStringLiteral("NumREGISTRO");
  QVariant numero;
  ASSERT_TRUE(q.rExecCOMANDO(c, true, &numero));
  // The number given back is that of the field named in CampoRETORNO, here the same 91 that was
  // bound to P0. The field name may differ in case from the one in the statement.
  EXPECT_EQ(numero.toInt(), 91);
  EXPECT_EQ(valor("SELECT NOME FROM FCLIENTE WHERE NUM_CLIENTE = 9"), "Zé");

  ComandoSQL contagem;
  contagem.Texto = QStringLiteral("Select Count(*) As N From fCliente Where NUM_CLIENTE =:P0");
  contagem.Valores = {QVariant(9)};
  // With the last argument true the result stays open in the component, which is what lets the
  // next line read N from it.
  ASSERT_TRUE(q.rExecCOMANDO(contagem, true, nullptr, true));
  EXPECT_EQ(texto(q, "N"), "1");

  ComandoSQL recusado;
  recusado.Texto = QStringLiteral("Update fCliente Set NINGUEM = :P0");
  recusado.Valores = {QVariant(1)};
  EXPECT_FALSE(q.rExecCOMANDO(recusado, true));
  // A single message also shows that the insert and the count before it raised none.
  ASSERT_EQ(mensagens().size(), 1);
  EXPECT_TRUE(mensagens()[0].contains(QStringLiteral("NINGUEM"))) << mensagens()[0].toStdString();
}

TEST_F(TQsEPCATest, BlockModeOnZeosGathersChangesWithTheirValuesWrittenIn) {
  biblioteca(IsZEOS);
  TQsEPCA q;
  q.rInicializacao(QStringLiteral("fCliente"));
  IsBLOCOsys = true;
  // In block mode no transaction is opened, and -1 is the answer that says so. The next line
  // checks it on the connection itself.
  EXPECT_EQ(q.rBeginTRANSACAO(), -1);
  EXPECT_FALSE(rEmTRANSACAO(rNomeCONEXAO(1)));
  EXPECT_TRUE(
      q.rExecSQL(QStringLiteral("Insert Into fCliente (NOME, NUM_CLIENTE) Values (:N, 5)"), {QStringLiteral("Zé")}));
  // Each value is written according to its field: the number 42 goes in bare, while the date
  // 25/12/1990 is quoted and turned month first, '12/25/1990'. The doubled quote inside the
  // literal must survive as it is.
  EXPECT_TRUE(
      q.rExecSQL(QStringLiteral("UpDATE fCliente Set NOME = 'O''Hara' Where NUM_CLIENTE =:P0 and NASCIMENTO =:P1"),
                 {QStringLiteral("42"), QStringLiteral("25/12/1990")}));
  // Written out as ZeosLib sends them: in upper case.
  EXPECT_EQ(BlocosSYS.SQLs,
            (ArrayString{"INSERT INTO FCLIENTE (NOME, NUM_CLIENTE) VALUES ('ZÉ', 5)",
                         "UPDATE FCLIENTE SET NOME = 'O''HARA' WHERE NUM_CLIENTE =42 AND NASCIMENTO ='12/25/1990'"}));
  // Runs parallel to SQLs: entry i names the server that statement i is meant for.
  EXPECT_EQ(BlocosSYS.Servidores, (ArrayInteger{1, 1}));
  // With no transaction open both calls leave the database and the gathered list alone; the list
  // still counts its two statements further down.
  q.rCommitTRANSACAO();
  q.rRollBackTRANSACAO();
  EXPECT_EQ(contar("SELECT COUNT(*) FROM FCLIENTE"), 3);
  EXPECT_EQ(valor("SELECT NOME FROM FCLIENTE WHERE NUM_CLIENTE = 42"), "ANA");

  // A SELECT runs; so does a change that cannot be written out whole.
  EXPECT_TRUE(q.rExecSQL(QStringLiteral("Select * From fCliente Where NUM_CLIENTE = 7")));
  EXPECT_EQ(texto(q, "NOME"), "BEATRIZ");
  EXPECT_TRUE(q.rExecSQL(QStringLiteral("Delete From fCliente Where NOME = :N and NUM_CLIENTE = :C"),
                         {QStringLiteral("BEATRIZ"), QStringLiteral("7")}));
  // Two from before plus this Delete, whose markers both had values. The Select added nothing.
  EXPECT_EQ(BlocosSYS.SQLs.size(), 3);
  // The marker :N has no value, so the text cannot be completed and gathered. The statement goes
  // to the database instead and fails there.
  EXPECT_FALSE(q.rExecSQL(QStringLiteral("Delete From fCliente Where NOME = :N"), false));
  EXPECT_EQ(BlocosSYS.SQLs.size(), 3);

  // FireDAC runs everything at once, block mode or not.
  biblioteca(IsFireDAC);
  // The component was set up under Zeos; choosing the server again after the change of library
  // makes it work through FireDAC.
  q.rSetSERVER(1);
  EXPECT_TRUE(q.rExecSQL(QStringLiteral("Update fCliente Set NOME = 'X' Where NUM_CLIENTE = 10")));
  EXPECT_EQ(valor("SELECT NOME FROM FCLIENTE WHERE NUM_CLIENTE = 10"), "X");
  EXPECT_EQ(BlocosSYS.SQLs.size(), 3);
}

TEST_F(TQsEPCATest, FailuresAreFalseWithTheMessageUnlessSilenced) {
  TQsEPCA q;
  q.rInicializacao(QStringLiteral("fCliente"));
  EXPECT_FALSE(q.rExecSQL(QStringLiteral("Update fNaoExiste Set A = 1")));
  EXPECT_EQ(mensagens(), QStringList{"NÃO  FOI  POSSIVEL  EXECUTAR  O  COMANDO Update fNaoExiste Set A = 1"});
  // A server beyond the list runs nothing anywhere.
  boxes.clear();
  q.rSetSERVER(9);
  EXPECT_FALSE(q.rExecSQL(QStringLiteral("Update fCliente Set NOME = 'X'")));
  // An unknown server must not fall back on the one used before: the rows of server 1 are
  // untouched.
  EXPECT_EQ(valor("SELECT COUNT(*) FROM FCLIENTE WHERE NOME = 'X'"), "0");
  ASSERT_EQ(mensagens().size(), 1);
  EXPECT_TRUE(mensagens()[0].contains(QStringLiteral("servidor 9")));
  q.rSetSERVER(1);
  boxes.clear();
  // The mere presence of this file, even empty, silences the message. The statement still returns
  // false, so callers can rely on the result.
  QFile f(caminho(QStringLiteral("FinalizaEXE.DEL")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  EXPECT_FALSE(q.rExecSQL(QStringLiteral("Update fNaoExiste Set A = 1")));
  EXPECT_TRUE(mensagens().isEmpty());
}

TEST_F(TQsEPCATest, ServerSwitchesKeepTemporaryCopiesOnServerZero) {
  ServidoresSYS.resize(3);
  ServidoresSYS[2].TipoTABLEs = IsZEOS;
  TQsEPCA temporaria, sistema;
  temporaria.rInicializacao(QStringLiteral("fCliente"), QStringLiteral("TMPfCliente"));
  sistema.rInicializacao(QStringLiteral("fCliente"));
  // Components add a handler to this list, and switching servers means calling them all. Entries
  // can be empty, hence the test before the call.
  for (const auto& h : std::as_const(NewSERVERsys))
    if (h) h(2, {}, {});
  EXPECT_EQ(temporaria.DataBASEs, ArrayInteger{0});
  // The two numbers part ways for a temporary copy: NUMEROdoSERVIDOR follows the switch to 2,
  // while DataBASEs, where its statements run, stays at 0.
  EXPECT_EQ(temporaria.NUMEROdoSERVIDOR, 2);
  EXPECT_EQ(sistema.DataBASEs, ArrayInteger{2});
  EXPECT_EQ(sistema.TipoTABLEs, IsZEOS);
  ASSERT_NE(sistema.zeosQuery, nullptr);
  EXPECT_EQ(sistema.zeosQuery->Connection(), rNomeCONEXAO(2));
  // A "no" list holding the table leaves it where it is.
  for (const auto& h : std::as_const(NewSERVERsys))
    if (h) h(1, {VAZIOsys}, {QStringLiteral("fcliente")});
  // The lower-case "fcliente" in the list still matches fCliente, so the request for server 1 is
  // ignored.
  EXPECT_EQ(sistema.NUMEROdoSERVIDOR, 2);
}

TEST_F(TQsEPCATest, LocateByQueryAndRerunWithNewValues) {
  TQsEPCA q, alvo;
  // A pair with a blank value is left out of the condition. Only RESTRICAO = 'N' remains, which
  // finds two rows; a test for an empty NOME would find none. The result lands in alvo, not in q.
  EXPECT_TRUE(q.rQsLOCATE(alvo, QStringLiteral("Select * From fCliente"), {"RESTRICAO", "NOME"}, {"N", ""}));
  EXPECT_EQ(alvo.NOMEdaTABELAsys, "fCliente");
  EXPECT_EQ(alvo.rDataSET()->RecordCount(), 2);
  // A bare table name is accepted where a Select could stand.
  EXPECT_FALSE(q.rQsLOCATE(alvo, QStringLiteral("fCliente"), QStringLiteral("NOME"), QStringLiteral("ZOE")));
  // No filled value: no query.
  EXPECT_FALSE(q.rQsLOCATE(alvo, QStringLiteral("fCliente"), QStringLiteral("NOME"), QStringLiteral("  ")));
  EXPECT_FALSE(alvo.rIsOpen());
  // The placeholder row of an empty table is no record.
  base.exec(QStringLiteral("DELETE FROM FCLIENTE"));
  base.exec(QStringLiteral("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NOME) VALUES ('AEBECEDEE', 'V')"));
  // The row is fetched, as the count of 1 shows, but its identifier AEBECEDEE marks it as the
  // placeholder. Callers must go by the returned value, not by the record count.
  EXPECT_FALSE(q.rQsLOCATE(alvo, QStringLiteral("fCliente"), QStringLiteral("NOME"), QStringLiteral("V")));
  EXPECT_EQ(alvo.rDataSET()->RecordCount(), 1);

  base.exec(QStringLiteral("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NOME, NUM_CLIENTE) VALUES ('W', 'W', 8)"));
  q.rInicializacao(QStringLiteral("fCliente"));
  q.rIniQuery({QStringLiteral("NOME"), QStringLiteral("V")});
  EXPECT_EQ(texto(q, "IDENTIFICADORUNIVERSAL"), "AEBECEDEE");
  // The open query has a parameter for NOME alone: CIDADE is passed over, NOME becomes "W" and the
  // query runs again.
  q.rResetPARAMETERS({QStringLiteral("CIDADE"), QStringLiteral("NOME")}, {QStringLiteral("X"), QStringLiteral("W")});
  EXPECT_EQ(texto(q, "NUM_CLIENTE"), "8");
}

TEST_F(TQsEPCATest, ReadingPassesNamesAsGivenAndLetsFailuresThrough) {
  TQsEPCA q;
  q.rInicializacao(QStringLiteral("fCliente"));
  // The two clients with RESTRICAO N come first, by name backwards: CARLOS, then BEATRIZ. ANA is
  // last. The reads below depend on this order.
  ASSERT_TRUE(q.rExecSQL(QStringLiteral("Select * From fCliente order by RESTRICAO, NOME desc")));
  EXPECT_EQ(q.rAsString(QStringLiteral("nome")), "CARLOS");
  EXPECT_EQ(q.rAsInteger(QStringLiteral("num_cliente")), 10);
  EXPECT_EQ(q.rAsString(QStringLiteral("NOME"), false), "");
  EXPECT_EQ(q.rAsString(QStringLiteral("NOME"), true), "CARLOS");
  // The table has no CIDADE. These readers let the error out, even the one given a fallback value,
  // whereas rAsDate answers 0.
  EXPECT_THROW(q.rAsString(QStringLiteral("CIDADE")), EDatabaseError);
  EXPECT_THROW(q.rAsInteger(QStringLiteral("CIDADE")), EDatabaseError);
  EXPECT_THROW(q.rAsFloat(QStringLiteral("CIDADE")), EDatabaseError);
  EXPECT_THROW(q.rAsStringOrESSE(QStringLiteral("CIDADE"), QStringLiteral("x")), EDatabaseError);
  EXPECT_DOUBLE_EQ(q.rAsDate(QStringLiteral("CIDADE")), 0);
  EXPECT_DOUBLE_EQ(q.rAsDate(QStringLiteral("NASCIMENTO")), dtFromQDate(QDate(1980, 3, 5)));
  ArrayString campos{QStringLiteral("NOME"), QStringLiteral("CIDADE")}, valores;
  EXPECT_THROW(q.rGetREGISTRO(campos, valores), EDatabaseError);
  // Taken from the statement's ORDER BY, with the direction word dropped.
  EXPECT_EQ(q.rCamposCHAVE(), "RESTRICAO; NOME");
  // A field that does not exist is skipped here instead of raising an error, and decimals are
  // shown with a comma.
  EXPECT_EQ(q.rExibirCAMPOS(QStringLiteral("NOME;CIDADE;LIMITE")), "Nome = CARLOS\nLimite = 150,5\n");

  EXPECT_EQ(q.rMoveBY(0), 0);
  EXPECT_EQ(q.rAsString(QStringLiteral("NOME")), "CARLOS");
  // Both values must match in the same row. ANA exists but her RESTRICAO is not N, so nothing is
  // found.
  EXPECT_FALSE(q.rRLocate(QStringLiteral("NOME;RESTRICAO"), {QStringLiteral("ANA"), QStringLiteral("N")}));
  EXPECT_TRUE(q.rBof());
  EXPECT_EQ(q.rGetCOL(QStringLiteral("NOME"), 1), ArrayString{"BEATRIZ"});
  EXPECT_TRUE(q.rIsOpen());
  EXPECT_TRUE(q.rNotEmpty());

  q.TipoDADOs = IsPARADOX;
  // For Paradox tables the .db ending and the case of the name do not count.
  EXPECT_TRUE(q.rMesmaTabela(QStringLiteral("fcliente.db")));
  EXPECT_FALSE(q.rMesmaTabela(QStringLiteral("fClientes")));

  // ABS has no dataset: neutral answers.
  biblioteca(IsABS);
  TQsEPCA abs;
  abs.rInicializacao(QStringLiteral("fCliente"));
  EXPECT_EQ(abs.rDataSET(), nullptr);
  EXPECT_FALSE(abs.rIsOpen());
  EXPECT_TRUE(abs.rNotOpen());
  EXPECT_FALSE(abs.rIsEmpty());
  // Without a dataset rNotEmpty and rNotEOF are true though there are no records, so neither
  // proves that a row can be read. Ask rIsOpen or rRecordCount first.
  EXPECT_TRUE(abs.rNotEmpty());
  EXPECT_FALSE(abs.rBof());
  EXPECT_TRUE(abs.rNotBof());
  EXPECT_TRUE(abs.rNotEOF());
  EXPECT_EQ(abs.rAsString(QStringLiteral("NOME")), "");
  EXPECT_EQ(abs.rRecordCount(), 0);
  EXPECT_EQ(abs.rGetSQLText(), "");
  EXPECT_TRUE(abs.rRefreshDADOs());
}

// The library that sends texts in upper case gives every accented letter its capital:
// a bound value and a literal alike.
TEST_F(TQsEPCATest, TheUpperCaseLibraryCapitalisesEveryAccentedLetter) {
  biblioteca(IsZEOS);
  TQsEPCA q;
  q.rInicializacao(QStringLiteral("fCliente"));
  ASSERT_TRUE(q.rExecSQL(QStringLiteral("Update fCliente Set NOME = :N Where NUM_CLIENTE = 42"),
                         {QStringLiteral("Araújo Müller")}));
  EXPECT_EQ(valor("SELECT NOME FROM FCLIENTE WHERE NUM_CLIENTE = 42"), QStringLiteral("ARAÚJO MÜLLER"));
  ASSERT_TRUE(q.rExecSQL(QStringLiteral("Update fCliente Set NOME = 'Îrène Ñandú œ ÿ ß' Where NUM_CLIENTE = 7")));
  // The capitals of œ and ÿ lie outside Latin-1 and must still be found. The ß stays as it is;
  // full Unicode upper-casing would turn it into SS and lengthen the text.
  EXPECT_EQ(valor("SELECT NOME FROM FCLIENTE WHERE NUM_CLIENTE = 7"), QStringLiteral("ÎRÈNE ÑANDÚ Œ Ÿ ß"));
  EXPECT_TRUE(mensagens().isEmpty());
}
