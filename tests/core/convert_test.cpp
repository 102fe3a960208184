/*
 * Pins down how typed text becomes numbers and dates and how these are turned back into text or
 * masks. Most inputs are tables of text and expected result, and the failing text is printed with
 * the result. Unreadable numbers give 0 and unreadable dates give DataPADRAOsys, so the
 * conversions themselves report no error. Some tests change FormatoSYS or DataSYS before
 * converting, because the results depend on them.
 */
#include "core/texto/convert.h"
#include "core/estado/state.h"
#include "core/datas/tdatetime.h"
#include "tests/support/fixture.h"

#include <gtest/gtest.h>

namespace {

// The conversions read the program's number and date formats from the shared state.
class Conversao : public SistemaTest {};

// Digits and the first decimal comma are kept, the rest is dropped. A minus counts while nothing
// but zeros has been read and then moves to the front: "0-5" gives "-05", but "12-5" gives "125".
// Without any digit a "0" is supplied.
TEST_F(Conversao, NumberText) {
  const std::pair<const char*, const char*> casos[] = {{"R$ 1.234,56", "1234,56"},
                                                       {"-0,5", "-0,5"},
                                                       {"12-5", "125"},
                                                       {"0-5", "-05"},
                                                       {"", "0"},
                                                       {"abc", "0"},
                                                       {"1,2,3", "1,23"},
                                                       {"-", "-0"},
                                                       {"(1.000,00)-", "1000,00"},
                                                       {"00-1", "-001"}};
  for (const auto& [entrada, saida] : casos)
    EXPECT_EQ(rUTILnumeroTEXTO(QString::fromUtf8(entrada)), QString::fromUtf8(saida)) << entrada;
}

TEST_F(Conversao, DigitTests) {
  // An empty text holds no character that is not a digit, so it passes; a caller that needs a
  // digit must test for empty itself.
  EXPECT_TRUE(rUTILisDIGITOs(""));
  EXPECT_TRUE(rUTILisDIGITOs("0123"));
  EXPECT_FALSE(rUTILisDIGITOs2("12a"));
  EXPECT_TRUE(rUTILisNUMERO("1.234,5"));
  // Separators are accepted but a sign is not, although rUTILstrToFLOAT reads negative numbers.
  EXPECT_FALSE(rUTILisNUMERO("-1"));
  EXPECT_TRUE(rUTILisZERO(0.00009));
  EXPECT_TRUE(rUTILisZERO(-0.00009));
  // The limit itself is no longer zero: 0.00009 is, 0.0001 is not, on either side of zero for the
  // smaller value.
  EXPECT_FALSE(rUTILisZERO(0.0001));
  // The decimals are cut, not rounded: "R$ 42,9" becomes 42, padded to five digits.
  EXPECT_EQ(rUTILzerosESQUERDAtexto("R$ 42,9", 5), "00042");
}

// At most 15 digits are read before the comma; 16 give 0 instead of an imprecise number. Decimals
// do not count towards this, so "123456789012345,5" is still read.
TEST_F(Conversao, StrToFloat) {
  const std::pair<const char*, double> casos[] = {{"1.234,56", 1234.56},
                                                  {"12,5%", 12.5},
                                                  {"sem digitos", 0},
                                                  {"1234567890123456", 0},
                                                  {"1234567890123456,5", 0},
                                                  {"123456789012345,5", 123456789012345.5},
                                                  {"123456789012345", 123456789012345.0},
                                                  {"-3,75", -3.75},
                                                  {",5", 0.5},
                                                  {"5,", 5},
                                                  {",", 0},
                                                  {"-", 0}};
  for (const auto& [entrada, valor] : casos)
    EXPECT_DOUBLE_EQ(rUTILstrToFLOAT(QString::fromUtf8(entrada)), valor) << entrada;
  // The second argument is a lower bound: 0,5 is raised to 1, while 3 stays as it is.
  EXPECT_DOUBLE_EQ(rUTILstrToFLOATmin("0,5", 1), 1);
  EXPECT_DOUBLE_EQ(rUTILstrToFLOATmin("3", 1), 3);
}

// The fraction is dropped, so "-3,7" gives -3, and values beyond 32 bits stop at the nearest
// limit. The lowest limit is written as a subtraction because 2147483648 does not fit an int
// before the minus is applied.
TEST_F(Conversao, StrToIntTruncatesTowardsZero) {
  const std::pair<const char*, qint32> casos[] = {{"12,9", 12},
                                                  {"-3,7", -3},
                                                  {"9,99", 9},
                                                  {"", 0},
                                                  {"x", 0},
                                                  {"1.000", 1000},
                                                  {"99999999999", 2147483647},
                                                  {"-99999999999", -2147483647 - 1}};
  for (const auto& [entrada, valor] : casos) EXPECT_EQ(rUTILstrToINT(QString::fromUtf8(entrada)), valor) << entrada;
}

// With the separators exchanged the comma is dropped and the point marks the decimals; of several
// points the first one counts.
TEST_F(Conversao, NumbersFollowTheProgramFormat) {
  FormatoSYS.DecimalSeparator = u'.';
  FormatoSYS.ThousandSeparator = u',';
  EXPECT_DOUBLE_EQ(rUTILstrToFLOAT("1,234.5"), 1234.5);
  EXPECT_EQ(rUTILnumeroTEXTO("1.2.3"), "1.23");
}

TEST_F(Conversao, DefaultDateIsExactly1930) { EXPECT_EQ(DataPADRAOsys, dtFromQDate(QDate(1930, 1, 1))); }

struct CasoDATA {
  const char* texto;
  QDate data;  // invalid: the default date
};

// GoogleTest finds this through the type's namespace and prints the text in place of the struct's
// raw bytes.
void PrintTo(const CasoDATA& c, std::ostream* os) { *os << '"' << c.texto << '"'; }

class LerDATA : public SistemaTest, public ::testing::WithParamInterface<CasoDATA> {};

// A date is OK when it lies after the default, which is more than being readable: "31/12/1929"
// converts correctly and is still reported as invalid. A typed 01/01/1930 cannot be told from an
// unreadable text.
TEST_P(LerDATA, ReadsOrGivesTheDefault) {
  const QString t = QString::fromUtf8(GetParam().texto);
  const TDateTime esperado = GetParam().data.isValid() ? dtFromQDate(GetParam().data) : DataPADRAOsys;
  EXPECT_EQ(rUTILstrToDATE(t), esperado) << GetParam().texto;
  EXPECT_EQ(rUTILdataOK(t), esperado > DataPADRAOsys) << GetParam().texto;
  EXPECT_EQ(rUTILdataINVALIDA(t), !(esperado > DataPADRAOsys));
}

// Day, month and year are read in that order, with slash, hyphen, point or backslash between them,
// or with none when there are six or eight digits. A day the month does not have, such as 31/04,
// is refused and not moved into the next month.
INSTANTIATE_TEST_SUITE_P(
    Casos, LerDATA,
    ::testing::Values(CasoDATA{"25/12/2018", QDate(2018, 12, 25)}, CasoDATA{"25122018", QDate(2018, 12, 25)},
                      CasoDATA{"251218", QDate(2018, 12, 25)}, CasoDATA{"25-12-18", QDate(2018, 12, 25)},
                      CasoDATA{"25.12.18", QDate(2018, 12, 25)}, CasoDATA{"25\\12\\18", QDate(2018, 12, 25)},
                      CasoDATA{"5/3/2018", QDate(2018, 3, 5)}, CasoDATA{" 05/03/18 ", QDate(2018, 3, 5)},
                      CasoDATA{"29/02/2016", QDate(2016, 2, 29)},
                      // A year typed with four digits is kept as typed.
                      CasoDATA{"15/06/1998", QDate(1998, 6, 15)}, CasoDATA{"15/06/2075", QDate(2075, 6, 15)},
                      CasoDATA{"01/01/1930", QDate(1930, 1, 1)}, CasoDATA{"02/01/1930", QDate(1930, 1, 2)},
                      CasoDATA{"31/12/1929", QDate(1929, 12, 31)}, CasoDATA{"1/1/1930", QDate(1930, 1, 1)},
                      CasoDATA{"15061920", QDate(1920, 6, 15)},
                      // Unreadable texts.
                      CasoDATA{"31/02/18", QDate()}, CasoDATA{"30/02/18", QDate()}, CasoDATA{"29/02/19", QDate()},
                      CasoDATA{"31/04/18", QDate()}, CasoDATA{"00/12/18", QDate()}, CasoDATA{"25/13/18", QDate()},
                      CasoDATA{"abc", QDate()}, CasoDATA{"", QDate()}, CasoDATA{"0", QDate()},
                      CasoDATA{"  /  /  ", QDate()}, CasoDATA{"  /  /    ", QDate()}, CasoDATA{"2018-12-25", QDate()}));

TEST_F(Conversao, TwoDigitYearsTakeTheCenturyWithinFiftyYears) {
  // The years are worked out from today so that the test holds in any year. From 50 back to 49
  // ahead makes 100 years, so each two-digit ending has exactly one match: in 2024, "73" is 2073
  // and "74" is 1974.
  const int ano = QDate::currentDate().year();
  // The year 49 years ahead and the year 50 years back.
  const int frente = ano + 49, atras = ano - 50;
  // Pads the year to two digits, so 2005 gives "05"; the tenth of October exists in every year.
  auto texto = [](int a) { return QStringLiteral("10/10/%1").arg(a % 100, 2, 10, QChar(u'0')); };
  EXPECT_EQ(dtToQDate(rUTILstrToDATE(texto(frente))).year(), frente);
  EXPECT_EQ(dtToQDate(rUTILstrToDATE(texto(atras))).year(), atras);
  EXPECT_EQ(dtToQDate(rUTILstrToDATE(texto(ano))).year(), ano);
}

TEST_F(Conversao, DatesAsText) {
  const TDateTime natal = dtFromQDate(QDate(2018, 12, 25));
  EXPECT_EQ(rUTILdataTEXTO(natal), "25/12/18");
  // The first argument is the length of the text: 8 gives a two-digit year, 10 a four-digit one.
  EXPECT_EQ(rUTILdataTEXTOformato(8, dtFromQDate(QDate(2005, 3, 7))), "07/03/05");
  EXPECT_EQ(rUTILdataTEXTOformato(10, dtFromQDate(QDate(2005, 3, 7))), "07/03/2005");
  EXPECT_EQ(rUTILdataTEXTOouHOJE("25122018"), "25/12/18");
  // DataSYS is what an unreadable text falls back to here, not the 1930 default, so 31/02/18
  // yields the first of February 2020.
  DataSYS = dtFromQDate(QDate(2020, 2, 1));
  EXPECT_EQ(rUTILdataTEXTOouHOJE("31/02/18"), "01/02/20");
}

TEST_F(Conversao, DateMaskAndShortDate) {
  // The mask places digits without checking the date. Short input fills from the right, so "0218"
  // is month and year, and beyond six digits the rest is cut: "01/02/2018" keeps the "20" of its
  // year. rUTILdataCURTA below reads the year properly and gives "18".
  const std::pair<const char*, const char*> mascaras[] = {{"010218", "01/02/18"}, {"0218", "  /02/18"},
                                                          {"", "  /  /  "},       {"0", "  /  /  "},
                                                          {"00", "  /  /00"},     {"01/02/2018", "01/02/20"}};
  for (const auto& [entrada, saida] : mascaras)
    EXPECT_EQ(rUTILmascaraDATA(QString::fromUtf8(entrada)), QString::fromUtf8(saida)) << entrada;
  EXPECT_EQ(rUTILdataCURTA("25122018"), "25/12/18");
  EXPECT_EQ(rUTILdataCURTA("251218"), "25/12/18");
  EXPECT_EQ(rUTILdataCURTA("05.03.18"), "05/03/18");
  EXPECT_EQ(rUTILdataCURTA("050318", 10), "05/03/2018");
  EXPECT_EQ(rUTILdataCURTA("25/12/2018", 10), "25/12/2018");
}

TEST_F(Conversao, NumberMasks) {
  // The width counts every character of the mask, separators and decimals included: 9 with 2
  // decimals gives "##,##0.00". Where a comma would come first, a "#" stands there, as for 12 and
  // 3. A width of 40 stops at 27 characters.
  const std::tuple<qint32, qint32, const char*> casos[] = {{5, 2, "#0.00"},
                                                           {9, 2, "##,##0.00"},
                                                           {12, 2, "#,###,##0.00"},
                                                           {12, 3, "####,##0.000"},
                                                           {14, 2, "###,###,##0.00"},
                                                           {8, 0, "####,###"},
                                                           {40, 0, "###,###,###,###,###,###,###"},
                                                           {0, 2, ""}};
  for (const auto& [largura, decimais, mascara] : casos)
    EXPECT_EQ(rUTILmascaraNUMERO(largura, decimais), mascara) << largura << "," << decimais;
}

// The number of digits picks the layout, whatever punctuation was typed: 11 or fewer take the CPF
// form, 12 or more the CNPJ form. Incomplete numbers keep the punctuation of the places not yet
// filled.
TEST_F(Conversao, CnpjAndCpf) {
  EXPECT_EQ(rUTILmascaraCNPJcpf("12345678000195"), "12.345.678/0001-95");
  EXPECT_EQ(rUTILmascaraCNPJcpf("123.456.789-09"), "123.456.789-09");
  EXPECT_EQ(rUTILmascaraCNPJcpf2("sem"), "0..-");
  EXPECT_EQ(rUTILmascaraCNPJcpf("1234"), "123.4.-");
  EXPECT_EQ(rUTILmascaraCNPJcpf("123456789012"), "12.345.678/9012-");
  // This routine keeps the CPF form for 12 digits and cuts the last one; the 13 digits of the next
  // case switch to the CNPJ form.
  EXPECT_EQ(rUTILmascaraCPF("123456789012"), "123.456.789-01");
  EXPECT_EQ(rUTILmascaraCPF("1234567890123"), "12.345.678/9012-3");
}

}  // namespace
