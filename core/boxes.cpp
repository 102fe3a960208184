/*
 * Builds the message, question, list and typed-answer boxes, each a reusable window kept in a
 * global pointer and created on first use when a GUI application exists. A call prepares the
 * window (text, sizes, buttons), describes the question in a PromptRequest and passes both to the
 * presenter through apresentar, whose callback runs the real dialog. The answer comes back as an
 * index into the request's button texts, so the buttons must be laid out before those texts are
 * collected. Without a window the request goes out alone. Since windows are shared between calls,
 * results and temporary sizes are reset around each question.
 */
#include "core/boxes.h"
#include "core/textcase.h"

#include "core/entrycontrols.h"
#include "core/fontes.h"
#include "core/impressao.h"
#include "platform/presenter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>
#include <initializer_list>
#include <utility>

// A QPointer turns null when its window is destroyed, so the next garantir builds a new window
// instead of using a dangling address.
QPointer<TfrmMenSmall> frmMenSmall;
QPointer<TfrmMenBIG> frmMenBIG;
QPointer<TfrmMenBIG2> frmMenBIG2;
QPointer<TfrmMenBIG3> frmMenBIG3;
QPointer<TfrmMenBIG4> frmMenBIG4;
QPointer<TfrmMensagem> frmMensagem;
QPointer<TfrmMenLISTA> frmMenLISTA;
QPointer<TfrmPerguntaNEW> frmPerguntaNEW;

namespace {

using platform::PromptAnswer;
using platform::PromptRequest;

constexpr int AlturaBOTAO = 25;
constexpr int LarguraBOTAO = 75;

// Widgets need a QApplication; with only a QCoreApplication, or no application at all, the cast
// gives null and no box is built.
bool temGUI() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

bool aplicacaoATIVA() { return QGuiApplication::applicationState() == Qt::ApplicationActive; }

// CR LF and lone CR make memo lines as LF does.
QString comQUEBRAsLF(QString t) {
  // The pair goes first: replacing lone CR first would turn one CR LF into two line breaks.
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}

// A box's window: a caption and a minimise button, no close button.
void moldarJANELA(QDialog* d, const QString& nome, QSize cliente) {
  d->setObjectName(nome);
  d->setWindowTitle(CaptionBOXsys);
  // CustomizeWindowHint switches off the default title bar buttons, so only the hints named here
  // take effect.
  d->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                    Qt::WindowMinimizeButtonHint);
  d->setFont(rUTILfonte(QStringLiteral("MS Sans Serif"), 8));
  d->resize(cliente);
}

// A read-only memo without border, scroll bars or tab stop.
QPlainTextEdit* novoMEMO(QWidget* pai, QRect caixa, const QFont& fonte) {
  auto* m = new QPlainTextEdit(pai);
  m->setObjectName(QStringLiteral("Memo"));
  m->setReadOnly(true);
  m->setFrameShape(QFrame::NoFrame);
  m->setFocusPolicy(Qt::NoFocus);
  // No bar shows that text runs past the memo, so fitting depends on the font size chosen in
  // rPreparar or on the height computed in rInicializar.
  m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  m->setGeometry(caixa);
  m->setFont(fonte);
  return m;
}

QPushButton* novoBOTAO(QWidget* pai, const QString& nome, const QString& texto, QRect caixa) {
  auto* b = new QPushButton(texto, pai);
  b->setObjectName(nome);
  b->setGeometry(caixa);
  return b;
}

// TfrmMenCODIGOs::rBOTOES reads the pixmap back as a button icon, so the label must keep it even
// while it is hidden.
QLabel* novaFIGURA(QWidget* pai, const QString& nome, QStyle::StandardPixmap icone, QRect caixa) {
  auto* l = new QLabel(pai);
  l->setObjectName(nome);
  l->setGeometry(caixa);
  l->setPixmap(pai->style()->standardIcon(icone).pixmap(16, 16));
  return l;
}

// The stop picture: a red octagon with a white bar.
QLabel* novoPARE(QWidget* pai, const QString& nome, QRect caixa) {
  auto* l = new QLabel(pai);
  l->setObjectName(nome);
  l->setGeometry(caixa);
  QPixmap px(caixa.size());
  px.fill(Qt::transparent);
  QPainter p(&px);
  p.setRenderHint(QPainter::Antialiasing);
  // Keeps 2 pixels free at each end of the narrower side: a box of 83 x 242 gives lado 79, centred
  // in the height.
  const int lado = std::min(caixa.width(), caixa.height()) - 4;
  const QRectF r((caixa.width() - lado) / 2.0, (caixa.height() - lado) / 2.0, lado, lado);
  // The corner cut. 0.29 is close to 1 - 1/√2, which makes the eight sides nearly equal: for lado
  // 79 the cut is 22.9, the straight sides 33.2 and the slanted ones 32.4.
  const double c = lado * 0.29;
  const QPolygonF oct({QPointF(r.left() + c, r.top()), QPointF(r.right() - c, r.top()),
                       QPointF(r.right(), r.top() + c), QPointF(r.right(), r.bottom() - c),
                       QPointF(r.right() - c, r.bottom()), QPointF(r.left() + c, r.bottom()),
                       QPointF(r.left(), r.bottom() - c), QPointF(r.left(), r.top() + c)});
  p.setBrush(QColor(200, 0, 0));
  p.setPen(Qt::NoPen);
  p.drawPolygon(oct);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(r.left() + lado * 0.2, r.center().y() - lado * 0.08, lado * 0.6, lado * 0.16));
  // The painter holds the pixmap until it ends, so it ends before the label takes the picture.
  p.end();
  l->setPixmap(px);
  l->hide();
  return l;
}

// The first bound that the length is below gives the size; else the last value.
qint32 porCOMPRIMENTO(qint32 comprimento, std::initializer_list<std::pair<int, int>> faixas,
                      qint32 outro) {
  // Bounds are exclusive and must be given in rising order: {{36, 14}, {61, 12}} with 8 as the
  // last value gives 14 for length 35, 12 for 36 and 8 for 61.
  for (const auto& [limite, tamanho] : faixas)
    if (comprimento < limite) return tamanho;
  return outro;
}

