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

// The messages that refuse a typed date or hour, as typed, where it was typed.
QString rUTILavisoDATAdigitada(const QString& Texto, const QString& Onde);
QString rUTILavisoHORAdigitada(const QString& Texto, const QString& Onde);
// Whether a time of day in the form "HH:MM" or "HH:MM:SS" is one: hours up to 23, minutes
// and seconds up to 59.
bool rUTILhoraVALIDA(const QString& Texto);

// What a refused value is told with.
inline const QString MotivoNAOnumero =
    QStringLiteral("NÃO  É  UM  NÚMERO ( SÓ  ALGARISMOS,  UMA  VÍRGULA  E  O  SINAL )");
inline const QString MotivoDUASvirgulas = QStringLiteral("TEM  MAIS  DE  UMA  VÍRGULA");
inline const QString MotivoNEGATIVO = QStringLiteral("NÃO  PODE  SER  NEGATIVO");
inline const QString MotivoSOalgarismos = QStringLiteral("SÓ  PODE  TER  ALGARISMOS");
inline const QString MotivoPERCENTUAL = QStringLiteral("NÃO  É  UM  PERCENTUAL  ENTRE  0  E  100");
// A percentage the forms compute from: from 0 to 100.
inline bool rUTILpercentualVALIDO(double Valor) { return Valor >= 0 && Valor <= 100; }

// What a number field holds, read from its definition and its name: at most Algarismos
// digits before the decimal mark (-1: no limit), the value kept at Decimais, and, by the
// field, never below zero or a percentage from 0 to 100.
struct RegraNUMERO {
  qint32 Algarismos = -1;
  qint32 Decimais = 0;
  bool NaoNEGATIVO = false;
  bool Percentual = false;
};

// Fields that are never below zero wherever they are typed: quantities, prices and costs,
// the counts of daily rates and of months, and the amounts of a document's discount and
// surcharges. Names compared in upper case, without blanks.
bool rUTILcampoNAOnegativo(const QString& Campo);
// Fields that are percentages from 0 to 100 wherever they are typed: discounts,
// surcharges, fees, the service tax rate, the sales commissions.
bool rUTILcampoPERCENTUAL(const QString& Campo);
// Whether the caption an entry or a grid column shows declares a percentage: it ends in
// "%" ("Comissão %", "Desconto%", "Desc.%").
bool rUTILrotuloPERCENTUAL(const QString& Rotulo);
// The rule of a number field of that name, size and decimals (a size of 0 or less sets
// no limit on the digits); a percentage by its name or by the caption it is typed under.
RegraNUMERO rUTILregraNUMERO(const QString& Campo, qint32 Tamanho, qint32 Decimais, const QString& Rotulo = {});
// The digits before the decimal mark a field of that size and decimals holds; -1 for a
// size of 0 or less.
qint32 rUTILalgarismosDOcampo(qint32 Tamanho, qint32 Decimais);
// The typed text read as a number of the field: rUTILlerNUMEROdigitado, then the value
// kept at the rule's decimals and held against its digits and its kind. Refused: false,
// and Motivo says why in the system's words.
bool rUTILnumeroDOcampo(const QString& Texto, const RegraNUMERO& Regra, double& Valor, QString& Motivo);
// Why a value past a field's digits is refused.
QString rUTILmotivoALGARISMOS(qint32 Algarismos);
