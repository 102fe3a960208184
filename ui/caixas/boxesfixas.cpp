/*
 * Asks questions and shows notices in five box sizes with fixed OK, SIM and NÃO buttons, fitting
 * the memo font to the text. A call fetches the form, prepares text, font and buttons, hides the
 * box if it is still open, and then shows it modally or leaves it open. Preparation comes first
 * because modalFIXO reads the captions and their order from the form's buttons. The helpers accept
 * a null form, in which case a modal call sends just the request. rUIinstalarCAIXAS offers the
 * same forms to the core routines.
 */
#include "ui/caixas/boxes.h"
#include "ui/caixas/boxespartes.h"
#include "ui/controles/entrycontrols.h"
#include "ui/impressao/fontes.h"
#include "ui/impressao/impressao.h"
#include "core/texto/textcase.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMessageBox>

#include <algorithm>

using namespace caixas;

// Fixed-button boxes.

TfrmMenFIXO::TfrmMenFIXO(const QString& Nome, QSize Cliente, QRect Caixa, int TopoBOTOES, const QFont& FonteMEMO,
                         qint32 Base)
    : TimerMENSAGEM(
          3000, [this] { TimerMENSAGEMTimer(); }, this),
      FonteBASE(Base) {
  moldarJANELA(this, Nome, Cliente);
  Memo = novoMEMO(this, Caixa, FonteMEMO);
  BitBtnOK = novoBOTAO(this, QStringLiteral("BitBtnOK"), QStringLiteral("OK"),
                       QRect(8, TopoBOTOES, LarguraBOTAO, AlturaBOTAO));
  // SIM takes the same place as OK; mostrarOK and perguntarFIXO do not show the two together.
  BitBtnSIM = novoBOTAO(this, QStringLiteral("BitBtnSIM"), QStringLiteral("SIM"),
                        QRect(8, TopoBOTOES, LarguraBOTAO, AlturaBOTAO));
  BitBtnNAO = novoBOTAO(this, QStringLiteral("BitBtnNAO"), QStringLiteral("NÃO"),
                        QRect(92, TopoBOTOES, LarguraBOTAO, AlturaBOTAO));
  BitBtnSIM->hide();
  BitBtnNAO->hide();
  connect(BitBtnOK, &QPushButton::clicked, this, [this] { rClicar(BitBtnOK, true); });
  connect(BitBtnSIM, &QPushButton::clicked, this, [this] { rClicar(BitBtnSIM, true); });
  connect(BitBtnNAO, &QPushButton::clicked, this, [this] { rClicar(BitBtnNAO, false); });
  BitBtnSIM->installEventFilter(this);
  BitBtnNAO->installEventFilter(this);
  // A scroll area receives its mouse events on the viewport, so the filter goes there and not on
  // the memo.
  Memo->viewport()->installEventFilter(this);
}

// Records the answer before done() ends the dialog. After a modal show, modalFIXO sets Resposta
// again from the answered caption.
void TfrmMenFIXO::rClicar(QPushButton* Botao, bool Valor) {
  Resposta = Valor;
  BotaoCLICADO = Botao;
  done(Valor ? QDialog::Accepted : QDialog::Rejected);
}

// Counts the lines the text fills once wrapped at the memo's present width and font, so both must
// be set before the call. Empty text gives 0, and one final line break adds nothing: "a\n\nb\n" is
// cut to three paragraphs and, with short ones, gives 3.
qint32 TfrmMenFIXO::rLinhasMEMO(const QString& Texto) const {
  QString t = comQUEBRAsLF(Texto);
  if (t.isEmpty()) return 0;
  if (t.endsWith(QLatin1Char('\n'))) t.chop(1);
  // The document margin takes space on both sides of the text.
  const qreal largura = Memo->width() - 2 * Memo->document()->documentMargin();
  QTextOption opcao;
  // A word wider than the memo is broken inside, so that it still counts as several lines.
  opcao.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  qint32 total = 0;
  for (const QString& paragrafo : t.split(QLatin1Char('\n'))) {
    QTextLayout layout(paragrafo, Memo->font(), &rUTILdispositivoMEDIDA());
    layout.setTextOption(opcao);
    layout.beginLayout();
    qint32 n = 0;
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
      // The width decides where this line ends, and so where the next createLine starts.
      l.setLineWidth(largura);
      ++n;
    }
    layout.endLayout();
    // An empty paragraph still takes up one line.
    total += std::max(n, 1);
  }
  return total;
}

