// The report engine's layout over rows of an embedded Firebird table: groups and their
// sums, sub-detail rows, hooks, stretching memos and page breaks.
#include "reports/motor.h"
#include "reports/softtsqs.h"
#include "tests/reports/relatorio_fixture.h"

namespace {

// Adds an element 200 wide to band b and hands back the engine's pointer, so a caller can still
// set a mask, a reset flag or lines on it before rPreparar. What t means depends on tipo: a field
// name for TextoDADO, an expression for Expressao, the printed words for Rotulo.
TElementoRELATORIO* texto(TRelatorioMOTOR& r, TBandaRELATORIO* b, TTipoELEMENTO tipo, const QString& t,
                          qint32 left = 0) {
  TElementoRELATORIO* e = r.rNovoELEMENTO(b, tipo);
  e->Texto = t;
  e->Left = left;
  e->Width = 200;
  return e;
}

// The texts of every page, bands in page order.
QStringList todos(const TRelatorioMOTOR& r) {
  QStringList t;
  for (const TPaginaDESENHO& p : r.Paginas) t << p.rTextos();
  return t;
}

}  // namespace

class MotorTest : public RelatorioTest {};

// The arguments of inserir are PEDIDO, NUMPEDIDO, VALOR and NOME. CAIO has a single row of value
// zero, which gives a group whose detail is wholly suppressed.
TEST_F(MotorTest, GroupsPrintTheirHeadersFootersAndSumsThatStartAgain) {
  inserir(1, 1, 10, QStringLiteral("ANA"));
  inserir(2, 2, 5, QStringLiteral("ANA"));
  inserir(3, 3, 7, QStringLiteral("BIA"));
  inserir(4, 4, 0, QStringLiteral("CAIO"));
  auto q = std::make_unique<TQs>();
  q->rInicializacao(QStringLiteral("FPEDI"));
  // Sorting by NOME keeps the rows of one group side by side, as one header and footer per name
  // needs; PEDIDO then puts ANA's 10 before her 5.
  ASSERT_TRUE(q->rExecSQL(QStringLiteral("Select * From FPEDI Order By NOME, PEDIDO")));
  TSoftTsQs cursor;
  cursor.rInicializacao(*q);

  TRelatorioMOTOR r;
  r.Dados = &cursor;
  r.Titulo = QStringLiteral("Por cliente");
  TBandaRELATORIO* cab = r.rNovaBANDA(TTipoBANDA::CabecalhoGRUPO, 20);
  cab->CampoGRUPO = QStringLiteral("NOME");
  texto(r, cab, TTipoELEMENTO::Expressao, QStringLiteral("'Cliente '+NOME"));
  TBandaRELATORIO* det = r.rNovaBANDA(TTipoBANDA::Detalhe, 18);
  texto(r, det, TTipoELEMENTO::TextoDADO, QStringLiteral("VALOR"))->Mascara = QStringLiteral("##,##0.00");
  // Rows of value zero are left out of the list and of its sums.
  det->AntesIMPRIMIR = [&cursor](TBandaRELATORIO&, bool& imprimir) {
    // Judges the row the cursor stands on at that moment. The hook holds the cursor by reference,
    // so the cursor must live until rPreparar has returned.
    imprimir = cursor.rAsFloat(QStringLiteral("VALOR")) != 0;
  };
  TBandaRELATORIO* rod = r.rNovaBANDA(TTipoBANDA::RodapeGRUPO, 20);
  rod->CampoGRUPO = QStringLiteral("NOME");
  texto(r, rod, TTipoELEMENTO::TextoDADO, QStringLiteral("NOME"), 300);  // the group's own row
  TElementoRELATORIO* soma = texto(r, rod, TTipoELEMENTO::Expressao, QStringLiteral("SUM(VALOR)"));
  soma->Mascara = QStringLiteral("##,##0.00");
  // Without the reset BIA's footer would carry ANA's 15 along and read 22,00 instead of 7,00.
  soma->ZerarAposIMPRIMIR = true;
  TBandaRELATORIO* sum = r.rNovaBANDA(TTipoBANDA::Sumario, 20);
  // This SUM is a separate element without the reset flag, so it runs over the whole report;
  // having no mask, it prints 22 and not 22,00.
  texto(r, sum, TTipoELEMENTO::Expressao, QStringLiteral("REPORTTITLE+': '+COUNT+' itens, '+SUM(VALOR)"));
  r.rPreparar();

  // Three rows count, 10 + 5 + 7 = 22. CAIO still gets a header and a footer, with 0,00, although
  // his only row was held back. ANA comes before 15,00 in the footer because texts follow the
  // order in which elements were added, not their Left.
  EXPECT_EQ(todos(r), (QStringList{"Cliente ANA", "10,00", "5,00", "ANA", "15,00", "Cliente BIA", "7,00", "BIA", "7,00",
                                   "Cliente CAIO", "CAIO", "0,00", "Por cliente: 3 itens, 22"}));
}

