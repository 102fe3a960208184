#pragma once
// TfrmSENHAcomUSUARIO: the user register ("Manipulando  o  cadastro  de  SENHAs
// ( usuarios )") in fSenha: a person of the staff register, a user name and a password,
// and the rights panel where the rights editor is docked.
//
// Passwords are kept as hashes only: the save writes the hash of a typed password,
// the confirmation is never stored, a loaded user shows empty password edits and keeps
// its stored password unless one is typed. Renaming a user moves its rights rows in the
// same save, and the docked rights editor's "Aplicar" writes the user and its rights in
// one save.
#include "business/cadastros/cadastrobase.h"

#include <QPointer>

class QFrame;
class QPushButton;
class TDigiteMF;

class TfrmSENHAcomUSUARIO : public TCadastroBASE {
  Q_OBJECT
public:
  explicit TfrmSENHAcomUSUARIO(QWidget* Pai = nullptr);
  static FormularioDECLARADO rControles();

  TDigite *dNUM_FUNCIONARIO = nullptr, *sdNOME = nullptr, *dUsuario = nullptr, *dSENHA = nullptr,
          *dConfirmaSENHA = nullptr;
  QPushButton* sbMENUs = nullptr;
  QFrame* pMENU = nullptr;

  // The user name loaded by the last search (the rights rows to move on a rename).
  QString UsuarioCARREGADO;
  // The stored password read before the save (kept when none is typed).
  QString SenhaANTERIOR;

  // User name, password and confirmation filled; a stored user needs no password
  // typed again. Otherwise the message and false.
  bool rVerDADOsOBRIGATORIOs();
  // Before the save, ahead of its confirmation question: required data and the password
  // pair (a save that would be refused is not asked about).
  void rEnterSAVE();
  // Once the save is confirmed: the stored password read (kept when none is typed).
  void rEnterSAVEjaOK();
  // Inside the save's write scope, after the user's row: the typed password as a hash,
  // a renamed user's rights moved; false when a write failed (the whole save is undone).
  bool rGravarSENHA();
  // After the save: the typed password forgotten, the user name remembered.
  void rExitSAVE();
  // After a search: the edits empty, the user name remembered.
  void rExitPESQ();
  // Closes the rights panel; false (so that the docked editor's "Cancelar" only
  // closes it).
  bool rCancelar();
  void rCancel() { rCancelar(); }
  // The editor's "Aplicar": saves the user without the bar's messages, with the rights
  // the editor shows written in the same save (kept together or not at all); true when
  // the save completed.
  bool rAplicar();
  void sbMENUsClick();

  // Inside the save's write scope: the password (rGravarSENHA), then the rights while
  // "Aplicar" saves.
  bool rGravarJUNTOs();

private:
  // While "Aplicar" saves: the rights editor's rows go into the save.
  bool AplicandoDIREITOS = false;
  // The stored password of the user's row (by number and user name), or empty.
  QString senhaGUARDADA(const QString& Usuario) const;
};

extern QPointer<TfrmSENHAcomUSUARIO>& frmSENHAcomUSUARIO;
void rShowSENHAcomUSUARIO();
