#pragma once
// The fixture of the register tests: the system's state in a temporary program folder,
// one declared database of the registers' tables (copied per test) as server 1, the
// data module, the scripted boxes and the deferred ticks pumped by hand. The forms are
// the real ones, made through their menu routines and shown offscreen.
#include "app/fv1.h"
#include "business/grades/classesgrades.h"
#include "business/instalar.h"
#include "core/datas/tdatetime.h"
#include "core/estado/state.h"
#include "data/comandosql.h"
#include "entry/barra/tepcabarra.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "tests/support/bancodeclarado.h"
#include "tests/support/caixas.h"
#include "tests/support/consultas.h"
#include "tests/support/fixture.h"

#include <QApplication>

#include <memory>
#include <ostream>

#include "tests/support/textoqt.h"

class CadastrosTest : public SistemaTest {
protected:
  void SetUp() override {
    SistemaTest::SetUp();
    DataSYS = dtFromQDate(QDate(2024, 5, 10));
    TerminalSYS = QStringLiteral("ESTACAO1");
    banco = std::make_unique<BancoDECLARADO>(
        QStringList{"fAutoCod", "fCliente", "fEndFisc", "fEquipe", "fAgencia", "fAgenciaCLI", "fAgenciaCONTATO",
                    "fGrupo", "fMotorista", "fFornec", "fPessoas", "fVended", "fEmpresa", "fSenha", "fISenha"},
        QList<TabelasLIST>{}, QStringLiteral("cadastros.fdb"));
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

  // The texts of the boxes shown so far.
  QStringList mensagens() const {
    QStringList r;
    for (const auto& p : boxes.requests()) r << p.text;
    return r;
  }
  // Rows of a select on server 1, fields joined by "|".
  QStringList linhas(const QString& s) const { return banco->linhas(s); }
  void sql(const QString& s, const QVariantList& v = {}) { banco->sql(s, v); }

  // Puts the text into the entry as typed (its exit rules run when the bar reads it).
  static void por(TDigite* d, const QString& texto) { d->ME->rSet(texto); }
  // The bar's save without its confirmation boxes; true when it completed.
  static bool salvar(TEpcaBARRA* b) { return b->rSalvar(false, false, false); }
  // The quick search by the bar's first entry.
  static void buscar(TDigite* d, const QString& texto) {
    d->ME->setFocus();
    d->ME->clear();
    d->ME->rSet(texto);
    tecla(d->ME, Qt::Key_Return, QStringLiteral("\r"));
  }

  std::unique_ptr<BancoDECLARADO> banco;
};
