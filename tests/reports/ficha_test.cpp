// The card frames over an embedded Firebird table: card lines, multi-line values and
// group sums, read through the pages' display lists and the PDF text.
#include "ui/impressao/fontes.h"
#include "core/estado/pilhas.h"
#include "core/estado/state.h"
#include "reports/medidas.h"
#include "reports/relatorioficha.h"
#include "tests/reports/relatorio_fixture.h"

// Adds nothing to the report fixture; it gives these tests a suite name of their own.
class FichaTest : public RelatorioTest {};

TEST_F(FichaTest, CardLinesBreakAtTheChosenColumnsWhateverTheirWidth) {
  inserir(1, 1, 10, QStringLiteral("ANA"));
  // Widths 3 and 30 must give the same breaks, which shows that the chosen columns decide and not
  // the room left on the line.
  for (qint32 tamanho : {3, 30}) {
    SCOPED_TRACE(tamanho);
    QStringList campos;
    // A definition reads label, column, kind, width and decimals, separated by semicolons. All 17
    // fields show the same column, so the one record prints its name 17 times.
    for (int i = 1; i <= 17; ++i) campos << QStringLiteral("C%1;NOME;C;%2;0;").arg(i).arg(tamanho);
    auto q = consulta();
    TRelatorioFICHA f;
    f.setCampos(campos);
    f.setPularNAcoluna(11);
    f.setPularNAcolunaOUTRA(16);
    f.rRelatorio(*q, QStringLiteral("Fichas"));
    ArrayInteger esperado;
    for (int i = 1; i <= 17; ++i) esperado << (i < 11 ? 0 : i < 16 ? 1 : 2);
    EXPECT_EQ(f.LinhaCOLUNA, esperado);
    // The default two card lines: the detail band is Trunc(LinhaH × 2.2) high.
    EXPECT_EQ(f.qrbCORPO->Altura, qint32(f.LinhaH * 2.2));
    // No column header: each value sits under its label (a third card line reaches
    // below a band sized for two).
    const TPaginaDESENHO& p = f.qrQuickREP.Paginas.first();
    EXPECT_TRUE(p.rBandas(TTipoBANDA::CabecalhoCOLUNAS).isEmpty());
    EXPECT_EQ(p.rTextos().count(QStringLiteral("ANA")), 17);
    EXPECT_TRUE(p.rTextos().contains(QStringLiteral("C17")));
    // The values start 3 units below the bottom of their labels, which is where the label height
    // comes in.
    EXPECT_EQ(f.TopCAMPOs, f.TopLABEL + f.CABECcorpoH + 3);
  }
}

TEST_F(FichaTest, WithoutAChosenColumnCardsWrapByTheBandWidth) {
  // Thirty wide letters in nine fields need more room than one card line has.
  inserir(1, 1, 10, QString(30, u'W'));
  QStringList campos;
  for (int i = 1; i <= 9; ++i) campos << QStringLiteral("C%1;NOME;C;30;0;").arg(i);
  auto q = consulta();
  TRelatorioFICHA f;
  f.setCampos(campos);
  f.rRelatorio(*q, QStringLiteral("Fichas"));
  // No break column was set, so a last index above 0 can come from the width alone. Without a wrap
  // the edge check below would prove little, hence the assertion.
  ASSERT_GT(f.LinhaCOLUNA.last(), 0);
  // Every card line ends inside the band.
  const qint32 banda = f.qrQuickREP.rLarguraPAPEL() - TRelatorioMOTOR::rDecimosMM(100) * 2;
  // Keeps the furthest right edge of the value elements, to be compared with the paper less 10 mm
  // on either side (100 tenths of a millimetre).
  qint32 direita = 0;
  for (const auto& e : f.qrbCORPO->Elementos)
    if (e->Tipo == TTipoELEMENTO::TextoDADO) direita = std::max(direita, e->Left + e->Width);
  EXPECT_LE(direita, banda);
}

