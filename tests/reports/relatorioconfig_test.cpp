// The report set-up of the search grids, driven inside its modal loop: what it keeps
// between calls, which frame it builds and how it sets it up.
#include "core/catalogo/catalogo.h"
#include "entry/barra/relatorioconfig.h"
#include "entry/barra/tepcagrid.h"
#include "entry/combos/tclb.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "reports/relatorio.h"
#include "reports/relatorioficha.h"
#include "reports/relgrupo.h"
#include "reports/screens/estado.h"
#include "reports/screens/tfrmrelatorioconfig.h"
#include "tests/reports/telas_fixture.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QElapsedTimer>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {
// Runs one step each time the set-up dialog is shown, in order; a dialog shown once
// more than the steps foresee is left after a while, so that a failing test ends.
class Roteiro : public QObject {
public:
  // Filters the whole application, because the dialog under test is not at hand when the script is
  // set up. Build a Roteiro before the call that opens the dialog: that call stays in the modal
  // loop, and only the timer gets the steps run meanwhile.
  explicit Roteiro(QList<std::function<void(TfrmRelatorioCONFIG*)>> Passos) : passos(std::move(Passos)) {
    qApp->installEventFilter(this);
    QObject::connect(&timer, &QTimer::timeout, [this] {
      // Read again on every tick, since ticks also come before the dialog exists and after it has
      // closed; both cases are skipped.
      TfrmRelatorioCONFIG* d = frmRelatorioCONFIG;
      if (!d || !d->isVisible()) return;
      if (!feito && proximo < passos.size()) {
        // Marked before the step runs. A step may close the dialog and lead to its next showing,
        // and the Show event then clears the flag; setting it afterwards would overwrite that and
        // the next step would never start.
        feito = true;
        passos[proximo++](d);
      } else if (extra && aberto.elapsed() > 10000) {
        // Cleared first so that one showing reports one failure; the reject then ends the modal
        // loop and lets the blocked call return.
        extra = false;
        ADD_FAILURE() << "the set-up dialog was shown more often than expected";
        d->reject();
      }
    });
    timer.start(20);
  }
  ~Roteiro() override { qApp->removeEventFilter(this); }
  // Counts the steps started, not those completed, because the index moves on before the step is
  // called.
  qsizetype executados() const { return proximo; }

protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    // Child widgets get Show events too, so the cast lets only the dialog itself arm a step.
    if (e->type() == QEvent::Show && qobject_cast<TfrmRelatorioCONFIG*>(o)) {
      feito = false;
      // With two steps, the third showing finds proximo at 2 and counts as one too many.
      extra = proximo >= passos.size();
      aberto.start();
    }
    return false;
  }

private:
  QList<std::function<void(TfrmRelatorioCONFIG*)>> passos;
  qsizetype proximo = 0;
  bool feito = false;
  bool extra = false;
  QElapsedTimer aberto;
  QTimer timer;
};

// Gives the ticked labels in list order, so a comparison with a QStringList checks the order as
// well.
QStringList marcados(QListWidget* l) {
  QStringList r;
  for (int i = 0; i < l->count(); ++i)
    if (l->item(i)->checkState() == Qt::Checked) r << l->item(i)->text();
  return r;
}

// Sets the state on the item instead of clicking it. Every item with exactly this text is changed,
// and a text that matches nothing passes silently, so a wrong label only shows in the later
// expectations.
void marcar(QListWidget* l, const QString& Texto, bool Marcado = true) {
  for (int i = 0; i < l->count(); ++i)
    if (l->item(i)->text() == Texto) l->item(i)->setCheckState(Marcado ? Qt::Checked : Qt::Unchecked);
}
}  // namespace

class RelatorioCONFIGTest : public TelasRELATORIOTest {
protected:
  // The rows go in after the base set-up. For i = 2 the row is order 2, NUM_RECEITA 42, BETA,
  // 20.0, due 2 March 2024; ALFA has rows 1 and 3, so its rows are not adjacent in PEDIDO order.
  void SetUp() override {
    TelasRELATORIOTest::SetUp();
    for (int i = 1; i <= 3; ++i)
      sql(QStringLiteral(
              "INSERT INTO FRECEBER (PEDIDO, NUM_RECEITA, RAZ_SOCIAL, VALOR, VENCIMENTO) VALUES (?, ?, ?, ?, ?)"),
          {i, 40 + i, i == 2 ? QStringLiteral("BETA") : QStringLiteral("ALFA"), 10.0 * i, QDate(2024, 3, i)});
  }
  // Each call returns a fresh request with the same SQL text, and that text is what lets a later
  // call find the earlier choices. In each field entry the label shown in the lists comes first
  // and the column name second.
  static PedidoRELATORIO pedido(bool Preview = true) {
    PedidoRELATORIO p;
    p.SQLs = {QStringLiteral("Select * From fReceber Order BY PEDIDO")};
    p.Campos = {"Pedido;PEDIDO;N;10;0;", "Razão social;RAZ_SOCIAL;C;40;0;", "Valor;VALOR;N;14;2;",
                "Nº receita;NUM_RECEITA;N;8;0;"};
    p.Preview = Preview;
    p.Titulo = QStringLiteral("Contas ( Screen )");
    p.SemTOTAL = {QStringLiteral("PEDIDO")};
    return p;
  }
  RelatorioCONFIGservico servico;
};

