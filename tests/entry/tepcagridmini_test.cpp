// The reduced search grid over fCliente in an embedded Firebird file: binding only to an
// existing table, its one button row and quick-search row, the table-switch pop-up, the
// items button, the delete with its right and gate, and the report through its own
// report object.
#include "app/fv1.h"
#include "core/estado/state.h"
#include "data/dataset.h"
#include "data/tqs.h"
#include "entry/barra/relatoriogrid.h"
#include "entry/barra/tepcagridmini.h"
#include "tests/entry/entrada_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>

namespace {

// A report object that records what it was asked; like the real one it is the hidden
// label the grid's form owns.
class RelatorioGRAVADO : public QLabel, public IRelatorioGRID {
public:
  explicit RelatorioGRAVADO(QWidget* Dono) : QLabel(Dono) {}
  QWidget* rControle() override { return this; }
  void rSetCAMPOS(const QStringList& c) override { campos = c; }
  QStringList rCAMPOS() const override { return campos; }
  void rSetSemTOTAL(const QString& s) override { semTOTAL = s; }
  void rSetPaisagem(bool) override {}
  // The row count is taken during the call, so it shows the data set as the grid handed it over,
  // filter included; -1 marks a query without a data set, which a real count of 0 can't be
  // mistaken for.
  void rRelatorio(TQs& q, const QString& c) override {
    titulo = c;
    TDataSet* d = q.rDataSET();
    linhas = d ? d->RecordCount() : -1;
  }
  void rPreview() override { ++previews; }
  void rPrint() override { ++impressoes; }
  QStringList campos;
  QString semTOTAL, titulo;
  int linhas = 0, previews = 0, impressoes = 0;
};

// Each test starts with customers 1 to 3 in the table and a report factory already in place, so a
// grid made in the test body gets the recording report object.
class GradeMINI : public EntradaTest {
protected:
  void SetUp() override {
    EntradaTest::SetUp();
    IniciouSYS = SistemaRODANDO;
    // Set before any grid exists, because rel() casts without a check and relies on every report
    // object coming from this factory.
    rDefinirFABRICArelatorioGRID([](QWidget* Dono) -> IRelatorioGRID* { return new RelatorioGRAVADO(Dono); });
    usarBANCO();
    ASSERT_TRUE(rCriarMODULOsDADOS());
    // arg() replaces every %1 at once, so n = 2 inserts ('U2', 2, 2, 'CLIENTE 2'). The digit at
    // the end of the name is what the filter test searches for.
    for (int n : {1, 2, 3})
      sql(QStringLiteral("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUMREGISTRO, NUM_CLIENTE, RAZ_SOCIAL) VALUES "
                         "('U%1', %1, %1, 'CLIENTE %1')")
              .arg(n));
  }
  void TearDown() override {
    delete fV1.data();
    EntradaTest::TearDown();
  }
  // Source, columns and button mask are set before the grid is shown; processEvents then lets the
  // pending show and layout events run, so that callers can check visibility and positions
  // straight away.
  TEpcaGRIDmini* grade(const QString& origem = "fCliente;oNUM_CLIENTE", quint32 botoes = 507) {
    auto* g = new TEpcaGRIDmini(form);
    g->setTabelaORIGEM(origem);
    g->setCAMPOS({"Nº;NUM_CLIENTE;N;8;0;", "Razão social;RAZ_SOCIAL;C;60;0;"});
    g->rSetVerBOTOES(botoes);
    g->setGeometry(0, 0, 600, 300);
    g->show();
    QApplication::processEvents();
    return g;
  }
  static int linhas(TEpcaGRIDmini* g) { return g->DBG->model()->rowCount(); }
  static RelatorioGRAVADO* rel(TEpcaGRIDmini* g) { return static_cast<RelatorioGRAVADO*>(g->relatorioPesqGRID); }
};

}  // namespace

TEST_F(GradeMINI, BindsOnlyAnExistingTableAndLaysOneButtonRow) {
  // The columns are set here too, but without the table they reach neither the field combo nor the
  // report.
  TEpcaGRIDmini* faltando = grade("fGrupo;oGRUPO");
  EXPECT_EQ(linhas(faltando), 0);
  EXPECT_EQ(faltando->cbUM->count(), 0);
  EXPECT_TRUE(rel(faltando)->campos.isEmpty());

  TEpcaGRIDmini* g = grade();
  EXPECT_EQ(linhas(g), 3);
  EXPECT_EQ(rel(g)->campos.size(), 2);
  EXPECT_EQ(rel(g)->semTOTAL, "NUM_CLIENTE;");
  // 507: search, filter, then the navigation, select and refresh in one row.
  QList<QToolButton*> vistos;
  for (QToolButton* b : {g->sbBusca, g->sbFiltro, g->sbTopRecord, g->sbPriorRecord, g->sbLastRecord, g->sbNextRecord,
                         g->sbSelect, g->sbAtualizar})
    vistos << b;
  // Buttons stand 27 pixels apart from x = 2, so the eighth, i = 7, is at 2 + 7 * 27 = 191; a
  // hidden button must leave no gap.
  for (qsizetype i = 0; i < vistos.size(); ++i) {
    EXPECT_TRUE(vistos[i]->isVisibleTo(g)) << i;
    EXPECT_EQ(vistos[i]->x(), 2 + int(i) * 27) << i;
  }
  EXPECT_FALSE(g->sbExcluir->isVisibleTo(g));
  EXPECT_EQ(g->UltimoBOTAO, g->sbAtualizar);
  EXPECT_FALSE(g->cbDOIS->isVisibleTo(g));
  EXPECT_EQ(g->cbUM->currentText(), "Nº");
  // The second pair stays hidden, yet the filter reads it as an empty row.
  g->cbUM->setCurrentText("Razão social");
  // All three names begin with CLIENTE, so finding one row for "2" shows that the filter matches
  // inside the text and not only at its start.
  g->meUM->setText("2");
  QTest::keyClick(g->meUM, Qt::Key_Return);
  EXPECT_EQ(linhas(g), 1);
}

