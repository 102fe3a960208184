#pragma once
// TfrmProdutoNUMserie: the register of rentable products ("Manipulando  o  cadastro  de
// PRODUTOs") in fProduto, with its suppliers and their prices, serial numbers and
// repairs, the items of a kit, the quantities held at clients and the photograph, all
// saved with the product. The save refuses a negative quantity and a kit row naming the
// product itself, and raises the product's price, minimum, watts and amperes to what
// its items add up to.
#include "business/cadastros/cadastrobase.h"

#include <QPointer>

class TDigITENSminiNEW;
class TDigSG;
class TFotoIMAGEM;
class TSoftDIGITE;

class TfrmProdutoNUMserie : public TCadastroBASE {
  Q_OBJECT
public:
  explicit TfrmProdutoNUMserie(QWidget* Pai = nullptr);
  static FormularioDECLARADO rControles();

  TDigite *dNUM_PRODUTO = nullptr, *dCODIGO = nullptr, *dDESCRICAO = nullptr, *dQUANTIDADE = nullptr, *dPRECO = nullptr,
          *dMINIMO = nullptr, *dWatts = nullptr, *dAmperes = nullptr;
  TSoftDIGITE* sdGRUPO = nullptr;
  TFotoIMAGEM* fiFOTO = nullptr;
  TDigITENSminiNEW* dsgbFORNECEDOR = nullptr;
  TDigITENSminiNEW* dsgbITENs = nullptr;
  TDigITENSminiNEW* dsgbEstoqueEXTERNO = nullptr;
  TDigSG* dsgCONSERTO = nullptr;
  QWidget *tsITENs = nullptr, *tsCONSERTO = nullptr, *tsEstoqueEXTERNO = nullptr;

  // Before the tables are written: the quantity, the kit check and the price floors.
  void rSAVE();
  // Leaving the number: the shown product's photo.
  void rGetFOTO();
  // Every supplier row's number is the register's: a number typed without its name is
  // looked up; false (after telling the user) when one is not registered or could not be
  // read.
  bool rFornecedoresNOMEADOs();
  // Inside the save's write scope: the product's price row and photo row, changed where
  // they are stored (by the product's universal key, or by its code and its number),
  // added where there is none.
  bool rGravarPRECOeFOTO();
};

extern QPointer<TfrmProdutoNUMserie>& frmProdutoNUMserie;
void rShowProdutoNUMserie();
