/*
 * Lists the orders of fPedi still marked as not returned, in order number sequence. A single query
 * feeds the report directly; no period is asked, so an order stays listed until its mark changes.
 */
#include "reports/screens/tfrmpedidopendenteev.h"

#include "app/tiotable.h"
#include "data/tqs.h"
#include "data/tts.h"
#include "reports/relatorio.h"
#include "reports/screens/estado.h"
#include "reports/screens/relatoriostela.h"

QPointer<TfrmPedidoPENDENTEev>& frmPedidoPENDENTEev = RelatoriosTELAS.frmPedidoPENDENTEev;

TfrmPedidoPENDENTEev::TfrmPedidoPENDENTEev(QWidget* Pai) : TfrmRELATORIOperiodo(Pai) {
  setObjectName(QStringLiteral("frmPedidoPENDENTEev"));
  setWindowTitle(QStringLiteral("Pedidos  PENDENTES .."));
  Relatorio = rNovoRELATORIO(this, QStringLiteral("Relatorio"),
                             {"Pedido;PEDIDO;N;10;0;", "Montagem;ENTREGA;D;8;0;", "Desmontagem;RETORNO;D;8;0;",
                              "Razão social;RAZ_SOCIAL;C;50;0;", "Valor Total;VALOR_TOTAL;N;14;2;"},
                             QStringLiteral("PEDIDO;"), false);
  // The third column's title at 7 points.
  Relatorio->setConfigCOLsLABEL({";", ";", ";7"});
  rLigarBARRA();
}

bool TfrmPedidoPENDENTEev::rProcessamento() {
  // Only rows with exactly N in Retornou match; a null there is not equal to N and leaves the
  // order out.
  TQs* q =
      rConsulta(QStringLiteral("fPedi"), QStringLiteral("Select * From fPedi Where Retornou =:JaRET Order By Pedido"),
                {QStringLiteral("N")});
  // Having no pending orders is not a failure: the report is still handed over, without rows.
  if (!q) return false;
  TituloATUAL = QStringLiteral("Pedidos  pendentes ( não desmontados )");
  Relatorio->rRelatorio(*q, TituloATUAL);
  RelatorioATUAL = Relatorio;
  return true;
}

void rListaPedidoPENDENTEev() { rListarTELA(frmPedidoPENDENTEev); }
