// The failure mark: a statement that fails inside a user action or a write scope fails
// the writes built on it, whatever reached it (a dataset's fetch, a statement kept in the
// transaction, a stored procedure); answers such as a taken key or a held record do not
// count, nor failures a probe tolerates.
#include "data/conexoes.h"
#include "data/storedproc.h"
#include "data/tqs.h"
#include "tests/data/dados_fixture.h"
#include "tests/support/ilegivel.h"

#include <functional>
#include <optional>

namespace {

class MarcaFALHASTest : public DadosTest {
protected:
  void SetUp() override {
    DadosTest::SetUp();
    if (HasFatalFailure()) return;
    base.exec(QStringLiteral("CREATE TABLE FOUTRA (IDENTIFICADORUNIVERSAL VARCHAR(40), NOME VARCHAR(40))"));
    base.exec(QStringLiteral("INSERT INTO FOUTRA VALUES ('O1', 'X')"));
    base.exec(QStringLiteral("CREATE UNIQUE INDEX FOUTRA_UNICO ON FOUTRA (IDENTIFICADORUNIVERSAL)"));
    TabelasSYS << tabelaCATALOGADA(QStringLiteral("FOUTRA"), QStringLiteral("Nome;NOME;C;40;0;"), 1);
  }

  // A write as the system makes it (a component's statement, joining the scope).
  static bool gravar(const QString& sql) {
    TQs q;
    q.rInicializacao(QStringLiteral("FCLIENTE"));
    TransacaoCOMPONENTE t(q);
    return q.rExecSQL(sql, false) && t.Confirmar();
  }
  static bool novoCLIENTE() {
    return gravar(QStringLiteral("Insert Into FCLIENTE (IDENTIFICADORUNIVERSAL, NOME) Values ('N', 'NOVO')"));
  }
  // A read through a dataset of the server's connection; false when it raised.
  static bool ler(const QString& sql, const QVariantList& valores = {}) {
    TDataSet ds(QStringLiteral("TFDQuery"));
    ds.SetConnection(rNomeCONEXAO(1));
    ds.SQL = sql;
    ds.Params = valores;
    try {
      ds.Open();
      return true;
    } catch (const EDatabaseError&) {
      return false;
    }
  }
  static bool executar(const QString& sql) {
    TDataSet ds(QStringLiteral("TFDQuery"));
    ds.SetConnection(rNomeCONEXAO(1));
    ds.SQL = sql;
    try {
      ds.ExecSQL();
      return true;
    } catch (const EDatabaseError&) {
      return false;
    }
  }
  QString novos() const {
    return valor(QStringLiteral("SELECT COUNT(*) FROM FCLIENTE WHERE IDENTIFICADORUNIVERSAL = 'N'"));
  }
};

}  // namespace

// The fixture's unreadable table: statements naming other columns and writes still work,
// "Select *" fails when its first row is fetched, on the program's own connection too.
TEST_F(MarcaFALHASTest, AnUnreadableTableFailsAtFetchOnly) {
  ASSERT_TRUE(ler(QStringLiteral("Select * From FCLIENTE")));  // the statement is known before
  QString erro;
  ASSERT_TRUE(rTornarILEGIVEL(base.db(), QStringLiteral("FCLIENTE"), &erro)) << erro.toStdString();
  EXPECT_FALSE(ler(QStringLiteral("Select * From FCLIENTE")));
  EXPECT_TRUE(ler(QStringLiteral("Select NOME From FCLIENTE")));
  EXPECT_TRUE(executar(QStringLiteral("UPDATE FCLIENTE SET NOME = NOME WHERE NUM_CLIENTE = 10")));
  ASSERT_TRUE(rTornarLEGIVEL(base.db(), QStringLiteral("FCLIENTE"), &erro)) << erro.toStdString();
  EXPECT_TRUE(ler(QStringLiteral("Select * From FCLIENTE")));
}

