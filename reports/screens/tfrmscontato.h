#pragma once
// The orders of a responsible person and/or a coordinator whose delivery-return span
// meets the period.
#include "reports/screens/tfrmrelatorioperiodo.h"

class QComboBox;

class TfrmsCONTATO : public TfrmRELATORIOperiodo {
  Q_OBJECT
public:
  explicit TfrmsCONTATO(QWidget* Pai = nullptr);
  static FormularioDECLARADO rControles();

  // Lists of the names the orders hold (typing another is allowed).
  QComboBox* sdulbRESPONSAVEL = nullptr;
  QComboBox* sdulbCOORDENADOR = nullptr;
  TRelatorio* Relatorio = nullptr;

  bool rProcessamento() override;
  // The lists filled again from the orders.
  void rListas();
  TTs* rDADOS() { return rTrabalho(QStringLiteral("TMP")); }
};

extern QPointer<TfrmsCONTATO>& frmsCONTATO;
void rShowsCONTATO();
