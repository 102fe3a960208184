#pragma once
// The orders of one client whose delivery-return span meets the period. The preview
// button fills the screen grid only; the print button prints the report.
#include "reports/screens/tfrmrelatorioperiodo.h"

class QTableView;
class TSoftDIGITE;

class TfrmPEDIDOxCLIENTE : public TfrmRELATORIOperiodo {
  Q_OBJECT
public:
  explicit TfrmPEDIDOxCLIENTE(QWidget* Pai = nullptr);
  static FormularioDECLARADO rControles();

  TSoftDIGITE* sdRaz_Social = nullptr;
  QTableView* Grade = nullptr;
  TRelatorio* Relatorio = nullptr;

  bool rProcessamento() override;
  // The grid filled; nothing printed or previewed.
  void rGrade();
};

extern QPointer<TfrmPEDIDOxCLIENTE>& frmPEDIDOxCLIENTE;
void rShowPEDIDOxCLIENTE();