// The shown buttons, left to right.
QList<QPushButton*> mostradosPorPOSICAO(const QList<QPushButton*>& botoes) {
  QList<QPushButton*> r;
  // isHidden tells whether the button itself was hidden, even before its window opens; isVisible
  // would be false for all of them at that moment.
  for (QPushButton* b : botoes)
    if (!b->isHidden()) r << b;
  // Screen order gives the answer index its meaning: with NÃO at x 8 and SIM at 92, index 0 is
  // NÃO.
  std::stable_sort(r.begin(), r.end(), [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
  return r;
}

// Text i must belong to button i of the same list, because the presenter's answer is only an
// index.
QStringList textosDE(const QList<QPushButton*>& botoes) {
  QStringList r;
  for (QPushButton* b : botoes) r << b->text();
  return r;
}

// Shows a box modally through the presenter. The real show switches the box's timer
// on while it waits and tells which shown button closed it; Completar adds what
// the box holds besides the button (typed text, ticked choices).
PromptAnswer apresentar(QDialog* caixa, const PromptRequest& pedido, platform::Ticker* timer,
                        const QList<QPushButton*>& mostrados, QPushButton** clicado,
                        const std::function<void(PromptAnswer&)>& completar = {}) {
  std::function<PromptAnswer()> mostrar;
  // With no box, mostrar stays empty and the presenter receives the request alone. With a box,
  // timer and clicado must be given as well, since the callback uses them untested.
  if (caixa) {
    mostrar = [=] {
      // A box left open by a call that did not wait is hidden first, so that exec can show it
      // again as modal.
      if (caixa->isVisible()) caixa->hide();
      *clicado = nullptr;
      timer->setEnabled(true);
      try {
        caixa->exec();
      } catch (...) {
        // an error raised while the box waits must not reach the caller
      }
      // Reached after an error too, so the timer does not go on raising a box that has finished.
      timer->setEnabled(false);
      PromptAnswer a;
      // A box closed without a click leaves the pointer null, which is not in the list: indexOf
      // gives -1, meaning no button.
      a.button = int(mostrados.indexOf(*clicado));
      if (completar) completar(a);
      return a;
    };
  }
  return platform::presenter().present(pedido, mostrar);
}

// The text of the answered button; empty when the box was closed without one.
QString botaoRESPONDIDO(const PromptRequest& pedido, const PromptAnswer& a) {
  // An index outside the request's list counts as no answer: with two buttons, only 0 and 1 give a
  // text.
  return a.button >= 0 && a.button < pedido.buttons.size() ? pedido.buttons[a.button] : QString();
}

} // namespace

// ===========================================================================
// Fixed-button boxes.

TfrmMenFIXO::TfrmMenFIXO(const QString& Nome, QSize Cliente, QRect Caixa, int TopoBOTOES,
                         const QFont& FonteMEMO, qint32 Base)
    : TimerMENSAGEM(3000, [this] { TimerMENSAGEMTimer(); }, this), FonteBASE(Base) {
  moldarJANELA(this, Nome, Cliente);
  Memo = novoMEMO(this, Caixa, FonteMEMO);
  BitBtnOK = novoBOTAO(this, QStringLiteral("BitBtnOK"), QStringLiteral("OK"),
                       QRect(8, TopoBOTOES, LarguraBOTAO, AlturaBOTAO));
  // SIM takes the same place as OK, so showing both together would put one over the other.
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
  // A text edit receives its mouse events on its viewport, so the filter goes there and not on the
  // memo itself.
  Memo->viewport()->installEventFilter(this);
}

// The button must be stored before done ends exec, because apresentar reads BotaoCLICADO right
// after it returns. For a modal box modalFIXO then sets Resposta again from the presenter's
// answer.
void TfrmMenFIXO::rClicar(QPushButton* Botao, bool Valor) {
  Resposta = Valor;
  BotaoCLICADO = Botao;
  done(Valor ? QDialog::Accepted : QDialog::Rejected);
}

// Counts the lines the text takes in the memo at its present width and font, by laying out each
// paragraph as wrapped text. One final line break adds nothing: "a", an empty line and "b"
// followed by a break count as 3 when nothing wraps. An empty text gives 0.
qint32 TfrmMenFIXO::rLinhasMEMO(const QString& Texto) const {
  QString t = comQUEBRAsLF(Texto);
  if (t.isEmpty()) return 0;
  if (t.endsWith(QLatin1Char('\n'))) t.chop(1);
  // The document keeps a margin on both sides, so the text wraps earlier than the widget's width
  // suggests.
  const qreal largura = Memo->width() - 2 * Memo->document()->documentMargin();
  QTextOption opcao;
  opcao.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  qint32 total = 0;
  for (const QString& paragrafo : t.split(QLatin1Char('\n'))) {
    QTextLayout layout(paragrafo, Memo->font(), &rUTILdispositivoMEDIDA());
    layout.setTextOption(opcao);
    layout.beginLayout();
    qint32 n = 0;
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
      // The width must be set before the next createLine, which continues from where this line
      // broke.
      l.setLineWidth(largura);
      ++n;
    }
    layout.endLayout();
    // An empty paragraph still takes up one line on the screen.
    total += std::max(n, 1);
  }
  return total;
}

// Sets buttons, text and font size, without showing the window. The lines are counted at FonteBASE
// and not at the size left by the previous text, so the same text gets the same size each time. A
// FonteBASE of 0 counts with the current font, which does no harm in TfrmMenSmall because its rule
// ignores the lines.
void TfrmMenFIXO::rPreparar(const QString& Texto, bool SIM, bool NAO, bool OK) {
  BitBtnSIM->setVisible(SIM);
  BitBtnNAO->setVisible(NAO);
  BitBtnOK->setVisible(OK);
  // Runs before the counting because it may change the memo's width, as TfrmMenBIG3 does.
  rAntesPREPARAR();
  const QString texto = comQUEBRAsLF(Texto);
  Memo->setPlainText(texto);
  QFont f = Memo->font();
  if (FonteBASE > 0) {
    f.setPointSize(FonteBASE);
    Memo->setFont(f);
  }
  // The line count uses normalised breaks but the length is that of the text as given, so a CR LF
  // counts as two characters.
  f.setPointSize(rTamanhoFONTE(rLinhasMEMO(Texto), qint32(Texto.size())));
  Memo->setFont(f);
  Memo->setPlainText(texto);
  Resposta = false;
}

void TfrmMenFIXO::rPosicionarSIMnao(bool SIMaESQUERDA, qint32 OrdemSIM) {
  BitBtnSIM->move(SIMaESQUERDA ? 8 : 92, BitBtnSIM->y());
  BitBtnNAO->move(SIMaESQUERDA ? 92 : 8, BitBtnNAO->y());
  // Tab order among the three buttons: SIM at position OrdemSIM (clamped).
  QList<QWidget*> ordem{BitBtnOK, BitBtnNAO};
  // Position 1 gives OK, SIM, NÃO; a value such as 7 is clamped to 2 and gives OK, NÃO, SIM.
  ordem.insert(std::clamp<qsizetype>(OrdemSIM, 0, ordem.size()), BitBtnSIM);
  for (qsizetype i = 1; i < ordem.size(); ++i) QWidget::setTabOrder(ordem[i - 1], ordem[i]);
}

