#include "business/acesso/tfrmsenhaacessonew.h"

#include "app/menuprincipal.h"
#include "business/comum/estado.h"
#include "business/comum/lognegocios.h"
#include "core/mensagens/caixas.h"
#include "core/texto/textcase.h"
#include "data/conexoes.h"
#include "data/fv2.h"
#include "data/mensagens.h"
#include "data/tqs.h"
#include "entry/combos/checkboxmenu.h"
#include "ui/caixas/boxes.h"

#include <QApplication>
#include <QMenuBar>
#include <QPushButton>

QPointer<TfrmSenhaACESSOnew>& frmSenhaACESSOnew = NegociosESTADO.frmSenhaACESSOnew;

FormularioDECLARADO TfrmSenhaACESSOnew::rControles() {
  using F = TfrmSenhaACESSOnew;
  return {
      {&F::sbCancel, "QPushButton", "sbCancel", {8, 6, 90, 28}, {{"text", "Cancelar"}}},
      {&F::sbAplicar, "QPushButton", "sbAplicar", {104, 6, 90, 28}, {{"text", "Aplicar"}}},
      {&F::sbNone, "QPushButton", "sbNone", {200, 6, 90, 28}, {{"text", "Nenhum"}}},
      {&F::sbALL, "QPushButton", "sbALL", {296, 6, 90, 28}, {{"text", "Todos"}}},
      {&F::CheckBoxMainMenu, "TCheckBoxMainMenu", "CheckBoxMainMenu", {8, 40, 640, 32}, {}},
  };
}

TfrmSenhaACESSOnew::TfrmSenhaACESSOnew(QWidget* Pai) : QWidget(Pai) {
  setObjectName(QStringLiteral("frmSenhaACESSOnew"));
  setWindowTitle(QStringLiteral("OPÇÕES  que  esse  usuário  pode  ACESSAR .."));
  rMontarFORMULARIO(this, rControles());
  connect(sbALL, &QPushButton::clicked, this, &TfrmSenhaACESSOnew::sbALLClick);
  connect(sbNone, &QPushButton::clicked, this, &TfrmSenhaACESSOnew::sbNoneClick);
  connect(sbAplicar, &QPushButton::clicked, this, &TfrmSenhaACESSOnew::sbAplicarClick);
  connect(sbCancel, &QPushButton::clicked, this, &TfrmSenhaACESSOnew::sbCancelClick);
  resize(660, 90);
}

void TfrmSenhaACESSOnew::rCarregar(const QString& NovoUSUARIO) {
  Usuario = NovoUSUARIO;
  if (!CheckBoxMainMenu->JaInicializou) {
    rCriarMainMENU(CheckBoxMainMenu->MainMenu, false, true);
    CheckBoxMainMenu->rInicializa();
  }
  AArrayString linhas;
  DireitosLIDOs = false;
  try {
    TQs q;
    q.rVERcreateQUERY();
    q.rInicializacao(QStringLiteral("fISenha"));
    DireitosLIDOs = q.rExecSQL(
        QStringLiteral("Select * From fISenha Where Usuario =:ParamUSUARIO Order BY Usuario,MENU"), {Usuario}, false);
    if (DireitosLIDOs)
      for (q.rFirst(); q.rNotEOF(); q.rNext()) {
        if (!rUTILigual(q.rAsString(QStringLiteral("Usuario"), true), Usuario)) continue;
        linhas.append({q.rAsString(QStringLiteral("Menu"), true), q.rAsString(QStringLiteral("Cadastro"), true),
                       q.rAsString(QStringLiteral("Alteracao"), true), q.rAsString(QStringLiteral("Pesquisa"), true),
                       q.rAsString(QStringLiteral("Exclusao"), true)});
      }
  } catch (...) {
    DireitosLIDOs = false;
    rAvisarFALHAexcecao(lcNegocios, QStringLiteral("Select * From fISenha"));
  }
  if (!DireitosLIDOs) {
    // Rights that could not be read are not shown as every right: applied, they would
    // give the user the whole menu.
    qCWarning(lcNegocios) << "os direitos de" << Usuario << "não foram lidos";
    CheckBoxMainMenu->SetCheckBoxMarcados(ckNone);
  } else if (linhas.isEmpty()) {
    CheckBoxMainMenu->SetCheckBoxMarcados(ckAll);
  } else {
    CheckBoxMainMenu->OpcoesSELECT = linhas;
    CheckBoxMainMenu->SetCheckBoxMarcados(ckSelect);
  }
}

