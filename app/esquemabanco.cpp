/*
 * Reads one table's description from a server's database. rLerTABELAbanco checks the name and the
 * connection, then picks a reader by the server's kind: lerFIREBIRD queries the system tables in
 * one statement, lerDRIVER asks the Qt driver. Both fill a TabelaBANCO with upper-case names, so
 * callers look columns and indexes up in upper case. Failed statements are noted through
 * rAnotarFALHAsql, and rFalhaERAtabelaAUSENTE compares failure marks to tell an absent table from
 * an unread one.
 */
#include "app/esquemabanco.h"

#include "app/logesquema.h"
#include "core/arquivos/inifiles.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "data/comandosql.h"
#include "data/conexoes.h"

#include <QLoggingCategory>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

Q_LOGGING_CATEGORY(lcEsquema, "kovamar.esquema")

namespace {

bool ehFIREBIRD(TTIPOsDADOs t) { return t == IsFireBIRD || t == IsInterBASE; }

// A number outside ServidoresSYS falls back to the system-wide kind instead of indexing past the
// list.
TTIPOsDADOs tipoDOservidor(qint32 n) {
  return n >= 0 && n < ServidoresSYS.size() ? ServidoresSYS[n].TipoDADOs : TipoDADOsSYS;
}

// The driver's type of a Firebird column from its system-table description.
QMetaType tipoFIREBIRD(qint32 tipo, qint32 escala) {
  switch (tipo) {
  case 7:  // SMALLINT
  case 8:  // INTEGER
    // A negative scale means a decimal kept as a scaled integer: scale -2 gives Double, scale 0
    // stays Int.
    return escala < 0 ? QMetaType(QMetaType::Double) : QMetaType(QMetaType::Int);
  case 16:  // BIGINT
    return escala < 0 ? QMetaType(QMetaType::Double) : QMetaType(QMetaType::LongLong);
  case 10:  // FLOAT
  case 11:  // D_FLOAT
  case 27:  // DOUBLE PRECISION
    return QMetaType(QMetaType::Double);
  case 12: return QMetaType(QMetaType::QDate);
  case 13: return QMetaType(QMetaType::QTime);
  case 35: return QMetaType(QMetaType::QDateTime);
  case 14:  // CHAR
  case 37:  // VARCHAR
    return QMetaType(QMetaType::QString);
  case 23:  // BOOLEAN
    return QMetaType(QMetaType::Bool);
  case 261:  // BLOB
    return QMetaType(QMetaType::QByteArray);
  // An unlisted type gives an invalid QMetaType; the column is still recorded, so its presence can
  // be relied on but not its type.
  default: return QMetaType();
  }
}

// One statement for the table, its columns and its indexes: outside a transaction each
// statement starts and commits one of its own, a write of the database header each time.
TabelaBANCO lerFIREBIRD(const QSqlDatabase& db, const QString& relacao) {
  TabelaBANCO t;
  QSqlQuery q(db);
  q.setForwardOnly(true);
  // The first value tags each row: 0 the table itself, 1 a column, 2 an index. The casts in the
  // first branch give the union's columns their types, and the NULLs keep the three branches
  // equally wide.
  q.prepare(QStringLiteral(
      "SELECT 0, CAST(NULL AS VARCHAR(63) CHARACTER SET UNICODE_FSS), CAST(NULL AS SMALLINT), "
      "CAST(NULL AS SMALLINT), CAST(NULL AS SMALLINT), CAST(NULL AS SMALLINT) FROM RDB$RELATIONS "
      "WHERE RDB$RELATION_NAME = ? "
      "UNION ALL SELECT 1, TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, F.RDB$FIELD_SUB_TYPE, F.RDB$CHARACTER_LENGTH, "
      "F.RDB$FIELD_SCALE FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
      "WHERE RF.RDB$RELATION_NAME = ? "
      "UNION ALL SELECT 2, TRIM(RDB$INDEX_NAME), NULL, NULL, NULL, NULL FROM RDB$INDICES "
      "WHERE RDB$RELATION_NAME = ?"));
  // The placeholders are positional, one per branch, and all three take the same table name.
  for (int i = 0; i < 3; ++i) q.addBindValue(relacao);
  if (!q.exec()) {
    rAnotarFALHAsql(q.lastError(), db.connectionName());
    return t;
  }
  // Rows gather in a separate record so that an error halfway can return the empty t, never a
  // partial list of columns.
  TabelaBANCO lida;
  while (q.next()) {
    switch (q.value(0).toInt()) {
    case 0: lida.Existe = true; break;
    case 1: {
      ColunaBANCO c;
      c.Nome = q.value(1).toString().trimmed().toUpper();
      const qint32 tipo = q.value(2).toInt();
      c.Tipo = tipoFIREBIRD(tipo, q.value(5).toInt());
      c.SubTIPO = q.value(3).toInt();
      // Only CHAR and VARCHAR (14 and 37) carry a size in characters; other types keep 0.
      if (tipo == 14 || tipo == 37) c.Tamanho = q.value(4).toInt();
      lida.Colunas.insert(c.Nome, c);
      break;
    }
    default: lida.Indices << q.value(1).toString().trimmed().toUpper(); break;
    }
  }
  // A row that could not be read leaves the table unknown, as a failed statement does, and
  // is noted: whoever builds on the answer can tell it from "no such table".
  if (q.lastError().isValid()) {
    rAnotarFALHAsql(q.lastError(), db.connectionName());
    return t;
  }
  if (!lida.Existe) return t;
  return lida;
}

TabelaBANCO lerDRIVER(const QSqlDatabase& db, const QString& nome) {
  TabelaBANCO t;
  QString real;
  // Finds the name as the database spells it; that spelling is what the record and the index query
  // below are given.
  for (const QString& n : db.tables())
    if (n.compare(nome, Qt::CaseInsensitive) == 0) real = n;
  if (real.isEmpty()) return t;
  t.Existe = true;
  const QSqlRecord r = db.record(real);
  for (int i = 0; i < r.count(); ++i) {
    ColunaBANCO c;
    c.Nome = r.fieldName(i).toUpper();
    c.Tipo = r.field(i).metaType();
    // A driver may report -1 for an unknown length, which becomes 0 here.
    if (c.Tipo.id() == QMetaType::QString) c.Tamanho = qMax(0, r.field(i).length());
    t.Colunas.insert(c.Nome, c);
  }
  // The driver's record has no indexes: a SQLite store lists them in its own catalogue.
  if (db.driverName() == QLatin1String("QSQLITE")) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("Select name From sqlite_master Where type = 'index' And tbl_name = ? Collate NoCase"));
    q.addBindValue(real);
    // The list includes the automatic indexes SQLite makes for UNIQUE and primary keys. If it
    // fails, the table is still returned with its columns, and the noted failure is the only sign.
    if (q.exec())
      while (q.next()) t.Indices << q.value(0).toString().toUpper();
    if (q.lastError().isValid()) rAnotarFALHAsql(q.lastError(), db.connectionName());
  }
  return t;
}

}  // namespace

