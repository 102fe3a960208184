#pragma once
// The serial numbers sent to repair, previewed at once, without totals.
#include "reports/screens/tfrmrelatorioperiodo.h"

class TfrmPRODUTOsCONCERTO : public TfrmRELATORIOperiodo {
  Q_OBJECT
public:
  explicit TfrmPRODUTOsCONCERTO(QWidget* Pai = nullptr);

  TRelatorio* Relatorio = nullptr;

  bool rProcessamento() override;
};

extern QPointer<TfrmPRODUTOsCONCERTO>& frmPRODUTOsCONCERTO;
void rListaPRODUTOsCONCERTO();
