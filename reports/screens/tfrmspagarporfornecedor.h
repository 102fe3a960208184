#pragma once
// Payables of one supplier (by number, CNPJ or CPF, or name) in a period.
#include "reports/screens/tfrmscontas.h"

class TSoftDIGITE;

class TfrmsPagarPORfornecedor : public TfrmsCONTAS {
  Q_OBJECT
public:
  explicit TfrmsPagarPORfornecedor(QWidget* Pai = nullptr);
  static FormularioDECLARADO rControles();

  TSoftDIGITE* sdNUM_FORNECEDOR = nullptr;
  TSoftDIGITE* sdCGC_CPF = nullptr;
  TSoftDIGITE* sdRaz_Social = nullptr;

protected:
  // Any of the three that holds a value; none: "SELECIONE  O  FORNECEDOR ..".
  bool rFiltro(QString& Condicao, ArrayString& Valores) override;
};

extern QPointer<TfrmsPagarPORfornecedor>& frmsPagarPORfornecedor;
void rShowsPagarPORfornecedor();
