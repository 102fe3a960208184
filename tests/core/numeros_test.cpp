/*
 * Checks how numbers, dates and times pass between their stored values and the Brazilian text
 * form, with a point for thousands and a comma for decimals. The first tests cover plain text,
 * sums, masks and rounding, and the tests on the system fixture add message boxes, shared formats
 * and the entries of RICsys. The last ones cover strict reading, where text that does not fit is
 * refused instead of repaired. Cutting and rounding are separate operations here and give
 * different results, so the expected texts show which one a routine uses.
 */
#include "core/numeros/numerodigitado.h"
#include "core/numeros/numeros.h"
#include "core/texto/convert.h"
#include "core/estado/state.h"
#include "core/datas/tdatetime.h"
#include "tests/support/fixture.h"
#include "tests/support/textoqt.h"

#include <QRegularExpression>
#include <cmath>
#include <random>
#include <gtest/gtest.h>

namespace {
// A number mask of two decimals with its four-character tail.
const QString Mascara2 = "# 999 999,00;0; ";
}  // namespace

using NumerosSISTEMA = SistemaTest;

TEST(NumerosTEXTO, ShortestTextOfAReal) {
  EXPECT_EQ(rUTILtextoREAL(1234.5), "1234,5");
  // As a double this sum is 0.30000000000000004; the text leaves that binary remainder out.
  EXPECT_EQ(rUTILtextoREAL(0.1 + 0.2), "0,3");
  EXPECT_EQ(rUTILtextoREAL(1e-9), "0,000000001");  // never "1E-9", which reads as 19
  EXPECT_EQ(rUTILtextoREAL(-2), "-2");
  // Negative zero loses its sign.
  EXPECT_EQ(rUTILtextoREAL(-0.0), "0");
  EXPECT_EQ(rUTILtextoREAL(123456789012.345), "123456789012,345");
}

// The fixed-decimals text is Qt's, ties (rounded away from zero), values that round to
// zero and the values of every magnitude a price, a quantity or a total takes included.
TEST(NumerosTEXTO, FixedDecimalsAreQtsText) {
  // The fixed seed gives the same values on each run, so a failure can be repeated.
  std::mt19937_64 sorte(20261216);
  QList<std::pair<double, int>> casos{{1 + std::ldexp(1, -15), 14},
                                      {2.5, 0},
                                      {-2.5, 0},
                                      {0.125, 2},
                                      {-0.125, 2},
                                      {0.0049, 2},
                                      {-0.0049, 2},
                                      {-0.0, 3},
                                      {1e-9, 23},
                                      {999999.995, 2},
                                      {1e15, 2},
                                      {0.1 + 0.2, 16},
                                      {0.0, 0},
                                      {0.0, 4},
                                      {12.5, 4},
                                      {1e-25, 3},
                                      {3.0, 0},
                                      {1e14 + 0.5, 4}};
  // A tie is an odd number divided by 2 to the power of casas + 1, which a double holds exactly.
  // With two decimals, 1/8 is 0.125 and lies right between 0.12 and 0.13.
  for (int i = 0; i < 20000; ++i) {
    const int casas = int(sorte() % 21);
    // An exact tie at those decimals, a price typed with a few decimals, any real.
    const double empate = std::ldexp(double(sorte() % 100000) * 2 + 1, -(casas + 1));
    const double digitado = double(qint64(sorte() % 100000000) - 50000000) / std::pow(10.0, double(sorte() % 7));
    // The exponent runs from -40 to 39, which covers very small and very large values.
    const double qualquer = std::ldexp(std::uniform_real_distribution<double>(-1, 1)(sorte), int(sorte() % 80) - 40);
    // Ties go in with both signs because rounding away from zero moves them in opposite
    // directions.
    casos << std::pair{empate, casas} << std::pair{-empate, casas} << std::pair{digitado, casas}
          << std::pair{qualquer, casas};
  }
  // ASSERT stops at the first difference instead of printing thousands. The message shows 17
  // significant digits, enough to rebuild the exact double.
  for (const auto& [x, casas] : casos)
    ASSERT_EQ(rUTILtextoFIXO(x, casas), QString::number(x, 'f', casas))
        << qPrintable(QString::number(x, 'g', 17)) << " " << casas;
}

