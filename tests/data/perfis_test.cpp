// The same cases over every access library. The expectations are written here from
// what each library is meant to do, not read from the profile table.
#include "data/fv2.h"
#include "data/mensagens.h"
#include "data/tqs.h"
#include "data/tqslibrary.h"
#include "data/ttslibrary.h"
#include "tests/data/dados_fixture.h"
#include "tests/support/ilegivel.h"

#include <QPushButton>
#include <QTest>

#include <QRegularExpression>

namespace {

struct Esperado {
  TTIPOsTABLEs biblioteca;
  const char* nome;
  bool executa;          // the query component runs its statements
  bool filtro;           // statements are conditions on the in-memory table
  bool maiusculo;        // statement and bound texts reach the database upper-cased
  bool erroNAmensagem;   // the failure message carries the database's text
  qint32 inicio;         // what rBeginTRANSACAO gives
  bool transacional;     // begin / commit / roll back act on the connection
  bool textoVISIVEL;     // rGetSQLText reports the statement
  bool tipada;           // explicit-type statements run
  bool tabelaFILTRO;     // the table opening takes the filter
  bool tabelaNOzero;     // a temporary copy is opened on server 0
  bool tabelaMAIUSCULA;  // the table is named upper-cased
  bool repeteNOzero;     // a failed statement on a temporary copy is retried on server 0
  bool reduzida;         // the reduced query (behind the SQL services) runs statements
};

// clang-format off
const Esperado Casos[] = {
  // lib          nome          exec  filtro maiusc erro  inicio trans  texto  tipada tfiltro t0    tmaiusc repete reduz
  {IsADO,        "ADO",        true,  false, false, false,  1,   true,  true,  false, false, true,  false, true, true },
  {IsBDE,        "BDE",        true,  false, false, false, -1,   true,  true,  false, false, true,  false, false, true },
  {IsIBX,        "IBX",        true,  false, false, false, -1,   true,  true,  false, false, false, false, true,  true },
  {IsDBX,        "DBX",        true,  false, false, false, -1,   true,  true,  false, false, false, false, false, true },
  {IsZEOS,       "ZEOS",       true,  false, true,  true,  -1,   true,  true,  true,  true,  false, true,  false, true },
  {IsIBO,        "IBO",        true,  false, false, false, -1,   true,  true,  false, false, true,  false, true,  true },
  {IsMDO,        "MDO",        true,  false, true,  false, -1,   true,  true,  false, false, true,  true,  false, true },
  {IsABS,        "ABS",        false, false, false, false, -1,   false, false, false, false, false, false, false, false},
  {IsFireDAC,    "FireDAC",    true,  false, false, false, -1,   true,  true,  true,  true,  true,  false, false, true },
  {IsDATAaccess, "DataAccess", true,  true,  false, false, -1,   false, false, false, true,  false, false, false, true },
};
// clang-format on

void PrintTo(const Esperado& e, std::ostream* os) { *os << e.nome; }

}  // namespace

class BibliotecaTest : public DadosTest, public ::testing::WithParamInterface<Esperado> {
protected:
  void SetUp() override {
    DadosTest::SetUp();
    if (HasFatalFailure()) return;
    biblioteca(GetParam().biblioteca);
  }
};

