// The report object over an embedded Firebird table: its runs, the preview and the
// size dialog loop (answered through the presenter, the deferred preview pumped by
// hand), and the search grids' way to it.
#include "core/estado/deferred.h"
#include "ui/impressao/impressao.h"
#include "ui/caixas/prompts.h"
#include "data/tts.h"
#include "data/ttsandqs.h"
#include "entry/barra/relatoriogrid.h"
#include "reports/relatorio.h"
#include "tests/reports/relatorio_fixture.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

#include <deque>

namespace {

// Answers the preview with a button (1 is "&Tamanho") and the size dialog by filling
// the real dialog and answering with a button (0 OK, -1 closed).
class PresenterRELATORIO : public platform::Presenter {
public:
  // Button answers for the coming previews, taken from the front. An empty queue answers 0, so a
  // preview the test did not plan for closes without asking for sizes.
  std::deque<int> previas;
  // Works on the real dialog object and gives the button to answer with. While it is unset, a size
  // request gets the default answer.
  std::function<int(TfrmRelatoAUX&)> dialogo;
  // The kind of each request in order, noted before it is answered, so a test can also check that
  // no further window was asked for.
  QStringList pedidos;
  platform::PromptAnswer present(const platform::PromptRequest& r,
                                 const std::function<platform::PromptAnswer()>&) override {
    pedidos << r.kind;
    if (r.kind == QStringLiteral("preview")) {
      const int b = previas.empty() ? 0 : previas.front();
      if (!previas.empty()) previas.pop_front();
      return {b, {}, {}};
    }
    if (r.kind == QStringLiteral("tamanhos") && dialogo) {
      // The callback has to run before the return below reads the font box, so that a size it
      // typed there reaches the answer.
      const int b = dialogo(*frmRelatoAUX);
      return {b, frmRelatoAUX->leTamFONTE->text(), {}};
    }
    return {};
  }
};

// Column 0 of the grid holds the label and column 1 the size. The row must already be loaded,
// since item() gives null for a cell that was never filled.
void celula(TfrmRelatoAUX& d, int linha, const QString& texto) { d.sbTamanhoCAMPOs->item(linha, 1)->setText(texto); }

}  // namespace

class TRelatorioTest : public RelatorioTest {
protected:
  // The base fixture goes first because inserir needs its open connection. The size dialog is a
  // global object, so its font box and orientation are put back to a known state here.
  void SetUp() override {
    RelatorioTest::SetUp();
    TfrmUTIL::criar();
    rRelatoAUX();
    frmRelatoAUX->leTamFONTE->clear();
    frmRelatoAUX->rrPADRAO->setChecked(true);
    platform::setPresenter(&apresentador);
    // The two rows behind the numbers the tests expect: 2 items and a total of 10 + 20 = 30. Tests
    // that need more rows add them from order 3 on.
    inserir(1, 1, 10, QStringLiteral("ANA"));
    inserir(2, 2, 20, QStringLiteral("BRUNO"));
  }
  void TearDown() override {
    TfrmUTIL::destruir();
    RelatorioTest::TearDown();
  }
  // Columns: order, value and a name declared 30 wide.
  void desenhar(TRelatorio& r) {
    // The positions matter: the name is index 2 in slCAMPOS, TAMANHOs and TamCHARs, and row 2 of
    // the size dialog.
    r.setCampos({QStringLiteral("Pedido;PEDIDO;N;9;0;"), QStringLiteral("Valor;VALOR;N;15;2;"),
                 QStringLiteral("Nome;NOME;C;30;0;")});
  }
  PresenterRELATORIO apresentador;
};

TEST_F(TRelatorioTest, APreviewClosedWithoutTheSizeButtonChangesNothing) {
  auto q = consulta();
  TRelatorio r;
  desenhar(r);
  r.rRelatorio(*q, QStringLiteral("Clientes"));
  // Qrelatorio records which overload ran; 6 is a query with a single header text.
  EXPECT_EQ(r.Qrelatorio, 6);
  EXPECT_EQ(r.RBAexec, 0);
  apresentador.previas = {0};
  r.rPreview();
  EXPECT_EQ(apresentador.pedidos, QStringList{"preview"});
  EXPECT_EQ(r.RBA, 0);
  EXPECT_EQ(r.RELATORIOsBASE.size(), 1u);
  // Pumps the deferred calls, since a second preview queued by mistake would otherwise go unseen.
  ticks(3);
  EXPECT_EQ(apresentador.pedidos.size(), 1);
}

