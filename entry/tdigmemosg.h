#pragma once
// TDigMEMOsg: a list of lines (e-mail addresses, home pages) edited as the rows of a
// one-column string grid in memo mode, in a captioned group box. Every property is the
// grid's own; each grid column is kept in the memo column of that name of the record
// the edit bar saves, its lines each followed by three no-break spaces.
#include "entry/tsg.h"

#include <QFont>
#include <QFrame>

class QGroupBox;

class TDigMEMOsg : public QFrame {
  Q_OBJECT
  Q_PROPERTY(bool AutoALINHAMENTO READ getAutoALINHAMENTO WRITE setAutoALINHAMENTO)
  Q_PROPERTY(bool AutoPOSICAO READ getAutoPOSICAO WRITE setAutoPOSICAO)
  Q_PROPERTY(int AlturaLINHA READ getAlturaLINHA WRITE setAlturaLINHA)
  Q_PROPERTY(QStringList ClearVALUE READ getClearVALUE WRITE setClearVALUE)
  Q_PROPERTY(bool EmptyIsZERO READ getEmptyIsZERO WRITE setEmptyIsZERO)
  Q_PROPERTY(bool ExibirNUMEROlinha READ getExibirNUMEROlinha WRITE setExibirNUMEROlinha)
  Q_PROPERTY(bool ExibirTITULOcoluna READ getExibirTITULOcoluna WRITE setExibirTITULOcoluna)
  Q_PROPERTY(bool IsUpperCASE READ getIsUpperCASE WRITE setIsUpperCASE)
  Q_PROPERTY(int LarguraCOLUNA READ getLarguraCOLUNA WRITE setLarguraCOLUNA)
  Q_PROPERTY(bool Not_EMPTY READ getNot_EMPTY WRITE setNot_EMPTY)
  Q_PROPERTY(int QuantidadeLINHAS READ getQuantidadeLINHAS WRITE setQuantidadeLINHAS)
  Q_PROPERTY(QFont SGFont READ getSGFont WRITE setSGFont)
  // The columns come after the settings the grid reads when it is built from them.
  Q_PROPERTY(QStringList InfoDIGITEcols READ getInfoDIGITEcols WRITE setInfoDIGITEcols)
  Q_PROPERTY(bool AutoSAVE READ getAutoSAVE WRITE setAutoSAVE)
  Q_PROPERTY(QString TabelaDESTINO READ getTabelaDESTINO WRITE setTabelaDESTINO)
  Q_PROPERTY(QString TabelaORIGEM READ getTabelaORIGEM WRITE setTabelaORIGEM)
  Q_PROPERTY(QString TabelaMEMO READ getTabelaMEMO WRITE setTabelaMEMO)
  Q_PROPERTY(QString TITULO READ getTITULO WRITE setTITULO)
public:
  explicit TDigMEMOsg(QWidget* Pai = nullptr);

  QGroupBox* GroupBOX = nullptr;
  TSG* SG = nullptr;

  bool getAutoALINHAMENTO() const { return SG->AutoALINHAMENTO; }
  void setAutoALINHAMENTO(bool v) { SG->AutoALINHAMENTO = v; }
  bool getAutoPOSICAO() const { return SG->AutoPOSICAO; }
  void setAutoPOSICAO(bool v) { SG->AutoPOSICAO = v; }
  int getAlturaLINHA() const;
  void setAlturaLINHA(int v);
  QStringList getClearVALUE() const { return SG->ClearVALUE; }
  void setClearVALUE(const QStringList& v) { SG->ClearVALUE = v; }
  bool getEmptyIsZERO() const { return SG->EmptyIsZERO; }
  void setEmptyIsZERO(bool v) { SG->EmptyIsZERO = v; }
  bool getExibirNUMEROlinha() const { return SG->exibirNUMEROlinha; }
  void setExibirNUMEROlinha(bool v) { SG->rExibirNUMEROlinha(v); }
  bool getExibirTITULOcoluna() const { return SG->exibirTITULOcoluna; }
  void setExibirTITULOcoluna(bool v) { SG->rExibirTITULOcoluna(v); }
  bool getIsUpperCASE() const { return SG->CaseUP; }
  void setIsUpperCASE(bool v) { SG->CaseUP = v; }
  int getLarguraCOLUNA() const;
  void setLarguraCOLUNA(int v);
  bool getNot_EMPTY() const { return SG->Not_EMPTY; }
  void setNot_EMPTY(bool v) { SG->Not_EMPTY = v; }
  int getQuantidadeLINHAS() const { return SG->QuantidadeLINHAS; }
  void setQuantidadeLINHAS(int v) { SG->rSetQuantidadeLINHAS(v); }
  QFont getSGFont() const { return SG->font(); }
  void setSGFont(const QFont& v) { SG->setFont(v); }
  QStringList getInfoDIGITEcols() const { return SG->InfoDIGITEcols; }
  void setInfoDIGITEcols(const QStringList& v) { SG->rSetInfoDIGITEcols(v); }
  bool getAutoSAVE() const { return !SG->AutoSAVEpathFILE.isEmpty(); }
  // The grid's copy goes to the workstation folder under the form's and the frame's name.
  void setAutoSAVE(bool v);
  QString getTabelaDESTINO() const { return SG->TabelaDESTINO; }
  void setTabelaDESTINO(const QString& v) { SG->rSetTabelaDESTINO(v); }
  QString getTabelaORIGEM() const { return SG->TabelaORIGEM; }
  void setTabelaORIGEM(const QString& v) { SG->rSetTabelaORIGEM(v); }
  QString getTabelaMEMO() const { return SG->TabelaMEMO; }
  void setTabelaMEMO(const QString& v) { SG->rSetTabelaMEMO(v); }
  QString getTITULO() const;
  void setTITULO(const QString& v);

protected:
  void resizeEvent(QResizeEvent* Evento) override;
};
