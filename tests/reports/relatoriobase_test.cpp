// The tabular report frame over an embedded Firebird table, read through its pages'
// display lists and through the files it writes.
#include "ui/impressao/imagens.h"
#include "ui/impressao/impressao.h"
#include "ui/impressao/impressoras.h"
#include "ui/impressao/wmf.h"
#include "reports/relatoriobase.h"
#include "tests/reports/relatorio_fixture.h"

#include <algorithm>
#include <QDir>
#include <QImage>
#include <QPrinter>

namespace {

// The texts of the whole report in page order, so a count over the list spans all pages.
QStringList textos(const TRelatorioMOTOR& r) {
  QStringList t;
  for (const TPaginaDESENHO& p : r.Paginas) t << p.rTextos();
  return t;
}

qint64 soma(const ArrayInteger& a) {
  qint64 s = 0;
  for (qint32 v : a) s += v;
  return s;
}

// The items of a band kind on a page, in drawing order: those whose top lies inside
// the band.
QList<TItemDESENHO> itensDA(const TPaginaDESENHO& p, TTipoBANDA tipo) {
  // An item that crosses a border belongs to the band where it starts: in a band with Topo 100 and
  // Altura 20, a top of 119 is inside and 120 is already outside.
  QList<TItemDESENHO> r;
  for (const TBandaDESENHO& b : p.rBandas(tipo))
    for (const TItemDESENHO& i : p.Itens)
      if (i.Area.top() >= b.Topo && i.Area.top() < b.Topo + b.Altura) r << i;
  return r;
}

}  // namespace

// Adds nothing to the shared fixture; the type of its own makes these tests a separate suite.
class TRelatorioBASETest : public RelatorioTest {};

TEST_F(TRelatorioBASETest, ColumnsTotalsAndHeaderReachThePdf) {
  inserir(1, 1, 10);
  inserir(2, 2, 20.5);
  inserir(3, 3, 1000);
  auto q = consulta();
  TRelatorioBASE f;
  // The order is declared as text here, which leaves VALOR as the one numeric column.
  f.setCampos({QStringLiteral("Pedido;PEDIDO;C;9;0;"), QStringLiteral("Valor;VALOR;N;12;2;")});
  f.rRelatorio(*q, QStringLiteral("Pedidos do mes"));
  EXPECT_EQ(f.TOTALdePAGINAs, 1);
  const QString pdf = home.filePath(QStringLiteral("r.PDF"));
  ASSERT_TRUE(f.qrQuickREP.rExportarPDF(pdf));
  const QString t = textoPDF(pdf);
  EXPECT_TRUE(t.contains(QStringLiteral("Locadora Teste"))) << t.toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("Pedidos do mes"))) << t.toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("Total da PAGINA"))) << t.toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("Total GERAL"))) << t.toStdString();
  // 10 + 20.5 + 1000. With a single page the page total and the grand total are the same number.
  EXPECT_EQ(t.count(QStringLiteral("1.030,50")), 2) << t.toStdString();  // page and grand total
  EXPECT_TRUE(t.contains(QStringLiteral("1.000,00"))) << t.toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("20,50"))) << t.toStdString();
  // The date comes from the working date the fixture sets; the time changes from run to run, so
  // only its shape is checked.
  EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("Terça, 25 de Julho de 2006 \\d\\d:\\d\\d:\\d\\d"))))
      << t.toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("Pagina. 1 de 1"))) << t.toStdString();
  // The date line holds two blanks before the time.
  EXPECT_TRUE(f.qrlDataHORA->Texto.startsWith(QStringLiteral("Terça, 25 de Julho de 2006  ")));
  // Without a logo file the header texts sit at the left.
  EXPECT_FALSE(f.qrLogoTIPO->Habilitado);
  EXPECT_EQ(f.qrlEmpresa->Left, 3);
  EXPECT_EQ(f.qrlNomeRELATORIO->Left, 3);
  // No item counts unless asked for.
  EXPECT_FALSE(t.contains(QStringLiteral("TOTAL de ITENS")));
}

