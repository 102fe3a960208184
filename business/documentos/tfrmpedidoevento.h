#pragma once
// TfrmPedidoEVENTO: the operations view of an order ("Manipulando  cadastro  de  pedidos
// ( operacional )"). Its edit bar saves the order in fPedi with its operators, items,
// drivers, assembly and dismantling crews, supplier rows and event address, all keyed by
// the order number; it never touches the receivables. The items carry no prices: the
// page lists what goes to the event and who sub-rents part of it. A save is refused
// while products are missing (unless the order has returned); every save regenerates
// the order's payables together with its rows (all of it kept or none) and then offers
// the operational sheet for printing; an order saved under another number than the one
// shown is shown again under it.
#include "business/documentos/tfrmdocumentoevento.h"
#include "core/types.h"

#include <QPointer>

class TDigITENsFORNECEDOR;
class TDigITENSminiNEW;
class TSoftDIGITE;
struct PedidoPAGAR;

class TfrmPedidoEVENTO : public TfrmDocumentoEVENTO {
  Q_OBJECT
public:
  explicit TfrmPedidoEVENTO(QWidget* Pai = nullptr);
  static FormularioDECLARADO rControles();

  TDigite *dPEDIDO = nullptr, *ddEmissao = nullptr, *dOBSERVACAO = nullptr;
  TDigite *dCustoALIMENTACAO = nullptr, *dCustoMONTADOREs = nullptr, *dCustoTRANSPORTE = nullptr,
          *dCustoEXTRA = nullptr;
  TSoftDIGITE* sdRaz_Social = nullptr;
  QWidget *tsMONTAGEM = nullptr, *tsINFORMACOES = nullptr;
  TDigITENSminiNEW *dimMOTORISTAs = nullptr, *dimOPERADOR = nullptr, *dimMONTAGEM = nullptr, *dimDESMONTAGEM = nullptr;
  TDigITENsFORNECEDOR* difPRODUTOs = nullptr;

  QString PedidoMOSTRADO;  // the number on screen when the save began

  // ---- the bar's hooks
  void rEnterSAVE() override;
  void rSAVE() override;
  void rExitSAVE() override;
  void rExitPESQUISA() override;
  void rPedidoEVENTOvideo();
  void rPedidoEVENTOprn();
  // ---- rules
  // Checks rental stock for every filled row, each product with its sub-rented
  // quantity; false (and ERRO) when one is missing. A returned order needs no stock.
  bool rVerESTOQUE() override;
  // F5 in the item grid: the dialog's value goes into the row's price once a user name
  // is typed (this grid shows no price).
  void rGetPRECOsenha(quint16& Key) override;
  // The order on screen as its payables are made from it.
  PedidoPAGAR rPedidoPAGAR() const;
  // Every show: the cost entries usable, the form's height.
  void rPrepararEXIBICAO();

private:
  void rConfigurarEMPRESA();
  void rArrumarINFORMACOES();
};

extern QPointer<TfrmPedidoEVENTO>& frmPedidoEVENTO;
void rShowPedidoEVENTO();
