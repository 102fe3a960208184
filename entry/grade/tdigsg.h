#pragma once
// TDigSG: a string grid in a captioned group box, configured through its published
// properties, with traffic-light rows: a double-click marks or unmarks a row in a
// colour, and the marks are kept as values of a field of the row ("COLOUR;FIELD;VALUE"
// lines of LinhaCAMPOsalvaFAROL), so that a saved or loaded row shows its colour.
//
// The properties are declared in the order the builder applies them (the grid takes
// its columns once, when InfoDIGITEcols arrives; what its set-up reads comes before).
#include "entry/grade/tsg.h"

#include <QFont>
#include <QFrame>

class QGroupBox;

// The traffic-light settings of a grid frame: a row flag and a field list per colour,
// and the "COLOUR;FIELD;VALUE" lines that keep the marks as field values.
struct FAROISgrade {
  bool RowGREEN = false, RowYELLOW = false, RowRED = false;
  QString VERDEcols, AMARELAcols, VERMELHAcols;
  QStringList CAMPOsalvaFAROL;
};

// Marks or unmarks a row of the grid in the colours whose row flag is set, or whose
// fields include the column; negative coordinates mean the selected cell. With SetarSG
// the marks are written into the rows' mark fields.
void rExecDBLclickFAROL(TSG& SG, const FAROISgrade& Farois, qint32 QCol, qint32 QRow, bool SetarSG);
// Rebuilds the marks from the rows' field values and repaints.
void rSetCOLORsFAROL(TSG& SG, const FAROISgrade& Farois);
// Writes the marks into the rows' mark fields.
void rSetCAMPOsFAROL(TSG& SG, const FAROISgrade& Farois);

// The file of a grid's AutoSAVE copy for a frame: the local folder + the form's name +
// the frame's name + ".TXT"; empty for a frame on no form.
QString rCaminhoAutoSAVE(const QWidget* Frame);

// What the two grid frames share: the group box around the grid and the accessors of
// the properties both publish.
class TDigSGbase : public QFrame {
  Q_OBJECT
public:
  explicit TDigSGbase(QWidget* AOwner = nullptr);

  QGroupBox* Caixa = nullptr;  // the group box; its caption is the frame's title
  TSG* SG = nullptr;           // the grid

