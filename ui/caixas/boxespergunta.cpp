/*
 * Asks a question with a chosen set of buttons and a typed answer, and reports the caption of the
 * button pressed in a normalised form, such as SIM. The short question methods differ in the
 * button codes they pass to rExecutar, which fills the single shared form, shows it and collects
 * the answer. In a modal run the presenter gives the answer; otherwise the click handler stores it
 * in Resultado after rExecutar has returned. Two free functions send a request straight to the
 * presenter, one of them only when the form cannot be had.
 */
#include "ui/caixas/boxes.h"
#include "ui/caixas/boxespartes.h"
#include "ui/controles/entrycontrols.h"
#include "ui/impressao/fontes.h"
#include "ui/impressao/impressao.h"
#include "core/texto/textcase.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>

#include <algorithm>

using namespace caixas;

// The question box with a typed answer, and the plain information box.

TfrmPerguntaNEW::TfrmPerguntaNEW()
    : TimerBringToFront(
          9000,
          [this] {
            raise();
            activateWindow();
          },
          this) {
  moldarJANELA(this, QStringLiteral("frmPerguntaNEW"), {392, 196});
  Memo = novoMEMO(this, {8, 8, 374, 89}, rUTILfonte(QStringLiteral("MS Sans Serif"), 12));
  // Mouse events over a text memo arrive at its viewport, so the filter goes there and not on
  // Memo.
  Memo->viewport()->installEventFilter(this);
  BitBtnSIM = novoBOTAO(this, QStringLiteral("BitBtnSIM"), QStringLiteral(" SIM"), {8, TopBOTAO, 61, AlturaBOTAO});
  BitBtnNAO = novoBOTAO(this, QStringLiteral("BitBtnNAO"), QStringLiteral(" NÃO"), {85, TopBOTAO, 61, AlturaBOTAO});
  BitBtnOK = novoBOTAO(this, QStringLiteral("BitBtnOK"), QStringLiteral(" OK"), {162, TopBOTAO, 57, AlturaBOTAO});
  BitBtnCANCEL =
      novoBOTAO(this, QStringLiteral("BitBtnCANCEL"), QStringLiteral(" Cancelar"), {235, TopBOTAO, 84, AlturaBOTAO});
  BitBtnSIM->setIcon(style()->standardIcon(QStyle::SP_DialogYesButton));
  BitBtnNAO->setIcon(style()->standardIcon(QStyle::SP_DialogNoButton));
  BitBtnOK->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  BitBtnCANCEL->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
  // The order matters: button code c stands for BOTOES[c - 1], so 1 is SIM, 2 NÃO, 3 OK and 4
  // Cancelar.
  BOTOES = {BitBtnSIM, BitBtnNAO, BitBtnOK, BitBtnCANCEL};
  for (QPushButton* b : std::as_const(BOTOES)) {
    connect(b, &QPushButton::clicked, this, [this, b] {
      // The result is derived from the caption, so changing a button's text also changes what
      // callers compare with: " SIM" has to end up as "SIM". It is stored before done(), which
      // ends a modal run.
      Resultado = rUTILmaiusculo(rUTILsemACENTOs(rUTILtirarESPACOs(b->text())));
      BotaoCLICADO = b;
      done(QDialog::Accepted);
    });
  }
  rGarantirDIGITACAO();
}

TfrmPerguntaNEW* TfrmPerguntaNEW::garantir() { return garantirFORM(frmPerguntaNEW); }

// Runs in the constructor and again before each question, so a factory installed after the form
// was made is still picked up. Once the entry exists it does nothing.
void TfrmPerguntaNEW::rGarantirDIGITACAO() {
  if (dDIGITACAO) return;
  const auto& fabrica = rUTILfabricaCONTROLES();
  if (!fabrica.Digitacao) return;
  dDIGITACAO = fabrica.Digitacao(this);
  if (!dDIGITACAO) return;
  dDIGITACAO->setAutoNOME(false);
  dDIGITACAO->controle()->setObjectName(QStringLiteral("dDIGITACAO"));
  dDIGITACAO->controle()->move(8, 100);
  // Only a starting definition: rExecutar replaces it with the caller's before each question.
  dDIGITACAO->rSetInfoDIGITE(QStringLiteral("Digitação;DIGITACAO;C;120;0;"));
  // Enter in the typed answer answers the box with its default button.
  dDIGITACAO->edicao()->installEventFilter(this);
}

