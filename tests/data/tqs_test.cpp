// The query component against a real embedded Firebird file (server 1) and an
// in-memory SQLite database (server 0).
#include "core/estado/deferred.h"
#include "core/estado/fechar.h"
#include "data/mensagens.h"
#include "data/tqs.h"
#include "data/tqslibrary.h"
#include "tests/data/dados_fixture.h"

#include <QFile>

#include <functional>
#include <memory>

namespace {

// Reads the current row's field as the dataset presents it, so expectations use the local form
// ("150,5", "05/03/80"). Values checked through valor() appear in database form instead, such as
// "12.5" or "2001-02-03".
QString texto(TQs& q, const char* campo) { return q.rDataSET()->FieldByName(QString::fromLatin1(campo))->AsString(); }

}  // namespace

class TQsTest : public DadosTest {};

TEST_F(TQsTest, TypedSelectOpensOnItsFirstRowWithEveryKindOfValue) {
  TQs q;
  q.rInicializacao(QStringLiteral("fCliente"));
  EXPECT_EQ(q.DataBASEs, ArrayInteger{1});
  EXPECT_EQ(q.NUMEROdoSERVIDOR, 1);
  EXPECT_EQ(q.NUMEROdaTABELAsys, 0);
  EXPECT_EQ(q.TipoTABLEs, IsFireDAC);

  // Values pair with markers by position, as text with a decimal comma. Two clients have RESTRICAO
  // "N", CARLOS and BEATRIZ, and only CARLOS with 150,5 passes the limit of 100,25. Reading the
  // text as 10025 would leave no row.
  ASSERT_TRUE(q.rExecSQL(QStringLiteral("Select * From fCliente where RESTRICAO =:ParamRESTRICAO and "
                                        "LIMITE > :ParamLIMITE Order By NOME"),
                         {QStringLiteral("N"), QStringLiteral("100,25")}));
  ASSERT_TRUE(q.rIsOpen());
  TDataSet* d = q.rDataSET();
  EXPECT_EQ(d, q.FDQuery);
  EXPECT_EQ(d->RecordCount(), 1);
  // RecNo counts from 1, and the dataset already stands on its first row without a call to move
  // there.
  EXPECT_EQ(d->RecNo(), 1);
  EXPECT_EQ(texto(q, "NOME"), "CARLOS");
  EXPECT_EQ(texto(q, "NUM_CLIENTE"), "10");
  EXPECT_EQ(texto(q, "LIMITE"), "150,5");
  EXPECT_EQ(texto(q, "NASCIMENTO"), "05/03/80");
  EXPECT_EQ(texto(q, "RESTRICAO"), "N");
  EXPECT_EQ(texto(q, "OBS"), QStringLiteral("memo ção"));
  EXPECT_EQ(q.SQLatual.left(22), "Select * From fCliente");
  // The values are kept as the caller wrote them, before any conversion, because later rebuilds
  // such as rNewOrderBY bind them again.
  EXPECT_EQ(q.PARAMsATUAL, (ArrayString{"N", "100,25"}));
  EXPECT_TRUE(mensagens().isEmpty());
}

TEST_F(TQsTest, TypingFollowsTheCatalogueAndEachValueBelongsToItsOwnMarker) {
  TQs q;
  q.rInicializacao(QStringLiteral("fCliente"));
  q.rIniLIBRARY();
  AArrayString linhas;
  // The resolver is called directly so that the rows it builds can be inspected: one per typed
  // marker, holding the value, the column, its type letter, the two numbers of the catalogue
  // entry, and the marker name in upper case without its colon.
  ASSERT_TRUE(q.rLIBRARY().rQueryParam(
      QStringLiteral("Select * From fCliente where RESTRICAO =:ParamRESTRICAO and NUM_CLIENTE =:ParamNUM_CLIENTE"),
      linhas, {QStringLiteral("N"), QStringLiteral("15")}));
  ASSERT_EQ(linhas.size(), 2);
  EXPECT_EQ(linhas[0], (ArrayString{"N", "RESTRICAO", "C", "1", "0", "PARAMRESTRICAO", "", "", ""}));
  EXPECT_EQ(linhas[1], (ArrayString{"15", "NUM_CLIENTE", "N", "8", "0", "PARAMNUM_CLIENTE", "", "", ""}));

  // The first marker's column is not catalogued: it gets no row, and its value stays
  // with it instead of shifting onto the next marker.
  const QString sql =
      QStringLiteral("Select * From fCliente where UPPER(NOME) = :PNOME and NUM_CLIENTE = :PCOD Order By :X");
  // Three markers and two values yield one row. PNOME follows UPPER(NOME), which is no catalogue
  // column, and X has no value at all. The size of 1 also shows that rows left in linhas by the
  // previous call are discarded.
  ASSERT_TRUE(q.rLIBRARY().rQueryParam(sql, linhas, {QStringLiteral("ANA"), QStringLiteral("0042")}));
  ASSERT_EQ(linhas.size(), 1);
  EXPECT_EQ(linhas[0].mid(0, 6), (ArrayString{"0042", "NUM_CLIENTE", "N", "8", "0", "PCOD"}));
  // A value without a typed row still has to reach its marker: the single match needs both NOME
  // "ANA" and number 42, the latter given as "0042".
  ASSERT_TRUE(q.rExecSQL(QStringLiteral("Select * From fCliente where UPPER(NOME) = :PNOME and NUM_CLIENTE = :PCOD"),
                         {QStringLiteral("ANA"), QStringLiteral("0042")}));
  EXPECT_EQ(q.rDataSET()->RecordCount(), 1);
  EXPECT_EQ(texto(q, "IDENTIFICADORUNIVERSAL"), "U2");

  // Neither the statement's table nor the component's is catalogued: nothing runs.
  TQs outra;
  outra.rInicializacao(QStringLiteral("fOutra"));
  // This refusal is quiet: the result is false but no box appears, unlike a statement that the
  // database itself rejects. A caller must therefore look at the result and not wait for a
  // message.
  EXPECT_FALSE(outra.rExecSQL(QStringLiteral("Select * From fOutra where X = :P"), {QStringLiteral("1")}));
  EXPECT_TRUE(mensagens().isEmpty());
  // "VAZIO" as the first value: the text runs as written.
  EXPECT_TRUE(q.rExecSQL(QStringLiteral("Select * From fCliente where NUM_CLIENTE = 7")));
  EXPECT_EQ(texto(q, "NOME"), "BEATRIZ");
}