TEST_F(TRelatorioBASETest, OneHeaderEntryGivesTheShortHeaderTwoAddTheComment) {
  inserir(1, 1, 10);
  struct Caso {
    ArrayString cabecalho;
    qint32 altura;
    QString comentario;
  };
  // The comment line adds 15 to the height, 109 against 124. A third entry adds neither height nor
  // text.
  for (const Caso& c : {Caso{{QStringLiteral("Titulo")}, 109, QString()},
                        Caso{{QStringLiteral("Titulo"), QStringLiteral("So aprovados"), QStringLiteral("ignorado")},
                             124,
                             QStringLiteral("So aprovados")}}) {
    auto q = consulta();
    TRelatorioBASE f;
    f.setCampos({QStringLiteral("Valor;VALOR;N;12;2;")});
    f.rRelatorio(c.cabecalho, *q);
    const TPaginaDESENHO& p = f.qrQuickREP.Paginas.first();
    ASSERT_EQ(p.rBandas(TTipoBANDA::CabecalhoPAGINA).size(), 1);
    EXPECT_EQ(p.rBandas(TTipoBANDA::CabecalhoPAGINA).first().Altura, c.altura);
    EXPECT_EQ(f.qrlComentaCABEC->Texto, c.comentario);
    EXPECT_EQ(p.rTextos().contains(QStringLiteral("So aprovados")), !c.comentario.isEmpty());
    EXPECT_FALSE(p.rTextos().contains(QStringLiteral("ignorado")));
  }
}

TEST_F(TRelatorioBASETest, TheNoTotalListMatchesNamesFollowedBySemicolon) {
  // The orders add up to 1 + 2 = 3 and the numbers to 7 + 8 = 15. Neither sum is also a row value,
  // so each one found in a band points to one column.
  inserir(1, 7, 10);
  inserir(2, 8, 20);
  struct Caso {
    QString semTOTAL;
    bool totalPEDIDO, totalNUMPEDIDO;
  };
  // "NUMPEDIDO;" holds "PEDIDO;" too, so both columns leave the totals.
  for (const Caso& c :
       {Caso{QString(), true, true}, Caso{QStringLiteral("NUMPEDIDO;"), false, false},
        Caso{QStringLiteral("PEDIDO;"), false, true}, Caso{QStringLiteral("PEDIDO;NUMPEDIDO;"), false, false}}) {
    SCOPED_TRACE(c.semTOTAL.toStdString());
    auto q = consulta();
    TRelatorioBASE f;
    f.setCampos({QStringLiteral("Pedido;PEDIDO;N;9;0;"), QStringLiteral("Numero;NUMPEDIDO;N;9;0;"),
                 QStringLiteral("Nome;NOME;C;30;0;")});
    // The match is made on the plain text of the list. "PEDIDO;" is found inside "NUMPEDIDO;" but
    // not the other way round, so listing PEDIDO alone leaves the NUMPEDIDO total in place.
    f.setCamposSemTOTAL(c.semTOTAL);
    f.rRelatorio(*q, QStringLiteral("T"));
    const TPaginaDESENHO& p = f.qrQuickREP.Paginas.first();
    const QStringList rodape = [&] {
      QStringList t;
      for (const TItemDESENHO& i : itensDA(p, TTipoBANDA::RodapePAGINA)) t << i.Texto;
      return t;
    }();
    const QStringList sumario = [&] {
      QStringList t;
      for (const TItemDESENHO& i : itensDA(p, TTipoBANDA::Sumario)) t << i.Texto;
      return t;
    }();
    EXPECT_EQ(rodape.contains(QStringLiteral("3")), c.totalPEDIDO);
    EXPECT_EQ(sumario.contains(QStringLiteral("3")), c.totalPEDIDO);
    EXPECT_EQ(rodape.contains(QStringLiteral("15")), c.totalNUMPEDIDO);
    EXPECT_EQ(sumario.contains(QStringLiteral("15")), c.totalNUMPEDIDO);
    // The captions depend on the columns: with no column left to total, both "Total" captions
    // disappear too. Their trailing blank counts, since the list compares whole texts.
    const bool algum = c.totalPEDIDO || c.totalNUMPEDIDO;
    EXPECT_EQ(rodape.contains(QStringLiteral("Total da PAGINA ")), algum);
    EXPECT_EQ(sumario.contains(QStringLiteral("Total GERAL ")), algum);
  }
}

