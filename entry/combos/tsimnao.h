#pragma once
// The yes/no entries. Flags are stored as "S" and "N": TSNsmall is a check box whose
// value is one of two texts ("S" checked, "N" not), TSIMouNAOnew a titled group box
// with the radio buttons "Sim" and "Não" over a hidden one-character edit that holds
// the value. Both take part in the entry-control registry like the text entries, so
// the edit bar clears, loads, validates and saves them with the rest of a form.
#include "core/estado/controlregs.h"
#include "entry/tdigbase.h"

#include <QCheckBox>

class QGroupBox;
class QRadioButton;

class TSNsmall : public QCheckBox {
  Q_OBJECT
  Q_PROPERTY(bool ClearVALUE READ getClearVALUE WRITE setClearVALUE)
  Q_PROPERTY(QString InfoDIGITE READ getInfoDIGITE WRITE setInfoDIGITE)
  Q_PROPERTY(QString naoRESULTADO READ getnaoRESULTADO WRITE setnaoRESULTADO)
  Q_PROPERTY(QString simRESULTADO READ getsimRESULTADO WRITE setsimRESULTADO)
  Q_PROPERTY(QString TabelaORIGEM READ getTabelaORIGEM WRITE setTabelaORIGEM)
public:
  explicit TSNsmall(QWidget* Pai = nullptr);
  ~TSNsmall() override;

  QString simRESULT = QStringLiteral("S");   // the value when checked
  QString naoRESULT = QStringLiteral("N");   // the value when not
  QString Str_RESULT = QStringLiteral("S");  // the value as of the last click handling
  bool CLEARchecked = false;                 // the state after a clear
  QString Info_DIGITE;
  QString TableORIGEM;  // kept for the form; nothing reads it
  qint32 NumRIC = -1;   // taken when the definition is written
  ArrayListaCB ListaCB;
  ATIPOprocedureMETHOD AExecCLICK;      // run in the click
  ATIPOprocedureMETHOD AFTERExecCLICK;  // run on the next tick after the click

  // Registers the box anew (slot, hooks, caption, name) for a non-empty definition.
  void rSetInfoDIGITE(const QString& Value);
  // The value: simRESULT when the text (upper-cased) is simRESULT, else naoRESULT;
  // the box is checked exactly for simRESULT.
  void rSet(const QString& Conteudo);
  void rSetCONTEUDO(const QString& Conteudo) { rSet(Conteudo); }
  void rSetRIC();
  void rClear();
  void rExit();
  void rAddExecCLICK(const TIPOprocedureMETHOD& Hook) { AExecCLICK.append(Hook); }
  void rAddExecAFTERclick(const TIPOprocedureMETHOD& Hook) { AFTERExecCLICK.append(Hook); }
  // The current value; a state set without a click first runs the click handling.
  QString rStrRESULT();
  QString StrRESULT() { return rStrRESULT(); }
  // The click handling: Str_RESULT, the click hooks, the after-click hooks scheduled.
  void SNsmallClick();

  bool getClearVALUE() const { return CLEARchecked; }
  void setClearVALUE(bool v) { CLEARchecked = v; }
  QString getInfoDIGITE() const { return Info_DIGITE; }
  void setInfoDIGITE(const QString& v) { rSetInfoDIGITE(v); }
  QString getnaoRESULTADO() const { return naoRESULT; }
  void setnaoRESULTADO(const QString& v) { naoRESULT = v; }
  QString getsimRESULTADO() const { return simRESULT; }
  void setsimRESULTADO(const QString& v) { simRESULT = v; }
  QString getTabelaORIGEM() const { return TableORIGEM; }
  void setTabelaORIGEM(const QString& v) { TableORIGEM = v; }

protected:
  void keyPressEvent(QKeyEvent* Evento) override;

private:
  void rSetRICformulario();
  void marcar(bool Marcado);
  bool slotVALIDO() const;
  bool InCLICK = false;
  bool InSTR = false;
};

class TSIMouNAOnew : public TDigBASE {
  Q_OBJECT
  Q_PROPERTY(bool AutoALINHAMENTO READ getAutoALINHAMENTO WRITE setAutoALINHAMENTO)
  Q_PROPERTY(bool AutoPOSICAO READ getAutoPOSICAO WRITE setAutoPOSICAO)
  Q_PROPERTY(QString ClearVALUE READ getClearVALUE WRITE setClearVALUE)
  Q_PROPERTY(QString DigitarCHARs READ getDigitarCHARs WRITE setDigitarCHARs)
  Q_PROPERTY(QString EmptyVALUE READ getEmptyVALUE WRITE setEmptyVALUE)
  Q_PROPERTY(QString InfoDIGITE READ getInfoDIGITE WRITE setInfoDIGITE)
  Q_PROPERTY(bool Not_EMPTY READ getNot_EMPTY WRITE setNot_EMPTY)
  Q_PROPERTY(QString TabelaDESTINO READ getTabelaDESTINO WRITE setTabelaDESTINO)
  Q_PROPERTY(QString TabelaORIGEM READ getTabelaORIGEM WRITE setTabelaORIGEM)
  Q_PROPERTY(bool IsNAO READ getIsNAO WRITE setIsNAO)
  Q_PROPERTY(QString TITULO READ getTITULO WRITE setTITULO)
  Q_PROPERTY(int TOPdoLABEL READ getTOPdoLABEL WRITE setTOPdoLABEL)
public:
  explicit TSIMouNAOnew(QWidget* Pai = nullptr);

  QGroupBox* gbGroupBOX = nullptr;
  QRadioButton* rbSIM = nullptr;
  QRadioButton* rbNAO = nullptr;
  bool NAO = false;
  qint32 TopLABEL = 13;
  QString TituloGB;

  void rSetInfoDIGITE(const QString& Value) override;
  void rTamanhoDIGITE() override;
  // The edit's exit hook: the buttons follow the edit's text. On a record loaded
  // without the flag the empty text stays empty until the user chooses, the buttons
  // showing the default; a new record takes the default.
  void rSetSIMouNAO();
  // Anything but "N" checks "Sim" and puts "S" in the edit; "N" checks "Não".
  void rSetSIMouNAO(const QString& Value);
  void rbSIMClick();
  void rbNAOClick();

  bool getIsNAO() const { return NAO; }
  void setIsNAO(bool v);
  QString getTITULO() const { return TituloGB; }
  void setTITULO(const QString& v);
  int getTOPdoLABEL() const { return TopLABEL; }
  void setTOPdoLABEL(int v) { TopLABEL = v; }

protected:
  void resizeEvent(QResizeEvent* Evento) override;
};
