#pragma once
// TfrmGRUPOsBASICO: the product group register ("Manipulando  o  cadastro  de  GRUPOS")
// in fGrupo; a group has at most 20 characters, its name at most 30.
#include "business/cadastros/cadastrobase.h"

#include <QPointer>

class TfrmGRUPOsBASICO : public TCadastroBASE {
  Q_OBJECT
public:
  explicit TfrmGRUPOsBASICO(QWidget* Pai = nullptr);
  static FormularioDECLARADO rControles();
  TDigite *dNUM_GRUPO = nullptr, *dGRUPO = nullptr, *dNOME_DO_GRUPO = nullptr;
};

extern QPointer<TfrmGRUPOsBASICO>& frmGRUPOsBASICO;
void rShowGRUPOsBASICO();