TEST_F(TRelatorioBASETest, PageCountAndItemCountsOverManyPages) {
  // Each row is worth 1, so the grand total equals the number of rows, 120.
  for (int i = 1; i <= 120; ++i) inserir(i, i, 1);
  auto q = consulta();
  TRelatorioBASE f;
  f.setCampos({QStringLiteral("Pedido;PEDIDO;N;9;0;"), QStringLiteral("Valor;VALOR;N;12;2;")});
  f.setExibirQuantidadeITENs(true);
  f.rRelatorio(*q, QStringLiteral("Muitos"));
  // More than two pages, so at least one page is neither the first nor the last.
  ASSERT_GT(f.TOTALdePAGINAs, 2);
  const QString pdf = home.filePath(QStringLiteral("m.PDF"));
  ASSERT_TRUE(f.qrQuickREP.rExportarPDF(pdf));
  // The page count the frame keeps must be that of the file it writes.
  EXPECT_EQ(infoPDF(pdf, QStringLiteral("Pages")).toInt(), f.TOTALdePAGINAs);
  const QString t = textoPDF(pdf);
  const QString n = QString::number(f.TOTALdePAGINAs);
  // Each footer names the total number of pages, so that number has to be known before the first
  // page can be written.
  for (int i = 1; i <= f.TOTALdePAGINAs; ++i)
    EXPECT_TRUE(t.contains(QStringLiteral("Pagina. %1 de %2").arg(i).arg(n))) << i;
  qint32 itens = 0;
  // The page counts are added up again: a row lost or counted twice at a page break would move the
  // sum away from 120.
  QRegularExpressionMatchIterator m = QRegularExpression(QStringLiteral("(\\d+) itens nessa pagina")).globalMatch(t);
  qint32 paginas = 0;
  while (m.hasNext()) {
    itens += m.next().captured(1).toInt();
    ++paginas;
  }
  EXPECT_EQ(paginas, f.TOTALdePAGINAs);
  EXPECT_EQ(itens, 120);
  EXPECT_EQ(t.count(QStringLiteral("TOTAL de ITENS 120")), 1);
  // The grand total sits on the last page only; each page total only sums its page.
  EXPECT_EQ(textos(f.qrQuickREP).count(QStringLiteral("120,00")), 1);
  // A second output of the same build counts the same.
  ASSERT_TRUE(f.qrQuickREP.rExportarPDF(pdf));
  // The counters must not run on from the first output, which would show as a total of 240.
  EXPECT_EQ(textoPDF(pdf).count(QStringLiteral("TOTAL de ITENS 120")), 1);
}

TEST_F(TRelatorioBASETest, FooterLinesUnlessTheFirstIsVazio) {
  // Enough rows for a second page, since the footer lines have to appear on each page.
  for (int i = 1; i <= 80; ++i) inserir(i, i, 1);
  struct Caso {
    ArrayString rodape;
    qint32 linhas;  // lines added, the dash line included
  };
  // Footer height without extra lines, set by the first case and used by the second, so the cases
  // must stay in this order.
  qint32 semLINHAs = 0;
  // "VAZIO" in the first entry switches off the whole footer, including the "Linha A" that follows
  // it.
  for (const Caso& c : {Caso{{QStringLiteral("VAZIO"), QStringLiteral("Linha A")}, 0},
                        Caso{{QStringLiteral("Linha A"), QStringLiteral("Linha B")}, 3}}) {
    auto q = consulta();
    TRelatorioBASE f;
    f.setCampos({QStringLiteral("Pedido;PEDIDO;N;9;0;")});
    f.rRelatorio(*q, {QStringLiteral("Rodape")}, c.rodape, {}, {});
    ASSERT_GT(f.qrQuickREP.Paginas.size(), 1);
    for (const TPaginaDESENHO& p : f.qrQuickREP.Paginas) {
      const QStringList t = p.rTextos();
      // The dash rules, each cut at the right margin.
      const auto regua = [](const QString& x) { return !x.isEmpty() && x == QString(x.size(), u'-'); };
      // Three rules stand on each page in any case; the added footer lines bring one more of their
      // own.
      EXPECT_EQ(std::count_if(t.begin(), t.end(), regua), 3 + (c.linhas > 0 ? 1 : 0));
      EXPECT_EQ(t.contains(QStringLiteral("Linha A")), c.linhas > 0);
      EXPECT_EQ(t.contains(QStringLiteral("Linha B")), c.linhas > 0);
    }
    const qint32 altura = f.qrQuickREP.Paginas.first().rBandas(TTipoBANDA::RodapePAGINA).first().Altura;
    if (c.linhas == 0)
      semLINHAs = altura;
    else
      EXPECT_EQ(altura - semLINHAs, 3 * (13 + 7));
  }
}

