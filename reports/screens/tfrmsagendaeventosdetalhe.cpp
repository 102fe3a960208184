/*
 * Produces the detailed agenda: the lines of fIPedi for a period, grouped by order, each group
 * headed by client, dates, place and operators. The lines go into the work table TMP, where
 * rProcessamento writes two heading texts into every row before the group report reads it.
 * rOperadoresPEDIDO joins the operator names of an order and also serves the summary agenda.
 */
#include "reports/screens/tfrmsagendaeventosdetalhe.h"

#include "app/tiotable.h"
#include "data/tqs.h"
#include "data/tts.h"
#include "reports/relgrupo.h"
#include "reports/screens/estado.h"
#include "reports/screens/relatoriostela.h"
#include "reports/screens/tperiodo.h"
#include "reports/screens/tprnbar.h"
#include "core/texto/sqltext.h"

QPointer<TfrmsAgendaEVENTOsDETALHE>& frmsAgendaEVENTOsDETALHE = RelatoriosTELAS.frmsAgendaEVENTOsDETALHE;

// Joins the names with ", " after each one, the last included, so operators A and B give "A, B, ".
// Without a match the list is empty. Achou may be null; the summary passes it to tell whether the
// order has operators.
QString rOperadoresPEDIDO(TioTable& Operadores, const QString& Pedido, bool* Achou) {
  QString lista;
  const bool achou = Operadores.rQsLOCATE(QStringLiteral("Pedido"), Pedido);
  // The lookup leaves its rows in Operadores.Qs, and the loop walks that query to its end, so a
  // caller holding the same handle finds it moved.
  if (achou)
    for (Operadores.Qs->rFirst(); Operadores.Qs->rNotEOF(); Operadores.Qs->rNext())
      lista += Operadores.Qs->rAsString(QStringLiteral("NOME_DO_FUNCIONARIO")).trimmed() + QStringLiteral(", ");
  if (Achou) *Achou = achou;
  return lista;
}

FormularioDECLARADO TfrmsAgendaEVENTOsDETALHE::rControles() {
  return {
      {&TfrmsAgendaEVENTOsDETALHE::Periodo,
       "TPeriodo",
       "Periodo",
       {10, 10},
       {{"TITULO", "Digite o PERIODO DESEJADO .."}, {"AutoDATA", true}}},
      {&TfrmsAgendaEVENTOsDETALHE::PRNbar,
       "TPRNbar",
       "PRNbar",
       {370, 10},
       {{"BMPforVIDEO", 0}, {"VideoVisible", true}, {"PRNvisible", true}, {"ConfigPRNvisible", true}}},
  };
}

TfrmsAgendaEVENTOsDETALHE::TfrmsAgendaEVENTOsDETALHE(QWidget* Pai) : TfrmRELATORIOperiodo(Pai) {
  setObjectName(QStringLiteral("frmsAgendaEVENTOsDETALHE"));
  setWindowTitle(QStringLiteral("Agenda  EVENTOS  detalhado"));
  rMontarFORMULARIO(this, rControles());
  RelatorioGRUPO = std::make_unique<TRelGRUPO>();
  RelatorioGRUPO->setCampos({"Grupo;GRUPO;C;20;0;", "Codigo;CODIGO;C;24;0;", "Descrição;DESCRICAO;C;50;0;",
                             "Local;LOCAL_DO_EQUIPAMENTO;C;30;0;", "UN.;UNIDADE;C;4;0;",
                             "Quantidade;QUANTIDADE;N;10;0;"});
  rPaginaRELATORIO(*RelatorioGRUPO, true, 10, 10, 10, 10);
  // A period without events still prints its title and period.
  RelatorioGRUPO->qrQuickREP.ImprimirSEMdados = true;
  rLigarBARRA();
  resize(630, 116);
}

TfrmsAgendaEVENTOsDETALHE::~TfrmsAgendaEVENTOsDETALHE() = default;

bool TfrmsAgendaEVENTOsDETALHE::rProcessamento() {
  if (!Periodo->rExit()) return false;
  const QString ini = rDataPARAM(Periodo->rTextoINI());
  const QString fim = rDataPARAM(Periodo->rTextoFIM());
  try {
    TTs*& tmp = rTrabalho(QStringLiteral("TMP"));
    // The values follow the markers: "S" for :NaoRET, then those of the period. The order by
    // Pedido keeps the lines of one order next to each other, as grouping on PEDIDO needs.
    rTabela(QStringLiteral("fIPedi"))
        .rTmp(tmp,
              QStringLiteral("Select * From fIPedi where Retornou <>:NaoRET and ") +
                  rUTILcondicaoPERIODO(QStringLiteral("D")) + QStringLiteral(" Order By Pedido"),
              ArrayString{QStringLiteral("S")} + rUTILvaloresPERIODO(ini, fim));
    if (!tmp || !tmp->rIsOpen()) return false;
    tmp->rDelete(QStringLiteral("PEDIDO"));
    rRelerTRABALHO(*tmp);
    TioTable& operadores = rTabela(QStringLiteral("fOperadorPEDI"));
    TioTable& pedidos = rTabela(QStringLiteral("fPedi"));
    // Without real rows the headings are skipped, but the run goes on to the report, which is set
    // to print even then.
    if (rTemLINHAs(*tmp))
      for (tmp->rFirst(); tmp->rNotEOF(); tmp->rNext()) {
        const QString pedido = tmp->rAsString(QStringLiteral("PEDIDO")).trimmed();
        const QString lista = rOperadoresPEDIDO(operadores, pedido);
        // Built anew for each line, so all lines of an order carry the same heading. Order 15
        // starts with "Pedido 15 - ", then client and the two dates; " - " and the place follow
        // only if the order is found in fPedi.
        QString cabecalho = QStringLiteral("Pedido ") + pedido + QStringLiteral(" - ") +
                            tmp->rAsString(QStringLiteral("RAZ_SOCIAL")).trimmed() + QStringLiteral(" - ") +
                            QStringLiteral("Montagem ") + tmp->rAsString(QStringLiteral("ENTREGA")).trimmed() +
                            QStringLiteral("  Desmontagem ") + tmp->rAsString(QStringLiteral("RETORNO")).trimmed();
        if (pedidos.rQsLOCATE(QStringLiteral("PEDIDO"), pedido))
          cabecalho += QStringLiteral(" - ") + pedidos.Qs->rAsString(QStringLiteral("LOCALdoEVENTO")).trimmed();
        tmp->rEditPOST({QStringLiteral("AGRUPAR_ITENs"), QStringLiteral("LINHA2_AGRUPAR_ITENs")},
                       {cabecalho, QStringLiteral("Operador(es) ") + lista});
      }
    // The loop has left the table at its end. Reading it again brings it back to the first row
    // with the headings in place.
    rRelerTRABALHO(*tmp);
    TituloATUAL = QStringLiteral("Agenda de EVENTOS ") + ini + QStringLiteral(" a ") + fim;
    // PEDIDO is the grouping column, the same one the query sorts by, so a change to either has to
    // be made to both.
    RelatorioGRUPO->rRelatorio(*tmp, {TituloATUAL}, {QStringLiteral("PEDIDO")}, true);
    FrameATUAL = RelatorioGRUPO.get();
    return true;
  } catch (...) {
    return false;
  }
}

void rShowsAgendaEVENTOsDETALHE() { rExibirTELA(frmsAgendaEVENTOsDETALHE); }
