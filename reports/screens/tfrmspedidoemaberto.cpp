/*
 * Lists the receivables due in a period that are still open. rProcessamento loads every receivable
 * due between the two dates into the AUX work table, lets rManterCONTAS narrow it to the open ones
 * and passes what is left to the report made in the constructor.
 */
#include "reports/screens/tfrmspedidoemaberto.h"

#include "app/tiotable.h"
#include "data/tts.h"
#include "reports/relatorio.h"
#include "reports/screens/estado.h"
#include "reports/screens/relatoriostela.h"
#include "reports/screens/tfrmscontas.h"
#include "reports/screens/tperiodo.h"
#include "reports/screens/tprnbar.h"

QPointer<TfrmsPedidoEMaberto>& frmsPedidoEMaberto = RelatoriosTELAS.frmsPedidoEMaberto;

FormularioDECLARADO TfrmsPedidoEMaberto::rControles() {
  return {
      {&TfrmsPedidoEMaberto::Periodo,
       "TPeriodo",
       "Periodo",
       {10, 10},
       {{"TITULO", "Digite o PERIODO DESEJADO .."}, {"AutoDATA", true}}},
      {&TfrmsPedidoEMaberto::PRNbar,
       "TPRNbar",
       "PRNbar",
       {370, 10},
       {{"BMPforVIDEO", 0}, {"VideoVisible", true}, {"PRNvisible", true}, {"ConfigPRNvisible", true}}},
  };
}

TfrmsPedidoEMaberto::TfrmsPedidoEMaberto(QWidget* Pai) : TfrmRELATORIOperiodo(Pai) {
  setObjectName(QStringLiteral("frmsPedidoEMaberto"));
  setWindowTitle(QStringLiteral("PEDIDOs  EM  ABERTO ( CONTAs  a  RECEBER )"));
  rMontarFORMULARIO(this, rControles());
  Relatorio = rNovoRELATORIO(this, QStringLiteral("Relatorio"),
                             {"Pedido;PEDIDO;N;10;0;", "Razão social;RAZ_SOCIAL;C;40;0;", "Emissão;EMISSAO;D;8;0;",
                              "Vencimento;VENCIMENTO;D;8;0;", "Valor;VALOR;N;14;2;", "Recebimento;Recebimento;D;8;0;",
                              "Descrição;DESCRICAO;C;40;0;", "Observação;OBSERVACAO;C;40;0;", "Grupo;GRUPO;C;20;0;"},
                             QStringLiteral("PEDIDO;"), true);
  rLigarBARRA();
  resize(630, 116);
}

bool TfrmsPedidoEMaberto::rProcessamento() {
  // A period refused by its own check ends the run before the tables are touched.
  if (!Periodo->rExit()) return false;
  const QString ini = rDataPARAM(Periodo->rTextoINI());
  const QString fim = rDataPARAM(Periodo->rTextoFIM());
  try {
    TTs*& aux = rTrabalho(QStringLiteral("AUX"));
    // Both dates are included, and the query itself does not look at whether a receivable was
    // paid.
    rTabela(QStringLiteral("fReceber"))
        .rTmp(aux,
              QStringLiteral("Select * From fReceber where Vencimento >=:DataINI and Vencimento <=:DataFIM "
                             "Order By Vencimento"),
              {ini, fim});
    if (!aux || !aux->rIsOpen()) return false;
    rRelerTRABALHO(*aux);
    // Must come before the report runs: until this step AUX holds paid and open records alike.
    // Recebimento is the field that tells them apart.
    rManterCONTAS(*aux, QStringLiteral("Recebimento"), true);
    TituloATUAL = QStringLiteral("PEDIDOs  EM  ABERTO ( CONTAs  a  RECEBER ) ") + ini + QStringLiteral(" a ") + fim;
    Relatorio->rRelatorio(*aux, TituloATUAL);
    // Set only once the report has been filled, so a run that returns early or throws does not
    // make it the current one.
    RelatorioATUAL = Relatorio;
    return true;
  } catch (...) {
    return false;
  }
}

void rPedidosEMaberto() { rExibirTELA(frmsPedidoEMaberto); }
