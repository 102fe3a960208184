#pragma once
// What the dataset's own files share: the database kind of a connection, names as the
// database knows them, the reading of numbers and dates, and the form the dataset keeps
// a column's value in. Only the dataset's files include it.
#include "data/dataset.h"

#include <QStringList>
#include <QStringView>

class QSqlQuery;

namespace dataset_interno {

bool ehFIREBIRD(const QSqlDatabase& db);
bool ehSQLITE(const QSqlDatabase& db);
// A table or column name as the database knows it: Firebird keeps unquoted names in
// upper case, so the quoted form must be upper case too.
QString identificador(const QSqlDatabase& db, const QString& nome);
// A number written with the system's separators ("1.234,5") or with a point alone.
bool lerNUMERO(const QString& texto, double& valor);
bool lerDATA(const QString& texto, TDateTime& valor);
bool ehNUMERICO(TFieldType t);
// The type a SQLite value tells (SQLite keeps a type per value).
TFieldType tipoDOvalor(const QVariant& v);
// The value of a column in the form the dataset keeps.
QVariant normalizar(const QVariant& v, TFieldType tipo, bool fixo);
// Whether a statement gives back a single row rather than a cursor: INSERT, UPDATE,
// DELETE, MERGE ... RETURNING and EXECUTE PROCEDURE.
bool linhaUNICA(QStringView texto);
// Runs the prepared q; a write waits for a record another transaction holds no longer
// than EsperaTRAVAsys.
bool executarLIMITADO(QSqlQuery& q, const QSqlDatabase& db, const QString& texto);
bool executarLIMITADO(QSqlQuery& q, const QSqlDatabase& db, const QString& texto, bool);
// The failure of a statement on the connection, noted for the conflict and lost-connection
// checks (and, given the statement's text, the table a read could not read).
EDatabaseError falhaDOcomando(const QSqlError& erro, const QVariantList& valores, const QString& conexao,
                              const QString& texto = QString());
// Field names of an order or index, split at ";" or ",".
QStringList separarCAMPOs(const QString& campos);

}  // namespace dataset_interno
