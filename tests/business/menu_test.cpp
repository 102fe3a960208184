// Every register routine reached from the real main menu: triggering its item shows its
// form (the lists, their preview), never the "not available" box.
#include "app/menuprincipal.h"
#include "business/cadastros/tfrmclientepfsimples.h"
#include "entry/barra/tepcabarra.h"
#include "entry/grade/tdigsg.h"
#include "entry/grade/tsg.h"
#include "tests/support/falhabanco.h"
#include "tests/business/cadastros_fixture.h"
#include "tests/support/itemmenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

// Both tests fire the main menu's own actions and judge the outcome by the windows left visible
// and by the requests the boxes have noted. The business forms are installed before the menu bar
// is built, and the path of captions picks the action. The first test walks a table of paths and
// expected titles. The second keeps a form open across two clicks to see which rights it holds
// after the second one fails.
TEST_F(CadastrosTest, EachRegisterRoutineShowsItsFormFromTheMainMenu) {
  rInstalarNEGOCIO();
  QMenuBar barra;
  rCriarMainMENU(&barra, true, false, rMainMenuClick);
  struct Caso {
    QStringList caminho;
    const char* titulo;  // the window shown, or the preview's caption
  } casos[] = {
      {{"Cadastros", "CLIENTES"}, "Manipulando  o  cadastro  de  CLIENTES"},
      {{"Cadastros", "Fornecedores"}, "Manipulando  o  cadastro  de  FORNECEDORES"},
      {{"Util", "Cadastros", "Pessoal / equipe"}, "Manipulando  o  cadastro  de  PESSOAL ( funcionario )"},
      {{"Util", "Cadastros", "Motoristas"}, "Manipulando  o  cadastro  de  MOTORISTAs"},
      {{"Util", "Cadastros", "Agencias"}, "Manipulando  o  cadastro  de  AGENCIAS  e  seus  clientes"},
      {{"Util", "Cadastros", "Grupos"}, "Manipulando  o  cadastro  de  GRUPOS"},
      {{"Util", "Cadastros", "Mão de obra externa"}, "Manipulando  o  cadastro  de  mão  de  obra  externa"},
      {{"Util", "Cadastros", "DADOs da sua empresa"}, "Preencha  aqui  os  dados  da  sua  empresa"},
      {{"Util", "Senhas", "Cadastrar SENHAs / USUARIO"}, "Manipulando  o  cadastro  de  SENHAs ( usuarios )"},
      {{"Relatórios", "CLIENTES"}, "Lista de CLIENTES .."},
      {{"Relatórios", "Fornecedores"}, "Lista de FORNECEDORES .."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caminho.join(" / ").toStdString());
    boxes.clear();
    QAction* a = rItemDOmenu(&barra, c.caminho);
    ASSERT_TRUE(a);
    a->trigger();
    const QString titulo = QString::fromUtf8(c.titulo);
    bool mostrado = false;
    // Forms opened by earlier cases may still be visible here. They can't satisfy a later case,
    // because every title in the table is different.
    for (QWidget* w : QApplication::topLevelWidgets())
      mostrado = mostrado || (w->isVisible() && w->windowTitle() == titulo);
    // The two list routines under "Relatórios" expect a preview caption rather than a window
    // title, so a match in either place counts as shown.
    for (const auto& p : boxes.requests()) {
      EXPECT_NE(p.text, TelaINDISPONIVELsys);
      mostrado = mostrado || (p.kind == "preview" && p.caption == titulo);
    }
    EXPECT_TRUE(mostrado);
  }
}

// A click on "CLIENTES" whose rights read fails is refused and told, and grants nothing:
// the clients form it opened before, for a user without the delete right, still deletes
// nothing.
TEST_F(CadastrosTest, AMenuClickWhoseRightsCannotBeReadGrantsNothingToTheOpenForm) {
  rInstalarNEGOCIO();
  // The menu key is the path "Cadastros" / "CLIENTES" run together in capitals. Only EXCLUSAO is
  // 'N', so the later refusal can come from that one right.
  sql("INSERT INTO FISENHA (USUARIO, MENU, CADASTRO, ALTERACAO, PESQUISA, EXCLUSAO) VALUES ('MARIA', "
      "'CADASTROSCLIENTES', 'S', 'S', 'S', 'N')");
  ComSENHAsys = true;
  UsuarioSYS = QStringLiteral("MARIA");
  QMenuBar barra;
  rCriarMainMENU(&barra, true, true, rMainMenuClick);
  QAction* clientes = rItemDOmenu(&barra, {"Cadastros", "CLIENTES"});
  ASSERT_TRUE(clientes && clientes->isEnabled());
  clientes->trigger();
  TfrmClientePFsimples* f = frmClientePFsimples;
  ASSERT_TRUE(f);
  por(f->dNUM_Cliente, "5");
  por(f->dRaz_Social, "ANA EVENTOS");
  f->dsgEMAIL->SG->rSetCELL(f->dsgEMAIL->SG->RowINI, "Email", "ana@x.com");
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();

  {
    // The rights table is unreadable only around the second click. It is readable again before the
    // delete is tried, so that refusal comes from the rights the form holds and not from a failing
    // read.
    FalhaBANCO falha(banco->arquivo());
    ASSERT_EQ(falha.Ilegivel(QStringLiteral("FISENHA")), QString());
    boxes.clear();
    clientes->trigger();
    ASSERT_EQ(falha.Legivel(QStringLiteral("FISENHA")), QString());
  }
  ASSERT_EQ(mensagens().size(), 1);
  EXPECT_TRUE(mensagens()[0].startsWith(
      QStringLiteral("NÃO  FOI  POSSIVEL  LER  AS  PERMISSÕES  DESTA  OPÇÃO ..  NADA  FOI  ABERTO")))
      << mensagens()[0].toStdString();

  // Client 5 is brought back first, so that the delete has a stored record to act on and the row
  // count below means something.
  buscar(f->dNUM_Cliente, "5");
  boxes.clear();
  boxes.pushButton(0);  // "CONFIRMA A EXCLUÇÃO DO REGISTRO ???", should it come
  f->EpcaBARRA1->sbEXCLUIRClick();
  EXPECT_EQ(linhas("SELECT COUNT(*) FROM FCLIENTE WHERE NUM_CLIENTE = 5"), QStringList({"1"}));
  EXPECT_EQ(mensagens(), QStringList({"O  SEU  USUÁRIO  NÃO  TEM  PERMISSÃO  PARA  EXCLUIR / APAGAR  ESSE  CADASTRO"}));
}
