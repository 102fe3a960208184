#pragma once
// Tables of the system's own declarations in an embedded Firebird file, made by the
// system's table creation (record-number generator and trigger, universal key, the
// declared indexes) once per test program and list of tables, and copied for each test
// that asks: the copy becomes server 1, catalogued as the declarations say.
#include "app/criatabelas.h"
#include "app/declaracoestabelas.h"
#include "core/sqltext.h"
#include "data/conexoes.h"
#include "platform/firebird.h"
#include "tests/support/ambiente.h"
#include "tests/support/firebird_fixture.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The catalogue entries of the declared tables.
inline QList<TabelasLIST> rCatalogoDECLARADO(const QStringList& Nomes) {
  QList<TabelasLIST> r;
  for (const QString& nome : Nomes) {
    const DeclaracaoTABELA& d = *rDeclaracaoTABELA(nome);
    TabelasLIST t = tabelaCATALOGADA(d.NOMEdaTABELAsys.toUpper(), d.Campos.join(QStringLiteral("\r\n")));
    for (const QString& i : d.Indices) rUTILaddINDICE(t.INDICES, i.split(QLatin1Char(';')), t.Tabela);
    r << t;
  }
  return r;
}

// Catalogues the tables and makes Arquivo, a copy of the file that holds them, server 1
// (server 0 in memory); both connected. Fails the test when any step fails.
inline void rUsarTABELAsDECLARADAs(const QStringList& Nomes, const QString& Arquivo) {
  static QTemporaryDir pasta;
  static QMap<QString, QString> modelos;
  TabelasSYS = rCatalogoDECLARADO(Nomes);
  const QString chave = Nomes.join(u',');
  QString erro;
  if (!modelos.contains(chave)) {
    ASSERT_TRUE(prepareFirebirdForTests(&erro)) << erro.toStdString();
    const QString f = pasta.filePath(QStringLiteral("tabelas%1.fdb").arg(modelos.size()));
    ASSERT_TRUE(platform::createFirebirdDatabase(f, kTestUser, kTestPassword, &erro)) << erro.toStdString();
    servidoresDEteste(f, kTestUser, kTestPassword);
    ASSERT_TRUE(rConectarSERVIDOR(1, &erro)) << erro.toStdString();
    for (const QString& nome : Nomes) {
      ASSERT_TRUE(rCriarTABELAsql(1, nome.toUpper(), nome.toUpper())) << nome.toStdString();
      ASSERT_TRUE(rCriarINDICEsSQL(1, nome.toUpper(), nome.toUpper(), {})) << nome.toStdString();
    }
    rDesconectarBANCO(1);
    modelos.insert(chave, f);
  }
  ASSERT_TRUE(QFile::copy(modelos.value(chave), Arquivo));
  QFile::setPermissions(Arquivo, QFile::ReadOwner | QFile::WriteOwner);
  servidoresDEteste(Arquivo, kTestUser, kTestPassword);
  ASSERT_TRUE(rConectarSERVIDOR(0, &erro)) << erro.toStdString();
  ASSERT_TRUE(rConectarSERVIDOR(1, &erro)) << erro.toStdString();
}