TabelaBANCO rLerTABELAbanco(qint32 NUMdoSERVIDOR, const QString& NOMEdaTABELA) {
  if (!rNomeSQLvalido(NOMEdaTABELA)) return {};
  // A closed or invalid connection returns an empty answer without noting a failure, which is why
  // rFalhaERAtabelaAUSENTE asks about the connection separately.
  const QSqlDatabase db = rConexaoSERVIDOR(NUMdoSERVIDOR);
  if (!db.isValid() || !db.isOpen()) return {};
  const QString nome = rUTILsemEXTENSAO(NOMEdaTABELA);
  // Firebird stores unquoted names in upper case and the system tables are matched exactly, hence
  // toUpper; lerDRIVER compares without regard to case.
  return ehFIREBIRD(tipoDOservidor(NUMdoSERVIDOR)) ? lerFIREBIRD(db, nome.toUpper()) : lerDRIVER(db, nome);
}

bool rFalhaERAtabelaAUSENTE(qint32 NUMdoSERVIDOR, const QString& NOMEdaTABELA, quint64 Marca) {
  // Marked before the catalogue is read, so a failure of that read counts as new, while the
  // earlier one being judged does not.
  const quint64 antes = rMarcaFALHAS();
  const bool conectado = rServidorCONECTADO(NUMdoSERVIDOR);
  const TabelaBANCO t = rLerTABELAbanco(NUMdoSERVIDOR, NOMEdaTABELA);
  if (!conectado || rFalhouDESDE(antes) || t.Existe) return false;
  rFalhaSUPERADA(Marca);
  return true;
}

// False does not prove absence: an unread table answers the same.
bool rTabelaEXISTEbanco(qint32 NUMdoSERVIDOR, const QString& NOMEdaTABELA) {
  return rLerTABELAbanco(NUMdoSERVIDOR, NOMEdaTABELA).Existe;
}

bool rEsquemaALARGAtexto(TTIPOsDADOs TipoDADOs) {
  return TipoDADOs == IsFireBIRD || TipoDADOs == IsInterBASE || TipoDADOs == IsMySQL;
}

bool rEsquemaTEXTOsemLIMITE(TTIPOsDADOs TipoDADOs) { return rBancoLOCAL(TipoDADOs); }
