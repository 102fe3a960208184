#pragma once
// The payables addressed to one operator whose due date falls in the period, with what
// was paid and what is still to pay. The preview button fills the screen grid only; the
// print button prints the report.
#include "reports/screens/tfrmrelatorioperiodo.h"

class QLabel;
class QTableView;
class TSoftDIGITE;

class TfrmPEDIDOxOPERADOR : public TfrmRELATORIOperiodo {
  Q_OBJECT
public:
  explicit TfrmPEDIDOxOPERADOR(QWidget* Pai = nullptr);
  static FormularioDECLARADO rControles();

  TSoftDIGITE* sdNOME_DO_FUNCIONARIO = nullptr;
  QLabel* TotalPago = nullptr;
  QLabel* TotalAPagar = nullptr;
  QTableView* Grade = nullptr;
  TRelatorio* Relatorio = nullptr;

  bool rProcessamento() override;
  void rGrade();
};

extern QPointer<TfrmPEDIDOxOPERADOR>& frmPEDIDOxOPERADOR;
void rShowPEDIDOxOPERADOR();
