#include "business/acesso/tfrmsenhacomusuario.h"

#include "business/comum/lognegocios.h"
#include "business/comum/estado.h"
#include "business/acesso/tfrmsenhaacessonew.h"
#include "core/estado/state.h"
#include "core/mensagens/caixas.h"
#include "core/seguranca/hashsenha.h"
#include "core/texto/textcase.h"
#include "data/conexoes.h"
#include "data/mensagens.h"
#include "data/tqs.h"
#include "entry/barra/tepcabarra.h"
#include "entry/barra/tepcagrid.h"
#include "entry/tdigite.h"
#include "entry/tme.h"

#include <QFrame>
#include <QGuiApplication>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QVBoxLayout>

QPointer<TfrmSENHAcomUSUARIO>& frmSENHAcomUSUARIO = NegociosESTADO.frmSENHAcomUSUARIO;

namespace {
constexpr int AlturaFECHADO = 364;
constexpr int AlturaABERTO = 458;
}  // namespace

FormularioDECLARADO TfrmSENHAcomUSUARIO::rControles() {
  using F = TfrmSENHAcomUSUARIO;
  FormularioDECLARADO t = rLinhasCADASTRO(QStringLiteral("     USUARIO     "),
                                          {{"AutoCODIGO", false},
                                           {"AlterarCAMPOsCHAVEs", true},
                                           {"BOTOES", rBotoesCADASTRO()},
                                           {"OutrosINDICEsCADASTROnotEMPTY", "oUSUARIO"},
                                           {"TABELAsCADASTRO", QStringList{"fSenha;oNUM_FUNCIONARIO_USUARIO"}}});
  t += FormularioDECLARADO{
      {&F::dNUM_FUNCIONARIO,
       "TDigite",
       "dNUM_FUNCIONARIO",
       {"tsDADOs", 8, 6},
       {{"InfoDIGITE", "nº do funcionario ;NUM_FUNCIONARIO;N;8;0;"}}},
      {&F::sdNOME,
       "TDigite",
       "dNOME",
       {"tsDADOs", 8, 50},
       {{"CamposPESQsPREENCHE", "NUM_FUNCIONARIO;NOME"},
        {"InfoDIGITE", "Nome;NOME;c;84;0;"},
        {"TabelaDIGITE", "fPessoas;oNOME"}}},
      {&F::dUsuario,
       "TDigite",
       "dUsuario",
       {"tsDADOs", 8, 94},
       {{"InfoDIGITE", "Usuário ( apelido );Usuario;c;74;0;"}}},
      {&F::dSENHA,
       "TDigite",
       "dSENHA",
       {"tsDADOs", 8, 138},
       {{"CHARsPASSword", QChar(u'*')}, {"NaoSALVAR", true}, {"InfoDIGITE", "Senha;SENHA;c;20;0;"}}},
      {&F::dConfirmaSENHA,
       "TDigite",
       "dConfirmaSENHA",
       {"tsDADOs", 200, 138},
       {{"CHARsPASSword", QChar(u'*')}, {"NaoSALVAR", true}, {"InfoDIGITE", "Confirma senha;ConfirmaSENHA;c;20;0;"}}},
      {&F::sbMENUs,
       "QPushButton",
       "sbMENUs",
       {"tsDADOs", 8, 190, 260, 28},
       {{"text", "OPÇÕES  que  pode  ACESSAR .."}}},
      {&F::pMENU, "QFrame", "pMENU", {8, 9876, 600, 90}, {{"frameShape", QFrame::StyledPanel}}},
  };
  t += rLinhasPESQUISA(QStringLiteral("     Pesquisa  de  usuario ( funcionario )     "),
                       {{"CAMPOS", QStringList{"nº  funcionario;NUM_FUNCIONARIO;N;8;0;", "Nome;NOME;c;40;0;",
                                               "Usuario;USUARIO;C;30;0;"}},
                        {"BOTOES", rBotoesPESQUISAcadastro() | rBitBOTAO(verExcluir)},
                        {"PrimeiroCAMPOpesquisa", "NOME"},
                        {"TabelaITENs", "fISenha;oUSUARIO"},
                        {"TabelaORIGEM", "fSenha;oNOME"}});
  return t;
}

TfrmSENHAcomUSUARIO::TfrmSENHAcomUSUARIO(QWidget* Pai) : TCadastroBASE(Pai) {
  setObjectName(QStringLiteral("frmSENHAcomUSUARIO"));
  setWindowTitle(QStringLiteral("Manipulando  o  cadastro  de  SENHAs ( usuarios )"));
  rMontarFORMULARIO(this, rControles());
  connect(sbMENUs, &QPushButton::clicked, this, &TfrmSENHAcomUSUARIO::sbMENUsClick);
  rLigarCADASTRO(dNUM_FUNCIONARIO, 640, AlturaFECHADO);
}

