#include "business/instalar.h"

#include "app/menuprincipal.h"
#include "business/tdigitensfornecedor.h"
#include "business/tdigitensmininew.h"
#include "business/tdigitensnew.h"
#include "business/tdigreceberpagar.h"
#include "business/tfrmagenciacomclientes.h"
#include "business/tfrmclientepfsimples.h"
#include "business/tfrmcustoequipamento.h"
#include "business/tfrmempresaeventos.h"
#include "business/tfrmequipes.h"
#include "business/tfrmfornecedor.h"
#include "business/tfrmfuncionarioscomfoto.h"
#include "business/tfrmgruposbasico.h"
#include "business/tfrmlistacli.h"
#include "business/tfrmlistafornecedor.h"
#include "business/tfrmmotoristas.h"
#include "business/tfrmexpedicao.h"
#include "business/tfrmorcaevento.h"
#include "business/tfrmpedidoevento.h"
#include "business/tfrmprodutonumserie.h"
#include "business/tfrmpagarerecebermensal.h"
#include "business/tfrmpagarsimples.h"
#include "business/tfrmprogramacaopagarsimplesgrupo.h"
#include "business/tfrmprogramacaorecebersimplesgrupo.h"
#include "business/tfrmrecebersimples.h"
#include "business/tfrmsenhacomusuario.h"
#include "business/tfrmveritens.h"
#include "business/tfrmgridcustosterceiros.h"
#include "business/tfrmmusicas.h"
#include "business/tfrmpagargridsimplespedidogrupo.h"
#include "business/tfrmrecebergridsimplespedidogrupo.h"
#include "business/tfrmpedidogeral.h"
#include "entry/formulario.h"
#include "business/tfrmdadosemail.h"
#include "ui/sistema/email.h"

// The business frames that forms declare.
void rRegistrarCLASSEsNEGOCIO() {
  rRegistrarCLASSEcontrole<TDigITENsNEW>();
  rRegistrarCLASSEcontrole<TDigRECEBERpagar>();
  rRegistrarCLASSEcontrole<TDigITENSminiNEW>();
  rRegistrarCLASSEcontrole<TDigITENsFORNECEDOR>();
}

void rInstalarNEGOCIO() {
  rRegistrarCLASSEsNEGOCIO();
  // Registers, users and rights.
  rRegistrarROTINAmenu(QStringLiteral("rShowClientePFsimples"), rShowClientePFsimples);
  rRegistrarROTINAmenu(QStringLiteral("rShowFORNECEDOR"), rShowFORNECEDOR);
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
  rRegistrarROTINAmenu(QStringLiteral("rShowPROGRAMACAOpagarSIMPLESgrupo"), rShowPROGRAMACAOpagarSIMPLESgrupo);
  rRegistrarROTINAmenu(QStringLiteral("rShowPAGAReRECEBERmensal"), rShowPAGAReRECEBERmensal);
  rRegistrarROTINAmenu(QStringLiteral("rShowReceberSIMPLES"), rShowReceberSIMPLES);
  rRegistrarROTINAmenu(QStringLiteral("rShowPagarSIMPLES"), rShowPagarSIMPLES);
  rRegistrarROTINAmenu(QStringLiteral("rShowCustoEQUIPAMENTO"), rShowCustoEQUIPAMENTO);

  // Marking receipts and payments in a list.
  rRegistrarROTINAmenu(QStringLiteral("rShowReceberGRIDsimplesPEDIDOgrupo"), rShowReceberGRIDsimplesPEDIDOgrupo);
  rRegistrarROTINAmenu(QStringLiteral("rShowPagarGRIDsimplesPEDIDOgrupo"), rShowPagarGRIDsimplesPEDIDOgrupo);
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
