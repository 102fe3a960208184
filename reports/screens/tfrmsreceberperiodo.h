#pragma once
// Receivables in a period, ordered by date, note or order.
#include "reports/screens/tfrmscontas.h"

class TfrmsReceberPERIODO : public TfrmsCONTAS {
  Q_OBJECT
public:
  explicit TfrmsReceberPERIODO(QWidget* Pai = nullptr);
  static FormularioDECLARADO rControles();

  TEscolha* eORDEM = nullptr;

protected:
  void rOrdenar(TTs& Resultado) override;
  ArrayString rIndicesTRABALHO() const override;
};

extern QPointer<TfrmsReceberPERIODO>& frmsReceberPERIODO;
void rShowsReceberPERIODO();
