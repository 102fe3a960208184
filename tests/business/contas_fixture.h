#pragma once
// The fixture of the receivables and payables tests: the system's state in a temporary
// program folder, one declared database of the finance tables (copied per test) as
// server 1 with the data modules, scripted boxes and pumped deferred ticks. The forms
// are the real ones, made through their menu routines and shown offscreen.
#include "app/fv1.h"
#include "business/grades/classesgrades.h"
#include "business/instalar.h"
#include "core/datas/tdatetime.h"
#include "core/estado/state.h"
#include "data/comandosql.h"
#include "entry/barra/tepcabarra.h"
#include "entry/combos/tsoftdiglistbox.h"
#include "entry/tdigite.h"
#include "entry/tsoftdigite.h"
#include "entry/tme.h"
#include "tests/support/bancodeclarado.h"
#include "tests/support/caixas.h"
#include "tests/support/consultas.h"
#include "tests/support/fixture.h"

#include <QApplication>

#include <memory>
#include <ostream>

#include "tests/support/textoqt.h"

class ContasTest : public SistemaTest {
protected:
  void SetUp() override {
    SistemaTest::SetUp();
    DataSYS = dtFromQDate(QDate(2018, 3, 15));
    HojeSYS = DataSYS;
    TerminalSYS = QStringLiteral("ESTACAO1");
    banco = std::make_unique<BancoDECLARADO>(
        QStringList{"fAutoCod", "fProgREC", "fProgPAG", "fReceber", "fPagar", "fSubRECEBER", "fSubPAGAR", "fPedi",
                    "fNota", "fGrupo", "fCliente", "fFornec", "fProduto", "fListaVALORes", "fFornePRped"},
        QList<TabelasLIST>{}, QStringLiteral("contas.fdb"));
    ASSERT_TRUE(banco->ok()) << banco->erro().toStdString();
    ASSERT_TRUE(rCriarMODULOsDADOS());
    rLimparCOMANDOsREGISTRADOs();
    rRegistrarCLASSEsNEGOCIO();
  }
  void TearDown() override {
    SistemaTest::TearDown();
    delete fV1.data();
    banco.reset();
  }

  QStringList mensagens() const {
    QStringList r;
    for (const auto& p : boxes.requests()) r << p.text;
    return r;
  }
  QStringList linhas(const QString& s) const { return banco->linhas(s); }
  void sql(const QString& s, const QVariantList& v = {}) { banco->sql(s, v); }
  static void por(TDigBASE* d, const QString& texto) { d->ME->rSet(texto); }
  static void por(TSoftDigListBASE* d, const QString& texto) { d->rSetConteudo(texto); }
  static bool salvar(TEpcaBARRA* b) { return b->rSalvar(false, false, false); }

  std::unique_ptr<BancoDECLARADO> banco;
};