TEST_F(TQsTest, InsertUpdateAndDeleteReachTheDatabase) {
  TQs q;
  q.rInicializacao(QStringLiteral("fCliente"));
  ASSERT_TRUE(
      q.rExecSQL(QStringLiteral("Insert Into fCliente (IdentificadorUNIVERSAL, NumREGISTRO, NUM_CLIENTE, NOME) "
                                "Values ('U9', 9, 99, 'Zé')")));
  // A statement that returns no rows leaves the dataset closed, so success shows only in the
  // result and in the table itself.
  EXPECT_FALSE(q.rIsOpen());
  EXPECT_EQ(valor("SELECT NOME FROM FCLIENTE WHERE NUM_CLIENTE = 99"), QStringLiteral("Zé"));
  // The value of the SET part is its own marker's, bound as text.
  ASSERT_TRUE(q.rExecSQL(QStringLiteral("Update fCliente Set NOME = :NOVO, NASCIMENTO = :ND where NUM_CLIENTE = :PCOD"),
                         {QStringLiteral("José d'Ávila"), QStringLiteral("2001-02-03"), QStringLiteral("99")}));
  EXPECT_EQ(valor("SELECT NOME FROM FCLIENTE WHERE NUM_CLIENTE = 99"), QStringLiteral("José d'Ávila"));
  EXPECT_EQ(valor("SELECT NASCIMENTO FROM FCLIENTE WHERE NUM_CLIENTE = 99"), "2001-02-03");
  // In a condition the date is typed from the catalogue and read day first: 03/02/01 becomes 3
  // February 2001 and finds the row stored as 2001-02-03.
  ASSERT_TRUE(q.rExecSQL(QStringLiteral("Delete From fCliente where NUM_CLIENTE = :P and NASCIMENTO = :D"),
                         {QStringLiteral("99"), QStringLiteral("03/02/01")}));
  EXPECT_EQ(contar("SELECT COUNT(*) FROM FCLIENTE WHERE NUM_CLIENTE = 99"), 0);
  EXPECT_TRUE(mensagens().isEmpty());
}

