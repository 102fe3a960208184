#pragma once
// TfrmCustoEQUIPAMENTO: the register of equipment maintenance expenses ("Manipulando  o
// cadastro  de  custo  de  manutenção  do  EQUIPAMENTO"), payables of document type "M".
#include "business/cadastros/cadastrobase.h"

#include <QPointer>

class TDigDATA;
class TSoftDIGITE;

class TfrmCustoEQUIPAMENTO : public TCadastroBASE {
  Q_OBJECT
public:
  explicit TfrmCustoEQUIPAMENTO(QWidget* Pai = nullptr);
  static FormularioDECLARADO rControles();
  TSoftDIGITE *sdGRUPO = nullptr, *sdCODIGO = nullptr;
  TDigite *dNUM_DESPESA = nullptr, *dDESCRICAO = nullptr, *dValor = nullptr, *dObservacao = nullptr,
          *dTIPO_DOCUMENTO = nullptr;
  TDigDATA *ddEmissao = nullptr, *ddVencimento = nullptr;
};

extern QPointer<TfrmCustoEQUIPAMENTO>& frmCustoEQUIPAMENTO;
void rShowCustoEQUIPAMENTO();
