#pragma once
// The memo entries: TSoftMEMO, a plain-text memo that takes a slot in the entry-control
// registry as the mask edit does and holds one memo column, and TDigMEMO, the frame
// that puts it in a captioned group box. Plain Enter and the arrows stay inside the
// memo; Ctrl+Enter or Ctrl+Down move to the next control, Ctrl+Up to the previous one,
// Ctrl+Page Up and Ctrl+Page Down turn the page around it.
//
// The value is the memo's whole text with its lines ended by CR LF, as memo columns
// hold it.
#include "core/types.h"

#include <QFrame>
#include <QPlainTextEdit>

class QGroupBox;

class TSoftMEMO : public QPlainTextEdit {
  Q_OBJECT
  Q_PROPERTY(int CharCASE READ getCharCASE WRITE setCharCASE)
public:
  enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

  explicit TSoftMEMO(QWidget* Pai = nullptr);

  bool AutoALINHAMENTO = true;
  bool AutoPOSICAO = true;
  BasicTIPOs Conteudo;
  QString ClearVALUE;
  QStringList ClearVALUEtxt;
  TEditCharCase CaseCHAR = ecNormal;  // kept for the forms; the text keeps its case
  TIPOprocedureMETHOD ExecCLEAR;
  TIPOprocedureMETHODstr ExecSET;
  QString EmptyVALUE;
  QString InfoDIGITE;
  qint32 NumRIC = -1;
  bool Not_EMPTY = false;
  QString RepetirVALUE;
  QString TabelaDESTINO, TabelaORIGEM;

  void rSetAutoALINHAMENTO(bool Value) { AutoALINHAMENTO = Value; }
  void rSetAutoPOSICAO(bool Value) { AutoPOSICAO = Value; }
  int getCharCASE() const { return CaseCHAR; }
  void setCharCASE(int v) { CaseCHAR = TEditCharCase(v); }

  // Registers the memo for a definition that holds a real value; stores the text.
  void rSetInfoDIGITE(const QString& Value);
  void rSetTabelaDESTINO(const QString& Value);
  void rSetTabelaORIGEM(const QString& Value);
  void rInicializacao(const QString& Value);
  void rSet(const QString& CONTEM);
  void rClear();
  void rRepetir();
  void rSetRIC();
  void rExit();
  // The text as stored: its lines broken as the text the memo was given broke them (a
  // text whose lines end in LF alone keeps LF), by CR LF otherwise.
  QString rTexto() const;

protected:
  void keyPressEvent(QKeyEvent* Evento) override;
  void focusOutEvent(QFocusEvent* Evento) override;

private:
  bool slotVALIDO() const;
  bool Registrado = false;
  QString QuebraLINHA = QStringLiteral("\r\n");
};

class TDigMEMO : public QFrame {
  Q_OBJECT
  Q_PROPERTY(bool AutoALINHAMENTO READ getAutoALINHAMENTO WRITE setAutoALINHAMENTO)
  Q_PROPERTY(bool AutoPOSICAO READ getAutoPOSICAO WRITE setAutoPOSICAO)
  Q_PROPERTY(bool AutoNAME READ getAutoNAME WRITE setAutoNAME)
  Q_PROPERTY(QString AddNAME READ getAddNAME WRITE setAddNAME)
  Q_PROPERTY(bool BorderSTYLE READ getBorderSTYLE WRITE setBorderSTYLE)
  Q_PROPERTY(QString ClearVALUE READ getClearVALUE WRITE setClearVALUE)
  Q_PROPERTY(QStringList ClearVALUEtxt READ getClearVALUEtxt WRITE setClearVALUEtxt)
  Q_PROPERTY(int CharCASE READ getCharCASE WRITE setCharCASE)
  Q_PROPERTY(bool comMOLDURA READ getcomMOLDURA WRITE setcomMOLDURA)
  Q_PROPERTY(QString EmptyVALUE READ getEmptyVALUE WRITE setEmptyVALUE)
  Q_PROPERTY(QString InfoDIGITE READ getInfoDIGITE WRITE rSetInfoDIGITE)
  Q_PROPERTY(bool NaoSALVAR READ getNaoSALVAR WRITE setNaoSALVAR)
  Q_PROPERTY(bool Not_EMPTY READ getNot_EMPTY WRITE setNot_EMPTY)
  Q_PROPERTY(QString TabelaDESTINO READ getTabelaDESTINO WRITE setTabelaDESTINO)
  Q_PROPERTY(QString TabelaORIGEM READ getTabelaORIGEM WRITE setTabelaORIGEM)
public:
  explicit TDigMEMO(QWidget* Pai = nullptr);

  QGroupBox* gbMEMO = nullptr;
  TSoftMEMO* smMEMO = nullptr;
  TSoftMEMO* MEMO = nullptr;  // the same memo
  QString AddNOME;
  bool AutoNOME = true;

  // Registers the memo, captions the group box with the label and names the frame
  // "dm" + field + AddNAME.
  void rSetInfoDIGITE(const QString& Value);

  bool getAutoALINHAMENTO() const { return smMEMO->AutoALINHAMENTO; }
  void setAutoALINHAMENTO(bool v) { smMEMO->rSetAutoALINHAMENTO(v); }
  bool getAutoPOSICAO() const { return smMEMO->AutoPOSICAO; }
  void setAutoPOSICAO(bool v) { smMEMO->rSetAutoPOSICAO(v); }
  bool getAutoNAME() const { return AutoNOME; }
  void setAutoNAME(bool v) { AutoNOME = v; }
  QString getAddNAME() const { return AddNOME; }
  void setAddNAME(const QString& v) { AddNOME = v; }
  // true: the memo has its own border.
  bool getBorderSTYLE() const { return smMEMO->frameShape() != QFrame::NoFrame; }
  void setBorderSTYLE(bool v) { smMEMO->setFrameShape(v ? QFrame::StyledPanel : QFrame::NoFrame); }
  QString getClearVALUE() const { return smMEMO->ClearVALUE; }
  void setClearVALUE(const QString& v) { smMEMO->ClearVALUE = v; }
  QStringList getClearVALUEtxt() const { return smMEMO->ClearVALUEtxt; }
  void setClearVALUEtxt(const QStringList& v) { smMEMO->ClearVALUEtxt = v; }
  int getCharCASE() const { return smMEMO->CaseCHAR; }
  void setCharCASE(int v) { smMEMO->setCharCASE(v); }
  bool getcomMOLDURA() const;
  void setcomMOLDURA(bool v);
  QString getEmptyVALUE() const { return smMEMO->EmptyVALUE; }
  void setEmptyVALUE(const QString& v) { smMEMO->EmptyVALUE = v; }
  QString getInfoDIGITE() const { return smMEMO->InfoDIGITE; }
  bool getNaoSALVAR() const;
  void setNaoSALVAR(bool v);
  bool getNot_EMPTY() const { return smMEMO->Not_EMPTY; }
  void setNot_EMPTY(bool v) { smMEMO->Not_EMPTY = v; }
  QString getTabelaDESTINO() const { return smMEMO->TabelaDESTINO; }
  void setTabelaDESTINO(const QString& v) { smMEMO->rSetTabelaDESTINO(v); }
  QString getTabelaORIGEM() const { return smMEMO->TabelaORIGEM; }
  void setTabelaORIGEM(const QString& v) { smMEMO->rSetTabelaORIGEM(v); }

protected:
  void resizeEvent(QResizeEvent* Evento) override;

private:
  void rAjustar();
};