TEST_F(GradeMINI, TheTableSwitchListsItsEntriesAndTheItemsButtonNeedsItsHook) {
  const quint32 todos = 507 | (1u << EpcaGRIDmini::verITENs) | (1u << EpcaGRIDmini::verTABELAs);
  auto* g = new TEpcaGRIDmini(form);
  g->setTabelaORIGEM("fCliente;oNUM_CLIENTE");
  g->setCAMPOS({"Nº;NUM_CLIENTE;N;8;0;", "Razão social;RAZ_SOCIAL;C;60;0;"});
  g->setOUTRAsTABELAs({"Todos;fCliente;oNUM_CLIENTE", "Só o 2;Select * From fCliente Where NUM_CLIENTE = 2"});
  g->rSetVerBOTOES(todos);
  g->setGeometry(0, 0, 600, 300);
  g->show();
  QApplication::processEvents();
  // Its bit is in the mask, but this grid has no ITENSclickTPM, and the bit alone doesn't show the
  // button.
  EXPECT_FALSE(g->sbITENs->isVisibleTo(g));
  EXPECT_TRUE(g->sbTABELAs->isVisibleTo(g));
  g->sbTABELAsClick();
  ASSERT_NE(g->menuTABELAs, nullptr);
  const QList<QAction*> itens = g->menuTABELAs->actions();
  // Two entries give three actions, as a separator stands between them.
  ASSERT_EQ(itens.size(), 3);
  EXPECT_EQ(itens[0]->text(), "Todos");
  EXPECT_TRUE(itens[1]->isSeparator());
  EXPECT_EQ(itens[2]->text(), "Só o 2");
  itens[2]->trigger();
  // trigger() runs the action without closing the pop-up, so it is closed here.
  g->menuTABELAs->close();
  EXPECT_EQ(linhas(g), 1);

  // With a hook the button shows and calls it.
  int itensCHAMADOS = 0;
  auto* h = grade();
  h->DBG->ITENSclickTPM = TIPOprocedureMETHOD(h, [&] { ++itensCHAMADOS; });
  // grade() has already laid out the buttons without the hook, so the mask is set again for the
  // items button to be reconsidered.
  h->rSetVerBOTOES(todos);
  ASSERT_TRUE(h->sbITENs->isVisibleTo(h));
  QTest::mouseClick(h->sbITENs, Qt::LeftButton);
  EXPECT_EQ(itensCHAMADOS, 1);
}

TEST_F(GradeMINI, DeleteKeepsItsRightAndTheReportGoesToTheReportObject) {
  TEpcaGRIDmini* g = grade("fCliente;oNUM_CLIENTE", 507 | (1u << EpcaGRIDmini::verExcluir));
  ComSENHAsys = true;
  // One entry more than NUM_MENU, so that the index NUM_MENU is valid.
  MenuDIREITOs = QList<MENU_UTIL>(g->NUM_MENU + 1);
  MenuDIREITOs[g->NUM_MENU].EXCLUSAO = false;
  QTest::mouseClick(g->sbExcluir, Qt::LeftButton);
  EXPECT_EQ(mensagens(), (QStringList{"O  SEU  USUÁRIO  NÃO  TEM  PERMISSÃO  PARA  EXCLUIR / APAGAR  ESSE  CADASTRO"}));
  EXPECT_EQ(linhas(g), 3);
  MenuDIREITOs[g->NUM_MENU].EXCLUSAO = true;
  // The answer is queued before the click because the confirmation is asked while the click is
  // being handled.
  boxes.pushButton(0);
  QTest::mouseClick(g->sbExcluir, Qt::LeftButton);
  EXPECT_EQ(linhas(g), 2);

  form->setWindowTitle("Clientes");
  g->cbUM->setCurrentText("Nº");
  g->meUM->setText("3");
  // Two customers are left after the delete; filtering for number 3 first makes the report's count
  // of 1 prove that it receives the filtered rows.
  g->sbFiltroClick();
  g->sbVideoClick();
  EXPECT_EQ(rel(g)->titulo, "Clientes ( Screen )");
  EXPECT_EQ(rel(g)->linhas, 1);
  EXPECT_EQ(rel(g)->previews, 1);
  g->sbImprimirClick();
  EXPECT_EQ(rel(g)->titulo, "Clientes ( Print )");
  EXPECT_EQ(rel(g)->impressoes, 1);
  EXPECT_TRUE(g->DBG->isEnabled());
}
