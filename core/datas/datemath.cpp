/*
 * Gathers date arithmetic in whole days, conversion and comparison of reals, small integer helpers
 * and the splitting of a sum into instalments. Reals count as equal when rUTILrealTEXTO writes
 * them alike with four decimals, so changing that text also changes rUTILiguaisREAIS and
 * rUTILrealNAlista. The split works in integer units of the last decimal and hands out the
 * remainder, so nothing is lost to rounding between instalments.
 */
#include "core/datas/datemath.h"

#include "core/texto/convert.h"
#include "core/texto/textcase.h"
#include "core/texto/texttools.h"
#include "core/datas/tdatetime.h"
#include "core/estado/state.h"
#include "core/datas/tdatetime.h"

#include <cmath>
#include <cstdlib>

qint32 rUTILdia(TDateTime Data) { return dtToQDate(Data).day(); }
qint32 rUTILmes(TDateTime Data) { return dtToQDate(Data).month(); }
qint32 rUTILano(TDateTime Data) { return dtToQDate(Data).year(); }
QString rUTILanoTEXTO(TDateTime Data) { return QString::number(rUTILano(Data)); }

QString rUTILdataMAISdias(qint32 N, TDateTime Data) { return rUTILdataTEXTO(Data + N); }

// The sign of N is ignored: 5 and -5 both go back five days. Widening first keeps the absolute
// value of the smallest qint32 from overflowing.
QString rUTILdataMENOSdias(qint32 N, TDateTime Data) { return rUTILdataTEXTO(Data - std::abs(qint64(N))); }

QString rUTILdataTEXTOmenosDIAS(const QString& Texto, qint32 N) { return rUTILdataMENOSdias(N, rUTILstrToDATE(Texto)); }

QString rUTILdataMAISdiasFORMATO(qint32 N, qint32 DigitosDIA, qint32 DigitosMES, TDateTime Data, qint32 DigitosANO) {
  const QDate d = dtToQDate(Data + N);
  return rUTILzerosESQUERDA(DigitosDIA, d.day()) + QLatin1Char('/') + rUTILzerosESQUERDA(DigitosMES, d.month()) +
         QLatin1Char('/') + rUTILzerosESQUERDA(DigitosANO, d.year());
}

TDateTime rUTILdataDOdia(const QString& DiaTEXTO, qint32 Meses) {
  qint32 dia = rUTILstrToINT(DiaTEXTO);
  // A day outside 1 to 31 becomes 31, which the loop below lowers to the last day of the working
  // month.
  if (dia <= 0 || dia >= 32) dia = 31;
  const QDate trabalho = dtToQDate(DataSYS);
  while (dia > 1 && !QDate(trabalho.year(), trabalho.month(), dia).isValid()) --dia;
  // The day is fitted to the month of DataSYS before the months are added: day 31 in February 2018
  // with Meses 1 gives 28 March, not 31 March. addMonths lowers the day again when the target
  // month is shorter.
  return dtFromQDate(QDate(trabalho.year(), trabalho.month(), dia).addMonths(Meses));
}

QString rUTILrealTEXTO(qint32 Largura, qint32 Decimais, double X) {
  QString s = rUTILtextoFIXO(X, qMax(0, Decimais));
  // A tiny negative such as -0.00001 would be written "-0.0000" and so differ from zero in
  // rUTILiguaisREAIS; the sign goes when no other digit is left.
  if (s.startsWith('-')) {
    bool zero = true;
    for (QChar c : QStringView(s).sliced(1))
      if (c != '0' && c != '.') {
        zero = false;
        break;
      }
    if (zero) s.remove(0, 1);  // no "-0.0000"
  }
  s.replace('.', ',');
  // Pads on the left only; a text longer than Largura is not cut.
  return s.rightJustified(Largura, ' ');
}

// 1.00001 and 1.00002 are equal here, as both are written "1,0000".
bool rUTILiguaisREAIS(double A, double B) { return rUTILrealTEXTO(14, 4, A) == rUTILrealTEXTO(14, 4, B); }

bool rUTILrealNAlista(const ArrayReal& Valores, double X) {
  for (double v : Valores)
    if (rUTILiguaisREAIS(v, X)) return true;
  return false;
}

double rUTILdividir(double Dividendo, double Divisor) {
  // A divisor below 0.0000005, zero and negatives included, is replaced by 1, so 10 divided by 0
  // gives 10.
  if (Divisor * 10000000.0 < 5.0) Divisor = 1;
  return Dividendo / Divisor;
}

