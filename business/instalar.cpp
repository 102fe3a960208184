/*
 * Ties texts to the functions that open the business screens, so that whoever holds a text can
 * reach a screen without including its header. Class registration runs first, then the routine
 * names follow group by group, with one callback for direct e-mail sending handed over among them.
 * The functions are passed and not called, so no screen is opened during this run. The code keeps
 * no state of its own and checks no result.
 */
#include "business/instalar.h"

#include "business/grades/classesgrades.h"

#include "app/menuprincipal.h"
#include "business/grades/tdigitensfornecedor.h"
#include "business/grades/tdigitensmininew.h"
#include "business/grades/tdigitensnew.h"
#include "business/grades/tdigreceberpagar.h"
#include "business/cadastros/tfrmagenciacomclientes.h"
#include "business/cadastros/tfrmclientepfsimples.h"
#include "business/financeiro/tfrmcustoequipamento.h"
#include "business/cadastros/tfrmempresaeventos.h"
#include "business/cadastros/tfrmequipes.h"
#include "business/cadastros/tfrmfornecedor.h"
#include "business/cadastros/tfrmfuncionarioscomfoto.h"
#include "business/cadastros/tfrmgruposbasico.h"
#include "business/cadastros/tfrmlistacli.h"
#include "business/cadastros/tfrmlistafornecedor.h"
#include "business/cadastros/tfrmmotoristas.h"
#include "business/documentos/tfrmexpedicao.h"
#include "business/documentos/tfrmorcaevento.h"
#include "business/documentos/tfrmpedidoevento.h"
#include "business/cadastros/tfrmprodutonumserie.h"
#include "business/financeiro/tfrmpagarerecebermensal.h"
#include "business/financeiro/tfrmpagarsimples.h"
#include "business/financeiro/tfrmprogramacaopagarsimplesgrupo.h"
#include "business/financeiro/tfrmprogramacaorecebersimplesgrupo.h"
#include "business/financeiro/tfrmrecebersimples.h"
#include "business/acesso/tfrmsenhacomusuario.h"
#include "business/documentos/tfrmveritens.h"
#include "business/documentos/tfrmgridcustosterceiros.h"
#include "business/eventos/tfrmmusicas.h"
#include "business/financeiro/tfrmpagargridsimplespedidogrupo.h"
#include "business/financeiro/tfrmrecebergridsimplespedidogrupo.h"
#include "business/documentos/tfrmpedidogeral.h"
#include "entry/formulario.h"
#include "business/correio/tfrmdadosemail.h"
#include "ui/sistema/email.h"

// A new screen needs two things in this file: the include of its header and one line here. The
// text and the function are separate arguments, and the compiler checks only the second. Renaming
// a function stops the build until its argument is changed, but a text left behind still compiles
// and no longer matches.
void rInstalarNEGOCIO() {
  // Stays ahead of the routine names, so that none of the names below is registered while the
  // business classes are still unregistered.
  rRegistrarCLASSEsNEGOCIO();
  // Registers, users and rights.
  rRegistrarROTINAmenu(QStringLiteral("rShowClientePFsimples"), rShowClientePFsimples);
  rRegistrarROTINAmenu(QStringLiteral("rShowFORNECEDOR"), rShowFORNECEDOR);
  // This name and the next begin with rLista and not with rShow, so a text has to be copied whole
  // from its function and can't be built from a common prefix.
  rRegistrarROTINAmenu(QStringLiteral("rListaCLIENTESvideo"), rListaCLIENTESvideo);
  rRegistrarROTINAmenu(QStringLiteral("rListaFORNECEDORvideo"), rListaFORNECEDORvideo);
  rRegistrarROTINAmenu(QStringLiteral("rShowEQUIPEs"), rShowEQUIPEs);
  rRegistrarROTINAmenu(QStringLiteral("rShowAGENCIAcomCLIENTES"), rShowAGENCIAcomCLIENTES);
  rRegistrarROTINAmenu(QStringLiteral("rShowGRUPOsBASICO"), rShowGRUPOsBASICO);
  rRegistrarROTINAmenu(QStringLiteral("rShowMOTORISTAs"), rShowMOTORISTAs);
  rRegistrarROTINAmenu(QStringLiteral("rShowFUNCIONARIOScomFOTO"), rShowFUNCIONARIOScomFOTO);
  rRegistrarROTINAmenu(QStringLiteral("rShowEmpresaEVENTOs"), rShowEmpresaEVENTOs);
  rRegistrarROTINAmenu(QStringLiteral("rShowSENHAcomUSUARIO"), rShowSENHAcomUSUARIO);

  // Operational order, product register, expedition list and item check.
  rRegistrarROTINAmenu(QStringLiteral("rShowProdutoNUMserie"), rShowProdutoNUMserie);
  rRegistrarROTINAmenu(QStringLiteral("rShowEXPEDICAO"), rShowEXPEDICAO);
  rRegistrarROTINAmenu(QStringLiteral("rShowVerITENs"), rShowVerITENs);

  // Quotes.
  rRegistrarROTINAmenu(QStringLiteral("rShowOrcaEVENTO"), rShowOrcaEVENTO);

  // Receivables and payables.
  rRegistrarROTINAmenu(QStringLiteral("rShowPROGRAMACAOreceberSIMPLESgrupo"), rShowPROGRAMACAOreceberSIMPLESgrupo);
  // The receivable and payable routines come in pairs whose names differ by one word. Both
  // functions of a pair fit the same parameter, so a text set beside the wrong one would compile
  // and open the other screen.
  rRegistrarROTINAmenu(QStringLiteral("rShowPROGRAMACAOpagarSIMPLESgrupo"), rShowPROGRAMACAOpagarSIMPLESgrupo);
  rRegistrarROTINAmenu(QStringLiteral("rShowPAGAReRECEBERmensal"), rShowPAGAReRECEBERmensal);
  rRegistrarROTINAmenu(QStringLiteral("rShowReceberSIMPLES"), rShowReceberSIMPLES);
  rRegistrarROTINAmenu(QStringLiteral("rShowPagarSIMPLES"), rShowPagarSIMPLES);
  rRegistrarROTINAmenu(QStringLiteral("rShowCustoEQUIPAMENTO"), rShowCustoEQUIPAMENTO);

  // Marking receipts and payments in a list.
  rRegistrarROTINAmenu(QStringLiteral("rShowReceberGRIDsimplesPEDIDOgrupo"), rShowReceberGRIDsimplesPEDIDOgrupo);
  rRegistrarROTINAmenu(QStringLiteral("rShowPagarGRIDsimplesPEDIDOgrupo"), rShowPagarGRIDsimplesPEDIDOgrupo);
  // Grouped with the lists by use: its header lies under documentos, while the two above come from
  // financeiro.
  rRegistrarROTINAmenu(QStringLiteral("rShowGridCUSTOsTERCEIROs"), rShowGridCUSTOsTERCEIROs);

  // The music programme.
  rRegistrarROTINAmenu(QStringLiteral("rShowMUSICAs"), rShowMUSICAs);

  // E-mail: the desktop mail path sends unseen through the sender accounts when set.
  rUTILdefinirENVIOdireto(rEnviarDIRETOemail);
  // The operational order.
  rRegistrarROTINAmenu(QStringLiteral("rShowPedidoEVENTO"), rShowPedidoEVENTO);
  // The management order.
  rRegistrarROTINAmenu(QStringLiteral("rShowPedidoGERAL"), rShowPedidoGERAL);
}
