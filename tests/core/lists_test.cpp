/*
 * Checks the text routines that split, join, wrap, count and replace, and those that write values
 * into SQL text. Most of them hand their result back through an output argument, and many tests
 * use one variable again from call to call, so a routine that added to old content instead of
 * replacing it would fail. The parameter tests run on the system fixture, and one of them fills
 * the shared list of system values before reading from it.
 */
#include "core/texto/lists.h"
#include "core/estado/state.h"
#include "tests/support/fixture.h"

#include <gtest/gtest.h>

namespace {

struct CasoSPLIT {
  const char* texto;
  const char* separador;
  ArrayString pecas;
};

// GoogleTest finds this function by the argument's type and uses it to print a failing case
// readably.
void PrintTo(const CasoSPLIT& c, std::ostream* os) { *os << '"' << c.texto << "\" at \"" << c.separador << '"'; }

class Split : public ::testing::TestWithParam<CasoSPLIT> {};

TEST_P(Split, PiecesBetweenSeparators) {
  // The list starts with a stray entry to prove that splitting clears it first, even when the text
  // is empty and no piece comes out.
  ArrayString l{"lixo"};
  rUTILsplit(l, QString::fromUtf8(GetParam().texto), QString::fromUtf8(GetParam().separador));
  EXPECT_EQ(l, GetParam().pecas);
}

// A separator at the end closes the last piece and opens no new one: "a;;b;" gives three pieces,
// the middle one empty, and ";" alone gives one empty piece. An empty separator leaves the text
// whole. Case counts, so "x" does not split at "X".
INSTANTIATE_TEST_SUITE_P(Casos, Split,
                         ::testing::Values(CasoSPLIT{"a;;b;", ";", {"a", "", "b"}}, CasoSPLIT{"", ";", {}},
                                           CasoSPLIT{";", ";", {""}}, CasoSPLIT{"a", "\\==\\", {"a"}},
                                           CasoSPLIT{"x\\==\\y\\==\\", "\\==\\", {"x", "y"}},
                                           CasoSPLIT{"aXbxc", "x", {"aXb", "c"}}, CasoSPLIT{"abc", "", {"abc"}},
                                           CasoSPLIT{"a · b", " · ", {"a", "b"}}));

TEST(SplitVARIANTES, OtherOrdersFiltersAndSeparators) {
  ArrayString l;
  rUTILsplitPONTOvirgula("a;b", l);
  EXPECT_EQ(l, (ArrayString{"a", "b"}));
  rUTILsplit2("a/==/b", "/==/", l);
  EXPECT_EQ(l, (ArrayString{"a", "b"}));
  // Each piece is reduced to its digits and repeats are dropped: "1a" gives 1, "x1" gives 1 again
  // and is left out, while "02" differs from "2" as text and stays.
  rUTILsplitFILTRO(l, "1a;2;x1;02", ";", true, true);
  EXPECT_EQ(l, (ArrayString{"1", "2", "02"}));
  rUTILsplitMULTI(l, {"-", "/"}, "25-12/18");
  EXPECT_EQ(l, (ArrayString{"25", "12", "18"}));
  // Unlike the plain split, this one ignores case: the separator " e " also cuts at " E ".
  rUTILsplitMULTI(l, {" e ", ","}, "a E b,c");
  EXPECT_EQ(l, (ArrayString{"a", "b", "c"}));
  AArrayString linhas;
  rUTILsplitLINHAs(linhas, {"a;b", "c"}, ";");
  EXPECT_EQ(linhas, (AArrayString{{"a", "b"}, {"c"}}));
  // The punctuation goes before the cutting, so 1234567 is sliced into 123, 456 and the rest, 7.
  rUTILfatiarTEXTO(l, "12.345-67", 3, true);
  EXPECT_EQ(l, (ArrayString{"123", "456", "7"}));
  // Letters are kept with this flag, but the hyphen and the space still go: "abcde" is cut into
  // ab, cd and e.
  rUTILfatiarTEXTO(l, "ab-cd e", 2, false);
  EXPECT_EQ(l, (ArrayString{"ab", "cd", "e"}));
  // A slice size of zero returns the text as one piece.
  rUTILfatiarTEXTO(l, "abc", 0, false);
  EXPECT_EQ(l, ArrayString{"abc"});
}

TEST(Juntar, SeparatorsAndEmptiness) {
  EXPECT_EQ(rUTILconcat({"a", "b"}), "ab");
  EXPECT_EQ(rUTILconcatARRAY({}), "");
  EXPECT_EQ(rUTILjoin(",", {"A", "B"}), "A,B");
  // This variant writes the separator after the last piece too.
  EXPECT_EQ(rUTILjoinSEP({"A", "B"}, ","), "A,B,");
  // Pieces that are "0" count as empty, so nothing is joined, not even the separator.
  EXPECT_EQ(rUTILjoin(",", {"0", "0"}), "");
  EXPECT_EQ(rUTILjoin(" AND ", {"A = 1", "B = 2"}), "A = 1 AND B = 2");
  // Positions are counted from 1: true takes the first and third pieces, false the second and
  // fourth.
  EXPECT_EQ(rUTILjoinPARESouIMPARES({"A", "1", "B", "2"}, true), "AB");
  EXPECT_EQ(rUTILjoinPARESouIMPARES({"A", "1", "B", "2"}, false), "12");
  EXPECT_EQ(rUTILjoinPARESouIMPARESsep({"A", "1", "B"}, true, ";"), "A;B;");
}

TEST(Linhas, WordWrap) {
  ArrayString l;
  // "um dois" takes 7 of the 8 columns; "tres quatro" would need 11, so it is broken.
  rUTILquebrarLINHAs(l, "um dois tres quatro", " ", 8);
  EXPECT_EQ(l, (ArrayString{"um dois", "tres", "quatro"}));
  rUTILquebrarLINHAs(l, "supercalifragilistico a", " ", 5);
  EXPECT_EQ(l, (ArrayString{"supercalifragilistico", "a"}));  // a long word keeps its line
  rUTILquebrarLINHAs(l, "", " ", 5);
  EXPECT_TRUE(l.isEmpty());
  // Line 0 has width 4, line 1 width 9, the others (and the zero) take the first.
  rUTILquebrarLINHAsLARGURAs(l, "ab cd ef gh ij kl", " ", {4, 9, 0}, ".");
  EXPECT_EQ(l, (ArrayString{"ab..", "cd ef gh.", "ij..", "kl.."}));
  // A word wider than its line is neither cut nor filled.
  rUTILquebrarLINHAsLARGURAs(l, "abcdef", " ", {3}, "-");
  EXPECT_EQ(l, ArrayString{"abcdef"});
  // With no widths given, each word gets a line of its own.
  rUTILquebrarLINHAsLARGURAs(l, "a b", " ", {}, QString());
  EXPECT_EQ(l, (ArrayString{"a", "b"}));
}

TEST(Pecas, SmallPieceRoutines) {
  EXPECT_EQ(rUTILtrechoAPOS("CNPJ: 12345678", "CNPJ: ", 4), "1234");
  // A mark that is not found counts as position 0, and its length of 3 is still added, which is
  // how the piece comes to start at "c".
  EXPECT_EQ(rUTILtrechoAPOS("abcdef", "xyz", 2), "cd");  // from position 3
  EXPECT_EQ(rUTILtrechoAPOS("abcdef", "", 2), "ab");
  EXPECT_EQ(rUTILmaisAA("X"), "XAA");
  EXPECT_EQ(rUTILrepetir("ab", 3), "ababab");
  EXPECT_EQ(rUTILrepetir2("ab", 0), "");
  // "aabb" holds "ab" once as it stands and once more when that one is taken out, hence 2.
  EXPECT_EQ(rUTILcontarOCORRENCIAs("ab", "aabb"), 2);
  EXPECT_EQ(rUTILcontarOCORRENCIAs("A", "aaa"), 0);
  EXPECT_EQ(rUTILcontarOCORRENCIAs2("", "aaa"), 0);
  EXPECT_TRUE(rUTILcontemPALAVRA("Where CODIGO = 1", "codigo"));
  EXPECT_FALSE(rUTILcontemPALAVRA("Where CODIGOS = 1", "codigo"));
  // The search goes on after CODIGOS, where the S that follows spoils the match, and finds the
  // whole word further on.
  EXPECT_TRUE(rUTILcontemPALAVRA("CODIGOS, codigo", "codigo"));
  EXPECT_FALSE(rUTILcontemPALAVRA("x", ""));
}

TEST(Trocar, AllFirstAndNth) {
  QString r;
  rUTILtrocar("a-A-a", "a", "x", true, r);
  EXPECT_EQ(r, "x-x-x");
  // The last flag decides between every match and the first one; in both cases "a" and "A" are the
  // same.
  rUTILtrocar("a-A-a", "A", "x", false, r);
  EXPECT_EQ(r, "x-A-a");
  // Ignoring case covers accented letters as well.
  rUTILtrocarTODOS("Ação ação", "AÇÃO", "Z", r);
  EXPECT_EQ(r, "Z Z");
  rUTILtrocarTODOS("abc", "", "Z", r);
  EXPECT_EQ(r, "abc");
  rUTILtrocarENESIMO("a=:P x a=:P", "a=:P", "Z", 2, r);
  EXPECT_EQ(r, "a=:P x Z");
  // Matches are numbered from 1, but 0 is taken as the first. A number beyond the last match
  // leaves the text unchanged.
  rUTILtrocarENESIMO("a=:P x a=:P", "A=:p", "Z", 0, r);
  EXPECT_EQ(r, "Z x a=:P");
  rUTILtrocarENESIMO("a a", "a", "Z", 3, r);
  EXPECT_EQ(r, "a a");
  rUTILtrocarENESIMO("X", "x", "0", 1, r);  // the result would be empty
  EXPECT_EQ(r, "X");
  r = "ab ab";
  // The new text contains the old one, so the search must go on behind what it has just written;
  // scanning it again would find "ab" without end.
  rUTILtrocarTODOS(r, "ab", "abab", r);  // result and text may be the same variable
  EXPECT_EQ(r, "abab abab");
}

TEST(Trocar, WholeWords) {
  QString r;
  // CODIGO is a longer word and :COD is a parameter, so both stay; the bare COD is replaced.
  rUTILtrocarPALAVRA("Select COD, CODIGO From T where :COD=COD", "cod", "X", true, r);
  EXPECT_EQ(r, "Select X, CODIGO From T where :COD=X");
  rUTILtrocarPALAVRA("TMPatual.NOME", "tmpatual", "fCliente", true, r);
  EXPECT_EQ(r, "fCliente.NOME");
  // Without the whole-word flag the match inside CODIGO is replaced too: COD becomes C and leaves
  // CIGO.
  rUTILtrocarPALAVRA("COD CODIGO", "cod", "C", false, r);
  EXPECT_EQ(r, "C CIGO");
  rUTILtrocarPALAVRA("A A", "A", "A A", true, r);  // the new text is not scanned again
  EXPECT_EQ(r, "A A A A");
}

TEST(Trocar, JoinFieldsAndValues) {
  ArrayString campos, valores;
  // The second set wins where a name is in both, whatever its case: "b" puts 20 into the place of
  // B and keeps that spelling. New names such as C go to the end.
  rUTILjuntarCAMPOsVALORES({"A", "B"}, {"1", "2"}, {"b", "C"}, {"20", "30"}, campos, valores);
  EXPECT_EQ(campos, (ArrayString{"A", "B", "C"}));
  EXPECT_EQ(valores, (ArrayString{"1", "20", "30"}));
  // A field without a value gets an empty one, so both lists keep the same length.
  rUTILjuntarCAMPOsVALORES({"A", "B"}, {"1"}, {}, {}, campos, valores);
  EXPECT_EQ(valores, (ArrayString{"1", ""}));
  rUTILjuntarCAMPOsVALORES({}, {}, {}, {}, campos, valores);
  EXPECT_TRUE(campos.isEmpty());
}

TEST(Parametros, DelimitersAndOccurrences) {
  // The position is counted from 1, and 0 means there is no delimiter.
  EXPECT_EQ(rUTILposDELIMITADOR("ABC=1"), 4);
  EXPECT_EQ(rUTILposDELIMITADOR("ABC"), 0);
  ArrayString l{"lixo"};
  // An occurrence runs from the mark to the end of its word, at a space or a closing bracket, and
  // is returned in capitals.
  rUTILlistarOCORRENCIAs("Where A =:ParamCLIENTE Order", ":", l);
  EXPECT_EQ(l, ArrayString{":PARAMCLIENTE"});
  rUTILlistarOCORRENCIAs("A=:p1 and (B=:p2)", ":", l);
  EXPECT_EQ(l, (ArrayString{":P1", ":P2"}));
  rUTILlistarOCORRENCIAs("abc", "", l);
  EXPECT_TRUE(l.isEmpty());
}

using TrocarPARAMs = SistemaTest;

TEST_F(TrocarPARAMs, WritesTheValuesIn) {
  QString r;
  // Each pair holds a value and its type letter, and the first pair belongs to PARAM1. N writes a
  // number bare, C puts the text in quotes.
  rUTILtrocarPARAMs("Select * From T Where A =:PARAM1 And B =:PARAM2", {{"5", "N"}, {"X", "C"}}, r);
  EXPECT_EQ(r, "Select * From T Where A =5 And B ='X'");
  rUTILtrocarPARAMs("Delete From T", {{"5", "N"}}, r);
  EXPECT_EQ(r, "Delete From T");
  rUTILtrocarPARAMs("Select * From T Where D =:PARAM1 And E =:PARAM2 And F =:PARAM3",
                    {{"25/12/18", "D"}, {"0", "N"}, {"1.234,5", "N"}}, r);
  // The thousands point goes and the decimal comma becomes a point, as SQL needs it. A zero marked
  // N is written in quotes.
  EXPECT_EQ(r, "Select * From T Where D ='25/12/18' And E ='0' And F =1234.5");
}

TEST_F(TrocarPARAMs, OnlyNumbersGoBareEverythingElseIsQuoted) {
  struct Caso {
    const char* valor;
    const char* literal;
  } casos[] = {{"12", "12"},
               {"-3,75", "-3.75"},
               {"1.234.567,89", "1234567.89"},
               {"1 OR 1=1", "'1 OR 1=1'"},
               {"O'Brien", "'O''Brien'"},
               {"1.5", "'1.5'"},
               {"5; DROP TABLE T", "'5; DROP TABLE T'"},
               {"1e5", "'1e5'"}};
  // The type letter N alone is not enough: the value must read as a number with a decimal comma.
  // Anything else goes in as quoted text with its inner quotes doubled, so it cannot end the
  // literal and become part of the command.
  for (const Caso& c : casos) {
    QString r;
    rUTILtrocarPARAMs("Update T Set X = 1 Where A =:PARAM1", {{c.valor, "N"}}, r);
    EXPECT_EQ(r, QStringLiteral("Update T Set X = 1 Where A =") + c.literal) << c.valor;
  }
  QString r;
  rUTILtrocarPARAMs("Select * From T Where A =:PARAM1", {{"it's", "c"}}, r);
  EXPECT_EQ(r, "Select * From T Where A ='it''s'");
  // A value that looks like a parameter stays inside its quotes.
  rUTILtrocarPARAMs("Select * From T Where A =:PARAM1 And B =:PARAM2", {{"x=:PARAM2", "C"}, {"a' OR '1'='1", "C"}}, r);
  // The text is not scanned again after a value goes in; otherwise the :PARAM2 inside the first
  // literal would be replaced by the second value.
  EXPECT_EQ(r, "Select * From T Where A ='x=:PARAM2' And B ='a'' OR ''1''=''1'");
}

TEST_F(TrocarPARAMs, KeepsWhatStandsAroundTheParameter) {
  QString r;
  rUTILtrocarPARAMs("Select * From T Where (A=:PARAM1) And B=:PARAM2", {{"1", "N"}, {"2", "N"}}, r);
  EXPECT_EQ(r, "Select * From T Where (A=1) And B=2");
  // More parameters in the text than values: the rest stay as they are.
  rUTILtrocarPARAMs("Select * From T Where A =:PARAM1 And B =:PARAM2", {{"1", "N"}}, r);
  EXPECT_EQ(r, "Select * From T Where A =1 And B =:PARAM2");
}

TEST_F(TrocarPARAMs, SystemValues) {
  // EMPRESA has a name and no value, so its lookup gives an empty text, the same as an unknown
  // name.
  ValoresSYS = {{"NUM_VENDEDOR_SYS", "7"}, {"EMPRESA"}};
  EXPECT_EQ(rUTILvalorSISTEMA("num_vendedor_sys"), "7");
  EXPECT_EQ(rUTILvalorSISTEMA("EMPRESA"), "");
  EXPECT_EQ(rUTILvalorSISTEMA("x"), "");
  ArrayString v;
  // A name found among the system values is replaced by its value; other texts pass through as
  // they are.
  rUTILvaloresPARAMETROs({"NUM_VENDEDOR_SYS", "abc"}, v);
  EXPECT_EQ(v, (ArrayString{"7", "abc"}));
  // An empty list comes back as the single entry VAZIO, not as an empty list.
  rUTILvaloresPARAMETROs({}, v);
  EXPECT_EQ(v, ArrayString{"VAZIO"});
}

}  // namespace
