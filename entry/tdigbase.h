#pragma once
// What the labelled entry frames share: the border, the caption and the main mask
// edit, the frame's own members, and the accessors behind their published
// properties. Each frame class declares its properties (Q_PROPERTY) in its own order,
// which is the order the builder applies them in (entry/propriedades.h). A property
// is read from the main edit and written to every edit the frame forwards it to.
#include "entry/tme.h"

#include <QFrame>

class QLabel;

class TDigBASE : public QFrame {
  Q_OBJECT
public:
  explicit TDigBASE(QWidget* Pai = nullptr);

  QFrame* Bevel = nullptr;
  QLabel* Label_ME = nullptr;
  TME* ME = nullptr;                   // the main edit
  QString AddNOME;                     // suffix of the automatic frame name
  bool AutoNOME = true;                // rename the frame after its field
  bool DIGemLINHA = false;             // caption beside the edit instead of above it
  qint32 TamDIGITE = 0;                // frame width in characters; 0: caption and edit decide
  bool PESQsPREENCHEsoMESMAo = false;  // kept; never passed to the edit
  QChar CHARsPW;                       // the password character last set
  bool ForceATUAL = false;             // date frames: the exit puts the working date in
  bool ForceANO = false;               // date frames: the exit puts the working year in

  // Layout of caption, edits and frame.
  virtual void rTamanhoDIGITE() {}
  virtual void rSetInfoDIGITE(const QString& Value) = 0;
  virtual QString rGetInfoDIGITE() const { return ME->InfoDIGITE; }

  // Value getters: the edit's exit runs first as a reading (LeituraVALOR: ExitOKsys is
  // kept, a refused number not told again), then its value is read.
  TDateTime rAsDate();
  double rAsFloat();
  qint32 rAsInteger();
  QString rAsNUMERO();
  QString rAsString();
  QString rAsStrMask();
  // The edit's text by the emptiness rule, without running the exit.
  bool rIsEMPTY() const;
  bool rNotEMPTY() const;

