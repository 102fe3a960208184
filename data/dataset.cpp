#include "data/dataset.h"

#include "core/convert.h"
#include "core/datasets.h"
#include "core/numeros.h"
#include "core/state.h"
#include "core/tdatetime.h"
#include "core/textcase.h"
#include "data/conexoes.h"
#include "platform/ansi.h"
#include "platform/firebird.h"

#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Firebird reports its column types through QSqlField::typeID() (the SQL type, with
// bit 0 set for a nullable column) and a text BLOB's character set in precision().
constexpr int FbTEXT = 452;     // CHAR(n): padded with blanks
constexpr int FbSHORT = 500;    // SMALLINT
constexpr int FbBLOB = 520;

bool ehFIREBIRD(const QSqlDatabase& db) { return db.driverName() == QLatin1String("QIBASE"); }
bool ehSQLITE(const QSqlDatabase& db) { return db.driverName() == QLatin1String("QSQLITE"); }

// A table or column name as the database knows it: Firebird keeps unquoted names in
// upper case, so the quoted form must be upper case too.
QString identificador(const QSqlDatabase& db, const QString& nome) {
  const QString n = nome.trimmed();
  if (!db.driver()) return n;
  const QString base = ehFIREBIRD(db) ? rUTILmaiusculo(n) : n;
  return db.driver()->escapeIdentifier(base, QSqlDriver::FieldName);
}

// A number written with the system's separators ("1.234,5") or with a point alone.
bool lerNUMERO(const QString& texto, double& valor) {
  QString t = texto.trimmed();
  if (t.isEmpty()) return false;
  if (t.contains(FormatoSYS.DecimalSeparator)) {
    t.remove(FormatoSYS.ThousandSeparator);
    t.replace(FormatoSYS.DecimalSeparator, u'.');
  }
  bool ok = false;
  valor = t.toDouble(&ok);
  return ok;
}

bool lerDATA(const QString& texto, TDateTime& valor) { return rLerDATAsistema(texto, valor); }

const QRegularExpression& isoDATA() {
  static const QRegularExpression r(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
  return r;
}
const QRegularExpression& isoDATAhora() {
  static const QRegularExpression r(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}[T ]\\d{2}:\\d{2}(:\\d{2}(\\.\\d+)?)?$"));
  return r;
}

TFieldType tipoDOvalor(const QVariant& v) {
  switch (v.typeId()) {
  case QMetaType::Int:
  case QMetaType::UInt:
  case QMetaType::LongLong:
  case QMetaType::ULongLong: return ftInteger;
  case QMetaType::Double: return ftFloat;
  case QMetaType::Bool: return ftBoolean;
  case QMetaType::QDate: return ftDate;
  case QMetaType::QTime: return ftTime;
  case QMetaType::QDateTime: return ftDateTime;
  case QMetaType::QByteArray: return ftBlob;
  default: break;
  }
  const QString s = v.toString();
  if (isoDATA().match(s).hasMatch()) return ftDate;
  if (isoDATAhora().match(s).hasMatch()) return ftDateTime;
  return ftString;
}

// The value of a column in the form the dataset keeps.
QVariant normalizar(const QVariant& v, TFieldType tipo, bool fixo) {
  if (v.isNull()) return QVariant();
  switch (tipo) {
  case ftString:
  case ftMemo: {
    QString s = tipo == ftMemo ? platform::firebirdMemoText(v) : v.toString();
    if (fixo) {
      qsizetype n = s.size();
      while (n > 0 && s.at(n - 1) == u' ') --n;
      s.truncate(n);
    }
    return s;
  }
  case ftSmallint:
  case ftInteger: return QVariant(static_cast<qint32>(v.toLongLong()));
  case ftLargeint: return QVariant(static_cast<qint64>(v.toLongLong()));
  case ftFloat: return QVariant(v.toDouble());
  case ftBoolean: return QVariant(v.toBool());
  case ftDate:
    return v.typeId() == QMetaType::QString ? QVariant(QDate::fromString(v.toString(), Qt::ISODate))
                                            : QVariant(v.toDate());
  case ftTime:
    return v.typeId() == QMetaType::QString ? QVariant(QTime::fromString(v.toString(), Qt::ISODateWithMs))
                                            : QVariant(v.toTime());
  case ftDateTime: {
    if (v.typeId() != QMetaType::QString) return QVariant(v.toDateTime());
    QString s = v.toString();
    s.replace(u' ', u'T');
    return QVariant(QDateTime::fromString(s, Qt::ISODateWithMs));
  }
  case ftBlob: return QVariant(v.toByteArray());
  default: return v;
  }
}

// Whether a statement gives back a single row rather than a cursor: INSERT, UPDATE,
// DELETE, MERGE ... RETURNING and EXECUTE PROCEDURE.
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

bool ehNUMERICO(TFieldType t) {
  return t == ftSmallint || t == ftInteger || t == ftLargeint || t == ftFloat;
}

QString textoDAhora(const QTime& t) { return t.toString(QStringLiteral("hh:mm:ss")); }

// A value written into a column of that type; raises when a text cannot be read.
QVariant converterPARA(const QVariant& v, TFieldType tipo, const QString& campo) {
  if (v.isNull()) return QVariant();
  if (v.typeId() != QMetaType::QString) return normalizar(v, tipo, false);
  return rValorDOtexto(v.toString(), tipo, campo);
}

// "h:m", "h:m:s" or "h:m:s.zzz" with the system's time separator.
bool lerHORA(const QString& texto, QTime& hora) {
  const QStringList p = texto.trimmed().split(FormatoSYS.TimeSeparator);
  if (p.size() < 2 || p.size() > 3) return false;
  qint32 v[3] = {0, 0, 0};
  qint32 ms = 0;
  for (qsizetype i = 0; i < p.size(); ++i) {
    QString parte = p[i].trimmed();
    if (i == 2 && parte.contains(u'.')) {
      const QString frac = parte.mid(parte.indexOf(u'.') + 1);
      parte.truncate(parte.indexOf(u'.'));
      if (frac.isEmpty() || frac.size() > 3 || !rUTILisDIGITOs(frac)) return false;
      ms = (frac + QStringLiteral("00")).left(3).toInt();
    }
    if (parte.isEmpty() || parte.size() > 2 || !rUTILisDIGITOs(parte)) return false;
    v[i] = parte.toInt();
  }
  hora = QTime(v[0], v[1], v[2], ms);
  return hora.isValid();
}

QStringList separarCAMPOs(const QString& campos) {
  QStringList r;
  for (const QString& c : campos.split(QRegularExpression(QStringLiteral("[;,]")), Qt::SkipEmptyParts))
    if (!c.trimmed().isEmpty()) r << c.trimmed();
  return r;
}

// "NOME DESC" -> ("NOME", " DESC").
QString campoDAordem(const QString& item, QString& direcao) {
  const QStringList p = item.simplified().split(u' ');
  direcao.clear();
  if (p.size() == 2 && (p[1].compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0 ||
                        p[1].compare(QLatin1String("ASC"), Qt::CaseInsensitive) == 0))
    direcao = u' ' + p[1].toUpper();
  return p.value(0);
}

} // namespace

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

