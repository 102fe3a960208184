#pragma once
// The sellers' commissions on the orders closed in the period.
#include "reports/screens/tfrmscomissao.h"

class TfrmsCOMISSAOvendedor : public TfrmsCOMISSAO {
  Q_OBJECT
public:
  explicit TfrmsCOMISSAOvendedor(QWidget* Pai = nullptr);
};

extern QPointer<TfrmsCOMISSAOvendedor>& frmsCOMISSAOvendedor;
void rShowsCOMISSAOvendedor();
