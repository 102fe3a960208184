#pragma once
// TfrmReceberSIMPLES: the receivables register ("Manipulando  o  cadastro  de  CONTAS  A
// RECEBER") in fReceber, one instalment at a time, with the grid of the documents that
// settle it (sub-receipts in fSubRECEBER) and the balance line between the two.
#include "business/cadastros/cadastrobase.h"
#include "core/types.h"

#include <QPointer>

class QFrame;
class QLabel;
class TDigDATA;
class TDigSGbotoes;
class TSoftDIGITE;
enum class EscritaREGISTRO;

class TfrmReceberSIMPLES : public TCadastroBASE {
  Q_OBJECT
public:
  explicit TfrmReceberSIMPLES(QWidget* Pai = nullptr);
  static FormularioDECLARADO rControles();

  TDigite *dNUM_RECEITA = nullptr, *dPEDIDO = nullptr, *dPARCELA = nullptr, *dFilial = nullptr, *dDias = nullptr,
          *dValor = nullptr, *dFORMA_DE_PAGAMENTO = nullptr, *dPRAZO_DE_PAGAMENTO = nullptr, *dDESCRICAO = nullptr,
          *dOBSERVACAO = nullptr, *dmUSUARIO = nullptr, *snNOTApodeALTERAR = nullptr;
  TSoftDIGITE *sdNOTA = nullptr, *sdNUM_Cliente = nullptr, *sdRaz_Social = nullptr, *sdCGC_CPF = nullptr,
              *sdGRUPO = nullptr;
  TDigDATA *ddEmissao = nullptr, *ddVencimento = nullptr, *ddRECEBIMENTO = nullptr;
  TDigSGbotoes* dsgPARCELAs = nullptr;
  QFrame* pTOTAL = nullptr;
  QLabel* lTOTAL = nullptr;

  // The grid's own save button: checks and writes the sub-receipts of the instalment
  // shown, over what this screen loaded only; a failure clears the running save's
  // ContinueSAVE.
  void rSAVE();
  // The bar's save: the sub-receipts checked before anything is written.
  void rVerSAVE();
  // Whether the grid holds a sub-receipt, and whether they can be saved (the user told
  // why not).
  bool rComSUB() const;
  bool rSUBvalidos();
  // Writes the sub-receipts (the one writer of their rows), inside the write scope open;
  // with nothing written when they need more than the right Permitida (Exigida: what
  // they need).
  bool rGravarSUB();
  bool rGravarSUB(EscritaREGISTRO Permitida, EscritaREGISTRO* Exigida);
  // The instalment's key of the sub-receipts: its fields and values, and its item.
  struct ChaveSUB {
    ArrayString Campos, Valores;
    QString Item;
  };
  ChaveSUB rChaveSUB() const;
  void rEnterPESQUISA();
  void rCalcularVALORES();
  // Opens the list of every sub-receipt.
  void rSubPAGARreceber();
};

extern QPointer<TfrmReceberSIMPLES>& frmReceberSIMPLES;
void rShowReceberSIMPLES();
