/*
 * Checks what sets the t15, t16 and t17 order layouts apart, on pages laid out in memory. Each
 * test inserts its rows, fills a layout through preencher and then looks at texts, band heights
 * and component positions. The flag for values is the main switch: without it prices, totals and
 * instalments must be absent. Absence is checked against data that really is in the tables, so the
 * rows inserted first matter as much as the checks.
 */
#include "reports/layouts/tprintpedidolocacao.h"
#include "tests/reports/leiautes_fixture.h"

namespace {

using Variantes = LeiautesTest;

// The height of the first band of a kind on the first page.
qint32 alturaBANDA(const TPaginaDESENHO& p, TTipoBANDA tipo) {
  const QList<TBandaDESENHO> b = p.rBandas(tipo);
  // A missing band gives -1, which cannot be mistaken for an expected height such as 358.
  return b.isEmpty() ? -1 : b[0].Altura;
}

TEST_F(Variantes, T16WithoutValuesPrintsTheDailyRatesAndTheDecoratorButNoPriceOrInstalment) {
  // Five is the smallest number of items that includes both one without a daily rate and one
  // without a quantity.
  itens(5);
  parcelas(2);
  TPrintPEDIDOlocacaot16 L;
  L.CASAS_DECIMAIS_DA_QUANTIDADE = 0;
  preencher(L, false);
  const TPaginaDESENHO p = L.qrQuickREP.rPreparar()[0];
  // Code, description, place, daily rates, quantity; item 4 has no daily rate, item 5
  // no quantity.
  EXPECT_EQ(linhaCOM(p, QStringLiteral("Item 1")), (QStringList{"COD001", "Item 1", "Palco", "2", "3"}));
  EXPECT_EQ(linhaCOM(p, QStringLiteral("Item 4")), (QStringList{"COD004", "Item 4", "Palco", "", "3"}));
  EXPECT_EQ(linhaCOM(p, QStringLiteral("Item 5")), (QStringList{"COD005", "Item 5", "Palco", "2", ""}));
  const QStringList t = p.rTextos();
  EXPECT_TRUE(t.contains(QStringLiteral("Diarias")));
  EXPECT_TRUE(t.contains(QStringLiteral("Decorador(a) - Ana Decora")));
  // Looks for parts of texts, so a caption inside a longer line is caught too. The figures are the
  // first instalment, the quote's total and the item price, all present in the tables.
  for (const char* s : {"Preço", "Valor final", "Total GERAL", "VENCIMENTOs", "1.000,50", "2.985,25", "10,50"})
    EXPECT_FALSE(contem(t, QString::fromUtf8(s))) << s;
  EXPECT_EQ(alturaBANDA(p, TTipoBANDA::CabecalhoPAGINA), 358);
  EXPECT_EQ(alturaBANDA(p, TTipoBANDA::RodapePAGINA), 100);
  EXPECT_TRUE(p.rBandas(TTipoBANDA::Titulo).isEmpty());
}

TEST_F(Variantes, T15PrintsItsFiveColumnGridOnEveryPageAndSignsWithTheCompany) {
  // Enough items to need a second page, which the size check below requires; otherwise "on every
  // page" would be tested on one page only.
  itens(80);
  parcelas(6);
  // A trade name made only of blanks counts as none, and the signature line then takes the
  // company's legal name.
  for (const auto& [fantasia, assinatura] :
       {std::pair{QStringLiteral("Boa Festa"), QStringLiteral("Assinatura ( Boa Festa )")},
        std::pair{QStringLiteral("  "), QStringLiteral("Assinatura ( Locadora Boa Festa )")}}) {
    empresa(QStringLiteral("Locadora Boa Festa"), fantasia);
    TPrintPEDIDOlocacaot15 L;
    preencher(L, true);
    const QList<TPaginaDESENHO> paginas = L.qrQuickREP.rPreparar();
    ASSERT_GE(paginas.size(), 2);
    for (const TPaginaDESENHO& p : paginas) {
      const QStringList t = p.rTextos();
      EXPECT_TRUE(t.contains(assinatura));
      for (const char* s :
           {"VENCIMENTOs", "OBSERVAÇÃO", "A VISTA", "1.000,50", "1.004,50", "Obs5", "Data  _____ /_____ /_________"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
      // Six instalments were inserted for five columns: the sixth, 1000.5 + 5, must be left out.
      EXPECT_FALSE(t.contains(QStringLiteral("1.005,50")));  // the sixth
      EXPECT_FALSE(t.contains(QStringLiteral("Obs6")));
      EXPECT_TRUE(p.rBandas(TTipoBANDA::Titulo).isEmpty());
      EXPECT_EQ(alturaBANDA(p, TTipoBANDA::RodapePAGINA), 292);
    }
  }
  // Without values, or without an instalment query, the grid's cells are empty.
  for (bool valores : {false, true}) {
    TPrintPEDIDOlocacaot15 L;
    preencher(L, valores, !valores);
    const QStringList t = L.qrQuickREP.rPreparar()[0].rTextos();
    EXPECT_TRUE(t.contains(QStringLiteral("VENCIMENTOs")));
    EXPECT_FALSE(t.contains(QStringLiteral("A VISTA")));
    EXPECT_FALSE(t.contains(QStringLiteral("1.000,50")));
  }
}

TEST_F(Variantes, T17SizesItsFooterToTheText) {
  struct Caso {
    QStringList rodape;
    qint32 banda, caixa, texto, pagina, data;
  };
  // The sizes build on the text height. The box is 7 more and the band 37 more than the box: 44
  // gives 51 and 88. With text the page number stands at height + 21 and the date at height + 25,
  // so 6 gives 27 and 31. An empty footer has its own positions, 263 and 264.
  const QList<Caso> casos = {
      {{QString(100, u'a'), QString(150, u'b')}, 88, 51, 44, 65, 69},
      {{QString(100, u'a')}, 50, 13, 6, 27, 31},
      {{}, 292, 255, 248, 263, 264},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.banda);
    TPrintPEDIDOlocacaot17 L;
    preencher(L, true, true, c.rodape);
    EXPECT_EQ(L.qrbTextoRODAPE->Altura, c.banda);
    EXPECT_EQ(L.rComponente(QStringLiteral("qrsTextoRODAPE"))->Height, c.caixa);
    EXPECT_EQ(L.qrmTextoRODAPE->Height, c.texto);
    EXPECT_EQ(L.rComponente(QStringLiteral("qreNUM_PAGINA"))->Top, c.pagina);
    EXPECT_EQ(L.rComponente(QStringLiteral("qrlQtdITENs"))->Top, c.pagina);
    EXPECT_EQ(L.rComponente(QStringLiteral("qrlTOTALdePAGINAs"))->Top, c.pagina);
    EXPECT_EQ(L.qrlDataHORA->Top, c.data);
    // The memo starts with an empty line before the lines given, so an empty footer still holds
    // one line.
    EXPECT_EQ(L.qrmTextoRODAPE->Linhas, QStringList{QString()} + c.rodape);
    EXPECT_EQ(L.qrmTextoRODAPE->Fonte.pointSize(), 6);
  }
}

TEST_F(Variantes, T17WithAndWithoutValues) {
  itens(5);
  parcelas(6);
  // Gives the quote a surcharge, so that the run without values has a 150,00 to leave out.
  atualizar(QStringLiteral("ACRESCIMO"), 150);
  {
    TPrintPEDIDOlocacaot17 L;
    preencher(L, true);
    const TPaginaDESENHO p = L.qrQuickREP.rPreparar()[0];
    EXPECT_EQ(alturaBANDA(p, TTipoBANDA::CabecalhoPAGINA), 366);
    // Whole quantities though the layout keeps two decimals.
    EXPECT_EQ(linhaCOM(p, QStringLiteral("Item 1")), (QStringList{"COD001", "Item 1", "3", "Palco", "2.985,25"}));
    // A zero quantity prints as blank, but a zero total prints as 0,00.
    EXPECT_EQ(linhaCOM(p, QStringLiteral("Item 5")), (QStringList{"COD005", "Item 5", "", "Palco", "0,00"}));
    const QStringList t = p.rTextos();
    // These must equal a whole text, so the blank after "Total GERAL " counts.
    for (const char* s : {"Valor total", "Total GERAL ", "A VISTA", "1.004,50", "Obs5", "Evento - Casamento",
                          "LOCAL do EVENTO - Salao Azul / Responsável - Joao Vendas"})
      EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
    EXPECT_FALSE(t.contains(QStringLiteral("1.005,50")));
    // The quote does have a phone, reference, agency and note, and the items a price and discount,
    // so it is the layout that leaves them out.
    for (const char* s : {"FONEs", "Promoter", "Referencia", "Agencia", "OBS - ", "Preço", "Desc%"})
      EXPECT_FALSE(contem(t, QString::fromUtf8(s))) << s;
  }
  {
    TPrintPEDIDOlocacaot17 L;
    preencher(L, false);
    const TPaginaDESENHO p = L.qrQuickREP.rPreparar()[0];
    // The header is 92 lower than the 366 of the run with values.
    EXPECT_EQ(alturaBANDA(p, TTipoBANDA::CabecalhoPAGINA), 274);
    EXPECT_EQ(linhaCOM(p, QStringLiteral("Item 1")), (QStringList{"COD001", "Item 1", "3", "Palco"}));
    // Without the total the place is the last column of the row, and its widths are checked for
    // this case.
    EXPECT_EQ(L.rComponente(QStringLiteral("qrdbLOCAL_DO_EQUIPAMENTO"))->Width, 289);
    EXPECT_EQ(L.rComponente(QStringLiteral("qrsLOCAL"))->Width, 294);
    const QStringList t = p.rTextos();
    for (const char* s : {"Valor total", "Total GERAL", "Acrescimo", "150,00", "2.985,25", "VENCIMENTOs", "A VISTA"})
      EXPECT_FALSE(contem(t, QString::fromUtf8(s))) << s;
  }
}

}  // namespace
