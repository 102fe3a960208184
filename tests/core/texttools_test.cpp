/*
 * Pins down the helpers that grow, replace, thin out and search arrays, and those that cut, split
 * and build texts. The array helpers mostly change an array passed by reference, and several
 * removals also fill a second array with the positions the dropped entries had. Searches return an
 * index from 0, or -1 when nothing matches. Much of the checking is at the edges: negative or
 * oversized counts, empty input, missing separators and rows shorter than the column asked for.
 */
#include "core/texto/texttools.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(Crescer, AppendsInOrder) {
  ArrayString a{"x"};
  rUTILaddSTR(a, "y");
  rUTILaddPAR(a, "1", "2");
  rUTILaddSTRs(a, {"p", "q"});
  EXPECT_EQ(a, (ArrayString{"x", "y", "1", "2", "p", "q"}));
  ArrayInteger n{5};
  rUTILaddINTs(n, {1, 2});
  rUTILaddINT(n, 9);
  EXPECT_EQ(n, (ArrayInteger{5, 1, 2, 9}));
}

// The newest row sets the width of the whole table. A wider row pads the older ones with empty
// texts; a narrower one cuts them, so adding {"z"} drops all columns but the first.
TEST(Crescer, AddingARowMakesEveryRowAsWideAsIt) {
  AArrayString t{{"a", "b"}, {"c", "d"}};
  rUTILaddARRAYstr(t, {"1", "2", "3"});
  EXPECT_EQ(t, (AArrayString{{"a", "b", ""}, {"c", "d", ""}, {"1", "2", "3"}}));
  rUTILaddARRAYstr(t, {"z"});
  EXPECT_EQ(t, (AArrayString{{"a"}, {"c"}, {"1"}, {"z"}}));
}

TEST(Crescer, HooksAreKeptInOrder) {
  // The two hooks add 1 and 10, so a total of 11 means that both were kept and each ran once.
  int chamadas = 0;
  ATIPOprocedureMETHOD m;
  rUTILaddMETODO(m, [&] { chamadas += 1; });
  rUTILaddMETODO(m, [&] { chamadas += 10; });
  for (const auto& f : m) f();
  EXPECT_EQ(chamadas, 11);
  ATIPOprocedureMethodKEYpress kp;
  // Key hooks take the key by reference and can replace it: here a becomes X and key 13 becomes 0.
  rUTILaddMETODOkeyPRESS(kp, [](QChar& k) { k = u'X'; });
  ATIPOprocedureMethodKEYdown kd;
  rUTILaddMETODOkeyDOWN(kd, [](quint16& k) { k = 0; });
  QChar c = u'a';
  quint16 tecla = 13;
  kp.first()(c);
  kd.first()(tecla);
  EXPECT_EQ(c, u'X');
  EXPECT_EQ(tecla, 0);
}

TEST(Definir, ReplacesTheArray) {
  ArrayString a{"old", "old"};
  rUTILsetSTR(a, "x");
  EXPECT_EQ(a, ArrayString{"x"});
  rUTILsetSTR1("y", a);
  EXPECT_EQ(a, ArrayString{"y"});
  rUTILsetPAR("a", "b", a);
  EXPECT_EQ(a, (ArrayString{"a", "b"}));
  // Replacing with an empty array empties the target; the old entries are not kept.
  rUTILsetARRAYstr3(a, {});
  EXPECT_TRUE(a.isEmpty());
  ArrayInteger n{1};
  rUTILsetARRAYint({3, 4}, n);
  EXPECT_EQ(n, (ArrayInteger{3, 4}));
}

// The array before, the position to remove and the array expected afterwards.
struct CasoREMOVER {
  ArrayString antes;
  qint32 p;
  ArrayString depois;
};

void PrintTo(const CasoREMOVER& c, std::ostream* os) { *os << c.antes.join(',').toStdString() << " @" << c.p; }

class Remover : public ::testing::TestWithParam<CasoREMOVER> {};

TEST_P(Remover, NeverOutsideTheArray) {
  ArrayString a = GetParam().antes;
  rUTILremoverSTR(a, GetParam().p);
  EXPECT_EQ(a, GetParam().depois);
  // The same removal on an integer array of equal length. Only the sizes are compared, so both
  // helpers must agree on when something is removed.
  ArrayInteger n;
  for (qsizetype i = 0; i < GetParam().antes.size(); ++i) n.append(qint32(i));
  rUTILremoverINT(n, GetParam().p);
  EXPECT_EQ(n.size(), GetParam().depois.size());
}

