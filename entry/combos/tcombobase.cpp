/*
 * Builds a bordered frame around one combo and its caption, and sizes the frame to fit them.
 * Applying a definition runs in a fixed order: the combo registers it, the registry slot the combo
 * then points at receives the border and caption and supplies the label text, and the layout
 * measures that text. The typed getters share the combo's Conteudo, read just after its exit step.
 */
#include "entry/combos/tcombobase.h"

#include "core/catalogo/camposdef.h"
#include "core/catalogo/catalogo.h"
#include "ui/impressao/impressao.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "entry/tdigbase.h"

#include <QLabel>

TComboBASE::TComboBASE(QWidget* Pai) : QFrame(Pai) {
  Bevel = new QFrame(this);
  Bevel->setObjectName(QStringLiteral("Bevel"));
  Bevel->setFrameShape(QFrame::Box);
  Bevel->setFrameShadow(QFrame::Sunken);
  Label_CB = new QLabel(this);
  Label_CB->setObjectName(QStringLiteral("Label_CB"));
  Label_CB->move(8, 4);
  CB = new TCB(this);
  CB->FrameDONO = this;
  CB->move(8, 20);
  Bevel->lower();
}

void TComboBASE::resizeEvent(QResizeEvent* Evento) {
  QFrame::resizeEvent(Evento);
  Bevel->setGeometry(rect());
}

void TComboBASE::rAplicarDEFINICAO(const QString& Value, const QString& Prefixo, const QString& Sufixo) {
  try {
    CB->rSetInfoDIGITE(Value);
    // NumRIC is read only after the registration above, because it picks the slot to fill.
    RegInfoControls& e = RICsys[CB->NumRIC];
    e.Bevel = Bevel;
    e.Label_ME = Label_CB;
    Label_CB->setText(e.LabelField);
    Label_CB->adjustSize();
    rTamanhoDIGITE();
    const QString campo = RICsys[CB->NumRIC].Campo;
    if (AutoNOME && !rUTILigual(objectName(), Prefixo + campo + Sufixo))
      rRENOMEARframe(this, Prefixo + rUTILsegundoITEM(Value) + Sufixo);
  } catch (...) {
    CB->InfoDIGITE = Value;
  }
}

void TComboBASE::rTamanhoDIGITE() {
  const int legenda = Label_CB->fontMetrics().horizontalAdvance(Label_CB->text());
  if (DIGemLINHA) {
    CB->move(legenda + Label_CB->x() + 4, 4);
    Label_CB->move(Label_CB->x(), 8);
    // With a caption 50 wide at x 8 and a combo 100 wide, the combo starts at 62 and the frame
    // becomes 50 + 100 + 16 + 3 = 169.
    int largura = legenda + CB->width() + 2 * Label_CB->x() + 3;
    if (TamDIGITE > 0) {
      // Here TamDIGITE sizes the whole frame and the combo takes the rest: 200 in all leaves 200 -
      // 50 - 18 = 132.
      largura = rUTILlarguraFONT(CB->font(), TamDIGITE);
      CB->resize(largura - legenda - 18, CB->height());
    }
    resize(largura, CB->height() + 9);
    return;
  }
  CB->move(8, CB->y());
  Label_CB->move(Label_CB->x(), 4);
  // In the stacked layout TamDIGITE sizes the combo itself, and the frame grows around it.
  if (TamDIGITE > 0) CB->resize(rUTILlarguraFONT(CB->font(), TamDIGITE), CB->height());
  const int largura = std::max(CB->width(), legenda) + 2 * CB->x() + 2;
  int altura = height();
  if (CB->height() + Label_CB->height() + 16 != altura) {
    altura = CB->height() + Label_CB->height() + 16;
    CB->move(CB->x(), Label_CB->height() + 7);
  }
  resize(largura, altura);
}

QString TComboBASE::rAsString() {
  CB->rExit();
  return CB->Conteudo.AsString;
}
QString TComboBASE::rAsStrMask() {
  CB->rExit();
  return CB->Conteudo.AsStrMask;
}
TDateTime TComboBASE::rAsDate() {
  CB->rExit();
  return CB->Conteudo.AsDate;
}
double TComboBASE::rAsFloat() {
  CB->rExit();
  return CB->Conteudo.AsFloat;
}
qint32 TComboBASE::rAsInteger() {
  CB->rExit();
  return CB->Conteudo.AsInteger;
}
bool TComboBASE::rIsEMPTY() const { return rUTILisEMPTY(CB->currentText()); }

// isHidden reports the border's own setting, so the answer holds even while the frame is not yet
// on screen.
bool TComboBASE::getcomMOLDURA() const { return !Bevel->isHidden(); }
void TComboBASE::setcomMOLDURA(bool v) { Bevel->setVisible(v); }
void TComboBASE::setDigitarCHARs(const QString& v) { CB->DigCHARs = rUTILmaiusculo(v); }
QFont TComboBASE::getFontLABEL() const { return Label_CB->font(); }
void TComboBASE::setFontLABEL(const QFont& v) { Label_CB->setFont(v); }
bool TComboBASE::getNaoSALVAR() const { return rUTILtagCONTROLE(CB) == TagNAOsalvar; }
void TComboBASE::setNaoSALVAR(bool v) { rUTILdefinirTAG(CB, v ? TagNAOsalvar : 0); }
void TComboBASE::setTamanhoDIGITE(qint32 v) {
  TamDIGITE = v;
  // Lays out at once, whereas setEmLINHA only stores its flag until the next layout.
  rTamanhoDIGITE();
}
