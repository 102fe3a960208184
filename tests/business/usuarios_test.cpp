// The user register and its rights editor: required data, the password pair, the
// password kept as a hash the login verifies, a rename taking the rights along, and the
// rights written from the menu's check boxes and granted by the rights check; a deleted
// user's rights go with it.
#include "app/menuprincipal.h"
#include "business/acesso/tfrmsenhaacessonew.h"
#include "business/acesso/tfrmsenhacomusuario.h"
#include "core/seguranca/hashsenha.h"
#include "entry/barra/tdbg.h"
#include "entry/barra/tepcagrid.h"
#include "entry/combos/checkboxmenu.h"
#include "screens/tfrmsenhasys.h"
#include "tests/business/cadastros_fixture.h"

#include <QAbstractItemModel>
#include <QPushButton>

#include <functional>

namespace {

// The menus this installation offers: two record-entry options and two that are not.
const char* MenusTESTE =
    "CadastrosCLIENTES\\==\\CadastrosFornecedores\\==\\RelatóriosCLIENTES\\==\\"
    "UtilSenhasCadastrar SENHAs / USUARIO\\==\\UtilSenhasPermissões especiaisAceita valores abaixo do minimo\\==\\";

class Usuarios : public CadastrosTest {
protected:
  void SetUp() override {
    CadastrosTest::SetUp();
    if (HasFatalFailure()) return;
    MenusHABILITADOsSYS = QString::fromUtf8(MenusTESTE);
    rShowSENHAcomUSUARIO();
    f = frmSENHAcomUSUARIO;
    ticks(3);
  }
  void usuario(const QString& numero, const QString& nome, const QString& senha, const QString& confirma) {
    por(f->dNUM_FUNCIONARIO, numero);
    por(f->dUsuario, nome);
    por(f->dSENHA, senha);
    por(f->dConfirmaSENHA, confirma);
  }
  QStringList direitos(const QString& u) const {
    return linhas("SELECT MENU, CADASTRO, ALTERACAO, PESQUISA, EXCLUSAO FROM FISENHA WHERE USUARIO = '" + u +
                  "' ORDER BY MENU");
  }
  TfrmSENHAcomUSUARIO* f = nullptr;
};

}  // namespace

TEST_F(Usuarios, RequiredDataAndTheConfirmationStopTheSave) {
  usuario("1", "ZE", "", "");
  EXPECT_FALSE(salvar(f->EpcaBARRA1));
  usuario("1", "", "abc", "abc");
  EXPECT_FALSE(salvar(f->EpcaBARRA1));
  const QString obrigatorios = "Usuário, senha  e  confirmação  da  senha  SÃO  DADOS  OBRIGATÓRIOS";
  EXPECT_EQ(mensagens(), QStringList({obrigatorios, obrigatorios}));
  // Nor does the rights panel open.
  boxes.clear();
  f->sbMENUs->click();
  EXPECT_EQ(mensagens(), QStringList({obrigatorios}));
  EXPECT_EQ(f->height(), 364);

  boxes.clear();
  usuario("1", "ZE", "abc", "abd");
  EXPECT_FALSE(salvar(f->EpcaBARRA1));
  EXPECT_EQ(mensagens(), QStringList({"A  SENHA  NÃO  CONFERE, TENTE  NOVAMENTE .."}));
  EXPECT_TRUE(linhas("SELECT USUARIO FROM FSENHA").isEmpty());
}

// With the bar's own questions on, a password pair that differs is told before any
// question about the save it stops.
TEST_F(Usuarios, TheConfirmationIsCheckedBeforeTheSaveIsAskedAbout) {
  usuario("1", "ZE", "abc", "abd");
  EXPECT_FALSE(f->EpcaBARRA1->rSalvar());
  EXPECT_EQ(mensagens(), QStringList({"A  SENHA  NÃO  CONFERE, TENTE  NOVAMENTE .."}));
  EXPECT_TRUE(linhas("SELECT USUARIO FROM FSENHA").isEmpty());
}