// Lays out the buttons from left to right in the order of the codes, starting at x = 8 with gaps
// of 16. For {2, 1}, NÃO goes to 8 and, being 61 wide, puts SIM at 8 + 61 + 16 = 85. Codes that
// codigoVALIDO refuses take up no space.
void TfrmPerguntaNEW::rBOTOES(const ArrayInteger& Codigos) {
  for (QPushButton* b : std::as_const(BOTOES)) {
    b->setEnabled(false);
    b->hide();
  }
  // The form is reused, so a button from the previous question could otherwise still be the
  // default one.
  for (QPushButton* b : std::as_const(BOTOES)) b->setDefault(false);
  int esquerda = 8;
  bool primeiro = true;
  for (qint32 c : Codigos) {
    if (!codigoVALIDO(c)) continue;
    QPushButton* b = BOTOES[c - 1];
    // The first button laid out is the one Enter presses.
    if (primeiro) b->setDefault(true);
    primeiro = false;
    b->setEnabled(true);
    b->show();
    b->move(esquerda, TopBOTAO);
    esquerda += b->width() + 16;
  }
}

QString TfrmPerguntaNEW::rDigitado() const { return dDIGITACAO ? dDIGITACAO->edicao()->text() : DigitadoSemCONTROLE; }

namespace {

// The button Enter presses: the default one, when it is shown.
QPushButton* botaoPADRAO(const QList<QPushButton*>& Botoes) {
  // isHidden() reads the button's own state, whereas isVisible() would also be false while the
  // form itself is not showing.
  for (QPushButton* b : Botoes)
    if (b->isDefault() && !b->isHidden() && b->isEnabled()) return b;
  return nullptr;
}

}  // namespace

// Serves two watched objects: the answer's edit, where Enter presses the default button, and the
// memo's viewport, which passes the focus on to the edit.
bool TfrmPerguntaNEW::eventFilter(QObject* Objeto, QEvent* Evento) {
  if (dDIGITACAO && Objeto == dDIGITACAO->edicao() && Evento->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(Evento);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    // Enter with Shift or from the keypad still counts; with Ctrl, Alt or Meta it goes on to the
    // normal handling.
    if (enter && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
      if (QPushButton* b = botaoPADRAO(BOTOES)) {
        // The answer leaves its entry first, so its exit formats and checks it as a
        // click on the button would; the box closing afterwards is no second exit.
        dDIGITACAO->rSair();
        b->click();
        return true;
      }
    }
  }
  // The event is not consumed here, so the memo still handles the click itself.
  if (Objeto == Memo->viewport() && dDIGITACAO &&
      (Evento->type() == QEvent::MouseButtonPress || Evento->type() == QEvent::FocusIn))
    dDIGITACAO->edicao()->setFocus();
  return QDialog::eventFilter(Objeto, Evento);
}

void TfrmPerguntaNEW::keyPressEvent(QKeyEvent* Evento) {
  // QDialog would close on Escape. Here Escape counts as a click on Cancelar when that button is
  // offered and is otherwise swallowed, so a question without it stays open.
  if (Evento->key() == Qt::Key_Escape) {
    if (!BitBtnCANCEL->isHidden() && BitBtnCANCEL->isEnabled()) BitBtnCANCEL->click();
    Evento->accept();
    return;
  }
  QDialog::keyPressEvent(Evento);
}

