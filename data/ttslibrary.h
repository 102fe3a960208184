#pragma once
// TTsLIBRARY: what the query executor is to the query component, this is to the table
// component. It opens the caller's table dataset with an index and, for the libraries
// that take one, a filter, and locates records by key. It owns no dataset and reaches
// back into the caller through the callbacks the caller set just before
// (TTs::rIniLIBRARY). One instance, TsLIBRARYsys, serves every table component.
//
// Opening failures are silent: the caller sees a closed table. The in-memory client
// dataset falls back to its own open and then to a table made empty from its field
// definitions; only a failure of that last step reaches the caller.
#include "core/types.h"
#include "data/executorcomum.h"

class TDataSet;

class TTsLIBRARY : public TExecutorCOMUM {
public:
  TIPOprocedureMETHODstr rSetINDEXname;

  // Opens the table for the library: closes it, names the dataset after NOMEdaTABELA
  // (upper case for ZeosLib and MDO), sets a filter longer than 3 characters (client
  // dataset, ZeosLib, FireDAC; a shorter one leaves the former filter), makes Indice the
  // current index through rSetINDEXname, moves a temporary copy to server 0 (ADO, BDE,
  // IBO, MDO, FireDAC), then opens it on its first row.
  void rIniTabela(TTIPOsTABLEs Biblioteca, TDataSet*& Dataset, const QString& Indice, const QString& FILTRO);
  void rIniDATAaccessTABLE(TDataSet*& daCDS, const QString& Indice, const QString& FILTRO);
  void rIniADOTable(TDataSet*& ADOTable, const QString& Indice);
  void rIniBDETable(TDataSet*& BDETable, const QString& Indice);
  void rIniIBXTable(TDataSet*& IBXTable, const QString& Indice);
  void rIniDBXTable(TDataSet*& DBXTable, const QString& Indice);
  void rIniZeosTABLE(TDataSet*& zeosTable, const QString& Indice, const QString& FILTRO);
  void rIniIBOTable(TDataSet*& IBOTable, const QString& Indice);
  void rIniMDOTable(TDataSet*& MDOTable, const QString& Indice);
  void rIniFDTable(TDataSet*& FDTable, const QString& Indice, const QString& FILTRO);

  // The key locate (data/localizar.h) with NOMEdaTABELAsys and rFieldEXISTs.
  KOVAMAR_LOCATE_MEMBER(rLocateDATAaccessTABLE)
  KOVAMAR_LOCATE_MEMBER(rLocateADOTable)
  KOVAMAR_LOCATE_MEMBER(rLocateBDETable)
  KOVAMAR_LOCATE_MEMBER(rLocateIBXTable)
  KOVAMAR_LOCATE_MEMBER(rLocateDBXTable)
  KOVAMAR_LOCATE_MEMBER(rLocateZeosTABLE)
  KOVAMAR_LOCATE_MEMBER(rLocateIBOTable)
  KOVAMAR_LOCATE_MEMBER(rLocateMDOTable)
  KOVAMAR_LOCATE_MEMBER(rLocateFDTable)
};

// The one table executor of the system.
extern TTsLIBRARY& TsLIBRARYsys;
