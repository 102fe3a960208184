#pragma once
// Lookups on a declared table by its system name, behind the schema form's services
// (TfT::rAsStringSYS).
#include "core/types.h"

#include <QString>

// The field Campo of the first row whose fields equal the values of the locate pairs
// INFOLocate (field, value, field, value ...), as text. Empty when the table or the row
// is missing, a name is not a plain column name, or anything fails; nothing is shown.
QString rAsStringLOCATE(const QString& NomeTABELAsys, const QString& Campo, const ArrayString& INFOLocate);
