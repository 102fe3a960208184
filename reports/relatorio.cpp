/*
 * Runs tabular reports over three kinds of data source and lets the user preview them, resize
 * their columns and print them. Each rRelatorio overload first stores its arguments through
 * lembrar, which also copies the report settings into the current TRelatorioBASE frame, and then
 * has that frame build the report. RBA is the index of the current frame in RELATORIOsBASE, while
 * frame 0 keeps the page settings and the declared columns for the frames after it. From rPreview
 * the size dialog leads to tamanhos, which edits the widths, adds a frame, replays the stored call
 * through repetir and schedules the preview again. A report therefore has to be built before it is
 * previewed or printed.
 */
#include "reports/relatorio.h"

#include "reports/logrelatorios.h"
#include "core/texto/convert.h"
#include "core/estado/deferred.h"
#include "ui/impressao/fontes.h"
#include "ui/impressao/impressao.h"
#include "core/texto/lists.h"
#include "core/texto/nomes.h"
#include "ui/caixas/prompts.h"
#include "data/tqs.h"
#include "data/tts.h"
#include "data/ttsandqs.h"
#include "platform/presenter.h"

#include <QApplication>
#include <QRegularExpression>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

// The label is only a hidden carrier for the component. Its frame is created here so that there is
// one to configure before the first rRelatorio call.
TRelatorio::TRelatorio(QWidget* AOwner) : QLabel(AOwner) {
  setObjectName(QStringLiteral("Relatorio"));
  setText(QStringLiteral("Relatorio"));
  QFont f = font();
  f.setPointSize(12);
  setFont(f);
  resize(70, 50);
  setVisible(false);
  rCreateRELATORIO();
}

TRelatorio::~TRelatorio() = default;

std::shared_ptr<TPaginaRELATORIO> TRelatorio::PAGINA() const {
  // Always frame 0, whatever RBA is: the frames added by tamanhos take their page from it in
  // rStarRELATORIO. Null when that frame does not exist.
  return RELATORIOsBASE.empty() || !RELATORIOsBASE[0] ? nullptr : RELATORIOsBASE[0]->PAGINA();
}

void TRelatorio::setPAGINA(const std::shared_ptr<TPaginaRELATORIO>& p) {
  if (!RELATORIOsBASE.empty() && RELATORIOsBASE[0]) RELATORIOsBASE[0]->setPAGINA(p);
}

void TRelatorio::rSetPaisagem(bool Paisagem) {
  // Without a frame 0 page the orientation is dropped silently.
  if (auto p = PAGINA()) p->Paisagem = Paisagem;
}

void TRelatorio::rSetCAMPOS(const QStringList& Value) {
  // slCAMPOS keeps the declared columns untouched; slCAMPOSatual is the working copy whose widths
  // tamanhos rewrites.
  slCAMPOS = Value;
  slCAMPOSatual = Value;
}

void TRelatorio::rCreateRELATORIO() {
  // Growing only when needed keeps the earlier frames, frame 0 above all. Creating again at the
  // same RBA destroys the frame that was there, so pointers taken from rAtual do not survive it.
  if (RELATORIOsBASE.size() < size_t(RBA) + 1) RELATORIOsBASE.resize(size_t(RBA) + 1);
  RELATORIOsBASE[size_t(RBA)] = std::make_unique<TRelatorioBASE>();
  RELATORIOsBASE[size_t(RBA)]->Name = QStringLiteral("RelatorioBASE") + rUTILcodigoALEATORIO();
}

TRelatorioBASE* TRelatorio::rAtual() const {
  return size_t(RBA) < RELATORIOsBASE.size() ? RELATORIOsBASE[size_t(RBA)].get() : nullptr;
}

void TRelatorio::rStarRELATORIO(qint32 Qrel) {
  RBAexec = RBA;
  Qrelatorio = Qrel;
  // A working list without a single digit, such as an empty one, falls back to the declared
  // columns. One that holds digits is kept, which lets the widths edited in tamanhos reach the new
  // frame.
  if (!slCAMPOSatual.join(QString()).contains(QRegularExpression(QStringLiteral("[0-9]")))) slCAMPOSatual = slCAMPOS;
  TRelatorioBASE* f = rAtual();
  if (!f) return;
  f->setCampos(slCAMPOSatual);
  f->SemTOTAL = SemTOTAL;
  f->IsRETRATO = IsRETRATO;
  f->CabeNAfolha = CabeNAfolha;
  f->TamanhoLABELs = TamanhoLABELs;
  f->DELespacoHORIZONTAL = DELespacoHORIZONTAL;
  f->exibirQUADROs = exibirQUADROs;
  f->exibirLOGO = exibirLOGO;
  f->exibirQtdITENs = exibirQtdITENs;
  f->TotalGERAL = TotalGERAL;
  f->TotalPAG = TotalPAG;
  // Hands on the page of frame 0, so a rebuilt report keeps the paper, margins and orientation set
  // for the first one.
  f->setPAGINA(PAGINA());
  f->setConfigCOLsLABEL(CfgCOLsLABEL);
  f->TitGRUPO = TitGRUPO;
  f->TitSubGRUPO = TitSubGRUPO;
}

