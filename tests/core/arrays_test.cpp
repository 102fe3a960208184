/*
 * Pins down the list helpers: reshaping, copying between lists, resizing, and setting several
 * variables at once. Most write their result into a variable passed by the caller, and the tests
 * reuse that variable from call to call, so each result also proves that earlier contents were
 * replaced. Much of the rest is about edges: indexes outside the list, lists of unequal length and
 * empty input.
 */
#include "core/texto/arrays.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(Remodelar, EvenOddPairsAndJoins) {
  ArrayString l{"lixo"};
  rUTILsetARRAY({"a", "b"}, l);
  EXPECT_EQ(l, (ArrayString{"a", "b"}));
  // Positions count from zero: true takes 0 and 2, false takes 1 and 3.
  rUTILparesOUimpares({"A", "1", "B", "2"}, l, true);
  EXPECT_EQ(l, (ArrayString{"A", "B"}));
  rUTILparesOUimpares({"A", "1", "B", "2"}, l, false);
  EXPECT_EQ(l, (ArrayString{"1", "2"}));
  // The list is replaced, not extended: it held "1" and "2" before.
  rUTILaddARRAY({"A", "1", "B"}, false, l);
  EXPECT_EQ(l, ArrayString{"1"});
  // The first list sets the number of pairs: a surplus value is dropped and a missing one becomes
  // "".
  rUTILmontarPARES({"A", "B"}, {"1", "2", "3"}, l);
  EXPECT_EQ(l, (ArrayString{"A", "1", "B", "2"}));
  rUTILmontarPARES({"A", "B"}, {"1"}, l);
  EXPECT_EQ(l, (ArrayString{"A", "1", "B", ""}));
  ArrayString a{"x"};
  // The target is also a source, so emptying it before reading would lose "x".
  rUTILjuntarARRAYs(a, a, {"y"});
  EXPECT_EQ(a, (ArrayString{"x", "y"}));
  rUTILitensDESDE({"a", "b", "c"}, 1, l);
  EXPECT_EQ(l, (ArrayString{"b", "c"}));
  rUTILitensDESDE({"a", "b"}, -5, l);
  EXPECT_EQ(l, (ArrayString{"a", "b"}));
  rUTILitensDESDE({"a", "b"}, 9, l);
  EXPECT_TRUE(l.isEmpty());
}

TEST(Remodelar, CopyItemsStaysInsideBothArrays) {
  ArrayString alvo{"-", "-", "-", "-"};
  rUTILcopiarITENs({"a", "b", "c"}, 1, alvo, 1, 2);
  EXPECT_EQ(alvo, (ArrayString{"-", "-", "b", "c"}));
  alvo = {"-", "-"};
  rUTILcopiarITENs({"a", "b", "c"}, 0, alvo, 10, 1);  // k runs to the last index of the list
  EXPECT_EQ(alvo, (ArrayString{"-", "a"}));
  alvo = {"-", "-"};
  // Source and target both start at -1: step 0 falls outside and is skipped, step 1 copies "a" to
  // index 0, step 2 copies "b" to index 1.
  rUTILcopiarITENs({"a", "b", "c"}, -1, alvo, 2, -1);
  EXPECT_EQ(alvo, (ArrayString{"a", "b"}));
  // Adding to these indexes would overflow 32 bits; nothing may be copied.
  rUTILcopiarITENs({"a"}, std::numeric_limits<qint32>::max(), alvo, std::numeric_limits<qint32>::max(),
                   std::numeric_limits<qint32>::max());
  EXPECT_EQ(alvo, (ArrayString{"a", "b"}));
}

TEST(Remodelar, InsertTransposeAndSlice) {
  ArrayString l{"a", "b"};
  rUTILinserirSTR("x", l, 1);
  EXPECT_EQ(l, (ArrayString{"a", "x", "b"}));
  // An index past the end appends, and a negative one inserts at the front.
  rUTILinserirSTR("y", l, 99);
  EXPECT_EQ(l.last(), "y");
  rUTILinserirSTR("z", l, -2);
  EXPECT_EQ(l.first(), "z");

  AArrayString t;
  rUTILtransporAARRAY({{"a", "b"}, {"c", "d"}}, t);
  EXPECT_EQ(t, (AArrayString{{"a", "c"}, {"b", "d"}}));
  rUTILtransporAARRAY({{"a", "b"}, {"c"}}, t);
  EXPECT_EQ(t, (AArrayString{{"a", "c"}, {"b", ""}}));
  rUTILtransporAARRAY({}, t);
  EXPECT_TRUE(t.isEmpty());

  // Only full slices are kept, so "5" is dropped; a slice size of 0 gives no slices.
  rUTILfatiarARRAY({"1", "2", "3", "4", "5"}, t, 2);
  EXPECT_EQ(t, (AArrayString{{"1", "2"}, {"3", "4"}}));
  rUTILfatiarARRAY({"1", "2"}, t, 0);
  EXPECT_TRUE(t.isEmpty());
}

