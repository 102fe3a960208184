#pragma once
// TfrmPedidoEVENTO: the operations view of an order ("Manipulando  cadastro  de  pedidos
// ( operacional )"). Its edit bar saves the order in fPedi with its operators, items,
// drivers, assembly and dismantling crews, supplier rows and event address, all keyed by
// the order number. The items carry no prices: the page lists what goes to the event and
// who sub-rents part of it; items changed here (a quantity, an item removed or added)
// give the order its totals again from their stored prices, and its instalments follow
// as the management form splits them (or the save is refused, see totaispedido.h). A
// save is refused while products are missing (unless the order has returned); every
// save regenerates the order's payables together with its rows (all of it kept or none)
// and then offers the operational sheet for printing; an order saved under another
// number than the one shown is shown again under it.
#include "business/documentos/pagarpedido.h"
#include "business/documentos/tfrmdocumentoevento.h"
#include "core/types.h"

#include <QPointer>

#include <memory>

class TDigITENsFORNECEDOR;
class TDigITENSminiNEW;
class TSoftDIGITE;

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
  // The item rows as the last load showed them (record, product, quantity), and as the
  // grid shows them now: a save that finds them changed works the totals out again.
  QStringList ItensCARREGADOs;
  QStringList rItensMOSTRADOs() const;
  // The kept payables of supplier rows the save removed: told once it is done.
  PagarMANTIDAS PagasMANTIDAS;
  // The order as the last load showed it, for the payables the user has worked on.
  std::shared_ptr<const PedidoCARREGADO> PagarCARREGADO;

  // ---- the bar's hooks
  void rEnterSAVE() override;
  void rSAVE() override;
  void rExitSAVE() override;
  void rExitPESQUISA() override;
  void rClear() override;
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