TEST_F(FichaTest, ValuesWiderThanThePrinterPageTakeTwoOrThreeLines) {
  const QFont fonte = rUTILfonte(QStringLiteral("Verdana"), 8);
  TPaginaRELATORIO paisagem;
  paisagem.Paisagem = true;
  const qint32 pagina = rUTILlarguraPAGINAimpressora(paisagem);
  // Builds a text just wider than the given number of landscape printer pages: words are added
  // until the measure passes the limit, and the last blank is cut.
  auto texto = [&](double vezes) {
    QString t;
    while (rUTILlarguraTEXTOimpressora(fonte, t) <= pagina * vezes) t += QStringLiteral("PALAVRA ");
    return t.trimmed();
  };
  struct Caso {
    double vezes;
    qint32 linhas;
  };
  // This is a reference to the shared canvas font, not a copy. It is set to Arial 11, unlike the
  // Verdana 8 used for measuring, so that a report leaving its own font behind shows up below.
  QFont& canvas = rUTILfonteCANVASimpressora();
  canvas = rUTILfonte(QStringLiteral("Arial"), 11);
  // A text of 0.2 pages needs no extra lines and counts as 0, one of 1.1 pages takes two lines and
  // one of 2.2 takes three.
  for (const Caso& c : {Caso{0.2, 0}, Caso{1.1, 2}, Caso{2.2, 3}}) {
    SCOPED_TRACE(c.vezes);
    // The table outlives the round, so the rows of the last width must go before the same order
    // numbers are inserted again.
    QSqlQuery(rConexaoSERVIDOR(1)).exec(QStringLiteral("DELETE FROM FGRUPO"));
    const QString longo = texto(c.vezes);
    // The long value is not the last record's.
    inserirGRUPO(1, QStringLiteral("A"), 1, longo);
    // The short value comes last, so a line count taken from the final record instead of the
    // widest would fail.
    inserirGRUPO(2, QStringLiteral("A"), 2, QStringLiteral("curto"));
    auto q = consultaSQL(QStringLiteral("Select * From FGRUPO Order By ORDEM"));
    TRelatorioFICHA f;
    f.setCampos({QStringLiteral("Pedido;PEDIDO;N;9;0;"), QStringLiteral("Texto;TEXTO;C;60;0;")});
    f.rRelatorio(*q, QStringLiteral("Longos"));
    // One entry per field: the order number stays at 0 and the text field carries the count.
    EXPECT_EQ(f.LINHAsMEMO, (ArrayInteger{0, c.linhas}));
    // A value that needs extra lines also turns the page to landscape; the short one leaves it
    // upright.
    EXPECT_EQ(f.qrQuickREP.Pagina->Paisagem, c.linhas > 0);
    const qint32 h = TRelatorioBASE::rAlturaFONTE(f.Font) + 0;
    // The body is as many font heights as there are lines, and one height when the count is 0.
    EXPECT_EQ(f.corpoH, c.linhas > 0 ? c.linhas * h : h);
    // The printer canvas font is back and the value stacks are empty.
    EXPECT_EQ(canvas.family(), rUTILfonte(QStringLiteral("Arial"), 11).family());
    EXPECT_EQ(canvas.pointSize(), 11);
    // What is pushed on the shared stacks during measuring has to be popped again, or the next
    // user of the stacks would read it.
    EXPECT_TRUE(PilhaINTEIROsys.isEmpty());
    EXPECT_TRUE(PilhaTEXTOsys.isEmpty());
    if (c.linhas > 0) {
      // The value wraps inside the band.
      const qint32 banda = f.qrQuickREP.rLarguraPAPEL() - 2 * TRelatorioMOTOR::rDecimosMM(100);
      for (const auto& e : f.qrbCORPO->Elementos)
        if (e->Tipo == TTipoELEMENTO::Memo) {
          EXPECT_LE(e->Left + e->Width, banda);
        }
      const QString pdf = home.filePath(QStringLiteral("longo.PDF"));
      ASSERT_TRUE(f.qrQuickREP.rExportarPDF(pdf));
      // Line breaks and runs of blanks collapse to one blank, so the wrapped value can be compared
      // with the unbroken text.
      const QString t = textoPDF(pdf).simplified();
      // The first 60 and last 40 characters together show that neither end of the value was cut
      // off.
      EXPECT_TRUE(t.contains(longo.left(60))) << t.toStdString();
      EXPECT_TRUE(t.contains(longo.right(40))) << t.toStdString();
    }
  }
}