bool rLerDATAsistema(const QString& Texto, TDateTime& Data) {
  // "dd/mm/yyyy" is read at once; every other form by the system's rules.
  if (Texto.size() == 10 && Texto.at(2) == u'/' && Texto.at(5) == u'/') {
    bool digitos = true;
    for (qsizetype i : {0, 1, 3, 4, 6, 7, 8, 9}) digitos = digitos && Texto.at(i).isDigit() && Texto.at(i).unicode() < 128;
    if (digitos) {
      const int dia = Texto.mid(0, 2).toInt(), mes = Texto.mid(3, 2).toInt(), ano = Texto.mid(6, 4).toInt();
      const QDate d(ano, mes, dia);
      if (d.isValid() && dtFromQDate(d) > DataPADRAOsys) {
        Data = dtFromQDate(d);
        return true;
      }
    }
  }
  if (rUTILisEMPTY(Texto)) return false;
  Data = rUTILstrToDATE(Texto);
  if (Data != DataPADRAOsys) return true;
  const QString d = rUTILsoNUMEROs(Texto);
  return d == QLatin1String("010130") || d == QLatin1String("01011930");
}

QString rTextoREALcurto(double Valor) { return rUTILtextoREAL(Valor); }

bool rLerDATAhoraSISTEMA(const QString& Texto, TDateTime& Valor) {
  const QString t = Texto.trimmed();
  if (t.isEmpty()) return false;
  QTime hora(0, 0);
  if (!t.contains(FormatoSYS.DateSeparator)) {
    if (!lerHORA(t, hora)) return false;
    Valor = dtFromQTime(hora);
    return true;
  }
  const qsizetype espaco = t.indexOf(u' ');
  TDateTime data = 0;
  if (!rUTILdataESTRITA(espaco < 0 ? t : t.left(espaco), data)) return false;
  if (espaco >= 0 && !lerHORA(t.mid(espaco + 1), hora)) return false;
  Valor = data + dtFromQTime(hora);
  return true;
}

QString rTextoDOvalor(const QVariant& Valor, TFieldType Tipo) {
  if (Valor.isNull()) return QString();
  switch (Tipo) {
  case ftSmallint:
  case ftInteger:
  case ftLargeint: return QString::number(Valor.toLongLong());
  case ftFloat: return rTextoREALcurto(Valor.toDouble());
  case ftBoolean: return Valor.toBool() ? QStringLiteral("True") : QStringLiteral("False");
  case ftDate: return rUTILdataTEXTO(dtFromQDate(Valor.toDate()));
  case ftTime: return textoDAhora(Valor.toTime());
  case ftDateTime: {
    const QDateTime d = Valor.toDateTime();
    QString s = rUTILdataTEXTO(dtFromQDate(d.date()));
    if (d.time().msecsSinceStartOfDay() != 0) s += u' ' + textoDAhora(d.time());
    return s;
  }
  case ftBlob: return platform::fromAnsi(Valor.toByteArray());
  default: return Valor.toString();
  }
}

