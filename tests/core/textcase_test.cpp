/*
 * Pins down the text helpers that decide when a text counts as empty, change its case, handle its
 * spaces, compare and search names, and filter characters. Emptiness and the filters run from
 * tables of cases, whose UTF-8 literals become QString in the test body before reaching the
 * helper; the rest are plain tests. Many helpers return a new text, while the ones for arrays and
 * lists change their argument in place. Two notions of equality matter throughout: name comparison
 * ignores case and spaces, whereas searching inside a text ignores case but counts spaces.
 */
#include "core/texto/textcase.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// A text and whether it must count as empty.
struct CasoVAZIO {
  const char* texto;
  bool vazio;
};

// GoogleTest finds this by argument-dependent lookup, so it has to sit in the namespace of the
// type; failures then show the text instead of raw bytes.
void PrintTo(const CasoVAZIO& c, std::ostream* os) { *os << '"' << c.texto << '"'; }

class Vazio : public ::testing::TestWithParam<CasoVAZIO> {};

// Both functions are checked on each case, so they must stay exact opposites.
TEST_P(Vazio, FollowsTheRulesInOrder) {
  const QString t = QString::fromUtf8(GetParam().texto);
  EXPECT_EQ(rUTILisEMPTY(t), GetParam().vazio) << t.toStdString();
  EXPECT_EQ(rUTILnotEMPTY(t), !GetParam().vazio);
}

INSTANTIATE_TEST_SUITE_P(Casos, Vazio,
                         ::testing::Values(CasoVAZIO{"", true}, CasoVAZIO{"   ", true}, CasoVAZIO{"  /  /  ", true},
                                           CasoVAZIO{"0,00", true}, CasoVAZIO{"0", true}, CasoVAZIO{"00/00/0000", true},
                                           CasoVAZIO{".   .   /    -", true}, CasoVAZIO{"+", true},
                                           CasoVAZIO{"0.0.0.0", true}, CasoVAZIO{"R$ 0,00", false},
                                           CasoVAZIO{"-5", false}, CasoVAZIO{"0,01", false}, CasoVAZIO{"ÇÃO", false},
                                           CasoVAZIO{"----", false}, CasoVAZIO{"= = =", false}, CasoVAZIO{"___", false},
                                           CasoVAZIO{"00.00.00.00", false}, CasoVAZIO{"{", false},
                                           CasoVAZIO{"~0", false}, CasoVAZIO{"\t", true}));

TEST(VazioLongo, ALongRunOfDigitsIsJudgedByItsDigitsAlone) {
  // Far more digits than any number type holds.
  EXPECT_TRUE(rUTILisEMPTY(QString(5000, u'0')));
  // One digit other than zero after 5000 zeros is enough, so the text has to be examined to its
  // end.
  EXPECT_FALSE(rUTILisEMPTY(QString(5000, u'0') + u'7'));
  EXPECT_FALSE(rUTILisEMPTY(QString(600, u'9')));
  EXPECT_FALSE(rUTILisEMPTY(QString(300, u'1') + QStringLiteral(",00")));
}

TEST(VazioLISTAs, ArraysAndLists) {
  // An empty array counts as all empty, yet below it does not count as all filled; a caller cannot
  // take one answer as the negation of the other.
  EXPECT_TRUE(rUTILtodosVAZIOs({}));
  EXPECT_TRUE(rUTILtodosVAZIOs({"", "0,00", " "}));
  EXPECT_FALSE(rUTILtodosVAZIOs({"", "x"}));
  EXPECT_TRUE(rUTILalgumPREENCHIDO({"", "x"}));
  EXPECT_FALSE(rUTILtodosPREENCHIDOs({}));
  // "0" is not a filled value, by the same rule as for single texts.
  EXPECT_FALSE(rUTILtodosPREENCHIDOs({"a", "0"}));
  EXPECT_TRUE(rUTILtodosPREENCHIDOs({"a", "1"}));
  EXPECT_TRUE(rUTILlistaVAZIA(nullptr));
  const QStringList vazia{"", "  "};
  const QStringList cheia{"", "A"};
  EXPECT_TRUE(rUTILlistaVAZIA(&vazia));
  EXPECT_TRUE(rUTILlistaVAZIA(QStringList{}));
  EXPECT_FALSE(rUTILlistaVAZIA(cheia));
  // The alphanumeric variant looks for letters or digits, so marks alone are empty.
  EXPECT_TRUE(rUTILisEMPTYalfanum("*/*"));
  EXPECT_FALSE(rUTILnotEMPTYalfanum("ÇÃ"));  // accented letters are not alphanumeric
}