// A position past the end removes the last entry: 7 in a, b, c drops c. Negative positions, down
// to the smallest integer, and empty arrays change nothing.
INSTANTIATE_TEST_SUITE_P(
    Casos, Remover,
    ::testing::Values(CasoREMOVER{{"a", "b", "c"}, 1, {"a", "c"}}, CasoREMOVER{{"a", "b", "c"}, 7, {"a", "b"}},
                      CasoREMOVER{{"a", "b", "c"}, 2, {"a", "b"}}, CasoREMOVER{{"a", "b", "c"}, 0, {"b", "c"}},
                      CasoREMOVER{{"a", "b", "c"}, -1, {"a", "b", "c"}},
                      CasoREMOVER{{"a", "b", "c"}, std::numeric_limits<qint32>::min(), {"a", "b", "c"}},
                      CasoREMOVER{{}, 0, {}}, CasoREMOVER{{}, -3, {}}));

TEST(Desbastar, ReportsFormerPositions) {
  ArrayString a{"x", "", " ", "y", "0,00"};
  // The 99 must be gone afterwards: the list of positions is replaced, not appended to.
  ArrayInteger fora{99};
  rUTILtirarVAZIOs(a, fora);
  EXPECT_EQ(a, (ArrayString{"x", "y"}));
  // Positions refer to the array before any removal. Entry 4 is there because "0,00" counts as
  // empty.
  EXPECT_EQ(fora, (ArrayInteger{1, 2, 4}));

  ArrayString b{"Nome", "codigo", "NO ME", "x"};
  // Names are compared without case or spaces, so "NO ME" is removed along with "Nome".
  rUTILremoverIGUAIS("nome", b, fora);
  EXPECT_EQ(b, (ArrayString{"codigo", "x"}));
  EXPECT_EQ(fora, (ArrayInteger{0, 2}));

  ArrayString c{"CODIGO", "NOME", "COD", "DATA"};
  // Keeps the entries that occur in the text as whole words. COD is not found inside codigo, nor
  // DATA in Data_X, because an underscore belongs to the word; parentheses end a word, so (nome)
  // counts.
  rUTILfiltrarPALAVRAs(c, "Select * From T Where codigo = :P and Data_X = 1 or (nome)", fora);
  EXPECT_EQ(c, (ArrayString{"CODIGO", "NOME"}));
  EXPECT_EQ(fora, (ArrayInteger{2, 3}));

  ArrayString d{"a", "b", "c", "d"};
  // Indices may come in any order and refer to the original array: 3 and 1 take d and b, while -2
  // and 40 are ignored.
  rUTILremoverIndices(d, {3, 1, -2, 40});
  EXPECT_EQ(d, (ArrayString{"a", "c"}));
  rUTILremoverIndices(d, {});
  EXPECT_EQ(d, (ArrayString{"a", "c"}));

  ArrayString e{"Nome", "Codigo", "Data"};
  // The names to remove come first and the array that changes comes second.
  rUTILsubtrairARRAY({"NO ME", "data"}, e);
  EXPECT_EQ(e, ArrayString{"Codigo"});
}

TEST(Desbastar, RepeatsAreComparedUpperCased) {
  ArrayString r;
  rUTILsemREPETIDOs({"a", "A", "b"}, r);
  EXPECT_EQ(r, (ArrayString{"a", "b"}));
  rUTILsemREPETIDOs({}, r);
  // Empty input gives an array with one empty text, not an empty array, so testing the result with
  // isEmpty would mislead.
  EXPECT_EQ(r, ArrayString{""});
  ArrayString t{"ação", "x", "AÇÃO"};
  rUTILtirarREPETIDOs(t);
  // The first spelling met is the one that stays.
  EXPECT_EQ(t, (ArrayString{"ação", "x"}));
}

