#pragma once
// The receipts of the instalments (cheques, cash, transfers) filtered by note, client,
// cheque text, observation, issuer, the discounted, negotiated and deposited marks and
// two date ranges; a card report in detail or a list in summary. Every typed value is
// bound, never written into the statement.
#include "reports/screens/tfrmrelatorioperiodo.h"

#include <memory>

class QCheckBox;
class QRadioButton;
class TDigite;
class TRelatorioFICHA;
class TSoftDIGITE;

class TfrmRELsubRECEBER : public TfrmRELATORIOperiodo {
  Q_OBJECT
public:
  explicit TfrmRELsubRECEBER(QWidget* Pai = nullptr);
  ~TfrmRELsubRECEBER() override;
  static FormularioDECLARADO rControles();

  TSoftDIGITE* sdNOTA = nullptr;
  TSoftDIGITE* sdCGC_CPF = nullptr;
  TSoftDIGITE* sdRaz_Social = nullptr;
  TDigite* dCHEQUE = nullptr;
  TDigite* dOBSERVACAO = nullptr;
  TDigite* dNOME_EMISSOR = nullptr;
  TDigite* dDESCONTADO = nullptr;
  TDigite* dNEGOCIADO = nullptr;
  TDigite* dDEPOSITADO = nullptr;
  QCheckBox* cbDESCONTADO = nullptr;
  QCheckBox* cbNEGOCIADO = nullptr;
  QCheckBox* cbDEPOSITADO = nullptr;
  TPeriodo* PeriodoVENCIMENTO = nullptr;
  TPeriodo* PeriodoRECEBIDO = nullptr;
  QRadioButton* rbDETALHADO = nullptr;
  QRadioButton* rbRESUMIDO = nullptr;
  TRelatorio* Relatorio = nullptr;
  std::unique_ptr<TRelatorioFICHA> RelatorioFICHA;

  // The statement of the last run and its values, in the order of their markers.
  QString SQLatual;
  ArrayString ValoresATUAIS;

  bool rProcessamento() override;
  QWidget* rPrimeiroCONTROLE() const override;
};

extern QPointer<TfrmRELsubRECEBER>& frmRELsubRECEBER;
void rShowRELsubRECEBER();

// The condition of the sub-instalment screens, built in order: each part ends in
// " and ", its values appended; rCondicaoFINAL cuts the trailing " and "s.
struct CondicaoSUB {
  QString Texto;
  ArrayString Valores;
  qint32 N = 0;
  void rIgual(const QString& Campo, const QString& Valor);
  // Campo LIKE "%" + Valor + "%"; a numeric column is compared as its text.
  void rContem(const QString& Campo, const QString& Valor, bool Numerico = false);
  void rTexto(const QString& Parte) { Texto += Parte; }
  // A range of two dates when its start holds one; false when the range is refused.
  bool rPeriodo(TPeriodo& Periodo, const QString& Campo, const QString& Sufixo);
  QString rSQL(const QString& Tabela) const;
};
