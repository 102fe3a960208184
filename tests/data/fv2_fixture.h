#pragma once
// The data fixture with the SQL services made: FCLIENTE also has a DATA column and
// numbers its records from a generator (the next record is number 4), and the current
// edit-bar slot is slot 1 with the universal key "K".
#include "core/catalogo/camposdef.h"
#include "data/comandosql.h"
#include "data/fv2.h"
#include "data/tqsepca.h"
#include "tests/data/dados_fixture.h"

#include <QSqlRecord>

#include <memory>

class FV2Test : public DadosTest {
protected:
  void SetUp() override {
    DadosTest::SetUp();
    base.exec(QStringLiteral("ALTER TABLE FCLIENTE ADD DATA DATE"));
    base.exec(QStringLiteral("CREATE GENERATOR GEN_FCLIENTE"));
    base.exec(QStringLiteral("SET GENERATOR GEN_FCLIENTE TO 3"));
    base.exec(
        QStringLiteral("CREATE TRIGGER FCLIENTE_NUM FOR FCLIENTE BEFORE INSERT AS BEGIN "
                       "IF (NEW.NUMREGISTRO IS NULL) THEN NEW.NUMREGISTRO = GEN_ID(GEN_FCLIENTE, 1); END"));
    ArrayInfoField data;
    rUTILlerCAMPOsDEF(QStringLiteral("Data;DATA;D;8;0;"), data);
    TabelasSYS[0].CAMPOS << data;
    AcessoDIRETOsys = true;
    IsBLOCOsys = false;
    BlocosSYS = RegBLOCOsSYS{};
    EPCAsys = QList<regEPCA>(2);
    EPCAatualSYS = 1;
    EPCAsys[1].IdentificadorUNIVERSAL = QStringLiteral("K");
    rLimparCOMANDOsREGISTRADOs();
    servicos = std::make_unique<TfV2>();
  }

  void TearDown() override {
    servicos.reset();
    DadosTest::TearDown();
  }

  // The statements logged since the last call.
  QStringList registrados() {
    const QStringList r = rComandosREGISTRADOs();
    rLimparCOMANDOsREGISTRADOs();
    return r;
  }

  // A row of FCLIENTE by its key, columns joined by "|" ("" for NULL).
  QString linha(const QString& chave, const QString& colunas) const {
    QSqlQuery q(base.db());
    q.prepare(
        QStringLiteral("SELECT %1 FROM FCLIENTE WHERE IDENTIFICADORUNIVERSAL = ? ORDER BY NUMREGISTRO").arg(colunas));
    q.addBindValue(chave);
    if (!q.exec()) return QStringLiteral("<erro> ") + q.lastError().text();
    QStringList linhas;
    while (q.next()) {
      QStringList v;
      for (int i = 0; i < q.record().count(); ++i) {
        const QVariant x = q.value(i);
        v << (x.isNull()                            ? QString()
              : x.typeId() == QMetaType::QByteArray ? QString::fromUtf8(x.toByteArray())
                                                    : x.toString().trimmed());
      }
      linhas << v.join(u'|');
    }
    return linhas.join(u'\n');
  }

  std::unique_ptr<TfV2> servicos;
};