QVariant rValorDOtexto(const QString& Texto, TFieldType Tipo, const QString& Campo) {
  const QString& s = Texto;
  const auto recusar = [&]() -> QVariant {
    throw EDatabaseError(QStringLiteral("'%1' não é um valor válido para o campo %2").arg(s, Campo));
  };
  switch (Tipo) {
  case ftSmallint:
  case ftInteger:
  case ftLargeint:
  case ftFloat: {
    if (s.trimmed().isEmpty()) return QVariant();
    double d = 0;
    if (!lerNUMERO(s, d)) return recusar();
    if (Tipo == ftFloat) return QVariant(d);
    return Tipo == ftLargeint ? QVariant(qint64(qRound64(d))) : QVariant(qint32(qRound64(d)));
  }
  case ftDate: {
    if (rUTILisEMPTY(s)) return QVariant();
    TDateTime d = 0;
    if (!lerDATA(s, d)) return recusar();
    return QVariant(dtToQDate(d));
  }
  case ftDateTime: {
    if (rUTILisEMPTY(s)) return QVariant();
    TDateTime d = 0;
    if (!rLerDATAhoraSISTEMA(s, d) && !lerDATA(s, d)) return recusar();
    return QVariant(dtToQDateTime(d));
  }
  case ftTime: {
    if (s.trimmed().isEmpty()) return QVariant();
    QTime t;
    if (!lerHORA(s, t)) return recusar();
    return QVariant(t);
  }
  case ftBoolean: return QVariant(s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || s == u"S" || s == u"1");
  case ftBlob: return QVariant(platform::toAnsi(s));
  default: return QVariant(s);
  }
}

EDatabaseError::EDatabaseError(const QString& mensagem, const QSqlError& erro)
    : std::runtime_error(mensagem.toStdString()), Mensagem(mensagem), Erro(erro) {}

// ---------------------------------------------------------------------------
// TField

QVariant TField::Value() const {
  const QVariant* v = dataset_ ? dataset_->celulaLEITURA(index_) : nullptr;
  return v ? *v : QVariant();
}

bool TField::IsNull() const { return Value().isNull(); }

QString TField::AsString() const { return rTextoDOvalor(Value(), DataType); }

double TField::AsFloat() const {
  const QVariant v = Value();
  if (v.isNull()) return 0;
  switch (DataType) {
  case ftDate:
  case ftDateTime: return dtFromQDateTime(v.toDateTime().isValid() ? v.toDateTime() : QDateTime(v.toDate(), QTime(0, 0)));
  case ftTime: return dtFromQTime(v.toTime());
  case ftString:
  case ftMemo: {
    double d = 0;
    if (!lerNUMERO(v.toString(), d))
      throw EDatabaseError(QStringLiteral("'%1' não é um número válido").arg(v.toString()));
    return d;
  }
  case ftBlob: throw EDatabaseError(QStringLiteral("O campo %1 não é numérico").arg(FieldName));
  default: return v.toDouble();
  }
}

qint32 TField::AsInteger() const {
  const QVariant v = Value();
  if (v.isNull()) return 0;
  if (DataType == ftInteger || DataType == ftSmallint) return v.toInt();
  return static_cast<qint32>(qRound64(AsFloat()));
}

qint64 TField::AsLargeInt() const {
  const QVariant v = Value();
  if (v.isNull()) return 0;
  if (ehNUMERICO(DataType) && DataType != ftFloat) return v.toLongLong();
  return qRound64(AsFloat());
}

TDateTime TField::AsDateTime() const {
  const QVariant v = Value();
  if (v.isNull()) return 0;
  switch (DataType) {
  case ftDate: return dtFromQDate(v.toDate());
  case ftTime: return dtFromQTime(v.toTime());
  case ftDateTime: return dtFromQDateTime(v.toDateTime());
  case ftString:
  case ftMemo: {
    TDateTime d = 0;
    if (!lerDATA(v.toString(), d))
      throw EDatabaseError(QStringLiteral("'%1' não é uma data válida").arg(v.toString()));
    return d;
  }
  default: throw EDatabaseError(QStringLiteral("O campo %1 não pode ser lido como data").arg(FieldName));
  }
}

bool TField::AsBoolean() const {
  const QVariant v = Value();
  if (v.isNull()) return false;
  if (DataType == ftString || DataType == ftMemo)
    return v.toString().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || v.toString() == u"S";
  return v.toBool();
}

QByteArray TField::AsBytes() const {
  const QVariant v = Value();
  if (v.isNull()) return QByteArray();
  if (v.typeId() == QMetaType::QByteArray) return v.toByteArray();
  return AsString().toUtf8();
}

void TField::SetValue(const QVariant& valor) {
  if (!dataset_ || (dataset_->State() != dsEdit && dataset_->State() != dsInsert))
    throw EDatabaseError(QStringLiteral("O conjunto de dados não está em edição"));
  dataset_->celula(index_) = converterPARA(valor, DataType, FieldName);
}

void TField::SetAsString(const QString& valor) { SetValue(QVariant(valor)); }

