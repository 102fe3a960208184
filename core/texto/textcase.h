#pragma once
// Case, accents, spaces and emptiness: how names are compared (upper case that maps
// the Portuguese accented letters, spaces removed), the character filters that clean
// texts for documents, and the test that decides whether a value counts as filled.
#include "core/types.h"

#include <QStringList>

// The shift constant of the text scrambler. A text whose first character has a code
// above it never counts as empty, so scrambled values are always "filled".
inline constexpr char16_t ChaveEMBARALHARsys = 100;

// ---------------------------------------------------------------------------
// Case. Only the ASCII letters and the pairs á/Á â/Â ã/Ã ç/Ç é/É ê/Ê í/Í ó/Ó õ/Õ change.

// ASCII upper case plus the nine accented pairs.
QString rUTILmaiusculo(const QString& texto);
// ASCII upper case only; every other character stays (names of keys and fields).
QString rUTILmaiusculoASCII(const QString& texto);
// ASCII lower case plus the nine accented pairs.
QString rUTILminusculo(const QString& texto);
// What an upper-case (or lower-case) entry makes of what is typed: every letter of
// Latin-1 that has its other case there changes (the accented letters beyond the nine
// pairs too); µ, ß and ÿ, whose other case lies outside Latin-1, stay.
QString rUTILcaixaDIGITADA(const QString& texto, bool maiuscula);
// rUTILmaiusculo applied to every line, in place.
void rUTILmaiusculoLISTA(QStringList& lista);
// rUTILmaiusculo / rUTILminusculo applied to every item, in place.
void rUTILmaiusculoARRAY(ArrayString& lista);
void rUTILminusculoARRAY(ArrayString& lista);
// "JOSE DA SILVA" -> "Jose Da Silva": ASCII-lowered, spaces compressed, then the first
// character and every character after a space or "_" upper-cased.
QString rUTILiniciaisMAIUSCULAs(const QString& texto);

// ---------------------------------------------------------------------------
// Spaces.

// Trimmed; then every " " deleted, or every run of spaces reduced to one (comprimir).
QString rUTILsemESPACOs(const QString& texto, bool comprimir);
// rUTILsemESPACOs without compression: every space gone.
QString rUTILtirarESPACOs(const QString& texto);
void rUTILsemESPACOsARRAY(ArrayString& lista, bool comprimir);
// Trims every item.
void rUTILtrimARRAY(ArrayString& lista);

// ---------------------------------------------------------------------------
// Names: compared upper-cased (rUTILmaiusculo) with every space removed.

bool rUTILigual(const QString& a, const QString& b);
// rUTILmaiusculo(a) == rUTILmaiusculo(b), without the copies: spaces count.
bool rUTILmesmoMAIUSCULO(const QString& a, const QString& b);
bool rUTILdiferente(const QString& a, const QString& b);
// a is the same name as b or as c.
bool rUTILigualOU(const QString& a, const QString& b, const QString& c);
// The first text of the list is not the same name as b (a missing first text is empty).
bool rUTILprimeiroDIFERENTE(const ArrayString& valores, const QString& b);
// The texts of A joined and the texts of B joined are the same name.
bool rUTILmesmosVALORES(const ArrayString& A, const ArrayString& B);
// Some text of the list is the same name as a (a flag, not a position).
bool rUTILindexOFsemESPACO(const QString& a, const ArrayString& valores);
bool rUTILnaoESTAnaLISTA(const QString& a, const ArrayString& valores);
// Every text of A is in B by name; false for an empty A.
bool rUTILtodosNAlista(const ArrayString& A, const ArrayString& B);
// a when a is greater than b by character codes, else b.
QString rUTILmaiorTEXTO(const QString& a, const QString& b);

// ---------------------------------------------------------------------------
// Containment: both texts upper-cased by rUTILmaiusculo; spaces count. An empty
// text a is never found.