// A click on the text moves the focus to SIM, or to OK when SIM is not shown, and the event still
// goes on to the memo. The "+" key moves the focus from SIM to NÃO and back, and is consumed.
bool TfrmMenFIXO::eventFilter(QObject* Objeto, QEvent* Evento) {
  if (Objeto == Memo->viewport() &&
      (Evento->type() == QEvent::MouseButtonPress || Evento->type() == QEvent::MouseButtonDblClick ||
       Evento->type() == QEvent::MouseButtonRelease)) {
    (BitBtnSIM->isVisibleTo(this) ? BitBtnSIM : BitBtnOK)->setFocus();
  } else if ((Objeto == BitBtnSIM || Objeto == BitBtnNAO) && Evento->type() == QEvent::KeyPress &&
             static_cast<QKeyEvent*>(Evento)->text() == QStringLiteral("+")) {
    (Objeto == BitBtnSIM ? BitBtnNAO : BitBtnSIM)->setFocus();
    return true;
  }
  return QDialog::eventFilter(Objeto, Evento);
}

void TfrmMenFIXO::showEvent(QShowEvent* Evento) {
  QDialog::showEvent(Evento);
  // A question opens with the focus on SIM, even when NÃO stands at the left or comes earlier in
  // the tab order.
  if (BitBtnSIM->isVisibleTo(this)) BitBtnSIM->setFocus();
}

void TfrmMenFIXO::TimerMENSAGEMTimer() {
  // Only brings the box back while this program is the active one.
  if (!aplicacaoATIVA()) return;
  // apresentar switches the timer off once exec returns, so this show serves a box that is still
  // waiting.
  show();
  raise();
  activateWindow();
}

TfrmMenSmall::TfrmMenSmall()
    : TfrmMenFIXO(QStringLiteral("frmMenSmall"), {352, 116}, {8, 8, 337, 65}, 84,
                  rUTILfonte(QStringLiteral("MS Sans Serif"), 10), 0) {}

// Only the length counts: 35 characters give 14, 60 give 12, and 61 or more give 8.
qint32 TfrmMenSmall::rTamanhoFONTE(qint32, qint32 Comprimento) const {
  return porCOMPRIMENTO(Comprimento, {{36, 14}, {61, 12}}, 8);
}

TfrmMenBIG::TfrmMenBIG()
    : TfrmMenFIXO(QStringLiteral("frmMenBIG"), {392, 186}, {8, 8, 373, 133}, 152,
                  rUTILfonte(QStringLiteral("Arial"), 10), 10) {}

// More lines mean a smaller letter for the same length: 60 characters give 16 in two lines but 12
// in five. The last two rules differ only for lengths 211 to 220, which give 12 from three lines
// on and 10 below that.
qint32 TfrmMenBIG::rTamanhoFONTE(qint32 Linhas, qint32 Comprimento) const {
  if (Linhas >= 5) return porCOMPRIMENTO(Comprimento, {{41, 14}, {71, 12}, {100, 10}}, 8);
  if (Linhas >= 3) return porCOMPRIMENTO(Comprimento, {{51, 18}, {85, 16}, {121, 14}, {221, 12}}, 10);
  return porCOMPRIMENTO(Comprimento, {{51, 18}, {85, 16}, {121, 14}, {211, 12}}, 10);
}

namespace {
// The rule of the two wide boxes.
qint32 tamanhoBIG2e4(qint32 Linhas, qint32 Comprimento) {
  // Below five lines the bounds are those of TfrmMenBIG with sizes 4 larger. From five lines on
  // there is one more step: 150 characters give 14 and 200 give 12.
  if (Linhas >= 5) return porCOMPRIMENTO(Comprimento, {{41, 20}, {71, 18}, {100, 16}, {200, 14}}, 12);
  if (Linhas >= 3) return porCOMPRIMENTO(Comprimento, {{51, 22}, {85, 20}, {121, 18}, {221, 16}}, 14);
  return porCOMPRIMENTO(Comprimento, {{51, 22}, {85, 20}, {121, 18}, {211, 16}}, 14);
}
} // namespace

TfrmMenBIG2::TfrmMenBIG2()
    : TfrmMenFIXO(QStringLiteral("frmMenBIG2"), {390, 308}, {8, 8, 373, 241}, 268,
                  rUTILfonte(QStringLiteral("Arial"), 10), 10) {
  // Lies to the right of the client width of 390 and is hidden; rMenBIG2simNAOb widens the window
  // and shows it.
  iPARE = novoPARE(this, QStringLiteral("iPARE"), {395, 8, 83, 242});
}

qint32 TfrmMenBIG2::rTamanhoFONTE(qint32 Linhas, qint32 Comprimento) const {
  return tamanhoBIG2e4(Linhas, Comprimento);
}

TfrmMenBIG3::TfrmMenBIG3()
    : TfrmMenFIXO(QStringLiteral("frmMenBIG3"), {394, 530}, {8, 8, 374, 478}, 496,
                  rUTILfonte(QStringLiteral("Arial"), 12), 12) {
  iPARE = novoPARE(this, QStringLiteral("iPARE"), {520, 8, 83, 242});
  iPARE2 = novoPARE(this, QStringLiteral("iPARE2"), {520, 258, 83, 242});
}

// rMenBIG3simNAO widens the memo for a while; the lines must be counted at the normal width,
// because a wider memo would give fewer of them.
void TfrmMenBIG3::rAntesPREPARAR() { Memo->resize(374, Memo->height()); }

// From 21 lines, or above 580 characters, the size is 12 whatever the other value; 500 characters
// in fewer lines give 14.
qint32 TfrmMenBIG3::rTamanhoFONTE(qint32 Linhas, qint32 Comprimento) const {
  if (Linhas >= 21 || Comprimento > 580) return 12;
  return porCOMPRIMENTO(Comprimento, {{103, 22}, {179, 20}, {255, 18}, {441, 16}}, 14);
}

TfrmMenBIG4::TfrmMenBIG4()
    : TfrmMenFIXO(QStringLiteral("frmMenBIG4"), {890, 308}, {8, 8, 504, 241}, 268,
                  rUTILfonte(QStringLiteral("Arial"), 10), 10) {
  // The place right of the memo, which ends at x 512; it is inside the window's width of 890, but
  // novoPARE leaves the picture hidden.
  iPARE = novoPARE(this, QStringLiteral("iPARE"), {520, 8, 83, 242});
}

qint32 TfrmMenBIG4::rTamanhoFONTE(qint32 Linhas, qint32 Comprimento) const {
  return tamanhoBIG2e4(Linhas, Comprimento);
}

