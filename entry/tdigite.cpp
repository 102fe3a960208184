/*
 * Builds the three text entry frames and gives each its layout. A definition reaches
 * rSetInfoDIGITE, which sets up the edit, fills its slot, takes the caption from there, sizes the
 * frame and names it. TDigite and TDigite2 leave that sequence to rAplicarDEFINICAO, which calls
 * back their rTamanhoDIGITE; TDigLINHA runs its own.
 */
#include "entry/tdigite.h"

#include "core/catalogo/camposdef.h"
#include "core/catalogo/catalogo.h"
#include "ui/impressao/impressao.h"
#include "core/texto/lists.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"

#include <QGroupBox>
#include <QLabel>

namespace {

// Both helpers index RICsys without a check, so they may be used only once rSetInfoDIGITE has
// given the edit a slot.
const QString& legendaSLOT(const TME* me) { return RICsys[me->NumRIC].LabelField; }
const QString& campoSLOT(const TME* me) { return RICsys[me->NumRIC].Campo; }

}  // namespace

// ---------------------------------------------------------------------------
// TDigite

TDigite::TDigite(QWidget* Pai) : TDigBASE(Pai) {
  setObjectName(QStringLiteral("Digite"));
  ME = new TME(this);
  ME->CharCase = TME::ecUpperCase;
  ME->move(8, 20);
}

void TDigite::rSetInfoDIGITE(const QString& Value) {
  if (rUTILnotEMPTY(Value)) rAplicarDEFINICAO(Value, nullptr, nullptr, QStringLiteral("d"), AutoNOME);
}

void TDigite::rTamanhoDIGITE() { rLayoutPADRAO(true); }

// ---------------------------------------------------------------------------
// TDigite2

TDigite2::TDigite2(QWidget* Pai) : TDigBASE(Pai) {
  setObjectName(QStringLiteral("Digite2"));
  // The group box draws the outline here, so the base class's border is hidden.
  Bevel->hide();
  gbGroupBOX = new QGroupBox(this);
  gbGroupBOX->setObjectName(QStringLiteral("gbGroupBOX"));
  Label_ME->setParent(gbGroupBOX);
  // setParent moves the label to 0,0 of its new parent, so its position has to be set afterwards.
  Label_ME->move(8, 20);
  ME = new TME(gbGroupBOX);
  ME->CharCase = TME::ecUpperCase;
  ME->move(8, 30);
}

void TDigite2::resizeEvent(QResizeEvent* Evento) {
  TDigBASE::resizeEvent(Evento);
  gbGroupBOX->setGeometry(rect());
}

bool TDigite2::getSALVARmeTEXT() const { return rUTILtagCONTROLE(ME) == TagSALVARtexto; }
void TDigite2::setSALVARmeTEXT(bool v) { rUTILdefinirTAG(ME, v ? TagSALVARtexto : 0); }
QString TDigite2::getTITULO() const { return gbGroupBOX->title(); }
void TDigite2::setTITULO(const QString& v) {
  gbGroupBOX->setTitle(v);
  const int minimo = Label_ME->fontMetrics().horizontalAdvance(rUTILmaisAA(v));
  // The title can only widen the frame; a shorter one doesn't shrink it again.
  if (width() < minimo) resize(minimo, height());
}

void TDigite2::rSetInfoDIGITE(const QString& Value) {
  if (rUTILnotEMPTY(Value)) rAplicarDEFINICAO(Value, nullptr, gbGroupBOX, QStringLiteral("d"), AutoNOME);
}

void TDigite2::rTamanhoDIGITE() {
  // The group box draws its title above its border: the parts start below it.
  const int titulo = gbGroupBOX->fontMetrics().height();
  const int legenda = larguraLEGENDA();
  if (DIGemLINHA) {
    ME->move(legenda + Label_ME->x() + 4, titulo + 7);
    Label_ME->move(Label_ME->x(), titulo + 11);
    int largura = legenda + ME->width() + 2 * Label_ME->x() + 3;
    if (TamDIGITE > 0) {
      largura = rUTILlarguraFONT(ME->font(), TamDIGITE);
      ME->resize(largura - legenda - 19, ME->height());
    }
    resize(largura, ME->y() + ME->height() + 9);
  } else {
    // With a title 16 high, a caption 16 high and an edit 24 high, the caption lands at y 20, the
    // edit at 39, and the frame is 39 + 24 + 9 = 72 high.
    int largura = std::max(ME->width(), legenda) + 2 * ME->x() + 2;
    Label_ME->move(Label_ME->x(), titulo + 4);
    ME->move(ME->x(), Label_ME->y() + Label_ME->height() + 3);
    // The height is settled here with the old width; the last resize of this branch then changes
    // the width alone.
    resize(width(), ME->y() + ME->height() + 9);
    if (TamDIGITE > 0) {
      largura = rUTILlarguraFONT(ME->font(), TamDIGITE);
      ME->resize(largura - 18, ME->height());
    }
    resize(largura, height());
  }
  // The title has the last word: it may push the frame beyond the width TamDIGITE gave.
  const int minimo = Label_ME->fontMetrics().horizontalAdvance(rUTILmaisAA(gbGroupBOX->title()));
  if (width() < minimo) resize(minimo, height());
}

// ---------------------------------------------------------------------------
// TDigLINHA

TDigLINHA::TDigLINHA(QWidget* Pai) : TDigBASE(Pai) {
  setObjectName(QStringLiteral("DigLINHA"));
  ME = new TME(this);
  ME->CharCase = TME::ecUpperCase;
  ME->move(8, 4);
  Label_ME->move(8, 8);
}

void TDigLINHA::rSetInfoDIGITE(const QString& Value) {
  if (!rUTILnotEMPTY(Value)) return;
  ME->rSetInfoDIGITE(Value);
  guardarPARTES(ME, nullptr, Bevel, Label_ME, nullptr);
  Label_ME->setText(legendaSLOT(ME));
  Label_ME->adjustSize();
  const int legenda = larguraLEGENDA();
  ME->move(legenda + Label_ME->x() + 4, 4);
  int largura = legenda + ME->width() + 2 * Label_ME->x() + 3;
  if (TamDIGITE > 0) {
    // A width of 200 and a caption of 50 leave the edit 132; starting at x 62 it ends at 194, 6
    // short of the frame's edge.
    largura = rUTILlarguraFONT(ME->font(), TamDIGITE);
    ME->resize(largura - legenda - 18, ME->height());
  }
  resize(largura, ME->height() + 9);
  // Unlike the other two frames, the name comes from the slot's field passed through
  // rUTILmaiusculo, not from the definition text.
  if (AutoNOME && !rUTILigual(objectName(), QStringLiteral("dl") + rUTILmaiusculo(campoSLOT(ME)) + AddNOME))
    renomear(QStringLiteral("dl") + rUTILmaiusculo(campoSLOT(ME)) + AddNOME);
}

void TDigLINHA::rTamanhoDIGITE() {
  // Expects TamDIGITE above 0 and changes widths alone; the edit's position and the frame's height
  // remain as rSetInfoDIGITE left them.
  const int largura = rUTILlarguraFONT(ME->font(), TamDIGITE);
  ME->resize(largura - larguraLEGENDA() - 18, ME->height());
  resize(largura, height());
}
