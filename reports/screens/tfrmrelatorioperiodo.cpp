/*
 * Common machinery of the report screens: data reading, failure checks, output and text grids. The
 * bar's buttons lead to rVideo or rImpressora, which call processar; it validates the period, runs
 * the screen's own rProcessamento and checks for failed reads. The screen leaves its result in
 * RelatorioATUAL or FrameATUAL, and only then is it shown or printed. Tables are kept by name in
 * two maps owned by the screen, so they outlive the call that made them.
 */
#include "reports/screens/tfrmrelatorioperiodo.h"
#include "reports/screens/gradelida.h"

#include "app/tiotable.h"
#include "core/datas/tdatetime.h"
#include "core/mensagens/caixas.h"
#include "data/conexoes.h"
#include "data/copiaregistros.h"
#include "data/tqs.h"
#include "data/tts.h"
#include "entry/datas/tdigdata.h"
#include "entry/tme.h"
#include "platform/presenter.h"
#include "reports/relatorio.h"
#include "ui/controles/modelotextos.h"
#include "reports/relatoriobase.h"
#include "reports/screens/tperiodo.h"
#include "reports/screens/tprnbar.h"
#include "ui/impressao/impressao.h"

#include <QHeaderView>
#include <QPrinter>
#include <QTableView>

void rRegistrarCLASSEsRELATORIO() {
  // The static initializer runs once, so later screens skip the registration.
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

// Text that is no valid date comes back trimmed but otherwise unchanged.
QString rDataPARAM(const QString& Texto) {
  const QDate d = rDataDoTEXTO(Texto);
  return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : Texto.trimmed();
}

TfrmRELATORIOperiodo::TfrmRELATORIOperiodo(QWidget* Pai) : QWidget(Pai) {
  rRegistrarCLASSEsRELATORIO();
  // Closing only hides the screen, so it can be shown again with its contents.
  setAttribute(Qt::WA_DeleteOnClose, false);
}

// The maps hold plain pointers owned by the screen. A slot may still be null, which delete
// accepts.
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

namespace {

// rProcessamento under a mark: false, told with Texto, when a read of it failed.
bool processarMARCADO(TfrmRELATORIOperiodo& Tela, const QString& Texto) {
  // Both are cleared because the output methods test RelatorioATUAL first: a report left from an
  // earlier run would win over a new frame.
  Tela.RelatorioATUAL = nullptr;
  Tela.FrameATUAL = nullptr;
  // No report over a range the user did not type: a date of it refused stops here, told
  // once in the words of its entry, whatever the screen reads first (the screen checks
  // the order of the two dates where it reads them).
  if (Tela.Periodo && !Tela.Periodo->rDatasVALIDAS()) return false;
  // A report built on reads that failed would show figures that are not the stored ones
  // (a commission at rate 0, rows missing from a total): it is neither shown nor printed.
  const quint64 marca = rMarcaFALHAS();
  const bool ok = Tela.rProcessamento();
  // A recorded read failure overrides even a true result from rProcessamento; without one, the
  // screen's own answer stands.
  if (!rFalhouDESDE(marca)) return ok;
  const QString motivo = rMotivoDAultimaFALHA().trimmed();
  rMenBIGaviso(Texto + (motivo.isEmpty() ? QString() : QStringLiteral(" ..  ") + motivo.left(300)));
  Tela.RelatorioATUAL = nullptr;
  Tela.FrameATUAL = nullptr;
  return false;
}

}  // namespace

bool TfrmRELATORIOperiodo::processar() {
  return processarMARCADO(*this,
                          QStringLiteral("NÃO  FOI  POSSIVEL  LER  OS  DADOS  DO  RELATÓRIO ..  NADA  FOI  IMPRESSO"));
}

bool rProcessarGRADE(TfrmRELATORIOperiodo& Tela, QTableView& Grade) {
  // A mark of its own is needed because false alone does not tell why. The grid is emptied only if
  // a read failed; another false, such as a refused date, leaves its rows.
  const quint64 marca = rMarcaFALHAS();
  const bool ok = processarMARCADO(
      Tela, QStringLiteral("NÃO  FOI  POSSIVEL  LER  OS  DADOS  DO  RELATÓRIO ..  NADA  FOI  MOSTRADO"));
  if (rFalhouDESDE(marca)) rLimparGRADE(Grade);
  return ok;
}

void TfrmRELATORIOperiodo::rImpressora() {
  if (!processar()) return;
  if (RelatorioATUAL)
    RelatorioATUAL->rPrint();
  else if (FrameATUAL)
    rPrintFRAME(*FrameATUAL);
}

void TfrmRELATORIOperiodo::rVideo() {
  if (!processar()) return;
  if (RelatorioATUAL)
    RelatorioATUAL->rPreview();
  else if (FrameATUAL)
    rPreviewFRAME(*FrameATUAL);
}

TioTable& TfrmRELATORIOperiodo::rTabela(const QString& Nome) {
  // The reference is to the map slot itself, so the new table is stored under its name and later
  // calls find it.
  TioTable*& io = Tabelas[Nome];
  if (!io) {
    io = new TioTable;
    io->rInicializacao(Nome);
  }
  return *io;
}

// Returns the open query on its first row, or null if it threw or did not open. A second call with
// the same name runs on the same TioTable, so finish with the first result before it.
TQs* TfrmRELATORIOperiodo::rConsulta(const QString& Tabela, const QString& SQL, const ArrayString& Valores) {
  TioTable& io = rTabela(Tabela);
  try {
    io.rQs(SQL, Valores);
  } catch (...) {
    return nullptr;
  }
  if (!io.Qs || !io.Qs->rIsOpen()) return nullptr;
  io.Qs->rFirst();
  return io.Qs.data();
}

TTs* TfrmRELATORIOperiodo::rOrdenarTRABALHO(const QString& Tabela, TTs& Origem, const QString& Nome,
                                            const QString& Campo) {
  // Refers to the slot in Trabalhos, so the table rTmp creates belongs to the screen.
  TTs*& destino = rTrabalho(Nome);
  rTabela(Tabela).rTmp(destino, {Campo}, 3, QStringLiteral("C"));
  if (!destino) return nullptr;
  destino->rIniTable(QStringLiteral("oNumREGISTRO"));
  if (!destino->rIsOpen()) return nullptr;
  if (rTemLINHAs(Origem)) rUTILcopiarTABELA(Origem.rDataSET(), destino->rDataSET());
  rRelerTRABALHO(*destino);
  // The index name is the field name after an "o": DESCRICAO gives oDESCRICAO. It is set after the
  // reopening, and the move to the first row follows it.
  destino->rSetINDEXname(QStringLiteral("o") + Campo);
  destino->rFirst();
  return destino;
}

// A row marked AEBECEDEE does not count as data, so a table holding only such rows gives false.
// Both exits go back to the first row, losing the caller's position.
bool rTemLINHAs(TLeituraDADOS& Dados) {
  for (Dados.rFirst(); Dados.rNotEOF(); Dados.rNext())
    if (Dados.rAsString(QStringLiteral("IdentificadorUNIVERSAL"), true) != QStringLiteral("AEBECEDEE")) {
      Dados.rFirst();
      return true;
    }
  Dados.rFirst();
  return false;
}

void rMostrarGRADE(QTableView& Grade, TLeituraDADOS& Dados, const QStringList& Colunas) {
  QStringList titulos, campos;
  QList<bool> datas;
  // A column reads "Title;FIELD;D", where the D, in either case, asks for date formatting.
  for (const QString& c : Colunas) {
    titulos << c.section(u';', 0, 0);
    campos << c.section(u';', 1, 1);
    datas << (c.section(u';', 2, 2).toUpper() == QStringLiteral("D"));
  }
  QList<QStringList> linhas;
  for (Dados.rFirst(); Dados.rNotEOF(); Dados.rNext()) {
    if (Dados.rAsString(QStringLiteral("IdentificadorUNIVERSAL"), true) == QStringLiteral("AEBECEDEE")) continue;
    QStringList linha;
    linha.reserve(campos.size());
    for (qint32 i = 0; i < campos.size(); ++i) {
      QString t = Dados.rAsString(campos.at(i), true).trimmed();
      // Dates as the screens show them, whatever the source keeps.
      if (datas.at(i) && !t.isEmpty()) {
        // Tries the first ten characters as an ISO date, then the typed value: 2024-03-05 10:00
        // becomes 05/03/2024. Years up to 1900 keep the text as read.
        QDate d = QDate::fromString(t.left(10), Qt::ISODate);
        if (!d.isValid()) d = dtToQDate(Dados.rAsDATE(campos.at(i)));
        if (d.isValid() && d.year() > 1900) t = d.toString(QStringLiteral("dd/MM/yyyy"));
      }
      linha << t;
    }
    linhas << linha;
  }
  Dados.rFirst();
  if (TModeloTEXTOs* m = TModeloTEXTOs::rDe(&Grade)) m->rCarregar(titulos, std::move(linhas));
  Grade.resizeColumnsToContents();
}

void rLimparGRADE(QTableView& Grade) {
  if (TModeloTEXTOs* m = TModeloTEXTOs::rDe(&Grade)) m->rLimpar();
}

QTableView* rNovaGRADE(QWidget* Dono, const QString& Nome, const QRect& Area) {
  QTableView* g = rNovaVISTAtextos(Dono, Nome);
  g->setGeometry(Area);
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  return g;
}

// An unknown name gets a null slot, returned by reference for the caller to fill.
TTs*& TfrmRELATORIOperiodo::rTrabalho(const QString& Nome) { return Trabalhos[Nome]; }

void rPreviewFRAME(TRelatorioBASE& Frame) {
  platform::PromptRequest pedido;
  pedido.kind = QStringLiteral("preview");
  pedido.caption = Frame.qrQuickREP.Titulo;
  pedido.buttons = {QStringLiteral("Fechar")};
  // The callback holds the frame by reference, so the frame must live until it has run.
  platform::presenter().present(pedido, [&Frame] {
    Frame.qrQuickREP.rVisualizar();
    return platform::PromptAnswer{0, {}, {}};
  });
}

void rPrintFRAME(TRelatorioBASE& Frame) {
  Frame.rPrepare();
  Frame.qrQuickREP.rImprimir(Printer());
}