TEST_F(TRelatorioTest, AChosenSizeBuildsANewFrameThatKeepsIt) {
  struct Caso {
    QString tamanho;
    bool novo;
  };
  // 8 is above a quarter of 30; 7 is not; 30 is the declared size; "x" is no number.
  inserir(3, 3, 5, QString(25, u'W'));
  // A quarter of 30 is 7.5, so 7 and 8 lie on either side of the limit.
  for (const Caso& c : {Caso{QStringLiteral("8"), true}, Caso{QStringLiteral("7"), false},
                        Caso{QStringLiteral("30"), false}, Caso{QStringLiteral("x"), false}}) {
    SCOPED_TRACE(c.tamanho.toStdString());
    apresentador.pedidos.clear();
    auto q = consulta();
    TRelatorio r;
    desenhar(r);
    r.rRelatorio(*q, QStringLiteral("Clientes"));
    // Read before the preview, because after a rebuild rAtual() gives the new frame.
    const qint32 antes = r.rAtual()->TAMANHOs[2];
    // The 1 opens the size dialog and the 0 closes the preview of the rebuilt frame. In the
    // refused cases the 0 stays unused until the next case replaces the queue.
    apresentador.previas = {1, 0};
    QStringList rotulos;
    // The labels are read before the cell is changed, so they show the sizes the dialog was loaded
    // with. The callback refers to locals of this pass, so each pass must install its own.
    apresentador.dialogo = [&](TfrmRelatoAUX& d) {
      for (int i = 0; i < 3; ++i)
        rotulos << d.sbTamanhoCAMPOs->item(i, 0)->text() + u'=' + d.sbTamanhoCAMPOs->item(i, 1)->text();
      celula(d, 2, c.tamanho);
      return 0;
    };
    r.rPreview();
    EXPECT_EQ(rotulos, (QStringList{"Pedido=9", "Valor=15", "Nome=30"}));
    EXPECT_EQ(apresentador.pedidos, (QStringList{"preview", "tamanhos"}));
    EXPECT_EQ(r.RBA, c.novo ? 1 : 0);
    if (!c.novo) continue;
    TRelatorioBASE* f = r.rAtual();
    EXPECT_EQ(f->slCAMPOS[2], QStringLiteral("Nome;NOME;C;8;0;"));
    EXPECT_EQ(r.TamCHARs, (ArrayInteger{9, 15, 8}));
    // Both are off so that the chosen 8 characters decide the width; measuring the records again
    // could let the long name widen the column.
    EXPECT_FALSE(f->DELespacoHORIZONTAL);
    EXPECT_FALSE(f->CabeNAfolha);
    // Sized for 8 characters, no longer for the 25-letter name in the data.
    EXPECT_LT(f->TAMANHOs[2], antes / 2);
    // The new frame shares the first frame's page; the old frame stays.
    EXPECT_EQ(f->PAGINA(), r.RELATORIOsBASE[0]->PAGINA());
    EXPECT_EQ(r.RELATORIOsBASE.size(), 2u);
    EXPECT_TRUE(f->Name.startsWith(QStringLiteral("RelatorioBASE")));
    EXPECT_NE(f->Name, r.RELATORIOsBASE[0]->Name);
    // The preview of the new frame opens from the deferred call.
    EXPECT_EQ(apresentador.pedidos.size(), 2);
    ticks(1);
    EXPECT_EQ(apresentador.pedidos, (QStringList{"preview", "tamanhos", "preview"}));
    // The next run keeps the chosen size and shows it in the dialog.
    apresentador.previas = {1};
    rotulos.clear();
    apresentador.dialogo = [&](TfrmRelatoAUX& d) {
      rotulos << d.sbTamanhoCAMPOs->item(2, 1)->text();
      return -1;
    };
    r.rPreview();
    EXPECT_EQ(rotulos, QStringList{"8"});
  }
}