TEST_F(TQsTest, FailuresReachTheSmallBoxUnlessSilencedOrDeclined) {
  TQs q;
  q.rInicializacao(QStringLiteral("fCliente"));
  const QString sql = QStringLiteral("Select * From fNaoExiste");
  EXPECT_FALSE(q.rExecSQL(sql));
  EXPECT_FALSE(q.rIsOpen());
  // The statement is recorded even though it failed, so SQLatual tells what was last attempted,
  // not what last succeeded.
  EXPECT_EQ(q.SQLatual, sql);
  EXPECT_EQ(mensagens(),
            QStringList{QStringLiteral("NÃO  FOI  POSSIVEL  EXECUTAR  O  COMANDO Select * From fNaoExiste")});
  boxes.clear();
  // The false argument suppresses only the box; the failure is still reported through the result.
  EXPECT_FALSE(q.rExecSQL(sql, false));
  EXPECT_TRUE(mensagens().isEmpty());

  // A date that is no date fails the statement with the message; nothing escapes.
  EXPECT_FALSE(
      q.rExecSQL(QStringLiteral("Select * From fCliente where NASCIMENTO = :D"), {QStringLiteral("31/02/2017")}));
  ASSERT_EQ(mensagens().size(), 1);
  EXPECT_TRUE(mensagens()[0].startsWith(QStringLiteral("NÃO  FOI  POSSIVEL  EXECUTAR  O  COMANDO Select")));
  EXPECT_TRUE(mensagens()[0].contains(QStringLiteral("31/02/2017")));

  // A character Windows-1252 lacks is refused with a clear text.
  boxes.clear();
  EXPECT_FALSE(q.rExecSQL(QStringLiteral("Update fCliente Set NOME = :N where NUM_CLIENTE = :P"),
                          {QStringLiteral("Ωmega"), QStringLiteral("10")}));
  ASSERT_EQ(mensagens().size(), 1);
  EXPECT_TRUE(mensagens()[0].contains(QStringLiteral("Windows-1252"))) << mensagens()[0].toStdString();
  // The refusal comes before any write, so the row keeps its old name instead of one with a
  // replacement character.
  EXPECT_EQ(valor("SELECT NOME FROM FCLIENTE WHERE NUM_CLIENTE = 10"), "CARLOS");

  // Either shut-down marker file silences every message (its name in any case).
  for (const char* marca : {"FinalizaEXE.DEL", "forcamorvek.del"}) {
    boxes.clear();
    QFile f(caminho(QString::fromLatin1(marca)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_FALSE(q.rExecSQL(sql));
    EXPECT_TRUE(mensagens().isEmpty()) << marca;
    // Each marker is removed before the next pass, so that the second one is shown to silence
    // messages by itself.
    QFile::remove(f.fileName());
  }
}

TEST_F(TQsTest, TemporaryCopiesBindToServerZeroWhateverTheCatalogueSays) {
  ASSERT_TRUE(
      local(QStringLiteral("CREATE TABLE TMPfCliente (NUM_CLIENTE INTEGER, NOME VARCHAR(40), NASCIMENTO DATE)")));
  ASSERT_TRUE(local(QStringLiteral("INSERT INTO TMPfCliente VALUES (5, 'LOCAL', '2017-12-25')")));
  TQs q;
  // The second argument gives the physical table, while the first still selects the catalogue
  // entry. That is why NUMEROdaTABELAsys is 0, a found entry, although the binding goes to server
  // 0 and not to the catalogue's server 1.
  q.rInicializacao(QStringLiteral("fCliente"), QStringLiteral("TMPfCliente"));
  EXPECT_EQ(q.DataBASEs, ArrayInteger{0});
  EXPECT_EQ(q.NUMEROdoSERVIDOR, 0);
  EXPECT_EQ(q.TipoDADOs, IsSqLite);
  EXPECT_EQ(q.NUMEROdaTABELAsys, 0);
  // TMPatual in the text is replaced by the bound table, here TMPfCliente. Typing still comes from
  // the fCliente entry, so 25/12/17 matches the stored 2017-12-25.
  ASSERT_TRUE(q.rExecSQL(QStringLiteral("Select * From TMPatual where NUM_CLIENTE = :P and NASCIMENTO = :D"),
                         {QStringLiteral("5"), QStringLiteral("25/12/17")}));
  EXPECT_EQ(texto(q, "NOME"), "LOCAL");
  EXPECT_EQ(texto(q, "NASCIMENTO"), "25/12/17");
  EXPECT_EQ(texto(q, "NUM_CLIENTE"), "5");
}

TEST_F(TQsTest, BindingFollowsTheCatalogueTheCompanyAndTheDailyServer) {
  // Four entries give servers 0 to 3. Servers 2 and 3 get different access libraries, so the
  // chosen TipoTABLEs reveals which server a component was bound to.
  ServidoresSYS.resize(4);
  ServidoresSYS[2].TipoTABLEs = IsZEOS;
  ServidoresSYS[3].TipoTABLEs = IsADO;
  ServidorEMPRESAsys = 2;
  TQs semCATALOGO;
  semCATALOGO.rInicializacao(QStringLiteral("fNinguem"));
  // An index of -1 means the table has no catalogue entry; the company's server, 2 here, is then
  // used. Code that indexes TabelasSYS with this number must check for -1 first.
  EXPECT_EQ(semCATALOGO.NUMEROdaTABELAsys, -1);
  EXPECT_EQ(semCATALOGO.DataBASEs, ArrayInteger{2});
  EXPECT_EQ(semCATALOGO.TipoTABLEs, IsZEOS);
  ASSERT_NE(semCATALOGO.zeosQuery, nullptr);
  EXPECT_EQ(semCATALOGO.zeosQuery->Connection(), rNomeCONEXAO(2));

  // The daily list is matched without regard to case and overrides the catalogue's server. The new
  // number is also written into the catalogue entry, so the effect reaches beyond this one
  // component.
  TabelasDIARIOsys = {QStringLiteral("FCLIENTE")};
  ServidorDIARIOsys = 3;
  TQs diaria;
  diaria.rInicializacao(QStringLiteral("fCliente"));
  EXPECT_EQ(diaria.NUMEROdoSERVIDOR, 3);
  EXPECT_EQ(TabelasSYS[0].nSERVIDOR, 3);

  // A number beyond the server list is only recorded.
  TQs q;
  q.rInicializacao(QStringLiteral("fNinguem"));
  // Valid numbers end at 3. With 9 the number changes, but the dataset keeps its type and its
  // connection to server 2, so the number alone does not tell where statements run.
  q.rSetSERVER(9);
  EXPECT_EQ(q.NUMEROdoSERVIDOR, 9);
  EXPECT_EQ(q.TipoTABLEs, IsZEOS);
  EXPECT_EQ(q.zeosQuery->Connection(), rNomeCONEXAO(2));
}

TEST_F(TQsTest, ServerSwitchesFollowTheYesAndNoLists) {
  ServidoresSYS.resize(3);
  ServidoresSYS[2].TipoTABLEs = IsFireDAC;
  // The components live on the heap so that one of them can be destroyed in the middle of the
  // test.
  auto cliente = std::make_unique<TQs>();
  cliente->rInicializacao(QStringLiteral("fCliente"));
  auto produto = std::make_unique<TQs>();
  produto->rInicializacao(QStringLiteral("fProduto"));
  auto temporaria = std::make_unique<TQs>();
  temporaria->rInicializacao(QStringLiteral("fProduto"), QStringLiteral("TMPfProduto"));
  // A list holding only VAZIOsys differs from an empty list. As the yes list it admits every table
  // not on the no list, whereas an empty yes list beside it as the no list moves nobody.
  const ArrayString vazio = {VAZIOsys};
  const auto trocar = [](qint32 n, const ArrayString& sim, const ArrayString& nao) {
    // Plays the part of a global server change by calling each registered handler. Empty entries
    // are skipped, and as_const keeps the loop from detaching the shared list.
    for (const auto& h : std::as_const(NewSERVERsys))
      if (h) h(n, sim, nao);
  };
  // Dereferences all three pointers, so it must not be called once produto has been reset; the
  // last check therefore reads cliente directly.
  const auto servidores = [&] {
    return ArrayInteger{cliente->NUMEROdoSERVIDOR, produto->NUMEROdoSERVIDOR, temporaria->NUMEROdoSERVIDOR};
  };

  trocar(2, {}, {});
  EXPECT_EQ(servidores(), (ArrayInteger{2, 2, 2}));
  EXPECT_EQ(temporaria->DataBASEs, ArrayInteger{0});  // rebound, but its copy stays on 0
  trocar(1, vazio, vazio);
  EXPECT_EQ(servidores(), (ArrayInteger{1, 1, 1}));
  trocar(2, {}, vazio);
  EXPECT_EQ(servidores(), (ArrayInteger{1, 1, 1}));
  // The blank in "f Cliente" does not prevent the match with fCliente: names are compared without
  // blanks and, as the next calls show, without regard to case.
  trocar(2, {QStringLiteral("f Cliente")}, vazio);
  EXPECT_EQ(servidores(), (ArrayInteger{2, 1, 1}));
  EXPECT_EQ(cliente->DataBASEs, ArrayInteger{2});
  trocar(1, vazio, {QStringLiteral("FCLIENTE")});
  EXPECT_EQ(servidores(), (ArrayInteger{2, 1, 1}));
  // The previous call could not show that unlisted tables move, since they were already on 1.
  // Moving to 0 makes it visible: the excluded client stays on 2 and the other two change.
  trocar(0, vazio, {QStringLiteral("FCLIENTE")});
  EXPECT_EQ(servidores(), (ArrayInteger{2, 0, 0}));
  EXPECT_EQ(produto->DataBASEs, ArrayInteger{0});

  // A destroyed component is no longer reached.
  const qsizetype antes = NewSERVERsys.size();
  // The destructor has to take its handler out of the list; otherwise the next switch would call
  // into a destroyed object.
  produto.reset();
  EXPECT_EQ(NewSERVERsys.size(), antes - 1);
  trocar(1, {}, {});
  EXPECT_EQ(cliente->NUMEROdoSERVIDOR, 1);
}

TEST_F(TQsTest, CommitAndRollBackAreSeenFromASecondConnection) {
  TQs q;
  q.rInicializacao(QStringLiteral("fCliente"));
  const QString inserir = QStringLiteral("Insert Into fCliente (NUM_CLIENTE, NOME) Values (:C, :N)");
  const QString contagem = QStringLiteral("SELECT COUNT(*) FROM FCLIENTE WHERE NUM_CLIENTE >= 500");

  // The result is -1 here, where a transaction does start, and also in block mode, where none
  // does. It cannot be used to tell the two apart; rEmTRANSACAO can.
  EXPECT_EQ(q.rBeginTRANSACAO(), -1);
  ASSERT_TRUE(q.rExecSQL(inserir, {QStringLiteral("500"), QStringLiteral("A")}));
  // contar() reads through another connection, so a count of 0 means the row is not yet committed,
  // not that the insert failed.
  EXPECT_EQ(contar(contagem), 0);
  q.rRollBackTRANSACAO();
  EXPECT_EQ(contar(contagem), 0);

  q.rBeginTRANSACAO();
  ASSERT_TRUE(q.rExecSQL(inserir, {QStringLiteral("501"), QStringLiteral("B")}));
  // Reads inside the transaction see its own rows.
  ASSERT_TRUE(q.rExecSQL(QStringLiteral("Select * From fCliente where NUM_CLIENTE = :C"), {QStringLiteral("501")}));
  EXPECT_EQ(q.rDataSET()->RecordCount(), 1);
  q.rCommitTRANSACAO();
  EXPECT_EQ(contar(contagem), 1);

  // A begin never nests: the transaction left open is committed by the next begin.
  q.rBeginTRANSACAO();
  ASSERT_TRUE(q.rExecSQL(inserir, {QStringLiteral("502"), QStringLiteral("C")}));
  // This second begin commits row 502, so the rollback that follows ends only a new, empty
  // transaction. The count of 2 is made up of 501 and 502; 500 was rolled back earlier.
  q.rBeginTRANSACAO();
  q.rRollBackTRANSACAO();
  EXPECT_EQ(contar(contagem), 2);

  // Block mode: nothing is started, and binding tells the collector the server.
  IsBLOCOsys = true;
  EXPECT_EQ(q.rBeginTRANSACAO(), -1);
  EXPECT_FALSE(rEmTRANSACAO(rNomeCONEXAO(1)));
  q.rSetSERVER(1);
  EXPECT_EQ(BlocosSYS.NUMEROdoSERVIDOR, 1);
}

TEST_F(TQsTest, OrderingAndParameterResetRebuildFromTheLastStatement) {
  TQs q;
  q.rInicializacao(QStringLiteral("fCliente"));
  // The single list alternates column and value. The generated marker is the column name with a
  // number appended, ParamRESTRICAO0 for the first.
  q.rFiltro(ArrayString{QStringLiteral("RESTRICAO"), QStringLiteral("N")});
  EXPECT_EQ(q.SQLatual, "Select * From fCliente Where RESTRICAO =:ParamRESTRICAO0");
  ASSERT_EQ(q.rDataSET()->RecordCount(), 2);

  // The ordering is added to the last statement and the kept values are bound again, so the filter
  // on "N" survives and still gives two rows.
  q.rNewOrderBY({QStringLiteral("NOME")});
  EXPECT_EQ(q.SQLatual, "Select * From fCliente Where RESTRICAO =:ParamRESTRICAO0  Order BY NOME");
  EXPECT_EQ(q.PARAMsATUAL, ArrayString{"N"});
  ASSERT_EQ(q.rDataSET()->RecordCount(), 2);
  EXPECT_EQ(texto(q, "NOME"), "BEATRIZ");

  // A second ordering replaces the first. Adding it after the old one would leave two Order By
  // clauses, which is no valid statement.
  q.rNewOrderBY({QStringLiteral("NOME desc")});
  EXPECT_EQ(texto(q, "NOME"), "CARLOS");

  // Names the statement does not use drop their values.
  q.rResetPARAMETERS({QStringLiteral("NUM_CLIENTE"), QStringLiteral("RESTRICAO")},
                     {QStringLiteral("10"), QStringLiteral("S")});
  EXPECT_EQ(q.PARAMsATUAL, ArrayString{"S"});
  ASSERT_EQ(q.rDataSET()->RecordCount(), 1);
  EXPECT_EQ(texto(q, "NOME"), "ANA");
}

TEST_F(TQsTest, ComponentsMadeBeforeTheSystemRunsGetTheirDatasetOnRequest) {
  // Must be set before the component is constructed, because the constructor creates the dataset
  // only when the system is running.
  IniciouSYS = 0;
  TQs q;
  EXPECT_EQ(q.FDQuery, nullptr);
  q.rInicializacao(QStringLiteral("fCliente"));
  EXPECT_EQ(q.FDQuery, nullptr);
  // Without a dataset the statement is refused with false, so the null FDQuery is not used.
  EXPECT_FALSE(q.rExecSQL(QStringLiteral("Select * From fCliente")));
  // Creates the missing dataset although IniciouSYS is still 0. The earlier binding is kept: the
  // next statement runs without another rInicializacao.
  q.rVERcreateQUERY();
  ASSERT_NE(q.FDQuery, nullptr);
  EXPECT_EQ(q.FDQuery->ClassName, "TFDQuery");
  EXPECT_TRUE(q.rExecSQL(QStringLiteral("Select * From fCliente")));
  EXPECT_EQ(q.DATAsourceQUERY()->DataSet(), q.FDQuery);
  EXPECT_EQ(q.DATAsourceQUERY(), q.QUERYdataSOURCE);
}

TEST_F(TQsTest, ExplicitTypesAndRowCopies) {
  base.exec(QStringLiteral(
      "CREATE TABLE FCOPIA (IDENTIFICADORUNIVERSAL VARCHAR(40), NUM_CLIENTE INTEGER, NOME VARCHAR(40))"));
  // rCopy takes its columns from the catalogue, so creating the table in the database is not
  // enough; the entry must name the columns that both sides share.
  TabelasSYS << tabelaCATALOGADA(QStringLiteral("FCOPIA"),
                                 QStringLiteral("Código;NUM_CLIENTE;N;8;0;Nome;NOME;C;40;0;"));

  TQs q;
  q.rInicializacao(QStringLiteral("fCliente"));
  // Integers go as reals; the statement's text (literals included) is upper-cased, the
  // bound values go as given.
  ASSERT_TRUE(q.rSQLexec(
      QStringLiteral("Update fCliente Set LIMITE = :L, NOME = :N where NUM_CLIENTE = :C and RESTRICAO = 's'"),
      {QStringLiteral("12,5"), QStringLiteral("ana maria"), QStringLiteral("42")},
      {QStringLiteral("N"), QStringLiteral("C"), QStringLiteral("N")}));
  EXPECT_EQ(valor("SELECT LIMITE FROM FCLIENTE WHERE NUM_CLIENTE = 42"), "12.5");
  EXPECT_EQ(valor("SELECT NOME FROM FCLIENTE WHERE NUM_CLIENTE = 42"), "ana maria");

  q.rCopy(QStringLiteral("FCLIENTE"), QStringLiteral("FCOPIA"), QStringLiteral(" Where NUM_CLIENTE = :P"),
          {QStringLiteral("42")}, {QStringLiteral("N")});
  // The identifier arrives as well, although the entry text above lists only NUM_CLIENTE and NOME.
  EXPECT_EQ(valor("SELECT IDENTIFICADORUNIVERSAL || '/' || NUM_CLIENTE || '/' || NOME FROM FCOPIA"), "U2/42/ana maria");
  // Tables with no catalogue column in common: nothing runs.
  q.rCopy(QStringLiteral("FCLIENTE"), QStringLiteral("fNinguem"), QString(), VazioSYS, VazioSYS);
  EXPECT_EQ(contar("SELECT COUNT(*) FROM FCOPIA"), 1);
  EXPECT_TRUE(mensagens().isEmpty());
}

TEST_F(TQsTest, AccessDatesAreWrittenFromTheParsedDateOrRefused) {
  biblioteca(IsADO);
  TQs q;
  q.rInicializacao(QStringLiteral("fCliente"));
  // Set after rInicializacao, since binding fills in TipoDADOs itself and would overwrite the
  // value.
  q.TipoDADOs = IsACCESS;
  const QString sql = QStringLiteral("Select * From fCliente where NASCIMENTO = :D and NUM_CLIENTE = :C");
  // The date goes into the text as an Access literal; the next value keeps its marker.
  EXPECT_FALSE(q.rExecSQL(sql, {QStringLiteral("25/12/17"), QStringLiteral("42")}, false));
  EXPECT_EQ(q.rGetSQLText(), "Select * From fCliente where NASCIMENTO = #12/25/2017# and NUM_CLIENTE = :C");
  // A date that is no date is refused before anything runs.
  EXPECT_FALSE(q.rExecSQL(sql, {QStringLiteral("99/99/99"), QStringLiteral("42")}));
  ASSERT_EQ(mensagens().size(), 1);
  // The message quotes the statement as the caller passed it, with its markers, not a rewritten
  // text.
  EXPECT_TRUE(mensagens()[0].startsWith(QStringLiteral("NÃO  FOI  POSSIVEL  EXECUTAR  O  COMANDO ") + sql));

  // IBX neither writes nor binds it: the marker stays, empty.
  biblioteca(IsIBX);
  TQs x;
  x.rInicializacao(QStringLiteral("fCliente"));
  x.TipoDADOs = IsACCESS;
  // The statement succeeds but finds nothing: an empty marker compares NASCIMENTO with null, which
  // is true for no row.
  EXPECT_TRUE(x.rExecSQL(sql, {QStringLiteral("25/12/90"), QStringLiteral("42")}));
  EXPECT_EQ(x.rGetSQLText(), sql);
  EXPECT_EQ(x.rDataSET()->RecordCount(), 0);

  // FireDAC turns "%" into "*" in a LIKE statement.
  biblioteca(IsFireDAC);
  TQs f;
  f.rInicializacao(QStringLiteral("fCliente"));
  f.TipoDADOs = IsACCESS;
  // The database behind this test is Firebird, where "*" is an ordinary character, so the test
  // checks the rewritten text and not the rows found.
  EXPECT_TRUE(f.rExecSQL(QStringLiteral("Select * From fCliente where NOME like '%A%'")));
  EXPECT_EQ(f.rGetSQLText(), "Select * From fCliente where NOME like '*A*'");
}

TEST_F(TQsTest, AnOverlongStatementIsRefusedWhereTheLibraryWouldCutIt) {
  biblioteca(IsADO);
  TQs q;
  q.rInicializacao(QStringLiteral("fCliente"));
  // The run of 999,999 letters reaches the limit by itself and the text around it goes past it.
  // Run whole, the statement would have renamed client 10, so the unchanged CARLOS shows that
  // nothing was executed.
  const QString longo = QStringLiteral("Update fCliente Set NOME = 'X' where NUM_CLIENTE = 10 or NOME = '") +
                        QString(999999, u'A') + u'\'';
  EXPECT_FALSE(q.rExecSQL(longo));
  ASSERT_EQ(mensagens().size(), 1);
  EXPECT_TRUE(mensagens()[0].endsWith(QStringLiteral("o comando passa de 999999 caracteres")));
  EXPECT_EQ(valor("SELECT NOME FROM FCLIENTE WHERE NUM_CLIENTE = 10"), "CARLOS");
  // FireDAC has no such limit.
  biblioteca(IsFireDAC);
  TQs f;
  f.rInicializacao(QStringLiteral("fCliente"));
  // The closing comment mark stands at the very end, so a text cut anywhere inside the 30,000
  // letters would leave the comment open and fail.
  EXPECT_TRUE(f.rExecSQL(QStringLiteral("Update fCliente Set NOME = 'X' where NUM_CLIENTE = 10 /* ") +
                         QString(30000, u'A') + QStringLiteral(" */")))
      << mensagens().join(' ').left(300).toStdString();
  EXPECT_EQ(valor("SELECT NOME FROM FCLIENTE WHERE NUM_CLIENTE = 10"), "X");
}

TEST_F(TQsTest, TheClientDatasetFiltersItsTableWithBoundValues) {
  // The library must be chosen before rInicializacao, which creates the dataset that belongs to
  // the server's type.
  ServidoresSYS[0].TipoTABLEs = IsDATAaccess;
  ASSERT_TRUE(local(QStringLiteral("CREATE TABLE TMPfCliente (NUM_CLIENTE INTEGER, NOME VARCHAR(40))")));
  ASSERT_TRUE(local(QStringLiteral("INSERT INTO TMPfCliente VALUES (1, 'JOSÉ D''ÁVILA'), (2, 'ANA'), (3, 'ANA')")));
  TQs q;
  q.rInicializacao(QStringLiteral("fCliente"), QStringLiteral("TMPfCliente"));
  ASSERT_EQ(q.TipoTABLEs, IsDATAaccess);
  // This dataset takes a condition instead of a full statement: the part after Where becomes its
  // filter, Order By stays out of it, and no SQL text is kept.
  ASSERT_TRUE(q.rExecSQL(QStringLiteral(" Where NOME = :N Order By NUM_CLIENTE"), {QStringLiteral("JOSÉ D'ÁVILA")}));
  EXPECT_EQ(q.rDataSET()->RecordCount(), 1);
  EXPECT_EQ(texto(q, "NUM_CLIENTE"), "1");
  EXPECT_EQ(q.daCDS->Filter, "NOME = :N");
  EXPECT_TRUE(q.daCDS->Filtered);
  EXPECT_TRUE(q.rGetSQLText().isEmpty());
  // A condition that tries to break out of its quotes is only a value.
  ASSERT_TRUE(q.rExecSQL(QStringLiteral(" Where NOME = :N"), {QStringLiteral("X' OR '1'='1")}));
  // Pasted into the condition, the value would make it true for all three rows; bound, it is
  // merely a name that nobody has.
  EXPECT_EQ(q.rDataSET()->RecordCount(), 0);
  // Without a condition the whole table.
  ASSERT_TRUE(q.rExecSQL(QString()));
  EXPECT_EQ(q.rDataSET()->RecordCount(), 3);
}

TEST_F(TQsTest, TheStopRoutineClosesDatasetsAndDisconnectsTheServersFromOneOn) {
  EXPECT_EQ(ServidoresSYS[1].FDConeccao, rNomeCONEXAO(1));
  TQs q;
  q.rInicializacao(QStringLiteral("fCliente"));
  ASSERT_TRUE(q.rExecSQL(QStringLiteral("Select * From fCliente")));
  q.rBeginTRANSACAO();
  // Deletes all three clients without committing, so that the stop routine finds work pending on
  // server 1.
  ASSERT_TRUE(q.rExecSQL(QStringLiteral("Delete From fCliente")));
  rUTILfecharSISTEMA();
  EXPECT_FALSE(q.rIsOpen());
  EXPECT_FALSE(rServidorCONECTADO(1));
  EXPECT_TRUE(rServidorCONECTADO(0));
  // The open transaction was rolled back, not left to chance.
  EXPECT_EQ(contar("SELECT COUNT(*) FROM FCLIENTE"), 3);
  // A disconnected server is not reopened by running a statement; rConectarSERVIDOR has to be
  // called first. The same component then works again without a new rInicializacao.
  EXPECT_FALSE(q.rExecSQL(QStringLiteral("Select * From fCliente"), false));
  // Connecting again is possible.
  ASSERT_TRUE(rConectarSERVIDOR(1));
  EXPECT_TRUE(q.rExecSQL(QStringLiteral("Select * From fCliente")));
}

namespace {

// A box whose modal loop runs the deferred calls that are due, as a real box does.
class CaixaQUEgira : public platform::ScriptedPresenter {
public:
  platform::PromptAnswer present(const platform::PromptRequest& r,
                                 const std::function<platform::PromptAnswer()>& show) override {
    // Runs due calls before the box is answered, so they finish while the failed statement is
    // still waiting inside present(). Without a frmUTIL there is no timer to drive.
    if (frmUTIL) frmUTIL->TimerUtil.tick();
    return ScriptedPresenter::present(r, show);
  }
};

}  // namespace

TEST_F(TQsTest, ADeferredCallRunDuringABoxKeepsEachWriteOnItsOwnServer) {
  ASSERT_TRUE(local(QStringLiteral("CREATE TABLE TMPfCliente (NUM_CLIENTE INTEGER, NOME VARCHAR(40))")));
  TQs remota;
  remota.rInicializacao(QStringLiteral("fCliente"));
  // This variable hides the fixture's local() helper from here on, so the table has to be created
  // above it and the later checks use QSqlQuery directly.
  TQs local;
  local.rInicializacao(QStringLiteral("fCliente"), QStringLiteral("TMPfCliente"));
  ASSERT_EQ(local.NUMEROdoSERVIDOR, 0);

  CaixaQUEgira caixa;
  // The presenter is a pointer to a local object and must be set back to boxes before the test
  // ends. An ASSERT between the two calls could return early and leave it dangling.
  platform::setPresenter(&caixa);
  bool localOK = false;
  // The call is only queued here and captures locals by reference. It has to run inside this test,
  // which the box raised by the failing update ensures.
  rUTILdispararPROC([&] {
    localOK = local.rExecSQL(QStringLiteral("Insert Into TMPatual (NUM_CLIENTE, NOME) Values (:P, :N)"),
                             {QStringLiteral("77"), QStringLiteral("LOCAL")});
  });
  // The first write fails and waits on its box; the deferred call runs the other
  // component in between; then the write goes on.
  EXPECT_FALSE(
      remota.rExecSQL(QStringLiteral("Update fCliente Set NADA = 1 where NUM_CLIENTE = :P"), {QStringLiteral("10")}));
  EXPECT_TRUE(localOK);
  // TQatual is replaced by the component's bound table. After the nested call it must still mean
  // fCliente on server 1 and not the other component's TMPfCliente.
  EXPECT_TRUE(remota.rExecSQL(QStringLiteral("Update TQatual Set NOME = :N where NUM_CLIENTE = :P"),
                              {QStringLiteral("REMOTO"), QStringLiteral("10")}));
  platform::setPresenter(&boxes);
  // A single request means only the update on the missing column raised a box; the deferred insert
  // ran without one.
  EXPECT_EQ(caixa.requests().size(), 1);

  EXPECT_EQ(valor("SELECT NOME FROM FCLIENTE WHERE NUM_CLIENTE = 10"), "REMOTO");
  EXPECT_EQ(contar("SELECT COUNT(*) FROM FCLIENTE WHERE NUM_CLIENTE = 77"), 0);
  QSqlQuery q(rConexaoSERVIDOR(0));
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT NOME FROM TMPfCliente WHERE NUM_CLIENTE = 77")) && q.next());
  EXPECT_EQ(q.value(0).toString(), "LOCAL");
  // Checks the opposite mix-up: the remote update for client 10 must not have left anything in the
  // local table.
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM TMPfCliente WHERE NUM_CLIENTE = 10")) && q.next());
  EXPECT_EQ(q.value(0).toInt(), 0);
  // Neither component touched the shared executor.
  EXPECT_TRUE(QsLIBRARYsys.NOMEdaTABELAsys.isEmpty());
  EXPECT_TRUE(QsLIBRARYsys.NOMEdaTABELA.isEmpty());
}

TEST_F(TQsTest, ARowThatCannotBeFetchedFailsTheWholeRead) {
  base.exec(QStringLiteral("CREATE TABLE FNUM (ID INTEGER)"));
  // Fills IDs 1 to 3000 on the server, so the failing row 1500 lies in the middle, with good rows
  // on both sides of it.
  base.exec(
      QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 3000) DO BEGIN "
                     "INSERT INTO FNUM (ID) VALUES (:I); I = I + 1; END END"));
  TabelasSYS << tabelaCATALOGADA(QStringLiteral("FNUM"), QStringLiteral("Id;ID;N;6;0;"));
  TQs q;
  q.rInicializacao(QStringLiteral("fNum"));
  struct Caso {
    const char* sql;
    ArrayString valores;
    bool transacao;  // the statement is kept prepared inside a transaction
  };
  // The same division is read in three ways: without values, with a bound value, and with a bound
  // value inside a transaction.
  const QList<Caso> casos = {
      {"Select ID, 1000/(ID-1500) AS X From fNum Order By ID", VazioSYS, false},
      {"Select ID, 1000/(ID-1500) AS X From fNum where ID > :P Order By ID", {QStringLiteral("0")}, false},
      {"Select ID, 1000/(ID-1500) AS X From fNum where ID > :P Order By ID", {QStringLiteral("0")}, true},
  };
  for (const Caso& c : casos) {
    boxes.clear();
    if (c.transacao) q.rBeginTRANSACAO();
    // Row 1500 divides by zero: the 1,499 rows before it are no result.
    EXPECT_FALSE(q.rExecSQL(QString::fromLatin1(c.sql), c.valores)) << c.sql;
    // The rows already fetched are discarded and the dataset closed, so a caller cannot take a
    // partial read for a complete one.
    EXPECT_FALSE(q.rIsOpen());
    EXPECT_EQ(q.rDataSET()->RecordCount(), 0);
    ASSERT_EQ(mensagens().size(), 1) << c.sql;
    EXPECT_TRUE(mensagens()[0].startsWith(rTextoFALHAcomando(QString::fromLatin1(c.sql))));
    // The same connection reads again afterwards.
    EXPECT_TRUE(q.rExecSQL(QStringLiteral("Select ID From fNum where ID > :P"), {QStringLiteral("1000")}));
    // IDs 1001 to 3000 make 2,000 rows, which shows that the failed read left nothing behind that
    // would cut the next one short.
    EXPECT_EQ(q.rDataSET()->RecordCount(), 2000);
    if (c.transacao) q.rRollBackTRANSACAO();
  }
}

