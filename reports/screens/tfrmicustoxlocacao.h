#pragma once
// What the rentals of each product brought against its cost: how many units they
// have paid for. Previewed at once.
#include "reports/screens/tfrmrelatorioperiodo.h"

class TfrmiCustoXLocacao : public TfrmRELATORIOperiodo {
  Q_OBJECT
public:
  explicit TfrmiCustoXLocacao(QWidget* Pai = nullptr);

  TRelatorio* Relatorio = nullptr;

  bool rProcessamento() override;
};

extern QPointer<TfrmiCustoXLocacao>& frmiCustoXLocacao;
void rListaCustoXLocacao();
