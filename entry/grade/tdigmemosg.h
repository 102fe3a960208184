#pragma once
// TDigMEMOsg: a list of lines (e-mail addresses, home pages) edited as the rows of a
// one-column string grid in memo mode, in a captioned group box. Every property is the
// grid's own; each grid column is kept in the memo column of that name of the record
// the edit bar saves, its lines each followed by three no-break spaces.
#include "entry/grade/tdigsg.h"

class TDigMEMOsg : public TDigSGbase {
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

  QGroupBox* GroupBOX = nullptr;  // the group box (the base's Caixa)

  bool getIsUpperCASE() const { return SG->CaseUP; }
  void setIsUpperCASE(bool v) { SG->CaseUP = v; }
  QString getTabelaMEMO() const { return SG->TabelaMEMO; }
  void setTabelaMEMO(const QString& v) { SG->rSetTabelaMEMO(v); }
};
