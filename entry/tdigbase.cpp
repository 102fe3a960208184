/*
 * Does the shared work of the labelled entry frames: it applies a field definition to the edit,
 * places caption, edit and button, passes property writes on to the edits and reads values back.
 * ME is null until the derived constructor creates it, and nearly everything here uses it
 * unchecked. A definition gives the edit its slot in RICsys, found through NumRIC, and the caption
 * and field name are then read from that slot. Value getters run the edit's exit first, so
 * Conteudo matches the text.
 */
#include "entry/tdigbase.h"

#include "core/catalogo/camposdef.h"
#include "core/catalogo/catalogo.h"
#include "ui/impressao/impressao.h"
#include "core/texto/convert.h"
#include "core/datas/datemath.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "core/texto/texttools.h"
#include "entry/leituravalor.h"

#include <QLabel>

TDigBASE::TDigBASE(QWidget* Pai) : QFrame(Pai) {
  Bevel = new QFrame(this);
  Bevel->setObjectName(QStringLiteral("Bevel"));
  Bevel->setFrameShape(QFrame::Box);
  Bevel->setFrameShadow(QFrame::Sunken);
  Label_ME = new QLabel(this);
  Label_ME->setObjectName(QStringLiteral("Label_ME"));
  Label_ME->move(8, 4);
  // resizeEvent stretches the border over the whole frame, so it has to stay at the bottom of the
  // stack, beneath the caption and the edit.
  Bevel->lower();
}

void TDigBASE::resizeEvent(QResizeEvent* Evento) {
  QFrame::resizeEvent(Evento);
  Bevel->setGeometry(rect());
}

qint32 TDigBASE::larguraLEGENDA() const { return Label_ME->fontMetrics().horizontalAdvance(Label_ME->text()); }

bool TDigBASE::renomear(const QString& Nome) { return rRENOMEARframe(this, Nome); }

bool rRENOMEARframe(QWidget* Frame, const QString& Nome) {
  // window() gives the top-level widget, so the search covers the whole form and not just the
  // siblings. A frame without a parent is its own window and takes the name unchecked.
  QWidget* form = Frame->window();
  if (form && form != Frame)
    for (const QWidget* w : form->findChildren<QWidget*>(Nome))
      if (w != Frame) return false;
  Frame->setObjectName(Nome);
  return true;
}

void TDigBASE::guardarPARTES(TME* Edicao, QWidget* Botao, QWidget* Bevel, QWidget* Label, QWidget* GroupBox) {
  if (!Edicao || Edicao->NumRIC < 0 || Edicao->NumRIC >= RICsys.size()) return;
  RegInfoControls& e = RICsys[Edicao->NumRIC];
  // A null button leaves the stored one in place, while the other three parts are overwritten even
  // with null.
  if (Botao) e.Botao = Botao;
  e.Bevel = Bevel;
  e.Label_ME = Label;
  e.GroupBox = GroupBox;
}

void TDigBASE::rAplicarDEFINICAO(const QString& Value, QWidget* Botao, QWidget* GroupBox, const QString& Prefixo,
                                 bool Renomear) {
  // This has to come first: the slot that the next steps store into and read from is the one
  // ME->NumRIC names after the definition is applied.
  ME->rSetInfoDIGITE(Value);
  guardarPARTES(ME, Botao, GroupBox ? nullptr : Bevel, Label_ME, GroupBox);
  const RegInfoControls& e = RICsys[ME->NumRIC];
  Label_ME->setText(e.LabelField);
  // The layout reads the label's height, so the label must fit its new text before rTamanhoDIGITE
  // runs.
  Label_ME->adjustSize();
  rTamanhoDIGITE();
  if (Renomear && !rUTILigual(objectName(), Prefixo + RICsys[ME->NumRIC].Campo + AddNOME))
    renomear(Prefixo + rUTILsegundoITEM(Value) + AddNOME);
}

