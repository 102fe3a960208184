/*
 * Checks the arithmetic behind instalments, due dates, dates some days away, number texts and
 * counters. Instalments come back as texts with a decimal comma, so unidades turns them into whole
 * units of the last decimal and their sum can be compared without floating-point error. The
 * due-day test sets the global DataSYS as its starting date and therefore runs on the shared
 * fixture, as does the other date test.
 */
#include "core/datas/datemath.h"
#include "core/estado/state.h"
#include "core/datas/tdatetime.h"
#include "tests/support/fixture.h"

#include <gtest/gtest.h>

namespace {

// The instalments back in units of the last decimal.
qint64 unidades(const QString& parcela, int decimais) {
  const QStringList p = parcela.split(',');
  // The sign is read from the text because "-0,01" has the whole part 0, which cannot carry it.
  // With two decimals "-33,34" gives -33 * 100 - 34 = -3334.
  const bool negativo = parcela.startsWith('-');
  qint64 inteiro = p[0].toLongLong();
  // Trailing zeros may be absent: "2,5" with two decimals must count 50 hundredths, not 5, and
  // "25" has no fraction at all.
  QString fracao = p.value(1).leftJustified(decimais, '0');
  qint64 escala = 1;
  for (int i = 0; i < decimais; ++i) escala *= 10;
  const qint64 f = decimais > 0 ? fracao.toLongLong() : 0;
  return negativo ? inteiro * escala - f : inteiro * escala + f;
}

}  // namespace

using Datas = SistemaTest;

TEST(Parcelas, TwoDecimalsAsAlways) {
  struct Caso {
    double total;
    int n;
    ArrayString parcelas;
  } casos[] = {
      {100, 3, {"33,33", "33,33", "33,34"}},
      {100, 4, {"25", "25", "25", "25"}},
      {10, 3, {"3,33", "3,33", "3,34"}},
      {10, 4, {"2,5", "2,5", "2,5", "2,5"}},
      {0.05, 10, {"0,00", "0,00", "0,00", "0,00", "0,00", "0,01", "0,01", "0,01", "0,01", "0,01"}},
      {100, 1, {"100"}},
  };
  // What does not divide evenly goes to the last parts, one unit each: 100 over 3 is 10000 = 3 *
  // 3333 + 1, so the last part is 33,34. For 0.05 over 10 the base is 0 and the five spare units
  // fill the last five parts.
  for (const auto& c : casos) {
    ArrayString parcelas;
    QString base;
    rUTILdividirVALORtexto(parcelas, c.n, 2, base, c.total);
    EXPECT_EQ(parcelas, c.parcelas) << c.total << " / " << c.n;
    // The base is the part before any spare unit is added, hence equal to the first one.
    EXPECT_EQ(base, c.parcelas.first());
  }
}

TEST(Parcelas, AnyDecimalsEndAndSumExactly) {
  struct Caso {
    double total;
    int n, decimais;
  } casos[] = {
      {100, 3, 0},  {100, 3, 1},   {100, 3, 3},      {100, 3, 4}, {100, 7, 5}, {1, 6, 8},
      {-100, 3, 2}, {-0.05, 3, 2}, {-1234.57, 9, 2}, {0, 5, 2},   {1e9, 7, 6}, {12.5, 3, 20},
  };
  for (const auto& c : casos) {
    ArrayString parcelas;
    rUTILdividirVALOR(c.n, c.decimais, parcelas, c.total);
    ASSERT_EQ(parcelas.size(), c.n);
    // The case with 20 decimals is counted in 15. That also keeps the sum within 64 bits: 12.5 *
    // 10^15 fits, 12.5 * 10^20 would not.
    const int d = qMin(c.decimais, 15);
    qint64 soma = 0;
    for (const QString& p : parcelas) soma += unidades(p, d);
    qint64 escala = 1;
    for (int i = 0; i < d; ++i) escala *= 10;
    // Rounding is needed because a product such as -1234.57 * 100 need not be exact in a double.
    EXPECT_EQ(soma, std::llround(c.total * double(escala))) << c.total << " " << c.n << " " << c.decimais;
  }
  ArrayString parcelas;
  rUTILdividirVALOR(3, 2, parcelas, -100);
  // A negative total puts its spare unit last too, so the last part is the one furthest from zero.
  EXPECT_EQ(parcelas, (ArrayString{"-33,33", "-33,33", "-33,34"}));
  rUTILdividirVALOR(3, 0, parcelas, 100);
  EXPECT_EQ(parcelas, (ArrayString{"33", "33", "34"}));
  rUTILdividirVALOR(3, 3, parcelas, 1);
  EXPECT_EQ(parcelas, (ArrayString{"0,333", "0,333", "0,334"}));
}

TEST(Parcelas, NoCountLeavesThePartsAlone) {
  ArrayString parcelas{"x"};
  QString base = "y";
  // With a count of zero the list keeps its old content, yet the base text is emptied.
  rUTILdividirVALORtexto(parcelas, 0, 2, base, 100);
  EXPECT_EQ(parcelas, ArrayString{"x"});
  EXPECT_EQ(base, "");
  rUTILdividirVALORtexto(parcelas, -2, 2, base, 100);
  EXPECT_EQ(parcelas, ArrayString{"x"});
}

