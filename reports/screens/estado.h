/*
 * Gives the screens one shared place to find a form that may or may not exist yet. A field is null
 * until its form is made and turns null again when the form is deleted, so code tests the field,
 * makes the form if needed and stores it, as rExibirConfigPRN does. A new form takes a forward
 * declaration and a field here, and its header and a delete line in estado.cpp.
 */
#pragma once
// The report screens' own state, one record with its defaults, on the main thread only:
// each screen and dialog made on first use (or at start-up) and kept until exit;
// rUTILliberarESTADO deletes them and returns the record to its defaults.
#include <QPointer>

// Forward declarations are enough to hold the pointers and spare the users of this header the form
// headers. Code that makes, calls or deletes a form must include that form's own header.
class TfrmConfigPRN;
class TfrmConfigPRNalfa;
class TfrmRelatorioCONFIG;
class TfrmsReceberPORcliente;
class TfrmsPedidoEMaberto;
class TfrmRELsubRECEBER;
class TfrmsReceberPERIODO;
class TfrmsPagarPORfornecedor;
class TfrmRELsubPAGAR;
class TfrmsPagarPERIODO;
class TfrmsCOMISSAOvendedor;
class TfrmsCOMISSAOgerente;
class TfrmsCOMISSAOagencia;
class TfrmPedidoPENDENTEev;
class TfrmOrcamentoPENDENTEev;
class TfrmListaProdutoFiscalNAO;
class TfrmListaPRECO;
class TfrmPRODUTOsCONCERTO;
class TfrmsCUSTOmanutencao;
class TfrmsCUSTOsTERCEIROs;
class TfrmPEDIDOxCLIENTE;
class TfrmsITENsLOCADOs;
class TfrmsProdutoDISPONIVEL;
class TfrmCUSTOxLUCRO;
class TfrmiCustoXLocacao;
class TfrmsPRODdispPERIODO;
class TfrmsAgendaEVENTOsDETALHE;
class TfrmsEventoPERIODO;
class TfrmsAgendaEVENTOS;
class TfrmPEDIDOxOPERADOR;
class TfrmTOTALporGRUPO;
class TfrmsCONTATO;

// A QPointer does not own its form: overwriting or destroying this record deletes no window, which
// is why the clean-up deletes the forms first.
struct EstadoRELATORIOsTELAS {
  QPointer<TfrmConfigPRN> frmConfigPRN;
  QPointer<TfrmConfigPRNalfa> frmConfigPRNalfa;
  QPointer<TfrmRelatorioCONFIG> frmRelatorioCONFIG;
  QPointer<TfrmsReceberPORcliente> frmsReceberPORcliente;
  QPointer<TfrmsPedidoEMaberto> frmsPedidoEMaberto;
  QPointer<TfrmRELsubRECEBER> frmRELsubRECEBER;
  QPointer<TfrmsReceberPERIODO> frmsReceberPERIODO;
  QPointer<TfrmsPagarPORfornecedor> frmsPagarPORfornecedor;
  QPointer<TfrmRELsubPAGAR> frmRELsubPAGAR;
  QPointer<TfrmsPagarPERIODO> frmsPagarPERIODO;
  QPointer<TfrmsCOMISSAOvendedor> frmsCOMISSAOvendedor;
  QPointer<TfrmsCOMISSAOgerente> frmsCOMISSAOgerente;
  QPointer<TfrmsCOMISSAOagencia> frmsCOMISSAOagencia;
  QPointer<TfrmPedidoPENDENTEev> frmPedidoPENDENTEev;
  QPointer<TfrmOrcamentoPENDENTEev> frmOrcamentoPENDENTEev;
  QPointer<TfrmListaProdutoFiscalNAO> frmListaProdutoFiscalNAO;
  QPointer<TfrmListaPRECO> frmListaPRECO;
  QPointer<TfrmPRODUTOsCONCERTO> frmPRODUTOsCONCERTO;
  QPointer<TfrmsCUSTOmanutencao> frmsCUSTOmanutencao;
  QPointer<TfrmsCUSTOsTERCEIROs> frmsCUSTOsTERCEIROs;
  QPointer<TfrmPEDIDOxCLIENTE> frmPEDIDOxCLIENTE;
  QPointer<TfrmsITENsLOCADOs> frmsITENsLOCADOs;
  QPointer<TfrmsProdutoDISPONIVEL> frmsProdutoDISPONIVEL;
  QPointer<TfrmCUSTOxLUCRO> frmCUSTOxLUCRO;
  QPointer<TfrmiCustoXLocacao> frmiCustoXLocacao;
  QPointer<TfrmsPRODdispPERIODO> frmsPRODdispPERIODO;
  QPointer<TfrmsAgendaEVENTOsDETALHE> frmsAgendaEVENTOsDETALHE;
  QPointer<TfrmsEventoPERIODO> frmsEventoPERIODO;
  QPointer<TfrmsAgendaEVENTOS> frmsAgendaEVENTOS;
  QPointer<TfrmPEDIDOxOPERADOR> frmPEDIDOxOPERADOR;
  QPointer<TfrmTOTALporGRUPO> frmTOTALporGRUPO;
  QPointer<TfrmsCONTATO> frmsCONTATO;
};
// Other files may bind references to single fields, so the record is reset by assignment and not
// replaced by another object.
extern EstadoRELATORIOsTELAS RelatoriosTELAS;
