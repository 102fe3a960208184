#pragma once
// TfrmPedidoGERAL: the management view of an event order ("Manipulando  cadastro  de
// pedidos ( gerencia )"). It holds what a quote holds (client, event, items with prices
// and discounts, instalments) plus the drivers and crews, the suppliers of sub-rented
// items, the costs and the music programme. Its edit bar saves the order in fPedi with
// its items, receivables, crews, drivers, suppliers and address, all keyed by the order
// number. A short stock is only reported; a price below the product's minimum is raised
// to it and stops the save unless a supervisor released it (F5 in the item grid, always
// live here). Every save of a numbered order numbers its instalments and rewrites the
// order's payables together with its rows (all of it kept or none), then offers printing;
// an order saved under another number than the one shown is shown again under it.
#include "business/documentos/pagarpedido.h"
#include "business/documentos/tfrmdocumentoevento.h"
#include "core/types.h"

#include <QPointer>

#include <memory>

class QPushButton;
class TDigDATA;
class TDigHORA;
class TDigITENsFORNECEDOR;
class TDigITENSminiNEW;
class TDigRECEBERpagar;
class TfrmMUSICAs;
class TImprimirDOCUMENTO;
class TSoftDIGITE;

class TfrmPedidoGERAL : public TfrmDocumentoEVENTO {
  Q_OBJECT
public:
  explicit TfrmPedidoGERAL(QWidget* Pai = nullptr);
  ~TfrmPedidoGERAL() override;
  static FormularioDECLARADO rControles();
  // The payment frame's settings on an order.
  static PropriedadesCONTROLE rConfiguracaoPARCELAs();
  // The item frame's settings on an order (the prices and their calculation shown).
  static PropriedadesCONTROLE rConfiguracaoITENs();

  TDigite* dPEDIDO = nullptr;
  TDigDATA* ddEmissao = nullptr;
  TDigHORA* dhHoraCARREGAMENTO = nullptr;
  TDigite *dCustoALIMENTACAO = nullptr, *dCustoMONTADOREs = nullptr, *dCustoTRANSPORTE = nullptr,
          *dCustoEXTRA = nullptr;
  TSoftDIGITE* sdRaz_SOCIAL = nullptr;
  QWidget *tsMONTAGEM = nullptr, *tsPAGAMENTOs = nullptr, *tsMUSICAs = nullptr;
  TDigITENSminiNEW *dimMOTORISTAs = nullptr, *dimOPERADOR = nullptr, *dimMONTAGEM = nullptr, *dimDESMONTAGEM = nullptr;
  TDigITENsFORNECEDOR* difPRODUTOs = nullptr;
  TDigRECEBERpagar* dprRECEBER = nullptr;
  QWidget* pCUSTOs = nullptr;
  // The music programme docked into its page (made on the first activation).
  QPointer<TfrmMUSICAs> frmMUSICAsDOCK;

  // Printing and e-mail of the order on screen.
  std::unique_ptr<TImprimirDOCUMENTO> Impressao;

  QString PedidoMOSTRADO;  // the number on screen when the save began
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
  void rVideo();
  void rImpressora();
  void rSelectPEDIDO();
  // ---- rules
  // Checks rental stock for every filled row, the supplier quantity and this order's
  // own rows left out; false (and ERRO) when a product is short. The messages are the
  // check's own.
  bool rVerESTOQUE() override;
  // The minimum price always holds here; a row below it is raised to it.
  bool rEstoquePRECO(qint32 Linha = -1) override;
  // Docks the music programme into its page (made when needed).
  void rDockMUSICAs();
  // The order's payables written again from its suppliers, operators and costs.
  bool rExitSAVEprocessamento();
  // The order on screen as its payables are made from it.
  PedidoPAGAR rPedidoPAGAR() const;
  // Inside the save's write scope, after the order's rows: the instalments numbered
  // after the number saved, and the payables; false undoes the save.
  bool rGravarJUNTO();
  // Inside the delete's transaction, once the order's rows and instalments are gone: the
  // sub-receipts that were the instalments'; false undoes the delete.
  bool rApagarJUNTO();
  // Whether the instalments on screen keep what the user did on the stored ones (what
  // was received, a number given in "CONTAS  a  RECEBER"); if not, says which
  // instalment and why. The rows are matched with the stored instalments by the record
  // each carries, never by their numbering. Checked by the order's save of a stored
  // order, and by the instalment list's own save (NaLISTA).
  bool rRecebidasMANTIDAS(bool NaLISTA = false);
  // The sub-receipts of instalments the save numbers again, with the instalment each
  // follows: found by rRecebidasMANTIDAS, moved by rGravarJUNTO.
  struct SubRECEBIDO {
    QString Universal, Registro, Parcela;  // the sub-receipt, and its instalment as stored
    qint32 Linha = -1;                     // the instalment's row on screen
  };
  QList<SubRECEBIDO> SubRECEBIDOsMOVER;

protected:
  void rAoATIVAR() override;

private:
  void rConfigurarEMPRESA();
};

extern QPointer<TfrmPedidoGERAL>& frmPedidoGERAL;
// The menu entry "Gerencia de pedidos".
void rShowPedidoGERAL();