// Closing the dialog without OK drops the column sizes, but the font size and the orientation are
// still taken.
TEST_F(TRelatorioTest, AFontSizeAloneRebuildsWithTheDesignedSizes) {
  struct Caso {
    QString fonte;
    bool novo;
  };
  // The two cases differ only in the font size, which places the lower limit between 5 and 6.
  for (const Caso& c : {Caso{QStringLiteral("6"), true}, Caso{QStringLiteral("5"), false}}) {
    SCOPED_TRACE(c.fonte.toStdString());
    auto q = consulta();
    TRelatorio r;
    desenhar(r);
    r.rRelatorio(*q, QStringLiteral("Clientes"));
    apresentador.previas = {1};
    apresentador.dialogo = [&](TfrmRelatoAUX& d) {
      celula(d, 2, QStringLiteral("8"));  // not taken: the dialog closes without OK
      d.leTamFONTE->setText(c.fonte);
      d.rrPAISAGEM->setChecked(true);
      return -1;
    };
    r.rPreview();
    // Checked before the refused case leaves the loop: the orientation is kept even when font size
    // 5 rebuilds nothing.
    EXPECT_EQ(r.IsRETRATO, 2);
    EXPECT_EQ(r.RBA, c.novo ? 1 : 0);
    if (!c.novo) continue;
    TRelatorioBASE* f = r.rAtual();
    EXPECT_EQ(f->Font.pointSize(), 6);
    // The new frame has the report's own column list, so the 8 typed in the cell left no trace.
    // For the same reason the per-record measure stays on, unlike after a chosen column size.
    EXPECT_EQ(f->slCAMPOS, r.slCAMPOS);
    EXPECT_TRUE(f->DELespacoHORIZONTAL);
    EXPECT_EQ(f->IsRETRATO, 2);
    EXPECT_TRUE(f->qrQuickREP.Pagina->Paisagem);
    // The orientation stays with the shared page for the next run.
    EXPECT_TRUE(r.PAGINA()->Paisagem);
  }
}

TEST_F(TRelatorioTest, TheSizeDialogRebuildsTheLastReportRun) {
  auto a = consulta();
  // Holds BRUNO's row alone, so the absence of ANA from the rebuilt page shows which of the two
  // sources was read.
  auto b = consultaSQL(QStringLiteral("Select * From FPEDI Where PEDIDO = 2"), QStringLiteral("FPEDI"));
  TRelatorio r;
  desenhar(r);
  r.rRelatorio(*a, QStringLiteral("Relatorio A"));
  r.rRelatorio({QStringLiteral("Relatorio B"), QStringLiteral("So o segundo")}, *b);
  // 7 is the overload that takes the header array before the query; the rebuild has to repeat this
  // run and not the first one, which was 6.
  EXPECT_EQ(r.Qrelatorio, 7);
  apresentador.previas = {1};
  apresentador.dialogo = [](TfrmRelatoAUX& d) {
    d.leTamFONTE->setText(QStringLiteral("7"));
    return 0;
  };
  r.rPreview();
  ASSERT_EQ(r.RBA, 1);
  const QStringList t = r.rAtual()->qrQuickREP.Paginas.first().rTextos();
  EXPECT_TRUE(t.contains(QStringLiteral("Relatorio B")));
  EXPECT_TRUE(t.contains(QStringLiteral("So o segundo")));
  EXPECT_TRUE(t.contains(QStringLiteral("BRUNO")));
  EXPECT_FALSE(t.contains(QStringLiteral("ANA")));
}

TEST_F(TRelatorioTest, ASourceGoneBeforeTheSizeDialogRebuildsNothingAndDoesNotCrash) {
  TRelatorio r;
  desenhar(r);
  {
    // The query dies with this block while the report still remembers the run, so the rebuild has
    // to notice that its source is gone.
    auto q = consulta();
    r.rRelatorio(*q, QStringLiteral("Clientes"));
  }
  apresentador.previas = {1};
  apresentador.dialogo = [](TfrmRelatoAUX& d) {
    d.leTamFONTE->setText(QStringLiteral("9"));
    return 0;
  };
  r.rPreview();
  // The rebuild still counts and makes a new current frame, but that frame has no pages. Code that
  // takes the first page must check for this case.
  EXPECT_EQ(r.RBA, 1);
  EXPECT_TRUE(r.rAtual()->qrQuickREP.Paginas.isEmpty());
}

