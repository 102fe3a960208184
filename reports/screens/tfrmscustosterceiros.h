#pragma once
// What the suppliers charged for the equipment they lent to the orders delivered in the
// period.
#include "reports/screens/tfrmrelatorioperiodo.h"

class TfrmsCUSTOsTERCEIROs : public TfrmRELATORIOperiodo {
  Q_OBJECT
public:
  explicit TfrmsCUSTOsTERCEIROs(QWidget* Pai = nullptr);
  static FormularioDECLARADO rControles();

  TRelatorio* Relatorio = nullptr;

  bool rProcessamento() override;
};

extern QPointer<TfrmsCUSTOsTERCEIROs>& frmsCUSTOsTERCEIROs;
void rShowsCUSTOsTERCEIROs();
