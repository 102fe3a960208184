/*
 * Collects a user name, a password and one value in a modal dialog, and checks a typed
 * identification against the tables fISenha and fSenha. rShowGetSENHA builds the window once, has
 * rPreparar reset it and blocks until it is left. The outcome travels in the three entries, which
 * the cancel path empties. rAutorizarPRECOsenha does not touch the dialog: it works on the two
 * texts it is given.
 */
#include "business/acesso/tfrmgetsenha.h"

#include "business/comum/lognegocios.h"
#include "business/comum/estado.h"
#include "core/catalogo/camposdef.h"
#include "core/mensagens/caixas.h"
#include "core/seguranca/hashsenha.h"
#include "core/texto/textcase.h"
#include "data/tqs.h"
#include "entry/tdigite.h"
#include "entry/tme.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QTimer>

// Another name for the pointer held in NegociosESTADO, not a second copy. As a QPointer it turns
// null when the dialog is destroyed, and rShowGetSENHA then builds a new one.
QPointer<TfrmGetSENHA>& frmGetSENHA = NegociosESTADO.frmGetSENHA;

FormularioDECLARADO TfrmGetSENHA::rControles() {
  return {
      {&TfrmGetSENHA::dUSUARIO, "TDigite", "dUSUARIO", {16, 16}, {{"InfoDIGITE", "Usuário;Usuario;c;30;0;"}}},
      {&TfrmGetSENHA::dSENHA,
       "TDigite",
       "dSENHA",
       {16, 76},
       {{"CHARsPASSword", QChar(u'*')}, {"InfoDIGITE", "Senha;Senha;c;30;0;"}}},
      {&TfrmGetSENHA::dCAMPO, "TDigite", "dCAMPO", {16, 136}, {{"InfoDIGITE", "Campo;CAMPO;c;30;0;"}}},
      {&TfrmGetSENHA::sbOK, "QPushButton", "sbOK", {40, 202, 110, 32}, {{"text", "OK"}}},
      {&TfrmGetSENHA::sbCANCELA, "QPushButton", "sbCANCELA", {170, 202, 110, 32}, {{"text", "Cancelar"}}},
  };
}

TfrmGetSENHA::TfrmGetSENHA(QWidget* Pai) : QDialog(Pai) {
  setObjectName(QStringLiteral("frmGetSENHA"));
  setWindowTitle(QStringLiteral("Identificação"));
  rMontarFORMULARIO(this, rControles());
  TimerGetSENHA = new QTimer(this);
  TimerGetSENHA->setObjectName(QStringLiteral("TimerGetSENHA"));
  TimerGetSENHA->setInterval(2000);
  connect(TimerGetSENHA, &QTimer::timeout, this, &TfrmGetSENHA::TimerGetSENHATimer);
  connect(sbOK, &QPushButton::clicked, this, &TfrmGetSENHA::sbOKClick);
  connect(sbCANCELA, &QPushButton::clicked, this, &TfrmGetSENHA::sbCANCELAClick);
  // QDialog makes its push buttons auto-default, so Enter could press one of them. Both are taken
  // out of that.
  sbOK->setAutoDefault(false);
  sbCANCELA->setAutoDefault(false);
  setFixedSize(330, 280);
}

void TfrmGetSENHA::rPreparar(const QString& Definicao) {
  // "Preço;PRECO;N;12;2;" becomes "Preço;CAMPO;N;12;2;": part 1 is replaced by the fixed name. A
  // short definition is padded with empty parts, so indexes 2 to 4 exist.
  ArrayString itens = Definicao.split(QLatin1Char(';'));
  while (itens.size() < 5) itens << QString();
  dCAMPO->setInfoDIGITE(itens[0] + QStringLiteral(";CAMPO;") + itens[2] + u';' + itens[3] + u';' + itens[4] + u';');
  // Runs until sbOKClick or sbCANCELAClick stops it, bringing the dialog to the front every two
  // seconds.
  TimerGetSENHA->start();
  dSENHA->setCHARsPASSword(QChar(u'*'));
  dCAMPO->setEnabled(true);
  dCAMPO->show();
  sbOK->move(sbOK->x(), 202);
  sbCANCELA->move(sbCANCELA->x(), 202);
  setFixedHeight(280);
  // The window is reused, so the mark of an earlier confirmation is taken back here.
  OK = false;
  for (TDigite* d : {dUSUARIO, dSENHA, dCAMPO}) d->ME->clear();
}

