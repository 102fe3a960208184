// The string grid's dates with their four-digit years, its loaders (a query, any dataset,
// a record of names and values) and its document items, the fixed rows and columns that
// stay while the rest scrolls with their resize handles, and a very long cell painted as
// one elided line.
#include "core/catalogo/itensdoc.h"
#include "data/dataset.h"
#include "data/tqs.h"
#include "entry/grade/tsg.h"
#include "entry/grade/tsgmodelo.h"
#include "tests/entry/grade_fixture.h"

#include <QProxyStyle>
#include <QStyleOptionViewItem>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>

// Whatever form a date is given in, the cell comes back "dd/mm/yyyy" and a year outside
// the two-digit window keeps its century; "no date" stays the empty date.
TEST_F(GradeTest, DatesComeBackWithFourDigitYears) {
  montar({"Data;DATA;D;8;0;", "Nome;NOME;C;10;0;"}, [](TSG* g) { g->QuantidadeLINHAS = 7; });
  const struct {
    const char* dado;
    const char* mostrado;
  } casos[] = {{"10/05/1960", "10/05/1960"}, {"10051960", "10/05/1960"}, {"1/5/1960", "01/05/1960"},
               {"10/05/24", "10/05/2024"},   {"100524", "10/05/2024"},   {"01/01/1930", "  /  /  "},
               {"01/01/30", "  /  /  "}};
  for (int i = 0; i < 7; ++i) {
    grade->rSetCELL(grade->RowINI + i, "DATA", casos[i].dado);
    grade->rSetCELL(grade->RowINI + i, "NOME", "X");
  }
  AABasicTipos valores;
  AArrayString textos;
  grade->rExit(valores, textos);
  ASSERT_EQ(textos.size(), 7);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(celula("DATA", grade->RowINI + i), casos[i].mostrado) << casos[i].dado;
  EXPECT_EQ(textos[0][0], "10/05/1960");
  EXPECT_EQ(QDate(1899, 12, 30).addDays(qint64(valores[0][0].AsDate)), QDate(1960, 5, 10));
  // The exit runs again over what it wrote: nothing moves.
  grade->rExit();
  EXPECT_EQ(celula("DATA", grade->RowINI), "10/05/1960");

  // Typed into the editor: the mask takes four digits of year; the working date too.
  focar(grade->rNumCOL("DATA"), grade->RowINI);
  grade->rClearROW(grade->RowINI);
  escrever("25121959");
  enter();
  EXPECT_EQ(celula("DATA", grade->RowINI), "25/12/1959");
  grade->AutoDATA = true;
  focar(grade->rNumCOL("DATA"), grade->RowINI + 1);
  grade->rClearROW(grade->RowINI + 1);
  enter();
  EXPECT_EQ(celula("DATA", grade->RowINI + 1), "10/05/2024");
}

class GradeCARGA : public GradeTest {
protected:
  void SetUp() override {
    GradeTest::SetUp();
    if (HasFatalFailure()) return;
    usarBANCO();
    if (HasFatalFailure()) return;
    sql("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUM_CLIENTE, RAZ_SOCIAL, CADASTRO) "
        "VALUES ('U1', 1, 'ANA', '1960-05-10')");
    sql("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUM_CLIENTE, RAZ_SOCIAL, CADASTRO) "
        "VALUES ('U2', 2, 'BIA', NULL)");
    sql("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUM_CLIENTE, RAZ_SOCIAL, CADASTRO) "
        "VALUES ('U3', 3, 'CAIO', '2024-01-31')");
    montar({"Nº;NUM_CLIENTE;N;8;0;", "Nome;RAZ_SOCIAL;C;20;0;", "Cadastro;CADASTRO;D;8;0;", "Obs;NAOEXISTE;C;5;0;"},
           [](TSG* g) { g->QuantidadeLINHAS = 2; });
  }
  QStringList linhasDAgrade() const {
    QStringList r;
    for (qint32 i = grade->RowINI; i <= grade->RowFIM; ++i) r << grade->rGetROW(i).join(u'|');
    return r;
  }
};

