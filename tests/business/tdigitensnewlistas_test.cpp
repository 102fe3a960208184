// The item frame's pick lists, kit explosion, row marks and row buttons, driven with
// clicks on the real lists, grid and buttons.
#include "tests/business/negocio_fixture.h"
#include "tests/support/falhabanco.h"

#include "entry/barra/tdbg.h"
#include "data/tqs.h"
#include "entry/barra/tepcagridmini.h"
#include "entry/grade/tsgmodelo.h"
#include "ui/caixas/boxes.h"

#include <QTabBar>
#include <QTest>
#include <QToolButton>

namespace {

// The helpers act on the frame and grid the fixture currently holds. They build on each other:
// listaNA leaves the wanted product as the list's current row, duploCLIQUElista clicks whatever
// row is current, and explodir chains listaNA, a queued prompt answer and the click on the kit
// button. A test that calls duploCLIQUElista must therefore call listaNA first.
class ItensLISTAS : public NegocioTest {
protected:
  // The product list shown, on the row of the product with that code.
  void listaNA(const QString& codigo) {
    itens->pcDigITENS->setCurrentIndex(1);
    // Delivers the events the page change has queued before the list's query and model are
    // checked.
    QApplication::processEvents();
    TDBG* dbg = itens->egmDigITENS->DBG;
    ASSERT_TRUE(dbg->QueryORIGEM);
    ASSERT_TRUE(dbg->model());
    for (int r = 0; r < dbg->model()->rowCount(); ++r) {
      dbg->setCurrentIndex(dbg->model()->index(r, 1));
      // The code is read from the query, not from the cell, so this relies on the query following
      // the view's current row. Returning here leaves that row current for the click that comes
      // next.
      if (dbg->QueryORIGEM->rAsString(QStringLiteral("CODIGO"), true) == codigo) return;
    }
    // Like the ASSERTs above, this ends only the helper; the calling test runs on with the last
    // row current.
    FAIL() << "no row of " << codigo.toStdString();
  }
  void duploCLIQUElista() {
    TDBG* dbg = itens->egmDigITENS->DBG;
    // Item views take mouse events on their viewport, so both the target and the coordinates are
    // the viewport's.
    QTest::mouseDClick(dbg->viewport(), Qt::LeftButton, Qt::NoModifier, dbg->visualRect(dbg->currentIndex()).center());
  }
  // The kit explosion of the product, the prompt answered with the multiplier (or
  // cancelled when null).
  void explodir(const QString& codigo, const char* multiplicador) {
    listaNA(codigo);
    // The answer has to be queued before the click, because the prompt opens while the click is
    // being handled. An empty string is not a cancel: it confirms the prompt with no text, and
    // only a null pointer presses the other button.
    if (multiplicador)
      boxes.pushText(0, QString::fromUtf8(multiplicador));
    else
      boxes.pushButton(1);
    itens->egmDigITENS->sbITENs->click();
  }
  QStringList quantidades() const { return grade()->rGetCOLnotEMPTY(QStringLiteral("QUANTIDADE")); }
  QStringList codigos() const { return grade()->rGetCOLnotEMPTY(QStringLiteral("CODIGO")); }

  void duploCLIQUEgrade(qint32 linha, const QString& campo) {
    TSG* g = grade();
    // Callers count data rows from 0; the model index needs the grid row, hence RowINI.
    const QPoint p = g->visualRect(g->Modelo()->index(g->RowINI + linha, g->rNumCOL(campo))).center();
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, p);
  }
};

}  // namespace

TEST_F(ItensLISTAS, ADoubleClickOnTheProductListFillsTheNextEmptyRow) {
  produto("G1", "C1", "CAIXA", 10, 8, 40, 1);
  produto("G2", "C2", "MESA", 25, 20, 40, 2);
  montarORCAMENTO();
  int depois = 0;
  itens->DUPLOclickTPM = TIPOprocedureMETHOD(nullptr, [&depois] { ++depois; });
  // Takes the first row, so the picked product must land in the second one and leave this one
  // alone.
  escrever(0, "CODIGO", "X");
  listaNA("C2");
  duploCLIQUElista();
  EXPECT_EQ(itens->pcDigITENS->currentIndex(), 0);
  EXPECT_EQ(celula(1, "CODIGO"), "C2");
  EXPECT_EQ(celula(1, "GRUPO"), "G2");
  EXPECT_EQ(celula(1, "DESCRICAO"), "MESA");
  EXPECT_DOUBLE_EQ(grade()->rAsFloat(grade()->RowINI + 1, "PRECO"), 25);
  // Only the copy list's fields: the product's stock quantity stays out of the row.
  EXPECT_TRUE(celula(1, "QUANTIDADE").isEmpty());
  // The host's procedure runs once for the one double click.
  EXPECT_EQ(depois, 1);
}