TEST_F(TQsTest, NamesWrittenIntoStatementsArePlainNamesOnly) {
  struct Caso {
    const char* tabela;  // the physical name bound
    // Runs one operation and returns whether the bad name got through, so each case is expected to
    // give false.
    std::function<bool(TQs&)> executar;
  };
  const QList<Caso> casos = {
      {"FCLIENTE DROP RESTRICAO,",
       [](TQs& q) { return q.rAlterTABLE(QStringLiteral("X1"), QStringLiteral("C"), 10, 0); }},
      {"fCliente",
       [](TQs& q) {
         q.rFiltro(ArrayString{QStringLiteral("NOME IS NOT NULL --")}, ArrayString{QStringLiteral("nobody")});
         return q.rIsOpen();
       }},
      {"fCliente",
       [](TQs& q) {
         q.rExecSQL(QStringLiteral("Select * From fCliente"));
         q.rNewOrderBY({QStringLiteral("NOME; DELETE FROM FCLIENTE")});
         // The plain select before it has already opened the dataset, so an open dataset proves
         // nothing here. The case counts as accepted only if the added text has reached the
         // statement.
         return q.rDataSET()->RecordCount() == 3 && q.rGetSQLText().contains(QStringLiteral("DELETE"));
       }},
      {"fCliente where 1=1 --", [](TQs& q) { return q.rExecSQL(QStringLiteral("Select * From TMPatual")); }},
      {"fCliente where 1=1 --",
       [](TQs& q) {
         q.rFiltro(ArrayString{QStringLiteral("NOME")}, ArrayString{QStringLiteral("ANA")});
         return q.rIsOpen();
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tabela);
    boxes.clear();
    TQs q;
    q.rInicializacao(QStringLiteral("fCliente"));
    // The name is replaced after rInicializacao, so the catalogue entry and server are those of
    // the real table and only the physical name is at fault.
    q.NOMEdaTABELA = QString::fromLatin1(c.tabela);
    EXPECT_FALSE(c.executar(q));
    ASSERT_FALSE(mensagens().isEmpty());
    // Looks at the last message, because a case may raise more than one and the refusal of the
    // name has to be the final one.
    EXPECT_TRUE(mensagens().last().contains(QStringLiteral("nome inválido"))) << mensagens().last().toStdString();
  }
  EXPECT_EQ(valor("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'FCLIENTE' AND "
                  "RDB$FIELD_NAME IN ('RESTRICAO', 'X1')"),
            "1");
  // All three clients remain, so the DELETE carried in the ordering text was not executed.
  EXPECT_EQ(contar("SELECT COUNT(*) FROM FCLIENTE"), 3);

  // Plain names, a direction included, still run.
  TQs q;
  q.rInicializacao(QStringLiteral("fCliente"));
  q.rExecSQL(QStringLiteral("Select * From fCliente"));
  q.rNewOrderBY({QStringLiteral("NOME desc")});
  EXPECT_EQ(texto(q, "NOME"), "CARLOS");
  // With two lists, columns and values pair by position, unlike the single alternating list. The
  // call builds a new statement, so the earlier ordering does not matter.
  q.rFiltro(ArrayString{QStringLiteral("NOME")}, ArrayString{QStringLiteral("ANA")});
  EXPECT_EQ(q.rDataSET()->RecordCount(), 1);
}