TEST_F(TRelatorioBASETest, WideColumnsTurnThePageAndShrinkWhenAsked) {
  inserir(1, 1, 1, QString(30, u'W'));
  QStringList campos;
  // Fourteen columns of 30 characters are too wide even for a landscape page, so turning the paper
  // is not enough.
  for (int i = 0; i < 14; ++i) campos << QStringLiteral("Nome;NOME;C;30;0;");
  qint64 encolhida = 0;
  // The shrinking case runs first because it sets the width the other case is compared with.
  for (bool caber : {true, false}) {
    auto q = consulta();
    TRelatorioBASE f;
    f.setCampos(campos);
    f.setCaberNAfolha(caber);
    f.rRelatorio(*q, QStringLiteral("Largo"));
    EXPECT_TRUE(f.qrQuickREP.Pagina->Paisagem);
    const QString pdf = home.filePath(QStringLiteral("l.PDF"));
    ASSERT_TRUE(f.qrQuickREP.rExportarPDF(pdf));
    // An A4 sheet lying on its side, in points; the turned page has to reach the file and not just
    // the frame's own setting.
    EXPECT_TRUE(infoPDF(pdf, QStringLiteral("Page size")).startsWith(QStringLiteral("842 x 595 pts")));
    if (caber)
      encolhida = soma(f.TAMANHOs);
    else  // Not set to shrink, columns that would run past the paper are fitted all the same.
      EXPECT_EQ(soma(f.TAMANHOs), encolhida);
  }
}

TEST_F(TRelatorioBASETest, ColumnsWiderThanAPortraitPageTurnItInsteadOfRunningOffTheEdge) {
  // A name of the full declared length in a broad letter, so that three such columns land between
  // the portrait and the landscape width.
  inserir(1, 1, 1, QString(30, u'W'));
  auto q = consulta();
  TRelatorioBASE f;
  f.setCampos(
      {QStringLiteral("Nome;NOME;C;30;0;"), QStringLiteral("Nome;NOME;C;30;0;"), QStringLiteral("Nome;NOME;C;30;0;")});
  f.rRelatorio(*q, QStringLiteral("Medio"));
  const qint64 total = soma(f.TAMANHOs);
  // The portrait limit is 794 - 76 = 718. The sum must lie above it and below 1050, or the test
  // would no longer cover the middle case it is meant for.
  ASSERT_GT(total, 794 - 76);  // more than a portrait page holds, less than the old floor
  ASSERT_LT(total, 1050);
  EXPECT_TRUE(f.qrQuickREP.Pagina->Paisagem);
  // Turning the page must give enough room for the columns, and that room may not exceed the
  // paper.
  EXPECT_LE(total, f.LarguraDISPONIVEL);
  EXPECT_LE(f.LarguraDISPONIVEL, f.qrQuickREP.rLarguraPAPEL());
}

TEST_F(TRelatorioBASETest, LargeSumsWidenNarrowNumberColumnsByTwoLetters) {
  // Without the per-record measure a column is sized by its declared size alone, so the
  // two builds differ only by their sum.
  qint32 larguras[2] = {0, 0};
  const double valores[2] = {12000000, 9999};
  for (int k = 0; k < 2; ++k) {
    // Both passes use the same table, so the row of the first would otherwise enter the sum of the
    // second.
    QSqlQuery(rConexaoSERVIDOR(1)).exec(QStringLiteral("DELETE FROM FPEDI"));
    inserir(1, 1, valores[k]);
    auto q = consulta();
    TRelatorioBASE f;
    f.setCampos({QStringLiteral("Valor;VALOR;N;10;0;")});
    // The total is not even printed, yet the size of the sum still widens the column.
    f.setCamposSemTOTAL(QStringLiteral("VALOR;"));
    // Switches the per-record measure off, which would make the longer value widen its column for
    // a different reason.
    f.DELespacoHORIZONTAL = false;
    f.rRelatorio(*q, QStringLiteral("Somas"));
    larguras[k] = f.TAMANHOs.value(0);
  }
  // A temporary frame supplies the default report font, so the letter width is measured in the
  // font the columns use.
  const qint32 wA = TRelatorioMOTOR::rLarguraTEXTO(TRelatorioBASE().qrQuickREP.Fonte, QStringLiteral("A"));
  // Makes sure the column is a narrow one, under 13 letters, before the widening is compared.
  EXPECT_LT(larguras[1] / wA, 13);
  EXPECT_EQ(larguras[0] - larguras[1], 2 * wA);
}

