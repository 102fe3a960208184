#pragma once
// The price list of the product register, previewed at once.
#include "reports/screens/tfrmrelatorioperiodo.h"

class TfrmListaPRECO : public TfrmRELATORIOperiodo {
  Q_OBJECT
public:
  explicit TfrmListaPRECO(QWidget* Pai = nullptr);

  TRelatorio* Relatorio = nullptr;

  bool rProcessamento() override;
};

extern QPointer<TfrmListaPRECO>& frmListaPRECO;
void rListaPRECOvideo();
