/*
 * Lists the supplier items booked on the orders delivered in a period. The work goes in two steps:
 * the orders of the period are loaded from fPedi into TMP, then the rows of fFornePRped are
 * fetched for them through the field Pedido into AUX, which the report reads. TMP is just the key
 * list of the second step and is not printed.
 */
#include "reports/screens/tfrmscustosterceiros.h"

#include "app/tiotable.h"
#include "data/tqs.h"
#include "data/tts.h"
#include "reports/relatorio.h"
#include "reports/screens/estado.h"
#include "reports/screens/relatoriostela.h"
#include "reports/screens/tperiodo.h"
#include "reports/screens/tprnbar.h"

QPointer<TfrmsCUSTOsTERCEIROs>& frmsCUSTOsTERCEIROs = RelatoriosTELAS.frmsCUSTOsTERCEIROs;

FormularioDECLARADO TfrmsCUSTOsTERCEIROs::rControles() {
  return {
      {&TfrmsCUSTOsTERCEIROs::Periodo,
       "TPeriodo",
       "Periodo",
       {10, 10},
       {{"TITULO", "Digite o PERIODO DESEJADO .."}, {"AutoDATA", true}}},
      {&TfrmsCUSTOsTERCEIROs::PRNbar,
       "TPRNbar",
       "PRNbar",
       {370, 10},
       {{"BMPforVIDEO", 0}, {"VideoVisible", true}, {"PRNvisible", true}, {"ConfigPRNvisible", true}}},
  };
}

TfrmsCUSTOsTERCEIROs::TfrmsCUSTOsTERCEIROs(QWidget* Pai) : TfrmRELATORIOperiodo(Pai) {
  setObjectName(QStringLiteral("frmsCUSTOsTERCEIROs"));
  setWindowTitle(QStringLiteral("CUSTOs de TERCEIROs"));
  rMontarFORMULARIO(this, rControles());
  Relatorio =
      rNovoRELATORIO(this, QStringLiteral("Relatorio"),
                     {"Pedido;PEDIDO;N;10;0;", "nº fornec.;NUM_FORNECEDOR;N;8;0;", "Razão social;RAZ_SOCIAL;C;40;0;",
                      "Grupo;GRUPO;C;20;0;", "Codigo;CODIGO;C;24;0;", "Descrição;DESCRICAO;C;50;0;",
                      "Qtd.;QUANTIDADE;N;10;0;", "Preço;PRECO;N;14;2;", "TOTAL;TOTAL_DO_ITEM;N;14;2;"},
                     QStringLiteral("PEDIDO;PRECO;NUM_Fornecedor;"), true);
  rLigarBARRA();
  resize(630, 116);
}

// Both end dates of the delivery range are included. Whatever is thrown while loading or building
// the report ends in false, as do a refused period and a work table that does not open.
bool TfrmsCUSTOsTERCEIROs::rProcessamento() {
  if (!Periodo->rExit()) return false;
  const QString ini = rDataPARAM(Periodo->rTextoINI());
  const QString fim = rDataPARAM(Periodo->rTextoFIM());
  try {
    TTs*& pedidos = rTrabalho(QStringLiteral("TMP"));
    rTabela(QStringLiteral("fPedi"))
        .rTmp(pedidos,
              QStringLiteral("Select * From fPedi where Entrega >=:DataINI and Entrega <=:DataFIM Order By Raz_Social"),
              {ini, fim});
    // The second step reads its order numbers from this table, so it has to be open before going
    // on.
    if (!pedidos || !pedidos->rIsOpen()) return false;
    TTs*& aux = rTrabalho(QStringLiteral("AUX"));
    rTabela(QStringLiteral("fFornePRped")).rTmp(aux, *pedidos, {QStringLiteral("Pedido")});
    if (!aux || !aux->rIsOpen()) return false;
    // AUX alone is read again, since no column of the report comes from TMP.
    rRelerTRABALHO(*aux);
    TituloATUAL = QStringLiteral("CUSTOs de TERCEIROs ") + ini + QStringLiteral(" a ") + fim;
    Relatorio->rRelatorio(*aux, TituloATUAL);
    RelatorioATUAL = Relatorio;
    return true;
  } catch (...) {
    return false;
  }
}

void rShowsCUSTOsTERCEIROs() { rExibirTELA(frmsCUSTOsTERCEIROs); }
