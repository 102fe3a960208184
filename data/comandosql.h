#pragma once
// Statements built from field and value lists. A statement runs with its values bound
// (value k to the k-th ":name" marker of its text); where it must exist as text alone
// (a command file of the indirect access, a statement gathered into a block, the
// statement log) it is written out with its values by rEscreverCOMANDO, the one place
// that turns values into SQL literals:
//   text       'ANA'    (inner quotes doubled)
//   number     1234.56  (a point before the decimals, never an exponent)
//   date       '12/25/2024' on Firebird and SQL Server (month first, as they read it),
//              '25/12/2024' on the other kinds
//   no value   NULL
// Names written into a statement are plain identifiers only (rNomeSQLvalido).
#include "core/types.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

struct ComandoSQL {
  QString Texto;         // the statement, one ":name" marker per value
  QVariantList Valores;  // QString, qint32/qint64, double, QDate, or a typed null
  // A column the statement gives back where the database returns it in the same call
  // (Firebird: INSERT ... RETURNING); empty for none.
  QString CampoRETORNO;
  // How many of the first values are those of the row an INSERT or UPDATE writes: on
  // the libraries that send statements upper-cased they are upper-cased with it; the
  // values of a condition go as given.
  qsizetype ValoresDAlinha = 0;
  // Which of those values go as typed all the same: those of the columns kept as typed
  // (addresses, passwords and their hashes, paths: rUTILcampoCOMOdigitado).
  QList<qsizetype> ValoresCOMOdigitados;
};

// Notes in the statement which values of its row (value k for field k) go as typed.
void rValoresCOMOdigitados(ComandoSQL& Comando, const ArrayString& Campos);

// The literal of one value for a database kind; false for a value no literal is
// written for (bytes, times, a real that is no number).
bool rLiteralSQL(const QVariant& Valor, TTIPOsDADOs TipoDADOs, QString& Literal);
// The statement with every marker replaced by the literal of its value; false when a
// marker has no value or a value has no literal (the statement then exists only bound).
bool rEscreverCOMANDO(const QString& Texto, const QVariantList& Valores, TTIPOsDADOs TipoDADOs, QString& Resultado);
bool rEscreverCOMANDO(const ComandoSQL& Comando, TTIPOsDADOs TipoDADOs, QString& Resultado);

// Whether a name may be written into a statement: letters, digits, "_" and "$",
// beginning with a letter or "_", with at most one "." part ("fPedi.DB").
bool rNomeSQLvalido(const QString& Nome);

// The statement log: every statement the SQL services ran, queued or gathered, written
// out (newest last; the last 1000 are kept). A statement is written out when the log is
// read.
void rRegistrarCOMANDO(const QString& Texto);
void rRegistrarCOMANDO(const ComandoSQL& Comando, TTIPOsDADOs TipoDADOs);
QStringList rComandosREGISTRADOs();
void rLimparCOMANDOsREGISTRADOs();
