/*
 * Edits which menu options a user may open, and with which rights, as check boxes over a copy of
 * the main menu. rCarregar turns the user's rows in fISenha into box states, and rGravarDIREITOS
 * later brings the rows in line with the boxes inside one transaction. DireitosLIDOs ties the two
 * together: when the last load could not read the rows, rPodeGRAVAR stops rSalvar. The window is
 * kept between uses, so rCarregar must run for each user before it is shown.
 */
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
#include <QHash>
#include <QSet>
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
  // The menu is filled before rInicializa. Once JaInicializou is true, a later load keeps the menu
  // and changes only the marks.
  if (!CheckBoxMainMenu->JaInicializou) {
    rCriarMainMENU(CheckBoxMainMenu->MainMenu, false, true);
    CheckBoxMainMenu->rInicializa();
  }
  AArrayString linhas;
  // Cleared before the read, so a result left from the previous user cannot permit saving for this
  // one.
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
        // The order matters: the path comes first, then the four rights in the same order as
        // direitos in rGravarDIREITOS.
        linhas.append({q.rAsString(QStringLiteral("Menu"), true), q.rAsString(QStringLiteral("Cadastro"), true),
                       q.rAsString(QStringLiteral("Alteracao"), true), q.rAsString(QStringLiteral("Pesquisa"), true),
                       q.rAsString(QStringLiteral("Exclusao"), true)});
      }
  } catch (...) {
    // The exception may come from the row loop, after the select had already set this to true. A
    // half-read list must not count as complete.
    DireitosLIDOs = false;
    rAvisarFALHAexcecao(lcNegocios, QStringLiteral("Select * From fISenha"));
  }
  if (!DireitosLIDOs) {
    // Rights that could not be read are not shown as every right: applied, they would
    // give the user the whole menu.
    qCWarning(lcNegocios) << "os direitos de" << Usuario << "não foram lidos";
    CheckBoxMainMenu->SetCheckBoxMarcados(ckNone);
  } else if (linhas.isEmpty()) {
    // A user without any row in fISenha is shown with every option marked.
    CheckBoxMainMenu->SetCheckBoxMarcados(ckAll);
  } else {
    CheckBoxMainMenu->OpcoesSELECT = linhas;
    CheckBoxMainMenu->SetCheckBoxMarcados(ckSelect);
  }
}

AArrayString TfrmSenhaACESSOnew::rOpcoes() const {
  AArrayString opcoes;
  CheckBoxMainMenu->rOpcoesSELECT(opcoes);
  // Paths are given in upper case, the form in which rGravarDIREITOS compares them.
  for (ArrayString& l : opcoes)
    if (!l.isEmpty()) l[0] = rUTILmaiusculo(l[0]);
  return opcoes;
}

// After a failed read the boxes stand at none, and saving them would delete the row of each option
// shown. A blank user is refused without a message, unread rights with one.
bool TfrmSenhaACESSOnew::rPodeGRAVAR() const {
  if (rUTILisEMPTY(Usuario)) return false;
  if (DireitosLIDOs) return true;
  rMenBIGaviso(QStringLiteral("NÃO  FOI  POSSIVEL  LER  AS  OPÇÕES  DO  USUARIO ..  NADA  FOI  GRAVADO"));
  return false;
}