TEST(Procurar, FirstMatchOrMinusOne) {
  EXPECT_EQ(rUTILindexINT(3, {1, 3, 3}), 1);
  EXPECT_EQ(rUTILindexINT(4, {1, 3}), -1);
  EXPECT_EQ(rUTILindexOF("ação", {"x", "AÇÃO"}), 1);
  EXPECT_EQ(rUTILindexOF("a b", {"AB"}), -1);  // spaces count here
  EXPECT_EQ(rUTILindexOF("ab", {"ABC", "aB"}), 1);
  EXPECT_TRUE(rUTILmesmoMAIUSCULO("Ação x", "AÇÃO X"));
  EXPECT_FALSE(rUTILmesmoMAIUSCULO("ação", "acao"));
  EXPECT_FALSE(rUTILmesmoMAIUSCULO("ab", "ab "));
  const AArrayString t{{"1", "Nome"}, {"2"}, {"3", "codigo"}};
  // The second row has no column 1 and is passed over rather than read out of range; a column that
  // no row has gives -1.
  EXPECT_EQ(rUTILindexOFarray("CODIGO", t, 1), 2);
  EXPECT_EQ(rUTILindexOFarray("CODIGO", t, 5), -1);
  EXPECT_EQ(rUTILindexOFarray("CODIGO", t, -1), -1);
  EXPECT_EQ(rUTILindexLISTA("b", {"a", "B"}), 1);
  // The match has to be at the start, so "xcod" does not count even though it contains cod.
  EXPECT_EQ(rUTILindexCOMECAcom({"xcod", "Codigo"}, "cod"), 1);
  EXPECT_EQ(rUTILindexREGnome("nome", {{"1", "CODIGO"}, {"Ana", "NOME"}}), 1);
  InfoField f1, f2;
  f1.Campo = "CODIGO";
  f1.LabelField = "Código";
  f2.Campo = "NOME";
  f2.LabelField = "Razão";
  EXPECT_EQ(rUTILindexCAMPOinfo({f1, f2}, "nome"), 1);
  EXPECT_EQ(rUTILindexCAMPOlabel({f1, f2}, "RAZÃO"), 1);
  EXPECT_EQ(rUTILindexCAMPOlabel({f1, f2}, "x"), -1);
  ArrayString col;
  rUTILcolunaAARRAY(t, 1, col);
  // Short rows yield an empty text, which keeps the result aligned with the table, one entry per
  // row. A negative column gives an empty text for each row.
  EXPECT_EQ(col, (ArrayString{"Nome", "", "codigo"}));
  rUTILcolunaAARRAY(t, -4, col);
  EXPECT_EQ(col, (ArrayString{"", "", ""}));
}

TEST(Cortar, LeftRightAndEnds) {
  EXPECT_EQ(rUTILleft("abcd", 2), "ab");
  EXPECT_EQ(rUTILleft("abcd", -2), "");
  EXPECT_EQ(rUTILright("abcd", 3), "bcd");
  EXPECT_EQ(rUTILright("ab", 9), "ab");
  EXPECT_EQ(rUTILsemULTIMOS("abcd", 1), "abc");
  EXPECT_EQ(rUTILsemULTIMOS("abcd", 9), "");
  // Takes off the last 5 characters, the length of " AND " with its spaces, as when a joined
  // condition ends in a spare connector. A text shorter than the cut becomes empty.
  EXPECT_EQ(rUTILcortarFINAL(5, "A = 1 AND "), "A = 1");
  EXPECT_EQ(rUTILcortarFINAL(5, "AND"), "");
  // Cutting 2 leaves "0, 0", which counts as empty, and so an empty text is returned.
  EXPECT_EQ(rUTILcortarFINAL(2, "0, 0, "), "");  // empty by its value
}

TEST(Cortar, BeforeAndAfterSeparators) {
  // One helper cuts at the first separator and the other at the last, so the middle piece b is in
  // neither result. Without a separator both return the whole text, unless the variants below are
  // told with false to return nothing.
  EXPECT_EQ(rUTILantesDE("a;b;c", ";"), "a");
  EXPECT_EQ(rUTILdepoisDE("a;b;c", ";"), "c");
  EXPECT_EQ(rUTILantesDE("abc", ";"), "abc");
  EXPECT_EQ(rUTILdepoisDE("abc", ";"), "abc");
  EXPECT_EQ(rUTILantesDE2("abc", ";", false), "");
  EXPECT_EQ(rUTILdepoisDE2("abc", ";", false), "");
  EXPECT_EQ(rUTILantesDE("aXbxc", "x"), "aXb");                // case counts before
  EXPECT_EQ(rUTILdepoisDE("um E dois e três", "e"), " três");  // not after
  EXPECT_EQ(rUTILdepoisDE("T \\==\\ Ação \\==\\ fim", "\\==\\"), " fim");
  EXPECT_EQ(rUTILateULTIMO("a/b/c", u'/'), "a/b");
  EXPECT_EQ(rUTILateULTIMO("abc", u'/'), "abc");
  EXPECT_EQ(rUTILateULTIMO2("/x", "a/b/c"), "a/b");
  EXPECT_EQ(rUTILateULTIMO2("", "a/b/c"), "a/b/c");
}

TEST(Cortar, PathPieces) {
  // The count says how many separators to include: 2 keeps up to the second one. A count of 0
  // still keeps the first piece.
  EXPECT_EQ(rUTILinicioPATH(2, "C:\\x\\y\\nome.txt", "\\"), "C:\\x\\");
  EXPECT_EQ(rUTILinicioPATH(0, "a/b", "/"), "a/");
  EXPECT_EQ(rUTILpastaDOarquivo("C:\\Kovamar\\Kovamar.exe", "\\"), "C:\\Kovamar\\");
  EXPECT_EQ(rUTILpastaDOarquivo("/opt/k/bin/kovamar", "/"), "/opt/k/bin/");
  EXPECT_EQ(rUTILtrocarEXTENSAO("C:\\x\\nome.old.txt", "BAK"), "C:\\x\\nome.old.BAK");
  // The dot in the folder name is not taken for an extension; since the file name has none, the
  // new one is appended. A missing dot is supplied, as for BAK above.
  EXPECT_EQ(rUTILtrocarEXTENSAO("/tmp/a.b/nome", ".ini"), "/tmp/a.b/nome.ini");
  EXPECT_EQ(rUTILtrocarEXTENSAO("nome.txt", ".MI"), "nome.MI");
}

