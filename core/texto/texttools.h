#pragma once
// The growable arrays every routine passes around (grow, set, thin, search) and the
// small routines that cut texts apart. Array positions count from 0, text positions
// from 1. No position, however wrong, reads or writes outside an array.
#include "core/types.h"

#include <QStringList>

// ---------------------------------------------------------------------------
// Growing: each appends at the end.

void rUTILaddSTR(ArrayString& lista, const QString& texto);
void rUTILaddSTR2(ArrayString& lista, const QString& texto);
// Appends a, then b.
void rUTILaddPAR(ArrayString& lista, const QString& a, const QString& b);
void rUTILaddSTRs(ArrayString& lista, const ArrayString& textos);
// Appends one row; afterwards every row has as many columns as the new one (longer
// rows cut, shorter ones padded with empty texts).
void rUTILaddARRAYstr(AArrayString& tabela, const ArrayString& linha);
void rUTILaddINT(ArrayInteger& lista, qint32 valor);
void rUTILaddINT2(ArrayInteger& lista, qint32 valor);
void rUTILaddINTs(ArrayInteger& lista, const ArrayInteger& valores);
void rUTILaddMETODO(ATIPOprocedureMETHOD& lista, const TIPOprocedureMETHOD& metodo);
void rUTILaddMETODOkeyPRESS(ATIPOprocedureMethodKEYpress& lista, const TIPOprocedureMethodKEYpress& metodo);
void rUTILaddMETODOkeyDOWN(ATIPOprocedureMethodKEYdown& lista, const TIPOprocedureMethodKEYdown& metodo);

// ---------------------------------------------------------------------------
// Setting: the array is replaced.

void rUTILsetSTR(ArrayString& lista, const QString& texto);
void rUTILsetSTR1(const QString& texto, ArrayString& lista);
void rUTILsetSTR2(const QString& a, const QString& b, ArrayString& lista);
void rUTILsetPAR(const QString& a, const QString& b, ArrayString& lista);
void rUTILsetARRAYstr(ArrayString& lista, const ArrayString& textos);
void rUTILsetARRAYstr2(ArrayString& lista, const ArrayString& textos);
void rUTILsetARRAYstr3(ArrayString& lista, const ArrayString& textos);
void rUTILsetARRAYint(const ArrayInteger& valores, ArrayInteger& lista);
void rUTILsetARRAYint2(const ArrayInteger& valores, ArrayInteger& lista);

// ---------------------------------------------------------------------------
// Thinning: the order of what remains is kept; positions reported are those of the
// array as it was passed in.

// Removes item p; p at or after the last item removes the last; a negative p or an
// empty array changes nothing.
void rUTILremoverSTR(ArrayString& lista, qint32 p);
void rUTILremoverINT(ArrayInteger& lista, qint32 p);
// Removes the empty items (rUTILisEMPTY); removidos gets their positions.
void rUTILtirarVAZIOs(ArrayString& lista, ArrayInteger& removidos);
// Removes the items that are the same name as texto (rUTILigual).
void rUTILremoverIGUAIS(const QString& texto, ArrayString& lista, ArrayInteger& removidos);
// Keeps the items that occur in texto as whole words (case ignored).
void rUTILfiltrarPALAVRAs(ArrayString& lista, const QString& texto, ArrayInteger& removidos);
// Removes the items at the listed positions (positions outside the array are ignored).
void rUTILremoverIndices(ArrayString& lista, const ArrayInteger& posicoes);
// Removes from B every item that is the same name as some item of A.
void rUTILsubtrairARRAY(const ArrayString& A, ArrayString& B);
// The distinct texts (upper case compared) in first-occurrence order; no texts give
// one empty text.
void rUTILsemREPETIDOs(const ArrayString& textos, ArrayString& resultado);
void rUTILtirarREPETIDOs(ArrayString& lista);

// ---------------------------------------------------------------------------
// Searching: the position of the first match, or -1.