TEST_F(ItensLISTAS, AKitComesInAsItsComponentsTimesTheMultiplier) {
  produto("G", "A", "PRATO", 1, 0, 100, 1);
  produto("G", "B", "COPO", 2, 0, 100, 2);
  produto("G", "K", "KIT", 0, 0, 10, 50);
  // 50 is the number given to K as the last argument of produto; it ties the parts to their kit.
  parteKIT(50, "G", "A", 2);
  parteKIT(50, "G", "B", 1);
  parteKIT(50, "G", "SUMIU", 3);  // not registered: skipped
  montarORCAMENTO({{"TabelaITENsPRODUTO", "fItensPR"}});
  const struct {
    const char* multiplicador;
    QStringList esperadas;
  } casos[] = {{"7", {"14", "7"}}, {"0", {"2", "1"}}, {"", {"2", "1"}}, {"0,5", {"2", "1"}}};
  for (const auto& c : casos) {
    // Without this the components would be added below those of the previous case.
    grade()->rClear();
    explodir(QStringLiteral("K"), c.multiplicador);
    EXPECT_EQ(codigos(), (QStringList{"A", "B"})) << c.multiplicador;
    EXPECT_EQ(quantidades(), c.esperadas) << c.multiplicador;
  }
  EXPECT_EQ(boxes.requests().last().kind, QStringLiteral("pergunta"));
  EXPECT_EQ(itens->pcDigITENS->currentIndex(), 0);

  // A cancelled prompt adds nothing.
  grade()->rClear();
  explodir(QStringLiteral("K"), nullptr);
  EXPECT_TRUE(codigos().isEmpty());

  // A product without components says so and asks nothing.
  const qsizetype pedidos = boxes.requests().size();
  explodir(QStringLiteral("A"), nullptr);
  // Exactly one more box means that only the message was shown, with no prompt for a multiplier
  // before it.
  ASSERT_EQ(boxes.requests().size(), pedidos + 1);
  EXPECT_EQ(mensagens().last(), QStringLiteral("NÃO  HÁ  ITENs  CADASTRADOs  PARA  ESSE  PRODUTO"));
  EXPECT_TRUE(codigos().isEmpty());
}

// A kit whose parts, or whose parts' products, cannot be read is neither "without parts"
// nor put into the grid in part: nothing comes in and the user is told.
TEST_F(ItensLISTAS, AKitWhosePartsCannotBeReadPutsNothingInTheGrid) {
  produto("G", "A", "PRATO", 1, 0, 100, 1);
  produto("G", "B", "COPO", 2, 0, 100, 2);
  produto("G", "K", "KIT", 0, 0, 10, 50);
  parteKIT(50, "G", "A", 2);
  parteKIT(50, "G", "B", 1);
  montarORCAMENTO({{"TabelaITENsPRODUTO", "fItensPR"}});
  FalhaBANCO falha(banco->arquivo());
  // One pass loses the list of parts, the other the products those parts refer to; both must end
  // in the same message and an empty grid.
  for (const char* t : {"FITENSPR", "FPRODUTO"}) {
    SCOPED_TRACE(t);
    grade()->rClear();
    // The list must stand on K while its tables can still be read. That is why explodir is not
    // used here: it goes from list to click with no gap in which to make a table unreadable.
    listaNA(QStringLiteral("K"));
    ASSERT_EQ(falha.Ilegivel(QString::fromLatin1(t)), QString());
    boxes.clear();
    boxes.pushText(0, QStringLiteral("7"));
    itens->egmDigITENS->sbITENs->click();
    // Made readable again before the checks, since the next pass has to load the product list once
    // more.
    ASSERT_EQ(falha.Legivel(QString::fromLatin1(t)), QString());
    EXPECT_TRUE(mensagens().last().startsWith(
        QStringLiteral("NÃO  FOI  POSSIVEL  LER  OS  ITENs  DESSE  PRODUTO ..  NADA  FOI  CARREGADO")))
        << mensagens().join(u'\n').toStdString();
    EXPECT_FALSE(mensagens().contains(QStringLiteral("NÃO  HÁ  ITENs  CADASTRADOs  PARA  ESSE  PRODUTO")));
    EXPECT_TRUE(codigos().isEmpty()) << codigos().join(u' ').toStdString();
  }
  // Readable, the whole kit comes in.
  grade()->rClear();
  // The same kit and multiplier as in the failing passes, so the unreadable table is the only
  // difference.
  explodir(QStringLiteral("K"), "7");
  EXPECT_EQ(codigos(), (QStringList{"A", "B"}));
  EXPECT_EQ(quantidades(), (QStringList{"14", "7"}));
}

