// The tabular report frame over an embedded Firebird table, read through its pages'
// display lists and through the PDF it writes.
#include "reports/relatoriobase.h"
#include "tests/reports/relatorio_fixture.h"

namespace {

QStringList textos(const TRelatorioMOTOR& r) {
  QStringList t;
  for (const TPaginaDESENHO& p : r.Paginas) t << p.rTextos();
  return t;
}

} // namespace

class TRelatorioBASETest : public RelatorioTest {};

TEST_F(TRelatorioBASETest, ColumnsTotalsAndHeaderReachThePdf) {
  inserir(1, 1, 10);
  inserir(2, 2, 20.5);
  inserir(3, 3, 1000);
  auto q = consulta();
  TRelatorioBASE f;
  f.setCampos({QStringLiteral("Pedido;PEDIDO;C;9;0;"), QStringLiteral("Valor;VALOR;N;12;2;")});
  f.rRelatorio(*q, QStringLiteral("Pedidos do mes"));
  EXPECT_EQ(f.TOTALdePAGINAs, 1);
  const QString pdf = home.filePath(QStringLiteral("r.PDF"));
  ASSERT_TRUE(f.qrQuickREP.rExportarPDF(pdf));
  const QString t = textoPDF(pdf);
  EXPECT_TRUE(t.contains(QStringLiteral("Locadora Teste"))) << t.toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("Total da PAGINA"))) << t.toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("Total GERAL"))) << t.toStdString();
  EXPECT_EQ(t.count(QStringLiteral("1.030,50")), 2) << t.toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("1.000,00"))) << t.toStdString();
  EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("Terça, 25 de Julho de 2006 \\d\\d:\\d\\d:\\d\\d"))))
      << t.toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("Pagina. 1 de 1"))) << t.toStdString();
}
