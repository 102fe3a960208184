#pragma once
// TfrmGridCUSTOsTERCEIROs: the items rented from suppliers for orders, as one search grid
// where every column is typed and new rows are added.
#include "entry/formulario.h"

#include <QPointer>
#include <QWidget>

class TEpcaGRID;

class TfrmGridCUSTOsTERCEIROs : public QWidget {
  Q_OBJECT
public:
  explicit TfrmGridCUSTOsTERCEIROs(QWidget* Pai = nullptr);
  static FormularioDECLARADO rControles();
  TEpcaGRID* egCUSTOs = nullptr;
};

extern QPointer<TfrmGridCUSTOsTERCEIROs>& frmGridCUSTOsTERCEIROs;
void rShowGridCUSTOsTERCEIROs();
