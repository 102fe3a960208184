#pragma once
// TfrmAGENCIAcomCLIENTES: the agency register ("Manipulando  o  cadastro  de  AGENCIAS  e
// seus  clientes"): fAgencia with its bank line and e-mails, its contacts in
// fAgenciaCONTATO and its clients in fAgenciaCLI, picked from the client register in
// the reduced item grid dimCLIENTEs.
#include "business/cadastros/cadastrobase.h"

#include <QPointer>

class TDigITENSminiNEW;
class TDigSG;

class TfrmAGENCIAcomCLIENTES : public TCadastroBASE {
  Q_OBJECT
public:
  explicit TfrmAGENCIAcomCLIENTES(QWidget* Pai = nullptr);
  static FormularioDECLARADO rControles();
  TDigite *dNUM_AGENCIA = nullptr, *dNOME_DA_AGENCIA = nullptr;
  QWidget* tsCONTATOs = nullptr;
  QWidget* tsCLIENTEs = nullptr;
  TDigSG* dsgBANCO = nullptr;
  TDigSG* dsgCONTATOs = nullptr;
  TDigITENSminiNEW* dimCLIENTEs = nullptr;

  // Inside the save's write scope, after the agency's row: the bank line into that row;
  // false when it could not be written (the whole save is undone).
  bool rSAVE();
  // After a search: the agency's bank line into the one-row grid.
  void rPESQ();
};

extern QPointer<TfrmAGENCIAcomCLIENTES>& frmAGENCIAcomCLIENTES;
void rShowAGENCIAcomCLIENTES();
