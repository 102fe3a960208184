/*
 * Declares three entry frames that share their behaviour through TDigBASE and differ in parts,
 * layout and published properties. Since properties are applied in declaration order, that order
 * is part of the behaviour: the naming and caption settings come before InfoDIGITE, which reads
 * them while it applies the definition, and TamanhoDIGITE comes later and lays the frame out
 * again. Moving a Q_PROPERTY line can therefore change a frame's name or size.
 */
#pragma once
// The labelled text entry frames: TDigite (caption above or beside the edit, in a
// border), TDigite2 (caption and edit inside a titled group box) and TDigLINHA
// (caption always beside the edit). A definition shapes the edit, captions the label,
// lays the frame out and names the frame after its field: "d" (TDigite, TDigite2) or
// "dl" (TDigLINHA) + field + AddNOME, unless another widget of the form has that name
// already, in which case the frame keeps its design name.
#include "ui/controles/entrycontrols.h"
#include "entry/tdigbase.h"

class QGroupBox;

// The only one of the three that also implements IDigitacao, so code holding that interface can
// drive it without knowing the frame type. AutoNAME, AddNAME, EmLINHA and FontLABEL must stay
// ahead of InfoDIGITE: the definition uses them at once for the name, the caption's place and its
// measured width. A later write to EmLINHA or FontLABEL shows only after another layout run.
class TDigite : public TDigBASE, public IDigitacao {
  Q_OBJECT
  Q_PROPERTY(bool AutoALINHAMENTO READ getAutoALINHAMENTO WRITE setAutoALINHAMENTO)
  Q_PROPERTY(int AutoCODIGOrandom READ getAutoCODIGOrandom WRITE setAutoCODIGOrandom)
  Q_PROPERTY(bool AutoDATA READ getAutoDATA WRITE setAutoDATA)
  Q_PROPERTY(bool AutoNAME READ getAutoNAME WRITE setAutoNAME)
  Q_PROPERTY(QString AddNAME READ getAddNAME WRITE setAddNAME)
  Q_PROPERTY(bool AutoPOSICAO READ getAutoPOSICAO WRITE setAutoPOSICAO)
  Q_PROPERTY(QString CamposPESQsPREENCHE READ getCamposPESQsPREENCHE WRITE setCamposPESQsPREENCHE)
  Q_PROPERTY(QString ClearVALUE READ getClearVALUE WRITE setClearVALUE)
  Q_PROPERTY(QChar CHARsPASSword READ getCHARsPASSword WRITE setCHARsPASSword)
  Q_PROPERTY(bool comMOLDURA READ getcomMOLDURA WRITE setcomMOLDURA)
  Q_PROPERTY(QString DigitarCHARs READ getDigitarCHARs WRITE setDigitarCHARs)
  Q_PROPERTY(bool EmLINHA READ getEmLINHA WRITE setEmLINHA)
  Q_PROPERTY(bool EmptyIsZERO READ getEmptyIsZERO WRITE setEmptyIsZERO)
  Q_PROPERTY(QString EmptyVALUE READ getEmptyVALUE WRITE setEmptyVALUE)
  Q_PROPERTY(QFont FontLABEL READ getFontLABEL WRITE setFontLABEL)
  Q_PROPERTY(QString InfoDIGITE READ getInfoDIGITE WRITE setInfoDIGITE)
  Q_PROPERTY(bool ISchaveCADASTRO READ getISchaveCADASTRO WRITE setISchaveCADASTRO)
  Q_PROPERTY(bool NaoLIMPAR READ getNaoLIMPAR WRITE setNaoLIMPAR)
  Q_PROPERTY(bool NaoSALVAR READ getNaoSALVAR WRITE setNaoSALVAR)
  Q_PROPERTY(bool Not_EMPTY READ getNot_EMPTY WRITE setNot_EMPTY)
  Q_PROPERTY(bool Not_ZERO READ getNot_ZERO WRITE setNot_ZERO)
  Q_PROPERTY(QString OutrasChavesDIGITE READ getOutrasChavesDIGITE WRITE setOutrasChavesDIGITE)
  Q_PROPERTY(bool PESQsPREENCHEsoMESMAorigem READ getPESQsPREENCHEsoMESMAorigem WRITE setPESQsPREENCHEsoMESMAorigem)
  Q_PROPERTY(QString ProximoDIGITE READ getProximoDIGITE WRITE setProximoDIGITE)
  Q_PROPERTY(QString TabelaAutoCODIGO READ getTabelaAutoCODIGO WRITE setTabelaAutoCODIGO)
  Q_PROPERTY(QString TabelaAutoCOMPLETA READ getTabelaAutoCOMPLETA WRITE setTabelaAutoCOMPLETA)
  Q_PROPERTY(QString TabelaDESTINO READ getTabelaDESTINO WRITE setTabelaDESTINO)
  Q_PROPERTY(QString TabelaDIGITE READ getTabelaDIGITE WRITE setTabelaDIGITE)
  Q_PROPERTY(QString TabelaORIGEM READ getTabelaORIGEM WRITE setTabelaORIGEM)
  Q_PROPERTY(int TamanhoDIGITE READ getTamanhoDIGITE WRITE setTamanhoDIGITE)
public:
  // Creates the edit as a child of the frame, so Qt deletes it along with the frame. The object
  // name "Digite" holds until a definition renames the frame.
  explicit TDigite(QWidget* Pai = nullptr);