TEST_F(TRelatorioBASETest, LogoFoundWithoutRegardToCaseMovesTheHeaderTexts) {
  inserir(1, 1, 1);
  ASSERT_TRUE(QDir().mkpath(DirBITMAPsSYS + QStringLiteral("LOGOTIPO/relatori.o")));
  QImage logo(80, 50, QImage::Format_RGB32);
  logo.fill(Qt::red);
  // Folder and file are written in mixed case. On a file system that tells case apart, the logo is
  // found only if the lookup itself ignores it.
  ASSERT_TRUE(logo.save(DirBITMAPsSYS + QStringLiteral("LOGOTIPO/relatori.o/LogoTela.bmp"), "BMP"));
  auto q = consulta();
  TRelatorioBASE f;
  f.setCampos({QStringLiteral("Pedido;PEDIDO;N;9;0;")});
  f.rRelatorio(*q, QStringLiteral("Com logo"));
  EXPECT_TRUE(f.qrLogoTIPO->Habilitado);
  // With a logo these five elements start at 180 instead of 3, leaving room for the picture; the
  // comment line checked below does not move.
  for (const TElementoRELATORIO* e : {f.qrlEmpresa, f.qrlDataHORA, f.qrlTracoUM, f.qrlNomeRELATORIO, f.qrlTracoDOIS})
    EXPECT_EQ(e->Left, 180);
  EXPECT_EQ(f.qrlComentaCABEC->Left, 3);
  bool figura = false;
  // A figure item alone would not prove much; its red corner pixel shows that the picture came
  // from the file saved above.
  for (const TItemDESENHO& i : f.qrQuickREP.Paginas.first().Itens)
    figura = figura || (i.Tipo == TTipoELEMENTO::Figura && i.Figura.pixelColor(0, 0) == QColor(Qt::red));
  EXPECT_TRUE(figura);
  // Switched off, the logo stays out.
  TRelatorioBASE g;
  g.setCampos({QStringLiteral("Pedido;PEDIDO;N;9;0;")});
  g.setExibirLogoTIPO(false);
  // The query has already been read by the first frame, so this also runs a second report over the
  // same source.
  g.rRelatorio(*q, QStringLiteral("Sem logo"));
  EXPECT_FALSE(g.qrLogoTIPO->Habilitado);
  EXPECT_EQ(g.qrlEmpresa->Left, 3);
}

TEST_F(TRelatorioBASETest, ColumnsOfFieldsTheDatasetLacksAndAnEmptySource) {
  QSqlQuery(rConexaoSERVIDOR(1)).exec(QStringLiteral("DELETE FROM FPEDI"));
  auto q = consulta();
  TRelatorioBASE f;
  // FPEDI has no OBSERVACAO field. The column is still laid out from its declared size, and the
  // missing field does not stop the build.
  f.setCampos({QStringLiteral("Pedido;PEDIDO;N;9;0;"), QStringLiteral("Obs;OBSERVACAO;C;12;0;"),
               QStringLiteral("Observacao longa demais;NOME;C;5;0;")});
  f.rRelatorio(*q, QStringLiteral("Vazio"));
  ASSERT_EQ(f.qrQuickREP.Paginas.size(), 1);
  const TPaginaDESENHO& p = f.qrQuickREP.Paginas.first();
  // Without rows the detail bands are missing, but the column header, the summary and the page
  // footer are still printed.
  EXPECT_TRUE(p.rBandas(TTipoBANDA::Detalhe).isEmpty());
  EXPECT_EQ(p.rBandas(TTipoBANDA::CabecalhoCOLUNAS).size(), 1);
  EXPECT_EQ(p.rBandas(TTipoBANDA::Sumario).size(), 1);
  EXPECT_EQ(p.rBandas(TTipoBANDA::RodapePAGINA).size(), 1);
  EXPECT_TRUE(p.rTextos().contains(QStringLiteral("Observacao longa demais")));
  // Each text column is sized for its declared size in characters, or for its label
  // when that is longer (a column wider than 21 letters gives one back).
  const qint32 wA = TRelatorioMOTOR::rLarguraTEXTO(f.qrQuickREP.Fonte, QStringLiteral("A"));
  // Example: 12 letters plus one of margin give about 13, under the limit, so nothing is taken
  // off. The label of 23 letters gives about 24, over 21, and loses one.
  auto largura = [&](int letras) {
    const qint32 l = TRelatorioMOTOR::rLarguraTEXTO(f.Font, QString(letras, u'A')) + wA;
    return l > 21 * wA ? l - wA : l;
  };
  EXPECT_EQ(f.TAMANHOs.value(1), largura(12));
  // The label has 23 letters against a declared size of 5, so the label decides the width.
  EXPECT_EQ(f.TAMANHOs.value(2), largura(23));

  // A lone placeholder row is no row to print.
  QSqlQuery marca(rConexaoSERVIDOR(1));
  // The row is known by its marker text in IDENTIFICADORUNIVERSAL; here it is the table's one row.
  ASSERT_TRUE(marca.exec(QStringLiteral("INSERT INTO FPEDI (IDENTIFICADORUNIVERSAL, PEDIDO) VALUES ('AEBECEDEE', 0)")));
  auto comMARCA = consulta();
  TRelatorioBASE m;
  m.setCampos({QStringLiteral("Pedido;PEDIDO;N;9;0;")});
  m.rRelatorio(*comMARCA, QStringLiteral("Marca"));
  EXPECT_TRUE(m.qrQuickREP.Paginas.first().rBandas(TTipoBANDA::Detalhe).isEmpty());

  // A build on no source at all lays out the empty report the same way.
  TRelatorioBASE g;
  g.setCampos({QStringLiteral("Pedido;PEDIDO;N;9;0;")});
  // This overload takes header, footer, group and sub-group but no source.
  g.rRelatorio({QStringLiteral("Sem fonte")}, {}, {}, {});
  EXPECT_EQ(g.TOTALdePAGINAs, 1);
  EXPECT_TRUE(g.qrQuickREP.Paginas.first().rBandas(TTipoBANDA::Detalhe).isEmpty());
}

