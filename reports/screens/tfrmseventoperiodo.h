#pragma once
// The events of a period: the orders whose event starts in it, each with its item lines
// under a heading of client, phones, place, date and note, and, with values, its price
// adjustments; "Sem  valores" leaves prices and adjustments out.
#include "reports/screens/tfrmrelatorioperiodo.h"

#include <memory>

class QCheckBox;
class TRelGRUPO;

class TfrmsEventoPERIODO : public TfrmRELATORIOperiodo {
  Q_OBJECT
public:
  explicit TfrmsEventoPERIODO(QWidget* Pai = nullptr);
  ~TfrmsEventoPERIODO() override;
  static FormularioDECLARADO rControles();

  QCheckBox* snsSemVALORES = nullptr;
  std::unique_ptr<TRelGRUPO> RelatorioGRUPO;   // with values
  std::unique_ptr<TRelGRUPO> RelatorioGRUPO2;  // without values

  bool rProcessamento() override;
  TTs* rDADOS() { return rTrabalho(QStringLiteral("TMP")); }
};

extern QPointer<TfrmsEventoPERIODO>& frmsEventoPERIODO;
void rShowsEventoPERIODO();