namespace {

// Creates the window on first use, or again after it was destroyed. Returns null without a
// QApplication, so callers must handle null.
template <class F>
F* garantirFORM(QPointer<F>& p) {
  if (!p && temGUI()) p = new F();
  return p.data();
}

// Hides a box that an earlier call left open, so that it can be shown afresh; null passes through,
// which lets callers skip the test.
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
  // The window itself tells which buttons are shown and in what order. Without one, simAesquerda
  // rebuilds the order the window would have had.
  if (f) {
    mostrados = mostradosPorPOSICAO({f->BitBtnOK, f->BitBtnSIM, f->BitBtnNAO});
    pedido.buttons = textosDE(mostrados);
  } else if (pergunta) {
    pedido.buttons = simAesquerda ? QStringList{"SIM", "NÃO"} : QStringList{"NÃO", "SIM"};
  } else {
    pedido.buttons = QStringList{"OK"};
  }
  const PromptAnswer a =
      apresentar(f, pedido, f ? &f->TimerMENSAGEM : nullptr, mostrados, f ? &f->BotaoCLICADO : nullptr);
  const QString b = botaoRESPONDIDO(pedido, a);
  // No answered button leaves b empty, so closing the box counts as false, the same as NÃO.
  const bool resposta = b == QStringLiteral("SIM") || b == QStringLiteral("OK");
  // Taken from the presenter's answer, so it is right even when the callback never ran and rClicar
  // stored nothing.
  if (f) f->Resposta = resposta;
  return resposta;
}

// An OK box: modal with Esperar, else left open.
void mostrarOK(TfrmMenFIXO* f, const QString& texto, bool esperar) {
  if (f) {
    f->rPreparar(texto, false, false, true);
    fechado(f);
  }
  // Waiting works without a window, through the request alone; not waiting without a window does
  // nothing.
  if (esperar) {
    modalFIXO(f, comQUEBRAsLF(texto), false);
  } else if (f) {
    f->show();
    f->raise();
    // Paints at once, because the caller may go on working for a while before events are handled
    // again.
    f->repaint();
  }
}

bool perguntarFIXO(TfrmMenFIXO* f, const QString& texto, bool simAesquerda, qint32 ordemSIM) {
  if (f) {
    f->rPreparar(texto, true, true, false);
    fechado(f);
    // The places must be final before modalFIXO, which sorts the buttons by x to build the
    // request.
    f->rPosicionarSIMnao(simAesquerda, ordemSIM);
  }
  return modalFIXO(f, comQUEBRAsLF(texto), true, simAesquerda);
}

// Prepares with the joined lines, then shows each line as one memo line.
void prepararLINHAS(TfrmMenFIXO* f, const ArrayString& linhas, bool sim, bool nao, bool ok) {
  if (!f) return;
  // The font size is chosen from the lines run together, so breaks between them do not add to the
  // count: three lines of 20 characters are measured as one text of 60. The text set afterwards
  // keeps that size.
  f->rPreparar(linhas.join(QString()), sim, nao, ok);
  f->Memo->clear();
  f->Memo->setPlainText(linhas.join(QLatin1Char('\n')));
}

} // namespace

TfrmMenSmall* TfrmMenSmall::garantir() { return garantirFORM(frmMenSmall); }
TfrmMenBIG* TfrmMenBIG::garantir() { return garantirFORM(frmMenBIG); }
TfrmMenBIG2* TfrmMenBIG2::garantir() { return garantirFORM(frmMenBIG2); }
TfrmMenBIG3* TfrmMenBIG3::garantir() { return garantirFORM(frmMenBIG3); }
TfrmMenBIG4* TfrmMenBIG4::garantir() { return garantirFORM(frmMenBIG4); }

// The preparing functions fill the window and leave showing it to the caller; without a GUI they
// do nothing.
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

void rMenSmallAVISO(const QString& Texto) { mostrarOK(TfrmMenSmall::garantir(), Texto, true); }
void rMenBIGaviso(const QString& Texto) { mostrarOK(TfrmMenBIG::garantir(), Texto, true); }
void rMenBIG2aviso(const QString& Texto) { mostrarOK(TfrmMenBIG2::garantir(), Texto, true); }
void rMenBIG4aviso(const QString& Texto) { mostrarOK(TfrmMenBIG4::garantir(), Texto, true); }

// With Esperar false the call returns at once, and the box stays open until OK is clicked or a
// later call on the same window hides it.
void rMenSmallMOSTRAR(const QString& Texto, bool Esperar) {
  mostrarOK(TfrmMenSmall::garantir(), Texto, Esperar);
}
void rMenBIGmostrar(const QString& Texto, bool Esperar) { mostrarOK(TfrmMenBIG::garantir(), Texto, Esperar); }
void rMenBIG2mostrar(const QString& Texto, bool Esperar) {
  mostrarOK(TfrmMenBIG2::garantir(), Texto, Esperar);
}
void rMenBIG4mostrar(const QString& Texto, bool Esperar) {
  mostrarOK(TfrmMenBIG4::garantir(), Texto, Esperar);
}

// The counterpart of mostrarOK for a list of lines. The helpers accept a null window, so with
// Esperar the request still goes out without a GUI.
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
// Puts NÃO at the left, and the clamped 7 makes SIM the last in the tab order.
bool rMenSmallNAOsim(const QString& Texto) { return perguntarFIXO(TfrmMenSmall::garantir(), Texto, false, 7); }
bool rMenBIGsimNAO(const QString& Texto) { return perguntarFIXO(TfrmMenBIG::garantir(), Texto, true, 1); }
bool rMenBIG2naoSIM(const QString& Texto) { return perguntarFIXO(TfrmMenBIG2::garantir(), Texto, true, 1); }

bool rMenBIG2simNAOb(const QString& Texto) {
  TfrmMenBIG2* f = TfrmMenBIG2::garantir();
  // Without a window there is no picture or width to change, so the plain question is enough.
  if (!f) return perguntarFIXO(nullptr, Texto, true, 1);
  f->rPreparar(Texto, true, true, false);
  fechado(f);
  f->rPosicionarSIMnao(true, 1);
  f->iPARE->show();
  // Makes room for the picture, which runs from x 395 to 478.
  f->resize(504, f->height());
  const bool r = modalFIXO(f, comQUEBRAsLF(Texto), true);
  f->resize(398, f->height());
  // Other questions share this window, and at width 398 the picture's left edge would still be
  // seen.
  f->iPARE->hide();
  return r;
}

bool rMenBIG2simNAOlinhas(const ArrayString& Linhas) {
  TfrmMenBIG2* f = TfrmMenBIG2::garantir();
  prepararLINHAS(f, Linhas, true, true, false);
  fechado(f);
  // The helpers around this line accept a null window; this method call does not, hence the test.
  if (f) f->rPosicionarSIMnao(true, 1);
  return modalFIXO(f, Linhas.join(QLatin1Char('\n')), true);
}

