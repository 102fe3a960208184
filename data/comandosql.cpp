/*
 * Turns statements with bound values into plain SQL text and keeps a bounded log of them.
 * rEscreverCOMANDO takes the markers rMarcadoresSQL finds and puts in the place of each the
 * literal rLiteralSQL gives for the value at the same position, failing as a whole when one has
 * none. The log, kept in DadosESTADO, stores statement and values as they came; they are written
 * out only when rComandosREGISTRADOs reads it, so recording builds no literals.
 */
#include "data/comandosql.h"

#include "core/texto/camposdigitados.h"
#include "data/dataset.h"
#include "data/estado.h"

#include <QDate>
#include <QLocale>

#include <cmath>
#include <deque>

namespace {

constexpr qsizetype MaximoREGISTRADOs = 1000;

using Registro = RegCOMANDOregistrado;

std::deque<Registro>& registrados() { return DadosESTADO.ComandosREGISTRADOs; }

// Plain ASCII ranges rather than QChar::isLetter, which would also let accented letters such as
// 'ã' into a name.
bool letraINICIAL(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_'; }
bool letraNOME(QChar c) { return letraINICIAL(c) || (c >= u'0' && c <= u'9') || c == u'$'; }

}  // namespace

bool rLiteralSQL(const QVariant& Valor, TTIPOsDADOs TipoDADOs, QString& Literal) {
  // Tested before the type, since a typed null still reports its type and would come out as '' or
  // 0.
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
    // The 1e15 bound keeps the cast well within qint64; 1234.0 gives 1234, while 0.1 takes the
    // other branch and gives the shortest digits that read back the same.
    if (d == std::trunc(d) && std::fabs(d) < 1e15)
      Literal = QString::number(qint64(d));
    else
      Literal = QString::number(d, 'f', QLocale::FloatingPointShortest);
    return true;
  }
  case QMetaType::QDate: {
    const QDate d = Valor.toDate();
    if (!d.isValid() || d.year() < 1 || d.year() > 9999) return false;
    // 5 March 2024 gives '03/05/2024' for these two and '05/03/2024' for the other kinds.
    const bool mesPRIMEIRO = TipoDADOs == IsFireBIRD || TipoDADOs == IsSQLserver;
    const auto dois = [](int n) { return QString::number(n).rightJustified(2, u'0'); };
    const QString dia = dois(d.day()), mes = dois(d.month());
    Literal = u'\'' + (mesPRIMEIRO ? mes : dia) + u'/' + (mesPRIMEIRO ? dia : mes) + u'/' +
              QString::number(d.year()).rightJustified(4, u'0') + u'\'';
    return true;
  }
  default: return false;
  }
}

bool rEscreverCOMANDO(const QString& Texto, const QVariantList& Valores, TTIPOsDADOs TipoDADOs, QString& Resultado) {
  const QList<MarcadorSQL> marcadores = rMarcadoresSQL(Texto);
  if (marcadores.size() > Valores.size()) return false;
  QString saida;
  saida.reserve(Texto.size() + 16 * marcadores.size());
  qsizetype ate = 0;
  for (qsizetype k = 0; k < marcadores.size(); ++k) {
    QString literal;
    if (!rLiteralSQL(Valores[k], TipoDADOs, literal)) return false;
    // Copied from the original text, so a ':' inside an inserted literal is never taken for a
    // marker.
    saida += QStringView(Texto).mid(ate, marcadores[k].Posicao - ate);
    saida += literal;
    ate = marcadores[k].Posicao + marcadores[k].Tamanho;
  }
  saida += QStringView(Texto).mid(ate);
  Resultado = saida;
  return true;
}

void rValoresCOMOdigitados(ComandoSQL& Comando, const ArrayString& Campos) {
  Comando.ValoresCOMOdigitados.clear();
  for (qsizetype k = 0; k < Campos.size(); ++k)
    if (rUTILcampoCOMOdigitado(Campos[k])) Comando.ValoresCOMOdigitados << k;
}

bool rEscreverCOMANDO(const ComandoSQL& Comando, TTIPOsDADOs TipoDADOs, QString& Resultado) {
  return rEscreverCOMANDO(Comando.Texto, Comando.Valores, TipoDADOs, Resultado);
}

bool rNomeSQLvalido(const QString& Nome) {
  // Only the first character must be a letter or '_': A.1 passes, while .A, A. and A.B.C are
  // refused.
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

void rRegistrarCOMANDO(const ComandoSQL& Comando, TTIPOsDADOs TipoDADOs) {
  std::deque<Registro>& r = registrados();
  while (qsizetype(r.size()) >= MaximoREGISTRADOs) r.pop_front();
  r.push_back(Registro{Comando, TipoDADOs});
}

void rRegistrarCOMANDO(const QString& Texto) {
  ComandoSQL c;
  c.Texto = Texto;
  rRegistrarCOMANDO(c, IsFireBIRD);
}

QStringList rComandosREGISTRADOs() {
  QStringList textos;
  for (const Registro& r : std::as_const(registrados())) {
    if (r.Comando.Valores.isEmpty()) {
      textos << r.Comando.Texto;
      continue;
    }
    QString escrito;
    // A statement holding a value with no literal is listed with its markers still in it.
    textos << (rEscreverCOMANDO(r.Comando, r.TipoDADOs, escrito) ? escrito : r.Comando.Texto);
  }
  return textos;
}

void rLimparCOMANDOsREGISTRADOs() { registrados().clear(); }
