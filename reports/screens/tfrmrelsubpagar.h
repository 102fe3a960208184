#pragma once
// The payments of the instalments filtered by note, cheque text, CNPJ or CPF,
// observation, name, supplier number and two date ranges, listed. Every typed value is
// bound, never written into the statement.
#include "reports/screens/tfrmrelatorioperiodo.h"

class TDigite;
class TSoftDIGITE;

class TfrmRELsubPAGAR : public TfrmRELATORIOperiodo {
  Q_OBJECT
public:
  explicit TfrmRELsubPAGAR(QWidget* Pai = nullptr);
  static FormularioDECLARADO rControles();

  TSoftDIGITE* sdNOTA = nullptr;
  TSoftDIGITE* sdCGC_CPF = nullptr;
  TSoftDIGITE* sdRaz_Social = nullptr;
  TDigite* dNUM_Fornecedor = nullptr;
  TDigite* dCHEQUE = nullptr;
  TDigite* dOBSERVACAO = nullptr;
  TPeriodo* PeriodoVENCIMENTO = nullptr;
  TPeriodo* PeriodoPAGO = nullptr;
  TRelatorio* Relatorio = nullptr;

  QString SQLatual;
  ArrayString ValoresATUAIS;

  bool rProcessamento() override;
  QWidget* rPrimeiroCONTROLE() const override;
};

extern QPointer<TfrmRELsubPAGAR>& frmRELsubPAGAR;
void rShowRELsubPAGAR();