bool rMenBIG3simNAO(const ArrayString& Linhas, qint32 Largura) {
  TfrmMenBIG3* f = TfrmMenBIG3::garantir();
  prepararLINHAS(f, Linhas, true, true, false);
  fechado(f);
  if (f) {
    f->rPosicionarSIMnao(true, 1);
    // Largura 1 gives a window of 500 with a memo of 474, and 6 gives 1000 with 974; other values
    // change nothing here. The font size was already chosen at the normal width, so widening
    // changes the wrapping but not the letters.
    if (Largura == 1) {
      f->resize(500, f->height());
      f->Memo->resize(474, f->Memo->height());
    } else if (Largura == 6) {
      f->resize(1000, f->height());
      f->Memo->resize(974, f->Memo->height());
    }
  }
  const bool r = modalFIXO(f, Linhas.join(QLatin1Char('\n')), true);
  // Any positive Largura ends at these widths, including one that widened nothing above.
  if (f && Largura > 0) {
    f->resize(400, f->height());
    f->Memo->resize(374, f->Memo->height());
  }
  return r;
}

// ===========================================================================
// Coded-button boxes.

namespace {

// The text is UTF-8 and is also the answer that callers compare with; largura is the button's
// width in pixels.
struct CodigoBOTAO {
  const char* texto;
  int largura;
};
// Codes 1 to 4: SIM, NAO, OK, Cancelar.
const CodigoBOTAO CodigosBOTOES[] = {{"SIM", 57}, {"NAO", 57}, {"OK", 57}, {"Cancelar", 76}};

// Codes start at 1, so this test must come before c - 1 is used as an index into the tables.
bool codigoVALIDO(qint32 c) { return c >= 1 && c <= 4; }

} // namespace

TfrmMenCODIGOs::TfrmMenCODIGOs(const QString& Nome, QSize Cliente, const std::array<int, 4>& Slots)
    : TimerMENSAGEM(3000, [this] { TimerMENSAGEMTimer(); }, this), EsquerdaSLOT(Slots) {
  moldarJANELA(this, Nome, Cliente);
  Memo = novoMEMO(this, {8, 8, Cliente.width() - 19, 226},
                  rUTILfonte(QStringLiteral("MS Sans Serif"), 12));
  BitBtnSIM = novoBOTAO(this, QStringLiteral("BitBtnSIM"), QStringLiteral("SIM"),
                        {Slots[0], 248, 57, AlturaBOTAO});
  BitBtnNAO = novoBOTAO(this, QStringLiteral("BitBtnNAO"), QStringLiteral("NAO"),
                        {Slots[1], 248, 57, AlturaBOTAO});
  BitBtnOK = novoBOTAO(this, QStringLiteral("BitBtnOK"), QStringLiteral("OK"),
                       {Slots[2], 248, 57, AlturaBOTAO});
  BitBtnCANCEL = novoBOTAO(this, QStringLiteral("BitBtnCANCEL"), QStringLiteral("Cancelar"),
                           {Slots[3], 248, 76, AlturaBOTAO});
  // A hidden holder for the four pictures; they are never seen here, only copied to the buttons as
  // icons.
  pBPMs = new QWidget(this);
  pBPMs->setObjectName(QStringLiteral("pBPMs"));
  pBPMs->setEnabled(false);
  pBPMs->hide();
  iSIM = novaFIGURA(pBPMs, QStringLiteral("iSIM"), QStyle::SP_DialogYesButton, {0, 0, 16, 16});
  iNAO = novaFIGURA(pBPMs, QStringLiteral("iNAO"), QStyle::SP_DialogNoButton, {16, 0, 16, 16});
  iOK = novaFIGURA(pBPMs, QStringLiteral("iOK"), QStyle::SP_DialogOkButton, {32, 0, 16, 16});
  iCancel = novaFIGURA(pBPMs, QStringLiteral("iCancel"), QStyle::SP_DialogCancelButton, {48, 0, 16, 16});
  // The order of the places from left to right; it must match EsquerdaSLOT, since rBOTOES uses one
  // index for both.
  BOTOES = {BitBtnSIM, BitBtnNAO, BitBtnOK, BitBtnCANCEL};
  for (QPushButton* b : std::as_const(BOTOES)) {
    connect(b, &QPushButton::clicked, this, [this, b] {
      // The text at the moment of the click is the answer, because rBOTOES may have given this
      // button the text of another code.
      Resultado = b->text();
      BotaoCLICADO = b;
      done(QDialog::Accepted);
    });
  }
}

// Gives place i the text, icon and width of code Codigos[i]: {2, 1} shows NAO in the first place
// and SIM in the second, whatever the buttons' member names. Codes after the fourth are ignored.
// TopBOTAO must be set before the call.
void TfrmMenCODIGOs::rBOTOES(const ArrayInteger& Codigos) {
  for (QPushButton* b : std::as_const(BOTOES)) {
    b->setEnabled(false);
    b->hide();
    // Back to the common width, since an earlier call may have widened this button to 76 for
    // "Cancelar".
    b->setGeometry(b->x(), TopBOTAO, 57, AlturaBOTAO);
  }
  const QList<QLabel*> glifos{iSIM, iNAO, iOK, iCancel};
  qsizetype n = 0;
  for (qsizetype i = 0; i < Codigos.size() && i < BOTOES.size(); ++i) {
    const qint32 c = Codigos[i];
    QPushButton* b = BOTOES[i];
    if (codigoVALIDO(c)) {
      const CodigoBOTAO& cb = CodigosBOTOES[c - 1];
      b->setText(QString::fromUtf8(cb.texto));
      b->setIcon(QIcon(glifos[c - 1]->pixmap()));
      b->setGeometry(EsquerdaSLOT[size_t(i)], TopBOTAO, cb.largura, AlturaBOTAO);
    }
    ++n;
  }
  for (qsizetype i = 0; i < n; ++i) {
    BOTOES[i]->setEnabled(true);
    BOTOES[i]->show();
  }
}

void TfrmMenCODIGOs::TimerMENSAGEMTimer() {
  if (!aplicacaoATIVA()) return;
  raise();
  activateWindow();
}

namespace {

// The buttons a coded box shows for the codes without a form.
QStringList textosDosCODIGOS(const ArrayInteger& codigos) {
  // Keeps the order of the codes, so for valid codes an answer index means the same button with or
  // without a window.
  QStringList r;
  for (qint32 c : codigos)
    if (codigoVALIDO(c)) r << QString::fromUtf8(CodigosBOTOES[c - 1].texto);
  return r;
}

// Runs TfrmMensagem (or, without a GUI, only its request) for the codes.
QString executarMENSAGEM(TfrmMensagem* f, const ArrayString& Texto, const ArrayInteger& Codigos,
                         bool Modal) {
  PromptRequest pedido;
  pedido.kind = QStringLiteral("mensagem");
  pedido.caption = CaptionBOXsys;
  pedido.text = Texto.join(QLatin1Char('\n'));
  QList<QPushButton*> mostrados;
  if (f) {
    if (f->isVisible()) f->hide();
    // Cleared before every show: a box closed without a button must not answer
    // with the button of an earlier question.
    f->Resultado.clear();
    f->TopBOTAO = 248;
    f->Memo->clear();
    f->Memo->setPlainText(pedido.text);
    f->rBOTOES(Codigos);
    // The box stays open and the caller gets the text just cleared, that is, an empty answer; a
    // later click fills Resultado.
    if (!Modal) {
      f->show();
      f->raise();
      return f->Resultado;
    }
    // Read after rBOTOES, when the texts and places are those of this question.
    mostrados = mostradosPorPOSICAO(f->BOTOES);
    pedido.buttons = textosDE(mostrados);
  } else {
    if (!Modal) return QString();
    pedido.buttons = textosDosCODIGOS(Codigos);
  }
  const PromptAnswer a = apresentar(f, pedido, f ? &f->TimerMENSAGEM : nullptr, mostrados,
                                    f ? &f->BotaoCLICADO : nullptr);
  const QString r = botaoRESPONDIDO(pedido, a);
  // Replaces what the click stored, so Resultado agrees with the presenter even if the window was
  // never opened.
  if (f) f->Resultado = r;
  return r;
}

} // namespace

