#pragma once
// A number as a clerk types or pastes it into a numeric entry or grid cell: one reading
// for all of them, which refuses what is not plainly a number instead of keeping its
// digits ("1e308" is no 1308, "abc" no 0).
#include <QString>

// The number of a typed text. Blanks around it are dropped, an empty text is 0. Read are
// an optional sign ("-" or "+", an "R$" before it), digits and at most one "," before
// the decimals. A "." is a thousands mark where it groups the whole part properly (one
// to three digits before the first, not starting with 0, and exactly three after each:
// "1.234", "1.234.567,5");
// with no "," in the text, a single "." that cannot be such a mark is the decimal mark
// ("1234.56", "0.5", "1234.567"). Anything else is refused (false, Valor untouched) and
// Motivo says why in the system's words: letters or signs ("1e308", "12abc", "1 234"),
// a second decimal mark ("1,2,3", "1.23,5"), a "." where neither reading fits ("1.2.3").
bool rUTILlerNUMEROdigitado(const QString& Texto, double& Valor, QString& Motivo);

// The value at N decimals as a column of that many keeps it: halves away from zero (at
// N = 0 too, as the database rounds a number stored in a whole-number column).
double rUTILnumeroNASdecimais(double Valor, qint32 N);

// The message that refuses a typed value: the value as typed, where it was typed and why.
QString rUTILavisoNUMEROdigitado(const QString& Texto, const QString& Onde, const QString& Motivo);

// What a refused value is told with.
inline const QString MotivoNAOnumero =
    QStringLiteral("NÃO  É  UM  NÚMERO ( SÓ  ALGARISMOS,  UMA  VÍRGULA  E  O  SINAL )");
inline const QString MotivoDUASvirgulas = QStringLiteral("TEM  MAIS  DE  UMA  VÍRGULA");
inline const QString MotivoNEGATIVO = QStringLiteral("NÃO  PODE  SER  NEGATIVO");
inline const QString MotivoSOalgarismos = QStringLiteral("SÓ  PODE  TER  ALGARISMOS");
inline const QString MotivoPERCENTUAL = QStringLiteral("NÃO  É  UM  PERCENTUAL  ENTRE  0  E  100");
// A percentage the forms compute from: from 0 to 100.
inline bool rUTILpercentualVALIDO(double Valor) { return Valor >= 0 && Valor <= 100; }
