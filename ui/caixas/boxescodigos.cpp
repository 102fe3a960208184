/*
 * Shows a message box whose buttons are chosen by number codes, and returns the caption of the
 * button that answered. rBOTOES turns the codes into captions, icons and places on four reused
 * buttons; executarMENSAGEM then fills the memo, shows the box and reads the answer. The yes/no
 * methods compare that caption with "SIM", so closing the box without a button counts as no. With
 * no form, the same request carries just the text and the captions.
 */
#include "ui/caixas/boxes.h"
#include "ui/caixas/boxespartes.h"
#include "ui/controles/entrycontrols.h"
#include "ui/impressao/fontes.h"
#include "ui/impressao/impressao.h"
#include "core/texto/textcase.h"

#include <QKeyEvent>
#include <QMessageBox>

#include <algorithm>

using namespace caixas;

// Coded-button boxes.

TfrmMenCODIGOs::TfrmMenCODIGOs(const QString& Nome, QSize Cliente, const std::array<int, 4>& Slots)
    : TimerMENSAGEM(
          3000, [this] { TimerMENSAGEMTimer(); }, this),
      EsquerdaSLOT(Slots) {
  moldarJANELA(this, Nome, Cliente);
  Memo = novoMEMO(this, {8, 8, Cliente.width() - 19, 226}, rUTILfonte(QStringLiteral("MS Sans Serif"), 12));
  BitBtnSIM = novoBOTAO(this, QStringLiteral("BitBtnSIM"), QStringLiteral("SIM"), {Slots[0], 248, 57, AlturaBOTAO});
  BitBtnNAO = novoBOTAO(this, QStringLiteral("BitBtnNAO"), QStringLiteral("NAO"), {Slots[1], 248, 57, AlturaBOTAO});
  BitBtnOK = novoBOTAO(this, QStringLiteral("BitBtnOK"), QStringLiteral("OK"), {Slots[2], 248, 57, AlturaBOTAO});
  BitBtnCANCEL =
      novoBOTAO(this, QStringLiteral("BitBtnCANCEL"), QStringLiteral("Cancelar"), {Slots[3], 248, 76, AlturaBOTAO});
  // A hidden, disabled panel that serves as the icon store: rBOTOES takes its pixmaps from these
  // labels by code.
  pBPMs = new QWidget(this);
  pBPMs->setObjectName(QStringLiteral("pBPMs"));
  pBPMs->setEnabled(false);
  pBPMs->hide();
  iSIM = novaFIGURA(pBPMs, QStringLiteral("iSIM"), QStyle::SP_DialogYesButton, {0, 0, 16, 16});
  iNAO = novaFIGURA(pBPMs, QStringLiteral("iNAO"), QStyle::SP_DialogNoButton, {16, 0, 16, 16});
  iOK = novaFIGURA(pBPMs, QStringLiteral("iOK"), QStyle::SP_DialogOkButton, {32, 0, 16, 16});
  iCancel = novaFIGURA(pBPMs, QStringLiteral("iCancel"), QStyle::SP_DialogCancelButton, {48, 0, 16, 16});
  BOTOES = {BitBtnSIM, BitBtnNAO, BitBtnOK, BitBtnCANCEL};
  for (QPushButton* b : std::as_const(BOTOES)) {
    // The caption is read at click time because rBOTOES relabels the buttons. Every button ends
    // with Accepted, so the dialog code does not tell them apart; Resultado and BotaoCLICADO do.
    connect(b, &QPushButton::clicked, this, [this, b] {
      Resultado = b->text();
      BotaoCLICADO = b;
      done(QDialog::Accepted);
    });
  }
}

// The code at position i dresses button i, whatever that button's name. For {2, 1}, BitBtnSIM
// takes code 2 in the first slot and BitBtnNAO takes code 1 in the second. Codes after the fourth
// are ignored, and buttons without a code stay hidden.
void TfrmMenCODIGOs::rBOTOES(const ArrayInteger& Codigos) {
  for (QPushButton* b : std::as_const(BOTOES)) {
    b->setEnabled(false);
    b->hide();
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
  // While another program is active the box does not push itself in front.
  if (!aplicacaoATIVA()) return;
  raise();
  activateWindow();
}

namespace {

// Runs TfrmMensagem (or, without a GUI, only its request) for the codes.
QString executarMENSAGEM(TfrmMensagem* f, const ArrayString& Texto, const ArrayInteger& Codigos, bool Modal) {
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
    // Set before rBOTOES, which places the buttons at this height.
    f->TopBOTAO = 248;
    f->Memo->clear();
    f->Memo->setPlainText(pedido.text);
    f->rBOTOES(Codigos);
    if (!Modal) {
      f->show();
      f->raise();
      // Resultado was cleared above, so a box left open gives an empty text and rSimOUnao returns
      // false at once.
      return f->Resultado;
    }
    // Reads visibility and position, so it has to follow rBOTOES.
    mostrados = mostradosPorPOSICAO(f->BOTOES);
    pedido.buttons = textosDE(mostrados);
  } else {
    // Without a form there is nothing to leave open.
    if (!Modal) return QString();
    pedido.buttons = textosDosCODIGOS(Codigos);
  }
  const PromptAnswer a =
      apresentar(f, pedido, f ? &f->TimerMENSAGEM : nullptr, mostrados, f ? &f->BotaoCLICADO : nullptr);
  const QString r = botaoRESPONDIDO(pedido, a);
  if (f) f->Resultado = r;
  return r;
}

}  // namespace

TfrmMensagem::TfrmMensagem() : TfrmMenCODIGOs(QStringLiteral("frmMensagem"), {392, 281}, {8, 84, 160, 232}) {
  Memo->setGeometry(8, 8, 373, 226);
  TopBOTAO = 248;
}

TfrmMensagem* TfrmMensagem::garantir() { return garantirFORM(frmMensagem); }

// The third button takes code 4 here, so Cancelar stands in the third slot.
QString TfrmMensagem::rSimNAOcancel(const ArrayString& Texto, bool Modal) {
  return executarMENSAGEM(this, Texto, {1, 2, 4}, Modal);
}
bool TfrmMensagem::rSimOUnao(const ArrayString& Texto, bool Modal) {
  return executarMENSAGEM(this, Texto, {1, 2}, Modal) == QStringLiteral("SIM");
}
// Same result as rSimOUnao; just the order on screen changes, with code 2 first.
bool TfrmMensagem::rNaoOUsim(const ArrayString& Texto, bool Modal) {
  return executarMENSAGEM(this, Texto, {2, 1}, Modal) == QStringLiteral("SIM");
}
void TfrmMensagem::rAviso(const ArrayString& Texto, bool Modal) { executarMENSAGEM(this, Texto, {3}, Modal); }

// Resposta becomes empty when the box is closed without a button.
void rMensagemSimNAOcancel(const ArrayString& Texto, QString& Resposta) {
  Resposta = executarMENSAGEM(TfrmMensagem::garantir(), Texto, {1, 2, 4}, true);
}
