#pragma once
// Texts to numbers and dates without ever failing (0, or the default date 01/01/1930
// for a text that cannot be read), digit tests, CNPJ/CPF layout and the display format
// of number columns. Numbers and dates are read in the program's own format
// (FormatoSYS), never the machine's locale.
#include "core/types.h"

#include <stdexcept>

// The default date of the system, 01/01/1930; a date is valid only when it lies after it.
inline constexpr TDateTime DataPADRAOsys = 10959.0;

// ---------------------------------------------------------------------------
// Digits and number texts.

// The characters of a number: digits, the first decimal separator, and "-" in front
// when a "-" came before any digit 1-9 ("R$ 1.234,56" -> "1234,56", "0-5" -> "-05");
// "0" when nothing remains.
QString rUTILnumeroTEXTO(const QString& texto);
// Every character is a digit (true for an empty text).
bool rUTILisDIGITOs(const QString& texto);
bool rUTILisDIGITOs2(const QString& texto);
// Every character is a digit, "," or "." (true for an empty text).
bool rUTILisNUMERO(const QString& texto);
// -0.0001 < x < 0.0001.
bool rUTILisZERO(double x);
// x with Casas decimals and "." for a decimal point, the very text of
// QString::number(x, 'f', Casas) (a tie rounded away from zero), written without Qt's
// general conversion where the value allows.
QString rUTILtextoFIXO(double x, qint32 Casas);
// rUTILzerosESQUERDA of the number read from the text (its whole part).
QString rUTILzerosESQUERDAtexto(const QString& texto, qint32 w);

// ---------------------------------------------------------------------------
// Strict conversions: the few places that must refuse a text raise this error and let
// it reach their callers.

class EConvertError : public std::runtime_error {
public:
  explicit EConvertError(const QString& Mensagem) : std::runtime_error(Mensagem.toStdString()) {}
};

// The integer of a text made of an optional sign and decimal digits (or "$" / "0x"
// and hexadecimal digits) after optional leading blanks; anything else, or a value outside
// the 32-bit range, raises EConvertError.
qint32 rUTILstrToINTestrito(const QString& texto);

// The date of a text in the program's short date format (FormatoSYS), day, month and
// year between date separators; false for any other text.
bool rUTILdataESTRITA(const QString& texto, TDateTime& data);

// ---------------------------------------------------------------------------
// Safe conversions.

// The number of the text; 0 when it cannot be read or has more than 15 digits before
// its decimals.
double rUTILstrToFLOAT(const QString& texto);
// The greater of rUTILstrToFLOAT(texto) and minimo.
double rUTILstrToFLOATmin(const QString& texto, double minimo);
// The number of the text truncated towards zero ("12,9" -> 12, "-3,7" -> -3); 0 when
// it cannot be read; limited to the 32-bit range.
qint32 rUTILstrToINT(const QString& texto);
// The date of a typed or stored text ("25/12/2018", "25122018", "251218", "25-12-18",
// "5/3/2018" ...). A four-digit year is kept as typed; a two-digit year takes the
// century that puts it within 50 years before and 49 after the current year. Any text
// that is not a date gives DataPADRAOsys.
TDateTime rUTILstrToDATE(const QString& texto);
// The text reads as a date after 01/01/1930.
bool rUTILdataOK(const QString& texto);
bool rUTILdataINVALIDA(const QString& texto);
// "dd/mm/yy" when tamanho is 8, else "dd/mm/yyyy".
QString rUTILdataTEXTOformato(qint32 tamanho, TDateTime data);
// "dd/mm/yy".
QString rUTILdataTEXTO(TDateTime data);
// rUTILdataTEXTO of the text's date when it is valid, else of the working date DataSYS.
QString rUTILdataTEXTOouHOJE(const QString& texto);
// The digits of the text (at most 6) laid from the right into "  /  /  ":
// "010218" -> "01/02/18", "0218" -> "  /02/18", no digits -> "  /  /  ".
QString rUTILmascaraDATA(const QString& texto);
// The date digits of the text with "/" before the 3rd and 5th: "25122018" and "251218"
// give "25/12/18". With tamanho 10 the year keeps four digits: "25122018" gives
// "25/12/2018" and six digits ddmmyy give "dd/mm/20yy".
QString rUTILdataCURTA(const QString& texto, qint32 tamanho = 8);

// ---------------------------------------------------------------------------
// Masks and formats.

// The display format of a number column: (9, 2) -> "##,##0.00", (8, 0) -> "####,###".
QString rUTILmascaraNUMERO(qint32 largura, qint32 decimais);
// The digits laid out as CNPJ ("00.000.000/0000-00") when more than 11, else as CPF.
QString rUTILmascaraCNPJcpf(const QString& texto);
QString rUTILmascaraCNPJcpf2(const QString& texto);
// The digits laid out as CPF ("000.000.000-00") when fewer than 13, else as CNPJ.
QString rUTILmascaraCPF(const QString& texto);
