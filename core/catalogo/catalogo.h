#pragma once
// Lookups over the system-wide lists: a table and its fields in the table catalogue,
// an entry control in the entry-control registry, a menu option, a call button, a
// form's totals and current record, and the field names and values a register form
// saves. Lookups scan in array order and give the first match, or -1.
//
// Two ways of comparing names are used, as each routine says:
// - both sides upper-cased by rUTILmaiusculo and compared exactly;
// - only the argument upper-cased, compared with a text stored upper case already
//   (the catalogue keeps every table name so).
#include "core/types.h"

class QObject;

// ---------------------------------------------------------------------------
// Table catalogue (TabelasSYS).

// Catalogue number of a table: the name loses its database extension ('fcliente.db'
// finds 'FCLIENTE'), is upper-cased and compared with the stored name; -1 when absent.
qint32 rUTILindexTABELA(const QString& Tabela);
// Position of the field in the CAMPOS of catalogue entry NumTABELA (both sides
// upper-cased); -1 when absent or when NumTABELA is no catalogue entry.
qint32 rUTILindexCAMPO(qint32 NumTABELA, const QString& Campo);
// The table is catalogued and has the field.
bool rUTILcampoEXISTE(const QString& Tabela, const QString& Campo);
// The field names of the table, in order; empty when it is not catalogued.
void rUTILcamposTABELA(ArrayString& Campos, const QString& Tabela);
// One definition text per field of the table ('Código;CODIGO;N;6;0;'); empty when the
// table is not catalogued.
void rUTILcamposDEFtabela(ArrayString& Definicoes, const QString& Tabela);
// Appends a menu group with its caption and tables to TabelasPORmenuSYS.
void rUTILaddTABELAsMENU(const QString& CaptionMENU, const ArrayString& Tabelas);

// ---------------------------------------------------------------------------
// Entry-control registry (RICsys). Form and field names: both sides upper-cased.

// The tag the kit puts on an entry's mask edit: the field is never saved, or the
// edit's displayed text is saved instead of the value.
inline constexpr qint32 TagNAOsalvar = 2002;
inline constexpr qint32 TagSALVARtexto = 2012;
// The tag of a control (its dynamic property "Tag"; 0 when unset or no control).
qint32 rUTILtagCONTROLE(const QObject* Controle);
void rUTILdefinirTAG(QObject* Controle, qint32 Tag);

// First entry at or after Inicio of that form and field; -1 when none or when Inicio
// is past the last entry (a negative Inicio counts as 0).
qint32 rUTILindexCONTROLEde(const QString& Formulario, const QString& Campo, qint32 Inicio);
qint32 rUTILindexCONTROLE(const QString& Formulario, const QString& Campo);
// First entry of the form.
qint32 rUTILindexCONTROLEform(const QString& Formulario);
// The fields the form saves to the table (a name or a SQL text): entries of the form
// whose TabelaDESTINO is empty or that table, whose mask edit (or combo box, or check
// box) is not tagged "never saved", and that hold a value (a mask edit, combo box, memo, check list or check box,
// or a filled list of check boxes or radio buttons).
void rUTILcamposCONTROLES(const QString& Formulario, const QString& Tabela, ArrayString& Campos);
// The current values of the named fields (upper-cased in place): per field, the first
// entry of the form for that table whose edit is not tagged "never saved" gives its
// Conteudo.AsString, or the edit's displayed text when tagged so. A field without such
// an entry is dropped from Campos as well, so that names and values stay aligned.
void rUTILvaloresCONTROLES(const QString& Formulario, const QString& Tabela, ArrayString& Campos, ArrayString& Valores);
// Some entry of the form for that table (TabelaDESTINO, both sides upper-cased) holds a
// string grid with more than one data row. The grid's data rows are its rows less its
// fixed rows (the dynamic property "FixedRows"; 0 when unset, the titles being the
// grid's header).
bool rUTILgradePREENCHIDA(const QString& Formulario, const QString& Tabela);

// ---------------------------------------------------------------------------
// Other lists.

// The MenuOPCOEs entry whose Formulario equals the form name exactly and whose
// MenuName equals the upper-cased item name; -1 when none.
qint32 rUTILindexMENU(const QString& Formulario, const QString& MenuNAME);
// The BotaoCHAMARsys entry of that button and form (both sides upper-cased).
qint32 rUTILindexBOTAOchamar(const QString& Botao, const QString& Formulario);
// The RegistroATUALsys entry of the form (both sides upper-cased).
qint32 rUTILindexREGISTROatual(const QString& Formulario);
// The TotalITENsSYS entry of the form (both sides upper-cased).
qint32 rUTILindexTOTAL(const QString& Formulario);
// When the form has no totals entry, appends one (the name as given, every total 0)
// and gives its position; otherwise Posicao is left as it was.
void rUTILnovoTOTAL(const QString& Formulario, qint32& Posicao);

// ---------------------------------------------------------------------------
// Questions to the catalogue about a table reference (a table name, a table and index
// joined by ";", or a SELECT text: its table is the one asked about). Names are
// compared as rUTILigual does.

// The server of the table; 1 when it is not catalogued.
qint32 rUTILservidorDAtabela(const QString& Tabela);
// The fields of an index: "oNumREGISTRO" and "oIdentificadorUNIVERSAL" give their one
// field; else the fields of every catalogued index of that short or long name; else,
// the name being read as "o" + fields joined by "_" (the shortest run of pieces that
// names a field of the table makes each field), the fields of every index on exactly
// those fields. Empty when nothing matches or the table is not catalogued.
void rUTILcamposDOindice(ArrayString& Campos, const QString& Tabela, const QString& Indice);
// The names of the table's indexes, with or without the table part, in catalogue
// order; for a table not catalogued, a warning box and no names.
void rListaINDICEs(ArrayString& Nomes, const QString& Tabela, bool ComTABELA);
// The label of the field; empty when the table or the field is not catalogued.
void rUTILlabelDOcampo(const QString& Tabela, const QString& Campo, QString& Label);
// The labels and the sizes of the fields, in order.
void rUTILlabelsCAMPOs(const ArrayInfoField& Campos, ArrayString& Labels);
void rUTILlabelsCAMPOs2(const ArrayInfoField& Campos, ArrayString& Labels);
void rUTILtamanhosCAMPOs(const ArrayInfoField& Campos, ArrayInteger& Tamanhos);

// ---------------------------------------------------------------------------
// Text exports kept in memory (ArquivosTXTsys), by name.

// Position of the export of that name; -1 when none.
qint32 rUTILachaFILEtxt(const QString& Nome);
// The same, appending an empty export of that name when there is none.
qint32 rUTILindexFILEtxt(const QString& Nome);
