#pragma once
// Number texts in the program's form ("," before the decimals, "." between thousands:
// «1.234.567,89»): cutting, summing, grouping and rounding them; the date and mask
// routines an entry field applies when it is left; the makers of new identifiers; and
// one value in every representation (BasicTIPOs). Nothing here depends on the
// machine's locale, and no routine here raises except rUTILhoraDOtexto.
#include "core/types.h"

// The shortest decimal text of a real: at most 15 significant digits, "," before the
// decimals, never in exponent form ("1234,5", "0,3", "0,000000001", "-2").
QString rUTILtextoREAL(double x);

// ---------------------------------------------------------------------------
// Cutting and arithmetic (N = number of decimals; nothing is rounded).

// The number text (rUTILnumeroTEXTO) cut to exactly N decimals: («1,567», 2) gives
// «1,56», («12», 3) «12,000», («1,5», 0) «1,» (the comma stays).
QString rUTILcortarTEXTOdecimais(const QString& texto, qint32 N);
QString rUTILfloatTOstrDEC(double x, qint32 N);
double rUTILcortarDECIMAIs(qint32 N, double x);
// (number of texto − x + 0.000000001) cut to N decimals.
double rUTILdiferencaCORTADA(const QString& texto, qint32 N, double x);
qint32 rUTILsomaINTs(const ArrayInteger& valores);
// The product of the numbers; 0 for fewer than two texts.
double rUTILmultiplicar(const ArrayString& textos);
// The sum, accumulated as text from "0" («0» for no texts).
QString rUTILsomaTEXTOs(const ArrayString& textos);
// rUTILsomaTEXTOs, each value first cut to N decimals when N > 0.
QString rUTILsomaVALORES(const ArrayString& textos, qint32 N);

// ---------------------------------------------------------------------------
// Formatting with a number mask (only its "," and ";" count: the mask's decimals are
// the places between them).

// x with the given decimals, thousands grouped by the number mask of that size.
QString rUTILfloatTOstr(qint32 largura, qint32 decimais, bool limparSeVAZIO, double x);
QString rUTILfloatTOstr2(qint32 largura, qint32 decimais, double x);
// rUTILfloatTOstr2, with zeros: "0"s in front up to largura characters (sorts as text).
QString rUTILfloatTOstrZEROs(bool zeros, qint32 largura, qint32 decimais, double x);
// The integer part grouped by "." and the decimals cut to the mask's count
// («1234567,891» gives «1.234.567,89»); with limparSeVAZIO an empty value
// (rUTILisEMPTY) gives "".
QString rUTILagruparMILHAR(const QString& texto, const QString& mascara, bool limparSeVAZIO);
// rUTILagruparMILHAR that also pads the decimals with zeros to the mask's count when
// completarDECIMAIS, and writes "0" before a leading comma («,5» gives «0,5»).
QString rUTILformatNUMERO(const QString& texto, const QString& mascara, bool limparSeVAZIO, bool completarDECIMAIS);
QString rUTILformatREAL(const QString& mascara, bool limparSeVAZIO, bool completarDECIMAIS, double x);

// ---------------------------------------------------------------------------
// Rounding at N decimals (N below 1 counts as 0); texts with exactly N decimals.

// To the nearest, halves away from zero («1,235» gives «1,24», «-1,235» «-1,24»); with
// N = 0 the integer part, cut.
QString rUTILarredondarTEXTO(const QString& texto, qint32 N);
QString rUTILarredondar(qint32 N, double x);
// Upwards: a value with more decimals than N goes up one unit of the N-th («1,231»
// gives «1,24»), a negative one is cut («-1,236» gives «-1,23»); with N = 0 the next
// integer when there are decimals («2,1» gives «3», «-2,1» «-2»).
QString rUTILarredondarCIMAtexto(const QString& texto, qint32 N);
QString rUTILarredondarCIMA(qint32 N, double x);
// Cut at N decimals, zeros added to reach N.
QString rUTILarredondarBAIXOtexto(const QString& texto, qint32 N);
QString rUTILarredondarBAIXO(qint32 N, double x);

// ---------------------------------------------------------------------------
// Dates and masks of entry fields.

// True for a valid date in the program's format or for the empty mask "  /  /  ";
// otherwise shows "ESSA  NÃO  É  UMA  DATA  VALIDA .." and gives false.
bool rUTILvalidarDATA(const QString& texto);
// The same, nothing shown.
bool rUTILdataVALIDA(const QString& texto);
// The text laid into the alternative of a named mask (MascarasSYS) whose letter and
// digit count is closest to the text's; the text trimmed for any other mask.
QString rUTILmascaraMELHOR(const QString& texto, const QString& mascara);
// The time of the text's digits read as hhmmss (missing digits are zeros); an
// impossible time raises EConvertError.
TDateTime rUTILhoraDOtexto(const QString& texto);
// Sets the program's short date format to "dd/mm/yy".
void rUTILformatoDATAcurta();

// ---------------------------------------------------------------------------
// New identifiers.

// The number of the text plus one, as text (the next automatic code).
QString rUTILproximoNUMERO(const QString& texto);
// A new universal key: 38 upper-case characters, "{" 8-4-4-4-12 hexadecimal digits
// "}"; also kept in UltimoGUIDsys.
void rUTILnovoGUID(QString& Chave);
// N digits (at least 3) from the clock's second and millisecond and random numbers.
void rUTILnumeroALEATORIO(qint32 N, QString& Digitos);

// ---------------------------------------------------------------------------
// One value in every representation.

// Fills Valor from the text by the type letter "N", "C", "D" or "M" (exact): AsFloat,
// AsInteger and AsDate first become 0; other letters change nothing more.
void rUTILbasicTIPOs(const QString& Tipo, qint32 Tamanho, qint32 Decimais, const QString& Texto, BasicTIPOs& Valor);
// rUTILbasicTIPOs with the type, size and decimals of registry entry N, into its
// Conteudo, copied to Valor (nothing for an N outside the registry).
void rUTILbasicTIPOsCONTROLE(qint32 N, const QString& Texto, BasicTIPOs& Valor);
// AsNumOrZero "0", AsStrMask and AsString empty, AsInteger, AsFloat and AsDate 0.
void rUTILzerarBASICtipos(BasicTIPOs& Valor);
// rUTILzerarBASICtipos, then Valor copied into the Conteudo of registry entry N.
void rUTILlimparCONTEUDO(qint32 N, BasicTIPOs& Valor);
