#pragma once
// TfrmFORNECEDOR: the supplier register ("Manipulando  o  cadastro  de  FORNECEDORES") in
// fFornec, with its address, e-mails and home pages; the bar's video and print keys
// run the supplier list.
#include "business/cadastros/cadastrobase.h"

#include <QPointer>

class TfrmFORNECEDOR : public TCadastroBASE {
  Q_OBJECT
public:
  explicit TfrmFORNECEDOR(QWidget* Pai = nullptr);
  static FormularioDECLARADO rControles();
  TDigite *dNUM_Fornecedor = nullptr, *dRaz_Social = nullptr;
  QWidget* tsENDERECOs = nullptr;
};

extern QPointer<TfrmFORNECEDOR>& frmFORNECEDOR;
void rShowFORNECEDOR();
