#pragma once
// Per order whose items meet the period: its rental value, what its payables cost and
// the difference, for all groups or one.
#include "reports/screens/tfrmrelatorioperiodo.h"

class TSoftDIGITE;

class TfrmCUSTOxLUCRO : public TfrmRELATORIOperiodo {
  Q_OBJECT
public:
  explicit TfrmCUSTOxLUCRO(QWidget* Pai = nullptr);
  static FormularioDECLARADO rControles();

  TSoftDIGITE* sdGRUPO = nullptr;
  TRelatorio* Relatorio = nullptr;

  bool rProcessamento() override;
};

extern QPointer<TfrmCUSTOxLUCRO>& frmCUSTOxLUCRO;
void rShowCUSTOxLUCRO();
