#pragma once
// The business layer's own state, one record with its defaults, on the main thread
// only; rUTILliberarESTADO returns it to them.
#include <QList>
#include <QPointer>
#include <QWidget>

class TfrmGetSENHA;
class TfrmClientePFsimples;
class TfrmEQUIPEs;
class TfrmAGENCIAcomCLIENTES;
class TfrmGRUPOsBASICO;
class TfrmMOTORISTAs;
class TfrmFORNECEDOR;
class TfrmListaCLI;
class TfrmListaFORNECEDOR;
class TfrmFUNCIONARIOScomFOTO;
class TfrmEmpresaEVENTOs;
class TfrmSENHAcomUSUARIO;
class TfrmSenhaACESSOnew;
class TfrmProdutoNUMserie;
class TfrmEXPEDICAO;
class TfrmVerITENs;
class TfrmOrcaEVENTO;
class TfrmPROGRAMACAOreceberSIMPLESgrupo;
class TfrmPROGRAMACAOpagarSIMPLESgrupo;
class TfrmPAGAReRECEBERmensal;
class TfrmReceberSIMPLES;
class TfrmPagarSIMPLES;
class TfrmCustoEQUIPAMENTO;
class TfrmPagRECmensalAUX;
class TfrmReceberGRIDsimplesPEDIDOgrupo;
class TfrmPagarGRIDsimplesPEDIDOgrupo;
class TfrmGridCUSTOsTERCEIROs;
class TfrmMUSICAs;
class TfrmDadosEMAIL;
class TfrmDBsubPAGARreceber;
class TfrmExibirMESreceber;
class TfrmPedidoEVENTO;
class TfrmPedidoGERAL;

struct EstadoNEGOCIOS {
  // ---- registers, users and rights: the forms made on first use and kept
  QPointer<TfrmGetSENHA> frmGetSENHA;
  QPointer<TfrmClientePFsimples> frmClientePFsimples;
  QPointer<TfrmEQUIPEs> frmEQUIPEs;
  QPointer<TfrmAGENCIAcomCLIENTES> frmAGENCIAcomCLIENTES;
  QPointer<TfrmGRUPOsBASICO> frmGRUPOsBASICO;
  QPointer<TfrmMOTORISTAs> frmMOTORISTAs;
  QPointer<TfrmFORNECEDOR> frmFORNECEDOR;
  QPointer<TfrmListaCLI> frmListaCLI;
  QPointer<TfrmListaFORNECEDOR> frmListaFORNECEDOR;
  QPointer<TfrmFUNCIONARIOScomFOTO> frmFUNCIONARIOScomFOTO;
  QPointer<TfrmEmpresaEVENTOs> frmEmpresaEVENTOs;
  QPointer<TfrmSENHAcomUSUARIO> frmSENHAcomUSUARIO;
  QPointer<TfrmSenhaACESSOnew> frmSenhaACESSOnew;
  // Every window above, deleted when the state is released.
  QList<QPointer<QWidget>> JanelasCADASTROs;
  // ---- end of the registers' block

  // ---- operational order, product register, expedition list, item check
  QPointer<TfrmProdutoNUMserie> frmProdutoNUMserie;
  QPointer<TfrmEXPEDICAO> frmEXPEDICAO;
  QPointer<TfrmVerITENs> frmVerITENs;
  // ---- end of the operational order's block

  // ---- quotes: the quote form, made on first use and kept
  QPointer<TfrmOrcaEVENTO> frmOrcaEVENTO;

  // ---- receivables and payables: the forms made on first use and kept
  QPointer<TfrmPROGRAMACAOreceberSIMPLESgrupo> frmPROGRAMACAOreceberSIMPLESgrupo;
  QPointer<TfrmPROGRAMACAOpagarSIMPLESgrupo> frmPROGRAMACAOpagarSIMPLESgrupo;
  QPointer<TfrmPAGAReRECEBERmensal> frmPAGAReRECEBERmensal;
  QPointer<TfrmReceberSIMPLES> frmReceberSIMPLES;
  QPointer<TfrmPagarSIMPLES> frmPagarSIMPLES;
  QPointer<TfrmCustoEQUIPAMENTO> frmCustoEQUIPAMENTO;
  // ---- end of the receivables and payables block
  // ---- the calendar's report and the marking lists
  QPointer<TfrmPagRECmensalAUX> frmPagRECmensalAUX;
  QPointer<TfrmReceberGRIDsimplesPEDIDOgrupo> frmReceberGRIDsimplesPEDIDOgrupo;
  QPointer<TfrmPagarGRIDsimplesPEDIDOgrupo> frmPagarGRIDsimplesPEDIDOgrupo;
  QPointer<TfrmGridCUSTOsTERCEIROs> frmGridCUSTOsTERCEIROs;
  // ---- the music programme: the menu's instance
  QPointer<TfrmMUSICAs> frmMUSICAs;
  // ---- e-mail: the e-mail form, made on first use and kept
  QPointer<TfrmDadosEMAIL> frmDadosEMAIL;

  // ---- the receivables form's sub-receipts list and month view
  QPointer<TfrmDBsubPAGARreceber> frmDBsubPAGARreceber;
  QPointer<TfrmExibirMESreceber> frmExibirMESreceber;
  // ---- end of the sub-receipts list and month view
  // ---- the operational order form, made on first use and kept
  QPointer<TfrmPedidoEVENTO> frmPedidoEVENTO;
  // ---- the management order form, made on first use and kept
  QPointer<TfrmPedidoGERAL> frmPedidoGERAL;
};
extern EstadoNEGOCIOS NegociosESTADO;