TEST(Remodelar, LocatedRecordsToRows) {
  InfoField nome, codigo, falta;
  nome.Campo = "NOME";
  codigo.Campo = "codigo";
  falta.Campo = "FONE";
  // Each pair holds the value first and then its field name.
  const AAInfoReplace registros{{{"7", "CODIGO"}, {"Ana", "NOME"}}, {{"Bia", "nome"}}};
  AArrayString saida;
  // Cells follow the order of the fields asked for, and names match in any case. A field the
  // record lacks adds no cell, not even a blank one, so "7" comes second, not third.
  rUTILreplaceTOlinhas(registros, {nome, falta, codigo}, saida);
  EXPECT_EQ(saida, (AArrayString{{"Ana", "7"}, {"Bia"}}));
  rUTILreplaceTOlinhas({}, {nome}, saida);
  EXPECT_EQ(saida, AArrayString{{"VAZIO"}});
}

TEST(Listas, CopiesAndMeasures) {
  ArrayString l;
  rUTILlistaTOarray({"a", "b"}, l);
  EXPECT_EQ(l, (ArrayString{"a", "b"}));
  rUTILstringsTOarray({}, l);
  EXPECT_TRUE(l.isEmpty());
  QStringList sl{"old"};
  rUTILsetSTRINGLIST({"x", "y"}, sl);
  EXPECT_EQ(sl, (QStringList{"x", "y"}));
  // The answer is the length of the longest text, 4, and not the total, which would be 6.
  EXPECT_EQ(rUTILsomaTAMANHOs({"ab", "abcd", ""}), 4);
  EXPECT_EQ(rUTILsomaTAMANHOs({}), 0);
  // Among texts of equal length the first one wins.
  EXPECT_EQ(rUTILmaisLONGO({"ab", "cd", "e"}), "ab");
  EXPECT_EQ(rUTILmaisLONGO2({"a", "bcd", "efg"}), "bcd");
  EXPECT_EQ(rUTILmaisLONGO({}), "");
}

TEST(Tamanhos, OnlyTheLengthChanges) {
  ArrayString l{"a"};
  // The second list lends only its length; new places get the type's empty value, and shrinking
  // cuts from the end.
  rUTILtamanhoCOMO(l, ArrayInteger{1, 2, 3});
  EXPECT_EQ(l, (ArrayString{"a", "", ""}));
  ArrayListaCB caixas;
  rUTILtamanhoCOMOlistaCB(caixas, {"a", "b"});
  EXPECT_EQ(caixas.size(), 2);
  // The added places hold no box, so they have to be filled before use.
  EXPECT_FALSE(caixas.at(1));
  ArrayReal r{1.5, 2.5};
  rUTILtamanhoCOMOreal(r, ArrayString{"x"});
  EXPECT_EQ(r, ArrayReal{1.5});
  rUTILtamanhoCOMObasic(l, ABasicTipos(2));
  EXPECT_EQ(l, (ArrayString{"a", ""}));
  rUTILtamanhoCOMOstr(l, {"1", "2", "3", "4"});
  EXPECT_EQ(l.size(), 4);
  ArrayInteger n{9};
  rUTILtamanhoCOMOint(n, {"a", "b"});
  EXPECT_EQ(n, (ArrayInteger{9, 0}));
  rUTILtamanhoCOMOints(n, ArrayReal{});
  EXPECT_TRUE(n.isEmpty());
}

TEST(Variaveis, SetSeveralAtOnce) {
  bool a = false, b = false, c = false, d = false, e = false;
  rUTILligarFLAGs5(a, b, c, d, e);
  EXPECT_TRUE(a && b && c && d && e);
  rUTILzerarFLAGs3(a, b, c);
  EXPECT_TRUE(!a && !b && !c && d && e);
  rUTILzerarFLAGs(d, e);
  EXPECT_FALSE(d || e);
  ArrayBOOLEAN f{true, false, true};
  // The length stays at three; only the values change.
  rUTILzerarARRAYbool(f);
  EXPECT_EQ(f, (ArrayBOOLEAN{false, false, false}));
  QString s1 = "x", s2 = "y", s3 = "z";
  rUTILlimpar3(s1, s2, s3);
  EXPECT_TRUE(s1.isEmpty() && s2.isEmpty() && s3.isEmpty());
  qint32 i = 0, j = 0, k = 0, m = 0;
  rUTILset4INT(i, 1, j, 2, k, 3, m, 4);
  EXPECT_EQ((QList<qint32>{i, j, k, m}), (QList<qint32>{1, 2, 3, 4}));
  TIPOprocedureMETHOD m1 = [] {};
  TIPOprocedureMethodKEYdown m2 = [](quint16&) {};
  // Both hold a callable beforehand, so testing false afterwards shows that they were emptied.
  rUTILnilMETODOs2(m1, m2);
  EXPECT_FALSE(m1);
  EXPECT_FALSE(m2);
}

}  // namespace
