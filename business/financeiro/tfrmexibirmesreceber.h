#pragma once
// TfrmExibirMESreceber: the receivables of one month as a wall calendar ("Total Mensal a
// RECEBER ..."): each day cell shows the due date and "R$ " + the day's total, with the
// month, fortnight and week totals; "Quais" tells received from open ones and a double
// click on a day lists its receivables. Opened from the receivables form's video key.
#include "entry/formulario.h"

#include <QPointer>
#include <QWidget>

class TExibirMES;

class TfrmExibirMESreceber : public QWidget {
  Q_OBJECT
public:
  explicit TfrmExibirMESreceber(QWidget* Pai = nullptr);
  static FormularioDECLARADO rControles();
  TExibirMES* ExibirMES1 = nullptr;
};

extern QPointer<TfrmExibirMESreceber>& frmExibirMESreceber;
// Makes the view on first use and shows it, redrawn for its month.
void rShowExibirMESreceber();
