// Fields of a dataset and the conversions between values and their texts.
#include "data/dataset.h"
#include "data/logdados.h"
#include "data/datasetinterno.h"

#include "core/texto/convert.h"
#include "core/numeros/numeros.h"
#include "core/estado/state.h"
#include "core/datas/tdatetime.h"
#include "core/texto/textcase.h"
#include "platform/ansi.h"
#include "platform/firebird.h"

#include <QRegularExpression>

#include <cmath>

using namespace dataset_interno;

namespace {

// The static local compiles the pattern at the first call and reuses it, since tipoDOvalor may
// test many texts.
const QRegularExpression& isoDATA() {
  static const QRegularExpression r(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
  return r;
}
const QRegularExpression& isoDATAhora() {
  static const QRegularExpression r(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}[T ]\\d{2}:\\d{2}(:\\d{2}(\\.\\d+)?)?$"));
  return r;
}

QString textoDAhora(const QTime& t) { return t.toString(QStringLiteral("hh:mm:ss")); }

// A bool is not counted as a number here, so converterPARA hands it to normalizar, which turns it
// into 1 or 0 for an integer column without a range check.
bool ehNUMERICOvariant(const QVariant& v) {
  switch (v.typeId()) {
  case QMetaType::Int:
  case QMetaType::UInt:
  case QMetaType::LongLong:
  case QMetaType::ULongLong:
  case QMetaType::Double: return true;
  default: return false;
  }
}

// "h:m", "h:m:s" or "h:m:s.zzz" with the system's time separator.
bool lerHORA(const QString& texto, QTime& hora) {
  // Two or three parts are needed; with two, the seconds keep their initial 0, so "14:35" is
  // 14:35:00.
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
      // The fraction is padded on the right to three digits: in "14:35:10.5" the "5" becomes
      // "500", that is 500 ms, while ".05" gives 50 ms.
      ms = (frac + QStringLiteral("00")).left(3).toInt();
    }
    if (parte.isEmpty() || parte.size() > 2 || !rUTILisDIGITOs(parte)) return false;
    v[i] = parte.toInt();
  }
  hora = QTime(v[0], v[1], v[2], ms);
  // The digit checks let "25:70" through; QTime's own range check refuses it here. By then hora is
  // already overwritten, so a caller must not use it after false.
  return hora.isValid();
}

// A whole number for an integer column; a value outside the column's range raises
// instead of wrapping around.
QVariant inteiroDOcampo(double d, TFieldType tipo, const QString& campo, const QString& texto) {
  // The negative limit is one further from zero, as in two's complement: a ftSmallint takes -32768
  // to 32767. The check comes after rounding, so 32767.4 is stored as 32767 and 32767.5 raises.
  const double limite = tipo == ftSmallint ? 32767.0 : tipo == ftInteger ? 2147483647.0 : 9223372036854775807.0;
  const double r = std::round(d);
  // The finite test is needed on its own: a NaN compares false with both limits and would
  // otherwise reach the cast.
  if (!std::isfinite(r) || r > limite || r < -limite - 1)
    throw EDatabaseError(QStringLiteral("O valor %1 não cabe no campo %2").arg(texto, campo));
  if (tipo == ftLargeint) return QVariant(qint64(r));
  return QVariant(qint32(r));
}

// A value written into a column of that type; raises when a text cannot be read.
QVariant converterPARA(const QVariant& v, TFieldType tipo, const QString& campo) {
  // A null of whatever type clears the column before any conversion; TField::Clear relies on this.
  if (v.isNull()) return QVariant();
  if (v.typeId() != QMetaType::QString) {
    // Numbers for the 32-bit columns take the range check first, because normalizar narrows with a
    // plain cast. Writing 70000 into a ftSmallint raises here instead of being stored.
    if ((tipo == ftSmallint || tipo == ftInteger) && ehNUMERICOvariant(v))
      return inteiroDOcampo(v.toDouble(), tipo, campo, v.toString());
    return normalizar(v, tipo, false);
  }
  return rValorDOtexto(v.toString(), tipo, campo);
}

}  // namespace

