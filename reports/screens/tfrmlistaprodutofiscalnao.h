#pragma once
// The product register by description, previewed at once.
#include "reports/screens/tfrmrelatorioperiodo.h"

class TfrmListaProdutoFiscalNAO : public TfrmRELATORIOperiodo {
  Q_OBJECT
public:
  explicit TfrmListaProdutoFiscalNAO(QWidget* Pai = nullptr);

  TRelatorio* Relatorio = nullptr;

  bool rProcessamento() override;
};

extern QPointer<TfrmListaProdutoFiscalNAO>& frmListaProdutoFiscalNAO;
void rListaProdutos();