// Group A holds 1 and 2 and group B holds 5, so the footers read 3,00 and 5,00, and the page and
// grand totals both read 8,00.
TEST_F(FichaTest, GroupedCardsSumEachGroupUnderALine) {
  inserirGRUPO(1, QStringLiteral("A"), 1);
  inserirGRUPO(2, QStringLiteral("A"), 2);
  inserirGRUPO(3, QStringLiteral("B"), 5);
  auto q = consultaSQL(QStringLiteral("Select * From FGRUPO Order By ORDEM"));
  TRelFICHAgrupo f;
  f.setCampos({QStringLiteral("Pedido;PEDIDO;C;9;0;"), QStringLiteral("Valor;VALOR;N;12;2;")});
  f.rRelatorio(*q, QStringLiteral("Grupos"));
  const QStringList rodapes = textosDA(f.qrQuickREP, TTipoBANDA::RodapeGRUPO);
  EXPECT_EQ(rodapes, (QStringList{"Soma de A", "3,00", "Soma de B", "5,00"}));
  EXPECT_EQ(textosDA(f.qrQuickREP, TTipoBANDA::CabecalhoGRUPO), (QStringList{"A", "Descricao A", "B", "Descricao B"}));
  qint32 linhas = 0;
  // Adds one for each line element; the expected 2 is one line for each group.
  for (const TItemDESENHO& i : f.qrQuickREP.Paginas.first().Itens) linhas += i.Tipo == TTipoELEMENTO::Linha;
  EXPECT_EQ(linhas, 2);
  // Grouped cards use a factor of 2.5, where the plain cards above use 2.2.
  EXPECT_EQ(f.qrbCORPO->Altura, qint32(f.LinhaH * 2.5));
  const QString pdf = home.filePath(QStringLiteral("g.PDF"));
  ASSERT_TRUE(f.qrQuickREP.rExportarPDF(pdf));
  const QString t = textoPDF(pdf);
  EXPECT_TRUE(t.contains(QStringLiteral("3,00"))) << t.toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("Total GERAL"))) << t.toStdString();
  EXPECT_EQ(t.count(QStringLiteral("8,00")), 2) << t.toStdString();  // page and grand total
}

// Four numeric fields, with a list of those not to be summed. Leaving COMISSAO off the list gives
// one sum of 3,00; listing all four leaves the group footer with its caption alone.
TEST_F(FichaTest, TheNoTotalListDecidesWhatGroupsSum) {
  inserirGRUPO(1, QStringLiteral("A"), 10);
  inserirGRUPO(2, QStringLiteral("A"), 20);
  const QStringList campos{QStringLiteral("Pedido;PEDIDO;N;9;0;"), QStringLiteral("Cliente;NUM_CLIENTE;N;9;0;"),
                           QStringLiteral("Total;VALOR_TOTAL;N;15;2;"), QStringLiteral("Comissao;COMISSAO;N;15;2;")};
  struct Caso {
    QString semTOTAL;
    QStringList grupo;
  };
  for (const Caso& c : {Caso{QStringLiteral("PEDIDO;NUM_CLIENTE;VALOR_TOTAL"), {"Soma de A", "3,00"}},
                        Caso{QStringLiteral("PEDIDO;NUM_CLIENTE;VALOR_TOTAL;COMISSAO"), {"Soma de A"}}}) {
    SCOPED_TRACE(c.semTOTAL.toStdString());
    auto q = consultaSQL(QStringLiteral("Select * From FGRUPO Order By ORDEM"));
    TRelFICHAgrupo f;
    f.setCampos(campos);
    f.setCamposSemTOTAL(c.semTOTAL);
    f.setPularNAcoluna(3);
    f.rRelatorio(*q, QStringLiteral("Comissoes"));
    EXPECT_EQ(textosDA(f.qrQuickREP, TTipoBANDA::RodapeGRUPO), c.grupo);
    // Follows from the expected footer: two texts mean a caption and a sum, one means no sum. Page
    // and grand totals must then come and go together with the group's.
    const bool totais = c.grupo.size() > 1;
    EXPECT_EQ(f.TotalGRUPO, totais);
    const QStringList rodape = textosDA(f.qrQuickREP, TTipoBANDA::RodapePAGINA);
    const QStringList sumario = textosDA(f.qrQuickREP, TTipoBANDA::Sumario);
    EXPECT_EQ(rodape.contains(QStringLiteral("Total da PAGINA ")), totais);
    EXPECT_EQ(sumario.contains(QStringLiteral("Total GERAL ")), totais);
    EXPECT_EQ(sumario.contains(QStringLiteral("3,00")), totais);
  }
}

// The plain source has no group columns. The report still closes one group over both rows, 10 + 20
// = 30,00, but prints no heading and no "Soma de" caption.
TEST_F(FichaTest, ASourceWithoutTheGroupColumnsPrintsOneGroupWithoutTheirTexts) {
  inserir(1, 1, 10);
  inserir(2, 2, 20);
  auto q = consulta();
  TRelFICHAgrupo f;
  f.setCampos({QStringLiteral("Pedido;PEDIDO;C;9;0;"), QStringLiteral("Valor;VALOR;N;12;2;")});
  f.rRelatorio(*q, QStringLiteral("Sem grupo"));
  EXPECT_TRUE(textosDA(f.qrQuickREP, TTipoBANDA::CabecalhoGRUPO).isEmpty());
  EXPECT_EQ(textosDA(f.qrQuickREP, TTipoBANDA::RodapeGRUPO), QStringList{"30,00"});
}