QString TfrmGetSENHA::rUsuario() const { return dUSUARIO->ME->text(); }
QString TfrmGetSENHA::rSenha() const { return dSENHA->ME->text(); }
QString TfrmGetSENHA::rValor() const { return dCAMPO->ME->text(); }

void TfrmGetSENHA::sbOKClick() {
  TimerGetSENHA->stop();
  OK = true;
  accept();
}

void TfrmGetSENHA::sbCANCELAClick() {
  TimerGetSENHA->stop();
  for (TDigite* d : {dUSUARIO, dSENHA, dCAMPO}) d->ME->clear();
  // The base class is named on purpose: this class's reject() calls sbCANCELAClick, so a plain
  // reject() would recurse without end.
  QDialog::reject();
}

void TfrmGetSENHA::TimerGetSENHATimer() {
  raise();
  activateWindow();
}

void TfrmGetSENHA::closeEvent(QCloseEvent* Evento) {
  if (!OK) sbCANCELAClick();
  QDialog::closeEvent(Evento);
}

// Esc and the title-bar close end here without OK: the entries end empty.
void TfrmGetSENHA::reject() { sbCANCELAClick(); }

void rShowGetSENHA(const QString& Definicao) {
  if (!frmGetSENHA) {
    frmGetSENHA = new TfrmGetSENHA;
    NegociosESTADO.JanelasCADASTROs << frmGetSENHA.data();
  }
  frmGetSENHA->rPreparar(Definicao);
  // Focus set on a hidden window is remembered and takes effect when exec shows it.
  frmGetSENHA->dUSUARIO->ME->setFocus();
  frmGetSENHA->exec();
}

// Looks for the right first and the password second, so a user without the right is refused before
// the password is looked at.
bool rAutorizarPRECOsenha(const QString& Usuario, const QString& Senha) {
  const QString Incorreto = QStringLiteral("SENHA  OU  USUARIO  INCORRETO");
  if (rUTILisEMPTY(Usuario)) return false;
  try {
    // User names are compared as the login compares them (case and blanks do not count).
    TQs direitos;
    direitos.rVERcreateQUERY();
    direitos.rInicializacao(QStringLiteral("fISenha"));
    // Stays false when the select fails or no row matches, so both end in refusal.
    bool temDIREITO = false;
    if (direitos.rExecSQL(QStringLiteral("Select * From fISenha"), {}, false))
      for (direitos.rFirst(); direitos.rNotEOF() && !temDIREITO; direitos.rNext())
        temDIREITO = rUTILigual(direitos.rAsString(QStringLiteral("Usuario"), true), Usuario) &&
                     rUTILmaiusculo(direitos.rAsString(QStringLiteral("MENU"), true).trimmed()) ==
                         rUTILmaiusculo(MenuACEITAabaixoMINIMO);
    if (!temDIREITO) {
      rMenBIGaviso(QStringLiteral("O  USUARIO  INFORMADO  NÃO  TEM  PERMISSÃO  PARA  ESSA  OPÇÃO"));
      return false;
    }
    TQs usuarios;
    usuarios.rVERcreateQUERY();
    usuarios.rInicializacao(QStringLiteral("fSenha"));
    if (usuarios.rExecSQL(QStringLiteral("Select * From fSenha"), {}, false))
      for (usuarios.rFirst(); usuarios.rNotEOF(); usuarios.rNext()) {
        if (!rUTILigual(usuarios.rAsString(QStringLiteral("Usuario"), true), Usuario)) continue;
        bool reescrever = false;
        // The first row with this user name decides: a password that fails there ends the search.
        if (!rUTILconferirSENHA(Senha, usuarios.rAsString(QStringLiteral("SENHA"), true), true, &reescrever)) break;
        // Written while the query still stands on this user's row.
        if (reescrever) usuarios.rEditPOST(QStringLiteral("SENHA"), rUTILhashSENHA(Senha, true));
        return true;
      }
  } catch (...) {
    // an unreadable table refuses like a wrong password
    rUTILlogFALHA(lcNegocios, QStringLiteral("conferir a senha do usuário"));
  }
  // Reached by a missing user, a wrong password, a failed select or an exception, all with the
  // same text.
  rMenBIGaviso(Incorreto);
  return false;
}
