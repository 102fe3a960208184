#pragma once
// Small arithmetic on dates and numbers: parts of a date, dates some days away, due
// dates, instalments whose sum is exact, fixed-decimal number texts, comparing reals
// and safe division. Texts use the program's formats ("," decimals, dd/mm/yy dates).
#include "core/types.h"

#include <QString>

// Day of month, month and year of a date; the year as text.
qint32 rUTILdia(TDateTime Data);
qint32 rUTILmes(TDateTime Data);
qint32 rUTILano(TDateTime Data);
QString rUTILanoTEXTO(TDateTime Data);

// The date moved by N days (N may be negative), as short date text.
QString rUTILdataMAISdias(qint32 N, TDateTime Data);
// The date moved back by |N| days, as short date text (the sign of N is ignored).
QString rUTILdataMENOSdias(qint32 N, TDateTime Data);
QString rUTILdataTEXTOmenosDIAS(const QString& Texto, qint32 N);
// The date moved by N days, written day "/" month "/" year with each part reduced to
// its last DigitosDIA, DigitosMES and DigitosANO digits, zero-padded.
QString rUTILdataMAISdiasFORMATO(qint32 N, qint32 DigitosDIA, qint32 DigitosMES, TDateTime Data, qint32 DigitosANO);
// The due date of a day of the month in the working date's month (the day lowered
// until the date exists; 31 for a day outside 1..31), moved by Meses months.
TDateTime rUTILdataDOdia(const QString& DiaTEXTO, qint32 Meses);

// X right-aligned in Largura characters with Decimais decimals and "," before them.
QString rUTILrealTEXTO(qint32 Largura, qint32 Decimais, double X);
// Equal at four decimals.
bool rUTILiguaisREAIS(double A, double B);
bool rUTILrealNAlista(const ArrayReal& Valores, double X);
// Dividend / divisor; a divisor below 5e-7 (zero or negative included) counts as 1.
double rUTILdividir(double Dividendo, double Divisor);
double rUTILdiferencaDIVIDIDA(double A, double B, double C);
// A + B truncated towards zero.
qint64 rUTILtruncSOMA(double A, double B);
// The greatest value, but at least 0.
qint32 rUTILmaiorINT(const ArrayInteger& Valores);

qint32 rUTILincINT(qint32& N);      // N + 1, after incrementing
qint32 rUTILincINTapos(qint32& N);  // N, before incrementing
qint32 rUTILdecINT(qint32& N);      // N - 1, after decrementing
qint32 rUTILmaisUM(qint32 N);
qint32 rUTILmenosUM(qint32 N);
qint32 rUTILsomar(qint32 A, qint32 B);

// Splits Total into Quantidade instalment texts with Decimais decimals whose sum is the
// total (rounded to those decimals) exactly: the ordinary instalment is the quotient cut
// at the decimals, and the last instalments take one unit of the last decimal each for
// the remainder. Nothing happens for a count below 1 (Base is then empty).
void rUTILdividirVALOR(qint32 Quantidade, qint32 Decimais, ArrayString& Parcelas, double Total);
void rUTILdividirVALORtexto(ArrayString& Parcelas, qint32 Quantidade, qint32 Decimais, QString& Base, double Total);
