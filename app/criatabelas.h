#pragma once
// Creating the catalogue's tables on a server, by database kind.
//
// The statements are built by pure text builders, one per kind (Access 97, SQL Server 7,
// MySQL, InterBase and Firebird), and run by one executor on the server's connection.
// The local kinds of the work tables (Paradox and the in-memory client dataset) are
// SQLite tables on server 0 here: the same columns, "COLLATE NOCASE" for the
// case-insensitive indexes.
//
// Every created table begins with NumREGISTRO (the kind's auto number) and
// IdentificadorUNIVERSAL (text 40). Index names come from rUTILnomeINDICEtabela.
#include "core/types.h"

#include <QString>
#include <QStringList>

// The longest create statement before the remaining columns go to "Alter Table ... Add".
inline constexpr qint32 LimiteCREATEtable = 900;

// ---------------------------------------------------------------------------
// Text builders.

// The column type of a catalogue column on a SQL kind (IsACCESS, IsSQLserver/IsMsSQL,
// IsMySQL, IsInterBASE/IsFireBIRD); empty when the kind has no type for its letter.
// In FULLstring mode (Access only) every column is "VarChar(s) NULL", 2 more for a date.
QString rTipoCOLUNAsql(TTIPOsDADOs TipoDADOs, const InfoField& Campo, bool FULLstring = false);

// The statements that create table NOMEdaTABELA with the catalogue columns of
// NOMEdaTABELAsys on a SQL kind: the create statement (columns up to the one that makes
// it pass LimiteCREATEtable), the kind's follow-up statements (generator, trigger,
// system indexes, grant) and the columns left for "Alter Table ... Add". No grant when
// Grantee is empty.
struct ComandosCRIACAO {
  QString Criar;
  QStringList Seguintes;
  ArrayInfoField Restantes;
};
ComandosCRIACAO rComandosCRIARtabela(TTIPOsDADOs TipoDADOs, const ArrayInfoField& Campos, const QString& NOMEdaTABELA,
                                     bool FULLstring = false, bool QTDregistros = false,
                                     const QString& Grantee = QString());

// "Create GENERATOR GEN_t" and the trigger that numbers NumREGISTRO from it.
QString rComandoGENERATOR(const QString& Tabela);
QString rComandoTRIGGER(const QString& Tabela);
// "Create Index <name> On t (f1,f2)", the name by rUTILnomeINDICEtabela.
QString rComandoINDICE(const QString& Tabela, const ArrayString& Campos);
// "Alter Table t Add ..." (Access: "Add COLUMN"; the kinds kept in a SQLite store with the
// local column types); empty when the kind has no type.
QString rComandoALTERadd(TTIPOsDADOs TipoDADOs, const QString& Tabela, const InfoField& Campo, bool FULLstring = false);
// InterBase and Firebird: "Alter Table t alter F TYPE ..." and "Alter Table t drop F".
QString rComandoALTERtipo(const QString& Tabela, const InfoField& Campo);
QString rComandoALTERdrop(const QString& Tabela, const InfoField& Campo);

// The create statement of a local work table (SQLite): columns as given, in order,
// after the system columns; the index statements of NumREGISTRO come separately.
struct ColunaLOCAL {
  QString Nome;
  QString Tipo;  // SQLite type text
};
// A catalogue column's local type: text of the size (s more with FULLstring: size, 2
// more for a date), date, integer, float, memo, graphic.
QString rTipoCOLUNAlocal(const InfoField& Campo, bool FULLstring, bool DataEXTRA = true);

// The Grant statement on t, or empty when Grantee is empty.
QString rComandoGRANT(const QString& Tabela, const QString& Grantee);

// The grantee of the Grant statements: a value of the built-in value store; the grant is
// skipped while it is empty.
QString rGranteeTABELAs();

// ---------------------------------------------------------------------------
// Executors. Each returns true on success; no message is shown.

// Creates a catalogue table on a SQL server (the kind of that server): the create
// statement and its follow-ups in one transaction, then the remaining columns one per
// transaction. Sets ReiniciarSYS to whether the catalogue name equals the physical name.
// A failure rolls back and gives false.
bool rCriarTABELAsql(qint32 NUMdoSERVIDOR, const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA,
                     bool FULLstring = false, bool QTDregistros = false);
// One statement per column in its own transaction; the first failure stops the rest.
bool rAlterTABELAadd(qint32 NUMdoSERVIDOR, const QString& NOMEdaTABELA, const ArrayInfoField& Campos,
                     bool FULLstring = false);
