#pragma once
// The fixture of the subsystem-3 tests: the system's state in a temporary program
// folder, a fresh embedded Firebird database file as server 1 and an in-memory SQLite
// database as server 0 (the local work tables), both connected.
#include "core/estado/state.h"
#include "tests/app/app_fixture.h"
#include "data/conexoes.h"
#include "tests/support/ambiente.h"
#include "tests/support/firebird_fixture.h"
#include "tests/support/fixture.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

class AppTest : public SistemaTest {
protected:
  void SetUp() override {
    SistemaTest::SetUp();
    ASSERT_TRUE(base.ok()) << base.error().toStdString();
    servidoresDEteste(base.file(), kTestUser, kTestPassword);
    QString erro;
    ASSERT_TRUE(rConectarSERVIDOR(0, &erro)) << erro.toStdString();
    ASSERT_TRUE(rConectarSERVIDOR(1, &erro)) << erro.toStdString();
  }
  void TearDown() override {
    rDesconectarTODOSbancos();
    SistemaTest::TearDown();
  }

  // The first value of a statement on the server's connection ("<nada>" without a row).
  static QString valor(qint32 servidor, const QString& sql) {
    QSqlQuery q(rConexaoSERVIDOR(servidor));
    if (!q.exec(sql)) return QStringLiteral("<erro> ") + q.lastError().text();
    if (!q.next()) return QStringLiteral("<nada>");
    return q.value(0).isNull() ? QString() : q.value(0).toString().trimmed();
  }
  static bool executar(qint32 servidor, const QString& sql) {
    QSqlQuery q(rConexaoSERVIDOR(servidor));
    return q.exec(sql);
  }
  // The column names of a table of the server, in upper case.
  static QStringList colunas(qint32 servidor, const QString& tabela) {
    QStringList r;
    const QSqlRecord rec = rConexaoSERVIDOR(servidor).record(tabela);
    for (int i = 0; i < rec.count(); ++i) r << rec.fieldName(i).trimmed().toUpper();
    return r;
  }

  TestDatabase base;
};