TEST_F(Datas, DueDayOfTheMonth) {
  DataSYS = dtFromQDate(QDate(2023, 4, 12));
  // The day is cut to the length of the month in DataSYS before the months are added: 31 in April
  // becomes 30, and one month later is 30 May, not 31. A day of 0 or a text that is no number
  // stands for the last day.
  EXPECT_EQ(dtToQDate(rUTILdataDOdia("31", 1)), QDate(2023, 5, 30));
  EXPECT_EQ(dtToQDate(rUTILdataDOdia("0", 0)), QDate(2023, 4, 30));
  EXPECT_EQ(dtToQDate(rUTILdataDOdia("15", 2)), QDate(2023, 6, 15));
  EXPECT_EQ(dtToQDate(rUTILdataDOdia("abc", 0)), QDate(2023, 4, 30));
  EXPECT_EQ(dtToQDate(rUTILdataDOdia("40", -1)), QDate(2023, 3, 30));
  DataSYS = dtFromQDate(QDate(2023, 2, 1));
  EXPECT_EQ(dtToQDate(rUTILdataDOdia("30", 0)), QDate(2023, 2, 28));
  // Same order of steps: 31 is cut to 28 in February, then moved to March.
  EXPECT_EQ(dtToQDate(rUTILdataDOdia("31", 1)), QDate(2023, 3, 28));
}

TEST_F(Datas, DatesSomeDaysAway) {
  // The 0.75 is 18:00, a time of day that must not disturb the date. 2024 is a leap year, so three
  // days after 27 February is 1 March.
  const TDateTime d = dtFromQDate(QDate(2024, 2, 27)) + 0.75;
  EXPECT_EQ(rUTILdia(d), 27);
  EXPECT_EQ(rUTILmes(d), 2);
  EXPECT_EQ(rUTILano(d), 2024);
  EXPECT_EQ(rUTILanoTEXTO(d), "2024");
  EXPECT_EQ(rUTILdataMAISdias(3, d), "01/03/24");
  EXPECT_EQ(rUTILdataMAISdias(-30, d), "28/01/24");
  EXPECT_EQ(rUTILdataMENOSdias(5, d), "22/02/24");
  // The sign of the count is ignored here, so -5 also goes back five days, whereas
  // rUTILdataMAISdias follows the sign.
  EXPECT_EQ(rUTILdataMENOSdias(-5, d), "22/02/24");
  EXPECT_EQ(rUTILdataTEXTOmenosDIAS("27/02/2024", 5), "22/02/24");
  EXPECT_EQ(rUTILdataTEXTOmenosDIAS("05/01/24", -10), "26/12/23");
  // The numbers around the date are the digits for day, month and year; larger widths are filled
  // with zeros, as in 027/002/02024.
  EXPECT_EQ(rUTILdataMAISdiasFORMATO(3, 2, 2, d, 4), "01/03/2024");
  EXPECT_EQ(rUTILdataMAISdiasFORMATO(3, 1, 1, d, 2), "1/3/24");
  EXPECT_EQ(rUTILdataMAISdiasFORMATO(0, 3, 3, d, 5), "027/002/02024");
}

TEST(Numeros, TextsComparisonsAndDivision) {
  EXPECT_EQ(rUTILrealTEXTO(10, 2, 3.14159), "      3,14");
  EXPECT_EQ(rUTILrealTEXTO(2, 2, 1234.5), "1234,50");  // never cut
  EXPECT_EQ(rUTILrealTEXTO(5, 0, -2.6), "   -3");
  // A value that rounds to zero loses its minus sign.
  EXPECT_EQ(rUTILrealTEXTO(7, 2, -0.001), "   0,00");

  EXPECT_TRUE(rUTILiguaisREAIS(0.1 + 0.2, 0.3));
  // A gap of 0.00002 counts as equal; the next line shows that 0.0001 does not.
  EXPECT_TRUE(rUTILiguaisREAIS(-0.00001, 0.00001));
  EXPECT_FALSE(rUTILiguaisREAIS(1.0, 1.0001));
  EXPECT_TRUE(rUTILrealNAlista({1.5, 0.3}, 0.1 + 0.2));
  EXPECT_FALSE(rUTILrealNAlista({}, 0));

  // A divisor that is zero, negative or tiny gives the dividend back unchanged.
  EXPECT_DOUBLE_EQ(rUTILdividir(10, 0), 10);
  EXPECT_DOUBLE_EQ(rUTILdividir(10, -2), 10);
  EXPECT_DOUBLE_EQ(rUTILdividir(10, 1e-7), 10);
  EXPECT_DOUBLE_EQ(rUTILdividir(10, 4), 2.5);
  EXPECT_DOUBLE_EQ(rUTILdiferencaDIVIDIDA(10, 4, 2), 3);
  // The sum is cut, not its terms: 1.7 + 1.5 = 3.2 gives 3, while cutting first would give 2.
  EXPECT_EQ(rUTILtruncSOMA(1.7, 1.5), 3);
  EXPECT_EQ(rUTILtruncSOMA(-1.7, -1.5), -3);
  // The search starts from 0, so a list of negatives gives 0, as an empty one does.
  EXPECT_EQ(rUTILmaiorINT({-3, -1}), 0);
  EXPECT_EQ(rUTILmaiorINT({3, 7, 2}), 7);
  EXPECT_EQ(rUTILmaiorINT({}), 0);
}

TEST(Numeros, Counters) {
  qint32 n = 5;
  EXPECT_EQ(rUTILincINT(n), 6);
  // This one returns the old value and then adds: n goes from 6 to 7. Further down, rUTILmaisUM
  // and rUTILmenosUM leave n at 6.
  EXPECT_EQ(rUTILincINTapos(n), 6);
  EXPECT_EQ(n, 7);
  EXPECT_EQ(rUTILdecINT(n), 6);
  EXPECT_EQ(rUTILmaisUM(n), 7);
  EXPECT_EQ(rUTILmenosUM(n), 5);
  EXPECT_EQ(rUTILsomar(2, 3), 5);
}
