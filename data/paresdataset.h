#pragma once
// Toolbox routines that take a dataset, kept with the data layer they need.
#include "core/types.h"

class TDataSet;

// For each name of the ";"-separated field list: the name, then the current record's
// value of that field as text. A field the dataset lacks raises EDatabaseError.
void rUTILparesCAMPOvalor(TDataSet* Dataset, const QString& ListaCAMPOs, ArrayString& Pares);
