#pragma once
// TExecutorCOMUM: what the query executor (TQsLIBRARY) and the table executor
// (TTsLIBRARY) have in common. Neither owns a dataset: the calling component points the
// executor at its table and kinds and gives it the callbacks it reaches back through,
// just before each operation; every locate of either ends in the one key locate
// (data/localizar.h).
#include "core/types.h"

class TDataSet;

// Defines the three locate overloads of one library member: the executor's key locate
// by a ";"-list of names, by names and values (PartialKEY as asked), and by alternate
// name, value pairs. Every library keeps its named member; all behave alike.
#define KOVAMAR_LOCATE_MEMBER(nome)                                                                      \
  bool nome(TDataSet*& Dataset, const QString& Campos, const ArrayString& Contem) {                      \
    return rLocalizar(Dataset, Campos, Contem);                                                          \
  }                                                                                                      \
  bool nome(TDataSet*& Dataset, const ArrayString& Campos, const ArrayString& Contem, bool PartialKEY) { \
    return rLocalizar(Dataset, Campos, Contem, PartialKEY);                                              \
  }                                                                                                      \
  bool nome(TDataSet*& Dataset, const ArrayString& INFOLocate) { return rLocalizar(Dataset, INFOLocate); }

class TExecutorCOMUM {
public:
  QString NOMEdaTABELAsys;  // catalogue name of the caller's table
  QString NOMEdaTABELA;     // physical name (a temporary copy's name when it is one)
  TIPOfunctionBOOresultSTR rFieldEXISTs;
  TIPOprocedureMETHODint rSetSERVER;
  TIPOprocedureMETHOD rFirst;
  TIPOprocedureMETHOD rClose;
  TIPOprocedureMETHOD rOPEN;
  TTIPOsTABLEs TipoTABLEs = IsADO;
  TTIPOsDADOs TipoDADOs = IsDB2;

  // The key locate with NOMEdaTABELAsys and rFieldEXISTs: the pairs of names and values
  // (PartialKEY: a value matches the beginning of a text).
  bool rLocalizar(TDataSet* Dataset, const ArrayString& Campos, const ArrayString& Contem, bool PartialKEY);
  // The names as a ";"-list; exact.
  bool rLocalizar(TDataSet* Dataset, const QString& Campos, const ArrayString& Contem);
  // Alternate name, value pairs; exact.
  bool rLocalizar(TDataSet* Dataset, const ArrayString& INFOLocate);

  // Opens the caller's dataset through rOPEN (the dataset's own open without it).
  void abrir(TDataSet* Dataset) const;
  // Closes the caller's dataset when it is active, through rClose (the dataset's own
  // close without it).
  void fecharATIVO(TDataSet* Dataset) const;
};
