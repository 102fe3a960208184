#pragma once
// TDigITENSminiNEW: a small list-entry frame. Page 0 holds an editable string grid in a
// titled group box for the rows of a child table of the document; page 1 a pick list
// whose chosen record is copied into the grid's next empty row. It has no behaviour of
// its own: every published property forwards to the grid or to the pick list. The host
// registers the grid with its edit bar through the grid's tables.
#include <QFrame>
#include <QFont>
#include <QStringList>

class QGroupBox;
class QTabWidget;
class TEpcaGRIDmini;
class TSG;

class TDigITENSminiNEW : public QFrame {
  Q_OBJECT
  Q_PROPERTY(bool AutoALINHAMENTO READ getAutoALINHAMENTO WRITE setAutoALINHAMENTO)
  Q_PROPERTY(bool AutoPOSICAO READ getAutoPOSICAO WRITE setAutoPOSICAO)
  Q_PROPERTY(int AlturaLINHA READ getAlturaLINHA WRITE setAlturaLINHA)
  Q_PROPERTY(QStringList CamposCALCULADOS READ getCamposCALCULADOS WRITE setCamposCALCULADOS)
  Q_PROPERTY(QString CamposTOTALIZAR READ getCamposTOTALIZAR WRITE setCamposTOTALIZAR)
  Q_PROPERTY(QStringList ClearVALUE READ getClearVALUE WRITE setClearVALUE)
  Q_PROPERTY(QStringList ClearVALUEporCAMPO READ getClearVALUEporCAMPO WRITE setClearVALUEporCAMPO)
  Q_PROPERTY(QStringList EmptyVALUEporCAMPO READ getEmptyVALUEporCAMPO WRITE setEmptyVALUEporCAMPO)
  Q_PROPERTY(bool EmptyIsZERO READ getEmptyIsZERO WRITE setEmptyIsZERO)
  Q_PROPERTY(bool ExibirNUMEROlinha READ getExibirNUMEROlinha WRITE setExibirNUMEROlinha)
  Q_PROPERTY(bool ExibirTITULOcoluna READ getExibirTITULOcoluna WRITE setExibirTITULOcoluna)
  Q_PROPERTY(int LarguraCOLUNA READ getLarguraCOLUNA WRITE setLarguraCOLUNA)
  Q_PROPERTY(bool Not_EMPTY READ getNot_EMPTY WRITE setNot_EMPTY)
  Q_PROPERTY(int QuantidadeLINHAS READ getQuantidadeLINHAS WRITE setQuantidadeLINHAS)
  Q_PROPERTY(QFont SGFont READ getSGFont WRITE setSGFont)
  // The columns come after the settings the grid reads when it is built from them.
  Q_PROPERTY(QStringList InfoDIGITEcols READ getInfoDIGITEcols WRITE setInfoDIGITEcols)
  Q_PROPERTY(bool AutoSAVE READ getAutoSAVE WRITE setAutoSAVE)
  Q_PROPERTY(QString TabelaDESTINO READ getTabelaDESTINO WRITE setTabelaDESTINO)
  Q_PROPERTY(QString TabelaORIGEM READ getTabelaORIGEM WRITE setTabelaORIGEM)
  Q_PROPERTY(QStringList CAMPOsGRID READ getCAMPOsGRID WRITE setCAMPOsGRID)
  Q_PROPERTY(quint32 BOTOES READ getBOTOES WRITE setBOTOES)
  Q_PROPERTY(QStringList OUTRAsTABELAs READ getOUTRAsTABELAs WRITE setOUTRAsTABELAs)
  Q_PROPERTY(QString TabelaPESQUISA READ getTabelaPESQUISA WRITE setTabelaPESQUISA)
  Q_PROPERTY(QString TITULO READ getTITULO WRITE setTITULO)
  Q_PROPERTY(QString TITULOdaPESQUISA READ getTITULOdaPESQUISA WRITE setTITULOdaPESQUISA)
public:
  explicit TDigITENSminiNEW(QWidget* AOwner = nullptr);

  QTabWidget* spcSoftPAGEcontrol = nullptr;
  QWidget* TabSheet1 = nullptr;
  QWidget* TabSheet2 = nullptr;
  QGroupBox* GroupBOXdsg = nullptr;
  TSG* sgDigSG = nullptr;
  TEpcaGRIDmini* egmDigITENS = nullptr;
  TSG* SG = nullptr;  // the grid

  bool getAutoALINHAMENTO() const;
  void setAutoALINHAMENTO(bool v);
  bool getAutoPOSICAO() const;
  void setAutoPOSICAO(bool v);
  int getAlturaLINHA() const;
  void setAlturaLINHA(int v);
  QStringList getCamposCALCULADOS() const;
  void setCamposCALCULADOS(const QStringList& v);
  QString getCamposTOTALIZAR() const;
  void setCamposTOTALIZAR(const QString& v);
  QStringList getClearVALUE() const;
  void setClearVALUE(const QStringList& v);
  QStringList getClearVALUEporCAMPO() const;
  void setClearVALUEporCAMPO(const QStringList& v);
  QStringList getEmptyVALUEporCAMPO() const;
  void setEmptyVALUEporCAMPO(const QStringList& v);
  bool getEmptyIsZERO() const;
  void setEmptyIsZERO(bool v);
  bool getExibirNUMEROlinha() const;
  void setExibirNUMEROlinha(bool v);
  bool getExibirTITULOcoluna() const;
  void setExibirTITULOcoluna(bool v);
  int getLarguraCOLUNA() const;
  void setLarguraCOLUNA(int v);
  bool getNot_EMPTY() const;
  void setNot_EMPTY(bool v);
  int getQuantidadeLINHAS() const;
  void setQuantidadeLINHAS(int v);
  QFont getSGFont() const;
  void setSGFont(const QFont& v);
  QStringList getInfoDIGITEcols() const;
  void setInfoDIGITEcols(const QStringList& v);
  // True: the grid's auto-save file is the local folder + the owning form's name + this
  // frame's name + ".TXT"; false: none.
  bool getAutoSAVE() const;
  void setAutoSAVE(bool v);
  QString getTabelaDESTINO() const;
  void setTabelaDESTINO(const QString& v);
  // The grid's source; a pick list without columns takes the grid's columns.
  QString getTabelaORIGEM() const;
  void setTabelaORIGEM(const QString& v);
  QStringList getCAMPOsGRID() const;
  void setCAMPOsGRID(const QStringList& v);
  quint32 getBOTOES() const;
  void setBOTOES(quint32 v);
  QStringList getOUTRAsTABELAs() const;
  void setOUTRAsTABELAs(const QStringList& v);
  // The pick list's source, after the same column default.
  QString getTabelaPESQUISA() const;
  void setTabelaPESQUISA(const QString& v);
  QString getTITULO() const;
  void setTITULO(const QString& v);
  // The pick list's page caption (every earlier caption replaced); empty when none.
  QString getTITULOdaPESQUISA() const;
  void setTITULOdaPESQUISA(const QString& v);

private:
  void colunasPADRAO();
};