bool rAlterTABELAtipo(qint32 NUMdoSERVIDOR, const QString& NOMEdaTABELA, const ArrayInfoField& Campos);
bool rAlterTABELAdelete(qint32 NUMdoSERVIDOR, const QString& NOMEdaTABELA, const ArrayInfoField& Campos);
// The catalogue's indexes of the table, then each extra index of IndicesTEMP (fields
// joined by ";"; the no-parameter list means none), each in its own transaction; the
// first failure stops the rest.
bool rCriarINDICEsSQL(qint32 NUMdoSERVIDOR, const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA,
                      const ArrayString& IndicesTEMP);
// The same with the indexes given.
bool rCriarINDICEsSQL(qint32 NUMdoSERVIDOR, const QString& NOMEdaTABELA, const ArrayInfoIndex& INDICES,
                      const ArrayString& IndicesTEMP);

// While an object of this class lives, the executors above run their transactions on a
// server inside one transaction of that server, opened at the first of them and
// committed when the object ends or Confirmar() is called: a start that creates every
// table commits once instead of once per table and per index. Each executor still
// answers for its own statements. A statement that fails, or a commit that the server
// refuses, rolls the gathered work back and runs it again the usual way, one
// transaction per executor call, so the outcome is the one that way gives.
class LoteESQUEMA {
public:
  LoteESQUEMA();
  ~LoteESQUEMA();
  LoteESQUEMA(const LoteESQUEMA&) = delete;
  LoteESQUEMA& operator=(const LoteESQUEMA&) = delete;
  // Commits what was gathered (the batch stays on for what follows); false when part of
  // it had to be run again the usual way and some of it failed there.
  bool Confirmar();

private:
  bool dono_ = false;  // an inner object joins the outer one's batch and leaves it open
};
// While an object of this class lives, the open batch (if any) is committed and the
// executors run the usual way: changes to a table already there are not gathered with
// the tables being made.
class ForaDOloteESQUEMA {
public:
  ForaDOloteESQUEMA();
  ~ForaDOloteESQUEMA();
  ForaDOloteESQUEMA(const ForaDOloteESQUEMA&) = delete;
  ForaDOloteESQUEMA& operator=(const ForaDOloteESQUEMA&) = delete;
};

// Options of a local work table.
struct OpcoesTABELAlocal {
  bool FULLstring = false;
  bool QTDregistros = false;
  qint32 QTDCamposAUX = 0;
  QString TIPOcamposAUX;       // "N": float; else text
  ArrayString CAMPOsADD;       // text 254 columns; "VAZIO" and empty names skipped
  bool RepetirCAMPOS = false;  // several tables: repeated names get 1..99
};
// Creates the local work table TabelaDESTINO on server 0 with the catalogue columns of
// NOMEdaTABELAsys (the table is replaced when it exists). False on failure.
bool rCriarTABELAlocal(const QString& NOMEdaTABELAsys, const QString& TabelaDESTINO, const OpcoesTABELAlocal& Opcoes);
// Creates a catalogue table on a Paradox main server n, in its SQLite store: the local
// work table's columns (NumREGISTRO numbered by the store), the indexes of NumREGISTRO
// and IdentificadorUNIVERSAL named as on the SQL kinds, in one transaction (the schema's
// batch when one is open). Nothing is dropped; false on failure or on another kind.
bool rCriarTABELAparadox(qint32 NUMdoSERVIDOR, const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA);
// One local table from the tables of several references (see the option RepetirCAMPOS).
bool rCriarTABELAlocalMULT(const ArrayString& ioTabelas, const QString& TabelaDESTINO, const OpcoesTABELAlocal& Opcoes);
// The column list a local table would get (for the two routines above).
QList<ColunaLOCAL> rColunasTABELAlocal(const ArrayString& ioTabelas, const OpcoesTABELAlocal& Opcoes,
                                       bool VariasTABELAs);
// Indexes of a local table: a primary one on NumREGISTRO when it has none, one
// case-insensitive index per catalogue index, one per entry of IndicesTEMP (fields split
// at "," or ";"), which the catalogue also learns when it has no index on those fields.
// Failures end the routine silently; always true.
bool rCriarINDICEsLOCAL(const QString& NOMEdaTABELAsys, const QString& TabelaDESTINO, const ArrayString& IndicesTEMP);

// "Create ROLE SYSDBA" on server 1 when the system's kind is Firebird (it always fails on
// Firebird 3; the failure is ignored).
void rCreateROLE();