// Every call is remembered, so that the size dialog rebuilds the report just shown.
void TRelatorio::lembrar(qint32 Qrel, TTs* Ts, TQs* Qs, TTsAndQs* TQ, const ArrayString& Cab, const ArrayString& Rod,
                         const ArrayString& Grupo, const ArrayString& Sub) {
  // The overloads pass one source and null for the other two, so nothing of an earlier call
  // lingers. Qrel must be the number under which repetir calls the same overload again.
  TsLOCAL = Ts;
  QsLOCAL = Qs;
  TQLOCAL = TQ;
  CabecLOCAL = Cab;
  RodapeLOCAL = Rod;
  GrupoLOCAL = Grupo;
  SubGRUPOlocal = Sub;
  rStarRELATORIO(Qrel);
}

void TRelatorio::rRelatorio(TTs& TsORIGEM, const QString& Cabecario) {
  lembrar(1, &TsORIGEM, nullptr, nullptr, {Cabecario}, {}, {}, {});
  if (TRelatorioBASE* f = rAtual()) f->rRelatorio(TsORIGEM, Cabecario);
}

void TRelatorio::rRelatorio(TTs& TsORIGEM, const QString& Cabecario, const QString& Rodape) {
  lembrar(2, &TsORIGEM, nullptr, nullptr, {Cabecario}, {Rodape}, {}, {});
  if (TRelatorioBASE* f = rAtual()) f->rRelatorio(TsORIGEM, Cabecario, Rodape);
}

void TRelatorio::rRelatorio(const ArrayString& Cabecario, TTs& TsORIGEM) {
  lembrar(3, &TsORIGEM, nullptr, nullptr, Cabecario, {}, {}, {});
  if (TRelatorioBASE* f = rAtual()) f->rRelatorio(Cabecario, TsORIGEM);
}

void TRelatorio::rRelatorio(TTs& TsORIGEM, const ArrayString& Cabecario, const ArrayString& Grupo) {
  lembrar(4, &TsORIGEM, nullptr, nullptr, Cabecario, {}, Grupo, {});
  if (TRelatorioBASE* f = rAtual()) f->rRelatorio(TsORIGEM, Cabecario, Grupo);
}

void TRelatorio::rRelatorio(TTs& TsORIGEM, const ArrayString& Cabecario, const ArrayString& Rodape,
                            const ArrayString& Grupo, const ArrayString& SubGRUPO) {
  lembrar(5, &TsORIGEM, nullptr, nullptr, Cabecario, Rodape, Grupo, SubGRUPO);
  if (TRelatorioBASE* f = rAtual()) f->rRelatorio(TsORIGEM, Cabecario, Rodape, Grupo, SubGRUPO);
}

void TRelatorio::rRelatorio(TQs& QsORIGEM, const QString& Cabecario) {
  lembrar(6, nullptr, &QsORIGEM, nullptr, {Cabecario}, {}, {}, {});
  if (TRelatorioBASE* f = rAtual()) f->rRelatorio(QsORIGEM, Cabecario);
}

void TRelatorio::rRelatorio(const ArrayString& Cabecario, TQs& QsORIGEM) {
  lembrar(7, nullptr, &QsORIGEM, nullptr, Cabecario, {}, {}, {});
  if (TRelatorioBASE* f = rAtual()) f->rRelatorio(Cabecario, QsORIGEM);
}

void TRelatorio::rRelatorio(TQs& QsORIGEM, const ArrayString& Cabecario, const ArrayString& Grupo) {
  lembrar(8, nullptr, &QsORIGEM, nullptr, Cabecario, {}, Grupo, {});
  if (TRelatorioBASE* f = rAtual()) f->rRelatorio(QsORIGEM, Cabecario, Grupo);
}

void TRelatorio::rRelatorio(TQs& QsORIGEM, const ArrayString& Cabecario, const ArrayString& Rodape,
                            const ArrayString& Grupo, const ArrayString& SubGRUPO) {
  lembrar(9, nullptr, &QsORIGEM, nullptr, Cabecario, Rodape, Grupo, SubGRUPO);
  if (TRelatorioBASE* f = rAtual()) f->rRelatorio(QsORIGEM, Cabecario, Rodape, Grupo, SubGRUPO);
}

void TRelatorio::rRelatorio(TTsAndQs& TQorigem, const QString& Cabecario) {
  lembrar(10, nullptr, nullptr, &TQorigem, {Cabecario}, {}, {}, {});
  if (TRelatorioBASE* f = rAtual()) f->rRelatorio(TQorigem, Cabecario);
}

