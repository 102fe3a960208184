#include "data/comandosql.h"

#include "data/dataset.h"

#include <QDate>
#include <QLocale>

#include <cmath>

namespace {

constexpr qsizetype MaximoREGISTRADOs = 1000;

QStringList& registrados() {
  static QStringList r;
  return r;
}

bool letraINICIAL(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_'; }
bool letraNOME(QChar c) { return letraINICIAL(c) || (c >= u'0' && c <= u'9') || c == u'$'; }

} // namespace

bool rLiteralSQL(const QVariant& Valor, TTIPOsDADOs TipoDADOs, QString& Literal) {
  if (Valor.isNull()) {
    Literal = QStringLiteral("NULL");
    return true;
  }
  switch (Valor.typeId()) {
  case QMetaType::QString: {
    QString t = Valor.toString();
    t.replace(u'\'', QLatin1String("''"));
    Literal = u'\'' + t + u'\'';
    return true;
  }
  case QMetaType::Int:
  case QMetaType::UInt:
  case QMetaType::LongLong:
  case QMetaType::ULongLong: Literal = QString::number(Valor.toLongLong()); return true;
  case QMetaType::Double: {
    const double d = Valor.toDouble();
    if (!std::isfinite(d)) return false;
    Literal = QString::number(d, 'f', QLocale::FloatingPointShortest);
    return true;
  }
  case QMetaType::QDate: {
    const QDate d = Valor.toDate();
    if (!d.isValid()) return false;
    const bool mesPRIMEIRO = TipoDADOs == IsFireBIRD || TipoDADOs == IsSQLserver;
    Literal = u'\'' + d.toString(mesPRIMEIRO ? QStringLiteral("MM/dd/yyyy") : QStringLiteral("dd/MM/yyyy")) + u'\'';
    return true;
  }
  default: return false;
  }
}

bool rEscreverCOMANDO(const QString& Texto, const QVariantList& Valores, TTIPOsDADOs TipoDADOs,
                      QString& Resultado) {
  const QList<MarcadorSQL> marcadores = rMarcadoresSQL(Texto);
  if (marcadores.size() > Valores.size()) return false;
  QString saida;
  saida.reserve(Texto.size() + 16 * marcadores.size());
  qsizetype ate = 0;
  for (qsizetype k = 0; k < marcadores.size(); ++k) {
    QString literal;
    if (!rLiteralSQL(Valores[k], TipoDADOs, literal)) return false;
    saida += QStringView(Texto).mid(ate, marcadores[k].Posicao - ate);
    saida += literal;
    ate = marcadores[k].Posicao + marcadores[k].Tamanho;
  }
  saida += QStringView(Texto).mid(ate);
  Resultado = saida;
  return true;
}

bool rEscreverCOMANDO(const ComandoSQL& Comando, TTIPOsDADOs TipoDADOs, QString& Resultado) {
  return rEscreverCOMANDO(Comando.Texto, Comando.Valores, TipoDADOs, Resultado);
}

bool rNomeSQLvalido(const QString& Nome) {
  if (Nome.isEmpty() || !letraINICIAL(Nome.at(0))) return false;
  bool ponto = false;
  for (qsizetype i = 1; i < Nome.size(); ++i) {
    const QChar c = Nome.at(i);
    if (c == u'.') {
      if (ponto || i + 1 >= Nome.size()) return false;
      ponto = true;
    } else if (!letraNOME(c)) {
      return false;
    }
  }
  return true;
}

void rRegistrarCOMANDO(const QString& Texto) {
  QStringList& r = registrados();
  if (r.size() >= MaximoREGISTRADOs) r.remove(0, r.size() - MaximoREGISTRADOs + 1);
  r << Texto;
}

const QStringList& rComandosREGISTRADOs() { return registrados(); }

void rLimparCOMANDOsREGISTRADOs() { registrados().clear(); }
