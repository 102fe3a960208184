#pragma once
// The availability of one product on a day: its order lines out on that day, the
// quantities the rental stock routine leaves, and what is free. The preview button
// shows them on the screen; the print button prints the lines.
#include "reports/screens/tfrmrelatorioperiodo.h"

class QLabel;
class QPlainTextEdit;
class QTableView;
class TDigDATA;
class TDigite;
class TSoftDIGITE;

class TfrmsProdutoDISPONIVEL : public TfrmRELATORIOperiodo {
  Q_OBJECT
public:
  explicit TfrmsProdutoDISPONIVEL(QWidget* Pai = nullptr);
  static FormularioDECLARADO rControles();

  TDigite* dGrupo = nullptr;
  TSoftDIGITE* sdCODIGO = nullptr;
  TDigDATA* ddData = nullptr;
  // Hidden: the day examined, read by the rental stock routine.
  TDigDATA* ddEntrega = nullptr;
  TDigDATA* ddRetorno = nullptr;
  QLabel* lDescricao = nullptr;
  QPlainTextEdit* mQTDs = nullptr;
  QPlainTextEdit* mDISPONIVEL = nullptr;
  QTableView* Grade = nullptr;
  TRelatorio* Relatorio = nullptr;

  // The day's availability on the screen and in the report; an unregistered product
  // says so and gives false (nothing printed).
  bool rProcessamento() override;
  // The screen view only.
  void rTela();
  QWidget* rPrimeiroCONTROLE() const override;

protected:
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;
};

extern QPointer<TfrmsProdutoDISPONIVEL>& frmsProdutoDISPONIVEL;
void rShowsProdutoDISPONIVEL();
// The product of the group and code, in the declaration's query; false when it is not
// registered (the message shown).
bool rProdutoCADASTRADO(TioTable& Produtos, const QString& Grupo, const QString& Codigo);
