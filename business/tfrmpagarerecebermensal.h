#pragma once
// TfrmPAGAReRECEBERmensal ("Total  mensal  PAGAR  e  RECEBER"): one month of receivables
// and payables as six weeks of day cells, each with the day's amount to receive, to pay
// and the balance, beside the month's, fortnights' and weeks' totals.
#include "core/types.h"

#include <QDate>
#include <QList>
#include <QPointer>
#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QSpinBox;
class QToolButton;

struct ExibirDIAs {
  QGroupBox* GB = nullptr;  // its title is the cell's date
  QLabel* RECEBER = nullptr;
  QLabel* PAGAR = nullptr;
  QLabel* TRACO = nullptr;
  QLabel* TOTAL = nullptr;
};

// The receive, pay and balance labels of one total box.
struct TotaisCAIXA {
  QGroupBox* GB = nullptr;
  QLabel *RECEBER = nullptr, *PAGAR = nullptr, *TOTAL = nullptr;
};

// The first cell of a month: the last Sunday before the 1st (a week before when the 1st
// is a Sunday).
QDate rPrimeiroDIAcalendario(qint32 Mes, qint32 Ano);
// Money with "." thousands and "," decimals.
QString rTextoDINHEIRO(double Valor);

class TfrmPAGAReRECEBERmensal : public QWidget {
  Q_OBJECT
public:
  explicit TfrmPAGAReRECEBERmensal(QWidget* Pai = nullptr);

  QWidget* pBarra = nullptr;
  QSpinBox *seMES = nullptr, *seANO = nullptr;
  QComboBox *cbQuais = nullptr, *cbFILTRO = nullptr;
  QToolButton* spPROCESSAMENTO = nullptr;
  QPlainTextEdit* mMENSAGEM = nullptr;
  QWidget* pQUADROs = nullptr;
  QWidget* pTOTAIS = nullptr;
  QList<ExibirDIAs> DIAs;
  // The month, the fortnights and the four weeks.
  TotaisCAIXA TotalMES, Q1, Q2, S1, S2, S3, S4;
  QString DataINI, DataFIM;
  qint32 MesMOSTRADO = 0, AnoMOSTRADO = 0;

  void rCreateDIAs();
  void rPROCESSAMENTOclick();
  void rProcessamento();
  bool rProcessamentoRECEBER();
  bool rProcessamentoPAGAR();

private:
  // The period's sums per date of one side; false when the selection failed.
  bool rSomas(bool Receber, QList<QPair<QDate, double>>& Somas);
  void rPosicionar(bool Receber, const QList<QPair<QDate, double>>& Somas);
  QDate Inicio;
  qint32 Mes = 0;
  QList<double> ValRECEBER, ValPAGAR;
  double TotREC[7] = {}, TotPAG[7] = {};
};

extern QPointer<TfrmPAGAReRECEBERmensal>& frmPAGAReRECEBERmensal;
void rShowPAGAReRECEBERmensal();
