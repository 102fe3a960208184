#pragma once
// Whether the values of a form fit the columns they are stored in: a text no longer than
// its column (the data layer would cut it), a number within what the column's declared
// type holds (the database would refuse the whole save). Entries and grid cells limit
// typing by the same measure.
#include "core/types.h"

// The tables the form's edit bars save.
ArrayString rTabelasDOformulario(const QString& Formulario);

// The most characters a text of the field keeps: its column in the destination table,
// or, without one, in the first of the tables given that has the field (a form's main
// table first); 0 when that is no catalogued text column.
qint32 rLimiteTEXTOcampo(const QString& TabelaDESTINO, const ArrayString& Tabelas, const QString& Campo);

// The first value of the form's entries and grids (those a save of these tables writes)
// that its column cannot hold whole, told in words: where it was typed, its size and the
// limit. Empty when every value fits.
QString rValorQUEnaoCABE(const QString& Formulario, const ArrayString& Tabelas);
