// The table side of a dataset: its select, orders and indexes, creating it from field
// definitions, and writing changes back by key.
#include "data/dataset.h"
#include "data/datasetinterno.h"

#include "data/conexoes.h"

#include "core/texto/textcase.h"
#include "platform/firebird.h"

#include <algorithm>
#include <utility>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace dataset_interno;

namespace {

// "NOME DESC" -> ("NOME", " DESC").
QString campoDAordem(const QString& item, QString& direcao) {
  // Blanks are collapsed first, so "NOME   desc" still splits in two and gives "NOME" with "
  // DESC". Only an item of exactly two words can carry a direction; anything else yields its first
  // word and an empty direction.
  const QStringList p = item.simplified().split(u' ');
  direcao.clear();
  if (p.size() == 2 && (p[1].compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0 ||
                        p[1].compare(QLatin1String("ASC"), Qt::CaseInsensitive) == 0))
    direcao = u' ' + p[1].toUpper();
  return p.value(0);
}

}  // namespace

namespace dataset_interno {

// Empty pieces are dropped: "A; B,,C" gives A, B and C. A direction stays with its field ("NOME
// DESC" is one item), and campoDAordem takes it off later.
QStringList separarCAMPOs(const QString& campos) {
  QStringList r;
  for (const QString& c : campos.split(QRegularExpression(QStringLiteral("[;,]")), Qt::SkipEmptyParts))
    if (!c.trimmed().isEmpty()) r << c.trimmed();
  return r;
}

}  // namespace dataset_interno

// Builds the select from the table, the filter and the order. It can raise, because an order given
// by index name may have to be looked up in the database here.
QString TDataSet::textoDAtabela() const {
  const QSqlDatabase db = banco();
  QString texto = QStringLiteral("SELECT * FROM ") + identificador(db, TableName);
  // Filter goes into the statement as written, so it has to be a condition in the SQL of the
  // connected database, with names already in the form that database accepts.
  if (Filtered && !Filter.trimmed().isEmpty()) texto += QStringLiteral(" WHERE ") + Filter.trimmed();
  QStringList ordem;
  // The fields SetIndexName has just read serve the open that follows it; any later
  // open reads them again.
  QStringList itens = std::exchange(indiceLIDO_, {});
  // Explicit fields win over an index name. With neither set, separarCAMPOs gets an empty text,
  // the list stays empty and the select has no ORDER BY. The const_cast is there because
  // camposDOindice is not const.
  if (itens.isEmpty())
    itens = indexCAMPOs_.isEmpty() && !indexNAME_.isEmpty() ? const_cast<TDataSet*>(this)->camposDOindice(indexNAME_)
                                                            : separarCAMPOs(indexCAMPOs_);
  for (const QString& item : itens) {
    QString direcao;
    // The direction comes off before the name is quoted; otherwise "NOME DESC" would be quoted
    // whole and taken for one column's name.
    const QString campo = campoDAordem(item, direcao);
    ordem << identificador(db, campo) + direcao;
  }
  if (!ordem.isEmpty()) texto += QStringLiteral(" ORDER BY ") + ordem.join(QStringLiteral(", "));
  return texto;
}

// ---------------------------------------------------------------------------
// Indexes

void TDataSet::SetIndexName(const QString& nome) {
  // The old order is kept so that an unknown index leaves the dataset as it was. The name is
  // checked only when a connection is named; without one it is accepted here and looked up when
  // the select is built.
  const QString antes = indexNAME_, antesCAMPOs = indexCAMPOs_;
  indexNAME_ = nome.trimmed();
  indexCAMPOs_.clear();
  indiceLIDO_.clear();
  if (!indexNAME_.isEmpty() && !conexao_.isEmpty()) {
    try {
      // Looked up before reordenar, so a bad name raises while the loaded rows are still in place.
      indiceLIDO_ = camposDOindice(indexNAME_);
    } catch (...) {
      indexNAME_ = antes;
      indexCAMPOs_ = antesCAMPOs;
      throw;
    }
  }
  reordenar();
}