TEST_P(BibliotecaTest, StatementsRunAsTheLibraryDoes) {
  const Esperado& e = GetParam();
  TQs q;
  q.rInicializacao(QStringLiteral("fCliente"));
  EXPECT_EQ(q.TipoTABLEs, e.biblioteca);
  EXPECT_EQ(q.rDataSET() != nullptr, e.biblioteca != IsABS);

  // A typed select opens on its first row (the client dataset takes the condition alone).
  const QString select = e.filtro ? QStringLiteral(" Where NUM_CLIENTE = :P Order By NOME")
                                  : QStringLiteral("Select * From fCliente where NUM_CLIENTE = :P");
  EXPECT_EQ(q.rExecSQL(select, {QStringLiteral("0042")}), e.executa);
  EXPECT_EQ(q.rIsOpen(), e.executa);
  if (e.executa) {
    EXPECT_EQ(q.rDataSET()->RecordCount(), 1);
    EXPECT_EQ(q.rDataSET()->FieldByName(QStringLiteral("NOME"))->AsString(), "ANA");
    EXPECT_EQ(q.rGetSQLText().isEmpty(), !e.textoVISIVEL);
  }

  // Changes: the literal and the bound text.
  const bool muda = e.executa && !e.filtro;
  EXPECT_EQ(q.rExecSQL(QStringLiteral("Insert Into fCliente (NUM_CLIENTE, NOME, IdentificadorUNIVERSAL) "
                                      "Values (:C, 'ana', :U)"),
                       {QStringLiteral("77"), QStringLiteral("bia")}, false),
            muda);
  EXPECT_EQ(valor("SELECT NOME || '/' || IDENTIFICADORUNIVERSAL FROM FCLIENTE WHERE NUM_CLIENTE = 77"),
            !muda         ? QStringLiteral("<nada>")
            : e.maiusculo ? QStringLiteral("ANA/BIA")
                          : QStringLiteral("ana/bia"));
  EXPECT_EQ(q.rExecSQL(QStringLiteral("Update fCliente Set NOME = :N where NUM_CLIENTE = :C"),
                       {QStringLiteral("Bia"), QStringLiteral("77")}, false),
            muda);
  EXPECT_EQ(q.rExecSQL(QStringLiteral("Delete From fCliente where NUM_CLIENTE = :C"), {QStringLiteral("77")}, false),
            muda);
  EXPECT_EQ(contar("SELECT COUNT(*) FROM FCLIENTE WHERE NUM_CLIENTE = 77"), 0);
  EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(" | ").toStdString();

  // A failing statement: false, and the message when the library runs anything.
  const QString falha = QStringLiteral("Select * From fNaoExiste where NUM_CLIENTE = :P");
  EXPECT_FALSE(q.rExecSQL(falha, {QStringLiteral("1")}));
  if (!e.executa) {
    EXPECT_TRUE(mensagens().isEmpty());
  } else {
    ASSERT_EQ(mensagens().size(), 1) << "the statement runs once, one message";
    EXPECT_TRUE(mensagens()[0].startsWith(rTextoFALHAcomando(falha)));
    EXPECT_EQ(mensagens()[0].contains(QStringLiteral(" ... ")), e.erroNAmensagem) << mensagens()[0].toStdString();
  }

  // Explicit types run only where the library has them.
  EXPECT_EQ(
      q.rSQLexec(QStringLiteral("Update fCliente Set LIMITE = :L where NUM_CLIENTE = :C"),
                 {QStringLiteral("3,25"), QStringLiteral("7")}, {QStringLiteral("N"), QStringLiteral("N")}, false),
      e.tipada);
  EXPECT_EQ(valor("SELECT LIMITE FROM FCLIENTE WHERE NUM_CLIENTE = 7"), e.tipada ? "3.25" : "");
}

TEST_P(BibliotecaTest, TransactionsActOnTheServersConnection) {
  const Esperado& e = GetParam();
  TQs q;
  q.rInicializacao(QStringLiteral("fCliente"));
  const QString conexao = rNomeCONEXAO(1);
  const QString contagem = QStringLiteral("SELECT COUNT(*) FROM FCLIENTE WHERE NUM_CLIENTE = 600");
  const auto inserir = [&] {
    QSqlQuery i(rConexaoSERVIDOR(1));
    ASSERT_TRUE(i.exec(QStringLiteral("INSERT INTO FCLIENTE (NUM_CLIENTE) VALUES (600)")));
  };

  EXPECT_EQ(q.rBeginTRANSACAO(), e.inicio);
  EXPECT_EQ(rEmTRANSACAO(conexao), e.transacional);
  if (e.biblioteca == IsDBX) {
    EXPECT_TRUE(QRegularExpression("^\\d{8}$").match(ServidoresSYS[1].SQLTransacao).hasMatch());
  }
  inserir();
  EXPECT_EQ(contar(contagem), e.transacional ? 0 : 1);
  q.rRollBackTRANSACAO();
  EXPECT_FALSE(rEmTRANSACAO(conexao));
  EXPECT_EQ(contar(contagem), e.transacional ? 0 : 1);

  q.rBeginTRANSACAO();
  inserir();
  q.rCommitTRANSACAO();
  EXPECT_FALSE(rEmTRANSACAO(conexao));
  EXPECT_EQ(contar(contagem), e.transacional ? 1 : 2);

  // A begin never nests: the open transaction is committed by the next begin.
  q.rBeginTRANSACAO();
  inserir();
  EXPECT_EQ(q.rBeginTRANSACAO(), e.inicio);
  q.rRollBackTRANSACAO();
  EXPECT_EQ(contar(contagem), e.transacional ? 2 : 3);
}

