#pragma once
// Whether the values of a form fit the columns they are stored in: a text no longer than
// any column it is written into (the data layer would cut it), a number within the digits
// the column's definition keeps and what its declared type holds (the database would
// refuse the whole save). Entries and
// grid cells limit typing by the same measure.
#include "core/types.h"

// Where a save of a form writes: the record tables of its edit bar (the main table
// first), its joint tables, whose references name the fields they take from the record
// ("fISenha;Usuario=Usuario", or an index whose fields take the same fields), and the
// further tables only their lists write.
struct GravacaoFORMULARIO {
  ArrayString Tabelas;
  ArrayString Juntas;
  ArrayString SoDeLINHAS;
};

// The tables the form's edit bars save, their joint tables and those only lists write.
GravacaoFORMULARIO rGravacaoDOformulario(const QString& Formulario);

// The most characters the field's column in the table keeps; 0 when it is no catalogued
// text column.
qint32 rLimiteTEXTOcoluna(const QString& Tabela, const QString& Campo);

// The most characters an entry of the form keeps: the narrowest text column a save of
// the form writes its value into (the main table's, a further table's row or grid rows,
// a joint table's); 0 when none is known.
qint32 rLimiteTEXTOentrada(const QString& Formulario, const QString& TabelaDESTINO, const QString& Campo);

// The decimals the field's catalogued number column in the table keeps; -1 when it is no
// catalogued number column.
qint32 rDecimaisCOLUNA(const QString& Tabela, const QString& Campo);

// The tables whose column of the field a save of the form writes an entry's value into.
ArrayString rTabelasDAentrada(const QString& Formulario, const QString& TabelaDESTINO, const QString& Campo);

// The most decimals a number column a save of the form writes an entry's value into
// keeps; -1 when none is known.
qint32 rDecimaisENTRADA(const QString& Formulario, const QString& TabelaDESTINO, const QString& Campo);

// The most digits before the decimal mark the field's catalogued number column in the
// table keeps by its definition; -1 when it is no catalogued number column.
qint32 rAlgarismosCOLUNA(const QString& Tabela, const QString& Campo);

// The most digits before the decimal mark every number column a save of the form writes
// an entry's value into keeps by its definition (the narrowest); -1 when none is known.
qint32 rAlgarismosENTRADA(const QString& Formulario, const QString& TabelaDESTINO, const QString& Campo);

// What the user reads when a paste into an entry or grid cell (Onde) would make its text
// Total characters long, past the Limite it keeps: nothing is pasted.
QString rAvisoCOLADO(const QString& Onde, qsizetype Total, qint32 Limite);

// The first value of the form's entries and grids (those a save of these tables writes)
// that a column it goes into cannot hold whole, told in words: where it was typed, its
// size and the limit. Empty when every value fits.
QString rValorQUEnaoCABE(const QString& Formulario, const GravacaoFORMULARIO& Gravacao);