// Index name and field list exclude each other: each setter clears the other's value. The fields
// are not checked here; a wrong one shows up when the database runs the select.
void TDataSet::SetIndexFieldNames(const QString& campos) {
  indexCAMPOs_ = campos.trimmed();
  indexNAME_.clear();
  indiceLIDO_.clear();
  reordenar();
}

// On a closed dataset, one being edited or one with its own SQL nothing is read: the new order
// just waits for the next open of the table.
void TDataSet::reordenar() {
  // An open table is read again in the new order, from its first row.
  if (!Active() || estado_ != dsBrowse || TableName.trimmed().isEmpty() || !SQL.trimmed().isEmpty()) return;
  DisableControls();
  reabrir();
  EnableControls();
}

// Gives the order's fields joined by ";". Unlike SetIndexName it does not raise: an index that
// cannot be found gives an empty text, the same as no order at all.
QString TDataSet::IndexFields() const {
  if (!indexCAMPOs_.isEmpty()) return separarCAMPOs(indexCAMPOs_).join(u';');
  if (indexNAME_.isEmpty()) return QString();
  try {
    return const_cast<TDataSet*>(this)->camposDOindice(indexNAME_).join(u';');
  } catch (...) {
    return QString();
  }
}

// The index exists only in this dataset's memory; no statement is sent to the database. A name
// already added, in whatever case, gets the new fields instead of a second entry.
void TDataSet::AddIndex(const QString& nome, const QString& campos) {
  indiceLIDO_.clear();
  for (TIndexDef& d : indicesADICIONADOs_) {
    if (d.Name.compare(nome, Qt::CaseInsensitive) == 0) {
      d.Fields = separarCAMPOs(campos).join(u';');
      return;
    }
  }
  indicesADICIONADOs_ << TIndexDef{nome.trimmed(), separarCAMPOs(campos).join(u';')};
}

// The database's indexes come first, then those of AddIndex. The queries give one row per indexed
// column, sorted by index and position: rows (IX1, A), (IX1, B), (IX2, C) become IX1 with "A;B"
// and IX2 with "C".
QList<TIndexDef> TDataSet::IndexDefs() {
  QList<TIndexDef> r;
  const QSqlDatabase db = banco();
  QSqlQuery q(db);
  if (ehFIREBIRD(db)) {
    // Firebird's system tables pad names with blanks, hence the TRIM. The sort by segment position
    // keeps the columns in the order the index has them.
    q.prepare(
        QStringLiteral("SELECT TRIM(I.RDB$INDEX_NAME), TRIM(S.RDB$FIELD_NAME) FROM RDB$INDICES I "
                       "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = I.RDB$INDEX_NAME "
                       "WHERE I.RDB$RELATION_NAME = ? ORDER BY I.RDB$INDEX_NAME, S.RDB$FIELD_POSITION"));
    // Compared as a value, not as a quoted name, so the upper case that identificador would give
    // has to be applied by hand.
    q.addBindValue(rUTILmaiusculo(TableName.trimmed()));
  } else if (ehSQLITE(db)) {
    q.prepare(
        QStringLiteral("SELECT L.name, I.name FROM pragma_index_list(?) L, pragma_index_info(L.name) I "
                       "ORDER BY L.name, I.seqno"));
    q.addBindValue(TableName.trimmed());
  }
  // For any other kind of database nothing was prepared, the query text is empty, and only the
  // added indexes are returned.
  if (!q.lastQuery().isEmpty() && q.exec()) {
    while (q.next()) {
      const QString nome = q.value(0).toString().trimmed();
      // Comparing with the last entry alone is enough because the rows arrive sorted by index
      // name; without that sort one index would be split over several entries.
      if (r.isEmpty() || r.last().Name != nome) r << TIndexDef{nome, QString()};
      r.last().Fields +=
          (r.last().Fields.isEmpty() ? QString() : QStringLiteral(";")) + q.value(1).toString().trimmed();
    }
  }
  // A list that could not be read is not "no indexes": whoever builds on it is told.
  if (!q.lastQuery().isEmpty() && q.lastError().isValid()) rAnotarFALHAsql(q.lastError(), conexao_);
  return r + indicesADICIONADOs_;
}

