// What tells a connection that is gone from any other failure: the driver's status codes,
// never the words of a value the statement carried. Real errors of a Firebird file and
// server, and the codes MySQL's and PostgreSQL's drivers give.
#include "platform/firebird.h"
#include "platform/firebirdestacoes.h"
#include "tests/support/firebird_fixture.h"
#include "tests/support/servidor_firebird.h"
#include "tests/support/desligamento.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlError>

namespace {

void gfix(const QString& Arquivo, const QStringList& Argumentos) { rGfix(Arquivo, Argumentos); }

// The error of a statement that must fail.
QSqlError falha(const QSqlDatabase& Banco, const QString& Sql) {
  QSqlQuery q(Banco);
  const bool ok = q.exec(Sql) && (!q.isSelect() || q.next());
  EXPECT_FALSE(ok) << Sql.toStdString();
  return q.lastError();
}

// The same words in an error the driver did not report (its codes unknown: the text
// differs from the driver's by a blank at the end).
QSqlError copia(const QSqlError& e) {
  return QSqlError(e.driverText(), e.databaseText() + u' ', e.type(), e.nativeErrorCode());
}

}  // namespace

// A duplicate key whose value holds the words of a lost connection is a duplicate key, as
// the driver reported it and as a copy of its texts; the file shut down under an open
// connection, and opened while it is shut down, is a lost connection.
TEST_F(FirebirdTest, ALostConnectionIsToldByTheCodesNeverByTheValuesQuoted) {
  exec("CREATE TABLE ENDERECOS (ID INTEGER, RUA VARCHAR(80) UNIQUE)");
  const char* const valores[] = {"RUA DATABASE 10 - SHUTDOWN BAR", "Connection lost to database",
                                 "Error reading data from the connection", "x' - database /tmp/a.fdb shutdown - 'y",
                                 "connection shutdown"};
  for (const char* v : valores) {
    const QString valor = QString::fromLatin1(v).replace(u'\'', QStringLiteral("''"));
    exec(QStringLiteral("INSERT INTO ENDERECOS VALUES (1, '%1')").arg(valor));
    const QSqlError e = falha(base.db(), QStringLiteral("INSERT INTO ENDERECOS VALUES (2, '%1')").arg(valor));
    EXPECT_TRUE(platform::isDuplicateKey(e)) << e.text().toStdString();
    EXPECT_FALSE(platform::isConnectionLost(e)) << e.text().toStdString();
    EXPECT_FALSE(platform::isConnectionLost(copia(e))) << e.text().toStdString();
    EXPECT_FALSE(platform::isLoginRefused(e)) << e.text().toStdString();
  }
  // A value whose quote the message does not double: only the codes read it right (its
  // words alone would pass for a connection shut down).
  {
    exec(QStringLiteral("INSERT INTO ENDERECOS VALUES (1, 'D''AVILA - connection shutdown - X')"));
    const QSqlError e =
        falha(base.db(), QStringLiteral("INSERT INTO ENDERECOS VALUES (2, 'D''AVILA - connection shutdown - X')"));
    EXPECT_TRUE(platform::isDuplicateKey(e)) << e.text().toStdString();
    EXPECT_FALSE(platform::isConnectionLost(e)) << e.text().toStdString();
  }
  // A row that cannot be read is not a lost connection either.
  const QSqlError conversao = falha(base.db(), QStringLiteral("SELECT CAST('SHUTDOWN' AS INTEGER) FROM RDB$DATABASE"));
  EXPECT_FALSE(platform::isConnectionLost(conversao)) << conversao.text().toStdString();

  gfix(base.file(), {QStringLiteral("-shut"), QStringLiteral("full"), QStringLiteral("-force"), QStringLiteral("0")});
  const QSqlError desligado = falha(base.db(), QStringLiteral("SELECT COUNT(*) FROM ENDERECOS"));
  EXPECT_TRUE(platform::isConnectionLost(desligado)) << desligado.text().toStdString();
  EXPECT_TRUE(platform::isConnectionLost(copia(desligado))) << desligado.text().toStdString();
  QString erro;
  QSqlError abertura;
  EXPECT_FALSE(
      platform::openFirebird(QStringLiteral("desligado"), base.file(), kTestUser, kTestPassword, &erro, &abertura));
  EXPECT_TRUE(platform::isConnectionLost(abertura)) << abertura.text().toStdString();
  EXPECT_TRUE(platform::isConnectionLost(copia(abertura))) << abertura.text().toStdString();
  gfix(base.file(), {QStringLiteral("-online")});
}