TEST_F(RelatorioCONFIGTest, TheSameSqlKeepsTheChoicesAndGroupingBuildsTheGroupedFrame) {
  Roteiro r({[](TfrmRelatorioCONFIG* d) {
               EXPECT_EQ(marcados(d->meListaCAMPOs->CLB).size(), 4);
               // Leaves three of the four fields ticked, the three that slCAMPOS must hold after
               // the call.
               marcar(d->meListaCAMPOs->CLB, QStringLiteral("Nº receita"), false);
               marcar(d->clbGRUPO, QStringLiteral("Razão social"));
               QTest::mouseClick(d->sbVideo, Qt::LeftButton);
             },
             [](TfrmRelatorioCONFIG* d) {
               // Called again with the same statement: the earlier choices are there.
               EXPECT_EQ(marcados(d->meListaCAMPOs->CLB), (QStringList{"Pedido", "Razão social", "Valor"}));
               EXPECT_EQ(marcados(d->clbGRUPO), QStringList{"Razão social"});
               QTest::mouseClick(d->bbOK, Qt::LeftButton);
             }});
  servico.rRelatorioCONFIG(pedido());
  // The dialog object is still there after the call returns, so its state is checked here, before
  // the second call changes it.
  TfrmRelatorioCONFIG* d = frmRelatorioCONFIG;
  ASSERT_TRUE(d);
  // The list shows the label "Razão social", while the grouping is kept by column name.
  EXPECT_EQ(d->SelectGRUPO, ArrayString{"RAZ_SOCIAL"});
  EXPECT_EQ(d->rFrameATUAL(), d->RelGRUPOsys.get());
  EXPECT_EQ(previews(), 1);
  // The first column and the fixed fields are never totalled, numbers or not.
  const QStringList semTOTAL = d->rFrameATUAL()->SemTOTAL.split(u';');
  // NUM_CLIENTE and NUM_CSOSN are not among the requested fields, so they can only have been added
  // by the set-up itself.
  for (const char* c : {"PEDIDO", "NUM_RECEITA", "NUM_CLIENTE", "NUM_CSOSN"}) EXPECT_TRUE(semTOTAL.contains(c)) << c;
  EXPECT_EQ(d->rFrameATUAL()->slCAMPOS.size(), 3);

  // The second call prints ("ok" keeps the caller's choice) with the new values.
  const QString pdf = imprimirEM();
  PedidoRELATORIO p = pedido(false);
  servico.rRelatorioCONFIG(p);
  EXPECT_EQ(r.executados(), 2);
  // Still 1 from the first call: the second one must not open another preview.
  EXPECT_EQ(previews(), 1);
  const QString texto = textoPDF(pdf);
  EXPECT_TRUE(texto.contains(QStringLiteral("ALFA"))) << texto.toStdString();
  EXPECT_TRUE(texto.contains(QStringLiteral("Contas ( Screen )"))) << texto.toStdString();
}

TEST_F(RelatorioCONFIGTest, NoFieldMarkedPrintsThemAllAndNoGroupingWinsOverGroupFields) {
  Roteiro r({[](TfrmRelatorioCONFIG* d) {
    QTest::mouseClick(d->sbDesmarcarALL, Qt::LeftButton);
    marcar(d->clbGRUPO, QStringLiteral("não  agrupar ( padrão )"));
    // Ticked after the no-grouping entry, so the field is the later choice and still has to lose.
    marcar(d->clbGRUPO, QStringLiteral("Razão social"));
    QTest::mouseClick(d->sbVideo, Qt::LeftButton);
  }});
  servico.rRelatorioCONFIG(pedido());
  TfrmRelatorioCONFIG* d = frmRelatorioCONFIG;
  ASSERT_TRUE(d);
  // With nothing ticked the selection falls back to all four entries, in the order of the request.
  EXPECT_EQ(d->SELECIONADOs, pedido().Campos);
  EXPECT_TRUE(d->SelectGRUPO.isEmpty());
  ASSERT_TRUE(d->RelatorioSYS);
  EXPECT_EQ(d->rFrameATUAL(), d->RelatorioSYS->rAtual());
}