TEST_F(MotorTest, SubDetailRowsFollowTheirDetailRowAndMemosStretchTheirBand) {
  // Orders and items share one table: NUMPEDIDO 0 marks an order, and an item holds there the
  // PEDIDO of its order.
  inserir(1, 0, 100, QStringLiteral("PEDIDO UM"));
  inserir(2, 0, 200, QStringLiteral("PEDIDO DOIS"));
  inserir(11, 1, 1, QStringLiteral("item a"));
  inserir(12, 1, 2, QStringLiteral("item b"));
  inserir(21, 2, 3, QStringLiteral("item c"));
  TQs mestre, itens;
  mestre.rInicializacao(QStringLiteral("FPEDI"));
  itens.rInicializacao(QStringLiteral("FPEDI"));
  ASSERT_TRUE(mestre.rExecSQL(QStringLiteral("Select * From FPEDI where NUMPEDIDO = 0 Order By PEDIDO")));
  ASSERT_TRUE(itens.rExecSQL(QStringLiteral("Select * From FPEDI where NUMPEDIDO > 0 Order By PEDIDO")));
  // Two cursors, so that walking the items does not move the order row the filter compares with.
  TSoftTsQs cm, ci;
  cm.rInicializacao(mestre);
  ci.rInicializacao(itens);

  TRelatorioMOTOR r;
  r.Dados = &cm;
  TBandaRELATORIO* det = r.rNovaBANDA(TTipoBANDA::Detalhe, 18);
  texto(r, det, TTipoELEMENTO::TextoDADO, QStringLiteral("NOME"));
  TBandaRELATORIO* sub = r.rNovaBANDA(TTipoBANDA::SubDetalhe, 16);
  sub->Fonte = &ci;
  // Evaluated with ci on a candidate item and cm on the current order: order 1 takes items 11 and
  // 12, order 2 takes item 21.
  sub->Filtro = [&] { return ci.rAsFloat(QStringLiteral("NUMPEDIDO")) == cm.rAsFloat(QStringLiteral("PEDIDO")); };
  texto(r, sub, TTipoELEMENTO::TextoDADO, QStringLiteral("NOME"), 20);
  TBandaRELATORIO* fim = r.rNovaBANDA(TTipoBANDA::Sumario, 10);
  TElementoRELATORIO* memo = texto(r, fim, TTipoELEMENTO::Memo, QString());
  memo->Linhas = {QStringLiteral("um"), QStringLiteral("dois"), QStringLiteral("tres")};
  memo->Top = 2;
  r.rPreparar();

  ASSERT_EQ(r.Paginas.size(), 1);
  const TPaginaDESENHO& p = r.Paginas.first();
  EXPECT_EQ(p.rTextos(), (QStringList{"PEDIDO UM", "item a", "item b", "PEDIDO DOIS", "item c", "um\ndois\ntres"}));
  ASSERT_EQ(p.rBandas(TTipoBANDA::SubDetalhe).size(), 3);
  EXPECT_EQ(p.rBandas(TTipoBANDA::SubDetalhe)[0].Topo, p.rBandas(TTipoBANDA::Detalhe)[0].Topo + 18);
  // The band was designed 10 high and has to grow around its memo. With a line height of h the
  // bound is 2 + 3h - 3, the last 3 being tolerance.
  EXPECT_GE(p.rBandas(TTipoBANDA::Sumario).first().Altura, 2 + 3 * TRelatorioMOTOR::rAlturaTEXTO(memo->Fonte) - 3);
}