TfrmMensagem::TfrmMensagem()
    : TfrmMenCODIGOs(QStringLiteral("frmMensagem"), {392, 281}, {8, 84, 160, 232}) {
  Memo->setGeometry(8, 8, 373, 226);
  TopBOTAO = 248;
}

TfrmMensagem* TfrmMensagem::garantir() { return garantirFORM(frmMensagem); }

// Gives "SIM", "NAO" or "Cancelar", or an empty text when no button answered.
QString TfrmMensagem::rSimNAOcancel(const ArrayString& Texto, bool Modal) {
  return executarMENSAGEM(this, Texto, {1, 2, 4}, Modal);
}
// Closing without a button gives false, and so does any call with Modal false, because the answer
// is still empty on return.
bool TfrmMensagem::rSimOUnao(const ArrayString& Texto, bool Modal) {
  return executarMENSAGEM(this, Texto, {1, 2}, Modal) == QStringLiteral("SIM");
}
// The order of the codes only puts NAO first; true still means SIM.
bool TfrmMensagem::rNaoOUsim(const ArrayString& Texto, bool Modal) {
  return executarMENSAGEM(this, Texto, {2, 1}, Modal) == QStringLiteral("SIM");
}
void TfrmMensagem::rAviso(const ArrayString& Texto, bool Modal) { executarMENSAGEM(this, Texto, {3}, Modal); }

void rMensagemSimNAOcancel(const ArrayString& Texto, QString& Resposta) {
  Resposta = executarMENSAGEM(TfrmMensagem::garantir(), Texto, {1, 2, 4}, true);
}

// ---------------------------------------------------------------------------

namespace {

// The choice captions as the list shows them: the text before ";".
QStringList legendasESCOLHAs(const ArrayString& escolhas) {
  // "Azul;3" is listed as "Azul", and a text without ";" is kept whole.
  QStringList r;
  for (const QString& e : escolhas) r << e.section(QLatin1Char(';'), 0, 0);
  return r;
}

// Shows the choices with OK and Cancelar. RetornarESSEs brings one value per choice and leaves
// with the values of the ticked ones: {"a", "b", "c"} with the first and third ticked becomes
// {"a", "c"}. After any other answer than OK it is left empty.
bool okCANCELlista(TfrmMenLISTA* f, const ArrayString& ESCOLHAs, const ArrayString& TEXTO,
                   ArrayString& RetornarESSEs, bool ESCOLHERsoUM) {
  if (f && f->meESCOLHAs) f->meESCOLHAs->SetESCOLHERsoUM(ESCOLHERsoUM);
  if (f) f->rInicializar(ESCOLHAs, TEXTO);
  // The same argument brings the values in and takes the result out, so they are copied before it
  // is cleared.
  const ArrayString valores = RetornarESSEs;
  RetornarESSEs.clear();

  PromptRequest pedido;
  pedido.kind = QStringLiteral("lista");
  pedido.caption = CaptionBOXsys;
  pedido.text = TEXTO.join(QLatin1Char('\n'));
  pedido.items = legendasESCOLHAs(ESCOLHAs);
  QList<QPushButton*> mostrados;
  if (f) {
    // Comes after rInicializar, which moves TopBOTAO to suit the height of the list and the text.
    f->rBOTOES({3, 4});
    if (f->isVisible()) f->hide();
    f->Resultado.clear();
    mostrados = mostradosPorPOSICAO(f->BOTOES);
    pedido.buttons = textosDE(mostrados);
  } else {
    pedido.buttons = textosDosCODIGOS({3, 4});
  }
  const PromptAnswer a = apresentar(
      f, pedido, f ? &f->TimerMENSAGEM : nullptr, mostrados, f ? &f->BotaoCLICADO : nullptr,
      [f](PromptAnswer& r) {
        // Runs only inside the real show, which exists only with a window, so f needs no test.
        if (f->meESCOLHAs) f->meESCOLHAs->rGet(r.chosen);
      });
  const QString resultado = botaoRESPONDIDO(pedido, a);
  if (f) f->Resultado = resultado;

  const bool ok = rUTILigual(resultado, QStringLiteral("OK"));
  if (ok) {
    // Indexes outside the list and repeated ones are dropped, and sorting returns the values in
    // list order: {2, 0, 2, 9} with three choices becomes 0, 2. A choice with no value of its own
    // returns an empty text.
    ArrayInteger marcados;
    for (int i : a.chosen)
      if (i >= 0 && i < ESCOLHAs.size() && !marcados.contains(i)) marcados << i;
    std::sort(marcados.begin(), marcados.end());
    for (int i : std::as_const(marcados)) RetornarESSEs << (i < valores.size() ? valores[i] : QString());
  }
  // The window is shared, so the single-choice mode must not last into the next question.
  if (f && f->meESCOLHAs) f->meESCOLHAs->SetESCOLHERsoUM(false);
  return ok;
}

} // namespace

TfrmMenLISTA::TfrmMenLISTA()
    : TfrmMenCODIGOs(QStringLiteral("frmMenLISTA"), {434, 344}, {8, 76, 144, 208}) {
  // The list control comes from a registered factory. If there is none yet the pointer stays null,
  // and rInicializar tries again at each use.
  if (const auto& fabrica = rUTILfabricaCONTROLES(); fabrica.Escolhas) {
    meESCOLHAs = fabrica.Escolhas(this);
    if (meESCOLHAs) {
      meESCOLHAs->controle()->setObjectName(QStringLiteral("meESCOLHAs"));
      meESCOLHAs->controle()->setGeometry(8, 8, 418, 100);
    }
  }
}

TfrmMenLISTA* TfrmMenLISTA::garantir() { return garantirFORM(frmMenLISTA); }

