#pragma once
// The field-definition text that describes a column or an entry field everywhere in
// the system: items separated by ";", one group per field:
//
//   label ; field name ; type letter ; size ; decimals [; edit ; exists ; auto-code ; extra]
//
// The three flags are true only when the item is "ON" (any case, blanks ignored); an
// empty or missing flag takes its default (edit true, exists true, auto-code false).
// Type letters: C text, N number, D date, M memo, G picture, B raw bytes, either case.
// Line breaks are no separators: a list of lines joined by CR LF is read as one text.
#include "core/types.h"

// ---------------------------------------------------------------------------
// Parsing.

// Parses the whole text into one entry per group, in text order. Characters outside
// the valid set (rUTILsoCHARsVALIDOs) are deleted first, also inside labels. Labels keep
// their case and blanks; field names, type letters and the extra item are upper-cased
// and trimmed. A group ends where the next one is seen to start (a one-letter item
// followed by a size and a decimals item, looking up to nine items ahead); without a
// next group it takes up to nine items. Mascara receives the default edit mask; Topo and
// Canto are left alone. A size or decimals item that is not an integer raises
// EConvertError. Items too few to make a group (fewer than five) are ignored, and so is
// a group made only of empty items.
void rUTILlerCAMPOsDEF(const QString& Texto, ArrayInfoField& Campos);
// Parses a one-group text and copies its first entry into Campo as rUTILcopiarINFOfield
// does (Mascara, Topo and Canto stay as they were); nothing changes without a group.
void rUTILlerCAMPOdef(const QString& Texto, InfoField& Campo);

// ---------------------------------------------------------------------------
// Copying field and index arrays.

// Copies every member except Mascara, Topo and Canto.
void rUTILcopiarINFOfield(const InfoField& Origem, InfoField& Destino);
// Destino resized to the entries of Origem from N on and filled with them as
// rUTILcopiarINFOfield copies; empty when N is past the last entry.
void rUTILcopiarCAMPOsDE(const ArrayInfoField& Origem, ArrayInfoField& Destino, qint32 N);
void rUTILcopiarCAMPOs(const ArrayInfoField& Origem, ArrayInfoField& Destino);
// One entry more: the entries from N on move up one place (as rUTILcopiarINFOfield
// copies), and entry N becomes the field parsed from the one-group text, as a fresh
// record. N is kept within 0 ... length.
void rUTILinserirCAMPO(ArrayInfoField& Campos, const QString& Texto, qint32 N);
// Appends an empty entry (no flag set, no texts, zero sizes).
void rUTILaddCAMPOvazio(ArrayInfoField& Campos);
// Destino becomes a copy of Origem, index by index.
void rUTILcopiarINDICEs(const ArrayInfoIndex& Origem, ArrayInfoIndex& Destino);
// Destino gets the length of Origem; nothing else changes.
void rUTILtamanhoINDICEs(ArrayInfoIndex& Destino, const ArrayInfoIndex& Origem);

// ---------------------------------------------------------------------------
// Single items of a definition text, exactly as split at ";" (no trimming or case
// change); empty when the text has no such item.

QString rUTILprimeiroITEM(const QString& Texto);
QString rUTILsegundoITEM(const QString& Texto);  // the field name of an entry definition
QString rUTILterceiroITEM(const QString& Texto);
QString rUTILquartoITEM(const QString& Texto);
QString rUTILquintoITEM(const QString& Texto);

// ---------------------------------------------------------------------------
// Default edit masks (stored form: "mask;keep-literals;blank").

// A field named in the named masks (MascarasSYS, first column, upper case compared
// exactly) takes that mask. Else by type letter: C ">" (CaseUP) or "<", "c" per
// character, ";0; "; D "99/99/99;1; "; N digit places in groups of three separated by
// blanks, the first one "#" when there are two or more, "," and the decimals as zeros,
// ";0; " ((8, 0) gives "#9 999 999;0; ", (9, 2) "# 999 999,00;0; "); others none.
QString rUTILmascaraEDICAO(bool CaseUP, const QString& Campo, const QString& Tipo, qint32 Tamanho, qint32 Decimais);
QString rUTILmascaraEDICAOcaseUP(const QString& Campo, const QString& Tipo, qint32 Tamanho, qint32 Decimais);
// The mask of a type and size alone (number formatting).
QString rUTILmascaraCAMPO(const QString& Tipo, qint32 Tamanho, qint32 Decimais);

// ---------------------------------------------------------------------------
// Facts of one column of a catalogued table (names compared as rUTILigual does).

// The type letter; empty when the table or column is not catalogued, except "N" for
// "NUMEROdoITEMsys" and "C" for "IdentificadorUNIVERSAL".
QString rUTILtipoDoCAMPO(const QString& Tabela, const QString& Campo);
// The decimals; 0 when not catalogued.
qint32 rUTILdecimaisCAMPO(const QString& Tabela, const QString& Campo);
// The size; when that is 0 or the column is not catalogued: 9 for "NUMEROdoITEMsys",
// 40 for "IdentificadorUNIVERSAL", else 0.
qint32 rUTILtamanhoCAMPO(qint32 NumTABELA, const QString& Campo);
