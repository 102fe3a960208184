#pragma once
// The agencies' commissions: the agency and the extra agency of each order delivered in the period.
#include "reports/screens/tfrmscomissao.h"

class TfrmsCOMISSAOagencia : public TfrmsCOMISSAO {
  Q_OBJECT
public:
  explicit TfrmsCOMISSAOagencia(QWidget* Pai = nullptr);
};

extern QPointer<TfrmsCOMISSAOagencia>& frmsCOMISSAOagencia;
void rShowsCOMISSAOagencia();
