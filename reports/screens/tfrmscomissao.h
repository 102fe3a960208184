#pragma once
// The commission screens: the orders of the period, one row per commission field that
// names a registered agency or seller with a rate, grouped by that field's value in a
// grouped card report with the commission (order total × rate / 100) of each row. The
// agencies, sellers and managers screens differ only in their query, fields and rate
// table.
#include "reports/screens/tfrmrelatorioperiodo.h"

#include <memory>

class TRelFICHAgrupo;

struct ComissaoCONFIG {
  QString Nome, Caption;
  QString SQL;                 // the orders of the period (parameters start, end)
  QStringList CamposCOMISSAO;  // fields of fPedi holding "code · name"
  QString TabelaTAXA, ChaveTAXA, CampoTAXA;
  QString TituloINICIO;
  QStringList Colunas;
};

class TfrmsCOMISSAO : public TfrmRELATORIOperiodo {
  Q_OBJECT
public:
  TfrmsCOMISSAO(const ComissaoCONFIG& Config, QWidget* Pai = nullptr);
  ~TfrmsCOMISSAO() override;
  static FormularioDECLARADO rControles();

  std::unique_ptr<TRelFICHAgrupo> RelatorioFICHAgrupo;

  bool rProcessamento() override;
  // The grouped rows of the last run.
  TTs* TsAUX() { return rTrabalho(QStringLiteral("AUX")); }

private:
  ComissaoCONFIG Config;
};

// The commission columns of the sellers' and managers' screens, and the agencies'.
QStringList rColunasCOMISSAO(bool Agencias);