  // Shapes the edit from the definition, captions it with the label, lays the frame
  // out and names it; an empty text does nothing.
  void rSetInfoDIGITE(const QString& Value) override;
  // Runs from two places: while a definition is applied, and from setTamanhoDIGITE when the new
  // width is above 0.
  void rTamanhoDIGITE() override;

  // Gives the frame, the widget to place or hide as a whole, while edicao gives the edit inside
  // it. Both remain owned by their Qt parents.
  QWidget* controle() override { return this; }
  QLineEdit* edicao() override { return ME; }
  void rSetFOCUS() override { ME->rSetFOCUS(); }
  void rSair() override { ME->rSair(); }
  // Writes the same field as the AutoNAME property. It counts when the next definition is applied;
  // switching it off later doesn't bring back the former name.
  void setAutoNOME(bool Ligado) override { AutoNOME = Ligado; }
};

// Sets its parts inside a group box and publishes no comMOLDURA, as the base border starts hidden.
// NaoSALVAR and SALVARmeTEXT share the edit's single tag, so whichever is written last decides:
// with NaoSALVAR true and then SALVARmeTEXT false, the tag ends at 0. TITULO comes last and may
// still widen the frame that TamanhoDIGITE has just sized.
class TDigite2 : public TDigBASE {
  Q_OBJECT
  Q_PROPERTY(bool AutoALINHAMENTO READ getAutoALINHAMENTO WRITE setAutoALINHAMENTO)
  Q_PROPERTY(bool AutoDATA READ getAutoDATA WRITE setAutoDATA)
  Q_PROPERTY(bool AutoNAME READ getAutoNAME WRITE setAutoNAME)
  Q_PROPERTY(QString AddNAME READ getAddNAME WRITE setAddNAME)
  Q_PROPERTY(bool AutoPOSICAO READ getAutoPOSICAO WRITE setAutoPOSICAO)
  Q_PROPERTY(QString CamposPESQsPREENCHE READ getCamposPESQsPREENCHE WRITE setCamposPESQsPREENCHE)
  Q_PROPERTY(QString ClearVALUE READ getClearVALUE WRITE setClearVALUE)
  Q_PROPERTY(QChar CHARsPASSword READ getCHARsPASSword WRITE setCHARsPASSword)
  Q_PROPERTY(QString DigitarCHARs READ getDigitarCHARs WRITE setDigitarCHARs)
  Q_PROPERTY(bool EmLINHA READ getEmLINHA WRITE setEmLINHA)
  Q_PROPERTY(bool EmptyIsZERO READ getEmptyIsZERO WRITE setEmptyIsZERO)
  Q_PROPERTY(QString EmptyVALUE READ getEmptyVALUE WRITE setEmptyVALUE)
  Q_PROPERTY(QString InfoDIGITE READ getInfoDIGITE WRITE setInfoDIGITE)
  Q_PROPERTY(bool ISchaveCADASTRO READ getISchaveCADASTRO WRITE setISchaveCADASTRO)
  Q_PROPERTY(bool NaoSALVAR READ getNaoSALVAR WRITE setNaoSALVAR)
  Q_PROPERTY(bool Not_EMPTY READ getNot_EMPTY WRITE setNot_EMPTY)
  Q_PROPERTY(bool Not_ZERO READ getNot_ZERO WRITE setNot_ZERO)
  Q_PROPERTY(QString OutrasChavesDIGITE READ getOutrasChavesDIGITE WRITE setOutrasChavesDIGITE)
  Q_PROPERTY(bool PESQsPREENCHEsoMESMAorigem READ getPESQsPREENCHEsoMESMAorigem WRITE setPESQsPREENCHEsoMESMAorigem)
  Q_PROPERTY(QString ProximoDIGITE READ getProximoDIGITE WRITE setProximoDIGITE)
  Q_PROPERTY(bool SALVARmeTEXT READ getSALVARmeTEXT WRITE setSALVARmeTEXT)
  Q_PROPERTY(QString TabelaAutoCODIGO READ getTabelaAutoCODIGO WRITE setTabelaAutoCODIGO)
  Q_PROPERTY(QString TabelaAutoCOMPLETA READ getTabelaAutoCOMPLETA WRITE setTabelaAutoCOMPLETA)
  Q_PROPERTY(QString TabelaDESTINO READ getTabelaDESTINO WRITE setTabelaDESTINO)
  Q_PROPERTY(QString TabelaDIGITE READ getTabelaDIGITE WRITE setTabelaDIGITE)
  Q_PROPERTY(QString TabelaORIGEM READ getTabelaORIGEM WRITE setTabelaORIGEM)
  Q_PROPERTY(int TamanhoDIGITE READ getTamanhoDIGITE WRITE setTamanhoDIGITE)
  Q_PROPERTY(QString TITULO READ getTITULO WRITE setTITULO)
public:
  explicit TDigite2(QWidget* Pai = nullptr);

