/*
 * Checks how document items are added and how they are released again. Adding takes prices and
 * quantities as typed text, works out the totals and returns the position of the new item.
 * Releasing empties the matching entries of a document list in place, found by key or by key,
 * group and code.
 */
#include "core/catalogo/itensdoc.h"

#include "tests/support/fixture.h"

namespace {

class ItensDoc : public SistemaTest {};

TEST_F(ItensDoc, AnItemCutsItsPriceAndQuantityAndTotalsThem) {
  AioITENS itens;
  // The price is cut, not rounded: "10,999" becomes 10,99, and two of them make 21,98. The item's
  // total ends 1 lower, at 20,98. The last text loses its outer and repeated spaces and is stored
  // in capitals.
  EXPECT_EQ(rUTILaddITEM(itens, QStringLiteral("ITEM"), QStringLiteral("G"), QColor(Qt::red), 8, 2, 2, 2, 1,
                         QStringLiteral("Arial"), QStringLiteral("2"), QStringLiteral("10,999"), QStringLiteral("a"),
                         QStringLiteral("s"), QStringLiteral("UN"), QStringLiteral("Mesa"), QStringLiteral("R"),
                         QStringLiteral("789"), QStringLiteral("  mesa   redonda ")),
            0);
  const ioITENS& i = itens[0];
  EXPECT_EQ(i.PRECO, 10.99);
  EXPECT_EQ(i.QUANTIDADE, 2);
  EXPECT_EQ(i.TOTALsemDESCONTO, "21,98");
  EXPECT_DOUBLE_EQ(i.TOTAL_DO_ITEM, 20.98);
  EXPECT_EQ(i.CODIGO, "MESA REDONDA");
  EXPECT_TRUE(i.SomaTOP);
  EXPECT_FALSE(i.negrito);
  EXPECT_EQ(i.A_T, "a");
  // The shorter call fills in Verdana at size 9 itself; 1000 times 1,5 gives 1500.
  EXPECT_EQ(rUTILaddITEMverdana2(itens, QStringLiteral("ITEM"), QString(), 2, 3, 2, QStringLiteral("1000"),
                                 QStringLiteral("1,5"), QString(), QString(), QStringLiteral("x")),
            1);
  EXPECT_EQ(itens[1].TOTALsemDESCONTO, "1.500,00");
  EXPECT_EQ(itens[1].FontNAME, "Verdana");
  EXPECT_EQ(itens[1].FontSIZE, 9);
  EXPECT_DOUBLE_EQ(itens[1].TOTAL_DO_ITEM, 1500);
}

TEST_F(ItensDoc, ReleasingTheItemsOfAKeyKeepsItsEntry) {
  ITENSdocs lista(3);
  lista[0].CHAVE = QStringLiteral("Pedido 1");
  lista[1].CHAVE = QStringLiteral("PEDIDO2");
  lista[2].CHAVE = QStringLiteral("pedido1");
  for (regITENSdocs& e : lista) {
    e.CODIGO = QStringLiteral("C");
    e.GRUPO = QStringLiteral("G");
    rUTILaddITEMverdana2(e.ITENS, QStringLiteral("ITEM"), QString(), 2, 2, 2, QStringLiteral("1"), QStringLiteral("1"),
                         QString(), QString(), QString());
  }
  // No entry has this key, so the items must stay.
  rUTILlimparITENSchave(lista, QStringLiteral("PEDIDO 3"));
  EXPECT_EQ(lista[0].ITENS.size(), 1);
  // Keys are compared without regard to case or spaces, so "Pedido 1" and "pedido1" both match.
  // Their entries are blanked but keep their places, and the positions of the others do not shift.
  rUTILlimparITENSchave(lista, QStringLiteral("PEDIDO1"));
  ASSERT_EQ(lista.size(), 3);
  EXPECT_TRUE(lista[0].CHAVE.isEmpty() && lista[0].ITENS.isEmpty() && lista[0].CODIGO.isEmpty());
  EXPECT_TRUE(lista[2].CHAVE.isEmpty());
  EXPECT_EQ(lista[1].ITENS.size(), 1);
  // Here key, group and code must lead to the entry, again whatever the case: "c" finds "C".
  rUTILlimparITENSproduto(lista, QStringLiteral("pedido2"), QStringLiteral("G"), QStringLiteral("c"));
  EXPECT_TRUE(lista[1].ITENS.isEmpty());
}

}  // namespace
