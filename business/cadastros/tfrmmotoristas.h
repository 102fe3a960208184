#pragma once
// TfrmMOTORISTAs: the driver register ("Manipulando  o  cadastro  de  MOTORISTAs") in
// fMotorista.
#include "business/cadastros/cadastrobase.h"

#include <QPointer>

class TfrmMOTORISTAs : public TCadastroBASE {
  Q_OBJECT
public:
  explicit TfrmMOTORISTAs(QWidget* Pai = nullptr);
  static FormularioDECLARADO rControles();
  TDigite *dNUM_MOTORISTA = nullptr, *dNOME_DO_MOTORISTA = nullptr;
};

extern QPointer<TfrmMOTORISTAs>& frmMOTORISTAs;
void rShowMOTORISTAs();