TEST(Cortar, SemicolonPieces) {
  ArrayString l{"old"};
  // A closing semicolon adds no empty piece, so "a;b;" and "a;b" split alike, and the old contents
  // are discarded.
  rUTILsplitPV("a;b;", l);
  EXPECT_EQ(l, (ArrayString{"a", "b"}));
  rUTILsplitPV("a;b", l);
  EXPECT_EQ(l, (ArrayString{"a", "b"}));
  rUTILsplitPV("", l);
  EXPECT_TRUE(l.isEmpty());
  rUTILsplitPV2("a;;b; ", l);
  // Empty pieces in the middle are kept and hold their position; only the blank one at the end is
  // dropped.
  EXPECT_EQ(l, (ArrayString{"a", "", "b"}));
}

TEST(Cortar, DeleteAndTrailingInvalid) {
  // Both cases of x are deleted, but the spaces around them stay, which leaves two in a row.
  EXPECT_EQ(rUTILapagarTEXTO("Select X and x", "x"), "Select  and ");
  EXPECT_EQ(rUTILapagarTEXTO("abc", ""), "abc");
  EXPECT_EQ(rUTILcortarINVALIDOsFINAL("NOME.;*"), "NOME");
  // A closing parenthesis and a space are valid endings, so nothing is cut. Accented letters are
  // not, which is why "açã" shrinks to "a".
  EXPECT_EQ(rUTILcortarINVALIDOsFINAL("a(1) "), "a(1) ");
  EXPECT_EQ(rUTILcortarINVALIDOsFINAL(".,;"), "");
  EXPECT_EQ(rUTILcortarINVALIDOsFINAL("açã"), "a");
}

TEST(Construir, SpacesZerosAndAlignment) {
  EXPECT_EQ(rUTILespacos(3), "   ");
  EXPECT_EQ(rUTILespacos(-1), "");
  // A width of 3 cannot hold both texts, yet they are not cut and one space still separates them.
  // With width 8 the gap grows to 4.
  EXPECT_EQ(rUTILalinharDIREITA("ab", "cd", 3), "ab cd");
  EXPECT_EQ(rUTILalinharDIREITA("ab", "cd", 8), "ab    cd");
  EXPECT_EQ(rUTILzeros(3), "000");
  EXPECT_EQ(rUTILzerosESQUERDA(5, 42), "00042");
  // A number too long for the width loses its leading digits and keeps the last ones, so the
  // result always has the width asked for.
  EXPECT_EQ(rUTILzerosESQUERDA(3, 12345), "345");
  // The minus sign uses up one place of the width: -7 in 4 places leaves three for the digits.
  EXPECT_EQ(rUTILzerosESQUERDA(4, -7), "-007");
  EXPECT_EQ(rUTILzerosESQUERDA(3, -12345), "-45");
  EXPECT_EQ(rUTILzerosESQUERDA(0, 5), "");
  // The smallest 64-bit integer has no positive counterpart, so simply negating it would overflow;
  // its last digit, 8, must still come out right.
  EXPECT_EQ(rUTILzerosESQUERDA(2, std::numeric_limits<qint64>::min()), "-8");
}

TEST(Construir, IfThen) {
  EXPECT_EQ(rUTILifThen(true, 1, 2), 1);
  EXPECT_EQ(rUTILifThen(false, 1.5, 2.5), 2.5);
  // The two literals are arrays of different lengths, so the helper has to bring them to a common
  // text type; the next line mixes a QString with a literal.
  EXPECT_EQ(rUTILifThen(false, "a", "bb"), QString("bb"));
  EXPECT_EQ(rUTILifThen(true, QString("a"), "bb"), QString("a"));
  EXPECT_FALSE(rUTILifThen(true, false, true));
  EXPECT_EQ(rUTILifThenINT(false, 1, 2), 2);
  EXPECT_EQ(rUTILifThenREAL(true, 1.5, 2.5), 1.5);
  EXPECT_EQ(rUTILifThenSTR(true, "s", "n"), "s");
  EXPECT_TRUE(rUTILifThenBOO(false, false, true));
}

}  // namespace
