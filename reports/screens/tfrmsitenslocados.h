#pragma once
// The order lines not yet returned whose delivery-return span meets the period, of a
// group and/or a product code ("TODOS": any).
#include "reports/screens/tfrmrelatorioperiodo.h"

class TDigite;
class TSoftDIGITE;

class TfrmsITENsLOCADOs : public TfrmRELATORIOperiodo {
  Q_OBJECT
public:
  explicit TfrmsITENsLOCADOs(QWidget* Pai = nullptr);
  static FormularioDECLARADO rControles();

  TDigite* dGrupo = nullptr;
  TSoftDIGITE* sdCODIGO = nullptr;
  TRelatorio* Relatorio = nullptr;

  bool rProcessamento() override;
  QWidget* rPrimeiroCONTROLE() const override;
};

extern QPointer<TfrmsITENsLOCADOs>& frmsITENsLOCADOs;
void rShowsITENsLOCADOs();