  // ---- accessors of the published properties
  bool getAutoALINHAMENTO() const { return ME->AutoALINHAMENTO; }
  void setAutoALINHAMENTO(bool v);
  qint32 getAutoCODIGOrandom() const { return ME->AutoCODIGOrandom; }
  void setAutoCODIGOrandom(qint32 v);
  bool getAutoDATA() const { return ME->AutoDATA; }
  void setAutoDATA(bool v);
  virtual bool getAutoHORA() const { return ME->AutoHORA; }
  virtual void setAutoHORA(bool v);
  bool getAutoNAME() const { return AutoNOME; }
  void setAutoNAME(bool v) { AutoNOME = v; }
  QString getAddNAME() const { return AddNOME; }
  void setAddNAME(const QString& v) { AddNOME = v; }
  bool getAutoPOSICAO() const { return ME->AutoPOSICAO; }
  void setAutoPOSICAO(bool v);
  QString getCamposPESQsPREENCHE() const { return ME->CamposPESQsPREENCHE; }
  void setCamposPESQsPREENCHE(const QString& v);
  virtual QString getClearVALUE() const { return ME->ClearVALUE; }
  virtual void setClearVALUE(const QString& v);
  QChar getCHARsPASSword() const { return CHARsPW; }
  // Sets the password character of the edit (a null character shows the text).
  void setCHARsPASSword(QChar v);
  bool getcomMOLDURA() const;
  void setcomMOLDURA(bool v);
  QString getDigitarCHARs() const { return ME->DigCHARs; }
  void setDigitarCHARs(const QString& v);
  bool getEmLINHA() const { return DIGemLINHA; }
  void setEmLINHA(bool v) { DIGemLINHA = v; }
  bool getEmptyIsZERO() const { return ME->EmptyIsZERO; }
  void setEmptyIsZERO(bool v);
  QString getEmptyVALUE() const { return ME->EmptyVALUE; }
  void setEmptyVALUE(const QString& v);
  QFont getFontLABEL() const;
  void setFontLABEL(const QFont& v);
  bool getForceDATAatual() const { return ForceATUAL; }
  void setForceDATAatual(bool v) { ForceATUAL = v; }
  bool getForceANOatual() const { return ForceANO; }
  void setForceANOatual(bool v) { ForceANO = v; }
  QString getInfoDIGITE() const { return rGetInfoDIGITE(); }
  void setInfoDIGITE(const QString& v) { rSetInfoDIGITE(v); }
  bool getISchaveCADASTRO() const { return ME->ISchaveCADASTRO; }
  void setISchaveCADASTRO(bool v);
  bool getNaoLIMPAR() const { return ME->Not_CLEAR; }
  void setNaoLIMPAR(bool v);
  bool getNaoSALVAR() const;
  void setNaoSALVAR(bool v);
  bool getNot_EMPTY() const { return ME->Not_EMPTY; }
  void setNot_EMPTY(bool v);
  bool getNot_ZERO() const { return ME->Not_ZERO; }
  void setNot_ZERO(bool v);
  QString getOutrasChavesDIGITE() const { return ME->OutrasChavesDIGITE; }
  void setOutrasChavesDIGITE(const QString& v);
  bool getPESQsPREENCHEsoMESMAorigem() const { return PESQsPREENCHEsoMESMAo; }
  void setPESQsPREENCHEsoMESMAorigem(bool v) { PESQsPREENCHEsoMESMAo = v; }
  QString getProximoDIGITE() const { return ME->ProximoDIGITE; }
  void setProximoDIGITE(const QString& v);
  QString getTabelaAutoCODIGO() const { return ME->TabelaAutoCODIGO; }
  void setTabelaAutoCODIGO(const QString& v);
  QString getTabelaAutoCOMPLETA() const { return ME->TabelaAutoCOMPLETA; }
  void setTabelaAutoCOMPLETA(const QString& v);
  QString getTabelaDESTINO() const { return ME->TabelaDESTINO; }
  void setTabelaDESTINO(const QString& v);
  QString getTabelaDIGITE() const { return ME->TabelaDIGITE; }
  void setTabelaDIGITE(const QString& v);
  QString getTabelaORIGEM() const { return ME->TabelaORIGEM; }
  void setTabelaORIGEM(const QString& v);
  qint32 getTamanhoDIGITE() const { return TamDIGITE; }
  void setTamanhoDIGITE(qint32 v);

protected:
  // The edits a property write reaches (the main edit unless a frame says otherwise).
  virtual QList<TME*> escritas() const { return {ME}; }
  // Renames the frame unless another widget of its form already has that name;
  // false when the name is taken.
  bool renomear(const QString& Nome);
  // The caption's width on the label's canvas.
  qint32 larguraLEGENDA() const;
  void resizeEvent(QResizeEvent* Evento) override;
  // The slot of an edit: frame parts stored there.
  static void guardarPARTES(TME* Edicao, QWidget* Botao, QWidget* Bevel, QWidget* Label, QWidget* GroupBox);
  // A definition applied to a one-edit frame: the edit initialised, the frame's parts
  // stored in its slot, the caption taken, the layout run, and with Renomear the
  // frame named Prefixo + the definition's field + AddNOME unless it already has
  // Prefixo + the slot's field + AddNOME (or the form has a widget of that name).
  void rAplicarDEFINICAO(const QString& Value, QWidget* Botao, QWidget* GroupBox, const QString& Prefixo,
                         bool Renomear);
  // Caption above the edit, or beside it with EmLINHA; TamDIGITE gives the width in
  // characters when ComTAMANHO is set.
  void rLayoutPADRAO(bool ComTAMANHO);
  // Caption above an edit with a button right of it; TamDIGITE gives the width in
  // characters of edit and button together.
  void rLayoutACIMAcomBOTAO(QWidget* Botao);
};

// Renames the frame unless another widget of its form already has that name; false
// when the name is taken.
bool rRENOMEARframe(QWidget* Frame, const QString& Nome);

// Forces the working date or year into a date edit (after its own exit steps).
void rFORCARdata(TME* Edicao, bool ForceATUAL, bool ForceANO);
