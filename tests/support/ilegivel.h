#pragma once
// A table whose rows cannot be read: a computed column whose cast fails makes every
// "Select *" (and every select naming that column) fail when its first row is fetched,
// while statements naming the other columns, and every write, still work. It stands for
// rows a damaged page or a lost connection would leave unreadable. Made and undone
// through a connection of the test's own, so that the program's connection keeps its
// statements; a table with no rows still reads (there is no row to fetch).
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

#include "platform/firebird.h"
#include "tests/support/firebird_fixture.h"

inline const QString kColunaILEGIVEL = QStringLiteral("KVM_ILEGIVEL");

// Makes the table unreadable; false, with the database's reason, when it could not.
inline bool rTornarILEGIVEL(QSqlDatabase Banco, const QString& Tabela, QString* Erro = nullptr) {
  QSqlQuery q(Banco);
  const bool ok = q.exec(QStringLiteral("ALTER TABLE %1 ADD %2 COMPUTED BY (CAST('ILEGIVEL' AS INTEGER))")
                             .arg(Tabela.toUpper(), kColunaILEGIVEL));
  if (!ok && Erro) *Erro = q.lastError().text();
  return ok;
}

// Makes it readable again.
inline bool rTornarLEGIVEL(QSqlDatabase Banco, const QString& Tabela, QString* Erro = nullptr) {
  QSqlQuery q(Banco);
  const bool ok = q.exec(QStringLiteral("ALTER TABLE %1 DROP %2").arg(Tabela.toUpper(), kColunaILEGIVEL));
  if (!ok && Erro) *Erro = q.lastError().text();
  return ok;
}

// A connection of the test's own to a Firebird file of the program's, for the two above;
// closed when it goes.
class ConexaoDOteste {
public:
  explicit ConexaoDOteste(const QString& Arquivo) {
    static int contador = 0;
    nome_ = QStringLiteral("kovamarTESTEilegivel%1").arg(++contador);
    platform::openFirebird(nome_, Arquivo, kTestUser, kTestPassword, &erro_);
  }
  ~ConexaoDOteste() { platform::closeFirebird(nome_); }
  ConexaoDOteste(const ConexaoDOteste&) = delete;
  ConexaoDOteste& operator=(const ConexaoDOteste&) = delete;
  QSqlDatabase db() const { return QSqlDatabase::database(nome_, false); }
  const QString& erro() const { return erro_; }

private:
  QString nome_, erro_;
};