// A server killed under an open connection is a lost connection; a log-in refused is not,
// and is told as what it is.
TEST(ConexaoPERDIDA, AKilledServerIsALostConnectionAndARefusedLogInIsNot) {
  QString erro;
  ASSERT_TRUE(prepareFirebirdForTests(&erro)) << erro.toStdString();
  ServidorFIREBIRD& servidor = rServidorDEteste(&erro);
  ASSERT_TRUE(servidor.Rodando()) << erro.toStdString();
  const QString banco = servidor.Banco(servidor.Pasta() + QStringLiteral("/perdida.fdb"));
  ASSERT_TRUE(platform::createFirebirdDatabase(banco, kTestUser, kTestPassword, &erro)) << erro.toStdString();

  QSqlError recusa;
  EXPECT_FALSE(
      platform::openFirebird(QStringLiteral("recusada"), banco, kTestUser, QStringLiteral("errada"), &erro, &recusa));
  EXPECT_TRUE(platform::isLoginRefused(recusa)) << recusa.text().toStdString();
  EXPECT_TRUE(platform::isLoginRefused(copia(recusa))) << recusa.text().toStdString();
  EXPECT_FALSE(platform::isConnectionLost(recusa)) << recusa.text().toStdString();

  ASSERT_TRUE(platform::openFirebird(QStringLiteral("morta"), banco, kTestUser, kTestPassword, &erro))
      << erro.toStdString();
  servidor.Matar();
  const QSqlError morta = falha(QSqlDatabase::database(QStringLiteral("morta"), false),
                                QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS"));
  EXPECT_TRUE(platform::isConnectionLost(morta)) << morta.text().toStdString();
  EXPECT_TRUE(platform::isConnectionLost(copia(morta))) << morta.text().toStdString();
  QSqlError fora;
  EXPECT_FALSE(platform::openFirebird(QStringLiteral("fora"), banco, kTestUser, kTestPassword, &erro, &fora));
  EXPECT_TRUE(platform::isConnectionLost(fora)) << fora.text().toStdString();
  EXPECT_FALSE(platform::isLoginRefused(fora)) << fora.text().toStdString();
  platform::closeFirebird(QStringLiteral("morta"));
  ASSERT_TRUE(servidor.Reiniciar(&erro)) << erro.toStdString();
}

// The other servers' drivers: MySQL's client codes and PostgreSQL's SQLSTATE, as their
// drivers put them in nativeErrorCode.
TEST(ConexaoPERDIDA, MySqlAndPostgreSqlLostConnectionsAreToldByTheirCodes) {
  struct Caso {
    const char* Codigo;
    const char* Texto;
    bool Perdida;
    bool Recusada;
  };
  const Caso casos[] = {
      {"2006", "MySQL server has gone away", true, false},
      {"2013", "Lost connection to MySQL server during query", true, false},
      {"1062", "Duplicate entry 'MySQL server has gone away' for key 'RUA'", false, false},
      {"1045", "Access denied for user 'kovamar'@'localhost'", false, true},
      {"08006", "server closed the connection unexpectedly", true, false},
      {"08003", "no connection to the server", true, false},
      {"57P01", "terminating connection due to administrator command", true, false},
      {"23505", "duplicate key value violates unique constraint: Key (rua)=(server closed the connection) exists",
       false, false},
      {"28P01", "password authentication failed for user \"kovamar\"", false, true},
  };
  for (const Caso& c : casos) {
    const QSqlError e(QStringLiteral("Unable to execute statement"), QString::fromLatin1(c.Texto),
                      QSqlError::StatementError, QString::fromLatin1(c.Codigo));
    EXPECT_EQ(platform::isConnectionLost(e), c.Perdida) << c.Codigo;
    EXPECT_EQ(platform::isLoginRefused(e), c.Recusada) << c.Codigo;
  }
}
