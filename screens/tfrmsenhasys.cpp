#include "screens/tfrmsenhasys.h"

#include "screens/loglogin.h"
#include "screens/entradas.h"

#include "app/esquemabanco.h"
#include "ui/caixas/boxes.h"
#include "core/texto/convert.h"
#include "core/seguranca/hashsenha.h"
#include "core/estado/state.h"
#include "core/estado/suporte.h"
#include "core/texto/textcase.h"
#include "core/seguranca/valoresinternos.h"
#include "data/conexoes.h"
#include "data/tqs.h"
#include "entry/formulario.h"
#include "entry/datas/tdigdata.h"
#include "entry/tdigite.h"

#include "core/texto/texttools.h"
#include "platform/wait.h"
#include "screens/estado.h"

#include <QDateTime>
#include <QFrame>
#include <QLoggingCategory>
#include <QPlainTextEdit>
#include <QPushButton>

Q_LOGGING_CATEGORY(lcLogin, "kovamar.login")

namespace {

// Checks the password against a hash of nothing anybody types, so that a user who is
// not there costs what a user who is costs.
void hashEMvao(const QString& Senha) {
  static const QString modelo = rUTILhashSENHA(QStringLiteral("\u0001\u0002"), true);
  rUTILconferirSENHA(Senha, modelo, true);
}

// Why a table of the log-in could not be read, for the user: Texto with the server that
// does not answer, or else the database's reason.
QString textoNAOlida(const QString& Texto, qint32 Servidor) {
  const QString motivo =
      rServidorPERDIDO(Servidor) ? rTextoSEMresposta(Servidor) : rMotivoDAultimaFALHA().trimmed().left(300);
  return motivo.isEmpty() ? Texto : Texto + QStringLiteral("  ") + motivo;
}

// A user of fSenha whose stored password matches. A password still kept in the older
// scrambled form passes once and is stored as a hash from then on; a row without a
// password never passes. A stored hash whose case was changed sets Alterado; Conferida is
// set once her row is found with a password to compare; users that could not be read
// (the table, or a row before hers) set NaoLIDOS to what the user is told.
bool senhaUSUARIO(const QString& Usuario, const QString& Senha, bool& Alterado, bool& Conferida, QString& NaoLIDOS) {
  if (rUTILisEMPTY(Usuario)) return false;
  const quint64 marca = rMarcaFALHAS();
  TQs q;
  q.rVERcreateQUERY();
  q.rInicializacao(QStringLiteral("fSenha"));
  const auto naoLIDOS = [&] {
    if (NaoLIDOS.isEmpty()) NaoLIDOS = textoNAOlida(UsuariosNAOlidosSYS, q.NUMEROdoSERVIDOR);
  };
  if (!q.rExecSQL(QStringLiteral("Select * From fSenha"), {}, false) || rFalhouDESDE(marca)) {
    naoLIDOS();
    hashEMvao(Senha);
    return false;
  }
  for (q.rFirst(); q.rNotEOF(); q.rNext()) {
    if (!rUTILigual(q.rAsString(QStringLiteral("Usuario"), true), Usuario)) continue;
    const QString guardada = q.rAsString(QStringLiteral("SENHA"), true);
    if (guardada.trimmed().isEmpty()) {
      hashEMvao(Senha);
      return false;
    }
    Conferida = true;
    if (rUTILsenhaHASHalterado(guardada)) {
      Alterado = true;
      hashEMvao(Senha);
      return false;
    }
    bool reescrever = false;
    if (!rUTILconferirSENHA(Senha, guardada, true, &reescrever)) return false;
    if (reescrever) q.rEditPOST(QStringLiteral("SENHA"), rUTILhashSENHA(Senha, true));
    return true;
  }
  if (rFalhouDESDE(marca)) naoLIDOS();
  hashEMvao(Senha);
  return false;
}

// A log-in that could not be checked because a table it needs could not be read: logged,
// not counted as a wrong password, and told (Texto: what could not be read, and why).
void loginNAOconferido(const QString& Usuario, const QString& Texto) {
  qCWarning(lcLogin).noquote() << QStringLiteral("entrada não conferida: usuário \"%1\" em %2 (%3)")
                                      .arg(rUTILtextoPARAlog(Usuario, 60),
                                           QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")),
                                           Texto.left(120));
  rMenSmallAVISO(Texto);
}

// A refused log-in: logged, counted, and answered after the wait of the count.
void recusarLOGIN(const QString& Usuario) {
  const qint32 falhas = ++TelasESTADO.FalhasLOGIN;
  qCWarning(lcLogin).noquote() << QStringLiteral("entrada recusada: usuário \"%1\" em %2 (%3 seguida(s))")
                                      .arg(rUTILtextoPARAlog(Usuario, 60),
                                           QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")))
                                      .arg(falhas);
  const qint32 atraso = rAtrasoLOGINms(falhas);
  if (atraso <= 0) return;
  TelasESTADO.EsperaLOGIN = true;
  platform::pumpFor(atraso);
  TelasESTADO.EsperaLOGIN = false;
}

// The master user of a company with its master password, compared exactly. A company
// without both never passes. A password still kept in clear passes once and is stored
// as a hash from then on. A stored hash whose case was changed sets Alterado; Conferida
// is set once the name is a master user's with a password to compare; companies that
// could not be read (the table, or a row before his) set NaoLIDA to what the user is told.
bool senhaMASTER(const QString& Usuario, const QString& Senha, bool& Alterado, bool& Conferida, QString& NaoLIDA) {
  if (rUTILisEMPTY(Usuario) || Senha.isEmpty()) return false;
  const quint64 marca = rMarcaFALHAS();
  TQs q;
  q.rVERcreateQUERY();
  q.rInicializacao(QStringLiteral("fEmpresa"));
  const auto naoLIDA = [&] {
    if (NaoLIDA.isEmpty()) NaoLIDA = textoNAOlida(EmpresaNAOlidaLOGINsys, q.NUMEROdoSERVIDOR);
  };
  if (!q.rExecSQL(QStringLiteral("Select * From fEmpresa Order BY NUM_EMPRESA"), {}, false) || rFalhouDESDE(marca)) {
    naoLIDA();
    return false;
  }
  for (q.rFirst(); q.rNotEOF(); q.rNext()) {
    const QString master = q.rAsString(QStringLiteral("UsuarioMASTER"), true);
    if (rUTILisEMPTY(master) || !rUTILigual(master, Usuario)) continue;
    const QString guardada = q.rAsString(QStringLiteral("SenhaMASTER"), true);
    if (guardada.isEmpty()) return false;
    Conferida = true;
    if (rUTILsenhaHASHalterado(guardada)) {
      Alterado = true;
      return false;
    }
    if (rUTILsenhaEhHASH(guardada)) return rUTILconferirSENHA(Senha, guardada, false);
    if (guardada != Senha) return false;
    q.rEditPOST(QStringLiteral("SenhaMASTER"), rUTILhashSENHA(Senha, false));
    return true;
  }
  if (rFalhouDESDE(marca)) naoLIDA();
  return false;
}

// The built-in user of the installation's settings; a pair that is not set never passes.
bool senhaINTERNA(const QString& Usuario, const QString& Senha, bool&, bool& Conferida, QString&) {
  const QString interno = rUTILvalorINTERNO(ValorUSUARIOinterno);
  if (rUTILisEMPTY(interno) || !rUTILigual(interno, Usuario)) return false;
  const QString guardada = rUTILvalorINTERNO(ValorSENHAinterna);
  Conferida = !guardada.isEmpty();
  return Conferida && rUTILsenhaNORMAL(guardada, true) == rUTILsenhaNORMAL(Senha, true);
}

}  // namespace

qint32 rAtrasoLOGINms(qint32 Falhas) {
  if (Falhas <= 3) return 0;
  return Falhas >= 3 + 6 ? 30000 : 1000 << (Falhas - 4);
}

bool rSenhaOK(const QString& Usuario, const QString& Senha) {
  // A second check while a refusal waits (a click meanwhile) is no way round the wait.
  if (TelasESTADO.EsperaLOGIN) return false;
  bool alterado = false;
  bool conferida = false;  // a stored password was compared with the one typed
  QString naoLIDOS;        // the table that could not be read and why, for the user
  try {
    if (senhaUSUARIO(Usuario, Senha, alterado, conferida, naoLIDOS)) {
      TelasESTADO.FalhasLOGIN = 0;
      return true;
    }
  } catch (...) {
    // an unreadable user table lets the other two ways decide
    if (naoLIDOS.isEmpty()) naoLIDOS = UsuariosNAOlidosSYS;
    rUTILlogFALHA(lcLogin, QStringLiteral("conferir a senha na tabela de usuários"));
  }
  for (auto passa : {senhaMASTER, senhaINTERNA}) {
    try {
      if (passa(Usuario, Senha, alterado, conferida, naoLIDOS)) {
        ComSENHAsys = false;
        TelasESTADO.FalhasLOGIN = 0;
        return true;
      }
    } catch (...) {
      rUTILlogFALHA(lcLogin, QStringLiteral("conferir a senha mestra ou a interna"));
    }
  }
  // A table that could not be read (the users, the companies) says nothing of the
  // password typed; but a stored password compared and found wrong is a refusal like any
  // other (an outage of a table is no way round the growing wait).
  if (!naoLIDOS.isEmpty() && !conferida) {
    loginNAOconferido(Usuario, naoLIDOS);
    return false;
  }
  recusarLOGIN(Usuario);
  rMenSmallAVISO(alterado ? SenhaNAOconferivelSYS : SenhaNAOcadastradaSYS);
  return false;
}

bool rEmpresaPEDEsenha(bool* Lida) {
  if (Lida) *Lida = false;
  const quint64 marca = rMarcaFALHAS();
  TQs q;
  q.rVERcreateQUERY();
  q.rInicializacao(QStringLiteral("fEmpresa"));
  if (!q.rExecSQL(QStringLiteral("Select * From fEmpresa Where NUM_EMPRESA >=1 Order BY NUM_EMPRESA"), {}, false) ||
      rFalhouDESDE(marca)) {
    // A database without the table (one whose kind the schema does not create) has no
    // company, as the connected server's catalogue says; any other failure is no answer.
    const qint32 Servidor = q.NUMEROdoSERVIDOR;
    const QString Fisica = q.NOMEdaTABELA;
    q.rClose();
    if (Lida) *Lida = rFalhaERAtabelaAUSENTE(Servidor, Fisica, marca);
    return false;
  }
  if (q.rTableEMPTY()) {
    if (Lida) *Lida = !rFalhouDESDE(marca);
    return false;
  }
  q.rFirst();
  const bool pede = rUTILnotEMPTY(q.rAsString(QStringLiteral("SenhaMASTER"), true)) &&
                    rUTILnotEMPTY(q.rAsString(QStringLiteral("UsuarioMASTER"), true));
  if (Lida) *Lida = !rFalhouDESDE(marca);
  return pede;
}

// ---------------------------------------------------------------------------

FormularioDECLARADO TfrmSenhaSYS::rControles() {
  return {
      {&TfrmSenhaSYS::dUSUARIO, "TDigite", "dUSUARIO", {12, 8}, {{"InfoDIGITE", "Usuário;Usuario;C;30;0;"}}},
      {&TfrmSenhaSYS::dSENHA,
       "TDigite",
       "dSENHA",
       {12, 72},
       {{"CHARsPASSword", QChar(u'*')}, {"InfoDIGITE", "Senha;Senha;C;20;0;"}}},
      {&TfrmSenhaSYS::ddHoje,
       "TDigDATA",
       "ddHoje",
       {12, 136},
       {{"AutoDATA", true}, {"ForceDATAatual", true}, {"Not_EMPTY", true}, {"InfoDIGITE", "Hoje;Hoje;D;8;0;"}}},
      {&TfrmSenhaSYS::sbOK, "QPushButton", "sbOK", {250, 150, 96, 32}, {{"text", "OK"}, {"autoDefault", false}}},
      {{}, "QFrame", "pnMENSAGEM", {0, 200, 360, 150}, {{"frameShape", QVariant::fromValue(QFrame::StyledPanel)}}},
      {&TfrmSenhaSYS::mMENSAGEM, "QPlainTextEdit", "mMENSAGEM", {"pnMENSAGEM", 6, 6, 348, 138}, {{"readOnly", true}}},
  };
}

TfrmSenhaSYS::TfrmSenhaSYS(QWidget* Dono) : QDialog(Dono) {
  setObjectName(QStringLiteral("frmSenhaSYS"));
  setWindowTitle(TituloLOGINsys);
  setFixedSize(360, 350);
  rMontarFORMULARIO(this, rControles());
  // The master password is compared as typed.
  rEntradasCOMOdigitadas({dSENHA});
  connect(sbOK, &QPushButton::clicked, this, [this] { sbOKClick(); });
}

void TfrmSenhaSYS::rPreparar() {
  ddHoje->ME->ExecEnterKEY = [this] { rExit(); };
  mMENSAGEM->setPlainText(SuporteFIRMAfones);
  ddHoje->ME->rSet(rUTILdataTEXTO(DataSYS));
  dSENHA->setCHARsPASSword(QChar(u'*'));
}

void TfrmSenhaSYS::sbOKClick() {
  dUSUARIO->ME->rExit();
  ddHoje->ME->rExit();
  dSENHA->ME->rExit();
  const QString usuario = dUSUARIO->ME->text();
  const QString senha = dSENHA->ME->text();
  if (rSenhaOK(usuario, senha)) rConfirmaSENHA(usuario, senha);
}

void TfrmSenhaSYS::rExit() { sbOKClick(); }

void TfrmSenhaSYS::rConfirmaSENHA(const QString& Usuario, const QString& Senha) {
  SenhaSYS = Senha;
  UsuarioSYS = Usuario;
  accept();
  if (OKchama) OKchama();
}

void TfrmSenhaSYS::done(int Resultado) {
  dUSUARIO->ME->setFocus();
  dUSUARIO->ME->clear();
  dSENHA->ME->clear();
  QDialog::done(Resultado);
}

void rCriarSenhaSYS() {
  if (!frmSenhaSYS) frmSenhaSYS = new TfrmSenhaSYS;
}

void rExibirSenhaSYS() {
  if (!ComSENHAsys) return;
  rCriarSenhaSYS();
  if (UsuarioSYS != SemUSUARIOsys && rSenhaOK(UsuarioSYS, SenhaSYS)) return;
  frmSenhaSYS->rPreparar();
  frmSenhaSYS->exec();
}