// The order matters: rAntesPREPARAR may change the memo's width, then the base font is restored,
// then the lines are counted, and the final size follows from that count and the length.
// rDepoisPREPARAR comes last because it may measure with the final font.
void TfrmMenFIXO::rPreparar(const QString& Texto, bool SIM, bool NAO, bool OK) {
  BitBtnSIM->setVisible(SIM);
  BitBtnNAO->setVisible(NAO);
  BitBtnOK->setVisible(OK);
  rAntesPREPARAR();
  const QString texto = comQUEBRAsLF(Texto);
  Memo->setPlainText(texto);
  QFont f = Memo->font();
  // Without this reset the lines would be counted in the size left by the previous text. A base of
  // 0 skips it, which suits TfrmMenSmall because its size rule ignores the line count.
  if (FonteBASE > 0) {
    f.setPointSize(FonteBASE);
    Memo->setFont(f);
  }
  // The length is that of the text as given, so a CR LF pair counts as two characters here
  // although it makes one line break.
  f.setPointSize(rTamanhoFONTE(rLinhasMEMO(Texto), qint32(Texto.size())));
  Memo->setFont(f);
  Memo->setPlainText(texto);
  Resposta = false;
  rDepoisPREPARAR();
}

// Swaps the two buttons between left positions 8 and 92 and chains the tab order to match the
// request.
void TfrmMenFIXO::rPosicionarSIMnao(bool SIMaESQUERDA, qint32 OrdemSIM) {
  BitBtnSIM->move(SIMaESQUERDA ? 8 : 92, BitBtnSIM->y());
  BitBtnNAO->move(SIMaESQUERDA ? 92 : 8, BitBtnNAO->y());
  // Tab order among the three buttons: SIM at position OrdemSIM (clamped).
  QList<QWidget*> ordem{BitBtnOK, BitBtnNAO};
  // OrdemSIM 1 gives OK, SIM, NÃO; 7 is clamped to 2 and gives OK, NÃO, SIM.
  ordem.insert(std::clamp<qsizetype>(OrdemSIM, 0, ordem.size()), BitBtnSIM);
  for (qsizetype i = 1; i < ordem.size(); ++i) QWidget::setTabOrder(ordem[i - 1], ordem[i]);
}

// Keeps the keyboard focus on the buttons: a mouse click in the memo hands it to SIM, or to OK
// when SIM is hidden, and "+" on SIM or NÃO moves it to the other one.
bool TfrmMenFIXO::eventFilter(QObject* Objeto, QEvent* Evento) {
  if (Objeto == Memo->viewport() &&
      (Evento->type() == QEvent::MouseButtonPress || Evento->type() == QEvent::MouseButtonDblClick ||
       Evento->type() == QEvent::MouseButtonRelease)) {
    (BitBtnSIM->isVisibleTo(this) ? BitBtnSIM : BitBtnOK)->setFocus();
  } else if ((Objeto == BitBtnSIM || Objeto == BitBtnNAO) && Evento->type() == QEvent::KeyPress &&
             static_cast<QKeyEvent*>(Evento)->text() == QStringLiteral("+")) {
    (Objeto == BitBtnSIM ? BitBtnNAO : BitBtnSIM)->setFocus();
    // The "+" is used up here; the memo's mouse events go on to the base class.
    return true;
  }
  return QDialog::eventFilter(Objeto, Evento);
}

void TfrmMenFIXO::showEvent(QShowEvent* Evento) {
  QDialog::showEvent(Evento);
  // Each show sets the focus anew: on NÃO when EscolhaNAO asks for it and the button is shown,
  // otherwise on SIM. An OK box is left as it is.
  if (BitBtnSIM->isVisibleTo(this)) (EscolhaNAO && BitBtnNAO->isVisibleTo(this) ? BitBtnNAO : BitBtnSIM)->setFocus();
}