// A query from its current record on, and a dataset from its first: one row per record
// up to the grid's last row, dates with their century, a missing field empty.
TEST_F(GradeCARGA, RowsLoadFromAQueryAndFromADataset) {
  TQs q;
  q.rInicializacao(QStringLiteral("fCliente"));
  ASSERT_TRUE(q.rExecSQL(QStringLiteral("Select * From fCliente Order BY NUM_CLIENTE")));
  q.rNext();  // from the current record on
  int saidas = 0;
  grade->ExitSETsg = TIPOprocedureMETHOD(grade, [&] { ++saidas; });
  grade->rSet(q);
  EXPECT_EQ(linhasDAgrade(), (QStringList{"2|BIA|  /  /  |", "3|CAIO|31/01/2024|"}));
  EXPECT_EQ(saidas, 0);

  grade->rSetFromTABLE(q.rDataSET());
  EXPECT_EQ(linhasDAgrade(), (QStringList{"1|ANA|10/05/1960|", "2|BIA|  /  /  |"}));
  EXPECT_EQ(saidas, 1);
  grade->rSetFromTABLE(static_cast<TDataSet*>(nullptr));
  EXPECT_EQ(linhasDAgrade(), (QStringList{"|||", "|||"}));
  EXPECT_EQ(saidas, 2);
}

// Names and values alternate in each row; a column takes the value after its name.
TEST_F(GradeTest, RowsLoadFromARecordOfNamesAndValues) {
  montar({"Código;CODIGO;C;5;0;", "Valor;VALOR;N;8;2;", "Obs;OBS;C;5;0;"}, [](TSG* g) { g->QuantidadeLINHAS = 2; });
  grade->rSetFromREG(
      {{"VALOR", "12,5", "CODIGO", "a1"}, {"VALOR", "3", "CODIGO", "B2"}, {"VALOR", "9", "CODIGO", "C"}});
  EXPECT_EQ(grade->rGetROW(1), (ArrayString{"a1", "12,50", ""}));
  EXPECT_EQ(grade->rGetROW(2), (ArrayString{"B2", "3,00", ""}));
  grade->rSetFromREG({});
  EXPECT_EQ(grade->rGetROW(1), (ArrayString{"a1", "12,50", ""}));
}

// Items go into the rows by field, and come back from the rows that hold a code, a
// reference or a barcode; the document list keeps one entry per key, group and code.
TEST_F(GradeTest, DocumentItemsGoIntoTheRowsAndComeBack) {
  montar({"Grupo;GRUPO;C;3;0;", "Código;CODIGO;C;6;0;", "Descrição;DESCRICAO;C;20;0;", "Qtd;QUANTIDADE;N;8;3;",
          "Preço;PRECO;N;10;2;", "Total;TOTAL_DO_ITEM;N;10;2;"},
         [](TSG* g) { g->QuantidadeLINHAS = 3; });
  AioITENS itens(2);
  itens[0].GRUPO = "A";
  itens[0].CODIGO = "10";
  itens[0].DESCRICAO = "caixa de som";
  itens[0].QUANTIDADE = 2;
  itens[0].PRECO = 150.5;
  itens[0].TOTAL_DO_ITEM = 301;
  itens[1].DESCRICAO = "SO TEXTO";
  grade->rSetAioITENS(itens);
  EXPECT_EQ(grade->rGetROW(1), (ArrayString{"A", "10", "caixa de som", "2,000", "150,50", "301,00"}));
  EXPECT_EQ(grade->rGetROW(2), (ArrayString{"", "", "SO TEXTO", "", "", ""}));

  AioITENS lidos;
  grade->rGetAioITENS(lidos, "ORCA");
  ASSERT_EQ(lidos.size(), 1);  // the row without code, reference or barcode is no item
  EXPECT_EQ(lidos[0].STATUS, "ORCA");
  EXPECT_EQ(lidos[0].CODIGO, "10");
  EXPECT_EQ(lidos[0].DESCRICAO, "caixa de som");
  EXPECT_EQ(lidos[0].QUANTIDADE, 2);
  EXPECT_EQ(lidos[0].PRECO, 150.5);
  EXPECT_EQ(lidos[0].DECIMAIsQUANTIDADE, 3);
  EXPECT_EQ(lidos[0].DECIMAIsPRECO, 2);

  ITENSdocs lista(2);
  lista[0].CHAVE = "P1";
  lista[0].GRUPO = "A";
  lista[0].CODIGO = "10";
  lista[1].CHAVE = "P2";
  grade->rSetITENSdocs(lista, "P1", "A", "10");
  grade->rSetITENSdocs(lista, "P1", "A", "10");
  ASSERT_EQ(lista.size(), 2);  // the emptied entry is used again
  EXPECT_EQ(lista[0].CHAVE, "P1");
  ASSERT_EQ(lista[0].ITENS.size(), 1);
  EXPECT_EQ(lista[0].ITENS[0].STATUS, "P1");
  EXPECT_EQ(lista[1].CHAVE, "P2");
}

