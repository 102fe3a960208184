#pragma once
// TfrmFUNCIONARIOScomFOTO: the staff register ("Manipulando  o  cadastro  de  PESSOAL
// ( funcionario )") in fPessoas, with its bank and salary lines, e-mails, home pages and
// photo. Every save mirrors the person into one list by job title: salespeople and
// managers into fVended, drivers into fMotorista, everybody else into fEquipe; a delete
// removes that mirror row. A new title keeps the row written under the old one.
#include "business/cadastros/cadastrobase.h"

#include <QPointer>

class TComboSELECTmf;
class TDigCOMBO;
class TDigMEMOsg;
class TDigSG;
class TFotoIMAGEM;

class TfrmFUNCIONARIOScomFOTO : public TCadastroBASE {
  Q_OBJECT
public:
  explicit TfrmFUNCIONARIOScomFOTO(QWidget* Pai = nullptr);
  static FormularioDECLARADO rControles();

  TDigite *dNUM_FUNCIONARIO = nullptr, *dNOME = nullptr, *dFONE = nullptr, *dCELULAR = nullptr;
  TDigCOMBO* dcCARGO = nullptr;
  TComboSELECTmf* csmfGERENCIADOPOR = nullptr;
  QWidget* tsCOMPLEMENTO = nullptr;
  QWidget* tsFOTO = nullptr;
  TDigSG* dsgBANCO = nullptr;
  TDigSG* dsgSALARIO = nullptr;
  TFotoIMAGEM* FotoFUNCIONARIO = nullptr;

  // The mirror table of a job title: "fVended", "fMotorista" or "fEquipe".
  static QString rTabelaDOcargo(const QString& Cargo);

  // Inside the save's write scope, after the person's row: the two lines into that row,
  // then the mirror row, under the person's universal key (the lists are shared with the
  // drivers' and crews' registers, whose own entries may hold the same number); false
  // when a write failed (the whole save is undone). The mirror rows go with the person's
  // delete and follow its renumbering as the persons' declaration says.
  bool rSAVE();
  // After a search: the two lines from the person's row, and the name it was loaded with.
  void rPESQ();
  // The name and number of the person loaded (a mirror row written before it carried the
  // person's universal key is the person's by its number and this name).
  QString NomeCARREGADO, NumeroCARREGADO;
};

extern QPointer<TfrmFUNCIONARIOScomFOTO>& frmFUNCIONARIOScomFOTO;
void rShowFUNCIONARIOScomFOTO();