TEST(NumerosTEXTO, CuttingAndSums) {
  // Cutting to no decimals keeps a comma that is already there, while "12" below gets none.
  EXPECT_EQ(rUTILcortarTEXTOdecimais("1,5", 0), "1,");
  EXPECT_EQ(rUTILcortarTEXTOdecimais("1,567", 2), "1,56");
  EXPECT_EQ(rUTILcortarTEXTOdecimais("12", 3), "12,000");
  EXPECT_EQ(rUTILcortarTEXTOdecimais("12", 0), "12");
  // Currency sign and thousands points go before the cut, and missing decimals are filled with
  // zeros.
  EXPECT_EQ(rUTILcortarTEXTOdecimais("R$ 1.234,5", 2), "1234,50");
  EXPECT_EQ(rUTILcortarTEXTOdecimais("-0,129", 2), "-0,12");
  EXPECT_EQ(rUTILfloatTOstrDEC(1.239, 2), "1,23");
  EXPECT_DOUBLE_EQ(rUTILcortarDECIMAIs(2, 1.239), 1.23);
  EXPECT_DOUBLE_EQ(rUTILdiferencaCORTADA("1,30", 2, 1.1), 0.2);
  EXPECT_DOUBLE_EQ(rUTILdiferencaCORTADA("1,10", 2, 1.1), 0);

  EXPECT_EQ(rUTILsomaINTs({1, 2, -4}), -1);
  EXPECT_EQ(rUTILsomaINTs({}), 0);
  // A single factor gives 0, not the factor itself; a product needs at least two.
  EXPECT_DOUBLE_EQ(rUTILmultiplicar({"3"}), 0);
  EXPECT_DOUBLE_EQ(rUTILmultiplicar({"2", "3,5", "1.000"}), 7000);
  EXPECT_EQ(rUTILsomaTEXTOs({}), "0");
  EXPECT_EQ(rUTILsomaTEXTOs({"0,1", "0,2"}), "0,3");
  // Text that is no number counts as zero: 1000,5 + 0 - 0,5 is 1000.
  EXPECT_EQ(rUTILsomaTEXTOs({"1.000,5", "abc", "-0,5"}), "1000");
  // Each value is cut before it is added: 1,23 + 2,00 is 3,23. With 0 decimals nothing is cut, and
  // the full values give 3,24.
  EXPECT_EQ(rUTILsomaVALORES({"1,239", "2,001"}, 2), "3,23");
  EXPECT_EQ(rUTILsomaVALORES({"1,239", "2,001"}, 0), "3,24");

  // The total as the running text total gives it, step by step, whatever repeats: empty
  // rows, zeros, one price down the rows, a total beyond what a text reads back.
  const auto passoAPASSO = [](const ArrayString& textos, qint32 N) {
    // The total is turned into text and read back after each row, so anything that trip loses
    // carries over into the next sum. A faster sum has to give the same text.
    QString soma = QStringLiteral("0");
    for (const QString& t : textos)
      soma = rUTILtextoREAL(rUTILstrToFLOAT(soma) + rUTILstrToFLOAT(N > 0 ? rUTILcortarTEXTOdecimais(t, N) : t));
    return soma;
  };
  const QList<ArrayString> colunas{
      {"10,00", "", "10,00", "", "", "0,00", "10,00"},
      {"", "", "", ""},
      {"0,1", "0,2", "", "0", "-0", "0,3"},
      {"1.234,567", "1.234,567", "-2.469,134", "", "0,001"},
      {"999999999999999", "", "1", "", "0"},
      {"99999999999999,9", "0,1", "", "0,1", ""},
      {"-0,5", "", "0,5", "", "-0,0"},
      {"abc", "", "R$ 7,25", "7,25", ""},
  };
  // With 0 the values are added as they stand, with 2 each is cut first.
  for (const ArrayString& c : colunas)
    for (const qint32 n : {0, 2})
      EXPECT_EQ(rUTILsomaVALORES(c, n), passoAPASSO(c, n)) << c.join('|').toStdString() << n;
}

