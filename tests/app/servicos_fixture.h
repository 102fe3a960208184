#pragma once
// The fixture of the table-service, export and availability tests: the system's state
// in a temporary program folder, the real declarations of a few tables catalogued, and
// as server 1 a copy of one Firebird database holding those tables, built once per test
// program as table creation makes them. Server 0 is an in-memory SQLite database. The
// data module is made for each test.
#include "app/criatabelas.h"
#include "app/declaracoestabelas.h"
#include "app/fv1.h"
#include "app/tiotable.h"
#include "core/catalogo/camposdef.h"
#include "core/texto/lists.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "data/conexoes.h"
#include "platform/firebird.h"
#include "platform/inifile.h"
#include "tests/support/consultas.h"
#include "tests/support/ambiente.h"
#include "tests/support/firebird_fixture.h"
#include "tests/support/fixture.h"

#include <QDate>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class ServicosTest : public SistemaTest {
protected:
  static QStringList tabelas() {
    return {"fProduto", "fIPedi", "fNumSERIE", "fEstoqueEXTERNO", "fItensPR", "fOrca", "fPedi", "fCliente"};
  }
  // The catalogue entries of the declarations, as the schema form makes them.
  static void catalogar() {
    TabelasSYS.clear();
    for (const QString& t : tabelas()) {
      const DeclaracaoTABELA* d = rDeclaracaoTABELA(t);
      ASSERT_NE(d, nullptr) << t.toStdString();
      TabelasSYS << rEntradaCATALOGO(d->NOMEdaTABELAsys, d->NOMEdaTABELAusuario, d->Campos, d->Indices);
    }
  }
  // The database with every table, made once.
  static QString modelo() {
    static QTemporaryDir pasta;
    static QString arquivo;
    if (!arquivo.isEmpty()) return arquivo;
    QString erro;
    const QString f = pasta.filePath(QStringLiteral("modelo.fdb"));
    if (!prepareFirebirdForTests(&erro) || !platform::createFirebirdDatabase(f, kTestUser, kTestPassword, &erro))
      return QString();
    servidoresDEteste(f, kTestUser, kTestPassword);
    if (!rConectarSERVIDOR(1, &erro)) return QString();
    bool ok = true;
    for (const QString& t : tabelas()) ok = ok && rCriarTABELAsql(1, t, t) && rCriarINDICEsSQL(1, t, t, VazioSYS);
    rDesconectarTODOSbancos();
    if (ok) arquivo = f;
    return arquivo;
  }

  void SetUp() override {
    SistemaTest::SetUp();
    catalogar();
    const QString m = modelo();
    ASSERT_FALSE(m.isEmpty());
    arquivo = home.filePath(QStringLiteral("dados.fdb"));
    ASSERT_TRUE(QFile::copy(m, arquivo));
    QFile::setPermissions(arquivo, QFile::ReadOwner | QFile::WriteOwner);
    servidoresDEteste(arquivo, kTestUser, kTestPassword);
    QString erro;
    ASSERT_TRUE(rConectarSERVIDOR(0, &erro)) << erro.toStdString();
    ASSERT_TRUE(rConectarSERVIDOR(1, &erro)) << erro.toStdString();
    ASSERT_TRUE(rCriarMODULOsDADOS());
  }
  void TearDown() override {
    delete fV1.data();
    rDesconectarTODOSbancos();
    platform::IniFile::clearCache();
    SistemaTest::TearDown();
  }

  // Runs a statement on server 1 with its values bound (QDate for dates).
  static void sql(const QString& s, const QVariantList& valores = {}) {
    QSqlQuery q(rConexaoSERVIDOR(1));
    ASSERT_TRUE(q.prepare(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
    for (qsizetype i = 0; i < valores.size(); ++i) q.bindValue(int(i), valores[i]);
    ASSERT_TRUE(q.exec()) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // The rows of a select on server n, fields joined by "|" ("" for NULL).
  static QStringList linhas(const QString& s, qint32 servidor = 1) { return rLinhasSQL(rConexaoSERVIDOR(servidor), s); }
  QStringList mensagens() const { return rTextosCAIXAS(boxes); }

  QString arquivo;
};
