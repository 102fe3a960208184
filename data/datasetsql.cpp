// Statements of a dataset: parameter markers, running a statement with its values,
// and loading the rows a statement gives back.
#include "data/dataset.h"
#include "data/datasetinterno.h"

#include "core/texto/textcase.h"
#include "data/conexoes.h"
#include "data/estado.h"
#include "platform/firebird.h"

#include <QSqlDriver>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVarLengthArray>

#include <cmath>
#include <limits>

using namespace dataset_interno;

namespace {

// Firebird reports its column types through QSqlField::typeID() (the SQL type, with
// bit 0 set for a nullable column) and a text BLOB's character set in precision().
constexpr int FbTEXT = 452;   // CHAR(n): padded with blanks
constexpr int FbSHORT = 500;  // SMALLINT
constexpr int FbBLOB = 520;

}  // namespace

namespace dataset_interno {

bool ehFIREBIRD(const QSqlDatabase& db) { return db.driverName() == QLatin1String("QIBASE"); }
bool ehSQLITE(const QSqlDatabase& db) { return db.driverName() == QLatin1String("QSQLITE"); }

QString identificador(const QSqlDatabase& db, const QString& nome) {
  const QString n = nome.trimmed();
  if (!db.driver()) return n;
  const QString base = ehFIREBIRD(db) ? rUTILmaiusculo(n) : n;
  return db.driver()->escapeIdentifier(base, QSqlDriver::FieldName);
}

bool linhaUNICA(QStringView texto) {
  const auto palavra = [&texto](qsizetype& i) {
    while (i < texto.size() && texto.at(i).isSpace()) ++i;
    const qsizetype inicio = i;
    while (i < texto.size() && texto.at(i).isLetter()) ++i;
    return texto.mid(inicio, i - inicio);
  };
  qsizetype i = 0;
  const QStringView p = palavra(i);
  const auto igual = [](QStringView a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; };
  return igual(p, "INSERT") || igual(p, "UPDATE") || igual(p, "DELETE") || igual(p, "MERGE") ||
         (igual(p, "EXECUTE") && igual(palavra(i), "PROCEDURE"));
}

}  // namespace dataset_interno

// ---------------------------------------------------------------------------

bool rLetraDEnomeSQL(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }

qsizetype rFimDAcitacaoSQL(const QString& SQL, qsizetype Abre) {
  const qsizetype n = SQL.size();
  const QChar aspa = SQL.at(Abre);
  qsizetype i = Abre + 1;
  for (; i < n; ++i) {
    if (SQL.at(i) != aspa) continue;
    if (i + 1 < n && SQL.at(i + 1) == aspa) {
      ++i;
      continue;
    }
    break;
  }
  return i;
}

QList<MarcadorSQL> rMarcadoresSQL(const QString& SQL) {
  QList<MarcadorSQL> r;
  const qsizetype n = SQL.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = SQL.at(i);
    if (c == u'\'' || c == u'"') {
      i = rFimDAcitacaoSQL(SQL, i);
    } else if (c == u'-' && i + 1 < n && SQL.at(i + 1) == u'-') {
      while (i < n && SQL.at(i) != u'\n') ++i;
    } else if (c == u'/' && i + 1 < n && SQL.at(i + 1) == u'*') {
      const qsizetype fim = SQL.indexOf(QLatin1String("*/"), i + 2);
      i = fim < 0 ? n : fim + 1;
    } else if (c == u':' && i + 1 < n && (SQL.at(i + 1).isLetter() || SQL.at(i + 1) == u'_') &&
               (i == 0 || SQL.at(i - 1) != u':')) {
      qsizetype j = i + 1;
      while (j < n && rLetraDEnomeSQL(SQL.at(j))) ++j;
      r << MarcadorSQL{i, j - i, rUTILmaiusculo(SQL.mid(i + 1, j - i - 1))};
      i = j - 1;
    }
  }
  return r;
}

