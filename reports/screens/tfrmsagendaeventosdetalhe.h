#pragma once
// The event agenda, detailed: the order lines not returned whose delivery-return span
// meets the period, grouped per order under its assembly dates and place, with the
// order's operators on a second heading line.
#include "reports/screens/tfrmrelatorioperiodo.h"

#include <memory>

class TRelGRUPO;

class TfrmsAgendaEVENTOsDETALHE : public TfrmRELATORIOperiodo {
  Q_OBJECT
public:
  explicit TfrmsAgendaEVENTOsDETALHE(QWidget* Pai = nullptr);
  ~TfrmsAgendaEVENTOsDETALHE() override;
  static FormularioDECLARADO rControles();

  std::unique_ptr<TRelGRUPO> RelatorioGRUPO;

  bool rProcessamento() override;
  TTs* rDADOS() { return rTrabalho(QStringLiteral("TMP")); }
};

extern QPointer<TfrmsAgendaEVENTOsDETALHE>& frmsAgendaEVENTOsDETALHE;
void rShowsAgendaEVENTOsDETALHE();
// The names of the order's operators, each followed by ", ".
QString rOperadoresPEDIDO(TioTable& Operadores, const QString& Pedido, bool* Achou = nullptr);