TEST_F(TRelatorioTest, ASecondRunPrintsItsOwnHeaderAndTheItemCounts) {
  auto q = consulta();
  TRelatorio r;
  desenhar(r);
  r.rRelatorio(*q, QStringLiteral("Primeiro"));
  // The same report object runs again, and the second header has to replace the first one instead
  // of joining it.
  r.rRelatorio(*q, QStringLiteral("Segundo"));
  const QString pdf = home.filePath(QStringLiteral("r.PDF"));
  ASSERT_TRUE(r.rAtual()->qrQuickREP.rExportarPDF(pdf));
  const QString t = textoPDF(pdf);
  EXPECT_TRUE(t.contains(QStringLiteral("Segundo"))) << t.toStdString();
  EXPECT_FALSE(t.contains(QStringLiteral("Primeiro"))) << t.toStdString();
  // TRelatorio prints the counts without being asked, while a bare TRelatorioBASE leaves them out.
  // Both rows fit on one page, so the page count and the total are both 2.
  EXPECT_TRUE(t.contains(QStringLiteral("2 itens nessa pagina"))) << t.toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("TOTAL de ITENS 2"))) << t.toStdString();
}

TEST_F(TRelatorioTest, PrintGoesToTheCurrentPrinterWithoutADialog) {
  // The output can be read back only when the current printer writes PDF; with a real one the test
  // would put paper out.
  if (Printer().outputFormat() != QPrinter::PdfFormat) GTEST_SKIP() << "a real printer is installed";
  const QString pdf = home.filePath(QStringLiteral("impresso.pdf"));
  Printer().setOutputFileName(pdf);
  auto q = consulta();
  TRelatorio r;
  desenhar(r);
  r.rRelatorio(*q, QStringLiteral("Impresso"));
  r.rPrint();
  // Printer() is shared, so a file name left here would send later prints to this test's file.
  Printer().setOutputFileName(QString());
  EXPECT_TRUE(apresentador.pedidos.isEmpty());
  const QString t = textoPDF(pdf);
  EXPECT_TRUE(t.contains(QStringLiteral("Impresso"))) << t.toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("BRUNO"))) << t.toStdString();
}

// The real preview and the real size dialog, answered by pressing their buttons.
TEST_F(TRelatorioTest, TheRealPreviewAndDialogDriveTheLoop) {
  boxes.setShowWhenEmpty(true);
  // Takes the place of the scripted presenter from SetUp, so that the real windows open.
  platform::setPresenter(&boxes);
  auto q = consulta();
  TRelatorio r;
  desenhar(r);
  r.rRelatorio(*q, QStringLiteral("Clientes"));
  std::function<void()> responder;
  int passo = 0;
  // rPreview blocks while its modal window is open, so the answers come from timers that fire
  // inside the window's own event loop. Step 0 presses the size button in the preview; step 1
  // fills the dialog and presses OK.
  responder = [&] {
    QWidget* m = QApplication::activeModalWidget();
    if (!m) {
      // The next window may not be up yet, so look again shortly without counting a step.
      QTimer::singleShot(10, responder);
      return;
    }
    if (passo == 0) {
      for (QAction* a : m->findChildren<QAction*>())
        if (a->objectName() == QStringLiteral("acTamanho")) a->trigger();
    } else {
      auto* d = qobject_cast<TfrmRelatoAUX*>(m);
      ASSERT_TRUE(d);
      d->sbTamanhoCAMPOs->item(2, 1)->setText(QStringLiteral("12"));
      // The last step returns without starting another timer, because responder is a local of this
      // test.
      d->bbOK->click();
      return;
    }
    ++passo;
    QTimer::singleShot(10, responder);
  };
  QTimer::singleShot(0, responder);
  r.rPreview();
  // The dialog step returns before the increment, so 1 means that the preview step was done and
  // the dialog step came next.
  ASSERT_EQ(passo, 1);
  EXPECT_EQ(r.RBA, 1);
  EXPECT_EQ(r.rAtual()->slCAMPOS[2], QStringLiteral("Nome;NOME;C;12;0;"));
  EXPECT_FALSE(frmRelatoAUX->isVisible());
}