TEST_F(TRelatorioBASETest, SendingWritesPdfMetafilePagesAndSpreadsheet) {
  // The names carry accented letters so that each output format has to show its handling of them,
  // and the values end in a half so that a lost decimal shows.
  for (int i = 1; i <= 70; ++i) inserir(i, 100 + i, i + 0.5, QStringLiteral("Cliente ção %1").arg(i));
  auto q = consulta();
  TRelatorioBASE f;
  f.setCampos({QStringLiteral("Pedido;PEDIDO;N;9;0;"), QStringLiteral("Valor;VALOR;N;12;2;"),
               QStringLiteral("Nome;NOME;C;30;0;")});
  f.rRelatorio(*q, QStringLiteral("Envio"));
  const qint32 paginas = f.TOTALdePAGINAs;
  // At least two pages are needed, since the second metafile is the first to carry a number in its
  // name.
  ASSERT_GE(paginas, 2);
  const QString base = home.filePath(QStringLiteral("envio"));
  // A longer earlier export leaves a page that must not count as one of this export.
  QFile velha(rUTILarquivoPAGINAwmf(base, paginas + 1));
  ASSERT_TRUE(velha.open(QIODevice::WriteOnly));
  velha.close();
  // One call writes all three forms from the same base name: the .PDF, one .WMF for each page and
  // the .XLS.
  ASSERT_TRUE(f.rEnviarEMAIL(base));
  EXPECT_EQ(infoPDF(base + QStringLiteral(".PDF"), QStringLiteral("Pages")).toInt(), paginas);
  const QStringList wmf = rUTILpaginasWMF(base);
  ASSERT_EQ(wmf.size(), paginas);
  // The first page keeps the plain name; numbering starts with _0002 on the second.
  EXPECT_TRUE(wmf[0].endsWith(QStringLiteral("envio.WMF")));
  EXPECT_TRUE(wmf[1].endsWith(QStringLiteral("envio_0002.WMF")));
  for (qint32 k = 0; k < paginas; ++k) {
    const QString svg = home.filePath(QStringLiteral("p%1.svg").arg(k));
    QProcess p;
    // An outside converter reads the metafiles, so the check does not rest on the program's own
    // reader alone.
    p.start(QStringLiteral("wmf2svg"), {QStringLiteral("-o"), svg, wmf[k]});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0);
    QFile s(svg);
    ASSERT_TRUE(s.open(QIODevice::ReadOnly));
    const QByteArray conteudo = s.readAll();
    EXPECT_TRUE(conteudo.contains(QStringLiteral("Pagina. %1").arg(k + 1).toLatin1())) << k;
    // The first customer is printed on the first page, so the accented name is looked for there.
    if (k == 0) {
      EXPECT_TRUE(conteudo.contains("Cliente \xE7\xE3o 1"));  // Windows-1252 text
    }
    const QImage img = rUTILlerWMF(wmf[k]);
    // An upright A4 page at 96 dots per inch.
    EXPECT_EQ(img.size(), QSize(794, 1123));
  }

  QProcess py;
  py.start(QStringLiteral("/usr/bin/python3"),
           {QStringLiteral("-c"),
            QStringLiteral("import sys, xlrd\n"
                           "s = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
                           "print(s.nrows, s.ncols)\n"
                           "print('|'.join(s.row_values(0)))\n"
                           "print(repr(s.row_values(1)))\n"
                           "print(s.cell(1, 0).ctype, s.cell(1, 1).ctype, s.cell(1, 2).ctype)\n"),
            base + QStringLiteral(".XLS")});
  ASSERT_TRUE(py.waitForFinished(60000));
  const QStringList linhas = QString::fromUtf8(py.readAllStandardOutput()).split(u'\n');
  // Fewer lines mean that the script failed, and its error output then explains why.
  ASSERT_GE(linhas.size(), 4) << py.readAllStandardError().toStdString();
  // 70 rows and the line of labels make 71, over 3 columns.
  EXPECT_EQ(linhas[0], QStringLiteral("71 3"));
  EXPECT_EQ(linhas[1], QStringLiteral("Pedido|Valor|Nome"));
  EXPECT_EQ(linhas[2], QStringLiteral("[1.0, 1.5, 'Cliente ção 1']"));
  EXPECT_EQ(linhas[3], QStringLiteral("2 2 1"));  // numbers, numbers, text
}