void TfrmMenFIXO::TimerMENSAGEMTimer() {
  // Only brings the box back while this program is the active one.
  if (!aplicacaoATIVA()) return;
  show();
  raise();
  activateWindow();
}

TfrmMenSmall::TfrmMenSmall()
    : TfrmMenFIXO(QStringLiteral("frmMenSmall"), {352, 116}, {8, 8, 337, 65}, 84,
                  rUTILfonte(QStringLiteral("MS Sans Serif"), 10), 0) {}

// Goes by length alone: 35 characters give 14, 36 to 60 give 12, and 61 or more give 8.
qint32 TfrmMenSmall::rTamanhoFONTE(qint32, qint32 Comprimento) const {
  return porCOMPRIMENTO(Comprimento, {{36, 14}, {61, 12}}, 8);
}

TfrmMenBIG::TfrmMenBIG()
    : TfrmMenFIXO(QStringLiteral("frmMenBIG"), {392, 186}, {8, 8, 373, 133}, 152,
                  rUTILfonte(QStringLiteral("Arial"), 10), 10) {}

// More lines call for smaller type: 60 characters give 16 on up to four lines but 12 on five.
// Between 211 and 220 characters, three or four lines give 12 while one or two give 10.
qint32 TfrmMenBIG::rTamanhoFONTE(qint32 Linhas, qint32 Comprimento) const {
  if (Linhas >= 5) return porCOMPRIMENTO(Comprimento, {{41, 14}, {71, 12}, {100, 10}}, 8);
  if (Linhas >= 3) return porCOMPRIMENTO(Comprimento, {{51, 18}, {85, 16}, {121, 14}, {221, 12}}, 10);
  return porCOMPRIMENTO(Comprimento, {{51, 18}, {85, 16}, {121, 14}, {211, 12}}, 10);
}

namespace {
// The rule of the two wide boxes.
qint32 tamanhoBIG2e4(qint32 Linhas, qint32 Comprimento) {
  // For 150 characters this gives 14 with five lines or more, and 16 with fewer.
  if (Linhas >= 5) return porCOMPRIMENTO(Comprimento, {{41, 20}, {71, 18}, {100, 16}, {200, 14}}, 12);
  if (Linhas >= 3) return porCOMPRIMENTO(Comprimento, {{51, 22}, {85, 20}, {121, 18}, {221, 16}}, 14);
  return porCOMPRIMENTO(Comprimento, {{51, 22}, {85, 20}, {121, 18}, {211, 16}}, 14);
}
}  // namespace

TfrmMenBIG2::TfrmMenBIG2()
    : TfrmMenFIXO(QStringLiteral("frmMenBIG2"), {390, 308}, {8, 8, 373, 241}, 268,
                  rUTILfonte(QStringLiteral("Arial"), 10), 10) {
  // Starts at 395, beyond the box's width of 390; rMenBIG2simNAOb widens the box to bring it into
  // view.
  iPARE = novoPARE(this, QStringLiteral("iPARE"), {395, 8, 83, 242});
}

qint32 TfrmMenBIG2::rTamanhoFONTE(qint32 Linhas, qint32 Comprimento) const {
  return tamanhoBIG2e4(Linhas, Comprimento);
}

TfrmMenBIG3::TfrmMenBIG3()
    : TfrmMenFIXO(QStringLiteral("frmMenBIG3"), {394, 530}, {8, 8, 374, 478}, 496,
                  rUTILfonte(QStringLiteral("Arial"), 12), 12) {
  // Both pictures start at 520, outside the normal width of 394.
  iPARE = novoPARE(this, QStringLiteral("iPARE"), {520, 8, 83, 242});
  iPARE2 = novoPARE(this, QStringLiteral("iPARE2"), {520, 258, 83, 242});
}

// rMenBIG3simNAO can widen the memo, so its width is put back before rPreparar counts lines
// against it.
void TfrmMenBIG3::rAntesPREPARAR() { Memo->resize(374, Memo->height()); }