  // Parent of both the caption and the edit, so their positions count from the box. It fills the
  // whole frame, which is why the frame's size can be worked out from those same positions.
  QGroupBox* gbGroupBOX = nullptr;

  // Hands the group box to rAplicarDEFINICAO, so the edit's slot records the box and a null
  // border. An empty definition changes nothing.
  void rSetInfoDIGITE(const QString& Value) override;
  // Replaces the shared layout because the title takes up height at the top: the parts start below
  // a line of the box's font, and the frame is never left narrower than its title.
  void rTamanhoDIGITE() override;

  // Read back from the edit's tag, so it turns false once another mark has replaced this one.
  bool getSALVARmeTEXT() const;
  void setSALVARmeTEXT(bool v);
  QString getTITULO() const;
  // Measures the title with the caption label's font, after rUTILmaisAA, and grows the frame if it
  // is narrower than that.
  void setTITULO(const QString& v);

protected:
  // Keeps the group box as large as the frame; the layout methods only resize the frame and count
  // on this.
  void resizeEvent(QResizeEvent* Evento) override;
};

// Has no EmLINHA property, since its layout doesn't look at DIGemLINHA: the caption is beside the
// edit in any case. The border is kept and can be switched through comMOLDURA. Widths subtract 18
// here, where the shared layout beside the edit subtracts 19, so equal settings give an edit one
// pixel wider.
class TDigLINHA : public TDigBASE {
  Q_OBJECT
  Q_PROPERTY(bool AutoALINHAMENTO READ getAutoALINHAMENTO WRITE setAutoALINHAMENTO)
  Q_PROPERTY(bool AutoDATA READ getAutoDATA WRITE setAutoDATA)
  Q_PROPERTY(bool AutoNAME READ getAutoNAME WRITE setAutoNAME)
  Q_PROPERTY(QString AddNAME READ getAddNAME WRITE setAddNAME)
  Q_PROPERTY(bool AutoPOSICAO READ getAutoPOSICAO WRITE setAutoPOSICAO)
  Q_PROPERTY(QString CamposPESQsPREENCHE READ getCamposPESQsPREENCHE WRITE setCamposPESQsPREENCHE)
  Q_PROPERTY(QString ClearVALUE READ getClearVALUE WRITE setClearVALUE)
  Q_PROPERTY(bool comMOLDURA READ getcomMOLDURA WRITE setcomMOLDURA)
  Q_PROPERTY(QString DigitarCHARs READ getDigitarCHARs WRITE setDigitarCHARs)
  Q_PROPERTY(bool EmptyIsZERO READ getEmptyIsZERO WRITE setEmptyIsZERO)
  Q_PROPERTY(QString EmptyVALUE READ getEmptyVALUE WRITE setEmptyVALUE)
  Q_PROPERTY(QString InfoDIGITE READ getInfoDIGITE WRITE setInfoDIGITE)
  Q_PROPERTY(bool ISchaveCADASTRO READ getISchaveCADASTRO WRITE setISchaveCADASTRO)
  Q_PROPERTY(bool NaoSALVAR READ getNaoSALVAR WRITE setNaoSALVAR)
  Q_PROPERTY(bool Not_EMPTY READ getNot_EMPTY WRITE setNot_EMPTY)
  Q_PROPERTY(bool Not_ZERO READ getNot_ZERO WRITE setNot_ZERO)
  Q_PROPERTY(QString OutrasChavesDIGITE READ getOutrasChavesDIGITE WRITE setOutrasChavesDIGITE)
  Q_PROPERTY(bool PESQsPREENCHEsoMESMAorigem READ getPESQsPREENCHEsoMESMAorigem WRITE setPESQsPREENCHEsoMESMAorigem)
  Q_PROPERTY(QString TabelaAutoCODIGO READ getTabelaAutoCODIGO WRITE setTabelaAutoCODIGO)
  Q_PROPERTY(QString TabelaAutoCOMPLETA READ getTabelaAutoCOMPLETA WRITE setTabelaAutoCOMPLETA)
  Q_PROPERTY(QString TabelaDESTINO READ getTabelaDESTINO WRITE setTabelaDESTINO)
  Q_PROPERTY(QString TabelaDIGITE READ getTabelaDIGITE WRITE setTabelaDIGITE)
  Q_PROPERTY(QString TabelaORIGEM READ getTabelaORIGEM WRITE setTabelaORIGEM)
  Q_PROPERTY(int TamanhoDIGITE READ getTamanhoDIGITE WRITE setTamanhoDIGITE)
public:
  // Places caption and edit on one line from the start, with the caption 4 lower than the edit's
  // top.
  explicit TDigLINHA(QWidget* Pai = nullptr);

  // Does the whole sequence itself, layout included, and never calls rTamanhoDIGITE, so a change
  // to the width rule has to be made in both methods.
  void rSetInfoDIGITE(const QString& Value) override;
  // Serves a width set after the definition. Called earlier, it measures whatever caption the
  // label has then, and the definition works the widths out again.
  void rTamanhoDIGITE() override;
};