// Stacks list, memo and buttons from the top down with gaps of 9 pixels, so the window's height
// follows the number of choices and the length of the text. Each position is derived from the one
// above, so the order of the steps matters.
void TfrmMenLISTA::rInicializar(const ArrayString& ESCOLHAs, const ArrayString& TEXTO) {
  if (!meESCOLHAs) {
    if (const auto& fabrica = rUTILfabricaCONTROLES(); fabrica.Escolhas) {
      meESCOLHAs = fabrica.Escolhas(this);
      if (meESCOLHAs) meESCOLHAs->controle()->setObjectName(QStringLiteral("meESCOLHAs"));
    }
  }
  const int topoLISTA = 8;
  // One line more than the choices, and at least five: 3 choices give 5 lines, 10 give 11.
  const qint32 linhasLISTA = std::max<qint32>(5, qint32(ESCOLHAs.size()) + 1);
  const QFont fonteLISTA = meESCOLHAs ? meESCOLHAs->lista()->font() : font();
  const qint32 alturaLISTA = rUTILlarguraTEXTO(fonteLISTA, linhasLISTA);
  if (meESCOLHAs) {
    meESCOLHAs->rSet(ESCOLHAs);
    meESCOLHAs->controle()->setGeometry(8, topoLISTA, width() - 16, alturaLISTA);
    meESCOLHAs->controle()->show();
  }
  const int topoMEMO = topoLISTA + alturaLISTA + 9;
  const int divisor = FontSIZE == 12 ? 33 : FontSIZE == 10 ? 44 : 29;
  // Estimates the wrapped lines from an assumed number of characters per line: with FontSIZE 10,
  // 200 characters give 200 / 44 = 4. The next line raises e to the number of given lines less
  // one, and the memo then gets e + 1 lines, at least two.
  qint32 e = qint32(TEXTO.join(QString()).size()) / divisor;
  e = std::max<qint32>(e, qint32(TEXTO.size()) - 1);
  const qint32 alturaMEMO = rUTILlarguraTEXTO(Memo->font(), std::max<qint32>(2, e + 1));
  Memo->setGeometry(8, topoMEMO, width() - 16, alturaMEMO);
  TopBOTAO = topoMEMO + alturaMEMO + 9;
  // Three button heights below TopBOTAO hold the row of buttons and free space under it.
  resize(width(), 3 * BitBtnOK->height() + TopBOTAO);
  Memo->clear();
  Memo->setPlainText(TEXTO.join(QLatin1Char('\n')));
}

bool TfrmMenLISTA::rOKcancel(const ArrayString& ESCOLHAs, const ArrayString& TEXTO,
                             ArrayString& RetornarESSEs, bool ESCOLHERsoUM) {
  return okCANCELlista(this, ESCOLHAs, TEXTO, RetornarESSEs, ESCOLHERsoUM);
}

// Works on the shared window from garantir and lets several choices be ticked.
bool TfrmMenLISTA::rOKcancel(const ArrayString& ESCOLHAs, const ArrayString& TEXTO,
                             ArrayString& RetornarESSEs) {
  return okCANCELlista(garantir(), ESCOLHAs, TEXTO, RetornarESSEs, false);
}

// ---------------------------------------------------------------------------

TfrmPerguntaNEW::TfrmPerguntaNEW() : TimerBringToFront(9000, [this] {
  // Unlike the other boxes, this one comes to the front without checking that the program is the
  // active one.
  raise();
  activateWindow();
}, this) {
  moldarJANELA(this, QStringLiteral("frmPerguntaNEW"), {392, 196});
  Memo = novoMEMO(this, {8, 8, 374, 89}, rUTILfonte(QStringLiteral("MS Sans Serif"), 12));
  Memo->viewport()->installEventFilter(this);
  BitBtnSIM = novoBOTAO(this, QStringLiteral("BitBtnSIM"), QStringLiteral(" SIM"), {8, TopBOTAO, 61, AlturaBOTAO});
  BitBtnNAO = novoBOTAO(this, QStringLiteral("BitBtnNAO"), QStringLiteral(" NÃO"), {85, TopBOTAO, 61, AlturaBOTAO});
  BitBtnOK = novoBOTAO(this, QStringLiteral("BitBtnOK"), QStringLiteral(" OK"), {162, TopBOTAO, 57, AlturaBOTAO});
  BitBtnCANCEL = novoBOTAO(this, QStringLiteral("BitBtnCANCEL"), QStringLiteral(" Cancelar"),
                           {235, TopBOTAO, 84, AlturaBOTAO});
  BitBtnSIM->setIcon(style()->standardIcon(QStyle::SP_DialogYesButton));
  BitBtnNAO->setIcon(style()->standardIcon(QStyle::SP_DialogNoButton));
  BitBtnOK->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  BitBtnCANCEL->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
  // The order must follow the codes 1 to 4, because rBOTOES takes button c - 1 for code c.
  BOTOES = {BitBtnSIM, BitBtnNAO, BitBtnOK, BitBtnCANCEL};
  for (QPushButton* b : std::as_const(BOTOES)) {
    connect(b, &QPushButton::clicked, this, [this, b] {
      // The captions start with a space while callers compare with the bare "SIM" or "OK".
      // rExecutar passes the presenter's answer through the same three functions, so both ways
      // give the same form.
      Resultado = rUTILmaiusculo(rUTILsemACENTOs(rUTILtirarESPACOs(b->text())));
      BotaoCLICADO = b;
      done(QDialog::Accepted);
    });
  }
  rGarantirDIGITACAO();
}

TfrmPerguntaNEW* TfrmPerguntaNEW::garantir() { return garantirFORM(frmPerguntaNEW); }

// Creates the typing field once a factory is registered. It runs in the constructor and again
// before each question, so a factory registered late is still used; until then dDIGITACAO is null
// and DigitadoSemCONTROLE holds the text.
void TfrmPerguntaNEW::rGarantirDIGITACAO() {
  if (dDIGITACAO) return;
  const auto& fabrica = rUTILfabricaCONTROLES();
  if (!fabrica.Digitacao) return;
  dDIGITACAO = fabrica.Digitacao(this);
  if (!dDIGITACAO) return;
  dDIGITACAO->setAutoNOME(false);
  dDIGITACAO->controle()->setObjectName(QStringLiteral("dDIGITACAO"));
  dDIGITACAO->controle()->move(8, 100);
  dDIGITACAO->rSetInfoDIGITE(QStringLiteral("Digitação;DIGITACAO;C;120;0;"));
}

// Each code has its own button here, so only the places change: {2, 1} puts NÃO at 8 and SIM at 8
// + 61 + 16 = 85. An invalid code takes no place.
void TfrmPerguntaNEW::rBOTOES(const ArrayInteger& Codigos) {
  for (QPushButton* b : std::as_const(BOTOES)) {
    b->setEnabled(false);
    b->hide();
  }
  int esquerda = 8;
  for (qint32 c : Codigos) {
    if (!codigoVALIDO(c)) continue;
    QPushButton* b = BOTOES[c - 1];
    b->setEnabled(true);
    b->show();
    b->move(esquerda, TopBOTAO);
    esquerda += b->width() + 16;
  }
}

