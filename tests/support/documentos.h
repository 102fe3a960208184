#pragma once
// The start of the quote and order tests: the day 01/03/2018, workstation ESTACAO1, user
// ANA, one declared database of the document forms' tables (rTabelasPEDIDOS and the
// test's extras) as server 1, the data modules and the business routines installed. The
// tests share the table set, so the test program builds its template once.
#include "app/fv1.h"
#include "business/instalar.h"
#include "core/datas/tdatetime.h"
#include "core/estado/state.h"
#include "data/comandosql.h"
#include "reports/layouts/tfrmglobal.h"
#include "tests/support/bancodeclarado.h"
#include "tests/support/consultas.h"
#include "tests/support/fixture.h"
#include "tests/support/tabelaspedidos.h"

#include <memory>

// The indexes of the "SIM" and "NÃO" buttons in the last question asked.
constexpr int SIM = 0, NAO = 1;

// The state and database of a document test, for fixtures of any base; a failure is
// fatal to the running test.
inline void rPrepararDOCUMENTOs(std::unique_ptr<BancoDECLARADO>& Banco, const QStringList& Extras = {},
                                const QString& Arquivo = QStringLiteral("documentos.fdb"),
                                TTIPOsDADOs Tipo = IsFireBIRD) {
  DataSYS = dtFromQDate(QDate(2018, 3, 1));
  TerminalSYS = QStringLiteral("ESTACAO1");
  UsuarioSYS = QStringLiteral("ANA");
  Banco = std::make_unique<BancoDECLARADO>(rTabelasPEDIDOS() + Extras, QList<TabelasLIST>{}, Arquivo, Tipo);
  ASSERT_TRUE(Banco->ok()) << Banco->erro().toStdString();
  ASSERT_TRUE(rCriarMODULOsDADOS());
  rLimparCOMANDOsREGISTRADOs();
  rInstalarNEGOCIO();
}

class DocumentosTest : public SistemaTest {
protected:
  void SetUp() override {
    SistemaTest::SetUp();
    if (HasFatalFailure()) return;
    rPrepararDOCUMENTOs(banco, extras_);
  }
  void TearDown() override {
    delete frmGLOBAL.data();
    SistemaTest::TearDown();
    delete fV1.data();
    banco.reset();
  }

  // Rows of a select on server 1, fields joined by "|".
  QStringList linhas(const QString& s) const { return banco->linhas(s); }
  void sql(const QString& s, const QVariantList& v = {}) { banco->sql(s, v); }
  int contar(const QString& tabela, const QString& where = QString()) const {
    return linhas("SELECT COUNT(*) FROM " + tabela + (where.isEmpty() ? QString() : " WHERE " + where))
        .value(0)
        .toInt();
  }
  // The texts of the boxes shown so far.
  QStringList mensagens() const { return rTextosCAIXAS(boxes); }
  QString todas() const { return mensagens().join(QLatin1Char('\n')); }
  bool mostrou(const QString& inicio) const {
    for (const QString& m : mensagens())
      if (m.startsWith(inicio)) return true;
    return false;
  }

  // Tables a fixture declares beside the document forms' ones (set before SetUp).
  QStringList extras_;
  std::unique_ptr<BancoDECLARADO> banco;
};
