#pragma once
// The receivables still open whose due date falls in the period.
#include "reports/screens/tfrmrelatorioperiodo.h"

class TfrmsPedidoEMaberto : public TfrmRELATORIOperiodo {
  Q_OBJECT
public:
  explicit TfrmsPedidoEMaberto(QWidget* Pai = nullptr);
  static FormularioDECLARADO rControles();

  TRelatorio* Relatorio = nullptr;

  bool rProcessamento() override;
};

extern QPointer<TfrmsPedidoEMaberto>& frmsPedidoEMaberto;
void rPedidosEMaberto();