QString TfrmPerguntaNEW::rDigitado() const {
  return dDIGITACAO ? dDIGITACAO->edicao()->text() : DigitadoSemCONTROLE;
}

// Sends the focus to the typing field when the text is clicked or receives it, and still lets the
// memo handle the event.
bool TfrmPerguntaNEW::eventFilter(QObject* Objeto, QEvent* Evento) {
  if (Objeto == Memo->viewport() && dDIGITACAO &&
      (Evento->type() == QEvent::MouseButtonPress || Evento->type() == QEvent::FocusIn))
    dDIGITACAO->edicao()->setFocus();
  return QDialog::eventFilter(Objeto, Evento);
}

// Escape acts as Cancelar when that button is shown and is otherwise swallowed; the default
// handling of QDialog would close the box with no button answered.
void TfrmPerguntaNEW::keyPressEvent(QKeyEvent* Evento) {
  if (Evento->key() == Qt::Key_Escape) {
    if (!BitBtnCANCEL->isHidden() && BitBtnCANCEL->isEnabled()) BitBtnCANCEL->click();
    Evento->accept();
    return;
  }
  QDialog::keyPressEvent(Evento);
}

// The common path of the question methods. ResultDIGITE, when given, supplies the starting text
// and receives the typed one. With Modal false the box stays open, so the returned answer is empty
// and ResultDIGITE holds only what the field contains at that moment.
QString TfrmPerguntaNEW::rExecutar(const ArrayString& Texto, const QString& InfoDIGITE,
                                   const ArrayInteger& Codigos, bool Modal, QString* ResultDIGITE) {
  // Cleared before every show: a box closed without a button must not answer with
  // the button of an earlier question.
  Resultado.clear();
  rGarantirDIGITACAO();
  if (dDIGITACAO) {
    dDIGITACAO->rSetInfoDIGITE(InfoDIGITE);
    dDIGITACAO->controle()->setGeometry(8, 100, width() - 16,
                                        std::max(dDIGITACAO->controle()->height(), 45));
  }
  Memo->clear();
  Memo->setPlainText(Texto.join(QLatin1Char('\n')));
  rBOTOES(Codigos);
  if (ResultDIGITE) {
    if (dDIGITACAO)
      dDIGITACAO->edicao()->setText(*ResultDIGITE);
    else
      DigitadoSemCONTROLE = *ResultDIGITE;
  }
  if (Modal) {
    PromptRequest pedido;
    pedido.kind = QStringLiteral("pergunta");
    pedido.caption = CaptionBOXsys;
    pedido.text = Memo->toPlainText();
    pedido.value = rDigitado();
    const QList<QPushButton*> mostrados = mostradosPorPOSICAO(BOTOES);
    pedido.buttons = textosDE(mostrados);
    // The callback adds the typed text to the answer after the box closes, while the button comes
    // from the index as in the other boxes.
    const PromptAnswer a = apresentar(this, pedido, &TimerBringToFront, mostrados, &BotaoCLICADO,
                                      [this](PromptAnswer& r) { r.text = rDigitado(); });
    Resultado = rUTILmaiusculo(rUTILsemACENTOs(rUTILtirarESPACOs(botaoRESPONDIDO(pedido, a))));
    // Puts the answered text back in the field, so rDigitado gives the presenter's text even if
    // the window was never opened.
    if (dDIGITACAO)
      dDIGITACAO->edicao()->setText(a.text);
    else
      DigitadoSemCONTROLE = a.text;
  } else {
    show();
    raise();
    if (dDIGITACAO) dDIGITACAO->rSetFOCUS();
  }
  if (ResultDIGITE) *ResultDIGITE = rDigitado();
  return Resultado;
}

QString TfrmPerguntaNEW::rSimNAOcancel(const ArrayString& Texto, const QString& InfoDIGITE, bool Modal) {
  return rExecutar(Texto, InfoDIGITE, {1, 2, 4}, Modal, nullptr);
}
// True only for SIM; with Modal false the answer is still empty, so the result is false.
bool TfrmPerguntaNEW::rSimOUnao(const ArrayString& Texto, const QString& InfoDIGITE, bool Modal) {
  return rExecutar(Texto, InfoDIGITE, {1, 2}, Modal, nullptr) == QStringLiteral("SIM");
}
bool TfrmPerguntaNEW::rNaoOUsim(const ArrayString& Texto, const QString& InfoDIGITE, bool Modal) {
  return rExecutar(Texto, InfoDIGITE, {2, 1}, Modal, nullptr) == QStringLiteral("SIM");
}
void TfrmPerguntaNEW::rAviso(const ArrayString& Texto, const QString& InfoDIGITE, bool Modal) {
  rExecutar(Texto, InfoDIGITE, {3}, Modal, nullptr);
}
void TfrmPerguntaNEW::rAvisoCANCEL(const ArrayString& Texto, const QString& InfoDIGITE, bool Modal) {
  rExecutar(Texto, InfoDIGITE, {3, 4}, Modal, nullptr);
}
// The typed text is handed back whichever button answered, so the caller must look at the result
// before using it.
bool TfrmPerguntaNEW::rAvisoCANCEL(const ArrayString& Texto, const QString& InfoDIGITE, bool Modal,
                                   QString& ResultDIGITE) {
  return rExecutar(Texto, InfoDIGITE, {3, 4}, Modal, &ResultDIGITE) == QStringLiteral("OK");
}

void rPerguntaAvisoCANCEL(const ArrayString& Texto, const QString& InfoDIGITE, bool Modal) {
  if (TfrmPerguntaNEW* f = TfrmPerguntaNEW::garantir()) {
    f->rAvisoCANCEL(Texto, InfoDIGITE, Modal);
    return;
  }
  // Without a window nothing can be left open, so only a waiting call sends a request.
  if (!Modal) return;
  PromptRequest pedido;
  pedido.kind = QStringLiteral("pergunta");
  pedido.caption = CaptionBOXsys;
  pedido.text = Texto.join(QLatin1Char('\n'));
  // The same captions as the window's buttons, leading space included; the answer is not used.
  pedido.buttons = {QStringLiteral(" OK"), QStringLiteral(" Cancelar")};
  platform::presenter().present(pedido, {});
}

void rUTILmostrarMENSAGEM(const QString& Texto) {
  PromptRequest pedido;
  pedido.kind = QStringLiteral("informacao");
  pedido.caption = QCoreApplication::applicationName();
  pedido.text = Texto;
  pedido.buttons = {QStringLiteral("OK")};
  // The message box is built for each call and not shared. The callback reports index 0, the only
  // button, however the box was closed.
  platform::presenter().present(pedido, [Texto] {
    QMessageBox caixa(QMessageBox::Information, QCoreApplication::applicationName(), Texto,
                      QMessageBox::Ok);
    caixa.exec();
    return PromptAnswer{0, {}, {}};
  });
}