// No column keeps the password as typed; the login takes it; a user found again shows
// empty edits and keeps the stored password when saved without typing one.
TEST_F(Usuarios, ThePasswordIsKeptAsAHashTheLoginVerifies) {
  usuario("1", "ZE", "abc", "abc");
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  const QStringList r = linhas("SELECT NUM_FUNCIONARIO, USUARIO, SENHA, COALESCE(CONFIRMASENHA, '') FROM FSENHA");
  ASSERT_EQ(r.size(), 1);
  const QStringList c = r[0].split('|');
  EXPECT_EQ(c.mid(0, 2), QStringList({"1", "ZE"}));
  EXPECT_TRUE(rUTILsenhaEhHASH(c[2]));
  EXPECT_EQ(c[3], "");
  // The password is in no column; the hash's own letters may spell it by chance.
  for (const QString& coluna : r[0].split('|')) {
    if (coluna != c[2]) {
      EXPECT_FALSE(coluna.contains("abc", Qt::CaseInsensitive));
    }
  }
  EXPECT_NE(c[2].toLower(), "abc");
  EXPECT_TRUE(rSenhaOK("ze", "abc"));
  EXPECT_FALSE(rSenhaOK("ZE", "abd"));

  buscar(f->dNUM_FUNCIONARIO, "1");
  EXPECT_EQ(f->dUsuario->ME->text(), "ZE");
  EXPECT_TRUE(f->dSENHA->ME->text().isEmpty());
  EXPECT_TRUE(f->dConfirmaSENHA->ME->text().isEmpty());
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  EXPECT_EQ(linhas("SELECT SENHA FROM FSENHA"), QStringList({c[2]}));
  EXPECT_TRUE(rSenhaOK("ZE", "abc"));
}

// A new user opens with every option ticked; "Aplicar" saves the user and writes one row
// per option, the four rights "S" only for record-entry options; the rights check then
// grants them; an unticked option's row goes; a rename takes the rows along.
TEST_F(Usuarios, RightsAreWrittenFromTheMenuAndFollowARename) {
  usuario("1", "ZE", "abc", "abc");
  f->sbMENUs->click();
  EXPECT_EQ(f->height(), 458);
  TfrmSenhaACESSOnew* e = frmSenhaACESSOnew;
  ASSERT_TRUE(e);
  EXPECT_EQ(e->parentWidget(), f->pMENU);
  EXPECT_EQ(e->Usuario, "ZE");
  const AArrayString todas = e->rOpcoes();
  ASSERT_FALSE(todas.isEmpty());

  boxes.pushButton(0);  // "Confirma  as  OPÇÕES  SELECIONADAS .."
  e->sbAplicar->click();
  EXPECT_EQ(f->height(), 364);
  EXPECT_EQ(linhas("SELECT USUARIO FROM FSENHA"), QStringList({"ZE"}));
  const QStringList escritos = direitos("ZE");
  EXPECT_EQ(escritos.size(), todas.size()) << mensagens().join("|").toStdString();
  EXPECT_TRUE(escritos.contains("CADASTROSCLIENTES|S|S|S|S")) << escritos.join('\n').toStdString();
  EXPECT_TRUE(escritos.contains("RELATÓRIOSCLIENTES|N|N|N|N")) << escritos.join('\n').toStdString();
  EXPECT_TRUE(escritos.contains("UTILSENHASPERMISSÕES ESPECIAISACEITA VALORES ABAIXO DO MINIMO|N|N|N|N"));

  UsuarioSYS = "ZE";
  EXPECT_TRUE(rAcessoUsuarioMENU("CADASTROSCLIENTES", -1));
  EXPECT_TRUE(rAcessoUsuarioMENU("RelatóriosCLIENTES", -1));
  EXPECT_FALSE(rAcessoUsuarioMENU("CADASTROSPRODUTOS", -1));

  // Reopened: ticked from the rows; "Nenhum" and "Aplicar" leave no row.
  buscar(f->dNUM_FUNCIONARIO, "1");
  f->sbMENUs->click();
  boxes.clear();
  boxes.pushButton(0);
  e->sbNone->click();
  EXPECT_TRUE(e->rOpcoes().isEmpty());
  boxes.pushButton(0);
  e->sbAplicar->click();
  EXPECT_TRUE(direitos("ZE").isEmpty());
  EXPECT_FALSE(rAcessoUsuarioMENU("CADASTROSCLIENTES", -1));

  // A renamed user's rows go with it.
  sql("INSERT INTO FISENHA (IDENTIFICADORUNIVERSAL, USUARIO, MENU, CADASTRO, ALTERACAO, PESQUISA, EXCLUSAO) "
      "VALUES ('R1', 'ZE', 'CADASTROSCLIENTES', 'S', 'S', 'S', 'S')");
  buscar(f->dNUM_FUNCIONARIO, "1");
  por(f->dUsuario, "JOSE");
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  EXPECT_EQ(linhas("SELECT USUARIO FROM FSENHA"), QStringList({"JOSE"}));
  EXPECT_TRUE(direitos("ZE").isEmpty());
  EXPECT_EQ(direitos("JOSE"), QStringList({"CADASTROSCLIENTES|S|S|S|S"}));
  EXPECT_TRUE(rSenhaOK("JOSE", "abc"));
}