QString rMarcadoresPOSICIONAIs(const QString& SQL) {
  const QList<MarcadorSQL> marcadores = rMarcadoresSQL(SQL);
  if (marcadores.isEmpty()) return SQL;
  QString saida;
  qsizetype ate = 0;
  for (const MarcadorSQL& m : marcadores) {
    saida += SQL.mid(ate, m.Posicao - ate) + u'?';
    ate = m.Posicao + m.Tamanho;
  }
  return saida + SQL.mid(ate);
}

namespace {

// A value as a number parameter of a Firebird statement takes it. The driver converts
// a value to the parameter's type without a word (a text that is no number becomes 0,
// a 64-bit integer is cut to 32 bits), so a text is read here as a number of the system,
// and a number that does not fit the column raises.
QVariant valorDOparametro(const QVariant& v, const platform::FirebirdParameter& p) {
  using platform::FirebirdParameter;
  if (v.isNull() || p.kind == FirebirdParameter::Other) return v;
  QVariant r = v;
  if (v.typeId() == QMetaType::QString) {
    const QString t = v.toString();
    if (t.trimmed().isEmpty()) return v;
    qint64 inteiro = 0;
    double real = 0;
    if (rLerINTEIROsistema(t, inteiro)) {
      r = QVariant(inteiro);
    } else if (rLerNUMEROsistema(t, real)) {
      if (p.kind == FirebirdParameter::Integer && p.scale == 0)
        throw EDatabaseError(QStringLiteral("'%1' não é um número inteiro").arg(t));
      r = QVariant(real);
    } else {
      throw EDatabaseError(QStringLiteral("'%1' não é um número válido").arg(t));
    }
  } else if (v.typeId() != QMetaType::Int && v.typeId() != QMetaType::UInt && v.typeId() != QMetaType::LongLong &&
             v.typeId() != QMetaType::ULongLong && v.typeId() != QMetaType::Double) {
    return v;
  }
  if (p.kind != FirebirdParameter::Integer) return r;
  // The column keeps a whole number of 2, 4 or 8 bytes (scaled by its decimals).
  const qint64 maximo = p.bytes == 2 ? 32767 : p.bytes == 4 ? 2147483647 : std::numeric_limits<qint64>::max();
  const qint64 minimo = -maximo - 1;
  bool cabe = true;
  if (p.scale == 0 && (r.typeId() == QMetaType::LongLong || r.typeId() == QMetaType::Int)) {
    const qint64 x = r.toLongLong();
    cabe = x >= minimo && x <= maximo;
  } else if (r.typeId() == QMetaType::ULongLong || r.typeId() == QMetaType::UInt) {
    cabe = r.toULongLong() <= quint64(maximo) / quint64(std::pow(10.0, p.scale));
  } else {
    const double x = std::round(r.toDouble() * std::pow(10.0, p.scale));
    cabe = std::isfinite(x) && x >= double(minimo) && x < double(maximo);
  }
  if (!cabe) {
    const double escala = std::pow(10.0, p.scale);
    throw EDatabaseError(
        QStringLiteral("O valor %1 não cabe na coluna, que guarda de %2 a %3")
            .arg(v.toString(), rTextoREALcurto(double(minimo) / escala), rTextoREALcurto(double(maximo) / escala)));
  }
  return r;
}

// The values of a statement as its parameters take them (Firebird; the values as they
// are elsewhere).
QVariantList valoresDOSparametros(const QList<platform::FirebirdParameter>& parametros, const QVariantList& valores) {
  if (parametros.isEmpty()) return valores;
  QVariantList r = valores;
  for (qsizetype i = 0; i < r.size() && i < parametros.size(); ++i) r[i] = valorDOparametro(r[i], parametros[i]);
  return r;
}

}  // namespace

