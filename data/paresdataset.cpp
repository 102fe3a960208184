/*
 * Turns the current record into an alternating name, value list; a null dataset leaves it empty.
 */
#include "data/paresdataset.h"

#include "data/dataset.h"

void rUTILparesCAMPOvalor(TDataSet* Dataset, const QString& ListaCAMPOs, ArrayString& Pares) {
  Pares.clear();
  if (!Dataset) return;
  for (const QString& nome : ListaCAMPOs.split(QLatin1Char(';'))) {
    if (nome.isEmpty()) continue;
    Pares << nome << Dataset->FieldByName(nome)->AsString();
  }
}