QString TfrmSENHAcomUSUARIO::senhaGUARDADA(const QString& Usuario) const {
  try {
    TQs q;
    q.rVERcreateQUERY();
    q.rInicializacao(QStringLiteral("fSenha"));
    if (q.rExecSQL(QStringLiteral("Select * From fSenha Where NUM_FUNCIONARIO =:PNUM and Usuario =:PUSUARIO"),
                   {dNUM_FUNCIONARIO->ME->text().trimmed(), Usuario}, false) &&
        q.rNotEOF())
      return q.rAsString(QStringLiteral("SENHA"), true);
  } catch (...) {
    rUTILlogFALHA(lcNegocios, QStringLiteral("ler a senha guardada"));
  }
  return {};
}

bool TfrmSENHAcomUSUARIO::rVerDADOsOBRIGATORIOs() {
  const QString usuario = dUsuario->ME->text().trimmed();
  const bool senhaDIGITADA = !dSENHA->ME->text().isEmpty() && !dConfirmaSENHA->ME->text().isEmpty();
  // A stored user keeps its password: it need not be typed again to change its name or person.
  const bool guardada = !usuario.isEmpty() && dSENHA->ME->text().isEmpty() && dConfirmaSENHA->ME->text().isEmpty() &&
                        !senhaGUARDADA(UsuarioCARREGADO.isEmpty() ? usuario : UsuarioCARREGADO).isEmpty();
  if (!usuario.isEmpty() && (senhaDIGITADA || guardada)) return true;
  rMenBIGaviso(QStringLiteral("Usuário, senha  e  confirmação  da  senha  SÃO  DADOS  OBRIGATÓRIOS"));
  return false;
}

void TfrmSENHAcomUSUARIO::rEnterSAVE() {
  if (!rVerDADOsOBRIGATORIOs()) {
    EpcaBARRA1->ContinueSAVE = false;
    return;
  }
  if (dSENHA->ME->text() != dConfirmaSENHA->ME->text()) {
    rMenBIGaviso(QStringLiteral("A  SENHA  NÃO  CONFERE, TENTE  NOVAMENTE .."));
    EpcaBARRA1->ContinueSAVE = false;
  }
}

void TfrmSENHAcomUSUARIO::rEnterSAVEjaOK() {
  const QString usuario = dUsuario->ME->text().trimmed();
  SenhaANTERIOR = senhaGUARDADA(UsuarioCARREGADO.isEmpty() ? usuario : UsuarioCARREGADO);
}

void TfrmSENHAcomUSUARIO::rExitSAVE() {
  dSENHA->ME->clear();
  dConfirmaSENHA->ME->clear();
  UsuarioCARREGADO = dUsuario->ME->text().trimmed();
}

bool TfrmSENHAcomUSUARIO::rGravarSENHA() {
  const QString senha = dSENHA->ME->text();
  bool ok = false;
  try {
    TransacaoTABELAS t(ArrayString{QStringLiteral("fSenha"), QStringLiteral("fISenha")});
    ok = t.Iniciada();
    TQs q;
    q.rVERcreateQUERY();
    q.rInicializacao(QStringLiteral("fSenha"));
    // The row the bar has just written, by its universal key and record number (the name
    // may be stored in another case than the entry shows it): a select that fails or
    // finds nothing leaves the password unsaved, and the user is told.
    const regEPCA& gravado = EpcaBARRA1->slot();
    ok =
        ok && !gravado.IdentificadorUNIVERSAL.trimmed().isEmpty() &&
        (gravado.NumREGISTRO.trimmed().isEmpty()
             ? q.rExecSQL(QStringLiteral("Select * From fSenha Where IdentificadorUNIVERSAL =:PU"),
                          {gravado.IdentificadorUNIVERSAL}, false)
             : q.rExecSQL(QStringLiteral("Select * From fSenha Where IdentificadorUNIVERSAL =:PU and NumREGISTRO =:PN"),
                          {gravado.IdentificadorUNIVERSAL, gravado.NumREGISTRO.trimmed()}, false)) &&
        q.rNotEOF();
    if (ok) {
      ArrayString campos{QStringLiteral("ConfirmaSENHA")}, valores{QString()};
      if (!senha.isEmpty()) {
        campos << QStringLiteral("SENHA");
        valores << rUTILhashSENHA(senha, true);
      } else if (!SenhaANTERIOR.isEmpty()) {
        // no password typed: the stored one stays, also when a rename rewrote the row
        campos << QStringLiteral("SENHA");
        valores << SenhaANTERIOR;
      }
      ok = q.rEditPOST(campos, valores);
    }
    // (A renamed user's rights have followed the name in the save itself, as the users'
    // declaration says: none stay for a future user of the old name.)
    ok = ok && t.Confirmar();
    if (!ok)
      rMenBIGaviso(t.Erro().isEmpty() ? QStringLiteral("NÃO  FOI  POSSIVEL  GRAVAR  A  SENHA  DO  USUARIO") : t.Erro());
  } catch (...) {
    ok = false;
    rAvisarFALHAexcecao(lcNegocios, QStringLiteral("Update fSenha"));
  }
  return ok;
}

