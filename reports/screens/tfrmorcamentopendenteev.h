#pragma once
// The quotes emitted in the last ten days of the computer's calendar, previewed at
// once; nothing at all when there is none.
#include "reports/screens/tfrmrelatorioperiodo.h"

class TfrmOrcamentoPENDENTEev : public TfrmRELATORIOperiodo {
  Q_OBJECT
public:
  explicit TfrmOrcamentoPENDENTEev(QWidget* Pai = nullptr);

  TRelatorio* Relatorio = nullptr;

  bool rProcessamento() override;
};

extern QPointer<TfrmOrcamentoPENDENTEev>& frmOrcamentoPENDENTEev;
void rListaOrcamentoPENDENTEev();