TEST_F(ItensLISTAS, AFullGridTakesNoPickedRow) {
  produto("G", "A", "PRATO", 1, 0, 100, 1);
  produto("G", "K", "KIT", 0, 0, 10, 50);
  parteKIT(50, "G", "A", 2);
  // Two rows are the whole grid and both get a code below, so neither the kit nor the double click
  // finds a free row.
  montarORCAMENTO({{"TabelaITENsPRODUTO", "fItensPR"}, {"QuantidadeLINHAS", 2}});
  escrever(0, "CODIGO", "X");
  escrever(1, "CODIGO", "Y");
  explodir(QStringLiteral("K"), "3");
  listaNA(QStringLiteral("A"));
  duploCLIQUElista();
  EXPECT_EQ(codigos(), (QStringList{"X", "Y"}));
}

TEST_F(ItensLISTAS, GreenRowsToggleOneByOneAndTheRulesKeepThemInACell) {
  montarORCAMENTO(
      {{"LinhaVERDE", true}, {"LinhaCAMPOsalvaFAROL", QStringList{"VERDE;LOCAL_DO_EQUIPAMENTO;OK", "AZUL"}}});
  TSG* g = grade();
  for (qint32 l : {0, 1}) escrever(l, "CODIGO", QStringLiteral("C%1").arg(l));
  duploCLIQUEgrade(0, "CODIGO");
  duploCLIQUEgrade(1, "GRUPO");
  // The marks are held as grid rows counted from RowINI, not as data rows from 0. The double
  // clicks fell on different columns, and either one marks its row.
  EXPECT_EQ(g->FAROLverde, (ArrayInteger{g->RowINI, g->RowINI + 1}));
  EXPECT_EQ(celula(0, "LOCAL_DO_EQUIPAMENTO"), "OK");
  duploCLIQUEgrade(0, "CODIGO");
  EXPECT_EQ(g->FAROLverde, ArrayInteger{g->RowINI + 1});
  EXPECT_EQ(celula(0, "LOCAL_DO_EQUIPAMENTO"), "");
  EXPECT_EQ(celula(1, "LOCAL_DO_EQUIPAMENTO"), "OK");

  // After the grid's exit the marks follow the cells.
  escrever(3, "CODIGO", "C3");
  // This row is never double-clicked: its mark can come only from the text in the cell. Row 2 is
  // left empty, so packing moves this row from 3 to 2.
  escrever(3, "LOCAL_DO_EQUIPAMENTO", "OK");
  g->rExit();
  EXPECT_EQ(g->FAROLverde, (ArrayInteger{g->RowINI + 1, g->RowINI + 2}));  // the exit packs the rows
  EXPECT_EQ(celula(2, "LOCAL_DO_EQUIPAMENTO"), "OK");
}

TEST_F(ItensLISTAS, ARowCopiedInOneFormPastesIntoAnotherAndTheButtonsMoveRows) {
  const PropriedadesCONTROLE botoes{
      {"BOTOES", int(TDigITENsNEW::verClear | TDigITENsNEW::verCopiar | TDigITENsNEW::verColar)}};
  TDigITENsNEW* primeiro = montarORCAMENTO(botoes, QStringLiteral("frmOrcaUM"));
  escrever(0, "CODIGO", "C1");
  escrever(0, "DESCRICAO", "CAIXA");
  escrever(0, "QUANTIDADE", "3");
  selecionar(0, "CODIGO");
  QTest::mouseClick(primeiro->sbCopiar, Qt::LeftButton);

  // From here on celula and selecionar work on the second form; the first is reached only through
  // its own pointer.
  TDigITENsNEW* segundo = montarORCAMENTO(botoes, QStringLiteral("frmOrcaDOIS"));
  ASSERT_NE(primeiro, segundo);
  selecionar(2, "CODIGO");
  QTest::mouseClick(segundo->sbColar, Qt::LeftButton);
  EXPECT_EQ(celula(2, "CODIGO"), "C1");
  EXPECT_EQ(celula(2, "DESCRICAO"), "CAIXA");
  EXPECT_EQ(celula(2, "QUANTIDADE"), "3");

  QTest::mouseClick(segundo->sbTudoPRAcima, Qt::LeftButton);
  // One click moves the row up by one place, from 2 to 1, although row 0 is empty too.
  EXPECT_EQ(celula(1, "CODIGO"), "C1");
  EXPECT_TRUE(celula(2, "CODIGO").isEmpty());
  selecionar(1, "CODIGO");
  QTest::mouseClick(segundo->sbClear, Qt::LeftButton);
  EXPECT_TRUE(celula(1, "CODIGO").isEmpty());
}