namespace dataset_interno {

// More lenient than rLerNUMEROsistema, as it also takes a point as the decimal mark. Thousands
// separators are dropped only when a decimal separator is present: "1.234,5" becomes "1234.5", but
// "1.234" alone is read as 1.234, where rLerNUMEROsistema gives 1234. Do not swap one reader for
// the other.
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

bool ehNUMERICO(TFieldType t) { return t == ftSmallint || t == ftInteger || t == ftLargeint || t == ftFloat; }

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
  // What is left is judged by its text: "2018-03-05" gives ftDate, "2018-03-05 14:35" or the same
  // with "T" gives ftDateTime, and the rest stays ftString.
  const QString s = v.toString();
  if (isoDATA().match(s).hasMatch()) return ftDate;
  if (isoDATAhora().match(s).hasMatch()) return ftDateTime;
  return ftString;
}

// Brings a value to the one C++ type that the column's readers expect, so that TField and
// rTextoDOvalor can convert it without asking where it came from. Texts for date and time columns
// are taken as ISO here, not in the system's format; texts typed by a user go through
// rValorDOtexto instead.
QVariant normalizar(const QVariant& v, TFieldType tipo, bool fixo) {
  if (v.isNull()) return QVariant();
  switch (tipo) {
  case ftString:
  case ftMemo: {
    QString s = tipo == ftMemo ? platform::firebirdMemoText(v) : v.toString();
    // Only blanks at the end are padding: "AB   " becomes "AB", leading blanks stay, and a text
    // made of blanks alone becomes empty, not null.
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
    // "2018-03-05 14:35:00" becomes "2018-03-05T14:35:00", the standard ISO form with "T" between
    // date and time.
    s.replace(u' ', u'T');
    return QVariant(QDateTime::fromString(s, Qt::ISODateWithMs));
  }
  case ftBlob: return QVariant(v.toByteArray());
  default: return v;
  }
}

}  // namespace dataset_interno

// ---------------------------------------------------------------------------

namespace {

// The digits of a number of the system's format: sign, whole part (thousands groups
// dropped) and decimals, "." before the decimals. False for any other text.
bool digitosDOnumero(const QString& Texto, QString& Numero) {
  QString t = Texto.trimmed();
  // The currency mark must come before the sign: "R$ -7,5" is read, "-R$ 7,5" is refused when its
  // digits are checked.
  if (t.startsWith(QLatin1String("R$"))) t = t.mid(2).trimmed();
  Numero.clear();
  qsizetype i = 0;
  if (i < t.size() && (t.at(i) == u'-' || t.at(i) == u'+')) {
    if (t.at(i) == u'-') Numero += u'-';
    ++i;
  }
  // The split is at the first decimal separator, so a second one lands among the decimals and
  // fails the digit test: "1,2,3" leaves "2,3".
  const qsizetype fim = t.indexOf(FormatoSYS.DecimalSeparator, i);
  const QString inteira = t.mid(i, fim < 0 ? -1 : fim - i);
  const QString decimais = fim < 0 ? QString() : t.mid(fim + 1);
  const auto soDIGITOs = [](const QString& x) {
    for (QChar c : x)
      if (c < u'0' || c > u'9') return false;
    return true;
  };
  // At least one digit is needed on either side, which refuses a lone sign, "R$" or ",". One side
  // may be empty: ",5" becomes "0.5" and "5," becomes "5".
  if (!soDIGITOs(decimais) || (inteira.isEmpty() && decimais.isEmpty())) return false;
  if (inteira.contains(FormatoSYS.ThousandSeparator)) {
    const QStringList grupos = inteira.split(FormatoSYS.ThousandSeparator);
    // The first group has one to three digits and the later ones exactly three. "1.234" gives
    // "1234", while "12.5" is refused rather than read as 125.
    if (grupos.first().isEmpty() || grupos.first().size() > 3) return false;
    for (qsizetype g = 0; g < grupos.size(); ++g)
      if (!soDIGITOs(grupos[g]) || (g > 0 && grupos[g].size() != 3)) return false;
    Numero += grupos.join(QString());
  } else {
    if (!soDIGITOs(inteira)) return false;
    Numero += inteira.isEmpty() ? QStringLiteral("0") : inteira;
  }
  if (!decimais.isEmpty()) Numero += u'.' + decimais;
  return true;
}

}  // namespace