TEST_P(BibliotecaTest, TablesOpenInIndexOrderWithTheirFilterOnTheirServer) {
  const Esperado& e = GetParam();
  TabelaTESTE t(e.biblioteca);
  t.apontar(QStringLiteral("fCliente"), QStringLiteral("fCliente"));
  TDataSet* ds = t.dataset();
  TsLIBRARYsys.rIniTabela(e.biblioteca, ds, QStringLiteral("FCLIENTE__ONOME"), QStringLiteral("NOME <> 'CARLOS'"));
  if (e.biblioteca == IsABS) {
    EXPECT_EQ(ds, nullptr);
    return;
  }
  ASSERT_TRUE(ds->Active()) << e.nome;
  EXPECT_EQ(ds->TableName, e.tabelaMAIUSCULA ? "FCLIENTE" : "fCliente");
  EXPECT_EQ(ds->RecordCount(), e.tabelaFILTRO ? 2 : 3);
  EXPECT_EQ(ds->FieldByName(QStringLiteral("NOME"))->AsString(), "ANA");
  ds->Last();
  EXPECT_EQ(ds->FieldByName(QStringLiteral("NOME"))->AsString(), e.tabelaFILTRO ? "BEATRIZ" : "CARLOS");

  // The key locate is the same for every library.
  EXPECT_TRUE(TsLIBRARYsys.rLocalizar(ds, {QStringLiteral("NUM_CLIENTE")}, {QStringLiteral("007")}, false));
  EXPECT_EQ(ds->FieldByName(QStringLiteral("NOME"))->AsString(), "BEATRIZ");

  // A filter of three characters or fewer leaves the earlier one.
  TsLIBRARYsys.rIniTabela(e.biblioteca, ds, QString(), QStringLiteral("X=1"));
  ASSERT_TRUE(ds->Active());
  EXPECT_EQ(ds->RecordCount(), e.tabelaFILTRO ? 2 : 3);

  // A temporary copy.
  ASSERT_TRUE(local(QStringLiteral("CREATE TABLE TMPFCLIENTE (NUM_CLIENTE INTEGER, NOME VARCHAR(40))")));
  ASSERT_TRUE(local(QStringLiteral("INSERT INTO TMPFCLIENTE VALUES (1, 'LOCAL')")));
  TabelaTESTE c(e.biblioteca);
  c.apontar(QStringLiteral("fCliente"), QStringLiteral("TMPfCliente"));
  c.ds->FieldDefs = {TFieldDef{QStringLiteral("NUM_CLIENTE"), ftInteger},
                     TFieldDef{QStringLiteral("NOME"), ftString, 40}};
  TDataSet* cds = c.dataset();
  TsLIBRARYsys.rIniTabela(e.biblioteca, cds, QString(), QString());
  EXPECT_EQ(c.servidor, e.tabelaNOzero ? 0 : 1);
  if (e.tabelaNOzero) {
    ASSERT_TRUE(cds->Active());
    EXPECT_EQ(cds->FieldByName(QStringLiteral("NOME"))->AsString(), "LOCAL");
  } else if (e.filtro) {
    // The in-memory table it could not open is made empty from its fields.
    ASSERT_TRUE(cds->Active());
    EXPECT_EQ(cds->RecordCount(), 0);
  } else {
    EXPECT_FALSE(cds->Active());
  }
  EXPECT_TRUE(mensagens().isEmpty());
}

