#pragma once
// TfrmListaFORNECEDOR: the supplier list ("Lista de FORNECEDORES .."), suppliers numbered above 0 by name through
// the form's report object, A4 landscape, fitted to the sheet.
#include <QPointer>
#include <QWidget>

class TQs;
class TRelatorio;

class TfrmListaFORNECEDOR : public QWidget {
  Q_OBJECT
public:
  explicit TfrmListaFORNECEDOR(QWidget* Pai = nullptr);
  ~TfrmListaFORNECEDOR() override;
  TRelatorio* Relatorio = nullptr;
  TQs* QsLISTA = nullptr;
  // Selects the clients and builds the report; false when the select failed.
  bool rMontar();
};

extern QPointer<TfrmListaFORNECEDOR>& frmListaFORNECEDOR;

void rListaFORNECEDORvideo();
void rListaFORNECEDORprint();