  // ---- accessors of the published properties
  bool getAutoALINHAMENTO() const { return SG->AutoALINHAMENTO; }
  void setAutoALINHAMENTO(bool v) { SG->AutoALINHAMENTO = v; }
  bool getAutoPOSICAO() const { return SG->AutoPOSICAO; }
  void setAutoPOSICAO(bool v) { SG->AutoPOSICAO = v; }
  bool getAutoSAVE() const { return !SG->AutoSAVEpathFILE.isEmpty(); }
  void setAutoSAVE(bool v) { SG->AutoSAVEpathFILE = v ? rCaminhoAutoSAVE(this) : QString(); }
  int getAlturaLINHA() const;
  void setAlturaLINHA(int v);
  QStringList getCamposCALCULADOS() const { return SG->CamposCALCULADOS; }
  void setCamposCALCULADOS(const QStringList& v) { SG->CamposCALCULADOS = v; }
  QString getCamposTOTALIZAR() const { return SG->CamposTOTALIZAR; }
  void setCamposTOTALIZAR(const QString& v) { SG->CamposTOTALIZAR = v; }
  QStringList getClearVALUE() const { return SG->ClearVALUE; }
  void setClearVALUE(const QStringList& v) { SG->ClearVALUE = v; }
  QStringList getClearVALUEporCAMPO() const { return SG->ClearVALUEporCAMPO; }
  void setClearVALUEporCAMPO(const QStringList& v) { SG->ClearVALUEporCAMPO = v; }
  QStringList getEmptyVALUEporCAMPO() const { return SG->EmptyVALUEporCAMPO; }
  void setEmptyVALUEporCAMPO(const QStringList& v) { SG->EmptyVALUEporCAMPO = v; }
  bool getEmptyIsZERO() const { return SG->EmptyIsZERO; }
  void setEmptyIsZERO(bool v) { SG->EmptyIsZERO = v; }
  bool getExibirNUMEROlinha() const { return SG->exibirNUMEROlinha; }
  void setExibirNUMEROlinha(bool v) { SG->rExibirNUMEROlinha(v); }
  bool getExibirTITULOcoluna() const { return SG->exibirTITULOcoluna; }
  void setExibirTITULOcoluna(bool v) { SG->rExibirTITULOcoluna(v); }
  QStringList getInfoDIGITEcols() const { return SG->InfoDIGITEcols; }
  void setInfoDIGITEcols(const QStringList& v);
  int getLarguraCOLUNA() const;
  void setLarguraCOLUNA(int v);
  bool getNot_EMPTY() const { return SG->Not_EMPTY; }
  void setNot_EMPTY(bool v) { SG->Not_EMPTY = v; }
  QString getOcultarCAMPOs() const { return SG->OcultarCAMPOs; }
  void setOcultarCAMPOs(const QString& v) { SG->OcultarCAMPOs = v; }
  int getQuantidadeLINHAS() const { return SG->QuantidadeLINHAS; }
  void setQuantidadeLINHAS(int v) { SG->rSetQuantidadeLINHAS(v); }
  QFont getSGFont() const { return SG->font(); }
  void setSGFont(const QFont& v) { SG->setFont(v); }
  QString getTabelaDESTINO() const { return SG->TabelaDESTINO; }
  void setTabelaDESTINO(const QString& v) { SG->rSetTabelaDESTINO(v); }
  QString getTamanhoDIGITE() const { return SG->TamCOLUNAs; }
  void setTamanhoDIGITE(const QString& v) { SG->rSetTamanhoDIGITE(v); }
  QString getTabelaORIGEM() const { return SG->TabelaORIGEM; }
  void setTabelaORIGEM(const QString& v) { SG->rSetTabelaORIGEM(v); }
  QString getTITULOdaLINHAdosTOTAIS() const { return SG->TITULOrowTOTAL; }
  void setTITULOdaLINHAdosTOTAIS(const QString& v);
  QString getTITULO() const;
  virtual void setTITULO(const QString& v);

protected:
  // The grid starts with 3 columns and 9 rows of 18 × 18 pixels, grid lines, editing.
  void rCriarGRADE(const QString& NomeCAIXA, const QString& NomeGRADE);
};