void TField::Clear() { SetValue(QVariant()); }

bool TField::IsNumeric() const { return ehNUMERICO(DataType); }
bool TField::IsDateTime() const { return DataType == ftDate || DataType == ftTime || DataType == ftDateTime; }
bool TField::IsText() const { return DataType == ftString || DataType == ftMemo; }

// ---------------------------------------------------------------------------
// TDataSet

TDataSet::TDataSet(const QString& nomeCLASSE, QObject* owner) : QObject(owner), ClassName(nomeCLASSE) {
  // The stop routine closes every dataset before it disconnects the servers.
  rUTILregistrarDATASETcomponente(this, [this] { Close(); });
}

TDataSet::~TDataSet() { rUTILretirarDATASETcomponente(this); }

void TDataSet::SetConnection(const QString& nome) { conexao_ = nome; }

QSqlDatabase TDataSet::banco() const {
  if (conexao_.isEmpty() || !QSqlDatabase::contains(conexao_))
    throw EDatabaseError(QStringLiteral("Conexão com o banco de dados não definida"));
  QSqlDatabase db = QSqlDatabase::database(conexao_, false);
  if (!db.isOpen()) throw EDatabaseError(QStringLiteral("Conexão com o banco de dados fechada"));
  return db;
}

void TDataSet::avisar() {
  if (!ControlsDisabled()) emit DadosMUDARAM();
}

void TDataSet::EnableControls() {
  if (controlesDESLIGADOs_ > 0) --controlesDESLIGADOs_;
  avisar();
}

QString TDataSet::textoDAtabela() const {
  const QSqlDatabase db = banco();
  QString texto = QStringLiteral("SELECT * FROM ") + identificador(db, TableName);
  if (Filtered && !Filter.trimmed().isEmpty()) texto += QStringLiteral(" WHERE ") + Filter.trimmed();
  QStringList ordem;
  const QStringList itens = indexCAMPOs_.isEmpty() && !indexNAME_.isEmpty()
                                ? const_cast<TDataSet*>(this)->camposDOindice(indexNAME_)
                                : separarCAMPOs(indexCAMPOs_);
  for (const QString& item : itens) {
    QString direcao;
    const QString campo = campoDAordem(item, direcao);
    ordem << identificador(db, campo) + direcao;
  }
  if (!ordem.isEmpty()) texto += QStringLiteral(" ORDER BY ") + ordem.join(QStringLiteral(", "));
  return texto;
}

void TDataSet::Open() {
  if (Active()) return;
  if (!SQL.trimmed().isEmpty()) {
    buscar(SQL, Params);
  } else if (!TableName.trimmed().isEmpty()) {
    buscar(textoDAtabela(), Filtered ? FilterParams : QVariantList());
  } else {
    throw EDatabaseError(QStringLiteral("Nenhum comando ou tabela para abrir"));
  }
}

namespace {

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
    }
    if (ok) {
      // Every marker gets this run's value (none left from the run before).
      for (qsizetype i = 0; i < qMax(c->Marcadores, valores.size()); ++i) kept->bindValue(int(i), valores.value(i));
      ok = kept->exec();
    }
    if (!ok) {
      const QSqlError erro = kept->lastError();
      rDescartarCOMANDO(conexao, texto);
      throw EDatabaseError(platform::firebirdErrorText(erro, valores), erro);
    }
    usar(*kept);
    // A single row leaves no cursor to close (closing one raises inside the client).
    if (!linhaUNICA(texto)) kept->finish();
    return;
  }
  QSqlQuery q(db);
  q.setForwardOnly(true);
  bool ok = q.prepare(rMarcadoresPOSICIONAIs(texto));
  if (ok) {
    for (const QVariant& v : valores) q.addBindValue(v);
    ok = q.exec();
  }
  if (!ok) throw EDatabaseError(platform::firebirdErrorText(q.lastError(), valores), q.lastError());
  usar(q);
  q.finish();
  q.clear();
}

} // namespace

void TDataSet::buscar(const QString& texto, const QVariantList& valores) {
  ultimoTEXTO_ = texto;
  const QSqlDatabase db = banco();
  const auto carregarLINHAS = [&](QSqlQuery& q) {
    if (!q.isSelect()) throw EDatabaseError(QStringLiteral("O comando não devolveu linhas: ") + texto);
    carregar(q);
  };
  if (!valores.isEmpty()) {
    executarCOMvalores(db, conexao_, texto, valores, carregarLINHAS);
    return;
  }
  QSqlQuery q(db);
  q.setForwardOnly(true);
  if (!q.exec(texto)) throw EDatabaseError(platform::firebirdErrorText(q.lastError(), valores), q.lastError());
  carregarLINHAS(q);
  // The statement ends here: its read snapshot is not kept.
  q.finish();
  q.clear();
}

