#pragma once
// TfrmPagarSIMPLES: the payables register ("Manipulando  o  cadastro  de  CONTAS  a
// PAGAR") in fPagar, with the grid of the documents that settle each payable
// (sub-payments in fSubPAGAR).
#include "business/cadastros/cadastrobase.h"
#include "core/types.h"

#include <QPointer>

class TDigDATA;
class TDigSGbotoes;
class TSG;
class TSoftDIGITE;

class TfrmPagarSIMPLES : public TCadastroBASE {
  Q_OBJECT
public:
  explicit TfrmPagarSIMPLES(QWidget* Pai = nullptr);
  static FormularioDECLARADO rControles();

  TDigite *dNUM_DESPESA = nullptr, *dPEDIDO = nullptr, *dPARCELA = nullptr, *dFilial = nullptr, *dDias = nullptr,
          *dValor = nullptr, *dDESCRICAO = nullptr, *dOBSERVACAO = nullptr;
  TSoftDIGITE *sdNUM_Fornecedor = nullptr, *sdRaz_Social = nullptr, *sdCGC_CPF = nullptr, *sdGRUPO = nullptr;
  TDigDATA *ddEmissao = nullptr, *ddVencimento = nullptr, *ddPAGAMENTO = nullptr;
  TDigSGbotoes* dsgPARCELAs = nullptr;

  // The grid's save button: the full save of the record when it has an expense number,
  // else the sub-payments of the order's instalment named by PARCELA.
  void rSAVE();
  void rPARCELA() {}
};

extern QPointer<TfrmPagarSIMPLES>& frmPagarSIMPLES;
void rShowPagarSIMPLES();
