#pragma once
// TfrmDBsubPAGARreceber: the sub-receipts of every receivable ("Lista de
// sub-recebimentos") as one search grid by due date, every column typed. Opened from
// the "$" button of the receivables form's documents grid.
#include "entry/formulario.h"

#include <QPointer>
#include <QWidget>

class TEpcaGRID;

class TfrmDBsubPAGARreceber : public QWidget {
  Q_OBJECT
public:
  explicit TfrmDBsubPAGARreceber(QWidget* Pai = nullptr);
  static FormularioDECLARADO rControles();
  TEpcaGRID* egSubRECEBER = nullptr;
};

extern QPointer<TfrmDBsubPAGARreceber>& frmDBsubPAGARreceber;
// Makes the list on first use (placed inside the work area) and shows it.
void rShowDBsubPAGARreceber();