TEST_F(TRelatorioBASETest, PrintsToAPdfPrinterAndPicksTheNamedPrinterWhenItIsInstalled) {
  // The machine's printers as the printer checks see them.
  struct Instaladas : ImpressorasINSTALADAS {
    QStringList Nomes() const override { return {QStringLiteral("Escritorio Laser-1020")}; }
    bool Pronta(const QString&) const override { return true; }
    bool Selecionar(const QString& nome) override {
      selecionada = nome;
      return true;
    }
    QString selecionada;
  } instaladas;
  // The list is a local object passed by address, so it has to be taken out again before the test
  // ends.
  rUTILdefinirIMPRESSORAS(&instaladas);
  inserir(1, 1, 10);
  auto q = consulta();
  TRelatorioBASE f;
  f.setCampos({QStringLiteral("Pedido;PEDIDO;N;9;0;"), QStringLiteral("Valor;VALOR;N;12;2;")});
  // An unknown name selects nothing. "laser 1020" finds "Escritorio Laser-1020", so part of the
  // name is enough, and case and the hyphen do not count.
  for (const auto& [nome, escolhida] :
       {std::pair{QStringLiteral("Impressora Que Nao Existe"), QString()},
        std::pair{QStringLiteral("laser 1020"), QStringLiteral("Escritorio Laser-1020")}}) {
    instaladas.selecionada.clear();
    rUTILgravarINIsistema(QStringLiteral("SISTEMA"), QStringLiteral("NomePRINTERpadrao"), nome);
    // The printer is chosen while the report is built, not when it is printed, so each pass builds
    // again after changing the setting.
    f.rRelatorio(*q, QStringLiteral("Impresso"));
    EXPECT_EQ(instaladas.selecionada, escolhida);
  }
  rUTILdefinirIMPRESSORAS(nullptr);
  EXPECT_TRUE(boxes.requests().isEmpty());  // the printer counted as ready

  QPrinter impressora(QPrinter::HighResolution);
  impressora.setOutputFormat(QPrinter::PdfFormat);
  // A PDF printer without a file (what stands in when no printer is installed) prints
  // nowhere: the user hears there is no printer, and the print is not reported done.
  EXPECT_FALSE(f.qrQuickREP.rImprimir(impressora));
  ASSERT_EQ(boxes.requests().size(), 1);
  EXPECT_EQ(boxes.requests().first().text,
            QStringLiteral("NÃO  HÁ  NENHUMA  IMPRESSORA  INSTALADA .. NADA  FOI  IMPRESSO"));
  const QString pdf = home.filePath(QStringLiteral("impresso.pdf"));
  impressora.setOutputFileName(pdf);
  // The same printer object and the same build now succeed; the file name is the one thing that
  // changed.
  ASSERT_TRUE(f.qrQuickREP.rImprimir(impressora));
  const QString t = textoPDF(pdf);
  EXPECT_TRUE(t.contains(QStringLiteral("Impresso"))) << t.toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("10,00"))) << t.toStdString();
}

