#pragma once
// Payables in a period: paid, open or all, listed or totalled per day.
#include "reports/screens/tfrmscontas.h"

class TfrmsPagarPERIODO : public TfrmsCONTAS {
  Q_OBJECT
public:
  explicit TfrmsPagarPERIODO(QWidget* Pai = nullptr);
  static FormularioDECLARADO rControles();
};

extern QPointer<TfrmsPagarPERIODO>& frmsPagarPERIODO;
void rShowsPagarPERIODO();
// The texts of the payables screens; Maiusculas gives the supplier screen's titles.
ContasCONFIG rConfigPAGAR(bool Maiusculas);
