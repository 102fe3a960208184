#pragma once
// The managers' commissions on the orders closed in the period.
#include "reports/screens/tfrmscomissao.h"

class TfrmsCOMISSAOgerente : public TfrmsCOMISSAO {
  Q_OBJECT
public:
  explicit TfrmsCOMISSAOgerente(QWidget* Pai = nullptr);
};

extern QPointer<TfrmsCOMISSAOgerente>& frmsCOMISSAOgerente;
void rShowsCOMISSAOgerente();
