#pragma once
// Receivables of one client in a period: received, open or all, listed or totalled per
// day, filtered on the receipt or the due date.
#include "reports/screens/tfrmscontas.h"

class TSoftDIGITE;

class TfrmsReceberPORcliente : public TfrmsCONTAS {
  Q_OBJECT
public:
  explicit TfrmsReceberPORcliente(QWidget* Pai = nullptr);
  static FormularioDECLARADO rControles();

  TSoftDIGITE* sdRaz_Social = nullptr;
  TSoftDIGITE* sdNUM_Cliente = nullptr;
  TSoftDIGITE* sdCGC_CPF = nullptr;

protected:
  bool rFiltro(QString& Condicao, ArrayString& Valores) override;
};

extern QPointer<TfrmsReceberPORcliente>& frmsReceberPORcliente;
void rShowsReceberPORcliente();
