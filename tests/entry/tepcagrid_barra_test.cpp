// The search grid with the form's edit bar over the system's fCliente and fEndFisc: a
// chosen row loaded by the bar, the navigation the grid lends the bar, a row handed to a
// string grid as its next line, and a delete that takes the item rows with it.
#include "entry/barra/tepcagrid.h"
#include "entry/grade/tsg.h"
#include "tests/entry/barra_fixture.h"
#include "tests/support/celulas.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

class GradeBARRA : public BarraTest {
protected:
  TEpcaGRID* grade(quint32 botoes = 8079) {
    auto* g = new TEpcaGRID(form);
    g->setTabelaORIGEM("fCliente;oNUM_CLIENTE");
    g->setCAMPOS({"Nº;NUM_CLIENTE;N;8;0;", "Razão social;RAZ_SOCIAL;C;60;0;", "Fone;FONE;C;32;0;"});
    g->rSetVerBOTOES(botoes);
    g->setGeometry(200, 0, 420, 340);
    g->show();
    return g;
  }
  void naLINHA(TEpcaGRID* g, int l) { g->DBG->setCurrentIndex(g->DBG->model()->index(l, 1)); }
};

}  // namespace

TEST_F(GradeBARRA, ARowChosenIsLoadedByTheBarAndTheBarMovesTheGrid) {
  cliente(7, "ANA", "U7");
  cliente(8, "BETO", "U8");
  cliente(9, "CARLA", "U9");
  montarFORMULARIO();
  TEpcaGRID* g = grade();
  g->setEpcaBARRA(barra);
  g->rInicializacao();
  naLINHA(g, 1);
  QTest::mouseDClick(g->DBG->viewport(), Qt::LeftButton, {}, g->DBG->visualRect(g->DBG->model()->index(1, 1)).center());
  EXPECT_EQ(slotBARRA().EPCA, "P");
  EXPECT_EQ(razao->ME->text(), "BETO");
  EXPECT_TRUE(mensagens().isEmpty());

  // The bar's navigation moves the grid and loads the row it lands on.
  ASSERT_TRUE(barra->GoTO_NEXT);
  barra->GoTO_NEXT();
  EXPECT_EQ(razao->ME->text(), "CARLA");
  barra->GoTO_FIRST();
  EXPECT_EQ(razao->ME->text(), "ANA");
  barra->GoTO_LAST();
  EXPECT_EQ(razao->ME->text(), "CARLA");
  barra->GoTO_PRIOR();
  EXPECT_EQ(razao->ME->text(), "BETO");
}

TEST_F(GradeBARRA, ARowGoesToTheStringGridAsItsNextLine) {
  cliente(7, "ANA", "U7");
  cliente(8, "BETO", "U8");
  montarFORMULARIO();
  auto* sg = new TSG(form);
  sg->rSetInfoDIGITEcols({"Cliente;NUM_CLIENTE;N;8;0;", "Nome;RAZ_SOCIAL;C;30;0;"});
  TEpcaGRID* g = grade();
  g->setDigiteSG(sg);
  naLINHA(g, 1);
  g->sbSelectClick();
  naLINHA(g, 0);
  g->sbSelectClick();
  EXPECT_EQ(sg->rGetCELL(sg->RowINI, "RAZ_SOCIAL"), "BETO");
  EXPECT_EQ(sg->rGetCELL(sg->RowINI + 1, "RAZ_SOCIAL"), "ANA");
  EXPECT_EQ(slotBARRA().EPCA, "");
}

TEST_F(GradeBARRA, ADeleteTakesTheItemRowsInOneGo) {
  cliente(7, "ANA", "U7", 2);
  cliente(8, "BETO", "U8", 1);
  montarFORMULARIO();
  TEpcaGRID* g = grade(8079 | rBitBOTAO(verExcluir) | rBitBOTAO(verExcluirALL));
  g->TableITENs = "fEndFisc;oNUM_CLIENTE";
  naLINHA(g, 0);
  nao();
  g->sbExcluirClick();
  EXPECT_EQ(linhas("SELECT COUNT(*) FROM FENDFISC"), QStringList{"3"});
  sim();
  g->sbExcluirClick();
  EXPECT_EQ(linhas("SELECT NUM_CLIENTE FROM FCLIENTE"), QStringList{"8"});
  EXPECT_EQ(linhas("SELECT NUM_CLIENTE FROM FENDFISC"), QStringList{"8"});
  EXPECT_EQ(mensagens().last(), QStringLiteral("Confirma  a  EXCLUSÃO  DO  REGISTRO ??"));
}

// A row deleted from the list of a form with an edit bar goes as the bar's delete takes
// it: the client and his address rows in one action, the other client untouched; the
// list is read again, and the form that showed the client is cleared.
TEST_F(GradeBARRA, AListDeleteTakesWhatTheBarsDeleteTakes) {
  cliente(7, "ANA", "U7", 2);
  cliente(8, "BETO", "U8", 1);
  montarFORMULARIO();
  TEpcaGRID* g = grade(8079 | rBitBOTAO(verExcluir));
  g->setEpcaBARRA(barra);
  g->rInicializacao();
  naLINHA(g, 0);
  g->sbSelectClick();
  ASSERT_EQ(razao->ME->text(), "ANA");
  sim();
  g->sbExcluir->click();
  EXPECT_EQ(linhas("SELECT NUM_CLIENTE FROM FCLIENTE"), QStringList{"8"});
  EXPECT_EQ(linhas("SELECT NUM_CLIENTE, ITEM FROM FENDFISC"), QStringList{"8|1"});
  EXPECT_EQ(g->DBG->model()->rowCount(), 1);
  EXPECT_EQ(razao->ME->text(), "");
  EXPECT_EQ(slotBARRA().IdentificadorUNIVERSAL, "");
  EXPECT_EQ(mensagens(), QStringList{"Confirma  a  EXCLUSÃO  DO  REGISTRO ??"});
}

