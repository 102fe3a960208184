#pragma once
// Lists kept inside single texts (";", "\==\", "/==/", "=-=", " · "): splitting and
// joining them, word wrap and pieces, replacing (all, first, n-th, whole word), and
// the parameters of SQL texts.
#include "core/types.h"

#include <QStringList>

// ---------------------------------------------------------------------------
// Splitting.

// The pieces of texto between separators (case counts): a trailing separator adds no
// empty piece, an empty text gives none, two separators in a row give an empty piece.
void rUTILsplit(ArrayString& lista, const QString& texto, const QString& separador);
void rUTILsplitPONTOvirgula(const QString& texto, ArrayString& lista);
void rUTILsplit2(const QString& texto, const QString& separador, ArrayString& lista);
// One row per item of lista, the item split at the separator.
void rUTILsplitLINHAs(AArrayString& linhas, const ArrayString& lista, const QString& separador);
// rUTILsplit; then each piece reduced to its digits (soDIGITOs) and repeats removed
// (semREPETIDOs), first occurrences kept.
void rUTILsplitFILTRO(ArrayString& lista, const QString& texto, const QString& separador, bool soDIGITOs,
                      bool semREPETIDOs);
// Splits at every one of the separators (case ignored).
void rUTILsplitMULTI(ArrayString& lista, const ArrayString& separadores, const QString& texto);
// Consecutive pieces of n characters of the text's digits (soDIGITOs) or of its letters
// and digits; the last piece may be shorter. n below 1 gives the whole text in one piece.
void rUTILfatiarTEXTO(ArrayString& lista, const QString& texto, qint32 n, bool soDIGITOs);

// ---------------------------------------------------------------------------
// Joining.

QString rUTILconcat(const ArrayString& lista);
QString rUTILconcatARRAY(const ArrayString& valores);
// Every item followed by the separator, the last one too.
QString rUTILjoinSEP(const ArrayString& valores, const QString& separador);
// Items between separators; empty when the result is empty by rUTILisEMPTY.
QString rUTILjoin(const QString& separador, const ArrayString& valores);
// The items at the even (0, 2, 4 ...) or odd positions, one after the other.
QString rUTILjoinPARESouIMPARES(const ArrayString& valores, bool pares);
QString rUTILjoinPARESouIMPARESsep(const ArrayString& valores, bool pares, const QString& separador);

// ---------------------------------------------------------------------------
// Lines and pieces.

// Word wrap: line i takes words while it fits larguras[i] (missing or zero widths take
// the first one); a line always takes at least one word. With preencher, lines shorter
// than their width are completed with it repeated.
void rUTILquebrarLINHAsLARGURAs(ArrayString& linhas, const QString& texto, const QString& separador,
                                const ArrayInteger& larguras, const QString& preencher);
void rUTILquebrarLINHAs(ArrayString& linhas, const QString& texto, const QString& separador, qint32 largura);
// The n characters after the first marker; when absent, the n characters from the
// position equal to the marker's length.
QString rUTILtrechoAPOS(const QString& texto, const QString& marcador, qint32 n);
QString rUTILmaisAA(const QString& texto);
QString rUTILrepetir(const QString& texto, qint32 n);
QString rUTILrepetir2(const QString& texto, qint32 n);
// How many times the first occurrence of the pattern (case counts) can be deleted in a row.
qint32 rUTILcontarOCORRENCIAs(const QString& padrao, const QString& texto);
qint32 rUTILcontarOCORRENCIAs2(const QString& padrao, const QString& texto);
// The word occurs in the text as a whole word, case ignored.
bool rUTILcontemPALAVRA(const QString& texto, const QString& palavra);

// ---------------------------------------------------------------------------
// Replacing (case ignored as rUTILmaiusculo does).

void rUTILtrocar(const QString& texto, const QString& velho, const QString& novo, bool todos, QString& resultado);
void rUTILtrocarTODOS(const QString& texto, const QString& velho, const QString& novo, QString& resultado);
// The n-th occurrence (the first for n below 1) replaced; the text unchanged when the
// result would be empty.
void rUTILtrocarENESIMO(const QString& texto, const QString& velho, const QString& novo, qint32 n, QString& resultado);
// With palavrasINTEIRAs, only whole identifiers (digits, ":", ASCII letters, "_") that
// are the same name as velho are replaced; else rUTILtrocarTODOS.
void rUTILtrocarPALAVRA(const QString& texto, const QString& velho, const QString& novo, bool palavrasINTEIRAs,
                        QString& resultado);
// Names of A then of B without repeats, each with its value; B's value wins.
void rUTILjuntarCAMPOsVALORES(const ArrayString& camposA, const ArrayString& valoresA, const ArrayString& camposB,
                              const ArrayString& valoresB, ArrayString& campos, ArrayString& valores);

// ---------------------------------------------------------------------------
// Parameters of SQL texts.

// 1-based position of the first of " ()*+-/<=>"; 0 when none.
qint32 rUTILposDELIMITADOR(const QString& texto);
// For every marker: the text from it up to its first delimiter, upper-cased
// (":" lists the parameter names of an SQL text).
void rUTILlistarOCORRENCIAs(const QString& texto, const QString& marcador, ArrayString& lista);
// The SQL text with its "=:name" parameters written in as literals, for logs and
// command files. Each entry of params is (value, type letter, ...). Numbers go bare
// with "." before the decimals; every other value is quoted, inner quotes doubled.
void rUTILtrocarPARAMs(const QString& texto, const AArrayString& params, QString& resultado);
// The value of the named system value (ValoresSYS); empty when none.
QString rUTILvalorSISTEMA(const QString& nome);
// One value per line: the line's system value when it has one, else the line itself;
// an empty list gives the one value "VAZIO".
void rUTILvaloresPARAMETROs(const QStringList& parametros, ArrayString& valores);