// Many lines or a long text fall straight to 12, the base size. Otherwise the length decides: 300
// characters give 16, and 441 to 580 give 14.
qint32 TfrmMenBIG3::rTamanhoFONTE(qint32 Linhas, qint32 Comprimento) const {
  if (Linhas >= 21 || Comprimento > 580) return 12;
  return porCOMPRIMENTO(Comprimento, {{103, 22}, {179, 20}, {255, 18}, {441, 16}}, 14);
}

TfrmMenBIG4::TfrmMenBIG4()
    : TfrmMenFIXO(QStringLiteral("frmMenBIG4"), {890, 308}, {8, 8, 504, 241}, 268,
                  rUTILfonte(QStringLiteral("Arial"), 10), 10) {
  iPARE = novoPARE(this, QStringLiteral("iPARE"), {520, 8, 83, 242});
}

qint32 TfrmMenBIG4::rTamanhoFONTE(qint32 Linhas, qint32 Comprimento) const {
  return tamanhoBIG2e4(Linhas, Comprimento);
}

// Allows the vertical scroll bar just when the wrapped lines, at the final font, need more height
// than the memo has. It is decided again for each text, since the form is reused.
void TfrmMenBIG4::rDepoisPREPARAR() {
  const qreal altura = rLinhasMEMO(Memo->toPlainText()) * QFontMetricsF(Memo->font()).lineSpacing() +
                       2 * Memo->document()->documentMargin();
  Memo->setVerticalScrollBarPolicy(altura > Memo->height() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

namespace {

// Hides a box left open by an earlier call that did not wait, so the next show starts from a
// hidden window. Null passes through.
TfrmMenFIXO* fechado(TfrmMenFIXO* f) {
  if (f && f->isVisible()) f->hide();
  return f;
}

// Shows a prepared fixed-button box modally; the answer is true for OK and SIM.
bool modalFIXO(TfrmMenFIXO* f, const QString& texto, bool pergunta, bool simAesquerda = true) {
  PromptRequest pedido;
  pedido.kind = pergunta ? QStringLiteral("simnao") : QStringLiteral("aviso");
  pedido.caption = CaptionBOXsys;
  pedido.text = texto;
  QList<QPushButton*> mostrados;
  if (f) {
    // Taken from the buttons' positions, so rPosicionarSIMnao has to run before this.
    mostrados = mostradosPorPOSICAO({f->BitBtnOK, f->BitBtnSIM, f->BitBtnNAO});
    pedido.buttons = textosDE(mostrados);
  } else if (pergunta) {
    // Repeats the order the form would show, left to right.
    pedido.buttons = simAesquerda ? QStringList{"SIM", "NÃO"} : QStringList{"NÃO", "SIM"};
  } else {
    pedido.buttons = QStringList{"OK"};
  }
  const PromptAnswer a =
      apresentar(f, pedido, f ? &f->TimerMENSAGEM : nullptr, mostrados, f ? &f->BotaoCLICADO : nullptr);
  const QString b = botaoRESPONDIDO(pedido, a);
  // A box closed without a button gives an empty caption, hence false.
  const bool resposta = b == QStringLiteral("SIM") || b == QStringLiteral("OK");
  if (f) f->Resposta = resposta;
  return resposta;
}

// An OK box: modal with Esperar, else left open.
void mostrarOK(TfrmMenFIXO* f, const QString& texto, bool esperar) {
  if (f) {
    f->rPreparar(texto, false, false, true);
    fechado(f);
  }
  // With no form and no waiting, nothing is shown.
  if (esperar) {
    modalFIXO(f, comQUEBRAsLF(texto), false);
  } else if (f) {
    f->show();
    f->raise();
    // Paints at once, so the text can be read even if the caller goes on working before the event
    // loop runs again.
    f->repaint();
  }
}

// OK is not offered here, so true means SIM.
bool perguntarFIXO(TfrmMenFIXO* f, const QString& texto, bool simAesquerda, qint32 ordemSIM) {
  if (f) {
    f->rPreparar(texto, true, true, false);
    fechado(f);
    f->rPosicionarSIMnao(simAesquerda, ordemSIM);
  }
  return modalFIXO(f, comQUEBRAsLF(texto), true, simAesquerda);
}

// Prepares with the joined lines, then shows each line as one memo line.
void prepararLINHAS(TfrmMenFIXO* f, const ArrayString& linhas, bool sim, bool nao, bool ok) {
  // The font is chosen from the lines joined without separators, so the breaks count neither as
  // characters nor as lines: {"ab", "cd"} is measured as the four characters "abcd" and then shown
  // on two lines.
  if (!f) return;
  f->rPreparar(linhas.join(QString()), sim, nao, ok);
  f->Memo->clear();
  f->Memo->setPlainText(linhas.join(QLatin1Char('\n')));
}

}  // namespace

TfrmMenSmall* TfrmMenSmall::garantir() { return garantirFORM(frmMenSmall); }
TfrmMenBIG* TfrmMenBIG::garantir() { return garantirFORM(frmMenBIG); }
TfrmMenBIG2* TfrmMenBIG2::garantir() { return garantirFORM(frmMenBIG2); }
TfrmMenBIG3* TfrmMenBIG3::garantir() { return garantirFORM(frmMenBIG3); }
TfrmMenBIG4* TfrmMenBIG4::garantir() { return garantirFORM(frmMenBIG4); }

// This and the four routines below prepare a box without showing it, and do nothing when there is
// no form.
void rMenSmallPREPARAR(const QString& Texto, bool SIM, bool NAO, bool OK) {
  if (auto* f = TfrmMenSmall::garantir()) f->rPreparar(Texto, SIM, NAO, OK);
}
void rMenBIGpreparar(const QString& Texto, bool SIM, bool NAO, bool OK) {
  if (auto* f = TfrmMenBIG::garantir()) f->rPreparar(Texto, SIM, NAO, OK);
}
void rMenBIG2preparar(const QString& Texto, bool SIM, bool NAO, bool OK) {
  if (auto* f = TfrmMenBIG2::garantir()) f->rPreparar(Texto, SIM, NAO, OK);
}
void rPreparaMenBIG3(const QString& Texto, bool SIM, bool NAO, bool OK) {
  if (auto* f = TfrmMenBIG3::garantir()) f->rPreparar(Texto, SIM, NAO, OK);
}
void rMenBIG4preparar(const QString& Texto, bool SIM, bool NAO, bool OK) {
  if (auto* f = TfrmMenBIG4::garantir()) f->rPreparar(Texto, SIM, NAO, OK);
}

namespace {

// Creates the form if needed, for showing; formaEXISTENTE is its counterpart for hiding.
TfrmMenFIXO* formaFIXA(CaixaFIXA Caixa) {
  switch (Caixa) {
  case CaixaFIXA::Small: return TfrmMenSmall::garantir();
  case CaixaFIXA::BIG: return TfrmMenBIG::garantir();
  case CaixaFIXA::BIG2: return TfrmMenBIG2::garantir();
  case CaixaFIXA::BIG3: return TfrmMenBIG3::garantir();
  case CaixaFIXA::BIG4: return TfrmMenBIG4::garantir();
  }
  return nullptr;
}

// Returns just what already exists, so that hiding a box does not first create it.
TfrmMenFIXO* formaEXISTENTE(CaixaFIXA Caixa) {
  switch (Caixa) {
  case CaixaFIXA::Small: return frmMenSmall.data();
  case CaixaFIXA::BIG: return frmMenBIG.data();
  case CaixaFIXA::BIG2: return frmMenBIG2.data();
  case CaixaFIXA::BIG3: return frmMenBIG3.data();
  case CaixaFIXA::BIG4: return frmMenBIG4.data();
  }
  return nullptr;
}

// The boxes' forms behind the routines of core/mensagens/caixas.h.
class MostradorFORMAS final : public MostradorCAIXAS {
public:
  void rMostrar(CaixaFIXA Caixa, const QString& Texto, bool Esperar) override {
    mostrarOK(formaFIXA(Caixa), Texto, Esperar);
  }
  void rEsconder(CaixaFIXA Caixa) override {
    if (TfrmMenFIXO* f = formaEXISTENTE(Caixa)) f->hide();
  }
  void rInformar(const QString& Texto) override { rInformarFORMA(Texto); }
};

}  // namespace

void rUIinstalarCAIXAS() {
  // Static, so the pointer handed over stays valid after this function returns.
  static MostradorFORMAS mostrador;
  rInstalarCAIXAS(&mostrador);
}

// Works as mostrarOK does, but keeps each entry of Linhas on a line of its own through
// prepararLINHAS.
void rMenBIG3(bool Esperar, const ArrayString& Linhas) {
  TfrmMenBIG3* f = TfrmMenBIG3::garantir();
  prepararLINHAS(f, Linhas, false, false, true);
  fechado(f);
  if (Esperar) {
    modalFIXO(f, Linhas.join(QLatin1Char('\n')), false);
  } else if (f) {
    f->show();
    f->raise();
    f->repaint();
  }
}

bool rMenSmallSIMnao(const QString& Texto) { return perguntarFIXO(TfrmMenSmall::garantir(), Texto, true, 1); }
// NÃO stands at the left, and 7 puts SIM last in the tab order; the focus still starts on SIM.
bool rMenSmallNAOsim(const QString& Texto) { return perguntarFIXO(TfrmMenSmall::garantir(), Texto, false, 7); }
bool rMenSmallNAOsimPADRAOnao(const QString& Texto) {
  TfrmMenSmall* f = TfrmMenSmall::garantir();
  // showEvent reads this flag while the question opens. It is cleared afterwards because the form
  // is shared, and later questions would otherwise start on NÃO too.
  if (f) f->EscolhaNAO = true;
  const bool r = perguntarFIXO(f, Texto, false, 7);
  if (f) f->EscolhaNAO = false;
  return r;
}
bool rMenBIGsimNAO(const QString& Texto) { return perguntarFIXO(TfrmMenBIG::garantir(), Texto, true, 1); }
// SIM stands at the left here and has the first focus.
bool rMenBIG2naoSIM(const QString& Texto) { return perguntarFIXO(TfrmMenBIG2::garantir(), Texto, true, 1); }

// Asks with the stop picture in view. The box is widened to 504, which covers the picture's right
// edge at 395 + 83 = 478, and is narrowed again once modalFIXO returns with the answer.
bool rMenBIG2simNAOb(const QString& Texto) {
  TfrmMenBIG2* f = TfrmMenBIG2::garantir();
  if (!f) return perguntarFIXO(nullptr, Texto, true, 1);
  f->rPreparar(Texto, true, true, false);
  fechado(f);
  f->rPosicionarSIMnao(true, 1);
  f->iPARE->show();
  f->resize(504, f->height());
  const bool r = modalFIXO(f, comQUEBRAsLF(Texto), true);
  f->resize(398, f->height());
  f->iPARE->hide();
  return r;
}

bool rMenBIG2simNAOlinhas(const ArrayString& Linhas) {
  TfrmMenBIG2* f = TfrmMenBIG2::garantir();
  prepararLINHAS(f, Linhas, true, true, false);
  fechado(f);
  if (f) f->rPosicionarSIMnao(true, 1);
  return modalFIXO(f, Linhas.join(QLatin1Char('\n')), true);
}

// Largura 1 widens the box to 500 and 6 to 1000, with the memo 26 narrower; other values keep the
// present width. The widening follows prepararLINHAS, so the font has been chosen for the narrow
// memo of 374.
bool rMenBIG3simNAO(const ArrayString& Linhas, qint32 Largura) {
  TfrmMenBIG3* f = TfrmMenBIG3::garantir();
  prepararLINHAS(f, Linhas, true, true, false);
  fechado(f);
  if (f) {
    f->rPosicionarSIMnao(true, 1);
    if (Largura == 1) {
      f->resize(500, f->height());
      f->Memo->resize(474, f->Memo->height());
    } else if (Largura == 6) {
      f->resize(1000, f->height());
      f->Memo->resize(974, f->Memo->height());
    }
  }
  const bool r = modalFIXO(f, Linhas.join(QLatin1Char('\n')), true);
  // The form is reused, so a call that passed a positive Largura goes back to the narrow size.
  if (f && Largura > 0) {
    f->resize(400, f->height());
    f->Memo->resize(374, f->Memo->height());
  }
  return r;
}