// Rights that cannot be read are not shown as every right, and "Aplicar" replaces
// nothing: applied, every right would have been granted.
TEST_F(Usuarios, RightsThatCannotBeReadAreNeitherShownAsEveryRightNorReplaced) {
  sql("DROP TABLE FISENHA");
  usuario("1", "ZE", "abc", "abc");
  f->sbMENUs->click();
  TfrmSenhaACESSOnew* e = frmSenhaACESSOnew;
  ASSERT_TRUE(e);
  EXPECT_TRUE(e->rOpcoes().isEmpty());
  boxes.clear();
  boxes.pushButton(0);
  boxes.pushButton(0);
  e->sbAplicar->click();
  EXPECT_TRUE(
      mensagens().contains(QStringLiteral("NÃO  FOI  POSSIVEL  LER  AS  OPÇÕES  DO  USUARIO ..  NADA  FOI  GRAVADO")))
      << mensagens().join('|').toStdString();
}

// Docked, "Cancelar" only closes the panel; on its own it asks whether to save.
TEST_F(Usuarios, CancelClosesTheDockedPanelWithoutAsking) {
  usuario("1", "ZE", "abc", "abc");
  f->sbMENUs->click();
  frmSenhaACESSOnew->sbCancel->click();
  EXPECT_TRUE(mensagens().isEmpty());
  EXPECT_EQ(f->height(), 364);

  rShowSenhaACESSOnew("MARIA");
  frmSenhaACESSOnew->rCancelar = nullptr;
  boxes.pushButton(1);
  frmSenhaACESSOnew->sbCancel->click();
  EXPECT_EQ(mensagens(), QStringList({"Salvar  as  OPÇÕES  SELECIONADAS  antes  de  sair ??"}));
  EXPECT_TRUE(direitos("MARIA").isEmpty());
}

// "Aplicar" keeps the user and its rights together: rights the database refuses undo the
// user's save as well, and the user is told.
TEST_F(Usuarios, RightsTheDatabaseRefusesUndoTheUsersSave) {
  sql("CREATE EXCEPTION DIREITO_RECUSADO 'direito recusado'");
  sql("CREATE TRIGGER FISENHA_RECUSA FOR FISENHA BEFORE INSERT AS BEGIN "
      "IF (NEW.MENU STARTING WITH 'RELAT') THEN EXCEPTION DIREITO_RECUSADO; END");
  usuario("1", "ZE", "abc", "abc");
  f->sbMENUs->click();
  TfrmSenhaACESSOnew* e = frmSenhaACESSOnew;
  ASSERT_TRUE(e);
  boxes.clear();
  boxes.pushButton(0);  // "Confirma  as  OPÇÕES  SELECIONADAS .."
  e->sbAplicar->click();
  EXPECT_TRUE(mensagens().contains(QStringLiteral("NÃO  FOI  POSSIVEL  SALVAR  O  REGISTRO")))
      << mensagens().join('|').toStdString();
  EXPECT_TRUE(linhas("SELECT USUARIO FROM FSENHA").isEmpty());
  EXPECT_TRUE(direitos("ZE").isEmpty());
  // What was typed stays, to be applied again.
  EXPECT_EQ(f->dUsuario->ME->text(), "ZE");
}