void TfrmSENHAcomUSUARIO::rExitPESQ() {
  dSENHA->ME->clear();
  dConfirmaSENHA->ME->clear();
  UsuarioCARREGADO = dUsuario->ME->text().trimmed();
}

bool TfrmSENHAcomUSUARIO::rCancelar() {
  pMENU->move(pMENU->x(), 9876);
  resize(width(), AlturaFECHADO);
  if (frmSenhaACESSOnew) frmSenhaACESSOnew->hide();
  return false;
}

bool TfrmSENHAcomUSUARIO::rAplicar() {
  if (!rVerDADOsOBRIGATORIOs()) return false;
  // Rights that could not be read are not written, nor is the user saved without them.
  if (frmSenhaACESSOnew && !frmSenhaACESSOnew->rPodeGRAVAR()) return false;
  rCancelar();
  const QScopedValueRollback aplicando(AplicandoDIREITOS, frmSenhaACESSOnew != nullptr);
  return EpcaBARRA1->rSalvar(false, false, false);
}

bool TfrmSENHAcomUSUARIO::rGravarJUNTOs() {
  if (!rGravarSENHA()) return false;
  if (!AplicandoDIREITOS || !frmSenhaACESSOnew) return true;
  // Inside the save's scope: a failure is told by the save, which keeps nothing.
  QString erro;
  return frmSenhaACESSOnew->rGravarDIREITOS(erro);
}

void TfrmSENHAcomUSUARIO::sbMENUsClick() {
  if (height() == AlturaABERTO) {
    rCancelar();
    return;
  }
  if (!rVerDADOsOBRIGATORIOs()) return;
  resize(width(), AlturaABERTO);
  pMENU->setGeometry(0, 280, width(), AlturaABERTO - 280 - 40);
  rShowSenhaACESSOnew(dUsuario->ME->text().trimmed());
  TfrmSenhaACESSOnew* e = frmSenhaACESSOnew;
  e->rCancelar = [this] { return rCancelar(); };
  e->rAplicar = [this] { return rAplicar(); };
  if (e->parentWidget() != pMENU) {
    e->setParent(pMENU);
    if (!pMENU->layout()) {
      auto* l = new QVBoxLayout(pMENU);
      l->setContentsMargins(0, 0, 0, 0);
    }
    pMENU->layout()->addWidget(e);
  }
  e->show();
  pMENU->raise();
  show();
}

void rShowSENHAcomUSUARIO() {
  if (!frmSENHAcomUSUARIO) {
    auto* f = new TfrmSENHAcomUSUARIO;
    frmSENHAcomUSUARIO = f;
    NegociosESTADO.JanelasCADASTROs << f;
    const int largura = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry().width() : 1024;
    f->move((largura - f->width()) / 2, 0);
    // The required data and the password pair are checked before the save's question.
    f->EpcaBARRA1->EnterSAVEm = [f] { f->rEnterSAVE(); };
    f->EpcaBARRA1->EnterSAVEmjaOK = [f] { f->rEnterSAVEjaOK(); };
    // The password's hash, a renamed user's rights and the rights "Aplicar" writes go
    // with the user's row, in the save's write scope: all of it is kept or none.
    f->EpcaBARRA1->TABELAsJUNTAs = ArrayString{QStringLiteral("fISenha;Usuario=Usuario")};
    f->EpcaBARRA1->GravarJUNTOm = TIPOfunctionBOOresult(f, [f] { return f->rGravarJUNTOs(); });
    // (A deleted user's rights go in the same delete, from the bar as from the list, as
    // the users' declaration says.)
    f->EpcaBARRA1->ExitSAVEm = [f] { f->rExitSAVE(); };
    f->EpcaBARRA1->ExitPESQm = [f] { f->rExitPESQ(); };
    f->EpcaBARRA1->DepoisCLEARm = [f] {
      f->rCancel();
      f->UsuarioCARREGADO.clear();
    };
  }
  rMostrarCADASTRO(frmSENHAcomUSUARIO, frmSENHAcomUSUARIO->sdNOME);
}