// Added indexes are searched first, which spares the query on the database and lets them take
// precedence over a database index of the same name. IndexDefs does not raise on a failed query,
// so that case also ends in the "not found" error here.
QStringList TDataSet::camposDOindice(const QString& nome) {
  for (const TIndexDef& d : std::as_const(indicesADICIONADOs_))
    if (d.Name.compare(nome, Qt::CaseInsensitive) == 0) return separarCAMPOs(d.Fields);
  for (const TIndexDef& d : IndexDefs())
    if (d.Name.compare(nome.trimmed(), Qt::CaseInsensitive) == 0) return separarCAMPOs(d.Fields);
  throw EDatabaseError(QStringLiteral("Índice '%1' não encontrado na tabela %2").arg(nome, TableName));
}

// ---------------------------------------------------------------------------
// Creating a table from FieldDefs

void TDataSet::CreateDataSet() {
  if (TableName.trimmed().isEmpty() || FieldDefs.isEmpty())
    throw EDatabaseError(QStringLiteral("Não há tabela ou campos para criar"));
  const QSqlDatabase db = banco();
  const bool fb = ehFIREBIRD(db);
  QStringList colunas;
  for (const TFieldDef& d : std::as_const(FieldDefs)) {
    QString tipo;
    switch (d.DataType) {
    case ftSmallint: tipo = QStringLiteral("SMALLINT"); break;
    case ftInteger: tipo = QStringLiteral("INTEGER"); break;
    case ftLargeint: tipo = QStringLiteral("BIGINT"); break;
    case ftFloat:
      // The scale is capped at 17 so that one of the 18 digits stays before the point: Decimais 20
      // gives NUMERIC(18,17). Without decimals the column is a plain double.
      tipo = d.Decimais > 0 ? QStringLiteral("NUMERIC(18,%1)").arg(qMin(d.Decimais, 17))
                            : QStringLiteral("DOUBLE PRECISION");
      break;
    case ftBoolean: tipo = QStringLiteral("BOOLEAN"); break;
    case ftDate: tipo = QStringLiteral("DATE"); break;
    case ftTime: tipo = QStringLiteral("TIME"); break;
    case ftDateTime: tipo = QStringLiteral("TIMESTAMP"); break;
    case ftMemo: tipo = fb ? QStringLiteral("BLOB SUB_TYPE 1") : QStringLiteral("TEXT"); break;
    case ftBlob: tipo = fb ? QStringLiteral("BLOB SUB_TYPE 0") : QStringLiteral("BLOB"); break;
    // Texts and any kind not listed above become VARCHAR. A Size of 0 would be refused by
    // Firebird, so the length is at least 1.
    default: tipo = QStringLiteral("VARCHAR(%1)").arg(qMax(1, d.Size)); break;
    }
    // Columns get only a name and a type. No primary key is declared, so changes to such a table
    // depend on the fallbacks of camposCHAVEdoBANCO.
    colunas << identificador(db, d.Name) + u' ' + tipo;
  }
  QSqlQuery q(db);
  if (!q.exec(
          QStringLiteral("CREATE TABLE %1 (%2)").arg(identificador(db, TableName), colunas.join(QStringLiteral(", ")))))
    throw falhaDOcomando(q.lastError(), {}, conexao_);
}

// ---------------------------------------------------------------------------
// Changes of a table dataset

