/*
 * Holds the single record of the report screens and the routine that clears it. The routine is
 * registered while the program's static objects are set up; when called, it deletes the forms one
 * after another and then puts a fresh record over the old one. The form headers are included
 * because deleting an object needs its complete type.
 */
#include "reports/screens/estado.h"

#include "core/estado/estados.h"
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

// Defined above registrado, so within this file it is initialized before the clean-up routine is
// registered.
EstadoRELATORIOsTELAS RelatoriosTELAS;

namespace {
template <class T>
void apagar(QPointer<T>& p) {
  // Deleting null does nothing, so a form not yet made, or already gone, needs no test.
  delete p.data();
}

// If deleting one form takes another with it, the other's QPointer is already null when its turn
// comes. A field added to the record needs its own line here.
void liberar() {
  EstadoRELATORIOsTELAS& e = RelatoriosTELAS;
  apagar(e.frmConfigPRN);
  apagar(e.frmConfigPRNalfa);
  apagar(e.frmRelatorioCONFIG);
  apagar(e.frmsReceberPORcliente);
  apagar(e.frmsPedidoEMaberto);
  apagar(e.frmRELsubRECEBER);
  apagar(e.frmsReceberPERIODO);
  apagar(e.frmsPagarPORfornecedor);
  apagar(e.frmRELsubPAGAR);
  apagar(e.frmsPagarPERIODO);
  apagar(e.frmsCOMISSAOvendedor);
  apagar(e.frmsCOMISSAOgerente);
  apagar(e.frmsCOMISSAOagencia);
  apagar(e.frmPedidoPENDENTEev);
  apagar(e.frmOrcamentoPENDENTEev);
  apagar(e.frmListaProdutoFiscalNAO);
  apagar(e.frmListaPRECO);
  apagar(e.frmPRODUTOsCONCERTO);
  apagar(e.frmsCUSTOmanutencao);
  apagar(e.frmsCUSTOsTERCEIROs);
  apagar(e.frmPEDIDOxCLIENTE);
  apagar(e.frmsITENsLOCADOs);
  apagar(e.frmsProdutoDISPONIVEL);
  apagar(e.frmCUSTOxLUCRO);
  apagar(e.frmiCustoXLocacao);
  apagar(e.frmsPRODdispPERIODO);
  apagar(e.frmsAgendaEVENTOsDETALHE);
  apagar(e.frmsEventoPERIODO);
  apagar(e.frmsAgendaEVENTOS);
  apagar(e.frmPEDIDOxOPERADOR);
  apagar(e.frmTOTALporGRUPO);
  apagar(e.frmsCONTATO);
  // The record is overwritten in place and keeps its address, so references bound to its fields,
  // like those in tfrmconfigprn.cpp, stay valid.
  RelatoriosTELAS = EstadoRELATORIOsTELAS{};
}
// The variable exists for its initializer, which does the registration; its value is not read
// here.
[[maybe_unused]] const bool registrado = rUTILregistrarESTADO(liberar);
}  // namespace