TEST_F(TRelatorioBASETest, PagesJoinIntoOnePictureForMail) {
  for (int i = 1; i <= 40; ++i) inserir(i, i, i);
  auto q = consulta();
  TRelatorioBASE f;
  f.setCampos({QStringLiteral("Pedido;PEDIDO;N;9;0;")});
  f.rRelatorio(*q, QStringLiteral("Juntas"));
  const qint32 paginas = f.TOTALdePAGINAs;
  // With a single page there would be nothing to join.
  ASSERT_GE(paginas, 2);
  ASSERT_TRUE(QDir().mkpath(DirSYS + QStringLiteral("EMAILs")));
  const QString base = DirSYS + QStringLiteral("EMAILs/Pedido-12");
  ASSERT_TRUE(f.qrQuickREP.rExportarWMF(base));
  // The mask gathers the pages written above, and the joined picture takes the base name with
  // .JPG.
  rUTILwmfTOjpg(DirSYS + QStringLiteral("EMAILs/"), QStringLiteral("Pedido-12*.WMF"), base + QStringLiteral(".wmf"));
  QImage junta;
  ASSERT_TRUE(junta.load(base + QStringLiteral(".JPG")));
  // The pages are stacked, each taking its 1123 rows plus 9 more: two pages give a height of 2264.
  // The width stays that of one page.
  EXPECT_EQ(junta.size(), QSize(794, paginas * (1123 + 9)));
}

TEST_F(TRelatorioBASETest, LabelSettingsShapeTheColumnHeader) {
  inserir(1, 1, 1, QString(30, u'W'));
  auto q = consulta();
  qint32 larguraNOME = 0;
  // In the first entry the fields shape the label: font, point size, characters in a line, colour
  // and style. The sixth field, used alone in the second entry, takes letters off the column's
  // width. The empty settings run first because they supply the width to compare with.
  for (const QStringList& config :
       {QStringList{}, QStringList{QStringLiteral("Arial;12;5;Blue;italic bold;"), QStringLiteral(";;;;;3")}}) {
    TRelatorioBASE f;
    f.setCampos({QStringLiteral("Valor total do mes;NOME;C;10;0;"), QStringLiteral("Nome;NOME;C;30;0;")});
    f.setConfigCOLsLABEL(config);
    f.rRelatorio(*q, QStringLiteral("Rotulos"));
    const TPaginaDESENHO& p = f.qrQuickREP.Paginas.first();
    const qint32 cabecalho = p.rBandas(TTipoBANDA::CabecalhoCOLUNAS).first().Altura;
    if (config.isEmpty()) {
      // Without settings each column has a single label, kept on one line, so the header is 13 + 9
      // = 22 high.
      EXPECT_EQ(f.COLsLABEL.size(), 2);
      EXPECT_EQ(cabecalho, 13 + 9);
      larguraNOME = f.TAMANHOs.value(1);
      continue;
    }
    // Five characters a line: "Valor", "total", "do", "mes" in Arial 12 (16 pixels).
    ASSERT_EQ(f.COLsLABEL.size(), 5);
    QStringList linhas;
    for (int i = 0; i < 4; ++i) {
      const TElementoRELATORIO* e = f.COLsLABEL[i];
      linhas << e->Texto;
      EXPECT_EQ(e->Cor, QColor(Qt::blue));
      EXPECT_TRUE(e->Fonte.bold());  // one style: bold comes before italic
      EXPECT_FALSE(e->Fonte.italic());
      EXPECT_EQ(e->Fonte.pointSize(), 12);
      if (i > 0) {
        EXPECT_GT(e->Top, f.COLsLABEL[i - 1]->Top);
      }
    }
    EXPECT_EQ(linhas, (QStringList{"Valor", "total", "do", "mes"}));
    // Four lines of 16, three gaps of 4 and the same 9 as in the plain header: 64 + 12 + 9 = 85.
    EXPECT_EQ(cabecalho, 4 * 16 + 3 * 4 + 9);
    // Three letters off the second column's width, instead of the one letter a wide text
    // column loses otherwise.
    const qint32 wA = TRelatorioMOTOR::rLarguraTEXTO(f.qrQuickREP.Fonte, QStringLiteral("A"));
    // The plain build already took one letter off this column, so the difference between the two
    // is three letters less that one.
    EXPECT_EQ(larguraNOME - f.TAMANHOs.value(1), TRelatorioMOTOR::rLarguraTEXTO(f.Font, QStringLiteral("AAA")) - wA);
  }
}