namespace {

// The condition that picks one row out of a table: its key (name and value pairs, "?"
// for each value, NULL compared as such). A table without a primary key falls back on
// its record number or identifier, and a row that has none shares that emptiness with
// every other such row: it is then picked by all its values (Todos), and only when no
// other row has the same ones; otherwise the change is refused and nothing is written.
QString condicaoDAlinha(const QSqlDatabase& db, const QString& Tabela, const QList<QPair<QString, QVariant>>& Chave,
                        const QList<QPair<QString, QVariant>>& Todos, QVariantList& Valores) {
  // In SQL "= NULL" matches no row, so a null becomes IS NULL and adds no value. Pairs A=1 and
  // B=null give "A = ? AND B IS NULL" with the single value 1, keeping markers and values in step.
  const auto condicao = [&db](const QList<QPair<QString, QVariant>>& pares, QVariantList& vals) {
    QStringList conds;
    for (const auto& [nome, valor] : pares) {
      if (valor.isNull()) {
        conds << identificador(db, nome) + QStringLiteral(" IS NULL");
      } else {
        conds << identificador(db, nome) + QStringLiteral(" = ?");
        vals << valor;
      }
    }
    return conds.join(QStringLiteral(" AND "));
  };
  bool nula = false;
  for (const auto& par : Chave) nula = nula || par.second.isNull();
  // A key without nulls is used as it is, and so is one of a table with a primary key. The primary
  // key is looked up only when the key has a null.
  if (!nula || db.primaryIndex(ehFIREBIRD(db) ? rUTILmaiusculo(Tabela.trimmed()) : Tabela.trimmed()).count() > 0)
    return condicao(Chave, Valores);

  // Collected apart from Valores, which may already hold the SET values of an UPDATE; the count
  // below must be bound to the condition's values alone.
  QVariantList vals;
  const QString texto = condicao(Todos, vals);
  QSqlQuery q(db);
  q.setForwardOnly(true);
  bool ok = q.prepare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(identificador(db, Tabela), texto));
  for (const QVariant& v : std::as_const(vals)) q.addBindValue(v);
  ok = ok && q.exec() && q.next();
  if (!ok) throw falhaDOcomando(q.lastError(), vals, db.connectionName());
  const qint64 iguais = q.value(0).toLongLong();
  // A count of zero passes: Post finds out from the number of affected rows that the row is gone.
  if (iguais > 1)
    throw EDatabaseError(QStringLiteral("O registro não pode ser identificado: %1 registros da tabela %2 têm os "
                                        "mesmos valores e nenhum número de registro; nada foi alterado")
                             .arg(iguais)
                             .arg(Tabela.trimmed()));
  // Appended after what the caller put there, as the WHERE markers come after the SET markers.
  Valores << vals;
  return texto;
}

}  // namespace

// Changes need an open dataset that reads a table by name; one with its own SQL text is refused,
// since there is no single table to write back to.
void TDataSet::exigirTABELA(const char* operacao) const {
  if (!Active()) throw EDatabaseError(QStringLiteral("O conjunto de dados não está aberto"));
  if (!SQL.trimmed().isEmpty() || TableName.trimmed().isEmpty())
    throw EDatabaseError(QStringLiteral("%1: o conjunto de dados não pode ser alterado").arg(QLatin1String(operacao)));
}

// The key is asked of the database once per load; carregar clears the cache together with the
// fields it refers to.
QStringList TDataSet::camposCHAVE() {
  if (chaveCACHE_.isEmpty()) chaveCACHE_ = camposCHAVEdoBANCO();
  return chaveCACHE_;
}

// Tries the primary key, then a record number or identifier column, then all columns but blobs and
// memos. Each name returned belongs to a loaded field, which is why Post and Delete use
// FindField's result without testing it for null.
QStringList TDataSet::camposCHAVEdoBANCO() {
  const QSqlDatabase db = banco();
  QStringList chave;
  const QSqlIndex pk = db.primaryIndex(ehFIREBIRD(db) ? rUTILmaiusculo(TableName.trimmed()) : TableName.trimmed());
  for (int i = 0; i < pk.count(); ++i)
    if (FindField(pk.fieldName(i))) chave << pk.fieldName(i);
  if (!chave.isEmpty()) return chave;
  for (const char* c : {"NumREGISTRO", "IdentificadorUNIVERSAL"})
    if (FindField(QLatin1String(c))) return {QLatin1String(c)};
  for (TField* f : std::as_const(camposLISTA_))
    if (f->DataType != ftBlob && f->DataType != ftMemo) chave << f->FieldName;
  return chave;
}

// A pending edit is posted first, and if that raises no insert begins. The new buffer has one null
// per field, placed by index_; linhas_ and the current position stay as they are until Post.
void TDataSet::Append() {
  exigirTABELA("Append");
  if (estado_ != dsBrowse) Post();
  edicao_ = QVector<QVariant>(campos_.size());
  original_.clear();
  estado_ = dsInsert;
  avisar();
}