void TDigBASE::rLayoutPADRAO(bool ComTAMANHO) {
  const int legenda = larguraLEGENDA();
  const bool tamanho = ComTAMANHO && TamDIGITE > 0;
  if (DIGemLINHA) {
    // With a caption 50 wide at x 8 and an edit 100 wide, the edit starts at 62 and the frame is
    // 50 + 100 + 16 + 3 = 169 wide, which leaves 7 on the right. A character width of 200 gives an
    // edit of 200 - 50 - 19 = 131 and the same 7.
    ME->move(legenda + Label_ME->x() + 4, 4);
    Label_ME->move(Label_ME->x(), 8);
    int largura = legenda + ME->width() + 2 * Label_ME->x() + 3;
    if (tamanho) {
      largura = rUTILlarguraFONT(ME->font(), TamDIGITE);
      ME->resize(largura - legenda - 19, ME->height());
    }
    resize(largura, ME->height() + 9);
    return;
  }
  int largura = std::max(ME->width(), legenda) + 2 * ME->x() + 2;
  // With a caption 16 high and an edit 24 high, the frame becomes 56 high and the edit sits at y
  // 23, leaving 9 below it. A frame that already has this height keeps the edit where it is.
  if (ME->height() + Label_ME->height() + 16 != height()) {
    resize(width(), ME->height() + Label_ME->height() + 16);
    ME->move(ME->x(), Label_ME->height() + 7);
  }
  // The character width replaces the computed one outright, so a caption longer than it no longer
  // widens the frame.
  if (tamanho) {
    largura = rUTILlarguraFONT(ME->font(), TamDIGITE);
    ME->resize(largura - 18, ME->height());
  }
  resize(largura, height());
}

void TDigBASE::rLayoutACIMAcomBOTAO(QWidget* Botao) {
  const int legenda = larguraLEGENDA();
  int largura = width();
  if (TamDIGITE > 0) {
    largura = rUTILlarguraFONT(ME->font(), TamDIGITE);
    ME->resize(largura - Botao->width() - 18, ME->height());
  }
  // The frame width is worked out again from the parts. For a character width of 200, a button of
  // 20 and an edit at x 8, the edit gets 162 and the frame 162 + 20 + 16 + 2 = 200, unless the
  // caption is wider.
  largura = std::max(ME->width() + Botao->width(), legenda);
  largura += 2 * ME->x() + 2;
  if (ME->height() + Label_ME->height() + 16 != height()) {
    resize(width(), ME->height() + Label_ME->height() + 16);
    ME->move(ME->x(), Label_ME->height() + 7);
  }
  resize(largura, height());
  // The button goes last because it takes its place from the edit's final position and width.
  Botao->move(ME->x() + ME->width() + 1, ME->y());
}

// ---------------------------------------------------------------------------

namespace {
// The exit run to read the entry's value, as a reading: it judges nothing.
void lerVALOR(TME* Me) {
  // A named local, so that the reading mode lasts until rExit has returned.
  const LeituraVALOR leitura;
  Me->rExit();
}
}  // namespace

TDateTime TDigBASE::rAsDate() {
  lerVALOR(ME);
  return ME->Conteudo.AsDate;
}
double TDigBASE::rAsFloat() {
  lerVALOR(ME);
  return ME->Conteudo.AsFloat;
}
qint32 TDigBASE::rAsInteger() {
  lerVALOR(ME);
  return ME->Conteudo.AsInteger;
}
QString TDigBASE::rAsNUMERO() {
  lerVALOR(ME);
  return QString::number(ME->Conteudo.AsInteger);
}
QString TDigBASE::rAsString() {
  lerVALOR(ME);
  return ME->Conteudo.AsString;
}
QString TDigBASE::rAsStrMask() {
  lerVALOR(ME);
  return ME->Conteudo.AsStrMask;
}
bool TDigBASE::rIsEMPTY() const { return rUTILisEMPTY(ME->rTexto()); }
bool TDigBASE::rNotEMPTY() const { return rUTILnotEMPTY(ME->rTexto()); }

// ---------------------------------------------------------------------------

