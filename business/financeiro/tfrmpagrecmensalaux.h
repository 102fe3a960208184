#pragma once
// TfrmPagRECmensalAUX ("Relatório  mensal  PAGAR  e  RECEBER"): prints the monthly calendar
// itself, or a report of the month's payables and receivables by product group and week,
// over the rows of the calendar's last selection.
#include "core/types.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QRadioButton;
class TPRNbar;
class TRelatorio;
class TTs;
class TfrmPAGAReRECEBERmensal;

class TfrmPagRECmensalAUX : public QWidget {
  Q_OBJECT
public:
  explicit TfrmPagRECmensalAUX(QWidget* Pai = nullptr);
  ~TfrmPagRECmensalAUX() override;

  TRelatorio* RelatorioGRUPO = nullptr;
  TRelatorio* RelatorioDIA = nullptr;
  TPRNbar* PRNbar = nullptr;
  QRadioButton *rbGERAL = nullptr, *rbGRUPO = nullptr, *rbPAGAR = nullptr, *rbRECEBER = nullptr;
  qint32 Qmes = 0;
  bool IsVENCIMENTO = true;
  QString NOMErelatorio;
  std::function<void()> TotalGERAL;  // prints the calendar
  QPointer<TfrmPAGAReRECEBERmensal> Calendario;
  // The report's rows: STR1 the group, VALOR1..VALOR8 pay and receive by week, VALOR9
  // the balance.
  TTs* TsLISTA = nullptr;

  void rVideo();
  void rImpressora();
  void rQcampos(bool IsPAGAR, bool IsRECEBER);
  // Groups the calendar's rows by group and week into TsLISTA; false on a failure.
  bool rProcessamento();
  void rResetRELATORIO();

private:
  // Builds the chosen report; false when there is nothing to show.
  bool rMontar();
};

extern QPointer<TfrmPagRECmensalAUX>& frmPagRECmensalAUX;
// A group name keeps letters, digits and " ./\&-()", single-spaced; empty is a group of
// its own.
QString rGrupoLIMPO(const QString& Grupo);
