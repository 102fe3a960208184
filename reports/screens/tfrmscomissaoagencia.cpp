/*
 * Sets up the commission screen for agencies: config() supplies the query by delivery date and the
 * rates of fAgencia, and the base class does all the processing.
 */
#include "reports/screens/tfrmscomissaoagencia.h"

#include "reports/screens/estado.h"

QPointer<TfrmsCOMISSAOagencia>& frmsCOMISSAOagencia = RelatoriosTELAS.frmsCOMISSAOagencia;

namespace {
ComissaoCONFIG config() {
  ComissaoCONFIG c;
  c.Nome = QStringLiteral("frmsCOMISSAOagencia");
  c.Caption = QStringLiteral("Comissão  agencias");
  c.SQL = QStringLiteral("Select * From fPedi where ENTREGA >=:DataINI and ENTREGA <=:DataFIM Order By ENTREGA");
  // An order with both fields filled gives two rows, each under its own agency and with that
  // agency's rate.
  c.CamposCOMISSAO = QStringList{"NOME_DA_AGENCIA", "COMISSAOEXTRA"};
  c.TabelaTAXA = QStringLiteral("fAgencia");
  c.ChaveTAXA = QStringLiteral("NUM_AGENCIA");
  c.CampoTAXA = QStringLiteral("COMISSAO");
  c.TituloINICIO = QStringLiteral("Comissão  agencias  de ");
  c.Colunas = rColunasCOMISSAO(true);
  return c;
}
}  // namespace

TfrmsCOMISSAOagencia::TfrmsCOMISSAOagencia(QWidget* Pai) : TfrmsCOMISSAO(config(), Pai) {}

void rShowsCOMISSAOagencia() { rExibirTELA(frmsCOMISSAOagencia); }
