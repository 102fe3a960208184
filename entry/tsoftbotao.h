#pragma once
// TSoftBOTAO: a frame holding one flat tool button in a raised panel, whose glyph and
// size come from the support form's pictures, chosen by the set BitMAP. The edit bar
// shows each of its commands as one of these. A click on the button runs the frame's
// own click hook, so a form binds its handler to the frame.
#include "core/types.h"
#include "entry/tconjunto.h"

#include <QFrame>

class QToolButton;

// The pictures, in their order; each selects a size class.
enum TBotaoBMP {
  bmpSALVAR,
  bmpEXCLUIR,
  bmpTopRECORD,
  bmpLastRECORD,
  bmpCHECK,
  bmpPriorRECORD,
  bmpNextRECORD,
  bmpGRID,
  bmpCLEAR,
  bmpRepetirREGs,
  bmpVIDEO,
  bmpVIDEO2,
  bmpIMPRIMIR,
  bmpIMPRIMIR2,
  bmpPRNcodigoBARRA,
  bmpConfigPRN,
  bmpAtualizar,
  bmpMENU,
  bmpEMAIL,
  bmpSaveAS,
  bmpENVIAR,
  bmpCONSULTAR,
  bmpEXCLUIR2,
  bmpGerarPDF,
  bmpCORINGA,
  bmpOK
};
using TBotaoBMPs = TConjunto<TBotaoBMP>;

class TSoftBOTAO : public QFrame {
  Q_OBJECT
  Q_PROPERTY(uint BitMAP READ getBitMAPbits WRITE setBitMAPbits)
public:
  explicit TSoftBOTAO(QWidget* AOwner = nullptr);

  QFrame* pBOTAO = nullptr;        // the raised panel
  QToolButton* sbBOTAO = nullptr;  // the flat button (Tag 1)
  TBotaoBMPs BotaoBMPs;            // the member applied last

  // The frame's click hook; the button's click runs it.
  TIPOprocedureMETHODsender OnClick;

  // Applies the members of Value not already in the current set (the current set is
  // emptied first), in ordinal order except that bmpRepetirREGs comes after
  // bmpAtualizar and bmpMENU after bmpSaveAS; the last one applied gives the glyph and
  // the size: class 1 a panel of bevel 2 round an 18 x 18 button, class 2 bevel 3 and
  // 41 x 41, class 3 bevel 3 and 66 x 41.
  void SetBitMAP(TBotaoBMPs Value);
  TBotaoBMPs BitMAP() const { return BotaoBMPs; }

  uint getBitMAPbits() const { return BotaoBMPs.bits(); }
  void setBitMAPbits(uint v) { SetBitMAP(TBotaoBMPs::deBITS(v)); }

  // The support form's picture name and the size class of a member.
  static QString rNomeIMAGEM(TBotaoBMP Membro);
  static qint32 rClasse(TBotaoBMP Membro);
};
