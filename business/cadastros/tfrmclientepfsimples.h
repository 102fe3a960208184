#pragma once
// TfrmClientePFsimples: the client register ("Manipulando  o  cadastro  de  CLIENTES"),
// fCliente with its addresses in fEndFisc, e-mails and home pages, a logo, and the
// search grid over the clients. The quote form docks it; its menu entry shows it on
// its own.
#include "business/cadastros/cadastrobase.h"

#include <QPointer>

class TDigite;
class TDigMEMOsg;
class TDigSG;
class TFotoIMAGEM;
class TSNsmall;

class TfrmClientePFsimples : public TCadastroBASE {
  Q_OBJECT
public:
  explicit TfrmClientePFsimples(QWidget* Pai = nullptr);
  static FormularioDECLARADO rControles();

  TDigite *dNUM_Cliente = nullptr, *dRaz_Social = nullptr, *dNUM_TABELA = nullptr;
  TSNsmall* dRESTRICAO = nullptr;
  QWidget* tsENDERECOs = nullptr;
  QWidget* tsLOGOTIPO = nullptr;
  TDigSG* dsgENDERECO = nullptr;
  TDigMEMOsg *dsgEMAIL = nullptr, *dsgHomePAGE = nullptr;
  TFotoIMAGEM* FotoCLIENTE = nullptr;

  // Before a save: a client needs an e-mail line ("INFORME  O  EMAIL").
  void rEMAIL();
};

extern QPointer<TfrmClientePFsimples>& frmClientePFsimples;

// Makes the register into the reference when it is empty (off-screen, so that a host
// can dock it before it is seen), with its list keys and e-mail rule.
void rPrepClientePFsimples(QPointer<TfrmClientePFsimples>& Form);
// The menu entry: undocked, 598 x 604, at left 70, the focus on the name.
void rShowClientePFsimples();
