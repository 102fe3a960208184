#pragma once
// Failures made from outside the program, on server 1's embedded Firebird file: a table
// whose rows cannot be read (tests/support/ilegivel.h), and the whole file shut down and
// brought back online by gfix from a process of its own (which sharing the engine's
// lock folder ends the program's attachment). What is stored is read back through a
// connection of the test's own, opened again after an outage.
#include "data/conexoes.h"
#include "tests/support/consultas.h"
#include "tests/support/firebird_fixture.h"
#include "tests/support/ilegivel.h"
#include "tests/support/desligamento.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class FalhaBANCO {
public:
  // Arquivo: the database file of server 1 (whose connection must be open).
  explicit FalhaBANCO(const QString& Arquivo) : arquivo_(Arquivo) {
    QSqlDatabase::cloneDatabase(rConexaoSERVIDOR(1), nome_);
  }
  ~FalhaBANCO() {
    {
      QSqlDatabase db = QSqlDatabase::database(nome_, false);
      if (db.isOpen()) db.close();
    }
    QSqlDatabase::removeDatabase(nome_);
  }
  FalhaBANCO(const FalhaBANCO&) = delete;
  FalhaBANCO& operator=(const FalhaBANCO&) = delete;

  // The test's own connection, opened when closed.
  QSqlDatabase Banco() const {
    QSqlDatabase db = QSqlDatabase::database(nome_, false);
    if (!db.isOpen()) db.open();
    return db;
  }
  // The rows of a select through it (see rLinhasSQL).
  QStringList Linhas(const QString& Sql) const { return rLinhasSQL(Banco(), Sql); }
  // Empty when it worked; otherwise the database's reason.
  QString Ilegivel(const QString& Tabela) const {
    QString e;
    return rTornarILEGIVEL(Banco(), Tabela, &e) ? QString() : (e.isEmpty() ? QStringLiteral("falhou") : e);
  }
  QString Legivel(const QString& Tabela) const {
    QString e;
    return rTornarLEGIVEL(Banco(), Tabela, &e) ? QString() : (e.isEmpty() ? QStringLiteral("falhou") : e);
  }
  // The file shut down (every attachment ended) / online again; empty when gfix did it,
  // otherwise what it said.
  QString Desligar() {
    {
      QSqlDatabase db = QSqlDatabase::database(nome_, false);
      if (db.isOpen()) db.close();
    }
    return gfix({QStringLiteral("-shut"), QStringLiteral("full"), QStringLiteral("-force"), QStringLiteral("0")});
  }
  QString Religar() { return gfix({QStringLiteral("-online")}); }

private:
  QString gfix(const QStringList& Argumentos) const { return rGfixTEXTO(arquivo_, Argumentos); }

  QString arquivo_;
  const QString nome_ = QStringLiteral("falhaBANCOdoTESTE");
};