// Calling it again during an edit or insert keeps the values typed so far. On an empty dataset
// there is no row to change, so it starts an insert.
void TDataSet::Edit() {
  exigirTABELA("Edit");
  if (estado_ == dsEdit || estado_ == dsInsert) return;
  if (linhas_.isEmpty()) {
    Append();
    return;
  }
  // Two copies are kept: original_ finds the row in the database and tells which columns changed,
  // edicao_ takes the new values.
  original_ = linhas_.linha(atual_);
  edicao_ = original_;
  estado_ = dsEdit;
}

// Edits live only in edicao_, so dropping the buffers is enough; the rows in linhas_ were not
// touched.
void TDataSet::Cancel() {
  if (estado_ != dsEdit && estado_ != dsInsert) return;
  edicao_.clear();
  original_.clear();
  estado_ = dsBrowse;
  avisar();
}

// Writes the buffer to the database and only then to linhas_. A failure raises before the rows or
// the state change, so the dataset remains in edit or insert with the typed values.
void TDataSet::Post() {
  if (estado_ != dsEdit && estado_ != dsInsert) return;
  // The row's key, and every column it can be compared by, as name and value pairs.
  const auto paresCHAVE = [this](const QVector<QVariant>& linha) {
    QList<QPair<QString, QVariant>> r;
    for (const QString& c : camposCHAVE()) {
      const TField* f = FindField(c);
      r << qMakePair(f->FieldName, linha[f->index_]);
    }
    return r;
  };
  const auto paresTODOS = [this](const QVector<QVariant>& linha) {
    QList<QPair<QString, QVariant>> r;
    for (const TField* f : std::as_const(camposLISTA_))
      if (f->DataType != ftBlob && f->DataType != ftMemo) r << qMakePair(f->FieldName, linha[f->index_]);
    return r;
  };
  const QSqlDatabase db = banco();
  const QString tabela = identificador(db, TableName);
  QSqlQuery q(db);
  if (estado_ == dsInsert) {
    QStringList colunas, marcas;
    QVariantList valores;
    for (const auto& f : campos_) {
      // Null columns are left out so that the database's own defaults apply to them; if every
      // column is null the insert becomes DEFAULT VALUES.
      if (edicao_[f->index_].isNull()) continue;
      colunas << identificador(db, f->FieldName);
      marcas << QStringLiteral("?");
      valores << edicao_[f->index_];
    }
    QString texto = colunas.isEmpty()
                        ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(tabela)
                        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(tabela, colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
    QStringList todas;
    for (const auto& f : campos_) todas << identificador(db, f->FieldName);
    const bool fb = ehFIREBIRD(db);
    // Brings back the row as stored, with values filled by defaults or triggers. The columns are
    // listed in field order, so index_ also locates each one in the result.
    if (fb) texto += QStringLiteral(" RETURNING ") + todas.join(QStringLiteral(", "));
    bool ok = q.prepare(texto);
    for (const QVariant& v : std::as_const(valores)) q.addBindValue(v);
    ok = ok && executarLIMITADO(q, db, texto);
    if (!ok) throw falhaDOcomando(q.lastError(), valores, conexao_);
    // The typed values stand when the row cannot be read back.
    QVector<QVariant> nova = edicao_;
    if (fb && q.next()) {
      for (const auto& f : campos_) nova[f->index_] = normalizar(q.value(f->index_), f->DataType, f->fixo_);
    } else if (ehSQLITE(db)) {
      // SQLite's row is read again by its rowid. The insert has already happened by then, so a
      // failure of this read is noted rather than raised.
      const QVariant id = q.lastInsertId();
      QSqlQuery r(db);
      r.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(todas.join(QStringLiteral(", ")), tabela));
      r.addBindValue(id);
      if (r.exec() && r.next())
        for (const auto& f : campos_) nova[f->index_] = normalizar(r.value(f->index_), f->DataType, f->fixo_);
      else if (r.lastError().isValid())
        rAnotarFALHAsql(r.lastError(), conexao_);
    }
    q.finish();
    q.clear();
    // The new row goes to the end of the buffer whatever the order in force; its sorted place
    // comes with the next open.
    linhas_.append(nova);
    atual_ = qint32(linhas_.size()) - 1;
  } else {
    QStringList sets;
    QVariantList valores;
    for (const auto& f : campos_) {
      const QVariant& novo = edicao_[f->index_];
      const QVariant& velho = original_[f->index_];
      // A null and an empty value can compare equal, so the null state is compared too: going from
      // NULL to an empty text is a change to be written.
      if (novo == velho && novo.isNull() == velho.isNull()) continue;
      sets << identificador(db, f->FieldName) + QStringLiteral(" = ?");
      valores << novo;
    }
    // With nothing changed no statement is sent and the edit simply ends.
    if (!sets.isEmpty()) {
      // condicaoDAlinha adds its values to valores behind the new ones. Changing NOME to 'X' in
      // the row with key NUM 5 gives "SET NOME = ? WHERE NUM = ?" with 'X' and 5. The key comes
      // from original_, so a changed key column still finds its row.
      const QString texto =
          QStringLiteral("UPDATE %1 SET %2 WHERE %3")
              .arg(tabela, sets.join(QStringLiteral(", ")),
                   condicaoDAlinha(db, TableName, paresCHAVE(original_), paresTODOS(original_), valores));
      bool ok = q.prepare(texto);
      for (const QVariant& v : std::as_const(valores)) q.addBindValue(v);
      ok = ok && executarLIMITADO(q, db, texto);
      if (!ok) throw falhaDOcomando(q.lastError(), valores, conexao_);
      if (q.numRowsAffected() == 0)
        throw EDatabaseError(QStringLiteral("O registro não foi encontrado para alteração"));
    }
    // Unlike an insert, an update is not read back: the buffer gets the typed values, and anything
    // a trigger altered appears at the next open.
    linhas_.replace(atual_, edicao_);
  }
  edicao_.clear();
  original_.clear();
  estado_ = dsBrowse;
  bof_ = atual_ == 0;
  eof_ = false;
  avisar();
}