// The list's delete asks for the bar's delete right: a logged user without it, or whose
// rights of the form's menu option are not known, is refused in the bar's words and
// nothing goes; with it the client goes.
TEST_F(GradeBARRA, AListDeleteNeedsTheBarsDeleteRight) {
  cliente(7, "ANA", "U7", 1);
  montarFORMULARIO();
  TEpcaGRID* g = grade(8079 | rBitBOTAO(verExcluir));
  g->setEpcaBARRA(barra);
  g->rInicializacao();
  ComSENHAsys = true;
  MenuDIREITOs = {MENU_UTIL{0, false, true, true, true}};
  const QString recusa = "O  SEU  USUÁRIO  NÃO  TEM  PERMISSÃO  PARA  EXCLUIR / APAGAR  ESSE  CADASTRO";
  for (const qint32 menu : {0, 3}) {
    SCOPED_TRACE(menu);
    barra->NUM_MENU = menu;
    g->NUM_MENU = menu;
    boxes.clear();
    sim();
    g->sbExcluir->click();
    EXPECT_EQ(mensagens(), QStringList{recusa});
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM FCLIENTE"), QStringList{"1"});
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM FENDFISC"), QStringList{"1"});
  }
  MenuDIREITOs[0].EXCLUSAO = true;
  barra->NUM_MENU = 0;
  g->NUM_MENU = 0;
  boxes.clear();
  sim();
  g->sbExcluir->click();
  EXPECT_EQ(linhas("SELECT COUNT(*) FROM FCLIENTE"), QStringList{"0"});
  EXPECT_EQ(linhas("SELECT COUNT(*) FROM FENDFISC"), QStringList{"0"});
}

// A cell typed into the form's own list over the client the form shows is this screen's
// own write: it is stored, the form shows the value written (the user's typing elsewhere
// on the form stays), and the form's save stores both, never refused as another
// workstation's change. A row of the client another workstation saved since the form's
// load is still its change: the form's save is refused and that row stays as it stored it.
TEST_F(GradeBARRA, ACellTypedIntoTheListOfTheClientShownIsTheFormsOwnWrite) {
  const QString outra = QStringLiteral("O  REGISTRO  FOI  ALTERADO  EM  OUTRA  ESTAÇÃO  DEPOIS  DE  CARREGADO");
  cliente(7, "ANA", "U7", 1);
  montarFORMULARIO();
  TEpcaGRID* g = grade();
  g->setCamposEDITAR("TODOS");
  g->setEpcaBARRA(barra);
  g->rInicializacao();
  for (const bool outraESTACAO : {false, true}) {
    SCOPED_TRACE(outraESTACAO ? "the address saved at another workstation" : "nothing saved elsewhere");
    sql("UPDATE FCLIENTE SET RAZ_SOCIAL = 'ANA', FONE = '7-7'");
    sql("UPDATE FENDFISC SET RUA = 'RUA 1'");
    barra->rClear();
    g->DBG->rRefresh();
    naLINHA(g, 0);
    g->sbSelectClick();
    ASSERT_EQ(razao->ME->text(), "ANA");
    fone->ME->rSet("5555");
    if (outraESTACAO) sql("UPDATE FENDFISC SET RUA = 'RUA B'");
    boxes.clear();
    rDigitarNAlista(g->DBG, 0, "RAZ_SOCIAL", "ANA MARIA");
    if (HasFatalFailure()) return;
    EXPECT_EQ(linhas("SELECT RAZ_SOCIAL, FONE FROM FCLIENTE"), QStringList{"ANA MARIA|7-7"});
    EXPECT_EQ(razao->ME->text().trimmed(), "ANA MARIA");
    EXPECT_EQ(fone->ME->text().trimmed(), "5555");
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(" | ").toStdString();

    nao();  // "CARREGAR  O  REGISTRO  NOVAMENTE ???"
    EXPECT_EQ(barra->rSalvar(false, false, false), !outraESTACAO) << mensagens().join(" | ").toStdString();
    if (outraESTACAO) {
      ASSERT_EQ(mensagens().size(), 1);
      EXPECT_TRUE(mensagens()[0].startsWith(outra)) << mensagens()[0].toStdString();
      EXPECT_EQ(linhas("SELECT RAZ_SOCIAL, FONE FROM FCLIENTE"), QStringList{"ANA MARIA|7-7"});
      EXPECT_EQ(linhas("SELECT RUA FROM FENDFISC"), QStringList{"RUA B"});
    } else {
      EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(" | ").toStdString();
      EXPECT_EQ(linhas("SELECT RAZ_SOCIAL, FONE FROM FCLIENTE"), QStringList{"ANA MARIA|5555"});
    }
  }
}
