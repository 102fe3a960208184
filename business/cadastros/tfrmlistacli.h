#pragma once
// TfrmListaCLI: the client list ("Lista de CLIENTES .."), every client by name through
// the form's report object, A4 landscape, fitted to the sheet.
#include <QPointer>
#include <QWidget>

class TQs;
class TRelatorio;

class TfrmListaCLI : public QWidget {
  Q_OBJECT
public:
  explicit TfrmListaCLI(QWidget* Pai = nullptr);
  ~TfrmListaCLI() override;
  TRelatorio* Relatorio = nullptr;
  TQs* QsLISTA = nullptr;
  // Selects the clients and builds the report; false when the select failed.
  bool rMontar();
};

extern QPointer<TfrmListaCLI>& frmListaCLI;

void rListaCLIENTESvideo();
void rListaCLIENTESprint();
