#pragma once
// The payables generated for equipment maintenance whose due date falls in the period.
#include "reports/screens/tfrmrelatorioperiodo.h"

class TfrmsCUSTOmanutencao : public TfrmRELATORIOperiodo {
  Q_OBJECT
public:
  explicit TfrmsCUSTOmanutencao(QWidget* Pai = nullptr);
  static FormularioDECLARADO rControles();

  TRelatorio* Relatorio = nullptr;

  bool rProcessamento() override;
};

extern QPointer<TfrmsCUSTOmanutencao>& frmsCUSTOmanutencao;
void rShowsCUSTOmanutencao();