void TDataSet::carregar(QSqlQuery& q) {
  const QSqlDatabase db = banco();
  const bool fb = ehFIREBIRD(db);
  const bool sqlite = ehSQLITE(db);
  const QSqlRecord r = q.record();
  campos_.clear();
  camposLISTA_.clear();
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
    case QMetaType::Int:
      campo->DataType = fb && (f.typeID() & ~1) == FbSHORT ? ftSmallint : ftInteger;
      break;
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
  QList<QVector<QVariant>> brutas;
  // A change or procedure that gives values back has one row, which QIBASE would
  // repeat without end.
  const bool umaLINHA = fb && linhaUNICA(q.lastQuery());
  while (q.next()) {
    QVector<QVariant> linha(r.count());
    for (int i = 0; i < r.count(); ++i) linha[i] = q.value(i);
    brutas << linha;
    if (umaLINHA) break;
  }
  if (sqlite) {
    // SQLite keeps a type per value: the first value of each column tells the column's.
    for (qsizetype c = 0; c < qsizetype(campos_.size()); ++c) {
      for (const QVector<QVariant>& linha : std::as_const(brutas)) {
        if (linha[c].isNull()) continue;
        campos_[c]->DataType = tipoDOvalor(linha[c]);
        break;
      }
    }
  }
  for (const QVector<QVariant>& bruta : std::as_const(brutas)) {
    QVector<QVariant> linha(bruta.size());
    for (qsizetype c = 0; c < bruta.size(); ++c)
      linha[c] = normalizar(bruta[c], campos_[c]->DataType, campos_[c]->fixo_);
    linhas_ << linha;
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
  const auto contar = [this](QSqlQuery& q) { linhasAFETADAS_ = q.numRowsAffected() < 0 ? 0 : q.numRowsAffected(); };
  if (!Params.isEmpty()) {
    executarCOMvalores(db, conexao_, SQL, Params, contar);
    return linhasAFETADAS_;
  }
  QSqlQuery q(db);
  if (!q.exec(SQL)) throw EDatabaseError(platform::firebirdErrorText(q.lastError(), Params), q.lastError());
  contar(q);
  // Blocks and procedures count as selects on Firebird: their changes commit when the
  // statement is cleared, so it is cleared right here.
  q.finish();
  q.clear();
  return linhasAFETADAS_;
}

void TDataSet::Close() {
  if (estado_ == dsInactive && campos_.empty()) return;
  estado_ = dsInactive;
  linhas_.clear();
  edicao_.clear();
  original_.clear();
  camposLISTA_.clear();
  campos_.clear();
  atual_ = -1;
  bof_ = eof_ = true;
  avisar();
}

void TDataSet::Refresh() {
  if (!Active()) throw EDatabaseError(QStringLiteral("O conjunto de dados não está aberto"));
  if (estado_ != dsBrowse) throw EDatabaseError(QStringLiteral("O conjunto de dados está em edição"));
  const qint32 linha = atual_;
  DisableControls();
  try {
    Close();
    Open();
  } catch (...) {
    EnableControls();
    throw;
  }
  if (linha > 0 && !linhas_.isEmpty()) {
    atual_ = qMin(linha, qint32(linhas_.size()) - 1);
    bof_ = atual_ == 0;
  }
  EnableControls();
}

qint32 TDataSet::RecordCount() const { return Active() ? qint32(linhas_.size()) : 0; }

qint32 TDataSet::RecNo() const { return atual_ < 0 ? 0 : atual_ + 1; }

void TDataSet::First() {
  if (!Active()) throw EDatabaseError(QStringLiteral("O conjunto de dados não está aberto"));
  atual_ = linhas_.isEmpty() ? -1 : 0;
  bof_ = true;
  eof_ = linhas_.isEmpty();
  avisar();
}

void TDataSet::Last() {
  if (!Active()) throw EDatabaseError(QStringLiteral("O conjunto de dados não está aberto"));
  atual_ = qint32(linhas_.size()) - 1;
  eof_ = true;
  bof_ = linhas_.isEmpty();
  avisar();
}

void TDataSet::Next() { MoveBy(1); }
void TDataSet::Prior() { MoveBy(-1); }

qint32 TDataSet::MoveBy(qint32 n) {
  if (!Active()) throw EDatabaseError(QStringLiteral("O conjunto de dados não está aberto"));
  qint32 movidas = 0;
  if (n > 0) {
    while (n-- > 0) {
      if (atual_ + 1 < linhas_.size()) {
        ++atual_;
        ++movidas;
        bof_ = false;
      } else {
        eof_ = true;
        break;
      }
    }
    if (movidas > 0 && atual_ + 1 < linhas_.size()) eof_ = false;
  } else if (n < 0) {
    while (n++ < 0) {
      if (atual_ > 0) {
        --atual_;
        --movidas;
        eof_ = false;
      } else {
        bof_ = true;
        break;
      }
    }
    if (movidas < 0 && atual_ > 0) bof_ = false;
  }
  if (movidas != 0) avisar();
  return movidas;
}

TField* TDataSet::FindField(const QString& nome) const {
  const QString n = nome.trimmed();
  for (TField* f : camposLISTA_)
    if (f->FieldName.compare(n, Qt::CaseInsensitive) == 0) return f;
  return nullptr;
}

TField* TDataSet::FieldByName(const QString& nome) const {
  TField* f = FindField(nome);
  if (!f) throw EDatabaseError(QStringLiteral("Campo '%1' não encontrado").arg(nome));
  return f;
}

QStringList TDataSet::FieldNames() const {
  QStringList n;
  for (TField* f : camposLISTA_) n << f->FieldName;
  return n;
}

const QVariant* TDataSet::celulaLEITURA(qint32 campo) const {
  if (estado_ == dsEdit || estado_ == dsInsert) return campo < edicao_.size() ? &edicao_[campo] : nullptr;
  if (atual_ < 0 || atual_ >= linhas_.size()) return nullptr;
  const QVector<QVariant>& l = linhas_[atual_];
  return campo < l.size() ? &l[campo] : nullptr;
}

QVariant& TDataSet::celula(qint32 campo) { return edicao_[campo]; }

namespace {

// Whether the value of a field at a row equals what is searched for.
bool valorIGUAL(const TField& f, const QVariant& celula, const QVariant& procurado, TLocateOptions opcoes) {
  if (procurado.isNull() || (procurado.typeId() == QMetaType::QString && procurado.toString().isEmpty() &&
                             !f.IsText()))
    return celula.isNull();
  if (celula.isNull()) return false;
  if (f.IsNumeric()) {
    double d = 0;
    if (procurado.typeId() == QMetaType::QString) {
      if (!lerNUMERO(procurado.toString(), d)) return false;
    } else {
      d = procurado.toDouble();
    }
    return qAbs(celula.toDouble() - d) <= 1e-9 * qMax(1.0, qAbs(d));
  }
  if (f.IsDateTime()) {
    TDateTime d = 0;
    if (procurado.typeId() == QMetaType::QString) {
      if (!lerDATA(procurado.toString(), d)) return false;
    } else if (procurado.typeId() == QMetaType::QDate) {
      d = dtFromQDate(procurado.toDate());
    } else if (procurado.typeId() == QMetaType::QDateTime) {
      d = dtFromQDateTime(procurado.toDateTime());
    } else {
      d = procurado.toDouble();
    }
    TDateTime c = 0;
    if (f.DataType == ftDate) c = dtFromQDate(celula.toDate());
    else if (f.DataType == ftTime) c = dtFromQTime(celula.toTime());
    else c = dtFromQDateTime(celula.toDateTime());
    if (f.DataType == ftDateTime && procurado.typeId() == QMetaType::QString) c = double(qint64(c));
    return qAbs(c - d) < 1e-8;
  }
  if (f.DataType == ftBlob) return celula.toByteArray() == procurado.toByteArray();
  if (f.DataType == ftBoolean) return celula.toBool() == procurado.toBool();
  const QString texto = rTextoDOvalor(celula, f.DataType);
  const QString valor = procurado.toString();
  const Qt::CaseSensitivity cs = (opcoes & loCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
  if (opcoes & loPartialKey) return texto.startsWith(valor, cs);
  return texto.compare(valor, cs) == 0;
}

} // namespace

bool TDataSet::Locate(const QString& campos, const QVariantList& valores, TLocateOptions opcoes) {
  if (!Active()) throw EDatabaseError(QStringLiteral("O conjunto de dados não está aberto"));
  const QStringList nomes = campos.split(u';', Qt::SkipEmptyParts);
  if (nomes.isEmpty() || nomes.size() != valores.size())
    throw EDatabaseError(QStringLiteral("Campos e valores da busca não correspondem"));
  QList<TField*> fs;
  for (const QString& n : nomes) fs << FieldByName(n);
  for (qint32 l = 0; l < linhas_.size(); ++l) {
    bool igual = true;
    for (qsizetype i = 0; i < fs.size() && igual; ++i)
      igual = valorIGUAL(*fs[i], linhas_[l][fs[i]->index_], valores[i], opcoes);
    if (!igual) continue;
    atual_ = l;
    bof_ = eof_ = false;
    avisar();
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// Indexes

void TDataSet::SetIndexName(const QString& nome) {
  const QString antes = indexNAME_, antesCAMPOs = indexCAMPOs_;
  indexNAME_ = nome.trimmed();
  indexCAMPOs_.clear();
  if (!indexNAME_.isEmpty() && !conexao_.isEmpty()) {
    try {
      camposDOindice(indexNAME_);
    } catch (...) {
      indexNAME_ = antes;
      indexCAMPOs_ = antesCAMPOs;
      throw;
    }
  }
  reordenar();
}

void TDataSet::SetIndexFieldNames(const QString& campos) {
  indexCAMPOs_ = campos.trimmed();
  indexNAME_.clear();
  reordenar();
}

void TDataSet::reordenar() {
  // An open table is read again in the new order, from its first row.
  if (!Active() || estado_ != dsBrowse || TableName.trimmed().isEmpty() || !SQL.trimmed().isEmpty()) return;
  DisableControls();
  try {
    Close();
    Open();
  } catch (...) {
    EnableControls();
    throw;
  }
  EnableControls();
}

QString TDataSet::IndexFields() const {
  if (!indexCAMPOs_.isEmpty()) return separarCAMPOs(indexCAMPOs_).join(u';');
  if (indexNAME_.isEmpty()) return QString();
  try {
    return const_cast<TDataSet*>(this)->camposDOindice(indexNAME_).join(u';');
  } catch (...) {
    return QString();
  }
}

void TDataSet::AddIndex(const QString& nome, const QString& campos) {
  for (TIndexDef& d : indicesADICIONADOs_) {
    if (d.Name.compare(nome, Qt::CaseInsensitive) == 0) {
      d.Fields = separarCAMPOs(campos).join(u';');
      return;
    }
  }
  indicesADICIONADOs_ << TIndexDef{nome.trimmed(), separarCAMPOs(campos).join(u';')};
}

QList<TIndexDef> TDataSet::IndexDefs() {
  QList<TIndexDef> r;
  const QSqlDatabase db = banco();
  QSqlQuery q(db);
  if (ehFIREBIRD(db)) {
    q.prepare(QStringLiteral(
        "SELECT TRIM(I.RDB$INDEX_NAME), TRIM(S.RDB$FIELD_NAME) FROM RDB$INDICES I "
        "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = I.RDB$INDEX_NAME "
        "WHERE I.RDB$RELATION_NAME = ? ORDER BY I.RDB$INDEX_NAME, S.RDB$FIELD_POSITION"));
    q.addBindValue(rUTILmaiusculo(TableName.trimmed()));
  } else if (ehSQLITE(db)) {
    q.prepare(QStringLiteral("SELECT L.name, I.name FROM pragma_index_list(?) L, pragma_index_info(L.name) I "
                             "ORDER BY L.name, I.seqno"));
    q.addBindValue(TableName.trimmed());
  }
  if (!q.lastQuery().isEmpty() && q.exec()) {
    while (q.next()) {
      const QString nome = q.value(0).toString().trimmed();
      if (r.isEmpty() || r.last().Name != nome) r << TIndexDef{nome, QString()};
      r.last().Fields += (r.last().Fields.isEmpty() ? QString() : QStringLiteral(";")) + q.value(1).toString().trimmed();
    }
  }
  return r + indicesADICIONADOs_;
}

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
      tipo = d.Decimais > 0 ? QStringLiteral("NUMERIC(18,%1)").arg(qMin(d.Decimais, 17))
                            : QStringLiteral("DOUBLE PRECISION");
      break;
    case ftBoolean: tipo = QStringLiteral("BOOLEAN"); break;
    case ftDate: tipo = QStringLiteral("DATE"); break;
    case ftTime: tipo = QStringLiteral("TIME"); break;
    case ftDateTime: tipo = QStringLiteral("TIMESTAMP"); break;
    case ftMemo: tipo = fb ? QStringLiteral("BLOB SUB_TYPE 1") : QStringLiteral("TEXT"); break;
    case ftBlob: tipo = fb ? QStringLiteral("BLOB SUB_TYPE 0") : QStringLiteral("BLOB"); break;
    default: tipo = QStringLiteral("VARCHAR(%1)").arg(qMax(1, d.Size)); break;
    }
    colunas << identificador(db, d.Name) + u' ' + tipo;
  }
  QSqlQuery q(db);
  if (!q.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(identificador(db, TableName), colunas.join(QStringLiteral(", ")))))
    throw EDatabaseError(platform::firebirdErrorText(q.lastError()), q.lastError());
}