// The titles and row numbers stay where they are while the rows and columns scroll under
// them, and a scrolled-to cell never hides under them.
TEST_F(GradeTest, FixedRowsAndColumnsStayWhileTheRestScrolls) {
  QStringList colunas;
  for (int i = 0; i < 12; ++i) colunas << QStringLiteral("C%1;C%1;C;12;0;").arg(i);
  montar(colunas, [](TSG* g) { g->QuantidadeLINHAS = 40; });
  QTableView* topo = grade->FixasLINHAS();
  QTableView* esquerda = grade->FixasCOLUNAS();
  ASSERT_TRUE(topo && esquerda && grade->FixasCANTO());
  EXPECT_TRUE(topo->isVisible());
  EXPECT_EQ(topo->height(), grade->rowHeight(0));
  EXPECT_EQ(esquerda->width(), grade->columnWidth(0));

  const QModelIndex ultima = grade->Modelo()->index(40, 12);
  grade->scrollTo(ultima);
  ASSERT_GT(grade->verticalScrollBar()->value(), 0);
  ASSERT_GT(grade->horizontalScrollBar()->value(), 0);
  // The title of the last column still stands over it; row 40's number beside it.
  const QRect celula = grade->visualRect(ultima);
  EXPECT_EQ(topo->indexAt(QPoint(celula.center().x(), 2)), grade->Modelo()->index(0, 12));
  EXPECT_EQ(esquerda->indexAt(QPoint(2, celula.center().y())), grade->Modelo()->index(40, 0));
  EXPECT_EQ(grade->FixasCANTO()->indexAt(QPoint(2, 2)), grade->Modelo()->index(0, 0));

  // Back to the first data cell: it comes out from under the fixed row and column.
  grade->rSelecionar(1, 1);
  grade->scrollTo(grade->Modelo()->index(1, 1));
  const QRect primeira = grade->visualRect(grade->Modelo()->index(1, 1));
  EXPECT_GE(primeira.top(), grade->rAlturaFIXAS());
  EXPECT_GE(primeira.left(), grade->rLarguraFIXAS());
  grade->rSelecionar(5, 20);
  grade->horizontalScrollBar()->setValue(grade->horizontalScrollBar()->maximum());
  grade->verticalScrollBar()->setValue(grade->verticalScrollBar()->maximum());
  grade->scrollTo(grade->Modelo()->index(20, 1));
  EXPECT_GE(grade->visualRect(grade->Modelo()->index(20, 1)).left(), grade->rLarguraFIXAS());
}