TEST(Caixa, OnlyAsciiAndTheNineAccentedPairsChange) {
  // The à keeps its form while ç and ã change: only á â ã ç é ê í ó õ have pairs here, and ú, ñ
  // and ü stay as they are too.
  EXPECT_EQ(rUTILmaiusculo("ação à vista"), "AÇÃO à VISTA");
  EXPECT_EQ(rUTILmaiusculo("JÁ ESTÁ à"), "JÁ ESTÁ à");
  EXPECT_EQ(rUTILmaiusculo("JÁ ESTÁ z"), "JÁ ESTÁ Z");
  EXPECT_EQ(rUTILmaiusculo("áâãçéêíóõ úñü"), "ÁÂÃÇÉÊÍÓÕ úñü");
  EXPECT_EQ(rUTILmaiusculoASCII("ação nº 1"), "AçãO Nº 1");  // key and field names: ASCII only
  EXPECT_EQ(rUTILminusculo("ÁÂÃÇÉÊÍÓÕ ÚÑ Abc"), "áâãçéêíóõ ÚÑ abc");
  ArrayString a{"ação", "x"};
  rUTILmaiusculoARRAY(a);
  EXPECT_EQ(a, (ArrayString{"AÇÃO", "X"}));
  rUTILminusculoARRAY(a);
  EXPECT_EQ(a, (ArrayString{"ação", "x"}));
  // The ends are trimmed, the run of spaces shrinks to one, and an underscore starts a new word
  // just as a space does.
  EXPECT_EQ(rUTILiniciaisMAIUSCULAs("  JOSE   DA SILVA_jr "), "Jose Da Silva_Jr");
  // The first letter is raised even when accented, but the rest is lowered in ASCII only: the à of
  // the first word stays a capital while its O becomes o.
  EXPECT_EQ(rUTILiniciaisMAIUSCULAs("ÇÃO ção"), "ÇÃo Ção");
  EXPECT_EQ(rUTILiniciaisMAIUSCULAs(""), "");
}

TEST(Espacos, TrimDeleteOrCompress) {
  // With false, all spaces go; with true, the ends are trimmed and inner runs shrink to one space.
  EXPECT_EQ(rUTILsemESPACOs("  a  b c ", false), "abc");
  EXPECT_EQ(rUTILsemESPACOs("  a  b   c ", true), "a b c");
  EXPECT_EQ(rUTILtirarESPACOs(" f Cli "), "fCli");
  ArrayString a{" a b ", "c"};
  rUTILsemESPACOsARRAY(a, false);
  EXPECT_EQ(a, (ArrayString{"ab", "c"}));
  ArrayString b{" a b ", "\tc"};
  rUTILtrimARRAY(b);
  // Trimming also takes the tab off the end, while the space inside the text stays.
  EXPECT_EQ(b, (ArrayString{"a b", "c"}));
}

