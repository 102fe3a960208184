#pragma once
// The print model and copies dialog the quote and order screens show before a preview,
// a print or an e-mail: which print model, how many copies with the financial
// information and how many without it, and what to do next.
//
// Model codes (compared exactly): "1" with daily rates, "2" without daily rates,
// "3" financial information in the footer, "4" without financial information,
// "S" simplified, "A" grouped, "P" personalised; any other code selects "3".
// Result words: "IMPRIMIR", "VISUALIZAR", "ENVIAREMAIL", "CONTINUAR", "FIM" (Esc), or
// empty when the dialog was closed another way.
#include "entry/formulario.h"
#include "platform/ticker.h"

#include <QDialog>
#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class TfrmMenCOPIAsMODELO : public QDialog {
  Q_OBJECT
public:
  explicit TfrmMenCOPIAsMODELO(QWidget* Pai = nullptr);

  static FormularioDECLARADO rControles();

  QString Resultado;
  qint32 QuantidadeCOM = 0;
  qint32 QuantidadeSEM = 0;

  QLabel* lMenCOPIAs = nullptr;
  QGroupBox* gbComVALOR = nullptr;
  QRadioButton* rbTresCOM = nullptr;
  QRadioButton* rbDuasCOM = nullptr;
  QRadioButton* rbUmaCOM = nullptr;
  QRadioButton* rbNenhumaCOM = nullptr;
  QGroupBox* gbSemVALOR = nullptr;
  QRadioButton* rbDuasSEM = nullptr;
  QRadioButton* rbUmaSEM = nullptr;
  QRadioButton* rbNenhumaSEM = nullptr;
  QGroupBox* gbMODELOsCOMouSEMvalores = nullptr;
  QRadioButton* rbComDIARIAs = nullptr;
  QRadioButton* rbSemDIARIAs = nullptr;
  QRadioButton* rbSIMPLIFICADO = nullptr;
  QRadioButton* rbComPGTs = nullptr;
  QRadioButton* rbSemPGTs = nullptr;
  QRadioButton* rbAGRUPADO = nullptr;
  QRadioButton* rbPERSONALIZADO = nullptr;
  QPushButton* bbIMPRIMIR = nullptr;
  QPushButton* bbVisualizar = nullptr;
  QPushButton* sbEnviarEMAIL = nullptr;
  QPushButton* bbVoltarCONTINUAR = nullptr;
  QPushButton* bbCancelOUfim = nullptr;
  // Keeps the dialog in front while it is shown.
  platform::Ticker TimerMENSAGEM;

  // The radio buttons in the order a scripted answer's ticked items count them: the
  // copies with values, the copies without, then the seven models.
  QList<QRadioButton*> rRadios() const;
  // The model radio button of a code (exactly as given); null for any other code.
  QRadioButton* rRadioMODELO(const QString& Modelo) const;

  // Shows the dialog modally through the presenter, with the timer on while it shows.
  void rShowMODAL();

  void bbIMPRIMIRClick();
  void bbVisualizarClick();
  void sbEnviarEMAILClick();
  void bbVoltarCONTINUARClick();
  void bbCancelOUfimClick();
  void TimerMENSAGEMTimer();
  void rbNenhumaCOMClick();
  void rbNenhumaSEMClick();

protected:
  void keyPressEvent(QKeyEvent* Evento) override;

private:
  void fechar(const QString& Palavra);
};

// Makes the dialog when there is none yet, selects "Financeiro  no  rodapé", sets
// QuantidadeCOM to 1, then selects the model of the code.
void rMenCOPIAsMODELOpreparar(const QString& Modelo);
// The entry the screens use before every preview, print or e-mail: prepared with the
// model, titled, Resultado and both quantities reset, shown; the quantities then come
// from the copy radio buttons.
void rMenCOPIAsMODELO(const QString& Titulo, const QString& Modelo);