namespace {

// An installation whose database holds the client products table.
class ItensCLIENTE : public ItensLISTAS {
protected:
  // Only this fixture declares the table; tests on plain ItensLISTAS run without it.
  QList<TabelasLIST> tabelasPROPRIAS() const override {
    return {rEntradaCATALOGO(QStringLiteral("fItensPRcliente"), QStringLiteral("fItensPRcliente"),
                             {"Nº Cliente;NUM_CLIENTE;N;8;0;", "Grupo;GRUPO;C;20;0;", "Codigo;CODIGO;C;24;0;",
                              "Descrição;DESCRICAO;C;60;0;", "Preço;PRECO;N;12;2;", "Unidade;UNIDADE;C;3;0;"},
                             {"NUM_CLIENTE"})};
  }
  static void doCLIENTE(int cliente, const QString& codigo, const QString& descricao, double preco) {
    BancoDECLARADO::sql(QStringLiteral("INSERT INTO FITENSPRCLIENTE (NUM_CLIENTE, GRUPO, CODIGO, DESCRICAO, PRECO, "
                                       "UNIDADE) VALUES (?, 'G', ?, ?, ?, 'UN')"),
                        {cliente, codigo, descricao, preco});
  }
  QStringList listados() const {
    QStringList r;
    TDBG* dbg = itens->egmDigITENScli->DBG;
    if (!dbg->QueryORIGEM || !dbg->model()) return r;
    for (int i = 0; i < dbg->model()->rowCount(); ++i) {
      // Walking the rows moves the current one, so the last row is current afterwards and a test
      // that clicks must choose its row again.
      dbg->setCurrentIndex(dbg->model()->index(i, 1));
      r << dbg->QueryORIGEM->rAsString(QStringLiteral("CODIGO"), true);
    }
    return r;
  }
};

}  // namespace

// The page loads the products of the client the host names when the mouse passes over
// the page control, once per client; a double click picks one into the grid.
TEST_F(ItensCLIENTE, TheClientPageFollowsTheHostsClientAndPicksIntoTheGrid) {
  // P2 is inserted before P1, so insertion order and order by description differ: ARRANJO has to
  // come before BOLO. The row of client 6 must not show up at all.
  doCLIENTE(5, QStringLiteral("P2"), QStringLiteral("BOLO"), 30);
  doCLIENTE(5, QStringLiteral("P1"), QStringLiteral("ARRANJO"), 12);
  doCLIENTE(6, QStringLiteral("P9"), QStringLiteral("OUTRO"), 1);
  montarORCAMENTO({{"PRODUTOsDOcliente", true}});
  QTabBar* abas = itens->pcDigITENS->tabBar();
  itens->pcDigITENS->setCurrentIndex(2);
  itens->NUM_CLIENTE = QStringLiteral("5");
  // The client number is set before the move, because it is the mouse passing over the tabs that
  // makes the page load that client.
  QTest::mouseMove(abas, abas->tabRect(2).center());
  QApplication::processEvents();
  EXPECT_EQ(itens->NUM_CLIENTE_ATUAL, QStringLiteral("5"));
  EXPECT_EQ(listados(), (QStringList{"P1", "P2"}));  // by description

  TDBG* dbg = itens->egmDigITENScli->DBG;
  // Row 1 in description order is BOLO, hence P2 and the price 30 in the grid.
  dbg->setCurrentIndex(dbg->model()->index(1, 1));
  QTest::mouseDClick(dbg->viewport(), Qt::LeftButton, Qt::NoModifier, dbg->visualRect(dbg->currentIndex()).center());
  EXPECT_EQ(itens->pcDigITENS->currentIndex(), 0);
  EXPECT_EQ(celula(0, "CODIGO"), "P2");
  EXPECT_EQ(celula(0, "DESCRICAO"), "BOLO");
  EXPECT_DOUBLE_EQ(grade()->rAsFloat(grade()->RowINI, "PRECO"), 30);
}

// Where the table is missing, or the page is hidden, a client changes nothing.
TEST_F(ItensLISTAS, WithoutTheClientProductsTableTheClientPageStaysEmpty) {
  montarORCAMENTO({{"PRODUTOsDOcliente", true}});
  // Gives the client directly, without the mouse, to a page that is switched on but has no table
  // behind it.
  itens->rSetCLIENTE(QStringLiteral("5"));
  TDBG* dbg = itens->egmDigITENScli->DBG;
  // No query, no model and a model without rows all count as an empty page.
  EXPECT_TRUE(!dbg->QueryORIGEM || !dbg->model() || dbg->model()->rowCount() == 0);
  EXPECT_TRUE(mensagens().isEmpty());
}
