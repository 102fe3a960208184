#pragma once
// TfrmPagarGRIDsimplesPEDIDOgrupo: the payables as one search grid by order, where only
// the date paid, the description and the remark are typed (marking payments).
#include "entry/formulario.h"

#include <QPointer>
#include <QWidget>

class TEpcaGRID;

class TfrmPagarGRIDsimplesPEDIDOgrupo : public QWidget {
  Q_OBJECT
public:
  explicit TfrmPagarGRIDsimplesPEDIDOgrupo(QWidget* Pai = nullptr);
  static FormularioDECLARADO rControles();
  TEpcaGRID* egPAGAR = nullptr;
};

extern QPointer<TfrmPagarGRIDsimplesPEDIDOgrupo>& frmPagarGRIDsimplesPEDIDOgrupo;
void rShowPagarGRIDsimplesPEDIDOgrupo();
