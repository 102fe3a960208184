#pragma once
// The order lines meeting the period totalled per group (all groups) or per order (one
// group), for one client or all.
#include "reports/screens/tfrmrelatorioperiodo.h"

class QCheckBox;
class TSoftDIGITE;

class TfrmTOTALporGRUPO : public TfrmRELATORIOperiodo {
  Q_OBJECT
public:
  explicit TfrmTOTALporGRUPO(QWidget* Pai = nullptr);
  static FormularioDECLARADO rControles();

  TSoftDIGITE* sdGRUPO = nullptr;
  TSoftDIGITE* dmfCLIENTE = nullptr;
  QCheckBox* cbTODOSosCLIENTEs = nullptr;
  TRelatorio* Relatorio1 = nullptr;  // per group
  TRelatorio* Relatorio2 = nullptr;  // per order, every client
  TRelatorio* Relatorio3 = nullptr;  // per order, one client
  QStringList TitulosATUAIS;

  bool rProcessamento() override;
  TTs* rDADOS() { return rTrabalho(QStringLiteral("AUX")); }
};

extern QPointer<TfrmTOTALporGRUPO>& frmTOTALporGRUPO;
void rShowTOTALporGRUPO();
