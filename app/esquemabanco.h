#pragma once
// What the schema work asks a server's database about one table: whether it exists,
// its columns with their types and text sizes, and its index names. On Firebird and
// InterBase the answers come from the system tables (RDB$RELATIONS, RDB$RELATION_FIELDS,
// RDB$FIELDS, RDB$INDICES), because the client reports text sizes in bytes of its own
// character set, not in characters; other kinds answer through the driver's record (a
// SQLite store, the Paradox kind's among them, lists its indexes in sqlite_master).
//
// Plus the calls the schema makes into the data module and the SQL services: table,
// index and column creation per database kind, and column widening.
#include "core/types.h"

#include <QHash>
#include <QMetaType>
#include <QString>
#include <QStringList>

struct ColunaBANCO {
  QString Nome;        // upper case
  QMetaType Tipo;      // the type the driver gives the column's values
  qint32 SubTIPO = 0;  // blobs: 1 text, 0 bytes (Firebird and InterBase)
  qint32 Tamanho = 0;  // text columns: characters; others 0
};

struct TabelaBANCO {
  bool Existe = false;
  QHash<QString, ColunaBANCO> Colunas;  // by upper-case name
  QStringList Indices;                  // index names, upper case
};

// Reads the table (its physical name) on server n. Existe is false when the table is
// missing or the server cannot be read.
TabelaBANCO rLerTABELAbanco(qint32 NUMdoSERVIDOR, const QString& NOMEdaTABELA);
// Whether the select on the table that failed since Marca failed because the table is
// not there: the server is connected and its catalogue, read without a failure, lacks
// it. Then the failure was the answer, not a failure: the count of failures goes back to
// Marca.
bool rFalhaERAtabelaAUSENTE(qint32 NUMdoSERVIDOR, const QString& NOMEdaTABELA, quint64 Marca);
// Whether the table exists on server n, by the database's own catalogue. A Paradox
// server's tables live in its store (TabelasPARADOX.db3 of its data folder), so the table
// "file" counts as there when the store holds the table.
bool rTabelaEXISTEbanco(qint32 NUMdoSERVIDOR, const QString& NOMEdaTABELA);

// ---------------------------------------------------------------------------
// Table creation and column changes, by the generator of the database kind (TipoDADOs,
// the declaration's): kinds without a generator do nothing and answer false. Each
// answers whether the database work went through. A Paradox server's tables are made
// and given their new columns in its SQLite store.

bool rEsquemaCREATEtable(TTIPOsDADOs TipoDADOs, qint32 NUMdoSERVIDOR, const QString& NOMEdaTABELAsys,
                         const QString& NOMEdaTABELA, bool FULLstring, bool QTDregistros);
bool rEsquemaCREATEindex(TTIPOsDADOs TipoDADOs, qint32 NUMdoSERVIDOR, const QString& NOMEdaTABELAsys,
                         const QString& NOMEdaTABELA, ArrayInfoIndex& INDICES, const ArrayString& IndicesTEMP);
bool rEsquemaALTERadd(TTIPOsDADOs TipoDADOs, qint32 NUMdoSERVIDOR, const QString& NOMEdaTABELAsys,
                      const QString& NOMEdaTABELA, ArrayInfoField& CAMPOS, bool FULLstring);
bool rEsquemaALTERdelete(TTIPOsDADOs TipoDADOs, qint32 NUMdoSERVIDOR, const QString& NOMEdaTABELAsys,
                         const QString& NOMEdaTABELA, ArrayInfoField& CAMPOS);
bool rEsquemaALTERtipo(TTIPOsDADOs TipoDADOs, qint32 NUMdoSERVIDOR, const QString& NOMEdaTABELAsys,
                       const QString& NOMEdaTABELA, ArrayInfoField& CAMPOS);
// Widens the text columns to the sizes (the SQL services' widening on every server of
// the table).
void rEsquemaALARGAR(const ArrayString& CAMPOs, const ArrayString& TAMANHOs, const QString& NOMEdaTABELAsys);
// Whether the database kind widens text columns at all.
bool rEsquemaALARGAtexto(TTIPOsDADOs TipoDADOs);
// Whether the kind's store keeps text of any length in a text column (the SQLite stores):
// a wider declaration has nothing to widen there.
bool rEsquemaTEXTOsemLIMITE(TTIPOsDADOs TipoDADOs);
