#pragma once
// Hands the toolbox's boxes the entry controls they hold (the typed answer of the
// question box, the choice list of the list box). Called once at start-up, before
// the first box is made.
void rENTRYinstalarCONTROLES();

#include "core/types.h"

// Loads the record of the key pairs (field, value, ...) into the form through its
// tables-to-controls entry: the entry takes the key, the record is located on the table
// component of the entry's search table, and the entry's loader runs. False when the form
// has no entry, its search table is not declared, the record is not found or the entry
// has no loader.
bool rCarregarREGISTROformulario(const QString& Formulario, const ArrayString& INFOLocate);