double rUTILdiferencaDIVIDIDA(double A, double B, double C) { return (A - B) / C; }

// Cuts towards zero: 1.5 and -3.2 add up to -1.7 and give -1.
qint64 rUTILtruncSOMA(double A, double B) { return qint64(std::trunc(A + B)); }

qint32 rUTILmaiorINT(const ArrayInteger& Valores) {
  // Starting from 0 means that an empty list, or one with only negative values, gives 0.
  qint32 maior = 0;
  for (qint32 v : Valores) maior = qMax(maior, v);
  return maior;
}

qint32 rUTILincINT(qint32& N) { return ++N; }
// Gives the value from before the increment, where rUTILincINT gives the new one.
qint32 rUTILincINTapos(qint32& N) { return N++; }
qint32 rUTILdecINT(qint32& N) { return --N; }
qint32 rUTILmaisUM(qint32 N) { return N + 1; }
qint32 rUTILmenosUM(qint32 N) { return N - 1; }
qint32 rUTILsomar(qint32 A, qint32 B) { return A + B; }

namespace {

// Units of 10^-decimais as text: every decimal when `todas`, else without trailing zeros.
QString textoUNIDADES(qint64 unidades, int decimais, bool todas) {
  qint64 escala = 1;
  for (int i = 0; i < decimais; ++i) escala *= 10;
  const quint64 a = unidades < 0 ? quint64(-unidades) : quint64(unidades);
  QString s = QString::number(a / quint64(escala));
  if (decimais > 0) {
    // The padding keeps leading zeros of the fraction: 1005 units with two decimals split into 10
    // and 5, and the 5 must be written "05". Without `todas`, 1050 units lose the last zero, and
    // 1000 units lose the whole fraction and the separator.
    QString fracao = QString::number(a % quint64(escala)).rightJustified(decimais, '0');
    if (!todas)
      while (fracao.endsWith('0')) fracao.chop(1);
    if (!fracao.isEmpty()) s += FormatoSYS.DecimalSeparator + fracao;
  }
  return unidades < 0 ? QLatin1Char('-') + s : s;
}

}  // namespace

void rUTILdividirVALORtexto(ArrayString& Parcelas, qint32 Quantidade, qint32 Decimais, QString& Base, double Total) {
  Base.clear();
  // With no instalments to make, Base is left empty and Parcelas keeps what it held.
  if (Quantidade < 1) return;
  // Work in whole units of the last decimal, so that every count of decimals ends and
  // the instalments add up to the total exactly, whatever its sign.
  int decimais = qBound(0, Decimais, 15);
  long double escala = std::pow(10.0L, decimais);
  // Gives up decimals until the units stay under 9.0e15, where a double still holds whole numbers
  // exactly and llround fits qint64. The negated test also holds for NaN, which therefore runs
  // down to zero decimals and into the branch below.
  while (decimais > 0 && !(std::fabs(Total * escala) < 9.0e15L)) {
    --decimais;
    escala /= 10;
  }
  if (!(std::fabs(Total * escala) < 9.0e15L)) {  // not a sum of money
    Base = QString::number(Total / Quantidade, 'g', 15).replace('.', FormatoSYS.DecimalSeparator);
    Parcelas = ArrayString(Quantidade, Base);
    return;
  }
  // 100 in 3 with two decimals is 10000 units: 3333 each and 1 left over, so 33.33, 33.33 and
  // 33.34. For -100 the remainder is -1 and the last one is -33.34.
  const qint64 unidades = std::llround(Total * escala);
  const qint64 parte = unidades / Quantidade;  // cut towards zero
  const qint64 resto = unidades % Quantidade;  // same sign as the total
  // The ordinary instalment keeps every decimal when the division was cut.
  Base = textoUNIDADES(parte, decimais, resto != 0);
  Parcelas = ArrayString(Quantidade, Base);
  const QString acrescida = textoUNIDADES(parte + (resto > 0 ? 1 : -1), decimais, false);
  // The remainder goes out one unit at a time from the last instalment backwards: 200 in 3 gives
  // 66.66, 66.67, 66.67. It is always smaller in size than Quantidade, so the index cannot fall
  // below 0, and with no remainder acrescida goes unused.
  for (qint64 i = 0; i < std::llabs(resto); ++i) Parcelas[Quantidade - 1 - i] = acrescida;
}

void rUTILdividirVALOR(qint32 Quantidade, qint32 Decimais, ArrayString& Parcelas, double Total) {
  QString base;
  rUTILdividirVALORtexto(Parcelas, Quantidade, Decimais, base, Total);
}