// A user deleted, from the register's bar or from its list, takes its rights along in
// the same delete: a new user given the same name starts with none, and another user's
// rights stay. Rights the database refuses to delete keep the user as well.
TEST_F(Usuarios, ADeletedUsersRightsGoWithItAndANewUserOfTheNameHasNone) {
  const auto direito = [this](const QString& u, const QString& menu) {
    sql("INSERT INTO FISENHA (IDENTIFICADORUNIVERSAL, USUARIO, MENU, CADASTRO, ALTERACAO, PESQUISA, EXCLUSAO) "
        "VALUES (?, ?, ?, 'S', 'S', 'S', 'S')",
        {u + menu, u, menu});
  };
  const auto pelaBARRA = [this] {
    buscar(f->dNUM_FUNCIONARIO, "1");
    boxes.pushButton(0);  // "CONFIRMA A EXCLUÇÃO DO REGISTRO ???"
    f->EpcaBARRA1->sbEXCLUIRClick();
  };
  const auto pelaLISTA = [this] {
    TEpcaGRID* g = f->egPESQUISA;
    g->rInicializacao();
    QAbstractItemModel* m = g->DBG->model();
    ASSERT_TRUE(m);
    for (int r = 0; r < m->rowCount(); ++r)
      for (int c = 0; c < m->columnCount(); ++c)
        if (m->index(r, c).data().toString().trimmed() == "ZE") g->DBG->setCurrentIndex(m->index(r, c));
    boxes.pushButton(0);  // "Confirma  a  EXCLUSÃO  DO  REGISTRO ??"
    g->sbExcluirClick();
  };
  const std::pair<const char*, std::function<void()>> caminhos[] = {{"bar", pelaBARRA}, {"list", pelaLISTA}};
  for (const auto& [nome, apagar] : caminhos) {
    SCOPED_TRACE(nome);
    sql("DELETE FROM FSENHA");
    sql("DELETE FROM FISENHA");
    f->EpcaBARRA1->rClear();
    usuario("1", "ZE", "abc", "abc");
    ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
    usuario("2", "ANA", "xyz", "xyz");
    ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
    direito("ZE", "CADASTROSCLIENTES");
    direito("ZE", "UTILSENHASCADASTRAR SENHAS / USUARIO");
    direito("ANA", "CADASTROSCLIENTES");
    boxes.clear();
    apagar();
    EXPECT_EQ(linhas("SELECT USUARIO FROM FSENHA"), QStringList({"ANA"})) << mensagens().join('|').toStdString();
    EXPECT_TRUE(direitos("ZE").isEmpty());
    EXPECT_EQ(direitos("ANA"), QStringList({"CADASTROSCLIENTES|S|S|S|S"}));

    // Someone else given the name, without the rights editor.
    f->EpcaBARRA1->rClear();
    usuario("3", "ZE", "novo", "novo");
    ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
    EXPECT_TRUE(direitos("ZE").isEmpty());
    UsuarioSYS = "ZE";
    EXPECT_FALSE(rAcessoUsuarioMENU("CADASTROSCLIENTES", -1));
  }

  // The rights and the user are one delete: rights that cannot go keep the user.
  sql("CREATE EXCEPTION DIREITO_FICA 'o direito fica'");
  sql("CREATE TRIGGER FISENHA_FICA FOR FISENHA BEFORE DELETE AS BEGIN EXCEPTION DIREITO_FICA; END");
  sql("DELETE FROM FSENHA WHERE USUARIO = 'ZE'");
  f->EpcaBARRA1->rClear();
  usuario("1", "ZE", "abc", "abc");
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  direito("ZE", "CADASTROSCLIENTES");
  boxes.clear();
  pelaBARRA();
  EXPECT_EQ(linhas("SELECT USUARIO FROM FSENHA ORDER BY USUARIO"), QStringList({"ANA", "ZE"}));
  EXPECT_EQ(direitos("ZE"), QStringList({"CADASTROSCLIENTES|S|S|S|S"}));
  EXPECT_GT(mensagens().size(), 1) << mensagens().join('|').toStdString();
}