namespace dataset_interno {

// Whether a statement writes (and may have to wait for a record another transaction
// holds): INSERT, UPDATE, DELETE, MERGE, EXECUTE BLOCK / PROCEDURE.
bool ehESCRITA(QStringView texto) {
  qsizetype i = 0;
  while (i < texto.size() && texto.at(i).isSpace()) ++i;
  const QStringView p = texto.mid(i, 7);
  for (const char* w : {"INSERT", "UPDATE", "DELETE", "MERGE", "EXECUTE"})
    if (p.startsWith(QLatin1String(w), Qt::CaseInsensitive)) return true;
  return false;
}

// Runs q.exec() with the wait for held records bounded for a write.
bool executarLIMITADO(QSqlQuery& q, const QSqlDatabase& db, const QString& texto) {
  if (!ehESCRITA(texto)) return q.exec();
  const platform::FirebirdWaitLimit limite(db, EsperaTRAVAsys);
  return q.exec();
}
bool executarLIMITADO(QSqlQuery& q, const QSqlDatabase& db, const QString& texto, bool) {
  if (!ehESCRITA(texto)) return q.exec(texto);
  const platform::FirebirdWaitLimit limite(db, EsperaTRAVAsys);
  return q.exec(texto);
}

// The failure of a statement, noted for the conflict check.
EDatabaseError falhaDOcomando(const QSqlError& erro, const QVariantList& valores, const QString& conexao,
                              const QString& texto) {
  rAnotarFALHAsql(erro, conexao);
  if (!texto.isEmpty()) rAnotarLEITURAdaFALHA(texto);
  return EDatabaseError(platform::firebirdErrorText(erro, valores), erro);
}

}  // namespace dataset_interno

namespace {

// Whether a fetched value already has the form normalizar would give it: a value of a
// variable text column or a number of its column's kind, not null.
bool jaNORMALIZADO(const QVariant& v, TFieldType tipo, bool fixo) {
  switch (tipo) {
  case ftString:
    if (fixo || v.typeId() != QMetaType::QString) return false;
    break;
  case ftSmallint:
  case ftInteger:
    if (v.typeId() != QMetaType::Int) return false;
    break;
  case ftLargeint:
    if (v.typeId() != QMetaType::LongLong) return false;
    break;
  case ftFloat:
    if (v.typeId() != QMetaType::Double) return false;
    break;
  default: return false;
  }
  return !v.isNull();
}

// Runs a statement with values: inside a transaction through the statement kept for
// its text (prepared once), otherwise through a statement of its own. Failures raise.
// Usar receives the statement that ran; the caller clears a statement of its own.
template <class Usar>
void executarCOMvalores(const QSqlDatabase& db, const QString& conexao, const QString& texto,
                        const QVariantList& valores, Usar usar) {
  bool novo = false;
  if (ComandoPREPARADO* c = rComandoPREPARADO(conexao, texto, novo)) {
    QSqlQuery* kept = &c->Query;
    bool ok = true;
    if (novo) {
      ok = kept->prepare(rMarcadoresPOSICIONAIs(texto));
      c->Marcadores = rMarcadoresSQL(texto).size();
      if (ok) platform::firebirdParameters(*kept, c->Parametros);
    }
    QVariantList tipados;
    if (ok) {
      try {
        tipados = valoresDOSparametros(c->Parametros, valores);
      } catch (...) {
        rDescartarCOMANDO(conexao, texto);
        throw;
      }
      // Every marker gets this run's value (none left from the run before).
      for (qsizetype i = 0; i < qMax(c->Marcadores, tipados.size()); ++i) kept->bindValue(int(i), tipados.value(i));
      ok = executarLIMITADO(*kept, db, texto);
    }
    if (!ok) {
      const QSqlError erro = kept->lastError();
      rDescartarCOMANDO(conexao, texto);
      throw falhaDOcomando(erro, valores, conexao, texto);
    }
    try {
      usar(*kept, c);
    } catch (...) {
      // A statement whose rows failed midway is not kept for the next run.
      rDescartarCOMANDO(conexao, texto);
      throw;
    }
    // A single row leaves no cursor to close (closing one raises inside the client).
    if (!linhaUNICA(texto)) kept->finish();
    return;
  }
  QSqlQuery q(db);
  q.setForwardOnly(true);
  bool ok = q.prepare(rMarcadoresPOSICIONAIs(texto));
  if (ok) {
    QList<platform::FirebirdParameter> parametros;
    platform::firebirdParameters(q, parametros);
    for (const QVariant& v : valoresDOSparametros(parametros, valores)) q.addBindValue(v);
    ok = executarLIMITADO(q, db, texto);
  }
  if (!ok) throw falhaDOcomando(q.lastError(), valores, conexao, texto);
  usar(q, nullptr);
  q.finish();
  q.clear();
}

}  // namespace