TEST_P(BibliotecaTest, AFailedStatementOnATemporaryCopyIsRetriedOnServerZeroOnlyWhereMeant) {
  const Esperado& e = GetParam();
  ServidoresSYS[0].TipoTABLEs = e.biblioteca;
  ASSERT_TRUE(local(QStringLiteral("CREATE TABLE TMPFCLIENTE (NUM_CLIENTE INTEGER, NOME VARCHAR(40))")));
  ASSERT_TRUE(local(QStringLiteral("INSERT INTO TMPFCLIENTE VALUES (1, 'LOCAL')")));
  TQs q;
  q.rInicializacao(QStringLiteral("fCliente"), QStringLiteral("TMPfCliente"));
  q.rSetSERVER(1);  // moved away from its copy
  EXPECT_EQ(q.rExecSQL(QStringLiteral("Select * From TMPatual")), e.repeteNOzero);
  EXPECT_EQ(q.NUMEROdoSERVIDOR, e.repeteNOzero ? 0 : 1);
  EXPECT_EQ(mensagens().size(), e.repeteNOzero || !e.executa ? 0 : 1);
}

TEST_P(BibliotecaTest, BoundValuesGoAsGivenAndTheRowWrittenKeepsTheLibrarysCasing) {
  const Esperado& e = GetParam();
  base.exec(
      QStringLiteral("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUMREGISTRO, NUM_CLIENTE, NOME, RESTRICAO) "
                     "VALUES ('U8', 8, 80, 'Conceição', 'n')"));
  const QString nome = QStringLiteral("Conceição");
  TQs q;
  q.rInicializacao(QStringLiteral("fCliente"));
  // A value of a condition finds the row it names, whatever casing the statement takes.
  if (e.executa && !e.filtro) {
    ASSERT_TRUE(q.rExecSQL(QStringLiteral("Select * From fCliente where NOME =:ParamNOME"), {nome}));
    EXPECT_EQ(q.rDataSET()->RecordCount(), 1);
  }
  EXPECT_EQ(q.rSQLexec(QStringLiteral("Select * From fCliente where NOME = :P and NUM_CLIENTE = :Q"),
                       {nome, QStringLiteral("80")}, {QStringLiteral("C"), QStringLiteral("N")}, false),
            e.tipada);
  if (e.tipada) {
    EXPECT_EQ(q.rDataSET()->RecordCount(), 1);
  }

  // The SQL services: counts and key lists go as given; the row an update writes keeps
  // the casing it always had.
  AcessoDIRETOsys = true;
  TfV2 servicos;
  EXPECT_EQ(servicos.rContaREGs(QStringLiteral("fCliente"), QStringLiteral("NOME"), nome), e.reduzida ? 1 : 0);
  EXPECT_EQ(servicos.rContaREGs(QStringLiteral("fCliente"), QStringLiteral("RESTRICAO"), QStringLiteral("n")),
            e.reduzida ? 1 : 0);
  servicos.rUpdate(QStringLiteral("U2"), QStringLiteral("fCliente"), QStringLiteral("NOME"),
                   QStringLiteral("Ana Paula"));
  EXPECT_EQ(valor("SELECT NOME FROM FCLIENTE WHERE NUM_CLIENTE = 42"), !e.reduzida   ? QStringLiteral("ANA")
                                                                       : e.maiusculo ? QStringLiteral("ANA PAULA")
                                                                                     : QStringLiteral("Ana Paula"));
  servicos.rDelete(QStringLiteral("fCliente"), QStringLiteral("fCliente"), ArrayString{QStringLiteral("NOME")},
                   ArrayString{nome});
  EXPECT_EQ(contar("SELECT COUNT(*) FROM FCLIENTE WHERE NUM_CLIENTE = 80"), e.reduzida ? 0 : 1);
}