void TDigBASE::setAutoALINHAMENTO(bool v) {
  // escritas() is virtual: a frame with several edits widens these writes by overriding it, and
  // the setters stay as they are.
  for (TME* e : escritas()) e->rSetAutoALINHAMENTO(v);
}
void TDigBASE::setAutoCODIGOrandom(qint32 v) {
  for (TME* e : escritas()) e->AutoCODIGOrandom = v;
}
void TDigBASE::setAutoDATA(bool v) {
  for (TME* e : escritas()) e->rSetAutoDATA(v);
}
void TDigBASE::setAutoHORA(bool v) {
  for (TME* e : escritas()) e->AutoHORA = v;
}
void TDigBASE::setAutoPOSICAO(bool v) {
  for (TME* e : escritas()) e->rSetAutoPOSICAO(v);
}
void TDigBASE::setCamposPESQsPREENCHE(const QString& v) {
  for (TME* e : escritas()) e->CamposPESQsPREENCHE = v;
}
void TDigBASE::setClearVALUE(const QString& v) {
  for (TME* e : escritas()) e->ClearVALUE = v;
}
void TDigBASE::setCHARsPASSword(QChar v) {
  CHARsPW = v;
  // Just the main edit changes its echo mode; the character itself stays in CHARsPW for the
  // getter.
  ME->setEchoMode(v.isNull() ? QLineEdit::Normal : QLineEdit::Password);
}
// isHidden tells whether the border itself was hidden; isVisible would also be false while the
// form is not yet shown.
bool TDigBASE::getcomMOLDURA() const { return !Bevel->isHidden(); }
void TDigBASE::setcomMOLDURA(bool v) { Bevel->setVisible(v); }
void TDigBASE::setDigitarCHARs(const QString& v) {
  for (TME* e : escritas()) e->DigCHARs = rUTILmaiusculo(v);
}
void TDigBASE::setEmptyIsZERO(bool v) {
  for (TME* e : escritas()) e->EmptyIsZERO = v;
}
void TDigBASE::setEmptyVALUE(const QString& v) {
  for (TME* e : escritas()) e->EmptyVALUE = v;
}
QFont TDigBASE::getFontLABEL() const { return Label_ME->font(); }
void TDigBASE::setFontLABEL(const QFont& v) { Label_ME->setFont(v); }
void TDigBASE::setISchaveCADASTRO(bool v) {
  for (TME* e : escritas()) e->ISchaveCADASTRO = v;
}
void TDigBASE::setNaoLIMPAR(bool v) {
  for (TME* e : escritas()) e->Not_CLEAR = v;
}
bool TDigBASE::getNaoSALVAR() const { return rUTILtagCONTROLE(ME) == TagNAOsalvar; }
void TDigBASE::setNaoSALVAR(bool v) {
  // The mark lives in the control's tag, which holds one value, so false writes 0 over whatever
  // mark was there, including the one TDigite2::setSALVARmeTEXT sets.
  for (TME* e : escritas()) rUTILdefinirTAG(e, v ? TagNAOsalvar : 0);
}
void TDigBASE::setNot_EMPTY(bool v) {
  for (TME* e : escritas()) e->Not_EMPTY = v;
}
void TDigBASE::setNot_ZERO(bool v) {
  for (TME* e : escritas()) e->Not_ZERO = v;
}
void TDigBASE::setOutrasChavesDIGITE(const QString& v) {
  for (TME* e : escritas()) e->OutrasChavesDIGITE = v;
}
void TDigBASE::setProximoDIGITE(const QString& v) {
  for (TME* e : escritas()) e->ProximoDIGITE = v;
}
void TDigBASE::setTabelaAutoCODIGO(const QString& v) {
  for (TME* e : escritas()) e->rSetTabelaAutoCODIGO(v);
}
void TDigBASE::setTabelaAutoCOMPLETA(const QString& v) {
  for (TME* e : escritas()) e->rSetTabelaAutoCOMPLETA(v);
}
void TDigBASE::setTabelaDESTINO(const QString& v) {
  for (TME* e : escritas()) e->rSetTabelaDESTINO(v);
}
void TDigBASE::setTabelaDIGITE(const QString& v) {
  for (TME* e : escritas()) e->TabelaDIGITE = v;
}
void TDigBASE::setTabelaORIGEM(const QString& v) {
  for (TME* e : escritas()) e->rSetTabelaORIGEM(v);
}
void TDigBASE::setTamanhoDIGITE(qint32 v) {
  TamDIGITE = v;
  // Zero is just stored and takes effect at the next layout; TDigLINHA::rTamanhoDIGITE relies on
  // this check, as it has none of its own.
  if (v > 0) rTamanhoDIGITE();
}

// ---------------------------------------------------------------------------

void rFORCARdata(TME* Edicao, bool ForceATUAL, bool ForceANO) {
  if (!Edicao) return;
  if (ForceATUAL) Edicao->rSet(rUTILdataTEXTO(DataSYS));
  if (ForceANO && rUTILnotEMPTY(Edicao->rTexto())) {
    // A text under eight characters without spaces is no full date, so the whole working date goes
    // in first. Then the first six characters are kept and the year's last two digits added:
    // "15/03/98" in a working year 2024 becomes "15/03/24".
    if (rUTILsemESPACOs(Edicao->rTexto(), false).size() < 8) Edicao->rSet(rUTILdataTEXTO(DataSYS));
    Edicao->rSet(Edicao->rTexto().left(6) + rUTILright(rUTILanoTEXTO(DataSYS), 2));
  }
}