TEST(Nomes, ComparedUpperCasedWithoutSpaces) {
  EXPECT_TRUE(rUTILigual("Razão Social", "RAZÃO SOCIAL"));
  // Accents are significant: ignoring case and spaces does not make a equal to ã.
  EXPECT_FALSE(rUTILigual("Razao", "Razão"));
  EXPECT_TRUE(rUTILigual("fCli ente", "FCLIENTE"));
  // Only the ends lose control characters; inside, a tab is a character, a space none.
  EXPECT_TRUE(rUTILigual("\t a b\r\n", "AB"));
  EXPECT_FALSE(rUTILigual("a\tb", "ab"));
  EXPECT_TRUE(rUTILigual("a\tb", " A\tB "));
  EXPECT_TRUE(rUTILigual("   ", ""));
  EXPECT_FALSE(rUTILigual("ab", "abc"));
  EXPECT_FALSE(rUTILigual("abc ", "ab"));
  EXPECT_TRUE(rUTILdiferente("a", "b"));
  EXPECT_TRUE(rUTILigualOU("x", "a", " X "));
  // The first entry is the one compared: "nome" matches, so the "z" behind it does not matter. An
  // empty array counts as different.
  EXPECT_FALSE(rUTILprimeiroDIFERENTE({"nome", "z"}, "NOME"));
  EXPECT_TRUE(rUTILprimeiroDIFERENTE({}, "NOME"));
  // The arrays match although no pair of entries does: "ab" + "c" and "A" + "B C" both read ABC
  // once joined, upper-cased and stripped of spaces.
  EXPECT_TRUE(rUTILmesmosVALORES({"ab", "c"}, {"A", "B C"}));
  EXPECT_TRUE(rUTILindexOFsemESPACO("cod igo", {"NOME", "CODIGO"}));
  EXPECT_TRUE(rUTILnaoESTAnaLISTA("x", {"NOME"}));
  EXPECT_TRUE(rUTILtodosNAlista({"nome", "codigo"}, {"CODIGO", "NOME", "X"}));
  EXPECT_FALSE(rUTILtodosNAlista({"nome", "y"}, {"CODIGO", "NOME"}));
  // An empty set of names is reported as not contained, unlike the usual rule for empty sets.
  EXPECT_FALSE(rUTILtodosNAlista({}, {"CODIGO"}));
  EXPECT_EQ(rUTILmaiorTEXTO("b", "a"), "b");
  EXPECT_EQ(rUTILmaiorTEXTO("B", "a"), "a");  // by character codes
}

TEST(Contem, UpperCasedAndSpacesCount) {
  EXPECT_TRUE(rUTILcontem("cli", "fCliente"));
  EXPECT_FALSE(rUTILcontem("c li", "fCliente"));
  // An empty search text is never found, so a blank filter does not match everything.
  EXPECT_FALSE(rUTILcontem("", "fCliente"));
  EXPECT_TRUE(rUTILnaoContem("x", "fCliente"));
  // Positions count from 1 and 0 means not found. In fCliente the letter e stands at 5 and 8.
  EXPECT_EQ(rUTILpos("E", "fCliente"), 5);
  EXPECT_EQ(rUTILposULTIMO("E", "fCliente"), 8);
  EXPECT_EQ(rUTILposULTIMO("x", "fCliente"), 0);
  // The scan resumes after each match: "aa" is found at 1, and the single a that remains cannot
  // hold another.
  EXPECT_EQ(rUTILposULTIMO("aa", "aaa"), 1);  // occurrences do not overlap
  EXPECT_EQ(rUTILposULTIMO(" ", "a b c"), 4);
  EXPECT_EQ(rUTILpos("ção", "AÇÃO"), 2);
  // Several search texts against one text; rUTILalgumCONTEM turns this round and looks for one
  // search text in several texts.
  EXPECT_TRUE(rUTILcontemALGUM({"x", "ENT"}, "fCliente"));
  EXPECT_TRUE(rUTILnaoContemNENHUM({"x", "y"}, "fCliente"));
  EXPECT_TRUE(rUTILalgumCONTEM("cli", {"fProduto", "fCliente"}));
  EXPECT_FALSE(rUTILalgumCONTEM("cli", {"fProduto"}));
}

// The filter is a plain function pointer, so one test body can run helpers of the same signature;
// those needing a second argument are wrapped below.
struct CasoFILTRO {
  QString (*filtro)(const QString&);
  const char* entrada;
  const char* saida;
};

void PrintTo(const CasoFILTRO& c, std::ostream* os) { *os << '"' << c.entrada << '"'; }

class Filtros : public ::testing::TestWithParam<CasoFILTRO> {};

TEST_P(Filtros, KeepReplaceOrDelete) {
  EXPECT_EQ(GetParam().filtro(QString::fromUtf8(GetParam().entrada)), QString::fromUtf8(GetParam().saida));
}