// A user's click saves under every library with no failure counted, its single writes
// kept; after a read that failed in the same click none of them is kept, and the user
// hears which table could not be read.
TEST_P(BibliotecaTest, AClickSavesWithNoFailureAndKeepsNothingAfterAFailedRead) {
  const Esperado& e = GetParam();
  AcessoDIRETOsys = true;
  ServidorEMPRESAsys = 1;
  TfV2 servicos;
  bool falhouNOclique = true;
  QString leitura;  // a statement the click runs first
  QWidget janela;
  auto* botao = new QPushButton(QStringLiteral("Salvar"), &janela);
  QObject::connect(botao, &QPushButton::clicked, botao, [&] {
    const quint64 marca = rMarcaFALHAS();
    if (!leitura.isEmpty()) {
      TDataSet ds(QStringLiteral("TFDQuery"));
      ds.SetConnection(rNomeCONEXAO(1));
      ds.SQL = leitura;
      try {
        ds.Open();
      } catch (const EDatabaseError&) {
      }
    }
    servicos.rInsert(QStringLiteral("fCliente"), {QStringLiteral("NUM_CLIENTE"), QStringLiteral("NOME")},
                     {QStringLiteral("91"), QStringLiteral("CLIQUE")});
    servicos.rUpdate(QStringLiteral("U3"), QStringLiteral("fCliente"), QStringLiteral("NOME"), QStringLiteral("MUDOU"));
    servicos.rDelete(QStringLiteral("fCliente"), QStringLiteral("fCliente"), ArrayString{QStringLiteral("NOME")},
                     ArrayString{QStringLiteral("CARLOS")});
    falhouNOclique = rFalhouDESDE(marca);
  });
  janela.show();
  QTest::mouseClick(botao, Qt::LeftButton);
  EXPECT_FALSE(falhouNOclique);
  EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(" | ").toStdString();
  EXPECT_EQ(contar("SELECT COUNT(*) FROM FCLIENTE WHERE NUM_CLIENTE = 91"), e.reduzida ? 1 : 0);
  EXPECT_EQ(valor("SELECT NOME FROM FCLIENTE WHERE IDENTIFICADORUNIVERSAL = 'U3'"), e.reduzida ? "MUDOU" : "BEATRIZ");
  EXPECT_EQ(contar("SELECT COUNT(*) FROM FCLIENTE WHERE NOME = 'CARLOS'"), e.reduzida ? 0 : 1);

  base.exec(QStringLiteral("CREATE TABLE FILEGIVEL (ID INTEGER)"));
  base.exec(QStringLiteral("INSERT INTO FILEGIVEL VALUES (1)"));
  QString erro;
  ASSERT_TRUE(rTornarILEGIVEL(base.db(), QStringLiteral("FILEGIVEL"), &erro)) << erro.toStdString();
  if (e.reduzida)
    base.exec(QStringLiteral("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NOME) VALUES ('U1', 'CARLOS')"));
  base.exec(QStringLiteral("DELETE FROM FCLIENTE WHERE NUM_CLIENTE = 91"));
  base.exec(QStringLiteral("UPDATE FCLIENTE SET NOME = 'BEATRIZ' WHERE IDENTIFICADORUNIVERSAL = 'U3'"));
  leitura = QStringLiteral("Select * From FILEGIVEL");
  QTest::mouseClick(botao, Qt::LeftButton);
  EXPECT_TRUE(falhouNOclique);
  EXPECT_EQ(contar("SELECT COUNT(*) FROM FCLIENTE WHERE NUM_CLIENTE = 91"), 0);
  EXPECT_EQ(valor("SELECT NOME FROM FCLIENTE WHERE IDENTIFICADORUNIVERSAL = 'U3'"), "BEATRIZ");
  EXPECT_EQ(contar("SELECT COUNT(*) FROM FCLIENTE WHERE NOME = 'CARLOS'"), 1);
  if (e.reduzida) {
    ASSERT_EQ(mensagens().size(), 1) << mensagens().join(" | ").toStdString();
    EXPECT_TRUE(mensagens()[0].startsWith(
        QStringLiteral("OS  REGISTROS  DE  FILEGIVEL  NÃO  PUDERAM  SER  LIDOS ..  NADA  FOI  GRAVADO  ..  ")))
        << mensagens()[0].toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(TodasAsBibliotecas, BibliotecaTest, ::testing::ValuesIn(Casos),
                         [](const ::testing::TestParamInfo<Esperado>& i) { return std::string(i.param.nome); });
