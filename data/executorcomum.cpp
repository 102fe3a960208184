/*
 * Brings a name list or name, value pairs to the form of the first locate overload, which adds the
 * table name and field check the caller must have set by then.
 */
#include "data/executorcomum.h"

#include "data/dataset.h"
#include "data/localizar.h"

bool TExecutorCOMUM::rLocalizar(TDataSet* Dataset, const ArrayString& Campos, const ArrayString& Contem,
                                bool PartialKEY) {
  return rLocalizarCHAVE(Dataset, Campos, Contem, PartialKEY, NOMEdaTABELAsys, rFieldEXISTs);
}

bool TExecutorCOMUM::rLocalizar(TDataSet* Dataset, const QString& Campos, const ArrayString& Contem) {
  ArrayString nomes;
  rParesDaLISTA(Campos, nomes);
  return rLocalizar(Dataset, nomes, Contem, false);
}

bool TExecutorCOMUM::rLocalizar(TDataSet* Dataset, const ArrayString& INFOLocate) {
  ArrayString campos, valores;
  rParesINFOLocate(INFOLocate, campos, valores);
  return rLocalizar(Dataset, campos, valores, false);
}

void TExecutorCOMUM::abrir(TDataSet* Dataset) const {
  if (rOPEN)
    rOPEN();
  else
    Dataset->Open();
}

void TExecutorCOMUM::fecharATIVO(TDataSet* Dataset) const {
  // Tested ahead of the callback too, so rClose does not run for a dataset that is already closed.
  if (!Dataset->Active()) return;
  if (rClose)
    rClose();
  else
    Dataset->Close();
}