bool rLerNUMEROsistema(const QString& Texto, double& Valor) {
  QString n;
  if (!digitosDOnumero(Texto, n)) return false;
  bool ok = false;
  Valor = n.toDouble(&ok);
  return ok && std::isfinite(Valor);
}

bool rLerINTEIROsistema(const QString& Texto, qint64& Valor) {
  QString n;
  // The thousands separators are gone by now, so a point in n can only mean decimals. "5,0" is
  // therefore refused although its value is whole.
  if (!digitosDOnumero(Texto, n) || n.contains(u'.')) return false;
  bool ok = false;
  Valor = n.toLongLong(&ok);
  return ok;
}

bool rLerDATAsistema(const QString& Texto, TDateTime& Data) {
  // "dd/mm/yyyy" is read at once; every other form by the system's rules.
  if (Texto.size() == 10 && Texto.at(2) == u'/' && Texto.at(5) == u'/') {
    bool digitos = true;
    for (qsizetype i : {0, 1, 3, 4, 6, 7, 8, 9})
      digitos = digitos && Texto.at(i).isDigit() && Texto.at(i).unicode() < 128;
    if (digitos) {
      const int dia = Texto.mid(0, 2).toInt(), mes = Texto.mid(3, 2).toInt(), ano = Texto.mid(6, 4).toInt();
      const QDate d(ano, mes, dia);
      // A date up to DataPADRAOsys is left to the slower path below, which can tell a real one
      // from the value that marks an unreadable text.
      if (d.isValid() && dtFromQDate(d) > DataPADRAOsys) {
        Data = dtFromQDate(d);
        return true;
      }
    }
  }
  if (rUTILisEMPTY(Texto)) return false;
  Data = rUTILstrToDATE(Texto);
  // rUTILstrToDATE gives DataPADRAOsys for a text it cannot read, but that is also a real date.
  // The digits of the text decide: "01/01/30" leaves "010130" and counts as a date. Data is set
  // even when the answer is false.
  if (Data != DataPADRAOsys) return true;
  const QString d = rUTILsoNUMEROs(Texto);
  return d == QLatin1String("010130") || d == QLatin1String("01011930");
}

QString rTextoREALcurto(double Valor) { return rUTILtextoREAL(Valor); }

bool rLerDATAhoraSISTEMA(const QString& Texto, TDateTime& Valor) {
  const QString t = Texto.trimmed();
  if (t.isEmpty()) return false;
  // Starting at midnight gives a date without a time the same value that rTextoDOvalor writes
  // without a time, so the two agree.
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
  // A TDateTime counts days, so the time is added as a fraction of one: noon adds 0.5 to the date.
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
  // Dates come back with their four-digit year, so that a text read and written back
  // keeps its century (a birth date of 1960 is no date of 2060).
  case ftDate: return rUTILdataTEXTOformato(10, dtFromQDate(Valor.toDate()));
  case ftTime: return textoDAhora(Valor.toTime());
  case ftDateTime: {
    const QDateTime d = Valor.toDateTime();
    QString s = rUTILdataTEXTOformato(10, dtFromQDate(d.date()));
    if (d.time().msecsSinceStartOfDay() != 0) s += u' ' + textoDAhora(d.time());
    return s;
  }
  case ftBlob: return platform::fromAnsi(Valor.toByteArray());
  default: return Valor.toString();
  }
}