void TDataSet::buscar(const QString& texto, const QVariantList& valores) {
  const quint64 marca = rMarcaFALHAS();
  try {
    buscarUMAvez(texto, valores);
  } catch (const EDatabaseError&) {
    // A connection found lost by a read outside a transaction (the server went away and
    // came back while nothing ran) is opened again at once and the read run once more.
    if (!rFalhouPORconexao() || rEmTRANSACAO(conexao_) || !rReatarCONEXAO(conexao_)) throw;
    rLimparCONFLITO();
    buscarUMAvez(texto, valores);
    rFalhaSUPERADA(marca);
  }
}

void TDataSet::buscarUMAvez(const QString& texto, const QVariantList& valores) {
  ultimoTEXTO_ = texto;
  const QSqlDatabase db = banco();
  const auto carregarLINHAS = [&](QSqlQuery& q, ComandoPREPARADO* kept) {
    if (!q.isSelect()) throw EDatabaseError(QStringLiteral("O comando não devolveu linhas: ") + texto);
    carregar(q, kept);
  };
  if (!valores.isEmpty()) {
    executarCOMvalores(db, conexao_, texto, valores, carregarLINHAS);
    return;
  }
  QSqlQuery q(db);
  q.setForwardOnly(true);
  if (!q.exec(texto)) throw falhaDOcomando(q.lastError(), valores, conexao_, texto);
  carregarLINHAS(q, nullptr);
  // The statement ends here: its read snapshot is not kept.
  q.finish();
  q.clear();
}

