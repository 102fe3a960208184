// The write scope over the tables of several servers: all of it kept or none, the
// Firebird servers committed in two phases, and a plain account of what was kept where
// a server of another kind refused after another one had committed.
#include "data/conexoes.h"
#include "data/tqs.h"
#include "tests/data/dados_fixture.h"

#include <functional>

namespace {

// FCLIENTE of server 1 (the data fixture's) and FITEM of a second Firebird file, server
// 2, whose database refuses any commit that would keep an item named "RECUSAR". FLOCAL
// is a work table of server 0 (SQLite).
class TransacaoTABELASTest : public DadosTest {
protected:
  void SetUp() override {
    DadosTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(segunda.ok()) << segunda.error().toStdString();
    segunda.exec(
        QStringLiteral("CREATE TABLE FITEM (IDENTIFICADORUNIVERSAL VARCHAR(40), NUMREGISTRO INTEGER, "
                       "NOME VARCHAR(40))"));
    segunda.exec(QStringLiteral("CREATE EXCEPTION RECUSADA 'item recusado'"));
    segunda.exec(
        QStringLiteral("CREATE TRIGGER RECUSAR ON TRANSACTION COMMIT AS BEGIN "
                       "IF (EXISTS(SELECT 1 FROM FITEM WHERE NOME = 'RECUSAR')) THEN EXCEPTION RECUSADA; END"));
    segunda.db().close();
    ServidoresSYS << ServidoresSYS[1];
    ServidoresSYS[2].DataBASEname = segunda.file();
    QString erro;
    ASSERT_TRUE(rConectarSERVIDOR(2, &erro)) << erro.toStdString();
    TabelasSYS << tabelaCATALOGADA(QStringLiteral("FITEM"), QStringLiteral("Nome;NOME;C;40;0;"), 2)
               << tabelaCATALOGADA(QStringLiteral("FLOCAL"), QStringLiteral("Nome;NOME;C;40;0;"), 0);
    ASSERT_TRUE(local(QStringLiteral("CREATE TABLE FLOCAL (IDENTIFICADORUNIVERSAL VARCHAR(40), NOME VARCHAR(40))")));
  }

  // A write as the system makes it: the component's statement in the component's own
  // transaction (which joins the scope).
  static bool gravar(const QString& tabela, const QString& sql) {
    TQs q;
    q.rInicializacao(tabela);
    TransacaoCOMPONENTE t(q);
    return q.rExecSQL(sql, false) && t.Confirmar();
  }
  static bool cliente(const QString& nome) {
    return gravar(QStringLiteral("FCLIENTE"),
                  QStringLiteral("Insert Into FCLIENTE (IDENTIFICADORUNIVERSAL, NOME) Values ('T', '%1')").arg(nome));
  }
  static bool item(const QString& nome) {
    return gravar(QStringLiteral("FITEM"),
                  QStringLiteral("Insert Into FITEM (IDENTIFICADORUNIVERSAL, NOME) Values ('T', '%1')").arg(nome));
  }
  static QStringList nomes(qint32 servidor, const QString& tabela) {
    return rLinhasSQL(rConexaoSERVIDOR(servidor),
                      QStringLiteral("SELECT NOME FROM %1 WHERE IDENTIFICADORUNIVERSAL = 'T'").arg(tabela));
  }

  TestDatabase segunda;
};

}  // namespace

