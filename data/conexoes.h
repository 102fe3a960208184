#pragma once
// One database connection per configured server (ServidoresSYS). The database kind of
// the server picks the driver: Firebird and InterBase the embedded Firebird engine
// (a file path with no host opens in-process), MySQL, PostgreSQL, SQL Server, Access and
// ODBC their Qt drivers, and the local kinds (SQLite, Paradox, DBF, the in-memory
// client dataset) SQLite. Every access library of the server uses this one connection.
//
// Transactions are kept per server: a begin never nests, and the flag of an open
// transaction belongs to the connection, not to any dataset.
#include "core/types.h"

#include <QSqlDatabase>
#include <QString>

// The name of server n's connection ("kovamarSERVIDOR1").
QString rNomeCONEXAO(qint32 NUMdoSERVIDOR);
// The Qt driver of a database kind ("QIBASE", "QSQLITE", ...).
QString rDriverDADOS(TTIPOsDADOs TipoDADOs);
// Whether the kind keeps its tables in a local SQLite file (or in memory).
bool rBancoLOCAL(TTIPOsDADOs TipoDADOs);
// The database the server's connection opens: DataBASEname, or DirDADOS +
// NOMEdoBDpadrao; for the local kinds ":memory:" (in-memory kind) or a file of the local
// folder when neither is set. "\" becomes "/".
QString rBancoDOservidor(const REGservidores& Servidor);

// Opens server n's connection as its record says (and records its name in the field of
// the server's access library). An open connection is kept. For Firebird the engine is
// prepared first when no one has (root under the local folder). False, with the reason,
// when it cannot open; nothing is left behind then. The stop routine closes it.
bool rConectarSERVIDOR(qint32 NUMdoSERVIDOR, QString* Erro = nullptr);
// Whether server n's connection is open.
bool rServidorCONECTADO(qint32 NUMdoSERVIDOR);
// Server n's connection (invalid when it was never opened).
QSqlDatabase rConexaoSERVIDOR(qint32 NUMdoSERVIDOR);
// Closes and forgets server n's connection; an open transaction is rolled back.
void rDesconectarBANCO(qint32 NUMdoSERVIDOR);
// rDesconectarBANCO of every server this layer opened.
void rDesconectarTODOSbancos();

// ---------------------------------------------------------------------------
// Transactions of a connection (by its name).

// Whether the connection is inside a transaction started here.
bool rEmTRANSACAO(const QString& Conexao);
// Starts a transaction (snapshot isolation on Firebird); false when it cannot or when
// one is open already.
bool rIniciarTRANSACAO(const QString& Conexao);
// Commits / rolls back the open transaction; false when none is open or it fails.
bool rConfirmarTRANSACAO(const QString& Conexao);
bool rDesfazerTRANSACAO(const QString& Conexao);
