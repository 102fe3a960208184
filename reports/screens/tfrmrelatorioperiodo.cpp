#include "reports/screens/tfrmrelatorioperiodo.h"

#include "app/tiotable.h"
#include "data/tts.h"
#include "entry/datas/tdigdata.h"
#include "entry/tme.h"
#include "platform/presenter.h"
#include "reports/relatorio.h"
#include "reports/relatoriobase.h"
#include "reports/screens/tperiodo.h"
#include "reports/screens/tprnbar.h"
#include "ui/impressao/impressao.h"

#include <QPrinter>

void rRegistrarCLASSEsRELATORIO() {
  static const bool feito = [] {
    rRegistrarCLASSEcontrole<TPeriodo>();
    rRegistrarCLASSEcontrole<TPRNbar>();
    return true;
  }();
  Q_UNUSED(feito);
}

void rRelerTRABALHO(TTs& Ts) {
  Ts.rReOPEN();
  Ts.rFirst();
}

QString rDataPARAM(const QString& Texto) {
  const QDate d = rDataDoTEXTO(Texto);
  return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : Texto.trimmed();
}

TfrmRELATORIOperiodo::TfrmRELATORIOperiodo(QWidget* Pai) : QWidget(Pai) {
  rRegistrarCLASSEsRELATORIO();
  setAttribute(Qt::WA_DeleteOnClose, false);
}

TfrmRELATORIOperiodo::~TfrmRELATORIOperiodo() {
  for (auto& t : Trabalhos) delete t.second;
  for (auto& t : Tabelas) delete t.second;
}

void TfrmRELATORIOperiodo::rLigarBARRA() {
  if (!PRNbar) return;
  PRNbar->VideoChama = TIPOprocedureMETHOD(this, [this] { rVideo(); });
  PRNbar->ImprimirChama = TIPOprocedureMETHOD(this, [this] { rImpressora(); });
}

QWidget* TfrmRELATORIOperiodo::rPrimeiroCONTROLE() const { return Periodo ? Periodo->ddDataINI->ME : nullptr; }

void TfrmRELATORIOperiodo::rExibir() {
  show();
  raise();
  activateWindow();
  if (QWidget* w = rPrimeiroCONTROLE()) w->setFocus();
}

void TfrmRELATORIOperiodo::rImpressora() {
  RelatorioATUAL = nullptr;
  FrameATUAL = nullptr;
  if (!rProcessamento()) return;
  if (RelatorioATUAL)
    RelatorioATUAL->rPrint();
  else if (FrameATUAL)
    rPrintFRAME(*FrameATUAL);
}

void TfrmRELATORIOperiodo::rVideo() {
  RelatorioATUAL = nullptr;
  FrameATUAL = nullptr;
  if (!rProcessamento()) return;
  if (RelatorioATUAL)
    RelatorioATUAL->rPreview();
  else if (FrameATUAL)
    rPreviewFRAME(*FrameATUAL);
}

TioTable& TfrmRELATORIOperiodo::rTabela(const QString& Nome) {
  TioTable*& io = Tabelas[Nome];
  if (!io) {
    io = new TioTable;
    io->rInicializacao(Nome);
  }
  return *io;
}

TTs*& TfrmRELATORIOperiodo::rTrabalho(const QString& Nome) { return Trabalhos[Nome]; }

void rPreviewFRAME(TRelatorioBASE& Frame) {
  platform::PromptRequest pedido;
  pedido.kind = QStringLiteral("preview");
  pedido.caption = Frame.qrQuickREP.Titulo;
  pedido.buttons = {QStringLiteral("Fechar")};
  platform::presenter().present(pedido, [&Frame] {
    Frame.qrQuickREP.rVisualizar();
    return platform::PromptAnswer{0, {}, {}};
  });
}

void rPrintFRAME(TRelatorioBASE& Frame) {
  Frame.rPrepare();
  Frame.qrQuickREP.rImprimir(Printer());
}
