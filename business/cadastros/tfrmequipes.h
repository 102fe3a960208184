#pragma once
// TfrmEQUIPEs: the outside labour register ("Manipulando  o  cadastro  de  mão  de  obra
// externa") in fEquipe. Its rows carry the document type "E"; its search lists only
// those, not the crew rows the staff register mirrors.
#include "business/cadastros/cadastrobase.h"

#include <QPointer>

class TfrmEQUIPEs : public TCadastroBASE {
  Q_OBJECT
public:
  explicit TfrmEQUIPEs(QWidget* Pai = nullptr);
  static FormularioDECLARADO rControles();
  TDigite *dNUM_FUNCIONARIO = nullptr, *dNOME_DO_FUNCIONARIO = nullptr, *dTIPO_DOCUMENTO = nullptr;
};

extern QPointer<TfrmEQUIPEs>& frmEQUIPEs;
void rShowEQUIPEs();
