// The search grid with the form's edit bar over the system's fCliente and fEndFisc: a
// chosen row loaded by the bar, the navigation the grid lends the bar, a row handed to a
// string grid as its next line, and a delete that takes the item rows with it.
#include "entry/barra/tepcagrid.h"
#include "entry/grade/tsg.h"
#include "tests/entry/barra_fixture.h"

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