// Posicoes must be in ascending order without repeats: its last item is taken as the highest, and
// the binary search below needs porCHAVE sorted. A pending edit is dropped, not posted.
void TDataSet::DeleteLINHAS(const QList<qint32>& Posicoes) {
  exigirTABELA("Delete");
  if (estado_ != dsBrowse) Cancel();
  if (Posicoes.isEmpty()) return;
  // Worked out now, because the size of linhas_ changes as rows leave.
  const bool ultimaSAIU = Posicoes.last() == linhas_.size() - 1;
  const QSqlDatabase db = banco();
  // Rows whose key is one column holding a value are deleted by groups of keys; a key
  // shared by several rows is deleted once, as the first delete of one of them would.
  // Small groups: the engine's cost per key grows with the length of the list.
  constexpr qsizetype PorGRUPO = 32;
  const QStringList chave = camposCHAVE();
  // A key of several columns leaves campo null, which sends every row to the one-by-one path.
  const TField* campo = chave.size() == 1 ? FindField(chave.first()) : nullptr;
  QList<qint32> porCHAVE, sozinhas;
  QVariantList chaves;
  for (qint32 l : Posicoes) {
    if (l < 0 || l >= linhas_.size()) continue;
    const QVariant* linha = linhas_[l];
    if (campo && !linha[campo->index_].isNull()) {
      porCHAVE << l;
      chaves << linha[campo->index_];
    } else {
      sozinhas << l;
    }
  }
  if (!chaves.isEmpty()) {
    const QString inicio = QStringLiteral("DELETE FROM %1 WHERE %2 IN (")
                               .arg(identificador(db, TableName), identificador(db, campo->FieldName));
    QString texto;
    QSqlQuery q(db);
    for (qsizetype de = 0; de < chaves.size(); de += PorGRUPO) {
      const QVariantList grupo = chaves.mid(de, PorGRUPO);
      // Three keys give "IN (?,?,?)": the repeated "?," less its last comma.
      const QString este = inicio + QStringLiteral("?,").repeated(grupo.size()).chopped(1) + u')';
      // Only a change in the group's size prepares again: 70 keys run as 32, 32 and 6, with two
      // prepares.
      if (este != texto) {
        texto = este;
        if (!q.prepare(texto)) throw falhaDOcomando(q.lastError(), grupo, conexao_);
      }
      for (qsizetype k = 0; k < grupo.size(); ++k) q.bindValue(int(k), grupo[k]);
      if (!executarLIMITADO(q, db, texto)) throw falhaDOcomando(q.lastError(), grupo, conexao_);
    }
  }
  // The rows leave the buffer only after every group has run; a failure above leaves linhas_
  // whole.
  linhas_.removeAll(porCHAVE);
  // The others one by one, from the last, at their places among the rows left.
  for (qsizetype k = sozinhas.size() - 1; k >= 0; --k) {
    // The position less the removed rows that stood before it. With porCHAVE 2 and 5 and sozinhas
    // 4 and 7, row 7 is now at 5 and row 4 at 3; going from the last, removing 5 does not move 3.
    const qint32 antes = qint32(std::lower_bound(porCHAVE.cbegin(), porCHAVE.cend(), sozinhas[k]) - porCHAVE.cbegin());
    atual_ = sozinhas[k] - antes;
    Delete();
  }
  atual_ = qint32(linhas_.size()) - 1;
  bof_ = atual_ <= 0;
  eof_ = linhas_.isEmpty() || !ultimaSAIU;
  avisar();
}

