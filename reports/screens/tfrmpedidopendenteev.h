#pragma once
// The orders whose equipment has not come back, previewed at once.
#include "reports/screens/tfrmrelatorioperiodo.h"

class TfrmPedidoPENDENTEev : public TfrmRELATORIOperiodo {
  Q_OBJECT
public:
  explicit TfrmPedidoPENDENTEev(QWidget* Pai = nullptr);

  TRelatorio* Relatorio = nullptr;

  bool rProcessamento() override;
};

extern QPointer<TfrmPedidoPENDENTEev>& frmPedidoPENDENTEev;
void rListaPedidoPENDENTEev();
