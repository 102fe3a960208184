#pragma once
// Firebird embedded: the program's own Firebird root, database creation and QIBASE
// connections.
//
// Several programs on one machine share a database file only when the embedded engine
// runs in SuperClassic mode, each process coordinating through the lock files of one
// lock folder. The installed default (Super) locks the file for the first process; the
// next one gets "Database already opened with engine instance, incompatible with
// current". So the program keeps a Firebird root of its own (firebird.conf with
// ServerMode = SuperClassic plus links to the installed files) and points FIREBIRD and
// FIREBIRD_LOCK at it before the client library is first used. Every program also makes
// the engine's process-shared mutexes (the lock table's among them) robust, so that one
// killed while holding one never stops the others (see the end of firebird.cpp).
//
// What Qt 6.4's QIBASE does on such a database (character set WIN1252, connection
// character set UTF8):
// - VARCHAR and CHAR come back as QString; CHAR(n) comes back padded with blanks to
//   4*n characters (the UTF8 byte width), so trim CHAR values.
// - Text BLOBs (memos) come back as QByteArray holding UTF-8 (the engine converts the
//   stored WIN1252 text); decode them with firebirdMemoText(). Bind memos as QString:
//   the engine converts UTF-8 to WIN1252 on the way in.
// - A character outside Windows-1252 is refused with a transliteration error (SQLCODE
//   -802, "Cannot transliterate character between character sets"); nothing is
//   stored. firebirdErrorText() turns it into a clear text.
// - Outside QSqlDatabase::transaction() every statement runs in a transaction of its
//   own: a statement that is not a select (DDL included) commits when it ends. A
//   select's transaction is a snapshot that lasts until the query is cleared, run
//   again or destroyed (finish() does not end it).
// - EXECUTE BLOCK and EXECUTE PROCEDURE count as selects: outside an explicit
//   transaction their changes commit only when the query is cleared, run again or
//   destroyed; until then other queries do not see them, and one that updates the same
//   rows waits about 10 s and fails with "update conflicts with concurrent update".
//   Clear the query right after running one.
// - Positional "?" binding works with int, qint64, double, QDate, QString and
//   QByteArray (BLOB SUB_TYPE 0 round-trips every byte); a null QVariant of a type
//   binds NULL. NUMERIC(p,s) comes back as double, BIGINT and COUNT(*) as qlonglong.
// - QSqlQuery::exec(text) runs EXECUTE BLOCK texts with local variables (":V") as
//   they are; Qt rewrites ":name" only when values are bound by name.
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace platform {

// Writes the Firebird root into `root` (created when missing): firebird.conf with
// ServerMode = SuperClassic, links to the installed Firebird files, and a private copy
// of the character-set library (the engine refuses to load that module through a
// link). Changes only what differs, so it is cheap to repeat; does not touch the
// environment.
bool buildFirebirdRoot(const QString& root, QString* error = nullptr);

// The lock folder used when prepareFirebird() is given none: one for the whole machine,
// "/tmp/kovamar-firebird", so that every program of every user opening one database
// file shares one set of lock tables (see platform/firebirdestacoes.h). Empty, with the
// reason, when it cannot be used safely.
QString defaultFirebirdLockFolder(QString* reason = nullptr);

// Builds the root "<folder>/firebird", makes the lock folder (mode 2770; a link, a
// folder anyone may write in or one of a user sharing no group is refused) and sets
// FIREBIRD and FIREBIRD_LOCK for this process and the programs it starts. Call it before
// the first connection. Calling it again with the same folders succeeds and changes
// nothing; other folders are refused once the process is prepared, because the client
// library reads the variables only once. When LC_CTYPE does not use UTF-8 (the C
// locale), it is switched to C.UTF-8: Firebird converts file names through it and fails
// on any accented path otherwise.
bool prepareFirebird(const QString& folder, QString* error = nullptr, const QString& lockFolder = QString());
// The prepared root and lock folder (canonical paths), empty before prepareFirebird().
QString firebirdRoot();
QString firebirdLockFolder();

// Creates a database file through the client library: page size 8192, default
// character set WIN1252, dialect 3. Fails when the file exists, lies on a network file
// system, or the process is not prepared. The embedded engine checks no password; user
// and password are still sent.
bool createFirebirdDatabase(const QString& file, const QString& user, const QString& password,
                            QString* error = nullptr);

// Opens a QIBASE connection named `connection` on `database` (a file path: no host
// means the embedded engine; "host[/port]:path" a Firebird server), client character
// set UTF8. Fails, leaving nothing behind, when the process is not prepared, the name
// is already in use, an embedded file lies on a network file system or the open fails
// (sqlError then gets the driver's error, when it gave one).
bool openFirebird(const QString& connection, const QString& database, const QString& user, const QString& password,
                  QString* error = nullptr, QSqlError* sqlError = nullptr);
// Closes the named connection and removes it. Queries on it must be gone.
void closeFirebird(const QString& connection);

// True when the database refused a character its character set lacks.
bool isTransliterationError(const QSqlError& error);
// True when a statement met another transaction's hold on a record: an update
// conflict, a deadlock, or a wait for a lock that ran out (see FirebirdWaitLimit).
bool isLockConflict(const QSqlError& error);
// True when the statement failed because the connection to the database is gone: the
// server went away or cannot be reached, the network failed, or the attachment or the
// file was shut down. Firebird's errors are told by the status codes of the client
// library (Qt 6.4's QIBASE keeps only the SQL code, -902 for these and for other failures
// alike, so the codes are noted when the driver asks for that SQL code); an error whose
// codes were not noted is told by the fixed lines of those codes' messages, quoted values
// left out. MySQL's client codes (2002, 2003, 2006, 2013, 2055) and PostgreSQL's SQLSTATE
// class 08 and 57P01-57P03 count too.
bool isConnectionLost(const QSqlError& error);
// True when the database refused the log-in (user name or password not accepted), by
// the same codes: Firebird's isc_login, MySQL's 1045, PostgreSQL's class 28.
bool isLoginRefused(const QSqlError& error);

// Bounds how long a statement on a Firebird connection may wait for a record another
// transaction holds: while the object lives, a statement still running after the given
// seconds is cancelled by the engine (and fails with a lock conflict, isLockConflict).
// Other connections and drivers are left alone. One watcher thread serves every limit.
class FirebirdWaitLimit {
public:
  FirebirdWaitLimit(const QSqlDatabase& db, int seconds);
  ~FirebirdWaitLimit();
  FirebirdWaitLimit(const FirebirdWaitLimit&) = delete;
  FirebirdWaitLimit& operator=(const FirebirdWaitLimit&) = delete;

private:
  quint64 ticket_ = 0;
};
// Two-phase commit over several Firebird connections: each one prepares its
// transaction (the first phase, where the database checks everything it checks at a
// commit, its commit triggers included), and only when all have prepared does each one
// commit. QIBASE keeps the client library's handle of a connection's transaction to
// itself, so the transaction is begun here: beginTransaction notes where the driver
// keeps that handle while it begins it. After prepareFirebirdTransaction the
// connection's commit() finishes the transaction and rollback() undoes it, as usual.
struct FirebirdTransaction {
  void* handle = nullptr;  // where the driver keeps the transaction's handle; null: unknown
};
// QSqlDatabase::transaction() on the connection; on a QIBASE connection `transaction`
// gets what the first phase needs (left empty on other drivers). Valid until that
// transaction ends.
bool beginTransaction(QSqlDatabase& db, FirebirdTransaction* transaction);
// The first phase on the transaction noted at its begin; false, with the database's
// reason, when it refuses or nothing was noted.
bool prepareFirebirdTransaction(const FirebirdTransaction& transaction, QString* error = nullptr);
// The number the database gave the transaction noted at its begin (what
// RDB$RECORD_VERSION holds in every row version it writes); 0 when it cannot be told.
qint64 firebirdTransactionId(const FirebirdTransaction& transaction);

// Runs the statements (structure changes and writes, no select) in one transaction of
// their own on the Firebird connection, beside whatever transaction the driver has open
// there, so that they are kept all together or not at all: the tables named in
// `reserved` (as the database names them) are taken for protected write as it begins, so
// that a transaction of another attachment writing them is waited for and none can write
// them until it ends; a wait for what another transaction holds (those tables, a table
// dropped that another attachment uses) gives up after lockWaitSeconds with a lock
// time-out (0 or less: no limit); and a refusal at its commit (an object in use, an
// object others depend on) rolls all of it back. False, with the database's error
// (isLockConflict tells a wait that ran out, isConnectionLost a connection that is gone),
// when anything was refused; nothing of it is kept then. Only when the connection was
// lost at the commit (the commit sent, its answer never come) may it have been kept, or
// be kept later: `lostCommit` then gets the transaction's number (0 otherwise).
bool runFirebirdTransaction(const QSqlDatabase& db, const QStringList& statements, const QStringList& reserved,
                            int lockWaitSeconds, QSqlError* error = nullptr, qint64* lostCommit = nullptr);

// A readable text for a failed statement: the database's own message, or for a
// transliteration error a sentence naming the characters of `values` (the texts that
// were sent) that Windows-1252 lacks.
QString firebirdErrorText(const QSqlError& error, const QVariantList& values = {});
// A memo value as QIBASE returns it (UTF-8 bytes) as text; other values as text.
QString firebirdMemoText(const QVariant& value);

// The type of one input parameter of a prepared statement, as the engine describes it.
struct FirebirdParameter {
  enum Kind { Other, Integer, Real };
  Kind kind = Other;
  int bytes = 0;  // storage of an integer: 2, 4 or 8 (a scaled numeric included)
  int scale = 0;  // decimals of a scaled numeric (NUMERIC(12,2): 2)
};
// The input parameters of a query prepared by QIBASE; false when the driver does not
// give them (another driver, a statement not prepared).
bool firebirdParameters(const QSqlQuery& query, QList<FirebirdParameter>& parameters);
// The engine's plan for a prepared QIBASE query ("PLAN (T INDEX (...))"); empty for
// another driver or when the engine gives none.
QString firebirdPlan(const QSqlQuery& query);
// What the engine says of the columns of an executed QIBASE select (count, and each
// one's type, scale, length, alias, table and column), as bytes that are equal exactly
// when the descriptions are; empty when the driver does not give them. Reading it asks
// nothing of the database, unlike the driver's record(), which looks up every scaled
// numeric column in the system tables.
QByteArray firebirdColumnsSignature(const QSqlQuery& query);

}  // namespace platform