// Prepares the form, shows it and returns the normalised caption. When Modal is false it returns
// as soon as the form is up, so the result is empty and ResultDIGITE gets back the text it started
// with.
QString TfrmPerguntaNEW::rExecutar(const ArrayString& Texto, const QString& InfoDIGITE, const ArrayInteger& Codigos,
                                   bool Modal, QString* ResultDIGITE) {
  // Cleared before every show: a box closed without a button must not answer with
  // the button of an earlier question.
  Resultado.clear();
  rGarantirDIGITACAO();
  if (dDIGITACAO) {
    dDIGITACAO->rSetInfoDIGITE(InfoDIGITE);
    // The entry spans the form with a margin of 8 on both sides and is at least 45 high.
    dDIGITACAO->controle()->setGeometry(8, 100, width() - 16, std::max(dDIGITACAO->controle()->height(), 45));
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
    // The captions in the request and the buttons given to apresentar come from this one list, so
    // a position means the same button in both.
    const QList<QPushButton*> mostrados = mostradosPorPOSICAO(BOTOES);
    pedido.buttons = textosDE(mostrados);
    const PromptAnswer a = apresentar(this, pedido, &TimerBringToFront, mostrados, &BotaoCLICADO,
                                      [this](PromptAnswer& r) { r.text = rDigitado(); });
    // Taken from the presenter's answer and not from the click handler, so an answer given without
    // a click counts too.
    Resultado = rUTILmaiusculo(rUTILsemACENTOs(rUTILtirarESPACOs(botaoRESPONDIDO(pedido, a))));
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
// Whatever is not SIM gives false, including the empty result of a call with Modal false.
bool TfrmPerguntaNEW::rSimOUnao(const ArrayString& Texto, const QString& InfoDIGITE, bool Modal) {
  return rExecutar(Texto, InfoDIGITE, {1, 2}, Modal, nullptr) == QStringLiteral("SIM");
}
// Putting NÃO first makes it the button Enter presses; true still means SIM.
bool TfrmPerguntaNEW::rNaoOUsim(const ArrayString& Texto, const QString& InfoDIGITE, bool Modal) {
  return rExecutar(Texto, InfoDIGITE, {2, 1}, Modal, nullptr) == QStringLiteral("SIM");
}
void TfrmPerguntaNEW::rAviso(const ArrayString& Texto, const QString& InfoDIGITE, bool Modal) {
  rExecutar(Texto, InfoDIGITE, {3}, Modal, nullptr);
}
void TfrmPerguntaNEW::rAvisoCANCEL(const ArrayString& Texto, const QString& InfoDIGITE, bool Modal) {
  rExecutar(Texto, InfoDIGITE, {3, 4}, Modal, nullptr);
}
// ResultDIGITE supplies the initial text and receives the final one, even when the result is
// false.
bool TfrmPerguntaNEW::rAvisoCANCEL(const ArrayString& Texto, const QString& InfoDIGITE, bool Modal,
                                   QString& ResultDIGITE) {
  return rExecutar(Texto, InfoDIGITE, {3, 4}, Modal, &ResultDIGITE) == QStringLiteral("OK");
}

void rPerguntaAvisoCANCEL(const ArrayString& Texto, const QString& InfoDIGITE, bool Modal) {
  if (TfrmPerguntaNEW* f = TfrmPerguntaNEW::garantir()) {
    f->rAvisoCANCEL(Texto, InfoDIGITE, Modal);
    return;
  }
  // Without a form there is nothing to leave on screen, so only a modal question is still put to
  // the presenter.
  if (!Modal) return;
  PromptRequest pedido;
  pedido.kind = QStringLiteral("pergunta");
  pedido.caption = CaptionBOXsys;
  pedido.text = Texto.join(QLatin1Char('\n'));
  pedido.buttons = {QStringLiteral(" OK"), QStringLiteral(" Cancelar")};
  platform::presenter().present(pedido, {});
}

void caixas::rInformarFORMA(const QString& Texto) {
  PromptRequest pedido;
  pedido.kind = QStringLiteral("informacao");
  pedido.caption = QCoreApplication::applicationName();
  pedido.text = Texto;
  pedido.buttons = {QStringLiteral("OK")};
  // The box has a single button, so the callback reports button 0 however it was closed, and the
  // answer is not used.
  platform::presenter().present(pedido, [Texto] {
    QMessageBox caixa(QMessageBox::Information, QCoreApplication::applicationName(), Texto, QMessageBox::Ok);
    caixa.exec();
    return PromptAnswer{0, {}, {}};
  });
}