QVariant rValorDOtexto(const QString& Texto, TFieldType Tipo, const QString& Campo) {
  const QString& s = Texto;
  // Declared as returning a QVariant, though it always throws, so that the branches can write
  // "return recusar()".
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
    // Decimals are rounded, not refused: "2,5" typed into an integer column is stored as 3. A
    // value out of range raises.
    return inteiroDOcampo(d, Tipo, Campo, s);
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
    // The strict reader goes first because it keeps the time; the date reader is the fallback for
    // the other date forms the system accepts.
    if (!rLerDATAhoraSISTEMA(s, d) && !lerDATA(s, d)) return recusar();
    return QVariant(dtToQDateTime(d));
  }
  case ftTime: {
    if (s.trimmed().isEmpty()) return QVariant();
    QTime t;
    if (!lerHORA(s, t)) return recusar();
    return QVariant(t);
  }
  // No text raises here: what is not "True" in any case, or exactly "S" or "1", is stored as
  // false.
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
  // The value is returned as a copy, so it stays valid after the dataset moves or closes. A field
  // without a dataset, or without a cell to read, gives null.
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
  case ftDateTime:
    // A value that does not convert to a valid date-time is rebuilt from its date at midnight.
    return dtFromQDateTime(v.toDateTime().isValid() ? v.toDateTime() : QDateTime(v.toDate(), QTime(0, 0)));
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
  // Reals and numeric texts are rounded, not cut: "2,5" gives 3.
  return static_cast<qint32>(qRound64(AsFloat()));
}

qint64 TField::AsLargeInt() const {
  const QVariant v = Value();
  if (v.isNull()) return 0;
  // Whole numbers skip AsFloat, since a double holds them exactly only up to 2^53:
  // 9007199254740993 would come back as 9007199254740992.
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
    if (!lerDATA(v.toString(), d)) throw EDatabaseError(QStringLiteral("'%1' não é uma data válida").arg(v.toString()));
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
  // The stored value's type decides, not DataType, so binary content comes out byte for byte and
  // the rest as the UTF-8 of its text.
  if (v.typeId() == QMetaType::QByteArray) return v.toByteArray();
  return AsString().toUtf8();
}

void TField::SetValue(const QVariant& valor) {
  if (!dataset_ || (dataset_->State() != dsEdit && dataset_->State() != dsInsert))
    throw EDatabaseError(QStringLiteral("O conjunto de dados não está em edição"));
  // When the conversion raises, the assignment does not happen and the cell keeps its earlier
  // value.
  dataset_->celula(index_) = converterPARA(valor, DataType, FieldName);
}

void TField::SetAsString(const QString& valor) { SetValue(QVariant(valor)); }

void TField::Clear() { SetValue(QVariant()); }

bool TField::IsNumeric() const { return ehNUMERICO(DataType); }
bool TField::IsDateTime() const { return DataType == ftDate || DataType == ftTime || DataType == ftDateTime; }
bool TField::IsText() const { return DataType == ftString || DataType == ftMemo; }

// ---------------------------------------------------------------------------
// Blob streams

TBlobStream::TBlobStream(TField* Campo) : dataset_(Campo ? Campo->DataSet() : nullptr) {
  QByteArray bytes;
  if (Campo) {
    // The name is kept rather than the pointer, because the dataset owns its fields and the stream
    // may outlive them; close() looks the field up again.
    campo_ = Campo->FieldName;
    memo_ = Campo->IsText();
    bytes = memo_ ? platform::toAnsi(Campo->AsString()) : Campo->AsBytes();
  }
  // The bytes must be set before opening, as QBuffer refuses new data while open. Opening for
  // reading and writing starts at position 0 without truncating: writing 3 bytes over 10 leaves
  // the last 7 in place.
  setData(bytes);
  open(QIODevice::ReadWrite);
}

// QBuffer's destructor does not reach this class's close(), so the write-back has to be started
// here, while dataset_ and campo_ still exist.
TBlobStream::~TBlobStream() { TBlobStream::close(); }

void TBlobStream::close() {
  // The open test makes a second close harmless: after an explicit close() the destructor writes
  // nothing more, even if the field has changed since.
  if (isOpen() && dataset_ && (dataset_->State() == dsEdit || dataset_->State() == dsInsert)) {
    if (TField* f = dataset_->FindField(campo_)) {
      // The destructor runs this code too, and an exception leaving a destructor ends the program,
      // so a refusal is logged instead of passed on. Callers of close() get no sign of it.
      try {
        if (memo_)
          f->SetAsString(platform::fromAnsi(data()));
        else
          f->SetValue(QVariant(data()));
      } catch (...) {
        // A field that refuses the bytes keeps its value.
        rUTILlogFALHA(lcDados, QStringLiteral("guardar o conteúdo no campo ") + campo_);
      }
    }
  }
  QBuffer::close();
}