AArrayString TfrmSenhaACESSOnew::rOpcoes() const {
  AArrayString opcoes;
  CheckBoxMainMenu->rOpcoesSELECT(opcoes);
  for (ArrayString& l : opcoes)
    if (!l.isEmpty()) l[0] = rUTILmaiusculo(l[0]);
  return opcoes;
}

bool TfrmSenhaACESSOnew::rPodeGRAVAR() const {
  if (rUTILisEMPTY(Usuario)) return false;
  if (DireitosLIDOs) return true;
  rMenBIGaviso(QStringLiteral("NÃO  FOI  POSSIVEL  LER  AS  OPÇÕES  DO  USUARIO ..  NADA  FOI  GRAVADO"));
  return false;
}

bool TfrmSenhaACESSOnew::rGravarDIREITOS(QString& Erro) {
  const AArrayString opcoes = rOpcoes();
  bool ok = false;
  try {
    TransacaoTABELAS t(ArrayString{QStringLiteral("fISenha")});
    TQs q;
    q.rVERcreateQUERY();
    q.rInicializacao(QStringLiteral("fISenha"));
    ok = t.Iniciada() && q.rDelete(QStringLiteral("Usuario"), Usuario);
    const ArrayString campos{QStringLiteral("Usuario"),   QStringLiteral("Menu"),     QStringLiteral("Cadastro"),
                             QStringLiteral("Alteracao"), QStringLiteral("Pesquisa"), QStringLiteral("Exclusao")};
    for (const ArrayString& l : opcoes) {
      if (!ok) break;
      q.rAppendPOST(campos, ArrayString{Usuario} + l.mid(0, 5), true);
      ok = fV2 && fV2->GravacaoOK;
    }
    ok = ok && t.Confirmar();
    Erro = t.Erro();
  } catch (...) {
    ok = false;
  }
  return ok;
}

bool TfrmSenhaACESSOnew::rSalvar() {
  if (!rPodeGRAVAR()) return false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QString erro;
  const bool ok = rGravarDIREITOS(erro);
  QApplication::restoreOverrideCursor();
  if (!ok) rMenBIGaviso(erro.isEmpty() ? QStringLiteral("NÃO  FOI  POSSIVEL  GRAVAR  AS  OPÇÕES  DO  USUARIO") : erro);
  return ok;
}

void TfrmSenhaACESSOnew::sbALLClick() {
  if (rMenSmallSIMnao(QStringLiteral("Deseja  marcar  TODAS  AS  OPÇÕES ..")))
    CheckBoxMainMenu->SetCheckBoxMarcados(ckAll);
}

void TfrmSenhaACESSOnew::sbNoneClick() {
  if (rMenSmallSIMnao(QStringLiteral("Deseja  DESMARCAR  TODAS  AS  OPÇÕES ..")))
    CheckBoxMainMenu->SetCheckBoxMarcados(ckNone);
}

void TfrmSenhaACESSOnew::sbAplicarClick() {
  if (!rMenSmallSIMnao(QStringLiteral("Confirma  as  OPÇÕES  SELECIONADAS .."))) return;
  // A host that saves the user writes the rights inside that save.
  if (rAplicar)
    rAplicar();
  else
    rSalvar();
}

void TfrmSenhaACESSOnew::sbCancelClick() {
  if (rCancelar && !rCancelar()) return;
  if (rMenSmallSIMnao(QStringLiteral("Salvar  as  OPÇÕES  SELECIONADAS  antes  de  sair ??"))) rSalvar();
  close();
}

void rShowSenhaACESSOnew(const QString& Usuario) {
  if (!frmSenhaACESSOnew) {
    frmSenhaACESSOnew = new TfrmSenhaACESSOnew;
    NegociosESTADO.JanelasCADASTROs << frmSenhaACESSOnew.data();
  }
  frmSenhaACESSOnew->rCarregar(Usuario);
  frmSenhaACESSOnew->show();
}
