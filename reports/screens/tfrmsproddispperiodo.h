#pragma once
// The availability of one product over a period, day by day: every order line out on
// each day with the stock, supplier and repair quantities and what the line leaves
// free. The print button prints the lines of the last day examined.
#include "reports/screens/tfrmrelatorioperiodo.h"

class QLabel;
class QProgressBar;
class QTableView;
class TDigDATA;
class TDigite;
class TSoftDIGITE;

class TfrmsPRODdispPERIODO : public TfrmRELATORIOperiodo {
  Q_OBJECT
public:
  explicit TfrmsPRODdispPERIODO(QWidget* Pai = nullptr);
  static FormularioDECLARADO rControles();

  TDigite* dGrupo = nullptr;
  TSoftDIGITE* sdCODIGO = nullptr;
  // Hidden: the day examined, and the same in the entries the stock routine reads.
  TDigDATA* ddData = nullptr;
  TDigDATA* ddEntrega = nullptr;
  TDigDATA* ddRetorno = nullptr;
  QLabel* lDescricao = nullptr;
  QLabel* lQTD = nullptr;
  QProgressBar* pbDIAS = nullptr;
  QTableView* Grade = nullptr;
  TRelatorio* Relatorio = nullptr;

  // The grid filled day by day; an unregistered product says so and gives false. No
  // range check: a start after the end examines no day.
  bool rProcessamento() override;
  void rTela();
  QWidget* rPrimeiroCONTROLE() const override;
  // The work table the grid shows (null before the first run).
  TTs* rDIAS();

protected:
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;
};

extern QPointer<TfrmsPRODdispPERIODO>& frmsPRODdispPERIODO;
void rShowsPRODdispPERIODO();