qint32 rUTILindexINT(qint32 valor, const ArrayInteger& lista);
// Equal after rUTILmaiusculo on both sides.
qint32 rUTILindexOF(const QString& texto, const ArrayString& lista);
// The row whose column c equals texto (upper case compared); rows without column c
// never match.
qint32 rUTILindexOFarray(const QString& texto, const AArrayString& tabela, qint32 c);
qint32 rUTILindexLISTA(const QString& texto, const QStringList& lista);
// The first line that begins with texto (case and accents as rUTILpos).
qint32 rUTILindexCOMECAcom(const QStringList& lista, const QString& texto);
qint32 rUTILindexREGnome(const QString& texto, const AInfoReplace& registros);
qint32 rUTILindexCAMPOinfo(const ArrayInfoField& campos, const QString& campo);
qint32 rUTILindexCAMPOlabel(const ArrayInfoField& campos, const QString& label);
// Column c of every row in row order (an empty text for a row without that column).
void rUTILcolunaAARRAY(const AArrayString& tabela, qint32 c, ArrayString& coluna);

// ---------------------------------------------------------------------------
// Cutting texts.

QString rUTILleft(const QString& texto, qint32 n);
QString rUTILright(const QString& texto, qint32 n);
// The text without its last n characters.
QString rUTILsemULTIMOS(const QString& texto, qint32 n);
QString rUTILsemULTIMOS2(const QString& texto, qint32 n);
// The text without its last n characters; empty when the text is empty (rUTILisEMPTY)
// or not longer than n. Drops a trailing " AND ", ", " or separator.
QString rUTILcortarFINAL(qint32 n, const QString& texto);
// The part before the first separator (case counts); the whole text when absent.
QString rUTILantesDE(const QString& texto, const QString& separador);
// The same; when absent, the whole text if inteiro, else empty.
QString rUTILantesDE2(const QString& texto, const QString& separador, bool inteiro);
// The part after the last separator (case and accents ignored); the whole text when absent.
QString rUTILdepoisDE(const QString& texto, const QString& separador);
QString rUTILdepoisDE2(const QString& texto, const QString& separador, bool inteiro);
// The part before the last occurrence of the character; the whole text when absent.
QString rUTILateULTIMO(const QString& texto, QChar caractere);
QString rUTILateULTIMO2(const QString& caractere, const QString& texto);
// The first k pieces of the text, each followed by the separator (k below 1 counts as 1).
QString rUTILinicioPATH(qint32 k, const QString& texto, const QString& separador);
// The text up to and including its last separator (the folder of a file path).
QString rUTILpastaDOarquivo(const QString& texto, const QString& separador);
// The pieces between ";"; a piece after the last ";" only when it is filled.
void rUTILsplitPV(const QString& texto, ArrayString& lista);
void rUTILsplitPV2(const QString& texto, ArrayString& lista);
// Every occurrence of parte deleted, case ignored.
QString rUTILapagarTEXTO(const QString& texto, const QString& parte);
// Trailing characters removed until the text ends in an ASCII letter, a digit or one
// of " ()+-=_"; empty when it holds none.
QString rUTILcortarINVALIDOsFINAL(const QString& texto);
// The path with the extension of its file name replaced ("." added when missing).
QString rUTILtrocarEXTENSAO(const QString& caminho, const QString& extensao);

// ---------------------------------------------------------------------------
// Small text builders.

QString rUTILespacos(qint32 n);
// a, then max(1, w - len(a) - len(b)) spaces, then b.
QString rUTILalinharDIREITA(const QString& a, const QString& b, qint32 w);
QString rUTILzeros(qint32 n);
// x zero-padded on the left and cut to its last w characters; a negative x is "-"
// and the last w - 1 characters of its padded absolute value. w below 1 gives "".
QString rUTILzerosESQUERDA(qint32 w, qint64 x);

qint32 rUTILifThen(bool flag, qint32 a, qint32 b);
double rUTILifThen(bool flag, double a, double b);
bool rUTILifThen(bool flag, bool a, bool b);
QString rUTILifThen(bool flag, const QString& a, const QString& b);
QString rUTILifThen(bool flag, const char* a, const char* b);
qint32 rUTILifThenINT(bool flag, qint32 a, qint32 b);
double rUTILifThenREAL(bool flag, double a, double b);
QString rUTILifThenSTR(bool flag, const QString& a, const QString& b);
bool rUTILifThenBOO(bool flag, bool a, bool b);

// Outside text as one log line: control and line-break characters shown as "\xNN" (or
// "\uNNNN"), cut after Maximo characters with "…". A log line never holds a line that
// the text made up.
QString rUTILtextoPARAlog(const QString& Texto, qint32 Maximo = 120);
