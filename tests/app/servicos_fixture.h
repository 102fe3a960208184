#pragma once
// The fixture of the table-service, export and availability tests: the system's state
// in a temporary program folder and a declared database of a few tables (server 1; server
// 0 an in-memory SQLite database). The data module is made for each test.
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
#include "tests/support/bancodeclarado.h"
#include "tests/support/fixture.h"

#include <QDate>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <ostream>

#include "tests/support/textoqt.h"

class ServicosTest : public SistemaTest {
protected:
  static QStringList tabelas() {
    return {"fProduto", "fIPedi", "fNumSERIE", "fEstoqueEXTERNO", "fItensPR", "fOrca", "fPedi", "fCliente"};
  }
  void SetUp() override {
    SistemaTest::SetUp();
    banco = std::make_unique<BancoDECLARADO>(tabelas());
    ASSERT_TRUE(banco->ok()) << banco->erro().toStdString();
    arquivo = banco->arquivo();
    ASSERT_TRUE(rCriarMODULOsDADOS());
  }
  void TearDown() override {
    delete fV1.data();
    banco.reset();
    platform::IniFile::clearCache();
    SistemaTest::TearDown();
  }

  // Runs a statement on server 1 with its values bound (QDate for dates).
  static void sql(const QString& s, const QVariantList& valores = {}) { BancoDECLARADO::sql(s, valores); }
  // The rows of a select on server n, fields joined by "|" ("" for NULL).
  static QStringList linhas(const QString& s, qint32 servidor = 1) { return BancoDECLARADO::linhas(s, servidor); }
  QStringList mensagens() const { return rTextosCAIXAS(boxes); }

  QString arquivo;
  std::unique_ptr<BancoDECLARADO> banco;
};
