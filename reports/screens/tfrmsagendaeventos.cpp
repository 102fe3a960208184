/*
 * Produces the summary agenda, one card per order, for a period. Lines of fIPedi are read into the
 * work table AUX, summed by order into TMP, completed there with operators and event place, and
 * copied into ORDEM by client name for the card report. The operator text comes from
 * rOperadoresPEDIDO, shared with the detailed agenda. Imprimindo has to be set before processing
 * starts, because the title depends on it.
 */
#include "reports/screens/tfrmsagendaeventos.h"

#include "app/tiotable.h"
#include "data/tqs.h"
#include "data/tts.h"
#include "reports/relatorioficha.h"
#include "reports/screens/estado.h"
#include "reports/screens/relatoriostela.h"
#include "reports/screens/tfrmsagendaeventosdetalhe.h"
#include "reports/screens/tperiodo.h"
#include "reports/screens/tprnbar.h"
#include "core/texto/sqltext.h"

QPointer<TfrmsAgendaEVENTOS>& frmsAgendaEVENTOS = RelatoriosTELAS.frmsAgendaEVENTOS;

FormularioDECLARADO TfrmsAgendaEVENTOS::rControles() {
  return {
      {&TfrmsAgendaEVENTOS::Periodo,
       "TPeriodo",
       "Periodo",
       {10, 10},
       {{"TITULO", "Digite o PERIODO DESEJADO .."}, {"AutoDATA", true}}},
      {&TfrmsAgendaEVENTOS::PRNbar,
       "TPRNbar",
       "PRNbar",
       {370, 10},
       {{"BMPforVIDEO", 0}, {"VideoVisible", true}, {"PRNvisible", true}, {"ConfigPRNvisible", true}}},
  };
}

TfrmsAgendaEVENTOS::TfrmsAgendaEVENTOS(QWidget* Pai) : TfrmRELATORIOperiodo(Pai) {
  setObjectName(QStringLiteral("frmsAgendaEVENTOS"));
  setWindowTitle(QStringLiteral("Agenda  EVENTOS"));
  rMontarFORMULARIO(this, rControles());
  RelatorioFICHA = std::make_unique<TRelatorioFICHA>();
  RelatorioFICHA->setCampos({"Pedido;PEDIDO;N;10;0;", "Razão social;RAZ_SOCIAL;C;50;0;", "Montagem;ENTREGA;D;8;0;",
                             "Desmontagem;RETORNO;D;8;0;", "Valor;TOTAL_DO_ITEM;N;14;2;",
                             "Local  do  EVENTO;CampoAUX2;C;60;0;", "Operador(es);CampoAUX1;C;90;0;"});
  RelatorioFICHA->setPularNAcoluna(6);
  rPaginaRELATORIO(*RelatorioFICHA, true, 10, 10, 10, 10);
  rLigarBARRA();
  // These hooks replace the ones rLigarBARRA has just bound, so they must come after it. They set
  // Imprimindo first and then start the same preview or print.
  PRNbar->VideoChama = TIPOprocedureMETHOD(this, [this] {
    Imprimindo = false;
    rVideo();
  });
  PRNbar->ImprimirChama = TIPOprocedureMETHOD(this, [this] {
    Imprimindo = true;
    rImpressora();
  });
  resize(630, 116);
}

TfrmsAgendaEVENTOS::~TfrmsAgendaEVENTOS() = default;

bool TfrmsAgendaEVENTOS::rProcessamento() {
  if (!Periodo->rExit()) return false;
  const QString ini = rDataPARAM(Periodo->rTextoINI());
  const QString fim = rDataPARAM(Periodo->rTextoFIM());
  try {
    TioTable& itens = rTabela(QStringLiteral("fIPedi"));
    TTs*& aux = rTrabalho(QStringLiteral("AUX"));
    // "S" comes first in the values because :NaoRET stands before the period's markers, and
    // binding goes by position. Lines whose Retornou is "S" are left out.
    itens.rTmp(aux,
               QStringLiteral("Select * From fIPedi where Retornou <>:NaoRET and ") +
                   rUTILcondicaoPERIODO(QStringLiteral("D")) + QStringLiteral(" Order By Pedido"),
               ArrayString{QStringLiteral("S")} + rUTILvaloresPERIODO(ini, fim));
    if (!aux || !aux->rIsOpen()) return false;
    rRelerTRABALHO(*aux);
    TTs*& tmp = rTrabalho(QStringLiteral("TMP"));
    itens.rSumTabela(tmp, *aux, {QStringLiteral("PEDIDO")});
    if (!tmp || !tmp->rIsOpen()) return false;
    rRelerTRABALHO(*tmp);
    TioTable& operadores = rTabela(QStringLiteral("fOperadorPEDI"));
    TioTable& pedidos = rTabela(QStringLiteral("fPedi"));
    // An empty work table may hold a placeholder row, which must not be looked up or edited as an
    // order.
    if (rTemLINHAs(*tmp))
      for (tmp->rFirst(); tmp->rNotEOF(); tmp->rNext()) {
        const QString pedido = tmp->rAsString(QStringLiteral("PEDIDO")).trimmed();
        bool temOPERADOR = false;
        const QString lista = rOperadoresPEDIDO(operadores, pedido, &temOPERADOR);
        // The query is read only when the order was found; otherwise the place stays an empty
        // text.
        const QString local = pedidos.rQsLOCATE(QStringLiteral("PEDIDO"), pedido)
                                  ? pedidos.Qs->rAsString(QStringLiteral("LOCALdoEVENTO")).trimmed()
                                  : QString();
        // CampoAUX1 is written only when operators were found, so an order without them keeps what
        // the summed row already holds there.
        if (temOPERADOR)
          tmp->rEditPOST({QStringLiteral("CampoAUX1"), QStringLiteral("CampoAUX2")}, {lista, local});
        else
          tmp->rEditPOST(QStringLiteral("CampoAUX2"), local);
      }
    // By client name.
    TTs* ordenada =
        rOrdenarTRABALHO(QStringLiteral("fIPedi"), *tmp, QStringLiteral("ORDEM"), QStringLiteral("Raz_Social"));
    if (!ordenada) return false;
    // The two titles differ only in their spacing.
    TituloATUAL = (Imprimindo ? QStringLiteral("Agenda  de  EVENTOS  resumida ")
                              : QStringLiteral("Agenda de EVENTOS  resumida ")) +
                  ini + QStringLiteral(" a ") + fim;
    RelatorioFICHA->rRelatorio(*ordenada, TituloATUAL);
    FrameATUAL = RelatorioFICHA.get();
    return true;
  } catch (...) {
    return false;
  }
}

void rShowsAgendaEVENTOS() { rExibirTELA(frmsAgendaEVENTOS); }