TEST(NumerosTEXTO, GroupingAndFormatting) {
  // The flag limpar turns an empty or zero number into an empty text; without it the result is
  // "0", or "0,00" when completar fills the decimals up to those of the mask. The integer part is
  // limited to 15 characters, sign included; beyond that it reads as 0.
  struct Caso {
    const char* texto;
    bool limpar, completar;
    const char* formatado;
  } casos[] = {
      {"1234567,891", false, false, "1.234.567,89"},
      {"-123", false, false, "-123"},
      {"-1234", false, false, "-1.234"},
      {",5", false, false, "0,5"},
      {",5", false, true, "0,50"},
      {"7", false, false, "7"},
      {"7", false, true, "7,00"},
      {"", false, false, "0"},
      {"", false, true, "0,00"},
      {"", true, true, ""},
      {"0,00", true, false, ""},
      {"1234567890123456,78", false, false, "0,78"},  // 16 integer digits read as 0
      {"R$ 12.345,6", false, true, "12.345,60"},
      {"-0,5", false, true, "-0,50"},  // a negative below one keeps its sign
      {"-0,00", false, true, "0,00"},
      {"007", false, false, "7"},  // leading zeros go, a zero stays
      {"000", false, false, "0"},
      {"-0012345,5", false, true, "-12.345,50"},
      {"-000", false, false, "0"},
      {"123456789012345", false, false, "123.456.789.012.345"},  // 15 digits are kept
      {"-123456789012345", false, false, "0"},                   // 16 characters with the sign read as 0
  };
  for (const auto& c : casos)
    EXPECT_EQ(rUTILformatNUMERO(c.texto, Mascara2, c.limpar, c.completar), c.formatado) << c.texto;

  // Masks without "," or ";": decimals dropped, nothing padded.
  EXPECT_EQ(rUTILformatNUMERO("1234,56", "999", false, true), "1.234");
  // Only ";": up to that many characters of decimals are kept.
  EXPECT_EQ(rUTILformatNUMERO("12,5", "#99;0; ", false, true), "12,5");
  // Grouping alone writes no zero before a leading comma and pads nothing.
  EXPECT_EQ(rUTILagruparMILHAR(",5", Mascara2, false), ",5");
  // Grouping writes the thousands point but leaves the single decimal as it is, although the mask
  // has two.
  EXPECT_EQ(rUTILagruparMILHAR("1234,5", Mascara2, false), "1.234,5");

  EXPECT_EQ(rUTILfloatTOstr(9, 2, false, 1234.5), "1.234,50");
  // The flag blanks a zero; the variant in the next line has no such flag and writes "0,00".
  EXPECT_EQ(rUTILfloatTOstr(9, 2, true, 0), "");
  EXPECT_EQ(rUTILfloatTOstr2(9, 2, 0), "0,00");
  EXPECT_EQ(rUTILfloatTOstr2(12, 2, -1234567.891), "-1.234.567,89");
  // This conversion rounds, 1234,7 to 1.235, where rUTILfloatTOstrDEC cuts.
  EXPECT_EQ(rUTILfloatTOstr2(6, 0, 1234.7), "1.235");
  // Zeros fill the text up to 9 characters, the comma included, and no thousands points are
  // written.
  EXPECT_EQ(rUTILfloatTOstrZEROs(true, 9, 2, 12.5), "000012,50");
  EXPECT_EQ(rUTILfloatTOstrZEROs(false, 9, 2, 12.5), "12,50");
  EXPECT_EQ(rUTILformatREAL(Mascara2, false, true, 1234.5), "1.234,50");
}