// b contains a.
bool rUTILcontem(const QString& a, const QString& b);
bool rUTILnaoContem(const QString& a, const QString& b);
// 1-based position of the first a in b; 0 when absent.
qint32 rUTILpos(const QString& a, const QString& b);
// 1-based position of the last of the non-overlapping occurrences of a in b; 0 when absent.
qint32 rUTILposULTIMO(const QString& a, const QString& b);
// texto contains at least one of the values.
bool rUTILcontemALGUM(const ArrayString& valores, const QString& texto);
bool rUTILnaoContemNENHUM(const ArrayString& valores, const QString& texto);
// At least one of the values contains texto.
bool rUTILalgumCONTEM(const QString& texto, const ArrayString& valores);

// ---------------------------------------------------------------------------
// Character filters.

// Keeps ASCII letters and digits, " $%()+,-./;=?_º" and the nine accented pairs.
QString rUTILsoCHARsVALIDOs(const QString& texto);
// Keeps ASCII letters, digits and " ()+-=_".
QString rUTILsoCHARsINDICE(const QString& texto);
// Only the ASCII letters.
QString rUTILsoLETRAs(const QString& texto);
// ASCII letters, digits and the characters of permitidos stay, the rest becomes a
// space; then spaces are deleted, or compressed when permitidos holds a space.
QString rUTILtrocarCHARs(const QString& texto, const QString& permitidos);
// Only the ASCII letters and digits.
QString rUTILsoALFANUMERICOs(const QString& texto);
// Keeps the characters that rUTILcontem finds in permitidos (case ignored).
QString rUTILsoCHARsDE(const QString& texto, const QString& permitidos);
// Digits, ASCII letters, À Á Â Ã Ç È É Ê Ì Í Î Ò Ó Ô Õ Ù Ú Û (either case) and the
// characters of permitidos stay, the rest becomes a space; the result is upper-cased,
// trimmed and its runs of spaces reduced to one.
QString rUTILlimparTEXTO(const QString& texto, const QString& permitidos);
// The address text of documents: rUTILlimparTEXTO with ".º/\()$%,-:= ".
QString rUTILtextoENDERECO(const QString& texto);
// The text of electronic-invoice fields: accents removed, then only ASCII letters,
// digits, " " and "#", spaces compressed.
QString rUTILtextoNFe(const QString& texto);

// ---------------------------------------------------------------------------
// Digits and accents.

// The digits of the text (only its first 9876 characters are looked at); "0" when none.
QString rUTILsoNUMEROs(const QString& texto);
void rUTILsoNUMEROsARRAY(ArrayString& lista);
// À Á Â Ã -> A, Ç -> C, È É Ê -> E, Ì Í Î -> I, Ò Ó Ô Õ -> O, Ù Ú Û -> U (either case);
// then trimmed and runs of spaces reduced to one.
QString rUTILsemACENTOs(const QString& texto);
// The text holds a letter that rUTILsemACENTOs replaces.
bool rUTILtemACENTO(const QString& texto);

// ---------------------------------------------------------------------------
// Emptiness.

// Whether a value counts as not filled: no characters but spaces, an empty date mask,
// or only zeros and punctuation. Letters, a non-zero digit, a first character above
// the scrambler's shift, a drawn line ("----", "===") and "00.00.00.00" are filled.
bool rUTILisEMPTY(const QString& texto);
bool rUTILnotEMPTY(const QString& texto);
// A value that holds nothing at all: blank, or an empty date mask (a zero code holds one).
bool rUTILsemVALOR(const QString& texto);
// rUTILisEMPTY of the text's ASCII letters and digits only.
bool rUTILisEMPTYalfanum(const QString& texto);
bool rUTILnotEMPTYalfanum(const QString& texto);
// No item is filled (true for an empty array).
bool rUTILtodosVAZIOs(const ArrayString& lista);
bool rUTILalgumPREENCHIDO(const ArrayString& lista);
// At least one item, and every item filled.
bool rUTILtodosPREENCHIDOs(const ArrayString& lista);
// True when the list is missing (null), has no lines, or none of its lines is filled.
bool rUTILlistaVAZIA(const QStringList* lista);
bool rUTILlistaVAZIA(const QStringList& lista);
