#pragma once
// The multi-field choice: one record of a search table chosen and several of its
// fields shown at once in a one-row string grid (a client as name, tax number and
// code). The grid's cells are loaded and saved with the grid; a row chosen in a lookup
// list comes in through rEscolherLINHA, field by field, and a caller can fill the row
// from key fields (rSelfAtualizar).
//
// The lookup button TBotao opens the shared pop-up on TabelaPESQUISA; the row chosen
// there (in its data grid or its string grid) is copied into the grid field by field.
#include "core/types.h"

#include <QFont>
#include <QFrame>
#include <QStringList>

class TBotao;
class TSG;

class TDigiteMF : public QFrame {
  Q_OBJECT
  Q_PROPERTY(bool AutoALINHAMENTO READ getAutoALINHAMENTO WRITE setAutoALINHAMENTO)
  Q_PROPERTY(bool AutoPOSICAO READ getAutoPOSICAO WRITE setAutoPOSICAO)
  Q_PROPERTY(int AlturaLINHA READ getAlturaLINHA WRITE setAlturaLINHA)
  Q_PROPERTY(QStringList CamposGRID READ getCamposGRID WRITE setCamposGRID)
  Q_PROPERTY(QString ChaveCADASTROdestino READ getChaveCADASTROdestino WRITE setChaveCADASTROdestino)
  Q_PROPERTY(QString ChaveCADASTROorigem READ getChaveCADASTROorigem WRITE setChaveCADASTROorigem)
  Q_PROPERTY(QStringList ClearVALUE READ getClearVALUE WRITE setClearVALUE)
  Q_PROPERTY(bool EmptyIsZERO READ getEmptyIsZERO WRITE setEmptyIsZERO)
  Q_PROPERTY(bool ExibirTITULOcoluna READ getExibirTITULOcoluna WRITE setExibirTITULOcoluna)
  Q_PROPERTY(QStringList InfoDIGITEcols READ getInfoDIGITEcols WRITE setInfoDIGITEcols)
  Q_PROPERTY(int LarguraCOLUNA READ getLarguraCOLUNA WRITE setLarguraCOLUNA)
  Q_PROPERTY(int LARGURAfrmBOTAO READ getLARGURAfrmBOTAO WRITE setLARGURAfrmBOTAO)
  Q_PROPERTY(bool Not_EMPTY READ getNot_EMPTY WRITE setNot_EMPTY)
  Q_PROPERTY(QString OcultarCAMPOs READ getOcultarCAMPOs WRITE setOcultarCAMPOs)
  Q_PROPERTY(QStringList ParamPESQUISA READ getParamPESQUISA WRITE setParamPESQUISA)
  Q_PROPERTY(bool podeEDITAR READ getpodeEDITAR WRITE setpodeEDITAR)
  Q_PROPERTY(QFont SGFont READ getSGFont WRITE setSGFont)
  Q_PROPERTY(QString TabelaAutoCOMPLETA READ getTabelaAutoCOMPLETA WRITE setTabelaAutoCOMPLETA)
  Q_PROPERTY(QString TabelaDESTINO READ getTabelaDESTINO WRITE setTabelaDESTINO)
  Q_PROPERTY(QString TabelaORIGEM READ getTabelaORIGEM WRITE setTabelaORIGEM)
  Q_PROPERTY(QString TabelaPESQUISA READ getTabelaPESQUISA WRITE setTabelaPESQUISA)
  Q_PROPERTY(QString TODASasOPCOES READ getTODASasOPCOES WRITE setTODASasOPCOES)
  Q_PROPERTY(QString TamanhoDIGITE READ getTamanhoDIGITE WRITE setTamanhoDIGITE)
public:
  explicit TDigiteMF(QWidget* AOwner = nullptr);

  QFrame* pBEVEL = nullptr;
  QFrame* pPanel = nullptr;
  TBotao* Botao = nullptr;
  TSG* SG = nullptr;

  QString ChaveCADdestino, ChaveCADorigem, TableAutoCOMPLETA, TodasOPCOES;  // kept only
  bool EDITARpode = true;

  // The wiring done once the form has set every property (a deferred call).
  void rLigar();
  // A row chosen in a lookup list, as field names and values: each column of the grid
  // takes its field's value (empty when the row lacks it); the focus goes to the grid.
  void rEscolherLINHA(const ArrayString& CAMPOs, const ArrayString& VALORES);
  // Fills the row from the record of TabelaPESQUISA that the key fields and values
  // locate; with a statement, only the fields it names (as whole words) count, and
  // their values become its parameter values.
  void rSelfAtualizar(const ArrayString& Campos, const ArrayString& Conteudo);
  // A row chosen in the pop-up's data grid (Sender) or string grid.
  void rDBGclick(QObject* Sender);
  void rSGclick(QObject* Sender);
  void FrameClick();

  bool getAutoALINHAMENTO() const;
  void setAutoALINHAMENTO(bool v);
  bool getAutoPOSICAO() const;
  void setAutoPOSICAO(bool v);
  int getAlturaLINHA() const;
  void setAlturaLINHA(int v);
  QStringList getCamposGRID() const;
  void setCamposGRID(const QStringList& v);
  QString getChaveCADASTROdestino() const { return ChaveCADdestino; }
  void setChaveCADASTROdestino(const QString& v) { ChaveCADdestino = v; }
  QString getChaveCADASTROorigem() const { return ChaveCADorigem; }
  void setChaveCADASTROorigem(const QString& v) { ChaveCADorigem = v; }
  QStringList getClearVALUE() const;
  void setClearVALUE(const QStringList& v);
  bool getEmptyIsZERO() const;
  void setEmptyIsZERO(bool v);
  bool getExibirTITULOcoluna() const;
  void setExibirTITULOcoluna(bool v);
  QStringList getInfoDIGITEcols() const;
  void setInfoDIGITEcols(const QStringList& v);
  int getLarguraCOLUNA() const;
  void setLarguraCOLUNA(int v);
  int getLARGURAfrmBOTAO() const;
  void setLARGURAfrmBOTAO(int v);
  bool getNot_EMPTY() const;
  void setNot_EMPTY(bool v);
  QString getOcultarCAMPOs() const;
  void setOcultarCAMPOs(const QString& v);
  QStringList getParamPESQUISA() const;
  void setParamPESQUISA(const QStringList& v);
  bool getpodeEDITAR() const { return EDITARpode; }
  void setpodeEDITAR(bool v) { EDITARpode = v; }
  QFont getSGFont() const;
  void setSGFont(const QFont& v);
  QString getTabelaAutoCOMPLETA() const { return TableAutoCOMPLETA; }
  void setTabelaAutoCOMPLETA(const QString& v) { TableAutoCOMPLETA = v; }
  QString getTabelaDESTINO() const;
  void setTabelaDESTINO(const QString& v);
  QString getTabelaORIGEM() const;
  void setTabelaORIGEM(const QString& v);
  QString getTabelaPESQUISA() const;
  void setTabelaPESQUISA(const QString& v);
  QString getTODASasOPCOES() const { return TodasOPCOES; }
  void setTODASasOPCOES(const QString& v) { TodasOPCOES = v; }
  QString getTamanhoDIGITE() const;
  void setTamanhoDIGITE(const QString& v);

protected:
  void mousePressEvent(QMouseEvent* Evento) override;

private:
  // The grid's column fields, in order.
  ArrayString camposCOLUNAS() const;
};
