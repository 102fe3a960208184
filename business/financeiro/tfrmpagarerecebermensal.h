#pragma once
// TfrmPAGAReRECEBERmensal ("Total  mensal  PAGAR  e  RECEBER"): one month of receivables
// and payables as six weeks of day cells, each with the day's amount to receive, to pay
// and the balance, beside the month's, fortnights' and weeks' totals.
#include "core/types.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QVariantList>
#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPrinter;
class QSpinBox;
class QTableView;
class QToolButton;
class TfrmPagRECmensalAUX;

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

// One row of a side's last selection, as the day details and the group report need it.
struct LinhaCONTA {
  QVariantList Colunas;  // in the order of the detail grid's columns (the day's rows)
  QDate Vencimento, Quitacao;
  double Valor = 0;
  QString Grupo;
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

  QWidget* pDETALHES = nullptr;
  QGroupBox *gbRECEBER = nullptr, *gbPAGAR = nullptr;
  QTableView *dbgRECEBER = nullptr, *dbgPAGAR = nullptr;
  QToolButton* sbIMPRIMIR = nullptr;
  // The rows of the last selection of each side: the day last opened, or the six weeks
  // once rLerSELECAO has read them (processing reads only the sums per day).
  QList<LinhaCONTA> LinhasRECEBER, LinhasPAGAR;

  void rCreateDIAs();
  void rPROCESSAMENTOclick();
  void rProcessamento();
  bool rProcessamentoRECEBER();
  bool rProcessamentoPAGAR();
  // The details of cell Indice; nothing for a cell without a date.
  void rOnDblClick(qint32 Indice);
  void mMENSAGEMClick();
  void sbIMPRIMIRClick();
  // The calendar's image, scaled to the page in landscape.
  void rIMPRIMIR();
  void rIMPRIMIR(QPrinter& Impressora);
  bool IsVENCIMENTO() const;
  // Reads the rows of the last selection that processing left unread, with the period
  // and filters it was made with; false when a read failed.
  bool rLerSELECAO();

protected:
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
  // What a selection was made with: the period and the filters.
  struct SelecaoCONTAS {
    QString DataINI, DataFIM;
    bool PorVENCIMENTO = true, SoQUITADAS = false, SoABERTAS = false;
  };
  SelecaoCONTAS rSelecaoATUAL() const;
  // The selection's rows of one side, in Linhas of that side, with their sums per date
  // when Somas is given; false when the selection failed. Without Detalhes the rows keep
  // what the sums and the group report need (no grid columns).
  bool rLerLINHAS(bool Receber, const SelecaoCONTAS& S, bool Detalhes, QMap<QDate, double>* Somas);
  // The selection's sums per date of one side, summed by the server (the rows are read
  // and summed here where the server cannot); false when the selection failed.
  bool rSomas(bool Receber, const SelecaoCONTAS& S, QMap<QDate, double>& Somas);
  void rPosicionar(bool Receber, const QMap<QDate, double>& Somas);
  SelecaoCONTAS Selecao;
  // The side's rows of Selecao are still to be read.
  bool PendenteRECEBER = false, PendentePAGAR = false;
  QDate Inicio;
  qint32 Mes = 0;
  QList<double> ValRECEBER, ValPAGAR;
  double TotREC[7] = {}, TotPAG[7] = {};
  void rMostrarGRID(QTableView* Grid, const QList<LinhaCONTA>& Linhas);
  void rOcultarDETALHES();
};

extern QPointer<TfrmPAGAReRECEBERmensal>& frmPAGAReRECEBERmensal;
void rShowPAGAReRECEBERmensal();
