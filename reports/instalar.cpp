/*
 * Connects the report library to the main program in a single call. It sets the two printer
 * callbacks in the shared hook record, hands over the report set-up service, and registers the
 * report routines under the texts by which the menu knows them. None of these routines runs here:
 * only functions and one service object are passed on, so the call opens no report screen and
 * reads no report data.
 */
#include "reports/instalar.h"

#include "app/ganchos.h"
#include "app/menuprincipal.h"
#include "entry/barra/relatorioconfig.h"
#include "reports/screens/tfrmconfigprn.h"
#include "reports/screens/tfrmrelatorioconfig.h"
#include "reports/screens/tfrmrelsubpagar.h"
#include "reports/screens/tfrmrelsubreceber.h"
#include "reports/screens/tfrmscomissaoagencia.h"
#include "reports/screens/tfrmscomissaogerente.h"
#include "reports/screens/tfrmscomissaovendedor.h"
#include "reports/screens/tfrmspagarperiodo.h"
#include "reports/screens/tfrmspagarporfornecedor.h"
#include "reports/screens/tfrmspedidoemaberto.h"
#include "reports/screens/tfrmsreceberperiodo.h"
#include "reports/screens/tfrmsreceberporcliente.h"
#include "reports/screens/tfrmpedidopendenteev.h"
#include "reports/screens/tfrmorcamentopendenteev.h"
#include "reports/screens/tfrmlistaprodutofiscalnao.h"
#include "reports/screens/tfrmlistapreco.h"
#include "reports/screens/tfrmprodutosconcerto.h"
#include "reports/screens/tfrmscustomanutencao.h"
#include "reports/screens/tfrmscustosterceiros.h"
#include "reports/screens/tfrmpedidoxcliente.h"
#include "reports/screens/tfrmsitenslocados.h"
#include "reports/screens/tfrmsprodutodisponivel.h"
#include "reports/screens/tfrmcustoxlucro.h"
#include "reports/screens/tfrmicustoxlocacao.h"
#include "reports/screens/tfrmsproddispperiodo.h"
#include "reports/screens/tfrmsagendaeventosdetalhe.h"
#include "reports/screens/tfrmseventoperiodo.h"
#include "reports/screens/tfrmsagendaeventos.h"
#include "reports/screens/tfrmpedidoxoperador.h"
#include "reports/screens/tfrmtotalporgrupo.h"
#include "reports/screens/tfrmscontato.h"

#include <memory>

void rInstalarRELATORIOs() {
  // Held by reference, so the assignments below change the shared record itself and not a local
  // copy.
  GanchosSISTEMA& g = rGanchosSISTEMA();
  // The lambdas capture nothing, so they stay callable after this function has returned. Each
  // simply forwards to the library's function.
  g.CriarDIALOGOsIMPRESSORA = [] { rCriarDIALOGOsIMPRESSORA(); };
  g.RestaurarIMPRESSORA = [] { rRestaurarIMPRESSORA(); };
  // The service is created here and passed on as a shared pointer; this function keeps no
  // reference, so its life depends on the receiver.
  rDefinirRELATORIOconfig(std::make_shared<RelatorioCONFIGservico>());
  // From here on, each routine is registered under a text that repeats its function's name. The
  // text is a plain literal that the compiler does not compare with the function beside it:
  // renaming a function leaves the text as it was, and a mistyped text still compiles. Keep both
  // in step when adding a line, and include the screen's header above, since the function must be
  // declared here.
  rRegistrarROTINAmenu(QStringLiteral("rShowsReceberPORcliente"), rShowsReceberPORcliente);
  rRegistrarROTINAmenu(QStringLiteral("rPedidosEMaberto"), rPedidosEMaberto);
  rRegistrarROTINAmenu(QStringLiteral("rShowRELsubRECEBER"), rShowRELsubRECEBER);
  rRegistrarROTINAmenu(QStringLiteral("rShowsReceberPERIODO"), rShowsReceberPERIODO);
  rRegistrarROTINAmenu(QStringLiteral("rShowsPagarPORfornecedor"), rShowsPagarPORfornecedor);
  rRegistrarROTINAmenu(QStringLiteral("rShowRELsubPAGAR"), rShowRELsubPAGAR);
  rRegistrarROTINAmenu(QStringLiteral("rShowsPagarPERIODO"), rShowsPagarPERIODO);
  rRegistrarROTINAmenu(QStringLiteral("rShowsCOMISSAOvendedor"), rShowsCOMISSAOvendedor);
  rRegistrarROTINAmenu(QStringLiteral("rShowsCOMISSAOgerente"), rShowsCOMISSAOgerente);
  rRegistrarROTINAmenu(QStringLiteral("rShowsCOMISSAOagencia"), rShowsCOMISSAOagencia);
  rRegistrarROTINAmenu(QStringLiteral("rListaPedidoPENDENTEev"), rListaPedidoPENDENTEev);
  rRegistrarROTINAmenu(QStringLiteral("rListaOrcamentoPENDENTEev"), rListaOrcamentoPENDENTEev);
  rRegistrarROTINAmenu(QStringLiteral("rListaProdutos"), rListaProdutos);
  rRegistrarROTINAmenu(QStringLiteral("rListaPRECOvideo"), rListaPRECOvideo);
  rRegistrarROTINAmenu(QStringLiteral("rListaPRODUTOsCONCERTO"), rListaPRODUTOsCONCERTO);
  rRegistrarROTINAmenu(QStringLiteral("rShowsCUSTOmanutencao"), rShowsCUSTOmanutencao);
  rRegistrarROTINAmenu(QStringLiteral("rShowsCUSTOsTERCEIROs"), rShowsCUSTOsTERCEIROs);
  rRegistrarROTINAmenu(QStringLiteral("rShowPEDIDOxCLIENTE"), rShowPEDIDOxCLIENTE);
  rRegistrarROTINAmenu(QStringLiteral("rShowsITENsLOCADOs"), rShowsITENsLOCADOs);
  rRegistrarROTINAmenu(QStringLiteral("rShowsProdutoDISPONIVEL"), rShowsProdutoDISPONIVEL);
  rRegistrarROTINAmenu(QStringLiteral("rShowCUSTOxLUCRO"), rShowCUSTOxLUCRO);
  rRegistrarROTINAmenu(QStringLiteral("rListaCustoXLocacao"), rListaCustoXLocacao);
  rRegistrarROTINAmenu(QStringLiteral("rShowsPRODdispPERIODO"), rShowsPRODdispPERIODO);
  rRegistrarROTINAmenu(QStringLiteral("rShowsAgendaEVENTOsDETALHE"), rShowsAgendaEVENTOsDETALHE);
  rRegistrarROTINAmenu(QStringLiteral("rShowsEventoPERIODO"), rShowsEventoPERIODO);
  rRegistrarROTINAmenu(QStringLiteral("rShowsAgendaEVENTOS"), rShowsAgendaEVENTOS);
  rRegistrarROTINAmenu(QStringLiteral("rShowPEDIDOxOPERADOR"), rShowPEDIDOxOPERADOR);
  rRegistrarROTINAmenu(QStringLiteral("rShowTOTALporGRUPO"), rShowTOTALporGRUPO);
  rRegistrarROTINAmenu(QStringLiteral("rShowsCONTATO"), rShowsCONTATO);
}