// ---------------------------------------------------------------------------
// Changes of a table dataset

void TDataSet::exigirTABELA(const char* operacao) const {
  if (!Active()) throw EDatabaseError(QStringLiteral("O conjunto de dados não está aberto"));
  if (!SQL.trimmed().isEmpty() || TableName.trimmed().isEmpty())
    throw EDatabaseError(QStringLiteral("%1: o conjunto de dados não pode ser alterado").arg(QLatin1String(operacao)));
}

QStringList TDataSet::camposCHAVE() {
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

void TDataSet::Append() {
  exigirTABELA("Append");
  if (estado_ != dsBrowse) Post();
  edicao_ = QVector<QVariant>(campos_.size());
  original_.clear();
  estado_ = dsInsert;
  avisar();
}

void TDataSet::Edit() {
  exigirTABELA("Edit");
  if (estado_ == dsEdit || estado_ == dsInsert) return;
  if (linhas_.isEmpty()) {
    Append();
    return;
  }
  original_ = linhas_[atual_];
  edicao_ = original_;
  estado_ = dsEdit;
}

void TDataSet::Cancel() {
  if (estado_ != dsEdit && estado_ != dsInsert) return;
  edicao_.clear();
  original_.clear();
  estado_ = dsBrowse;
  avisar();
}

void TDataSet::Post() {
  if (estado_ != dsEdit && estado_ != dsInsert) return;
  const QSqlDatabase db = banco();
  const QString tabela = identificador(db, TableName);
  QSqlQuery q(db);
  if (estado_ == dsInsert) {
    QStringList colunas, marcas;
    QVariantList valores;
    for (const auto& f : campos_) {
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
    if (fb) texto += QStringLiteral(" RETURNING ") + todas.join(QStringLiteral(", "));
    bool ok = q.prepare(texto);
    for (const QVariant& v : std::as_const(valores)) q.addBindValue(v);
    ok = ok && q.exec();
    if (!ok) throw EDatabaseError(platform::firebirdErrorText(q.lastError(), valores), q.lastError());
    QVector<QVariant> nova = edicao_;
    if (fb && q.next()) {
      for (const auto& f : campos_) nova[f->index_] = normalizar(q.value(f->index_), f->DataType, f->fixo_);
    } else if (ehSQLITE(db)) {
      const QVariant id = q.lastInsertId();
      QSqlQuery r(db);
      r.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(todas.join(QStringLiteral(", ")), tabela));
      r.addBindValue(id);
      if (r.exec() && r.next())
        for (const auto& f : campos_) nova[f->index_] = normalizar(r.value(f->index_), f->DataType, f->fixo_);
    }
    q.finish();
    q.clear();
    linhas_ << nova;
    atual_ = qint32(linhas_.size()) - 1;
  } else {
    QStringList sets, conds;
    QVariantList valores;
    for (const auto& f : campos_) {
      const QVariant& novo = edicao_[f->index_];
      const QVariant& velho = original_[f->index_];
      if (novo == velho && novo.isNull() == velho.isNull()) continue;
      sets << identificador(db, f->FieldName) + QStringLiteral(" = ?");
      valores << novo;
    }
    if (!sets.isEmpty()) {
      for (const QString& c : camposCHAVE()) {
        const TField* f = FindField(c);
        const QVariant& velho = original_[f->index_];
        if (velho.isNull()) {
          conds << identificador(db, f->FieldName) + QStringLiteral(" IS NULL");
        } else {
          conds << identificador(db, f->FieldName) + QStringLiteral(" = ?");
          valores << velho;
        }
      }
      const QString texto = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                .arg(tabela, sets.join(QStringLiteral(", ")), conds.join(QStringLiteral(" AND ")));
      bool ok = q.prepare(texto);
      for (const QVariant& v : std::as_const(valores)) q.addBindValue(v);
      ok = ok && q.exec();
      if (!ok) throw EDatabaseError(platform::firebirdErrorText(q.lastError(), valores), q.lastError());
      if (q.numRowsAffected() == 0) throw EDatabaseError(QStringLiteral("O registro não foi encontrado para alteração"));
    }
    linhas_[atual_] = edicao_;
  }
  edicao_.clear();
  original_.clear();
  estado_ = dsBrowse;
  bof_ = atual_ == 0;
  eof_ = false;
  avisar();
}

void TDataSet::Delete() {
  exigirTABELA("Delete");
  if (estado_ == dsInsert) {
    Cancel();
    return;
  }
  if (estado_ == dsEdit) Cancel();
  if (linhas_.isEmpty()) throw EDatabaseError(QStringLiteral("Não há registro para excluir"));
  const QSqlDatabase db = banco();
  QStringList conds;
  QVariantList valores;
  for (const QString& c : camposCHAVE()) {
    const TField* f = FindField(c);
    const QVariant& v = linhas_[atual_][f->index_];
    if (v.isNull()) {
      conds << identificador(db, f->FieldName) + QStringLiteral(" IS NULL");
    } else {
      conds << identificador(db, f->FieldName) + QStringLiteral(" = ?");
      valores << v;
    }
  }
  QSqlQuery q(db);
  bool ok = q.prepare(QStringLiteral("DELETE FROM %1 WHERE %2")
                          .arg(identificador(db, TableName), conds.join(QStringLiteral(" AND "))));
  for (const QVariant& v : std::as_const(valores)) q.addBindValue(v);
  ok = ok && q.exec();
  if (!ok) throw EDatabaseError(platform::firebirdErrorText(q.lastError(), valores), q.lastError());
  linhas_.removeAt(atual_);
  if (atual_ >= linhas_.size()) atual_ = qint32(linhas_.size()) - 1;
  bof_ = atual_ <= 0;
  eof_ = linhas_.isEmpty();
  avisar();
}

// ---------------------------------------------------------------------------
// Blob streams

TBlobStream::TBlobStream(TField* Campo) : dataset_(Campo ? Campo->DataSet() : nullptr) {
  QByteArray bytes;
  if (Campo) {
    campo_ = Campo->FieldName;
    memo_ = Campo->IsText();
    bytes = memo_ ? platform::toAnsi(Campo->AsString()) : Campo->AsBytes();
  }
  setData(bytes);
  open(QIODevice::ReadWrite);
}

TBlobStream::~TBlobStream() { TBlobStream::close(); }

void TBlobStream::close() {
  if (isOpen() && dataset_ && (dataset_->State() == dsEdit || dataset_->State() == dsInsert)) {
    if (TField* f = dataset_->FindField(campo_)) {
      try {
        if (memo_) f->SetAsString(platform::fromAnsi(data()));
        else f->SetValue(QVariant(data()));
      } catch (...) {
        // A field that refuses the bytes keeps its value.
      }
    }
  }
  QBuffer::close();
}
