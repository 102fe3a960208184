/*
 * Sets up the commission screen for managers: config() selects orders by EMISSAO, both end dates
 * included, and the base class does all the processing.
 */
#include "reports/screens/tfrmscomissaogerente.h"

#include "reports/screens/estado.h"

QPointer<TfrmsCOMISSAOgerente>& frmsCOMISSAOgerente = RelatoriosTELAS.frmsCOMISSAOgerente;

namespace {
ComissaoCONFIG config() {
  ComissaoCONFIG c;
  c.Nome = QStringLiteral("frmsCOMISSAOgerente");
  c.Caption = QStringLiteral("Comissão  gerentes");
  c.SQL = QStringLiteral("Select * From fPedi where EMISSAO >=:DataINI and EMISSAO <=:DataFIM Order By EMISSAO");
  c.CamposCOMISSAO = QStringList{"GERENCIA"};
  // The code in GERENCIA is looked up in fVended, the table the sellers' screen also uses, so a
  // manager needs a row there to earn a commission.
  c.TabelaTAXA = QStringLiteral("fVended");
  c.ChaveTAXA = QStringLiteral("NUM_VENDEDOR");
  c.CampoTAXA = QStringLiteral("COMISSAO_VENDEDOR");
  c.TituloINICIO = QStringLiteral("Comissão  gerentes  de ");
  c.Colunas = rColunasCOMISSAO(false);
  return c;
}
}  // namespace

TfrmsCOMISSAOgerente::TfrmsCOMISSAOgerente(QWidget* Pai) : TfrmsCOMISSAO(config(), Pai) {}

void rShowsCOMISSAOgerente() { rExibirTELA(frmsCOMISSAOgerente); }