// These wrappers fix the second argument, the set of characters to keep or handle, so that the
// helper fits the pointer in CasoFILTRO.
QString trocarTRACO(const QString& s) { return rUTILtrocarCHARs(s, "-"); }
QString trocarESPACO(const QString& s) { return rUTILtrocarCHARs(s, "- "); }
QString soDEab(const QString& s) { return rUTILsoCHARsDE(s, "ab"); }
QString limparPONTO(const QString& s) { return rUTILlimparTEXTO(s, "."); }

// Filters differ in what they keep and in how they treat spaces. Keeping "- " turns " 12-34 / 5 "
// into "12-34 5": the slash goes, the gap it leaves shrinks and the ends are trimmed.
// rUTILsoNUMEROs gives "0" when no digit is found, even for empty input. The address filter raises
// à to À, which rUTILmaiusculo leaves alone.
INSTANTIATE_TEST_SUITE_P(
    Casos, Filtros,
    ::testing::Values(
        CasoFILTRO{rUTILsoCHARsVALIDOs, "Ação: 10% [ok] º!", "Ação 10% ok º"},
        CasoFILTRO{rUTILsoCHARsVALIDOs, "ü*&#@", ""},
        CasoFILTRO{rUTILsoCHARsINDICE, "o_CODIGO (1)+=-; ação", "o_CODIGO (1)+=- ao"},
        CasoFILTRO{rUTILsoLETRAs, "a1 b-Ç c", "abc"}, CasoFILTRO{trocarTRACO, " 12-34 / 5 ", "12-345"},
        CasoFILTRO{trocarESPACO, " 12-34 / 5 ", "12-34 5"},
        CasoFILTRO{rUTILsoALFANUMERICOs, "12.345-6/ação", "123456ao"}, CasoFILTRO{soDEab, "AaBbCc", "AaBb"},
        CasoFILTRO{limparPONTO, "  rua josé  *  1.5 ", "RUA JOSÉ 1.5"},
        CasoFILTRO{rUTILtextoENDERECO, "Rua São João, nº 12 * fundos", "RUA SÃO JOÃO, Nº 12 FUNDOS"},
        CasoFILTRO{rUTILtextoENDERECO, "conceição", "CONCEIÇÃO"}, CasoFILTRO{rUTILtextoENDERECO, "àèìòù ñ", "ÀÈÌÒÙ"},
        CasoFILTRO{rUTILtextoNFe, " Ação  nº #12 / Júlio ", "Acao n #12 Julio"},
        CasoFILTRO{rUTILsoNUMEROs, "12.345-6", "123456"}, CasoFILTRO{rUTILsoNUMEROs, "", "0"},
        CasoFILTRO{rUTILsoNUMEROs, "abc", "0"}, CasoFILTRO{rUTILsemACENTOs, "  Àçãô   Ìñü ÉÛ ", "Acao Iñü EU"}));

// The limit applies to characters read, not digits found: after 9876 letters the 5 is the 9877th
// character and is ignored, while after 9875 it is the last one that counts.
TEST(Digitos, OnlyTheFirst9876CharactersCount) {
  EXPECT_EQ(rUTILsoNUMEROs(QString(9876, u'x') + u'5'), "0");
  EXPECT_EQ(rUTILsoNUMEROs(QString(9875, u'x') + u'5'), "5");
  ArrayString a{"a1", "b"};
  rUTILsoNUMEROsARRAY(a);
  EXPECT_EQ(a, (ArrayString{"1", "0"}));
}

// Ü and Ñ do not count as accented, though ê and Û do, so a false answer does not mean that the
// text is pure ASCII.
TEST(Acentos, WhichLettersCount) {
  EXPECT_FALSE(rUTILtemACENTO("Ü"));
  EXPECT_FALSE(rUTILtemACENTO("Ñandu"));
  EXPECT_TRUE(rUTILtemACENTO("Bê"));
  EXPECT_TRUE(rUTILtemACENTO("Û"));
  EXPECT_FALSE(rUTILtemACENTO(""));
}

TEST(Lista, UpperCasesEveryLine) {
  QStringList l{"ação", "b c"};
  rUTILmaiusculoLISTA(l);
  EXPECT_EQ(l, (QStringList{"AÇÃO", "B C"}));
}

}  // namespace