TEST_F(TRelatorioTest, SearchGridsReachTheReportObjectOnceInstalled) {
  QWidget form;
  // The factory is global and another test may have installed one; with none set, asking for a
  // report gives null.
  rDefinirFABRICArelatorioGRID({});
  EXPECT_EQ(rNovoRELATORIOgrid(&form), nullptr);
  rRELATORIOinstalarGRID();
  IRelatorioGRID* g = rNovoRELATORIOgrid(&form);
  ASSERT_TRUE(g);
  auto* rotulo = qobject_cast<QLabel*>(g->rControle());
  ASSERT_TRUE(rotulo);
  EXPECT_EQ(rotulo->parent(), &form);
  EXPECT_EQ(rotulo->text(), QStringLiteral("Relatorio"));
  // The grid gets a control to hold, but nothing of it shows on the form.
  EXPECT_TRUE(rotulo->isHidden());
  g->rSetCAMPOS({QStringLiteral("Nome;NOME;C;30;0;"), QStringLiteral("Valor;VALOR;N;15;2;")});
  g->rSetSemTOTAL(QStringLiteral("NOME"));
  g->rSetPaisagem(true);
  EXPECT_EQ(g->rCAMPOS().size(), 2);
  auto q = consulta();
  g->rRelatorio(*q, QStringLiteral("Clientes ( Screen )"));
  g->rPreview();
  EXPECT_EQ(apresentador.pedidos, QStringList{"preview"});
  // The cast holds because rRELATORIOinstalarGRID installed the factory that made g.
  auto* r = static_cast<TRelatorio*>(g);
  const TRelatorioMOTOR& m = r->rAtual()->qrQuickREP;
  EXPECT_TRUE(m.Pagina->Paisagem);
  EXPECT_TRUE(m.Paginas.first().rTextos().contains(QStringLiteral("Clientes ( Screen )")));
  // VALOR is not on the no-total list, so the summary still adds 10 + 20.
  EXPECT_TRUE(textosDA(m, TTipoBANDA::Sumario).contains(QStringLiteral("30,00")));
  rDefinirFABRICArelatorioGRID({});
}