// What fails and what does not fail a write scope, and what is kept then.
TEST_F(MarcaFALHASTest, AFailedStatementFailsTheScopeItBelongsTo) {
  QString erro;
  ASSERT_TRUE(rTornarILEGIVEL(base.db(), QStringLiteral("FCLIENTE"), &erro)) << erro.toStdString();
  const auto leituraFALHA = [] { ler(QStringLiteral("Select * From FCLIENTE")); };
  const struct {
    const char* caso;
    std::function<void()> antes;   // inside the action, before the scope begins
    std::function<void()> dentro;  // inside the scope, after the write
    bool acao;                     // an AcaoDADOS holds the whole
    bool confirma;
  } casos[] = {
      {"a dataset's fetch that fails inside the scope", {}, leituraFALHA, false, false},
      {"a failed read before the scope, in the same action", leituraFALHA, {}, true, false},
      {"a failed read before the scope, with no action: not the scope's", leituraFALHA, {}, false, true},
      {"a statement kept in the transaction whose fetch fails",
       {},
       [] { ler(QStringLiteral("Select * From FCLIENTE Where NUM_CLIENTE > ?"), {0}); },
       false,
       false},
      {"a statement that does not compile", {}, [] { ler(QStringLiteral("Select NADA From FCLIENTE")); }, false, false},
      {"a taken key is an answer",
       {},
       [] { executar(QStringLiteral("INSERT INTO FOUTRA VALUES ('O1', 'Y')")); },
       false,
       true},
      {"a probe whose failure is tolerated",
       {},
       [&] {
         const FalhasTOLERADAs sonda;
         leituraFALHA();
       },
       false,
       true},
      {"a stored procedure that is not there",
       {},
       [] {
         TSoftStoredPROCEDURE sp;
         sp.rExecSP(QStringLiteral("SP_QUE_NAO_EXISTE"), QStringLiteral("X"), QStringLiteral("1"));
       },
       false,
       true},
      {"a stored procedure that fails",
       {},
       [] {
         TSoftStoredPROCEDURE sp;
         sp.rExecSP(QStringLiteral("SP_FALHA"), QStringLiteral("X"), QStringLiteral("1"));
       },
       false,
       false},
  };
  base.exec(
      QStringLiteral("CREATE PROCEDURE SP_FALHA (SPX VARCHAR(10)) AS DECLARE VARIABLE I INTEGER; BEGIN "
                     "I = CAST('ILEGIVEL' AS INTEGER); END"));
  ServidorEMPRESAsys = 1;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    boxes.clear();
    std::optional<AcaoDADOS> acao;
    if (c.acao) acao.emplace();
    if (c.antes) c.antes();
    bool confirmou;
    QString motivo;
    {
      TransacaoTABELAS t({QStringLiteral("FCLIENTE")});
      ASSERT_TRUE(t.Iniciada());
      // A component's own commit already refuses a write built on a read of its action
      // that failed.
      EXPECT_EQ(novoCLIENTE(), !(c.acao && c.antes));
      if (c.dentro) c.dentro();
      confirmou = t.Confirmar();
      motivo = t.Erro();
    }
    acao.reset();
    EXPECT_EQ(confirmou, c.confirma);
    EXPECT_EQ(novos(), c.confirma ? "1" : "0");
    if (!c.confirma) {
      // The table that could not be read, when the failure names one; told by the
      // component's commit when it refused first.
      if (motivo.isEmpty() && !mensagens().isEmpty()) motivo = mensagens().last();
      EXPECT_TRUE(motivo.startsWith(
                      QStringLiteral("UMA  LEITURA  DO  BANCO  DE  DADOS  FALHOU ..  NADA  FOI  GRAVADO  ..  ")) ||
                  (motivo.startsWith(QStringLiteral("OS  REGISTROS  DE  ")) &&
                   motivo.contains(QStringLiteral("  NÃO  PUDERAM  SER  LIDOS ..  NADA  FOI  GRAVADO  ..  "))))
          << motivo.toStdString();
    }
    base.exec(QStringLiteral("DELETE FROM FCLIENTE WHERE IDENTIFICADORUNIVERSAL = 'N'"));
  }
}

// A record another transaction holds is an answer: the mark does not move.
TEST_F(MarcaFALHASTest, AHeldRecordIsNotAFailure) {
  QSqlDatabase outra = base.db();
  ASSERT_TRUE(outra.transaction());
  QSqlQuery segura(outra);
  ASSERT_TRUE(segura.exec(QStringLiteral("UPDATE FCLIENTE SET NOME = 'OUTRA' WHERE NUM_CLIENTE = 10")));
  const qint32 espera = EsperaTRAVAsys;
  EsperaTRAVAsys = 1;
  const quint64 marca = rMarcaFALHAS();
  {
    TransacaoTABELAS t({QStringLiteral("FCLIENTE")});
    EXPECT_FALSE(executar(QStringLiteral("UPDATE FCLIENTE SET NOME = 'ESTA' WHERE NUM_CLIENTE = 10")));
    EXPECT_TRUE(rFalhouPORconflito());
    t.Desfazer();
  }
  EsperaTRAVAsys = espera;
  EXPECT_FALSE(rFalhouDESDE(marca));
  outra.rollback();
}

// Actions nest: an inner one's failure is the outer one's, with its first reason; a scope
// begun later in the outer action keeps nothing; a new action starts clean.
TEST_F(MarcaFALHASTest, NestedActionsShareOneMark) {
  QString erro;
  ASSERT_TRUE(rTornarILEGIVEL(base.db(), QStringLiteral("FCLIENTE"), &erro)) << erro.toStdString();
  {
    AcaoDADOS fora;
    EXPECT_FALSE(fora.Falhou());
    {
      AcaoDADOS dentro;
      EXPECT_FALSE(ler(QStringLiteral("Select * From FCLIENTE")));
      EXPECT_TRUE(dentro.Falhou());
      ler(QStringLiteral("Select NADA From FCLIENTE"));
    }
    EXPECT_TRUE(fora.Falhou());
    EXPECT_TRUE(fora.Motivo().contains(QStringLiteral("conversion error"), Qt::CaseInsensitive))
        << fora.Motivo().toStdString();
    TransacaoTABELAS t({QStringLiteral("FCLIENTE")});
    EXPECT_FALSE(novoCLIENTE());
    EXPECT_FALSE(t.Confirmar());
  }
  EXPECT_EQ(novos(), "0");
  AcaoDADOS nova;
  EXPECT_FALSE(nova.Falhou());
  EXPECT_TRUE(nova.Motivo().isEmpty());
  TransacaoTABELAS t({QStringLiteral("FCLIENTE")});
  ASSERT_TRUE(novoCLIENTE());
  EXPECT_TRUE(t.Confirmar());
  EXPECT_EQ(novos(), "1");
}