class TDigSG : public TDigSGbase {
  Q_OBJECT
  Q_PROPERTY(bool AutoALINHAMENTO READ getAutoALINHAMENTO WRITE setAutoALINHAMENTO)
  Q_PROPERTY(bool AutoDATA READ getAutoDATA WRITE setAutoDATA)
  Q_PROPERTY(bool AutoPOSICAO READ getAutoPOSICAO WRITE setAutoPOSICAO)
  Q_PROPERTY(bool AutoSAVE READ getAutoSAVE WRITE setAutoSAVE)
  Q_PROPERTY(int AlturaLINHA READ getAlturaLINHA WRITE setAlturaLINHA)
  Q_PROPERTY(QStringList CamposCALCULADOS READ getCamposCALCULADOS WRITE setCamposCALCULADOS)
  Q_PROPERTY(QString CamposTOTALIZAR READ getCamposTOTALIZAR WRITE setCamposTOTALIZAR)
  Q_PROPERTY(QString CAMPOsMEMO READ getCAMPOsMEMO WRITE setCAMPOsMEMO)
  Q_PROPERTY(int CheckBOXsCOLUNA READ getCheckBOXsCOLUNA WRITE setCheckBOXsCOLUNA)
  Q_PROPERTY(QStringList ClearVALUE READ getClearVALUE WRITE setClearVALUE)
  Q_PROPERTY(QStringList ClearVALUEporCAMPO READ getClearVALUEporCAMPO WRITE setClearVALUEporCAMPO)
  Q_PROPERTY(QStringList EmptyVALUEporCAMPO READ getEmptyVALUEporCAMPO WRITE setEmptyVALUEporCAMPO)
  Q_PROPERTY(bool ColRESIZE READ getColRESIZE WRITE setColRESIZE)
  Q_PROPERTY(bool EmptyIsZERO READ getEmptyIsZERO WRITE setEmptyIsZERO)
  Q_PROPERTY(bool ExibirCheckBOXs READ getExibirCheckBOXs WRITE setExibirCheckBOXs)
  Q_PROPERTY(bool ExibirNUMEROlinha READ getExibirNUMEROlinha WRITE setExibirNUMEROlinha)
  Q_PROPERTY(bool ExibirTITULOcoluna READ getExibirTITULOcoluna WRITE setExibirTITULOcoluna)
  Q_PROPERTY(QStringList InfoDIGITEcols READ getInfoDIGITEcols WRITE setInfoDIGITEcols)
  Q_PROPERTY(bool IsUpperCASE READ getIsUpperCASE WRITE setIsUpperCASE)
  Q_PROPERTY(int LarguraCOLUNA READ getLarguraCOLUNA WRITE setLarguraCOLUNA)
  Q_PROPERTY(bool LinhaVERDE READ getLinhaVERDE WRITE setLinhaVERDE)
  Q_PROPERTY(bool LinhaAMARELA READ getLinhaAMARELA WRITE setLinhaAMARELA)
  Q_PROPERTY(bool LinhaVERMELHA READ getLinhaVERMELHA WRITE setLinhaVERMELHA)
  Q_PROPERTY(QString LinhaVERDEcols READ getLinhaVERDEcols WRITE setLinhaVERDEcols)
  Q_PROPERTY(QString LinhaAMARELAcols READ getLinhaAMARELAcols WRITE setLinhaAMARELAcols)
  Q_PROPERTY(QString LinhaVERMELHAcols READ getLinhaVERMELHAcols WRITE setLinhaVERMELHAcols)
  Q_PROPERTY(QStringList LinhaCAMPOsalvaFAROL READ getLinhaCAMPOsalvaFAROL WRITE setLinhaCAMPOsalvaFAROL)
  Q_PROPERTY(bool Not_EMPTY READ getNot_EMPTY WRITE setNot_EMPTY)
  Q_PROPERTY(bool Not_EDIT READ getNot_EDIT WRITE setNot_EDIT)
  Q_PROPERTY(QString OcultarCAMPOs READ getOcultarCAMPOs WRITE setOcultarCAMPOs)
  Q_PROPERTY(int QuantidadeLINHAS READ getQuantidadeLINHAS WRITE setQuantidadeLINHAS)
  Q_PROPERTY(bool RowRESIZE READ getRowRESIZE WRITE setRowRESIZE)
  Q_PROPERTY(QFont SGFont READ getSGFont WRITE setSGFont)
  Q_PROPERTY(QString TabelaDESTINO READ getTabelaDESTINO WRITE setTabelaDESTINO)
  Q_PROPERTY(QString TamanhoDIGITE READ getTamanhoDIGITE WRITE setTamanhoDIGITE)
  Q_PROPERTY(QString TabelaORIGEM READ getTabelaORIGEM WRITE setTabelaORIGEM)
  Q_PROPERTY(QString TITULO READ getTITULO WRITE setTITULO)
  Q_PROPERTY(QString TITULOdaLINHAdosTOTAIS READ getTITULOdaLINHAdosTOTAIS WRITE setTITULOdaLINHAdosTOTAIS)
  Q_PROPERTY(QString TITULOdaLINHAdosTOTAIS2 READ getTITULOdaLINHAdosTOTAIS2 WRITE setTITULOdaLINHAdosTOTAIS2)
  Q_PROPERTY(QString TITULOdaLINHA READ getTITULOdaLINHA WRITE setTITULOdaLINHA)
public:
  explicit TDigSG(QWidget* AOwner = nullptr);