// During an insert it only discards the new row, which the database does not have yet. During an
// edit the changes are dropped and the stored row is deleted.
void TDataSet::Delete() {
  exigirTABELA("Delete");
  if (estado_ == dsInsert) {
    Cancel();
    return;
  }
  if (estado_ == dsEdit) Cancel();
  if (linhas_.isEmpty()) throw EDatabaseError(QStringLiteral("Não há registro para excluir"));
  // The row's key, and every column it can be compared by, as name and value pairs.
  const auto paresCHAVE = [this](const QVector<QVariant>& linha) {
    QList<QPair<QString, QVariant>> r;
    for (const QString& c : camposCHAVE()) {
      const TField* f = FindField(c);
      r << qMakePair(f->FieldName, linha[f->index_]);
    }
    return r;
  };
  const auto paresTODOS = [this](const QVector<QVariant>& linha) {
    QList<QPair<QString, QVariant>> r;
    for (const TField* f : std::as_const(camposLISTA_))
      if (f->DataType != ftBlob && f->DataType != ftMemo) r << qMakePair(f->FieldName, linha[f->index_]);
    return r;
  };
  const QSqlDatabase db = banco();
  QVariantList valores;
  const QString condicao =
      condicaoDAlinha(db, TableName, paresCHAVE(linhas_.linha(atual_)), paresTODOS(linhas_.linha(atual_)), valores);
  // A run of deletes of one shape prepares its statement once.
  const QString texto = QStringLiteral("DELETE FROM %1 WHERE %2").arg(identificador(db, TableName), condicao);
  // The text differs when a key value is null (IS NULL in place of a marker), so it is compared
  // along with the driver, as a statement belongs to the connection it was prepared on.
  const bool reusar = apagarPREPARADO_ && apagarTEXTO_ == texto && apagarPREPARADO_->driver() == db.driver();
  if (!reusar) {
    apagarPREPARADO_ = std::make_unique<QSqlQuery>(db);
    apagarTEXTO_ = texto;
    if (!apagarPREPARADO_->prepare(texto)) {
      // Copied before the reset, which destroys the query that holds the error.
      const QSqlError erro = apagarPREPARADO_->lastError();
      apagarPREPARADO_.reset();
      throw falhaDOcomando(erro, valores, conexao_);
    }
  }
  QSqlQuery& q = *apagarPREPARADO_;
  // Bound by position, so each value replaces the one left from the previous delete.
  for (qsizetype k = 0; k < valores.size(); ++k) q.bindValue(int(k), valores[k]);
  if (!executarLIMITADO(q, db, texto)) {
    const QSqlError erro = q.lastError();
    apagarPREPARADO_.reset();
    throw falhaDOcomando(erro, valores, conexao_);
  }
  linhas_.removeAt(atual_);
  // The next row moves into the freed place, so the position changes only when the last row went:
  // deleting row 4 of 0 to 4 leaves 3, and deleting the only row leaves -1.
  if (atual_ >= linhas_.size()) atual_ = qint32(linhas_.size()) - 1;
  bof_ = atual_ <= 0;
  eof_ = linhas_.isEmpty();
  avisar();
}
