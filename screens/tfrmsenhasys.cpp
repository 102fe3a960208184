#include "screens/tfrmsenhasys.h"

#include "screens/entradas.h"

#include "ui/caixas/boxes.h"
#include "core/texto/convert.h"
#include "core/seguranca/hashsenha.h"
#include "core/estado/state.h"
#include "core/estado/suporte.h"
#include "core/texto/textcase.h"
#include "core/seguranca/valoresinternos.h"
#include "data/tqs.h"
#include "entry/propriedades.h"
#include "entry/datas/tdigdata.h"
#include "entry/tdigite.h"

#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>

QPointer<TfrmSenhaSYS> frmSenhaSYS;

namespace {

// A user of fSenha whose stored password matches. A password still kept in the older
// scrambled form passes once and is stored as a hash from then on.
bool senhaUSUARIO(const QString& Usuario, const QString& Senha) {
  if (rUTILisEMPTY(Usuario)) return false;
  TQs q;
  q.rVERcreateQUERY();
  q.rInicializacao(QStringLiteral("fSenha"));
  if (!q.rExecSQL(QStringLiteral("Select * From fSenha"), {}, false)) return false;
  for (q.rFirst(); q.rNotEOF(); q.rNext()) {
    if (!rUTILigual(q.rAsString(QStringLiteral("Usuario"), true), Usuario)) continue;
    bool reescrever = false;
    if (!rUTILconferirSENHA(Senha, q.rAsString(QStringLiteral("SENHA"), true), true, &reescrever)) return false;
    if (reescrever) q.rEditPOST(QStringLiteral("SENHA"), rUTILhashSENHA(Senha, true));
    return true;
  }
  return false;
}

// The master user of a company with its master password, compared exactly. A company
// without both never passes. A password still kept in clear passes once and is stored
// as a hash from then on.
bool senhaMASTER(const QString& Usuario, const QString& Senha) {
  if (rUTILisEMPTY(Usuario) || Senha.isEmpty()) return false;
  TQs q;
  q.rVERcreateQUERY();
  q.rInicializacao(QStringLiteral("fEmpresa"));
  if (!q.rExecSQL(QStringLiteral("Select * From fEmpresa Order BY NUM_EMPRESA"), {}, false)) return false;
  for (q.rFirst(); q.rNotEOF(); q.rNext()) {
    const QString master = q.rAsString(QStringLiteral("UsuarioMASTER"), true);
    if (rUTILisEMPTY(master) || !rUTILigual(master, Usuario)) continue;
    const QString guardada = q.rAsString(QStringLiteral("SenhaMASTER"), true);
    if (guardada.isEmpty()) return false;
    if (rUTILsenhaEhHASH(guardada)) return rUTILconferirSENHA(Senha, guardada, false);
    if (guardada != Senha) return false;
    q.rEditPOST(QStringLiteral("SenhaMASTER"), rUTILhashSENHA(Senha, false));
    return true;
  }
  return false;
}

// The built-in user of the installation's settings; a pair that is not set never passes.
bool senhaINTERNA(const QString& Usuario, const QString& Senha) {
  const QString interno = rUTILvalorINTERNO(ValorUSUARIOinterno);
  if (rUTILisEMPTY(interno) || !rUTILigual(interno, Usuario)) return false;
  const QString guardada = rUTILvalorINTERNO(ValorSENHAinterna);
  return !guardada.isEmpty() && rUTILigual(guardada, Senha);
}

}  // namespace

bool rSenhaOK(const QString& Usuario, const QString& Senha) {
  try {
    if (senhaUSUARIO(Usuario, Senha)) return true;
  } catch (...) {
    // an unreadable user table lets the other two ways decide
  }
  for (auto passa : {senhaMASTER, senhaINTERNA}) {
    try {
      if (passa(Usuario, Senha)) {
        ComSENHAsys = false;
        return true;
      }
    } catch (...) {
    }
  }
  rMenSmallAVISO(SenhaNAOcadastradaSYS);
  return false;
}

bool rEmpresaPEDEsenha() {
  TQs q;
  q.rVERcreateQUERY();
  q.rInicializacao(QStringLiteral("fEmpresa"));
  if (!q.rExecSQL(QStringLiteral("Select * From fEmpresa Where NUM_EMPRESA >=1 Order BY NUM_EMPRESA"), {}, false) ||
      q.rTableEMPTY())
    return false;
  q.rFirst();
  return rUTILnotEMPTY(q.rAsString(QStringLiteral("SenhaMASTER"), true)) &&
         rUTILnotEMPTY(q.rAsString(QStringLiteral("UsuarioMASTER"), true));
}

// ---------------------------------------------------------------------------

TfrmSenhaSYS::TfrmSenhaSYS(QWidget* Dono) : QDialog(Dono) {
  setObjectName(QStringLiteral("frmSenhaSYS"));
  setWindowTitle(TituloLOGINsys);
  setFixedSize(360, 350);

  dUSUARIO = rCriarCONTROLE<TDigite>(this, QStringLiteral("dUSUARIO"), {12, 8},
                                     {{"InfoDIGITE", QStringLiteral("Usuário;Usuario;C;30;0;")}});
  // The master password is compared as typed.
  dSENHA = rEntradaTELA(this, "dSENHA", {12, 72}, QStringLiteral("Senha;Senha;C;20;0;"), true);
  ddHoje = rCriarCONTROLE<TDigDATA>(this, QStringLiteral("ddHoje"), {12, 136},
                                    {{"AutoDATA", true},
                                     {"ForceDATAatual", true},
                                     {"Not_EMPTY", true},
                                     {"InfoDIGITE", QStringLiteral("Hoje;Hoje;D;8;0;")}});

  sbOK = new QPushButton(QStringLiteral("OK"), this);
  sbOK->setObjectName(QStringLiteral("sbOK"));
  sbOK->setGeometry(250, 150, 96, 32);
  sbOK->setAutoDefault(false);
  connect(sbOK, &QPushButton::clicked, this, [this] { sbOKClick(); });

  auto* painel = new QFrame(this);
  painel->setObjectName(QStringLiteral("pnMENSAGEM"));
  painel->setFrameShape(QFrame::StyledPanel);
  painel->setGeometry(0, 200, width(), height() - 200);
  mMENSAGEM = new QPlainTextEdit(painel);
  mMENSAGEM->setObjectName(QStringLiteral("mMENSAGEM"));
  mMENSAGEM->setReadOnly(true);
  mMENSAGEM->setGeometry(painel->rect().adjusted(6, 6, -6, -6));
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