TEST_F(TransacaoTABELASTest, TwoFirebirdServersKeepTheirWritesOnlyTogether) {
  struct Caso {
    const char* nome;
    std::function<bool()> escrever;  // false: the caller gives up before Confirmar
    bool mantido;
    const char* erro;  // a piece of Erro()
  };
  const Caso casos[] = {
      {"both written", [] { return cliente("ANA") && item("MESA"); }, true, ""},
      // The failed write rolls the scope back even when Confirmar is asked for.
      {"the second write fails",
       [] {
         cliente("ANA");
         item("NOME LONGO DEMAIS PARA A COLUNA DE QUARENTA CARACTERES");
         return true;
       },
       false, ""},
      // Server 2 refuses only at its commit: server 1 must keep nothing either.
      {"the second server refuses its commit", [] { return cliente("ANA") && item("RECUSAR"); }, false,
       "o servidor 2 recusou a gravação"},
      {"destroyed unconfirmed", [] { return cliente("ANA") && item("MESA") && false; }, false, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    {
      TransacaoTABELAS t(ArrayString{"FCLIENTE", "FITEM"});
      ASSERT_TRUE(t.Iniciada());
      if (c.escrever()) {
        EXPECT_EQ(t.Confirmar(), c.mantido);
        EXPECT_TRUE(t.Erro().contains(QString::fromUtf8(c.erro))) << t.Erro().toStdString();
      }
    }
    EXPECT_EQ(nomes(1, QStringLiteral("FCLIENTE")), c.mantido ? QStringList{"ANA"} : QStringList{});
    EXPECT_EQ(nomes(2, QStringLiteral("FITEM")), c.mantido ? QStringList{"MESA"} : QStringList{});
    // The connections are free again: a write of their own commits on its own.
    EXPECT_FALSE(rEmTRANSACAO(rNomeCONEXAO(1)));
    EXPECT_FALSE(rEmTRANSACAO(rNomeCONEXAO(2)));
    base.exec(QStringLiteral("DELETE FROM FCLIENTE WHERE IDENTIFICADORUNIVERSAL = 'T'"));
    QSqlQuery(rConexaoSERVIDOR(2)).exec(QStringLiteral("DELETE FROM FITEM"));
  }
}

TEST_F(TransacaoTABELASTest, ALocalServerCommitsOnlyOnceTheFirebirdServersHavePrepared) {
  // Server 0 comes first in table order; server 2 refuses at its commit.
  {
    TransacaoTABELAS t(ArrayString{"FLOCAL", "FITEM"});
    ASSERT_TRUE(t.Iniciada());
    ASSERT_TRUE(local(QStringLiteral("INSERT INTO FLOCAL VALUES ('T', 'LINHA')")));
    ASSERT_TRUE(item("RECUSAR"));
    EXPECT_FALSE(t.Confirmar());
    EXPECT_TRUE(t.Erro().contains(QStringLiteral("o servidor 2 recusou"))) << t.Erro().toStdString();
  }
  EXPECT_EQ(nomes(0, QStringLiteral("FLOCAL")), QStringList{});
  EXPECT_EQ(nomes(2, QStringLiteral("FITEM")), QStringList{});
}

TEST_F(TransacaoTABELASTest, WhenTwoServersOfAnotherKindCannotBeHeldTogetherTheUserHearsWhatWasKept) {
  // Server 3, a second SQLite database, refuses at its commit: a deferred reference.
  ServidoresSYS << ServidoresSYS[0];
  QString erro;
  ASSERT_TRUE(rConectarSERVIDOR(3, &erro)) << erro.toStdString();
  QSqlQuery q(rConexaoSERVIDOR(3));
  ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA foreign_keys = ON")));
  ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE FPAI (ID INTEGER PRIMARY KEY)")));
  ASSERT_TRUE(
      q.exec(QStringLiteral("CREATE TABLE FFILHO (IDENTIFICADORUNIVERSAL VARCHAR(40), NOME VARCHAR(40), "
                            "PAI INTEGER REFERENCES FPAI(ID) DEFERRABLE INITIALLY DEFERRED)")));
  TabelasSYS << tabelaCATALOGADA(QStringLiteral("FFILHO"), QStringLiteral("Nome;NOME;C;40;0;"), 3);
  {
    TransacaoTABELAS t({"FLOCAL", "FCLIENTE", "FFILHO"});
    ASSERT_TRUE(t.Iniciada());
    ASSERT_TRUE(local(QStringLiteral("INSERT INTO FLOCAL VALUES ('T', 'LINHA')")));
    ASSERT_TRUE(cliente("ANA"));
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO FFILHO VALUES ('T', 'ÓRFÃO', 99)")));
    EXPECT_FALSE(t.Confirmar());
    EXPECT_TRUE(
        t.Erro().startsWith(QStringLiteral("GRAVAÇÃO  INCOMPLETA:  ficou gravado o que foi escrito no "
                                           "servidor 0;  nada foi gravado no servidor 3, no servidor 1")))
        << t.Erro().toStdString();
  }
  EXPECT_EQ(nomes(0, QStringLiteral("FLOCAL")), QStringList{"LINHA"});
  EXPECT_EQ(nomes(1, QStringLiteral("FCLIENTE")), QStringList{});
  EXPECT_EQ(nomes(3, QStringLiteral("FFILHO")), QStringList{});
}

TEST_F(TransacaoTABELASTest, AnInnerScopeJoinsTheOuterOne) {
  {
    TransacaoTABELAS fora(ArrayString{"FCLIENTE", "FITEM"});
    {
      TransacaoSERVIDOR dentro(1);
      ASSERT_TRUE(dentro.Iniciada());
      ASSERT_TRUE(cliente("ANA"));
      EXPECT_TRUE(dentro.Confirmar());
    }
    // Not committed yet: the outer scope decides.
    EXPECT_TRUE(rEmTRANSACAO(rNomeCONEXAO(1)));
    ASSERT_TRUE(item("RECUSAR"));
    EXPECT_FALSE(fora.Confirmar());
  }
  EXPECT_EQ(nomes(1, QStringLiteral("FCLIENTE")), QStringList{});
  // A server that is not connected: the scope does not begin and keeps nothing.
  {
    TransacaoTABELAS t(ArrayInteger{1, 7});
    EXPECT_FALSE(t.Iniciada());
    EXPECT_FALSE(t.Confirmar());
    EXPECT_EQ(t.Erro(), QStringLiteral("não foi possível iniciar a transação no servidor 7"));
  }
  EXPECT_FALSE(rEmTRANSACAO(rNomeCONEXAO(1)));
}