// With ColRESIZE a column's edge in the title row is dragged; with RowRESIZE a row's edge
// in the number column. Without them the edges are no handles.
TEST_F(GradeTest, ColumnAndRowEdgesAreDraggedWhenResizingIsOn) {
  montar({"Nome;NOME;C;10;0;", "Obs;OBS;C;10;0;"}, [](TSG* g) { g->QuantidadeLINHAS = 4; });
  QTableView* topo = grade->FixasLINHAS();
  QTableView* esquerda = grade->FixasCOLUNAS();
  const int nome = grade->rNumCOL("NOME");
  const auto borda = [&](int c) { return topo->columnViewportPosition(c) + topo->columnWidth(c) - 1; };
  const auto mouse = [](QTableView* v, QEvent::Type t, QPoint p, Qt::MouseButtons b) {
    QMouseEvent e(t, p, v->viewport()->mapToGlobal(p), t == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, b,
                  Qt::NoModifier);
    QApplication::sendEvent(v->viewport(), &e);
  };
  const auto arrastar = [&](QTableView* v, QPoint de, QPoint para) {
    mouse(v, QEvent::MouseMove, de, Qt::NoButton);
    mouse(v, QEvent::MouseButtonPress, de, Qt::LeftButton);
    mouse(v, QEvent::MouseMove, para, Qt::LeftButton);
    mouse(v, QEvent::MouseButtonRelease, para, Qt::NoButton);
  };
  const int largura = grade->columnWidth(nome);
  arrastar(topo, {borda(nome), 5}, {borda(nome) + 40, 5});
  EXPECT_EQ(grade->columnWidth(nome), largura);  // off: no handle

  grade->ColRESIZE = true;
  arrastar(topo, {borda(nome), 5}, {borda(nome) + 40, 5});
  EXPECT_EQ(grade->columnWidth(nome), largura + 40);
  EXPECT_EQ(topo->columnWidth(nome), largura + 40);
  EXPECT_EQ(grade->FixasLINHAS()->viewport()->cursor().shape(), Qt::SplitHCursor);

  grade->RowRESIZE = true;
  const int altura = grade->rowHeight(2);
  const int fundo = esquerda->rowViewportPosition(2) + esquerda->rowHeight(2) - 1;
  arrastar(esquerda, {5, fundo}, {5, fundo + 10});
  EXPECT_EQ(grade->rowHeight(2), altura + 10);
  EXPECT_EQ(esquerda->rowHeight(2), altura + 10);
}

// A cell of a megabyte is painted as the one line that fits: the style lays out no more
// than that.
TEST_F(GradeTest, AHugeCellPaintsOneElidedLine) {
  class EstiloQueMEDE : public QProxyStyle {
  public:
    void drawControl(ControlElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const override {
      if (e == CE_ItemViewItem)
        if (const auto* v = qstyleoption_cast<const QStyleOptionViewItem*>(o)) maior = std::max(maior, v->text.size());
      QProxyStyle::drawControl(e, o, p, w);
    }
    mutable qsizetype maior = 0;
  };
  montar({"Obs;OBS;C;60;0;"}, [](TSG* g) { g->QuantidadeLINHAS = 3; });
  EstiloQueMEDE medidor;
  EstiloQueMEDE* estilo = &medidor;
  grade->setStyle(estilo);
  const QString enorme = QString(1 << 20, QLatin1Char('x')) + QStringLiteral("\nsegunda");
  grade->rSetCELL(1, "OBS", enorme);
  grade->grab();
  EXPECT_GT(estilo->maior, 0);
  EXPECT_LE(estilo->maior, grade->columnWidth(grade->rNumCOL("OBS")) + 2);
  EXPECT_EQ(rLinhaVISIVEL(QStringLiteral("ab\ncd"), 100), "ab");
  EXPECT_EQ(rLinhaVISIVEL(QStringLiteral("curto"), 100), "curto");
  // The cell itself keeps every character.
  EXPECT_EQ(grade->rGetCELL(1, "OBS"), enorme);
  // The traffic light paints the same cell without measuring the whole text.
  grade->COLsFAROLverde = {grade->rNumCOL("OBS")};
  grade->FAROLverde = {1};
  grade->grab();
  grade->setStyle(nullptr);
}
