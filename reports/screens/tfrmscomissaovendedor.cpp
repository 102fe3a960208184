/*
 * Sets up the commission screen for sellers: config() selects orders by EMISSAO, both end dates
 * included, and the base class does all the processing.
 */
#include "reports/screens/tfrmscomissaovendedor.h"

#include "reports/screens/estado.h"

QPointer<TfrmsCOMISSAOvendedor>& frmsCOMISSAOvendedor = RelatoriosTELAS.frmsCOMISSAOvendedor;

namespace {
ComissaoCONFIG config() {
  ComissaoCONFIG c;
  c.Nome = QStringLiteral("frmsCOMISSAOvendedor");
  c.Caption = QStringLiteral("Comissão  vendedor(es)");
  c.SQL = QStringLiteral("Select * From fPedi where EMISSAO >=:DataINI and EMISSAO <=:DataFIM Order By EMISSAO");
  // One field means at most one row per order. The number before " · " must match NUM_VENDEDOR, or
  // the order drops out of the report.
  c.CamposCOMISSAO = QStringList{"VENDEDOR"};
  c.TabelaTAXA = QStringLiteral("fVended");
  c.ChaveTAXA = QStringLiteral("NUM_VENDEDOR");
  c.CampoTAXA = QStringLiteral("COMISSAO_VENDEDOR");
  c.TituloINICIO = QStringLiteral("Comissão  vendedor(es)  de ");
  c.Colunas = rColunasCOMISSAO(false);
  return c;
}
}  // namespace

TfrmsCOMISSAOvendedor::TfrmsCOMISSAOvendedor(QWidget* Pai) : TfrmsCOMISSAO(config(), Pai) {}

void rShowsCOMISSAOvendedor() { rExibirTELA(frmsCOMISSAOvendedor); }