void TRelatorio::rRelatorio(const ArrayString& Cabecario, TTsAndQs& TQorigem) {
  lembrar(11, nullptr, nullptr, &TQorigem, Cabecario, {}, {}, {});
  if (TRelatorioBASE* f = rAtual()) f->rRelatorio(Cabecario, TQorigem);
}

void TRelatorio::rRelatorio(TTsAndQs& TQorigem, const ArrayString& Cabecario, const ArrayString& Grupo) {
  lembrar(12, nullptr, nullptr, &TQorigem, Cabecario, {}, Grupo, {});
  if (TRelatorioBASE* f = rAtual()) f->rRelatorio(TQorigem, Cabecario, Grupo);
}

void TRelatorio::rRelatorio(TTsAndQs& TQorigem, const ArrayString& Cabecario, const ArrayString& Rodape,
                            const ArrayString& Grupo, const ArrayString& SubGRUPO) {
  lembrar(13, nullptr, nullptr, &TQorigem, Cabecario, Rodape, Grupo, SubGRUPO);
  if (TRelatorioBASE* f = rAtual()) f->rRelatorio(TQorigem, Cabecario, Rodape, Grupo, SubGRUPO);
}

void TRelatorio::repetir() {
  // Copies: a run remembers its own arguments again.
  const ArrayString cab = CabecLOCAL, rod = RodapeLOCAL, grupo = GrupoLOCAL, sub = SubGRUPOlocal;
  // The four shapes every source has: one header text; header array first; header and
  // group; header, footer, group and sub-group.
  const auto rodar = [&](auto* fonte, qint32 forma) {
    // A source that is null by now leaves the new frame without a report.
    if (!fonte) return;
    switch (forma) {
    case 0: rRelatorio(*fonte, cab.value(0)); break;
    case 1: rRelatorio(cab, *fonte); break;
    case 2: rRelatorio(*fonte, cab, grupo); break;
    default: rRelatorio(*fonte, cab, rod, grupo, sub); break;
    }
  };
  switch (Qrelatorio) {
  case 1: rodar(TsLOCAL.data(), 0); break;
  case 2:
    // Header and footer as single texts exist only for a TTs source, so this call is outside the
    // four shared shapes.
    if (TsLOCAL) rRelatorio(*TsLOCAL, cab.value(0), rod.value(0));
    break;
  case 3:
  case 4:
  // The offsets turn call numbers into shapes: 3 to 5 become 1 to 3 here, while 6 to 9 and 10 to
  // 13 become 0 to 3. Call 4, for instance, is shape 2, header and group.
  case 5: rodar(TsLOCAL.data(), Qrelatorio - 2); break;
  case 6:
  case 7:
  case 8:
  case 9: rodar(QsLOCAL.data(), Qrelatorio - 6); break;
  case 10:
  case 11:
  case 12:
  case 13: rodar(TQLOCAL.data(), Qrelatorio - 10); break;
  default: break;
  }
}

void TRelatorio::rPreview() {
  rRelatoAUX();
  TRelatorioBASE* f = rAtual();
  if (!f) return;
  platform::PromptRequest pedido;
  pedido.kind = QStringLiteral("preview");
  pedido.caption = f->qrQuickREP.Titulo;
  pedido.buttons = {QStringLiteral("Fechar"), QStringLiteral("&Tamanho")};
  const platform::PromptAnswer a = platform::presenter().present(pedido, [f] {
    const int codigo = f->qrQuickREP.rVisualizar();
    // The answer is an index into the buttons above: 1 for "&Tamanho", 0 for any other way of
    // closing.
    return platform::PromptAnswer{codigo == ResultadoTAMANHO ? 1 : 0, {}, {}};
  });
  if (a.button == 1) PedidoRelatoAUX = PedidoRelatoAUXpreview;
  if (PedidoRelatoAUX != PedidoRelatoAUXpreview) return;
  // Cleared before tamanhos, because the preview it schedules comes back through this test and a
  // leftover request would open the size dialog again.
  PedidoRelatoAUX = 0;
  tamanhos();
}

