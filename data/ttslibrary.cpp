/*
 * Prepares a dataset for the component's table and opens it on the first row. The public entry
 * points differ only in the library constant they pass and in whether they accept a filter;
 * rIniTabela does the work, led by that library's profile. It closes the dataset, sets table name,
 * filter and index, and only then opens it. The component's operations are reached through
 * callbacks, each tested before use because it may be unset.
 */
#include "data/ttslibrary.h"

#include "data/logdados.h"
#include "core/texto/textcase.h"
#include "data/dataset.h"
#include "data/perfis.h"

void TTsLIBRARY::rIniTabela(TTIPOsTABLEs Biblioteca, TDataSet*& Dataset, const QString& Indice, const QString& FILTRO) {
  const PerfilBIBLIOTECA& perfil = rPerfilBIBLIOTECA(Biblioteca);
  if (!Dataset || !perfil.TemDATASET) return;
  if (rClose) rClose();
  Dataset->SQL.clear();
  Dataset->Params.clear();
  switch (perfil.NomeDaTABELA) {
  case NomeTABELA::TableNameMAIUSCULO: Dataset->TableName = rUTILmaiusculo(NOMEdaTABELA); break;
  case NomeTABELA::CommandText:
  case NomeTABELA::TableName: Dataset->TableName = NOMEdaTABELA; break;
  case NomeTABELA::Nenhum:
    // The in-memory table is the table of that name in the local database.
    Dataset->TableName = NOMEdaTABELA;
    break;
  }
  // A filter of three characters or fewer counts as none: A=1 is ignored, A=10 is applied.
  if (perfil.TabelaFILTRO && FILTRO.size() > 3) {
    Dataset->Filter = FILTRO;
    Dataset->FilterParams.clear();
    Dataset->Filtered = true;
  }
  if (rSetINDEXname) rSetINDEXname(Indice);

  // Three attempts, each after the previous one failed: abrir, a plain Open, then creating the
  // table and opening it. Only a failure of the last reaches the caller, as an exception.
  if (perfil.TabelaCRIAvazia) {
    try {
      abrir(Dataset);
    } catch (...) {
      if (rClose) rClose();
      try {
        Dataset->Open();
      } catch (...) {
        if (rClose) rClose();
        try {
          Dataset->CreateDataSet();
          Dataset->Open();
        } catch (...) {
          if (rFirst) rFirst();
          throw;
        }
      }
    }
    if (rFirst) rFirst();
    return;
  }
  try {
    // The server has to be chosen before abrir, and only a table other than NOMEdaTABELAsys is
    // sent to server 0.
    if (perfil.TabelaSERVIDORzero && rUTILdiferente(NOMEdaTABELA, NOMEdaTABELAsys) && rSetSERVER) rSetSERVER(0);
    abrir(Dataset);
    if (rFirst) rFirst();
  } catch (...) {
    // The caller learns the outcome from its dataset's state.
    rUTILlogFALHA(lcDados, QStringLiteral("abrir a tabela ") + NOMEdaTABELA);
  }
}

void TTsLIBRARY::rIniDATAaccessTABLE(TDataSet*& daCDS, const QString& Indice, const QString& FILTRO) {
  rIniTabela(IsDATAaccess, daCDS, Indice, FILTRO);
}
void TTsLIBRARY::rIniADOTable(TDataSet*& ADOTable, const QString& Indice) { rIniTabela(IsADO, ADOTable, Indice, {}); }
void TTsLIBRARY::rIniBDETable(TDataSet*& BDETable, const QString& Indice) { rIniTabela(IsBDE, BDETable, Indice, {}); }
void TTsLIBRARY::rIniIBXTable(TDataSet*& IBXTable, const QString& Indice) { rIniTabela(IsIBX, IBXTable, Indice, {}); }
void TTsLIBRARY::rIniDBXTable(TDataSet*& DBXTable, const QString& Indice) { rIniTabela(IsDBX, DBXTable, Indice, {}); }
void TTsLIBRARY::rIniZeosTABLE(TDataSet*& zeosTable, const QString& Indice, const QString& FILTRO) {
  rIniTabela(IsZEOS, zeosTable, Indice, FILTRO);
}
void TTsLIBRARY::rIniIBOTable(TDataSet*& IBOTable, const QString& Indice) { rIniTabela(IsIBO, IBOTable, Indice, {}); }
void TTsLIBRARY::rIniMDOTable(TDataSet*& MDOTable, const QString& Indice) { rIniTabela(IsMDO, MDOTable, Indice, {}); }
void TTsLIBRARY::rIniFDTable(TDataSet*& FDTable, const QString& Indice, const QString& FILTRO) {
  rIniTabela(IsFireDAC, FDTable, Indice, FILTRO);
}
