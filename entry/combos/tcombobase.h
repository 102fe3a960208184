#pragma once
// What the two labelled combo frames share: the border, the caption and the combo
// entry, the frame's own members, the layout of caption and combo, the value getters
// and the accessors behind their published properties. Each frame class declares its
// properties (Q_PROPERTY) in its own order, which is the order the builder applies
// them in (entry/propriedades.h).
#include "entry/combos/tcb.h"

#include <QFrame>

class QLabel;

class TComboBASE : public QFrame {
  Q_OBJECT
public:
  explicit TComboBASE(QWidget* Pai = nullptr);

  QFrame* Bevel = nullptr;
  QLabel* Label_CB = nullptr;
  TCB* CB = nullptr;
  QString KeyOB = QStringLiteral("+");  // its first character typed in the combo opens the list
  bool AutoNOME = true;                 // rename the frame after its field
  bool DIGemLINHA = false;              // caption beside the combo instead of above it
  bool PESQsPREENCHEsoMESMAo = false;   // kept; never passed to the combo
  qint32 TamDIGITE = 0;                 // frame width in characters; 0: caption and combo decide

  // Value getters: the combo's exit runs first, then its value is read.
  QString rAsString();
  QString rAsStrMask();
  TDateTime rAsDate();
  double rAsFloat();
  qint32 rAsInteger();
  // The combo's text by the emptiness rule, without running the exit.
  bool rIsEMPTY() const;

  // Lays caption and combo out.
  void rTamanhoDIGITE();
  virtual QString rGetInfoDIGITE() const { return CB->InfoDIGITE; }
  virtual void rSetInfoDIGITE(const QString& Value) = 0;

  // ---- accessors of the published properties
  bool getAutoALINHAMENTO() const { return CB->AutoALINHAMENTO; }
  void setAutoALINHAMENTO(bool v) { CB->rSetAutoALINHAMENTO(v); }
  bool getAutoPOSICAO() const { return CB->AutoPOSICAO; }
  void setAutoPOSICAO(bool v) { CB->rSetAutoPOSICAO(v); }
  bool getAutoDATA() const { return CB->AutoDATA; }
  void setAutoDATA(bool v) { CB->rSetAutoDATA(v); }
  bool getAutoNAME() const { return AutoNOME; }
  void setAutoNAME(bool v) { AutoNOME = v; }
  QString getCamposPESQsPREENCHE() const { return CB->CamposPESQsPREENCHE; }
  void setCamposPESQsPREENCHE(const QString& v) { CB->CamposPESQsPREENCHE = v; }
  QString getClearVALUE() const { return CB->ClearVALUE; }
  void setClearVALUE(const QString& v) { CB->ClearVALUE = v; }
  bool getNeverCLEAR() const { return CB->NeverCLEAR; }
  void setNeverCLEAR(bool v) { CB->NeverCLEAR = v; }
  bool getcomMOLDURA() const;
  void setcomMOLDURA(bool v);
  QString getDigitarCHARs() const { return CB->DigCHARs; }
  void setDigitarCHARs(const QString& v);
  bool getEmLINHA() const { return DIGemLINHA; }
  void setEmLINHA(bool v) { DIGemLINHA = v; }
  bool getEmptyIsZERO() const { return CB->EmptyIsZERO; }
  void setEmptyIsZERO(bool v) { CB->EmptyIsZERO = v; }
  QString getEmptyVALUE() const { return CB->EmptyVALUE; }
  void setEmptyVALUE(const QString& v) { CB->EmptyVALUE = v; }
  QFont getFontLABEL() const;
  void setFontLABEL(const QFont& v);
  QString getInfoDIGITE() const { return rGetInfoDIGITE(); }
  void setInfoDIGITE(const QString& v) { rSetInfoDIGITE(v); }
  bool getISchaveCADASTRO() const { return CB->ISchaveCADASTRO; }
  void setISchaveCADASTRO(bool v) { CB->ISchaveCADASTRO = v; }
  QString getKEYopenBOTAO() const { return KeyOB; }
  void setKEYopenBOTAO(const QString& v) { KeyOB = v; }
  bool getNaoSALVAR() const;
  void setNaoSALVAR(bool v);
  bool getNot_EMPTY() const { return CB->Not_EMPTY; }
  void setNot_EMPTY(bool v) { CB->Not_EMPTY = v; }
  bool getNot_ZERO() const { return CB->Not_ZERO; }
  void setNot_ZERO(bool v) { CB->Not_ZERO = v; }
  QString getOutrasChavesDIGITE() const { return CB->OutrasChavesDIGITE; }
  void setOutrasChavesDIGITE(const QString& v) { CB->OutrasChavesDIGITE = v; }
  QString getOutrasAutoCOMPLETA() const { return CB->OutrasAutoCOMPLETA; }
  void setOutrasAutoCOMPLETA(const QString& v) { CB->OutrasAutoCOMPLETA = v; }
  bool getPESQsPREENCHEsoMESMAorigem() const { return PESQsPREENCHEsoMESMAo; }
  void setPESQsPREENCHEsoMESMAorigem(bool v) { PESQsPREENCHEsoMESMAo = v; }
  bool getPodeEDITAR() const { return CB->PodeEDITAR; }
  void setPodeEDITAR(bool v) { CB->PodeEDITAR = v; }
  QString getTabelaAutoCODIGO() const { return CB->TabelaAutoCODIGO; }
  void setTabelaAutoCODIGO(const QString& v) { CB->rSetTabelaAutoCODIGO(v); }
  QString getTabelaAutoCOMPLETA() const { return CB->TabelaAutoCOMPLETA; }
  void setTabelaAutoCOMPLETA(const QString& v) { CB->rSetTabelaAutoCOMPLETA(v); }
  QString getTabelaDESTINO() const { return CB->TabelaDESTINO; }
  void setTabelaDESTINO(const QString& v) { CB->rSetTabelaDESTINO(v); }
  QString getTabelaDIGITE() const { return CB->TabelaDIGITE; }
  void setTabelaDIGITE(const QString& v) { CB->TabelaDIGITE = v; }
  QString getTabelaORIGEM() const { return CB->TabelaORIGEM; }
  virtual void setTabelaORIGEM(const QString& v) { CB->rSetTabelaORIGEM(v); }
  qint32 getTamanhoDIGITE() const { return TamDIGITE; }
  void setTamanhoDIGITE(qint32 v);

protected:
  // A definition applied: the combo registers it, the frame's parts go into its slot,
  // the caption takes the label, the layout runs and, with AutoNOME, the frame takes
  // the name Prefixo + the definition's field + Sufixo unless it already has Prefixo +
  // the slot's field + Sufixo (or another widget of the form has that name). A failure
  // still leaves the text as the combo's definition.
  void rAplicarDEFINICAO(const QString& Value, const QString& Prefixo, const QString& Sufixo);
  void resizeEvent(QResizeEvent* Evento) override;
};