bool TRelatorio::tamanhos() {
  TfrmRelatoAUX* d = frmRelatoAUX;
  const TRelatorioBASE* primeiro = RELATORIOsBASE.empty() ? nullptr : RELATORIOsBASE[0].get();
  if (!d || !primeiro) return false;
  // Edits start from the declared list each time, since the replacement below searches for the
  // declared width. Earlier edits are not lost: TamCHARs still holds them, the grid shows them and
  // they are applied again.
  slCAMPOSatual = slCAMPOS;
  const ArrayInfoField& colunas = primeiro->AInfoField;
  const qint32 n = qint32(colunas.size());
  if (TamCHARs.isEmpty())
    for (const InfoField& c : colunas) TamCHARs << c.Tamanho;
  QTableWidget* grade = d->sbTamanhoCAMPOs;
  grade->clearContents();
  grade->setRowCount(std::max(33, n));
  grade->setColumnWidth(0, 270);
  grade->setColumnWidth(1, 33);
  QStringList rotulos;
  for (qint32 i = 0; i < n; ++i) {
    grade->setItem(i, 0, new QTableWidgetItem(colunas[i].LabelField));
    grade->setItem(i, 1, new QTableWidgetItem(QString::number(TamCHARs.value(i))));
    rotulos << colunas[i].LabelField;
  }

  platform::PromptRequest pedido;
  pedido.kind = QStringLiteral("tamanhos");
  pedido.caption = d->windowTitle();
  pedido.buttons = {d->bbOK->text()};
  pedido.items = rotulos;
  pedido.value = d->leTamFONTE->text();
  const platform::PromptAnswer a = platform::presenter().present(pedido, [d] {
    d->exec();
    return platform::PromptAnswer{d->IsOK ? 0 : -1, d->leTamFONTE->text(), {}};
  });
  // The answer is written back to the dialog, so the code below reads the same state whether the
  // dialog or the presenter itself gave it.
  d->IsOK = a.button == 0;
  d->leTamFONTE->setText(a.text);

  // 0 stands when neither orientation is checked; rStarRELATORIO copies the value to the new
  // frame.
  IsRETRATO = 0;
  if (d->rrRETRATO->isChecked()) IsRETRATO = 1;
  if (d->rrPAISAGEM->isChecked()) IsRETRATO = 2;

  bool mudou = false;
  if (d->IsOK)
    for (qint32 i = 0; i < n; ++i) {
      const QTableWidgetItem* celula = grade->item(i, 1);
      const qint32 c = celula ? rUTILstrToINT(celula->text()) : 0;
      const qint32 declarado = colunas[i].Tamanho;
      // Skips widths that are not positive, unchanged, or no more than a quarter of the declared
      // one. With 40 declared, 10 is ignored and 11 is taken.
      if (c <= 0 || c == declarado || c <= declarado / 4 || i >= slCAMPOSatual.size()) continue;
      QString linha;
      // The semicolons make the whole number match: going from 40 to 30 replaces ";40;" and leaves
      // a ";140;" alone.
      rUTILtrocar(slCAMPOSatual[i], u';' + QString::number(declarado) + u';', u';' + QString::number(c) + u';', false,
                  linha);
      slCAMPOSatual[i] = linha;
      CabeNAfolha = false;
      DELespacoHORIZONTAL = false;
      TamanhoLABELs = false;
      while (TamCHARs.size() <= i) TamCHARs << 0;
      TamCHARs[i] = c;
      mudou = true;
    }

  const qint32 fonte = rUTILstrToINT(d->leTamFONTE->text());
  // A font size of 5 or less counts as no choice; with no width changed either, there is nothing
  // to rebuild.
  if (fonte <= 5 && !mudou) return false;
  // The rebuilt report gets a frame of its own, because frame 0 must survive as the source of the
  // page and the declared widths.
  ++RBA;
  rCreateRELATORIO();
  // Set before repetir, so the font is in place when the report is built.
  if (TRelatorioBASE* novo = rAtual(); novo && fonte > 5) novo->Font.setPointSize(fonte);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    repetir();
  } catch (...) {
    // the preview of the new frame opens all the same
    rUTILlogFALHA(lcRelatorios, QStringLiteral("remontar o relatório"));
  }
  QApplication::restoreOverrideCursor();
  // The preview opens again for the screen that asked for it.
  QPointer<TRelatorio> eu(this);
  // The screen's section is read now, as its TTelaIMPRESSAO may be gone when the call runs, and is
  // made current again for the length of the preview. The QPointer turns the call into nothing if
  // this object has been deleted meanwhile.
  rUTILdispararMETODO(TIPOprocedureMETHOD(this, [eu, tela = TTelaIMPRESSAO::rAtual()] {
    const TTelaIMPRESSAO impressao(tela);
    if (eu) eu->rPreview();
  }));
  return true;
}

void TRelatorio::rPrint() {
  // Prints the current frame, so after a resize it is the rebuilt report that goes to the printer.
  // The result of rImprimir is not passed on.
  if (TRelatorioBASE* f = rAtual()) f->qrQuickREP.rImprimir(Printer());
}

void rRELATORIOinstalarGRID() {
  // Registers the factory through which grids obtain a report as an IRelatorioGRID. The new object
  // is a child of Dono, which deletes it; with a null Dono that falls to the caller.
  rDefinirFABRICArelatorioGRID([](QWidget* Dono) -> IRelatorioGRID* { return new TRelatorio(Dono); });
}
