#pragma once
// The fixture of the instalments tests: the system's state in a temporary program
// folder, a declared database (quotes, orders, their instalments, receivables and
// sub-items) as server 1 with the data modules, and three host forms shown offscreen,
// each with the instalments frame as its hosts configure it:
//   - the quote host: quote number, emission date, client; instalments in fOrcaREC,
//     values split automatically;
//   - the order host: order number, emission date, client; instalments in fReceber,
//     typed values kept, a hidden PARCELA column numbered with the order number;
//   - the sub-items host: the order host with three sub-item rows per instalment in
//     fSubRECEBER.
// Each host's edit bar recalculates the instalments before a save, as the real forms do.
#include "app/fv1.h"
#include "business/documentos/regraseventos.h"
#include "business/instalar.h"
#include "business/grades/tdigreceberpagar.h"
#include "business/grades/tfrmsubpagarreceber.h"
#include "core/catalogo/catalogo.h"
#include "core/datas/tdatetime.h"
#include "core/estado/state.h"
#include "data/comandosql.h"
#include "data/conexoes.h"
#include "entry/barra/tepcabarra.h"
#include "entry/datas/tdigdata.h"
#include "entry/formulario.h"
#include "entry/grade/tsg.h"
#include "entry/tdigite.h"
#include "entry/tsoftdigite.h"
#include "business/documentos/tfrmorcaevento.h"
#include "business/documentos/tfrmpedidogeral.h"
#include "tests/support/bancodeclarado.h"
#include "tests/support/caixas.h"
#include "tests/support/consultas.h"
#include "tests/support/fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>

#include <memory>
#include <ostream>

#include "tests/support/textoqt.h"

// The frame as the quote form and the management order form set it.
inline PropriedadesCONTROLE rConfiguracaoPARCELAsORCA() { return TfrmOrcaEVENTO::rConfiguracaoPARCELAs(); }
inline PropriedadesCONTROLE rConfiguracaoPARCELAsPEDIDO() { return TfrmPedidoGERAL::rConfiguracaoPARCELAs(); }

class ParcelasTest : public SistemaTest {
protected:
  void SetUp() override {
    SistemaTest::SetUp();
    if (HasFatalFailure()) return;
    DataSYS = dtFromQDate(QDate(2018, 3, 1));
    TerminalSYS = QStringLiteral("ESTACAO1");
    antesDOsBANCO();
    banco = std::make_unique<BancoDECLARADO>(
        QStringList{"fAutoCod", "fOrca", "fOrcaREC", "fPedi", "fReceber", "fSubRECEBER", "fSubPAGAR"});
    ASSERT_TRUE(banco->ok()) << banco->erro().toStdString();
    ASSERT_TRUE(rCriarMODULOsDADOS());
    rLimparCOMANDOsREGISTRADOs();
    rInstalarNEGOCIO();
  }
  void TearDown() override {
    for (QWidget* f : formularios) delete f;
    delete fV1.data();
    banco.reset();
    rDesconectarTODOSbancos();
    SistemaTest::TearDown();
  }
  // Files the frame reads when it is made.
  virtual void antesDOsBANCO() {}

  QWidget* novoFORMULARIO(const QString& Nome) {
    auto* f = new QWidget;
    f->setObjectName(Nome);
    f->resize(760, 420);
    f->show();
    f->activateWindow();
    QApplication::setActiveWindow(f);
    formularios << f;
    return f;
  }

