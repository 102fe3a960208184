#pragma once
// What the schema work asks a server's database about one table: whether it exists,
// its columns with their types and text sizes, and its index names. On Firebird and
// InterBase the answers come from the system tables (RDB$RELATIONS, RDB$RELATION_FIELDS,
// RDB$FIELDS, RDB$INDICES), because the client reports text sizes in bytes of its own
// character set, not in characters; other kinds answer through the driver's record.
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
// Whether the table exists on server n: on a Paradox server its file in the server's
// data folder, elsewhere the database's own catalogue.
bool rTabelaEXISTEbanco(qint32 NUMdoSERVIDOR, const QString& NOMEdaTABELA);

// ---------------------------------------------------------------------------
// Table creation and column changes, by the generator of the database kind (TipoDADOs,
// the declaration's): kinds without a generator do nothing and answer false. Each
// answers whether the database work went through.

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
