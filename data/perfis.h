#pragma once
// The ten access libraries a server may be configured with (TTIPOsTABLEs, stored in
// the settings by ordinal). They all reach the database through the same connection
// and the same dataset class; what still sets them apart is held here, one row per
// library, and read by the one implementation of each operation.
#include "core/types.h"

#include <array>

// How the query executor hands a statement with values to the database.
enum class ModoEXECUCAO : qint32 {
  Nenhum,      // runs nothing
  Filtro,      // the statement is a filter condition on the in-memory table
  PorNOME,     // markers named in the statement, values by name
  PorPOSICAO,  // values by the position of their markers
};

// What a date value of a statement becomes on an Access database.
enum class DataACCESS : qint32 {
  Vinculada,  // bound like on any other database
  Literal,    // written into the statement as #mm/dd/yyyy# and not bound
  Omitida,    // neither written nor bound (the marker stays empty)
};

// How a transaction begins on the server's connection.
enum class EstiloTRANSACAO : qint32 {
  Nenhum,        // begin, commit and roll back do nothing; begin gives -1
  Simples,       // an open transaction is committed first; begin gives -1
  ComNIVEL,      // the same, begin gives the nesting level of the new transaction
  ComDESCRITOR,  // a descriptor with a random 8-digit number is filled; gives -1
};

// The field of the server record (REGservidores) that names the library's connection.
enum class CampoCONEXAO : qint32 {
  Nenhum,
  ADOConeccao,
  Data_BASE,  // with the session of Sessao
  SQLConeccao,
  zeosConeccao,
  FDConeccao,
};

// How the table executor names the table it opens.
enum class NomeTABELA : qint32 {
  Nenhum,  // no name is set (the in-memory table keeps its own)
  CommandText,
  TableName,
  TableNameMAIUSCULO,  // upper-cased by rUTILmaiusculo
};

// The index property the table component sets for an index.
enum class PropriedadeINDICE : qint32 {
  Nenhuma,
  IndexName,        // the long index name (TABLE__oFIELDS)
  IndexFieldNames,  // the fields joined by ";"
  SortedFields,     // the fields joined by ";"
  PorTIPOdeDADOS,   // chosen by the database kind (ADO)
};

struct PerfilBIBLIOTECA {
  TTIPOsTABLEs Biblioteca;
  const char* Nome;          // "FireDAC"
  const char* ClasseQUERY;   // class name of its query dataset ("TFDQuery")
  const char* ClasseTABELA;  // class name of its table dataset ("TFDTable")
  bool TemDATASET;           // false: reads give nothing, moves and statements do nothing
  CampoCONEXAO Conexao;      // the server field that names the connection it binds to
  bool CriaAoLIGAR;          // binding makes the missing dataset object first

  // Statements (query executor).
  ModoEXECUCAO Execucao;      // the executor's manner
  bool RoteadaPELAquery;      // the query component hands its statements to it
  bool TextoMAIUSCULO;        // statement and bound texts go upper-cased (literals too)
  DataACCESS DatasACCESS;     // date values on an Access database
  bool LikeACCESS;            // "%" becomes "*" in LIKE statements on an Access database
  bool RepeteNOservidorZERO;  // a failed run on a temporary copy is retried on server 0
  qint32 LimiteTEXTO;         // longest statement text accepted; 0 for no limit
  bool MensagemCOMerro;       // the failure message carries the database's own text
  bool ExecucaoTIPADA;        // statements with explicit types and row copies
  bool TextoSQLvisivel;       // the query component can report its statement text

  // Transactions and closing.
  EstiloTRANSACAO Transacao;
  qint32 OrdemFECHAR;  // place in the query component's closing pass

  // Tables (table executor and table component).
  NomeTABELA NomeDaTABELA;
  bool TabelaFILTRO;        // takes the opening filter
  bool TabelaSERVIDORzero;  // a temporary copy opens on server 0
  bool TabelaCRIAvazia;     // a table it cannot open is made empty from its fields
  PropriedadeINDICE Indice;
};

// The row of a library; a value outside 0..9 gets the row of IsABS (no dataset).
const PerfilBIBLIOTECA& rPerfilBIBLIOTECA(TTIPOsTABLEs Biblioteca);
// Every row, in ordinal order.
const std::array<PerfilBIBLIOTECA, 10>& rPerfisBIBLIOTECAs();
// The libraries in the order the query and table components close their datasets.
const QList<TTIPOsTABLEs>& rOrdemFECHAMENTO();