TEST(NumerosTEXTO, Rounding) {
  // Each row holds the nearest, upper and lower results for one text. Upper goes towards the
  // larger number, so -1,236 gives -1,23; lower just cuts, so it gives -1,23 as well. With no
  // decimals the nearest form cuts too, 2,7 to 2, and a negative count of decimals works like 0. A
  // negative value that becomes zero keeps its sign here, as in "-0,00".
  struct Caso {
    const char* texto;
    qint32 n;
    const char *perto, *cima, *baixo;
  } casos[] = {
      {"1,234", 2, "1,23", "1,24", "1,23"},
      {"1,235", 2, "1,24", "1,24", "1,23"},
      {"2,22", 2, "2,22", "2,22", "2,22"},
      {"1,999", 2, "2,00", "2,00", "1,99"},
      {"5", 2, "5,00", "5,00", "5,00"},
      {"0,005", 2, "0,01", "0,01", "0,00"},
      {"0,004", 2, "0,00", "0,01", "0,00"},
      {"1,231", 2, "1,23", "1,24", "1,23"},
      {"1,2300", 2, "1,23", "1,23", "1,23"},
      {"1,5", 2, "1,50", "1,50", "1,50"},
      {"1,2301", 2, "1,23", "1,24", "1,23"},
      {"2,1", 0, "2", "3", "2"},
      {"2,7", 0, "2", "3", "2"},
      {"2", 0, "2", "2", "2"},
      {"2,7", -3, "2", "3", "2"},
      {"-1,236", 2, "-1,24", "-1,23", "-1,23"},
      {"-1,234", 2, "-1,23", "-1,23", "-1,23"},
      {"-1,2", 2, "-1,20", "-1,20", "-1,20"},
      {"-2,1", 0, "-2", "-2", "-2"},
      {"-0,005", 2, "-0,01", "-0,00", "-0,00"},
      {"1.234,5678", 3, "1234,568", "1234,568", "1234,567"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(rUTILarredondarTEXTO(c.texto, c.n), c.perto) << c.texto << " " << c.n;
    EXPECT_EQ(rUTILarredondarCIMAtexto(c.texto, c.n).toStdString(), c.cima) << c.texto << " " << c.n;
    EXPECT_EQ(rUTILarredondarBAIXOtexto(c.texto, c.n), c.baixo) << c.texto << " " << c.n;
  }
  EXPECT_EQ(rUTILarredondar(2, 0.1 + 0.2), "0,30");
  // The double nearest to 1.005 lies slightly below it, so rounding the binary value would give
  // 1,00.
  EXPECT_EQ(rUTILarredondar(2, 1.005), "1,01");  // rounded on its decimal text
  EXPECT_EQ(rUTILarredondarCIMA(1, 2.01), "2,1");
  EXPECT_EQ(rUTILarredondarBAIXO(1, 2.09), "2,0");
}

TEST_F(NumerosSISTEMA, DatesTimesAndMasksOfEntryFields) {
  EXPECT_TRUE(rUTILvalidarDATA("25/12/18"));
  // A date field left blank still holds its slashes and is accepted without a message.
  EXPECT_TRUE(rUTILvalidarDATA("  /  /  "));
  EXPECT_TRUE(boxes.requests().isEmpty());
  // February has no 31st, so the date is refused and exactly one message box is recorded.
  EXPECT_FALSE(rUTILvalidarDATA("31/02/18"));
  ASSERT_EQ(boxes.requests().size(), 1);
  EXPECT_EQ(boxes.requests()[0].text.toStdString(), "ESSA  NÃO  É  UMA  DATA  VALIDA ..");
  EXPECT_FALSE(rUTILvalidarDATA("12/  /18"));

  const QString cnpjCPF = "99.999.999/9999-99;999.999.999-99";
  // The masks are separated by ";" and the one with as many places as the text has characters is
  // used: 11 digits take the second, 14 the first.
  EXPECT_EQ(rUTILmascaraMELHOR("12345678901", cnpjCPF), "123.456.789-01");
  EXPECT_EQ(rUTILmascaraMELHOR(" 12345678000199 ", cnpjCPF), "12.345.678/0001-99");
  // With 3 digits neither mask is full. The digits are set from the right, so 23 ends up behind
  // the hyphen and 1 before it.
  EXPECT_EQ(rUTILmascaraMELHOR("123", cnpjCPF), "   .   .  1-23");  // blanks when short
  EXPECT_EQ(rUTILmascaraMELHOR("ABC 1234", "aaa-9999"), "ABC-1234");
  EXPECT_EQ(rUTILmascaraMELHOR("  abc  1234 ", "#99;0; "), "abc 1234");  // not a named mask

  EXPECT_DOUBLE_EQ(rUTILhoraDOtexto("12:30"), dtFromQTime(QTime(12, 30, 0)));
  EXPECT_DOUBLE_EQ(rUTILhoraDOtexto("sem hora"), 0);
  // Milliseconds are read but dropped, so the result is 23:59:59 and not a rounded value.
  EXPECT_DOUBLE_EQ(rUTILhoraDOtexto("23:59:59:999"), dtFromQTime(QTime(23, 59, 59)));
  // A text without a time gives 0, but a time with an impossible hour throws.
  EXPECT_THROW(rUTILhoraDOtexto("25:00"), EConvertError);

  // The shared format is spoiled on purpose, to show that the call puts the short form back.
  FormatoSYS.ShortDateFormat = "yyyy-mm-dd";
  rUTILformatoDATAcurta();
  EXPECT_EQ(FormatoSYS.ShortDateFormat, "dd/mm/yy");
}

TEST_F(NumerosSISTEMA, NewIdentifiers) {
  // An empty text counts as 0, and the point in "1.999" groups thousands, so the next number is
  // 2000.
  EXPECT_EQ(rUTILproximoNUMERO("41"), "42");
  EXPECT_EQ(rUTILproximoNUMERO(""), "1");
  EXPECT_EQ(rUTILproximoNUMERO("1.999"), "2000");

  QString chave, outra;
  rUTILnovoGUID(chave);
  rUTILnovoGUID(outra);
  EXPECT_TRUE(QRegularExpression("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$")
                  .match(chave)
                  .hasMatch())
      << chave.toStdString();
  EXPECT_NE(chave, outra);
  // The shared variable holds the latest key made, not the first.
  EXPECT_EQ(UltimoGUIDsys, outra);

  for (qint32 n : {1, 3, 10, 30}) {
    QString digitos;
    rUTILnumeroALEATORIO(n, digitos);
    // Fewer than 3 digits are not made: a request for 1 gives 3.
    EXPECT_EQ(digitos.size(), qMax(n, 3)) << n;
    EXPECT_TRUE(rUTILisDIGITOs(digitos)) << digitos.toStdString();
  }
}

TEST_F(NumerosSISTEMA, OneValueInEveryRepresentation) {
  BasicTIPOs v;
  // This field is set beforehand to show that the conversion leaves it alone.
  v.AsCHARsNFe = "fica";
  // One typed value fills the fields together: the integer loses its decimals, AsString keeps them
  // as typed without the thousands point, and the mask form adds grouping and the second decimal.
  rUTILbasicTIPOs("N", 9, 2, "1.234,5", v);
  EXPECT_DOUBLE_EQ(v.AsFloat, 1234.5);
  EXPECT_EQ(v.AsInteger, 1234);
  EXPECT_EQ(v.AsString, "1234,5");
  EXPECT_EQ(v.AsStrMask, "1.234,50");
  EXPECT_EQ(v.AsNumOrZero, "1234,50");
  EXPECT_EQ(v.AsDate, 0);
  EXPECT_EQ(v.AsCHARsNFe, "fica");

  // Outer spaces go and inner runs shrink to one; without digits the number is 0.
  rUTILbasicTIPOs("C", 20, 0, "  ABC   DEF ", v);
  EXPECT_EQ(v.AsString, "ABC DEF");
  EXPECT_EQ(v.AsStrMask, "ABC DEF");
  EXPECT_EQ(v.AsNumOrZero, "ABC DEF");
  EXPECT_EQ(v.AsFloat, 0);
  // Text that looks like a date also fills AsDate, while AsFloat takes its digits in a row,
  // 25122018.
  rUTILbasicTIPOs("C", 20, 0, "25/12/2018", v);
  EXPECT_DOUBLE_EQ(v.AsDate, dtFromQDate(QDate(2018, 12, 25)));
  EXPECT_DOUBLE_EQ(v.AsFloat, 25122018);

  // A date value keeps its four-digit year; its mask form is the short one shown.
  rUTILbasicTIPOs("D", 8, 0, "251218", v);
  // Six digits are read as day, month and two-digit year: 25, 12 and 18.
  EXPECT_EQ(v.AsString, "25/12/2018");
  EXPECT_EQ(v.AsStrMask, "25/12/18");
  EXPECT_DOUBLE_EQ(v.AsDate, dtFromQDate(QDate(2018, 12, 25)));
  rUTILbasicTIPOs("D", 8, 0, "21/04/1960", v);
  EXPECT_EQ(v.AsString, "21/04/1960");
  EXPECT_DOUBLE_EQ(v.AsDate, dtFromQDate(QDate(1960, 4, 21)));

  // Type M keeps its text unchanged, with double spaces and line breaks, unlike type C.
  rUTILbasicTIPOs("M", 0, 0, " linha  1\r\nlinha 2 ", v);
  EXPECT_EQ(v.AsString, " linha  1\r\nlinha 2 ");
  EXPECT_EQ(v.AsDate, 0);

  // The 5 is put in so that the reset can be seen. An unknown letter sets the number to 0 but
  // leaves AsString with the text of the call before.
  v.AsFloat = 5;
  rUTILbasicTIPOs("n", 9, 2, "7", v);  // the letter is compared exactly
  EXPECT_EQ(v.AsFloat, 0);
  EXPECT_EQ(v.AsString, " linha  1\r\nlinha 2 ");

  const qint32 n = rUTILnovoRIC();
  RICsys[n].Tipo = "N";
  RICsys[n].Tamanho = 6;
  RICsys[n].Decimais = 1;
  BasicTIPOs copia;
  // The result goes both into the entry and into the caller's copy. With one decimal the mask form
  // is "12,3", while AsString keeps "12,34".
  rUTILbasicTIPOsCONTROLE(n, "12,34", copia);
  EXPECT_EQ(RICsys[n].Conteudo.AsStrMask, "12,3");
  EXPECT_EQ(copia.AsString, "12,34");
  // An index without an entry changes nothing, so the copy still shows the earlier value.
  rUTILbasicTIPOsCONTROLE(n + 1, "99", copia);  // no such entry
  EXPECT_EQ(copia.AsString, "12,34");

  // Clearing empties the entry and the copy alike, except that AsNumOrZero becomes "0".
  rUTILlimparCONTEUDO(n, copia);
  EXPECT_EQ(copia.AsNumOrZero, "0");
  EXPECT_TRUE(copia.AsString.isEmpty());
  EXPECT_TRUE(RICsys[n].Conteudo.AsStrMask.isEmpty());
  EXPECT_EQ(RICsys[n].Conteudo.AsFloat, 0);
}

TEST(ConversoesESTRITAS, IntegerTextOrError) {
  // Spaces before the number, a sign and hexadecimal with "$" or "0x" are accepted: $1F is 16 +
  // 15, or 31. The smallest value is written as a subtraction because 2147483648 does not fit in
  // an int literal.
  struct Caso {
    const char* texto;
    qint32 valor;
  } validos[] = {
      {"12", 12}, {"-5", -5}, {"+7", 7}, {"  3", 3}, {"$1F", 31}, {"0x10", 16}, {"-2147483648", -2147483647 - 1},
      {"0", 0}};
  for (const auto& c : validos) EXPECT_EQ(rUTILstrToINTestrito(c.texto), c.valor) << c.texto;
  // A space after the number is refused although one before it is not, and 2147483648 is one more
  // than 32 bits with a sign can hold.
  for (const char* t : {"", " ", "1 ", "1,5", "10a", "2147483648", "-", "$", "x"})
    EXPECT_THROW(rUTILstrToINTestrito(t), EConvertError) << t;
}

// What a clerk types or pastes into a number entry, each read one way or refused with
// the reason; the old reading kept the digits of anything ("1e308" gave 1308).
TEST(NumeroDIGITADO, ReadAsTypedOrRefusedWithItsReason) {
  // A null motivo means the text must be read as valor; otherwise it points to the expected
  // reason.
  struct Caso {
    const char* texto;
    double valor;           // when read
    const QString* motivo;  // when refused
  };
  // In "1.234" the point can group thousands, so it does and gives 1234. "1234.567" has four
  // digits before the point and "0.001" starts with a zero, so there it is the decimal mark. Once
  // a comma is present, points must group correctly: "1.23,5" is refused.
  const Caso casos[] = {
      {"1.234,56", 1234.56, nullptr},
      {"1234,56", 1234.56, nullptr},
      {"1234", 1234, nullptr},
      {" -7,5 ", -7.5, nullptr},
      {"R$ 1.234.567,8", 1234567.8, nullptr},
      {"", 0, nullptr},
      {",5", 0.5, nullptr},
      // A point that cannot group thousands is the decimal mark of a pasted number.
      {"1234.56", 1234.56, nullptr},
      {"0.001", 0.001, nullptr},
      {"1234.567", 1234.567, nullptr},
      {"1.234", 1234, nullptr},
      {"1.234.567", 1234567, nullptr},
      {"123456789012345", 123456789012345.0, nullptr},
      {"1e308", 0, &MotivoNAOnumero},
      {"1,5e3", 0, &MotivoNAOnumero},
      {"abc", 0, &MotivoNAOnumero},
      {"12%", 0, &MotivoNAOnumero},
      {"1 234", 0, &MotivoNAOnumero},
      {"-", 0, &MotivoNAOnumero},
      {"1.2.3", 0, &MotivoNAOnumero},
      {"1,2,3", 0, &MotivoDUASvirgulas},
      {"1.23,5", 0, &MotivoDUASvirgulas},
      {"1,234.5", 0, &MotivoDUASvirgulas},
  };
  for (const Caso& c : casos) {
    // Starting at -1 shows that an empty text really writes 0 into the value.
    double v = -1;
    QString motivo;
    const bool lido = rUTILlerNUMEROdigitado(QString::fromUtf8(c.texto), v, motivo);
    EXPECT_EQ(lido, c.motivo == nullptr) << c.texto;
    if (c.motivo)
      EXPECT_EQ(motivo, *c.motivo) << c.texto;
    else
      EXPECT_DOUBLE_EQ(v, c.valor) << c.texto;
  }
  // A column keeps its decimals as the database rounds them: halves away from zero.
  EXPECT_DOUBLE_EQ(rUTILnumeroNASdecimais(10.005, 2), 10.01);
  // A value too small for the column's decimals becomes zero, so a typed number above zero can
  // still be stored as 0.
  EXPECT_DOUBLE_EQ(rUTILnumeroNASdecimais(0.001, 2), 0);
  EXPECT_DOUBLE_EQ(rUTILnumeroNASdecimais(-2.5, 0), -3);
}
