#pragma once
// The event agenda, summary: one card per order with lines out in the period, its
// value, place and operators, by client name.
#include "reports/screens/tfrmrelatorioperiodo.h"

#include <memory>

class TRelatorioFICHA;

class TfrmsAgendaEVENTOS : public TfrmRELATORIOperiodo {
  Q_OBJECT
public:
  explicit TfrmsAgendaEVENTOS(QWidget* Pai = nullptr);
  ~TfrmsAgendaEVENTOS() override;
  static FormularioDECLARADO rControles();

  std::unique_ptr<TRelatorioFICHA> RelatorioFICHA;
  bool Imprimindo = false;  // the title differs between print and preview

  bool rProcessamento() override;
  TTs* rDADOS() { return rTrabalho(QStringLiteral("ORDEM")); }
};

extern QPointer<TfrmsAgendaEVENTOS>& frmsAgendaEVENTOS;
void rShowsAgendaEVENTOS();