TEST_F(RelatorioCONFIGTest, SmallMarginsAndFontsAreRaisedAndTheCardLayoutBuildsCards) {
  Roteiro r({[](TfrmRelatorioCONFIG* d) {
    // The typed 2 and 1 both end up as 30 on the page. The right and bottom margins are not
    // touched here and are expected at 70 and 90.
    d->dMargemESQUERDA->ME->setText(QStringLiteral("2"));
    d->dMargemSUPERIOR->ME->setText(QStringLiteral("1"));
    d->cbTAMANHOfonte->setCurrentText(QStringLiteral("4"));
    QTest::mouseClick(d->rbTipoFICHA, Qt::LeftButton);
    QTest::mouseClick(d->rbRETRATO, Qt::LeftButton);
    QTest::mouseClick(d->sbVideo, Qt::LeftButton);
  }});
  servico.rRelatorioCONFIG(pedido());
  TfrmRelatorioCONFIG* d = frmRelatorioCONFIG;
  ASSERT_TRUE(d);
  TRelatorioBASE* f = d->rFrameATUAL();
  // Stops the test when another frame was built, before its page and font are read.
  ASSERT_EQ(f, d->RelatorioFICHAsys.get());
  EXPECT_EQ(f->PAGINA()->MargemESQUERDA, 30);
  EXPECT_EQ(f->PAGINA()->MargemSUPERIOR, 30);
  EXPECT_EQ(f->PAGINA()->MargemDIREITA, 70);
  EXPECT_EQ(f->PAGINA()->MargemINFERIOR, 90);
  EXPECT_FALSE(f->PAGINA()->Paisagem);
  // The chosen size 4 is raised to 6.
  EXPECT_EQ(f->Font.pointSize(), 6);
  // "Ariel" is shown and Arial is what draws.
  EXPECT_EQ(f->Font.family(), QStringLiteral("Ariel"));
  // QFont::family() returns the name asked for, not the one resolved, so the substitution table is
  // checked separately.
  EXPECT_TRUE(QFont::substitutes(QStringLiteral("Ariel")).contains(QStringLiteral("Arial"), Qt::CaseInsensitive));
}

TEST_F(RelatorioCONFIGTest, MoreFieldsClosesUnprintedAndTheGridOffersEveryFieldOfItsTable) {
  // The grid takes no service from the test, so it is registered globally here and has to be taken
  // out again at the end. The checks in between are EXPECTs, because a failed ASSERT would return
  // and leave it registered.
  rDefinirRELATORIOconfig(std::make_shared<RelatorioCONFIGservico>());
  QWidget form;
  form.setWindowTitle(QStringLiteral("Contas"));
  IniciouSYS = SistemaRODANDO;
  auto* g = new TEpcaGRID(&form);
  g->setTabelaORIGEM(QStringLiteral("fReceber;oPEDIDO"));
  g->setCAMPOS({"Pedido;PEDIDO;N;10;0;", "Razão social;RAZ_SOCIAL;C;40;0;"});
  g->setGeometry(0, 0, 620, 340);
  form.show();
  // Filled by reference from the second step, so both are declared before the Roteiro and outlive
  // it.
  QStringList segunda;
  QString legenda;
  // This button closes the dialog without printing, and the grid's call shows it a second time
  // with the longer list, hence two steps for one click.
  Roteiro r({[](TfrmRelatorioCONFIG* d) { QTest::mouseClick(d->sbMaisCAMPOs, Qt::LeftButton); },
             [&](TfrmRelatorioCONFIG* d) {
               legenda = d->sbMaisCAMPOs->text();
               for (int i = 0; i < d->meListaCAMPOs->CLB->count(); ++i)
                 segunda << d->meListaCAMPOs->CLB->item(i)->text();
               EXPECT_TRUE(marcados(d->meListaCAMPOs->CLB).isEmpty());
               QTest::mouseClick(d->sbCancel, Qt::LeftButton);
             }});
  QTest::mouseClick(g->sbVideo, Qt::LeftButton);
  EXPECT_EQ(r.executados(), 2);
  EXPECT_EQ(previews(), 0);
  EXPECT_EQ(legenda, QStringLiteral(" Mais tabelas"));
  ArrayString tabela;
  rUTILcamposDEFtabela(tabela, QStringLiteral("FRECEBER"));
  // The grid's columns first, then every field of its table.
  EXPECT_EQ(segunda.mid(0, 2), (QStringList{"Pedido", "Razão social"}));
  for (const QString& c : std::as_const(tabela)) {
    // The label is the part before the first semicolon, "Pedido" in "Pedido;PEDIDO;N;10;0;". A
    // field without a label is listed as "...".
    const QString rotulo = c.section(u';', 0, 0).trimmed();
    EXPECT_TRUE(segunda.contains(rotulo.isEmpty() ? QStringLiteral("...") : rotulo)) << c.toStdString();
  }
  rDefinirRELATORIOconfig(nullptr);
}

TEST_F(RelatorioCONFIGTest, ThePaperChosenInTheListIsThePrintedReportsPaper) {
  Roteiro r({[](TfrmRelatorioCONFIG* d) {
    d->cbTamFOLHA->setCurrentText(QStringLiteral("Ofício (216 x 356 mm)"));
    // Portrait keeps the short side first in the size checked below.
    QTest::mouseClick(d->rbRETRATO, Qt::LeftButton);
    QTest::mouseClick(d->sbImprimir, Qt::LeftButton);
  }});
  const QString pdf = imprimirEM();
  servico.rRelatorioCONFIG(pedido(false));
  EXPECT_EQ(r.executados(), 1);
  // One page of 8.5 x 14 inches: at 72 points to the inch that is 612 x 1008. The 356 mm in the
  // label is 355.6 rounded.
  EXPECT_EQ(paginasPDF(pdf), qMakePair(1, QStringLiteral("612 x 1008")));
}