// Works in two passes: rows already stored are deleted or edited, then marked options without a
// row are appended. The first failure turns ok false, which ends both loops and leaves the
// transaction unconfirmed. The caller must have asked rPodeGRAVAR first, as rSalvar does, because
// DireitosLIDOs is not looked at here.
bool TfrmSenhaACESSOnew::rGravarDIREITOS(QString& Erro) {
  // The options this menu shows, by path: their rows follow the boxes. The rows of
  // options it does not show (another installation's menu on the same database) stay.
  QHash<QString, TCheckBoxMainMenu::OpcaoMOSTRADA> mostradas;
  // QHash has no fixed order, so this list keeps the menu's order for the appends.
  QStringList ordem;
  for (const TCheckBoxMainMenu::OpcaoMOSTRADA& o : CheckBoxMainMenu->rOpcoesMOSTRADAs()) {
    const QString caminho = rUTILmaiusculo(o.Caminho);
    // Options without a path are left out, and of two with the same path the first one counts.
    if (caminho.isEmpty() || mostradas.contains(caminho)) continue;
    mostradas.insert(caminho, o);
    ordem << caminho;
  }
  const ArrayString direitos{QStringLiteral("Cadastro"), QStringLiteral("Alteracao"), QStringLiteral("Pesquisa"),
                             QStringLiteral("Exclusao")};
  bool ok = false;
  try {
    // Declared ahead of q, so q is destroyed before the transaction object, also when an exception
    // leaves the block.
    TransacaoTABELAS t(ArrayString{QStringLiteral("fISenha")});
    TQs q;
    q.rVERcreateQUERY();
    q.rInicializacao(QStringLiteral("fISenha"));
    ok = t.Iniciada() &&
         q.rExecSQL(QStringLiteral("Select * From fISenha Where Usuario =:ParamUSUARIO"), {Usuario}, false);
    // A row of a shown option: gone when its box is unchecked; its rights written only
    // where a box says otherwise (an option without rights boxes keeps the row's).
    QSet<QString> guardadas;
    for (q.rFirst(); ok && q.rNotEOF(); q.rNext()) {
      if (!rUTILigual(q.rAsString(QStringLiteral("Usuario"), true), Usuario)) continue;
      const QString caminho = rUTILmaiusculo(q.rAsString(QStringLiteral("Menu"), true));
      const auto o = mostradas.constFind(caminho);
      if (o == mostradas.cend()) continue;
      // Remembers that this path has a row, so the second pass does not append it again.
      guardadas.insert(caminho);
      if (!o->Marcada) {
        ok = q.rDelete();
        continue;
      }
      if (!o->ComDIREITOS) continue;
      ArrayString campos, valores;
      for (qsizetype d = 0; d < direitos.size(); ++d) {
        // Only "S" counts as granted; an empty text and "N" are equal here. With S, N, S and empty
        // stored and boxes S, S, S, N, only Alteracao differs, so campos holds that one name and
        // valores holds "S".
        const bool guardado = q.rAsString(direitos[d], true) == QStringLiteral("S");
        if (guardado != (o->Direitos.value(d) == QStringLiteral("S"))) {
          campos << direitos[d];
          valores << o->Direitos.value(d);
        }
      }
      // A row whose rights already agree with the boxes is not written at all.
      if (!campos.isEmpty()) ok = q.rEditPOST(campos, valores);
    }
    const ArrayString campos = ArrayString{QStringLiteral("Usuario"), QStringLiteral("Menu")} + direitos;
    for (const QString& caminho : std::as_const(ordem)) {
      if (!ok) break;
      const TCheckBoxMainMenu::OpcaoMOSTRADA& o = mostradas[caminho];
      if (!o.Marcada || guardadas.contains(caminho)) continue;
      // Names and values pair by position: user, path, then the rights in the order of direitos.
      q.rAppendPOST(campos, ArrayString{Usuario, caminho} + o.Direitos, true);
      // The outcome of the append is read from the shared fV2, so it must be checked before
      // another write. A null fV2 counts as failure.
      ok = fV2 && fV2->GravacaoOK;
    }
    ok = ok && t.Confirmar();
    // Taken on success and failure alike. After an exception this line is not reached and Erro
    // keeps what the caller put in it.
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
  // Restored before the message below, so the user does not answer it under the wait cursor.
  QApplication::restoreOverrideCursor();
  // The transaction's own text is preferred; the general one covers failures that left no text,
  // such as an exception.
  if (!ok) rMenBIGaviso(erro.isEmpty() ? QStringLiteral("NÃO  FOI  POSSIVEL  GRAVAR  AS  OPÇÕES  DO  USUARIO") : erro);
  return ok;
}

// Changes only the boxes; nothing reaches the table until the rights are saved. The same holds for
// sbNoneClick.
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
  // A host can veto leaving by returning false, which keeps the window open with its marks.
  // Without a rCancelar the question follows directly.
  if (rCancelar && !rCancelar()) return;
  if (rMenSmallSIMnao(QStringLiteral("Salvar  as  OPÇÕES  SELECIONADAS  antes  de  sair ??"))) rSalvar();
  close();
}

void rShowSenhaACESSOnew(const QString& Usuario) {
  if (!frmSenhaACESSOnew) {
    frmSenhaACESSOnew = new TfrmSenhaACESSOnew;
    NegociosESTADO.JanelasCADASTROs << frmSenhaACESSOnew.data();
  }
  // Loaded on each call, also when the window already exists, so marks left from another user are
  // replaced before it is shown.
  frmSenhaACESSOnew->rCarregar(Usuario);
  frmSenhaACESSOnew->show();
}