void TDataSet::carregar(QSqlQuery& q, ComandoPREPARADO* Kept) {
  const QSqlDatabase db = banco();
  const bool fb = ehFIREBIRD(db);
  const bool sqlite = ehSQLITE(db);
  if (Kept && !Kept->ColunasLIDAS) {
    Kept->Colunas = fb ? rColunasDAconsulta(db.connectionName(), q) : q.record();
    Kept->ColunasLIDAS = true;
  }
  const QSqlRecord r = Kept ? Kept->Colunas : fb ? rColunasDAconsulta(db.connectionName(), q) : q.record();
  chaveCACHE_.clear();
  campos_.clear();
  camposLISTA_.clear();
  camposNOME_.clear();
  linhas_.clear();
  for (int i = 0; i < r.count(); ++i) {
    const QSqlField f = r.field(i);
    auto campo = std::make_unique<TField>();
    campo->FieldName = f.name();
    campo->dataset_ = this;
    campo->index_ = i;
    campo->Size = f.length() > 0 ? f.length() : 0;
    switch (f.metaType().id()) {
    case QMetaType::QString: campo->DataType = ftString; break;
    case QMetaType::Int: campo->DataType = fb && (f.typeID() & ~1) == FbSHORT ? ftSmallint : ftInteger; break;
    case QMetaType::LongLong: campo->DataType = ftLargeint; break;
    case QMetaType::Double:
      campo->DataType = ftFloat;
      if (fb) campo->Decimais = qMax(0, f.precision());
      break;
    case QMetaType::Bool: campo->DataType = ftBoolean; break;
    case QMetaType::QDate: campo->DataType = ftDate; break;
    case QMetaType::QTime: campo->DataType = ftTime; break;
    case QMetaType::QDateTime: campo->DataType = ftDateTime; break;
    case QMetaType::QByteArray:
      campo->DataType = fb && (f.typeID() & ~1) == FbBLOB && f.precision() != 0 ? ftMemo : ftBlob;
      break;
    default: campo->DataType = ftString; break;
    }
    if (fb && campo->DataType == ftString) {
      campo->fixo_ = (f.typeID() & ~1) == FbTEXT;
      campo->Size = campo->Size / 4;  // UTF8 connection: four bytes per character
    }
    camposLISTA_ << campo.get();
    campos_.push_back(std::move(campo));
  }
  const int colunas = r.count();
  linhas_.clear(colunas);
  QVector<QVariant>& valores = linhas_.valores();
  // A change or procedure that gives values back has one row, which QIBASE would
  // repeat without end.
  const bool umaLINHA = fb && linhaUNICA(q.lastQuery());
  // The columns' kinds are known before the rows, but on SQLite, whose kinds come from
  // the values: each value takes the kept form as it arrives, while it is at hand (a
  // second pass over a large table's buffer reads it all back from memory).
  QVarLengthArray<TFieldType, 32> tipos;
  QVarLengthArray<bool, 32> fixos;
  for (const auto& campo : campos_) {
    tipos.append(campo->DataType);
    fixos.append(campo->fixo_);
  }
  while (q.next()) {
    for (int i = 0; i < colunas; ++i) {
      QVariant v = q.value(i);
      if (!sqlite && !jaNORMALIZADO(v, tipos[i], fixos[i])) v = normalizar(v, tipos[i], fixos[i]);
      valores.append(std::move(v));
    }
    if (umaLINHA) break;
  }
  // A row that could not be fetched (an error in its values, a damaged page) fails the
  // open: the rows before it are not a result.
  if (q.lastError().isValid()) {
    const QSqlError erro = q.lastError();
    linhas_.clear();
    camposLISTA_.clear();
    camposNOME_.clear();
    campos_.clear();
    throw falhaDOcomando(erro, {}, conexao_, ultimoTEXTO_);
  }
  linhas_.indexar();
  const qsizetype total = linhas_.size();
  if (sqlite) {
    // SQLite keeps a type per value. A column declared fractional, a blob or a flag keeps
    // its declared kind; any other column takes the kind of its values (an expression's
    // "declared" kind is only its first value's), and one that mixes whole and fractional
    // numbers is fractional, so no value is rounded on the way in.
    for (qsizetype c = 0; c < qsizetype(campos_.size()); ++c) {
      const int declarado = r.field(int(c)).metaType().id();
      if (declarado == QMetaType::Double || declarado == QMetaType::QByteArray || declarado == QMetaType::Bool)
        continue;
      bool achou = declarado == QMetaType::Int || declarado == QMetaType::LongLong;
      for (qsizetype l = 0; l < total; ++l) {
        const QVariant& v = valores[l * colunas + c];
        if (v.isNull()) continue;
        const TFieldType tipo = tipoDOvalor(v);
        if (!achou) {
          campos_[c]->DataType = tipo;
          achou = true;
        } else if ((campos_[c]->DataType == ftInteger || campos_[c]->DataType == ftLargeint) && tipo == ftFloat) {
          campos_[c]->DataType = ftFloat;
        }
      }
    }
    for (qsizetype l = 0; l < total; ++l)
      for (int c = 0; c < colunas; ++c) {
        QVariant& v = valores[l * colunas + c];
        v = normalizar(v, campos_[c]->DataType, campos_[c]->fixo_);
      }
  }
  estado_ = dsBrowse;
  atual_ = linhas_.isEmpty() ? -1 : 0;
  bof_ = true;
  eof_ = linhas_.isEmpty();
  avisar();
}

qint32 TDataSet::ExecSQL() {
  if (SQL.trimmed().isEmpty()) throw EDatabaseError(QStringLiteral("Nenhum comando para executar"));
  ultimoTEXTO_ = SQL;
  linhasAFETADAS_ = 0;
  const QSqlDatabase db = banco();
  const auto contar = [this](QSqlQuery& q, ComandoPREPARADO* = nullptr) {
    linhasAFETADAS_ = q.numRowsAffected() < 0 ? 0 : q.numRowsAffected();
  };
  if (!Params.isEmpty()) {
    executarCOMvalores(db, conexao_, SQL, Params, contar);
    return linhasAFETADAS_;
  }
  QSqlQuery q(db);
  if (!executarLIMITADO(q, db, SQL, true)) throw falhaDOcomando(q.lastError(), Params, conexao_);
  contar(q);
  // Blocks and procedures count as selects on Firebird: their changes commit when the
  // statement is cleared, so it is cleared right here.
  q.finish();
  q.clear();
  return linhasAFETADAS_;
}