  QGroupBox* GroupBOXdsg = nullptr;
  TSG* sgDigSG = nullptr;
  QString TituloLINHA;

  // Marks or unmarks a row in the colours whose row flag is set, or whose fields
  // include the column; negative coordinates mean the selected cell. With SetarSG the
  // marks are written into the rows' mark fields.
  void rExecDBLclickDIGsg(qint32 QCol, qint32 QRow, bool SetarSG) {
    rExecDBLclickFAROL(*SG, Farois, QCol, QRow, SetarSG);
  }
  void rExecDBLclickDIGsg() { rExecDBLclickDIGsg(-1, -1, true); }
  // Rebuilds the marks from the rows' field values and repaints.
  void rSetCOLORs() { rSetCOLORsFAROL(*SG, Farois); }
  // Writes the marks into the rows' mark fields.
  void rSetCAMPOsFAROL() { ::rSetCAMPOsFAROL(*SG, Farois); }

  // ---- accessors of the published properties
  bool getAutoDATA() const { return SG->AutoDATA; }
  void setAutoDATA(bool v) { SG->AutoDATA = v; }
  QString getCAMPOsMEMO() const { return SG->CAMPOsMEMO.join(QString()); }
  void setCAMPOsMEMO(const QString& v);
  int getCheckBOXsCOLUNA() const { return SG->CheckBOXsCOL; }
  void setCheckBOXsCOLUNA(int v) { SG->CheckBOXsCOL = v; }
  bool getColRESIZE() const { return SG->ColRESIZE; }
  void setColRESIZE(bool v);
  bool getExibirCheckBOXs() const { return SG->exibirCheckBOX; }
  void setExibirCheckBOXs(bool v) { SG->exibirCheckBOX = v; }
  bool getIsUpperCASE() const { return SG->CaseUP; }
  void setIsUpperCASE(bool v) { SG->CaseUP = v; }
  bool getLinhaVERDE() const { return Farois.RowGREEN; }
  void setLinhaVERDE(bool v) { Farois.RowGREEN = v; }
  bool getLinhaAMARELA() const { return Farois.RowYELLOW; }
  void setLinhaAMARELA(bool v) { Farois.RowYELLOW = v; }
  bool getLinhaVERMELHA() const { return Farois.RowRED; }
  void setLinhaVERMELHA(bool v) { Farois.RowRED = v; }
  QString getLinhaVERDEcols() const { return Farois.VERDEcols; }
  void setLinhaVERDEcols(const QString& v) { Farois.VERDEcols = v; }
  QString getLinhaAMARELAcols() const { return Farois.AMARELAcols; }
  void setLinhaAMARELAcols(const QString& v) { Farois.AMARELAcols = v; }
  QString getLinhaVERMELHAcols() const { return Farois.VERMELHAcols; }
  void setLinhaVERMELHAcols(const QString& v) { Farois.VERMELHAcols = v; }
  QStringList getLinhaCAMPOsalvaFAROL() const { return Farois.CAMPOsalvaFAROL; }
  void setLinhaCAMPOsalvaFAROL(const QStringList& v) { Farois.CAMPOsalvaFAROL = v; }
  bool getNot_EDIT() const { return NotEDIT; }
  void setNot_EDIT(bool v);
  bool getRowRESIZE() const { return SG->RowRESIZE; }
  void setRowRESIZE(bool v);
  QString getTITULOdaLINHAdosTOTAIS2() const { return SG->TITULOrowTOTAL2; }
  void setTITULOdaLINHAdosTOTAIS2(const QString& v);
  QString getTITULOdaLINHA() const { return TituloLINHA; }
  void setTITULOdaLINHA(const QString& v);

private:
  bool NotEDIT = false;
  FAROISgrade Farois;
};
