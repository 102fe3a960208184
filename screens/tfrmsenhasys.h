#pragma once
// The login at the end of the start-up ("Identificação e data .."), shown only while
// a login is required (ComSENHAsys): user, password, the working date and the support
// contact text. A user of fSenha passes with the password of the row (case and blanks
// do not count); the company's master user, or the built-in user of the installation's
// settings, passes and switches the rights checks off for the rest of the run.
#include "core/types.h"
#include "entry/formulario.h"

#include <QDialog>
#include <QPointer>

class QPlainTextEdit;
class QPushButton;
class TDigDATA;
class TDigite;

// Shown when no user and password match.
inline const QString SenhaNAOcadastradaSYS =
    QStringLiteral("USUARIO  ou  SENHA  NÃO  CADASTRADA,  TENTE  NOVAMENTE ..");
// Shown when the user's stored password is a hash whose case an earlier build changed:
// it can no longer be checked, and is set again through the master user's log-in or the
// maintenance password.
inline const QString SenhaNAOconferivelSYS = QStringLiteral(
    "A  SENHA  GUARDADA  DESSE  USUARIO  NÃO  PODE  MAIS  SER  CONFERIDA ..  ENTRE  COM  O  USUARIO  "
    "MASTER  ou  COM  A  SENHA  DE  MANUTENÇÃO  E  CADASTRE  A  SENHA  DE  NOVO");
// Shown when the users could not be read: nobody is let in, and the try is no wrong
// password.
inline const QString UsuariosNAOlidosSYS = QStringLiteral("NÃO  FOI  POSSIVEL  LER  OS  USUARIOS  E  SENHAS ..");
// The same when the companies (their master users) could not be read.
inline const QString EmpresaNAOlidaLOGINsys = QStringLiteral("NÃO  FOI  POSSIVEL  LER  OS  DADOS  DA  EMPRESA ..");
// The caption of the login form.
inline const QString TituloLOGINsys = QStringLiteral("Identificação e data ..");

class TfrmSenhaSYS : public QDialog {
  Q_OBJECT
public:
  explicit TfrmSenhaSYS(QWidget* Dono = nullptr);

  // The controls, as the builder makes them.
  static FormularioDECLARADO rControles();

  QPushButton* sbOK = nullptr;
  TDigite* dUSUARIO = nullptr;
  TDigite* dSENHA = nullptr;
  TDigDATA* ddHoje = nullptr;
  QPlainTextEdit* mMENSAGEM = nullptr;
  // Run after a successful login, when set.
  TIPOprocedureMETHOD OKchama;

  // Exit processing of user, date and password, then the check; a pass logs the user
  // in and closes the form.
  void sbOKClick();
  // Enter in the date field: the same as OK.
  void rExit();
  // Fills the form for display: the date's Enter key, the support text, the working
  // date, the password hidden.
  void rPreparar();

  // Closing (by OK or otherwise) leaves user and password empty, the user focused.
  void done(int Resultado) override;

private:
  void rConfirmaSENHA(const QString& Usuario, const QString& Senha);
};

// The login form while the system runs; null until the start-up makes it.
extern QPointer<TfrmSenhaSYS>& frmSenhaSYS;

// Makes the login form when missing.
void rCriarSenhaSYS();
// Shows the login modally when one is required and the logged user does not pass.
void rExibirSenhaSYS();
// Checks a user and password: a row of fSenha, the company's master user, or the
// built-in user. A master or built-in login switches ComSENHAsys off. A user not in
// fSenha costs the same hash as one who is. On failure the refusal is logged (the
// user and the time, never the password), the answer waits rAtrasoLOGINms of the
// refusals in a row, then the message above is shown and the answer is false; a check
// asked for during that wait is refused at once. Users that could not be read (and no
// other way passing) let nobody in either, but are no refusal: logged, not counted,
// and told as a failed read with the database's reason.
bool rSenhaOK(const QString& Usuario, const QString& Senha);
// The wait after the n-th refused log-in in a row: none for the first three, then one
// second doubling up to 30 seconds.
qint32 rAtrasoLOGINms(qint32 Falhas);
// Whether the first company (by number, from 1) names both a master user and a master
// password, which makes a login due. Lida (when given) tells whether the companies were
// read: a read that failed answers false with Lida false; a table the connected
// database does not have holds no company.
bool rEmpresaPEDEsenha(bool* Lida = nullptr);