// A user named with more than 30 characters keeps its rights under its whole name: the
// rights check grants them to it alone, and another long name sharing its first 30
// characters neither takes them nor has its own rewritten by them. Before, both names'
// rights rows were kept under the same 30 characters.
TEST_F(Usuarios, LongUserNamesKeepTheirOwnRights) {
  const QString comum = QStringLiteral("COORDENACAO DE EVENTOS CAMPINA");  // 30 characters
  const QString ana = comum + QStringLiteral("S ANA PAULA"), bia = comum + QStringLiteral("S BEATRIZ DE SOUZA");
  ASSERT_EQ(comum.size(), 30);
  const auto aplicar = [this](const QString& numero, const QString& nome, bool todos) {
    f->EpcaBARRA1->rClear();
    usuario(numero, nome, "abc", "abc");
    f->sbMENUs->click();
    TfrmSenhaACESSOnew* e = frmSenhaACESSOnew;
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Usuario, nome);
    boxes.pushButton(0);  // "Deseja  ..  TODAS  AS  OPÇÕES .."
    (todos ? e->sbALL : e->sbNone)->click();
    boxes.pushButton(0);  // "Confirma  as  OPÇÕES  SELECIONADAS .."
    e->sbAplicar->click();
  };
  aplicar("1", ana, true);
  aplicar("2", bia, false);
  aplicar("3", comum, false);

  EXPECT_EQ(linhas("SELECT USUARIO FROM FSENHA ORDER BY USUARIO"), QStringList({comum, ana, bia}));
  EXPECT_EQ(linhas("SELECT DISTINCT USUARIO FROM FISENHA"), QStringList{ana}) << mensagens().join('|').toStdString();
  EXPECT_TRUE(direitos(ana).contains("CADASTROSCLIENTES|S|S|S|S")) << direitos(ana).join('\n').toStdString();
  const struct {
    QString usuario;
    bool pode;
  } casos[] = {{ana, true}, {bia, false}, {comum, false}};
  for (const auto& c : casos) {
    UsuarioSYS = c.usuario;
    EXPECT_EQ(rAcessoUsuarioMENU("CADASTROSCLIENTES", -1), c.pode) << c.usuario.toStdString();
  }
}

// A user name that reaches its entry in lower case (typed over by the program, or stored
// so by an older installation) is saved with its password, and the login takes it. Before,
// the row was looked for after its write by the name as shown, which the write had stored
// upper-cased, and the save was refused with "NÃO  FOI  POSSIVEL  GRAVAR  A  SENHA  DO  USUARIO".
TEST_F(Usuarios, AUserNameInLowerCaseIsSavedWithItsPassword) {
  usuario("1", "ze", "abc", "abc");
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('|').toStdString();
  const QStringList r = linhas("SELECT USUARIO, SENHA FROM FSENHA");
  ASSERT_EQ(r.size(), 1);
  EXPECT_TRUE(rUTILsenhaEhHASH(r[0].section('|', 1)));
  EXPECT_TRUE(rSenhaOK("ZE", "abc"));

  // Stored in lower case, loaded and given a new password.
  sql("UPDATE FSENHA SET USUARIO = 'maria', NUM_FUNCIONARIO = 2");
  f->EpcaBARRA1->rClear();
  buscar(f->dNUM_FUNCIONARIO, "2");
  ASSERT_EQ(f->dUsuario->ME->text().trimmed(), "maria");
  por(f->dSENHA, "xyz");
  por(f->dConfirmaSENHA, "xyz");
  boxes.clear();
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  EXPECT_EQ(linhas("SELECT COUNT(*) FROM FSENHA"), QStringList{"1"});
  EXPECT_TRUE(rSenhaOK("MARIA", "xyz"));
}