TEST_F(MotorTest, PagesBreakBeforeTheFooterAndRepeatTheirHeaders) {
  // A hundred rows of 25 need 2500 units, more than two whole pages of 1123, so at least three
  // pages must come out.
  for (int i = 1; i <= 100; ++i) inserir(i, i, i);
  auto q = consulta();
  TSoftTsQs cursor;
  cursor.rInicializacao(*q);
  TRelatorioMOTOR r;
  r.Dados = &cursor;
  // Page one then opens with the title band, which is why the loop expects no page header at k ==
  // 0 and one on later pages.
  r.CabecalhoPRIMEIRApagina = false;
  texto(r, r.rNovaBANDA(TTipoBANDA::CabecalhoPAGINA, 30), TTipoELEMENTO::Expressao,
        QStringLiteral("'Folha '+PAGENUMBER"));
  texto(r, r.rNovaBANDA(TTipoBANDA::Titulo, 40), TTipoELEMENTO::Rotulo, QStringLiteral("Titulo"));
  texto(r, r.rNovaBANDA(TTipoBANDA::CabecalhoCOLUNAS, 20), TTipoELEMENTO::Rotulo, QStringLiteral("Pedido"));
  texto(r, r.rNovaBANDA(TTipoBANDA::Detalhe, 25), TTipoELEMENTO::TextoDADO, QStringLiteral("PEDIDO"));
  TBandaRELATORIO* rodape = r.rNovaBANDA(TTipoBANDA::RodapePAGINA, 50);
  texto(r, rodape, TTipoELEMENTO::Expressao, QStringLiteral("PAGENUMBER"));
  qint32 fins = 0;
  r.AoFIMdaPAGINA = [&] { ++fins; };
  r.rPreparar();

  // The first band of a page must start at topo, and the footer must end at base, the page height
  // less the bottom margin.
  const qint32 topo = TRelatorioMOTOR::rDecimosMM(100), base = 1123 - TRelatorioMOTOR::rDecimosMM(200);
  ASSERT_GT(r.Paginas.size(), 2);
  EXPECT_EQ(fins, r.Paginas.size());
  qint32 linhas = 0;
  for (qsizetype k = 0; k < r.Paginas.size(); ++k) {
    const TPaginaDESENHO& p = r.Paginas[k];
    EXPECT_EQ(p.rBandas(TTipoBANDA::CabecalhoPAGINA).size(), k == 0 ? 0 : 1);
    EXPECT_EQ(p.rBandas(TTipoBANDA::Titulo).size(), k == 0 ? 1 : 0);
    ASSERT_EQ(p.rBandas(TTipoBANDA::CabecalhoCOLUNAS).size(), 1);
    EXPECT_EQ(p.Bandas.first().Topo, topo);
    // value(0) gives a default band when the page has no footer, where indexing would run past the
    // end of the list.
    const TBandaDESENHO pe = p.rBandas(TTipoBANDA::RodapePAGINA).value(0);
    EXPECT_EQ(pe.Topo + pe.Altura, base);
    const QList<TBandaDESENHO> d = p.rBandas(TTipoBANDA::Detalhe);
    linhas += qint32(d.size());
    EXPECT_LE(d.last().Topo + d.last().Altura, pe.Topo);
    // No room was left for one more row.
    if (k + 1 < r.Paginas.size()) {
      EXPECT_GT(d.last().Topo + d.last().Altura + 25, pe.Topo);
    }
    // The footer's number is the last text of its page; k counts from zero, PAGENUMBER from one.
    EXPECT_EQ(p.rTextos().last(), QString::number(k + 1));
  }
  EXPECT_EQ(linhas, 100);
  EXPECT_EQ(r.Paginas[1].rTextos().first(), QStringLiteral("Folha 2"));
}

TEST(MascaraRelatorio, NumbersFollowTheDisplayMask) {
  const struct {
    double valor;
    const char* mascara;
    const char* texto;
  } casos[] = {
      {2985.25, "##,##0.00", "2.985,25"},
      {0, "##,##0.00", "0,00"},
      {0, "#,###,###", ""},
      {1234567, "#,###,###", "1.234.567"},
      {-1030.5, "#,###,##0.00", "-1.030,50"},
      {0.126, "0.00", "0,13"},
      {12000000, "#,###,##0.00", "12.000.000,00"},
      {999.5, "###", "1000"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(rFormatarMASCARA(c.valor, QString::fromLatin1(c.mascara)), QString::fromUtf8(c.texto)) << c.mascara;
}
