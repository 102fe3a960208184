#pragma once
// SQL texts and table references taken apart, small SQL pieces built, and index names.
// A SQL text begins with "SELECT" (any case); any other text is a table reference:
// a table name, or a table name and an index name joined by ";" ('fCliente;oCODIGO').
// Texts are trimmed and their runs of spaces collapsed before they are analysed;
// keywords are found without regard to case.
#include "core/types.h"

#include <QString>

// ---------------------------------------------------------------------------
// Reading a SQL text or table reference.

// The first table of a SQL text, or the first ";" piece of a table reference.
QString rUTILtabelaDoSQL(const QString& Texto);
// Whether two SQL texts or table references name the same table (case and accents
// ignored), and whether a list of them names the table.
bool rUTILmesmaTABELA(const QString& A, const QString& B);
bool rUTILtabelaNAlista(const ArrayString& Lista, const QString& Tabela);
// The table name with "." + the kind's extension appended when its last three
// characters are not already the extension ('fPedi' with Paradox gives 'fPedi.DB').
QString rUTILnomeTABELAext(const QString& Texto, TTIPOsDADOs TipoDADOs);
// The tables a statement names (after FROM, or after UPDATE), aliases dropped.
void rUTILpartesSQL(const QString& Texto, ArrayString& Partes);
// The WHERE conditions of a SELECT, one per item with their connector, and their
// concatenation (" Where " in front when ComWHERE is set and there is any).
void rUTILwhereDoSQL(ArrayString& Condicoes, const QString& Texto, bool ComWHERE, QString& Resultado);
// " Where " + the conditions of the text, or empty.
void rUTILwhereClausula(const QString& Texto, QString& Resultado);
// The ORDER BY fields (trimmed) and the text after "ORDER BY " as written; for a table
// reference the fields of its index. " Order BY " goes in front when ComORDER is set.
void rUTILorderBYcampos(ArrayString& Campos, const QString& Texto, bool ComORDER, QString& Resultado);
void rUTILorderBYtexto(const QString& Texto, bool ComORDER, QString& Resultado);
// " Order BY " + the fields, or empty.
void rUTILorderBYclausula(const QString& Texto, QString& Resultado);
// The ORDER BY fields joined with Separador.
void rUTILorderBYsep(const QString& Texto, const QString& Separador, bool ComORDER, QString& Resultado);
// The ORDER BY fields untrimmed; one empty item when there are none.
void rUTILorderBYdoSQL(const QString& Texto, ArrayString& Campos);
void rUTILorderBYdoSQL2(const QString& Texto, ArrayString& Campos);
// The short index name of the ORDER BY fields, or the index part of a table reference.
void rUTILindiceDoSQL(const QString& Texto, QString& Resultado);

// ---------------------------------------------------------------------------
// Building SQL pieces.

// 'CODIGO =:ParamCODIGO0 and GRUPO =:ParamGRUPO1' (" Where " in front when ComWHERE);
// empty for no fields.
QString rUTILwhereParams(const ArrayString& Campos, bool ComWHERE);
// From (name, value, name, value ...): 'CODIGO = :ParamCODIGO0 AND GRUPO = :ParamGRUPO1'.
QString rUTILwhereParamsPARES(const ArrayString& NomesVALORES);
// The conditions concatenated as they are, or empty when none is filled.
QString rUTILwhereLISTA(bool ComWHERE, const ArrayString& Condicoes);
// The fields joined by "," (" Order BY " in front when ComORDER).
QString rUTILorderBY(const ArrayString& Campos, bool ComORDER);
QString rUTILorderBYlista(bool ComORDER, const ArrayString& Campos);
// Appends " desc" to every item.
void rUTILorderBYdesc(ArrayString& Campos);
// "Select * From " + table + WHERE clause + ORDER BY clause of the text.
QString rUTILsqlTODOScampos(const QString& Texto);
// The rows of a document whose days, Entrega to Retorno, meet a period: Entrega in the
// period, Retorno in the period, or the period inside Entrega..Retorno. The indexes on
// Entrega and on Retorno serve each of the three ranges. The markers are Marcador +
// "INI1" ... "FIM3"; their values, in order, are rUTILvaloresPERIODO's.
QString rUTILcondicaoPERIODO(const QString& Marcador);
ArrayString rUTILvaloresPERIODO(const QString& Ini, const QString& Fim);

// ---------------------------------------------------------------------------
// Index names.

// Decimal text of the sum of i × c + i over the upper-cased text, c being the
// Windows-1252 code of the character at position i (from 1). "ABC" gives "404".
QString rUTILsomaCARACTERES(const QString& Texto);
// "o" + the fields joined by "_", or "o" + the checksum of that when it is longer than
// 23 characters; empty when no field is filled.
QString rUTILnomeINDICE(const ArrayString& Campos);
// TABLE + "__" + short name, upper case, shortened by checksums to at most 24
// characters where it can; empty when the short name is empty.
QString rUTILnomeINDICEtabela(const QString& Texto, const ArrayString& Campos);
// Appends an index with its fields and both names.
void rUTILaddINDICE(ArrayInfoIndex& Indices, const ArrayString& Campos, const QString& Tabela);
// Whether two index names are the same (or differ), with or without the table part.
bool rUTILindiceIGUAL(const QString& A, const QString& B);
bool rUTILindiceDIFERENTE(const QString& A, const QString& B);
// Whether the catalogued table has an index on these fields (compared joined, in upper
// case, without accents or spaces).
bool rIndexEXISTs(qint32 NumTABELA, const ArrayString& Campos);