// One report over a table, the table-or-query facade in either mode and a query: each
// overload shape prints the same pages whatever the source, and records its number.
TEST_F(TRelatorioTest, TablesFacadesAndQueriesPrintTheSameReport) {
  // Brings the total to 10 + 20 + 1000.5, printed as 1.030,50, which also exercises the thousands
  // point.
  inserir(3, 3, 1000.5, QStringLiteral("CARLA"));
  auto q = consulta();
  TTs t;
  t.rVERcreateTABLE();
  t.rInicializacao(QStringLiteral("FPEDI"));
  // The tables are opened on oPEDIDO and the queries sort by PEDIDO: the row orders must agree for
  // the texts to compare equal.
  t.rIniTable(QStringLiteral("oPEDIDO"));
  ASSERT_TRUE(t.rIsOPEN());
  TTsAndQs comoTABELA, comoCONSULTA;
  comoTABELA.rInicializacao(QStringLiteral("FPEDI"));
  comoTABELA.rIniTable(QStringLiteral("oPEDIDO"));
  ASSERT_TRUE(comoTABELA.rIsOpen());
  comoCONSULTA.rInicializacao(QStringLiteral("FPEDI"));
  ASSERT_TRUE(comoCONSULTA.rIniQuery(QStringLiteral("Select * From FPEDI Order By PEDIDO")));

  const ArrayString cab{QStringLiteral("Pedidos"), QStringLiteral("Do mes")}, rod{QStringLiteral("Linha A")},
      grupo{QStringLiteral("G")}, sub{QStringLiteral("S")};
  qint32 n = 0;
  // Builds with shape forma (one header text; header array first; header and group;
  // header, footer, group and sub-group) and gives the PDF text, the time left out.
  const auto imprimir = [&](auto& fonte, int forma, qint32& Qrel) {
    // A new report for each build, so nothing carries over from one source or shape to the next.
    TRelatorio r;
    desenhar(r);
    switch (forma) {
    case 0: r.rRelatorio(fonte, QStringLiteral("Pedidos")); break;
    case 1: r.rRelatorio(cab, fonte); break;
    case 2: r.rRelatorio(fonte, cab, grupo); break;
    default: r.rRelatorio(fonte, cab, rod, grupo, sub); break;
    }
    Qrel = r.Qrelatorio;
    const QString pdf = home.filePath(QStringLiteral("f%1.PDF").arg(++n));
    EXPECT_TRUE(r.rAtual()->qrQuickREP.rExportarPDF(pdf));
    return textoPDF(pdf).replace(QRegularExpression(QStringLiteral("\\d\\d:\\d\\d(:\\d\\d)?")),
                                 QStringLiteral("hh:mm"));
  };
  for (int forma = 0; forma < 4; ++forma) {
    SCOPED_TRACE(forma);
    qint32 Qrel = 0;
    // The query's text is the reference the three other sources are compared with.
    const QString esperado = imprimir(*q, forma, Qrel);
    EXPECT_EQ(Qrel, 6 + forma);
    EXPECT_TRUE(esperado.contains(QStringLiteral("CARLA"))) << esperado.toStdString();
    EXPECT_TRUE(esperado.contains(QStringLiteral("1.030,50"))) << esperado.toStdString();
    EXPECT_EQ(esperado.contains(QStringLiteral("Do mes")), forma > 0);
    EXPECT_EQ(esperado.contains(QStringLiteral("Linha A")), forma == 3);
    // Tables skip 2, which belongs to their overload with one header and one footer text, run
    // further down. Queries count 6 to 9, and the facade 10 to 13 whichever mode it is in.
    const qint32 tabela[] = {1, 3, 4, 5};
    EXPECT_EQ(imprimir(t, forma, Qrel), esperado);
    EXPECT_EQ(Qrel, tabela[forma]);
    EXPECT_EQ(imprimir(comoTABELA, forma, Qrel), esperado);
    EXPECT_EQ(Qrel, 10 + forma);
    EXPECT_EQ(imprimir(comoCONSULTA, forma, Qrel), esperado);
    EXPECT_EQ(Qrel, 10 + forma);
  }

  // The table's one-header, one-footer build prints as the query's with those arrays.
  TRelatorio r;
  desenhar(r);
  r.rRelatorio(t, QStringLiteral("Pedidos"), QStringLiteral("Linha A"));
  EXPECT_EQ(r.Qrelatorio, 2);
  const QString pdf = home.filePath(QStringLiteral("rodape.PDF"));
  ASSERT_TRUE(r.rAtual()->qrQuickREP.rExportarPDF(pdf));
  TRelatorio rq;
  desenhar(rq);
  rq.rRelatorio(*q, {QStringLiteral("Pedidos")}, rod, {}, {});
  const QString pdfQ = home.filePath(QStringLiteral("rodapeQ.PDF"));
  ASSERT_TRUE(rq.rAtual()->qrQuickREP.rExportarPDF(pdfQ));
  const QRegularExpression hora(QStringLiteral("\\d\\d:\\d\\d(:\\d\\d)?"));
  const QString texto = textoPDF(pdf).replace(hora, QString());
  EXPECT_TRUE(texto.contains(QStringLiteral("Linha A"))) << texto.toStdString();
  EXPECT_EQ(texto, textoPDF(pdfQ).replace(hora, QString()));

  // The size dialog rebuilds that table build, footer included.
  apresentador.previas = {1};
  apresentador.dialogo = [](TfrmRelatoAUX& d) {
    d.leTamFONTE->setText(QStringLiteral("7"));
    return 0;
  };
  r.rPreview();
  ASSERT_EQ(r.RBA, 1);
  // Still 2 after the rebuild, so the same overload was run again.
  EXPECT_EQ(r.Qrelatorio, 2);
  const QStringList novo = r.rAtual()->qrQuickREP.Paginas.first().rTextos();
  EXPECT_TRUE(novo.contains(QStringLiteral("Linha A")));
  EXPECT_TRUE(novo.contains(QStringLiteral("CARLA")));
}