  // A host: key, emission date and client above the frame, the edit bar below. The bar
  // recalculates the instalments before it writes, and the order numbers them.
  TDigRECEBERpagar* montar(const QString& Nome, const QString& Chave, const QString& Tabela,
                           const PropriedadesCONTROLE& Frame, bool Numerar) {
    form = novoFORMULARIO(Nome);
    const QString recusas = rMontarFORMULARIO(
        form, {{nullptr, "TDigite", "d" + Chave.section(';', 1, 1), {8, 4}, {{"InfoDIGITE", Chave}}},
               {nullptr, "TDigite", "dEMISSAO", {120, 4}, {{"InfoDIGITE", "Emissão;EMISSAO;D;8;0;"}}},
               {nullptr, "TDigite", "dNUM_CLIENTE", {240, 4}, {{"InfoDIGITE", "nº do CLIENTE;NUM_CLIENTE;N;8;0;"}}},
               {nullptr, "TDigRECEBERpagar", "dprRECEBER", {8, 50, 740, 320}, Frame}});
    EXPECT_TRUE(recusas.isEmpty()) << recusas.toStdString();
    chave = form->findChild<TDigite*>("d" + Chave.section(';', 1, 1));
    emissao = form->findChild<TDigite*>(QStringLiteral("dEMISSAO"));
    cliente = form->findChild<TDigite*>(QStringLiteral("dNUM_CLIENTE"));
    frame = form->findChild<TDigRECEBERpagar*>(QStringLiteral("dprRECEBER"));
    const QString campo = RICsys.value(chave->ME->NumRIC).Campo;
    barra = rCriarCONTROLE<TEpcaBARRA>(
        form, QStringLiteral("EpcaBARRA1"), {0, 385},
        {{"PESQdigite1", QVariant::fromValue<QWidget*>(chave)},
         {"TABELAsCADASTRO", QStringList{Tabela + ";o" + campo, frame->SG->TabelaDESTINO + ";o" + campo}}});
    // As the hosts do: the frame's tax totals the header table lacks are not saved.
    rNaoSALVARforaDAStabelas(barra->getTABELAsCADASTRO(), {frame});
    barra->EnterSAVEm = TIPOprocedureMETHOD(frame, [this, Numerar] {
      frame->rCAMPOsCALCULADOs();
      if (Numerar) frame->rPARCELAs(chave->ME->rTexto(), true);
    });
    posTOTAL = rUTILindexTOTAL(Nome);
    if (posTOTAL < 0) rUTILnovoTOTAL(Nome, posTOTAL);
    frame->dTOTAL_DO_ISS->Label_ME->setText(QStringLiteral("Total  impostos"));
    frame->dTOTAL_DA_NOTA->Label_ME->setText(QStringLiteral("Total  GERAL"));
    frame->dALIQ_ISS->Label_ME->setText(QStringLiteral("Aliq.  impostos"));
    ticks(3);
    return frame;
  }
  TDigRECEBERpagar* montarORCAMENTO() {
    return montar(QStringLiteral("frmOrcaPARC"), QStringLiteral("Orçamento;ORCAMENTO;c;10;0;"), QStringLiteral("fOrca"),
                  rConfiguracaoPARCELAsORCA(), false);
  }
  TDigRECEBERpagar* montarPEDIDO(const PropriedadesCONTROLE& extras = {}) {
    PropriedadesCONTROLE p = rConfiguracaoPARCELAsPEDIDO();
    p << extras;
    montar(QStringLiteral("frmPediPARC"), QStringLiteral("Pedido;PEDIDO;N;10;0;"), QStringLiteral("fPedi"), p, true);
    frame->snsDigitarVALORes->setChecked(true);
    return frame;
  }

  // The items total the item frame would have written, and the dates.
  void documento(double Total, const QString& Emissao = QStringLiteral("01/03/2018"),
                 const QString& Inicio = QStringLiteral("01/03/2018")) {
    TotalITENsSYS[posTOTAL].TOTAL_DOS_ITENS = Total;
    emissao->ME->rSet(Emissao);
    frame->ddApartirDE->ME->rSet(Inicio);
  }

  TSG* grade() const { return frame->SG; }
  QString celula(qint32 linha, const QString& campo) const { return grade()->rGetCELL(grade()->RowINI + linha, campo); }
  void escrever(qint32 linha, const QString& campo, const QString& texto) {
    grade()->rSetCELL(grade()->RowINI + linha, campo, texto);
  }
  // The rows as "days|due|value" while any of them is filled.
  QStringList parcelas() const {
    QStringList l;
    for (qint32 r = 0; r < 12; ++r) {
      const QString d = celula(r, "DIAS"), v = celula(r, "VENCIMENTO"), x = celula(r, "VALOR");
      if (d.trimmed().isEmpty() && x.trimmed().isEmpty() && v.trimmed().isEmpty()) continue;
      l << d.trimmed() + "|" + v.trimmed() + "|" + x.trimmed();
    }
    return l;
  }
  QString prazo() const { return frame->sdPRAZO_DE_PAGAMENTO->ME->rTexto().trimmed(); }
  QStringList mensagens() const { return rTextosCAIXAS(boxes); }
  static QStringList linhas(const QString& s) { return BancoDECLARADO::linhas(s); }

  std::unique_ptr<BancoDECLARADO> banco;
  QList<QWidget*> formularios;
  QWidget* form = nullptr;
  TDigite *chave = nullptr, *emissao = nullptr, *cliente = nullptr;
  TDigRECEBERpagar* frame = nullptr;
  TEpcaBARRA* barra = nullptr;
  qint32 posTOTAL = -1;
};
