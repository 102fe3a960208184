#include "core/numeros/numerodigitado.h"

#include "core/estado/state.h"
#include "core/numeros/numeros.h"

#include <cmath>

namespace {

bool digitos(QStringView t) {
  if (t.isEmpty()) return false;
  for (QChar c : t)
    if (c < u'0' || c > u'9') return false;
  return true;
}

// A whole part grouped by thousands marks: "1.234", "12.345.678" (never "0.001").
bool agrupado(QStringView t, QChar Marca) {
  const QList<QStringView> grupos = t.split(Marca);
  if (grupos.size() < 2 || grupos.first().size() > 3 || !digitos(grupos.first()) || grupos.first().front() == u'0')
    return false;
  for (qsizetype g = 1; g < grupos.size(); ++g)
    if (grupos[g].size() != 3 || !digitos(grupos[g])) return false;
  return true;
}

}  // namespace

bool rUTILlerNUMEROdigitado(const QString& Texto, double& Valor, QString& Motivo) {
  const QChar virgula = FormatoSYS.DecimalSeparator;
  const QChar ponto = FormatoSYS.ThousandSeparator;
  QString t = Texto.trimmed();
  if (t.isEmpty()) {
    Valor = 0;
    return true;
  }
  if (t.startsWith(QLatin1String("R$"))) t = t.mid(2).trimmed();
  bool negativo = false;
  if (!t.isEmpty() && (t.front() == u'-' || t.front() == u'+')) {
    negativo = t.front() == u'-';
    t = t.mid(1);
  }
  for (QChar c : std::as_const(t))
    if (!(c >= u'0' && c <= u'9') && c != virgula && c != ponto) {
      Motivo = MotivoNAOnumero;
      return false;
    }
  if (t.count(virgula) > 1) {
    Motivo = MotivoDUASvirgulas;
    return false;
  }
  QString inteira, decimais;
  const qsizetype v = t.indexOf(virgula);
  if (v >= 0) {
    inteira = t.left(v);
    decimais = t.mid(v + 1);
    if (decimais.contains(ponto)) {
      Motivo = MotivoDUASvirgulas;
      return false;
    }
    if (inteira.contains(ponto)) {
      if (!agrupado(inteira, ponto)) {
        Motivo = MotivoDUASvirgulas;
        return false;
      }
      inteira.remove(ponto);
    }
  } else if (t.contains(ponto)) {
    if (agrupado(t, ponto)) {
      inteira = t;
      inteira.remove(ponto);
    } else if (t.count(ponto) == 1) {
      // Not a thousands mark: the decimal point of a number pasted from elsewhere.
      const qsizetype p = t.indexOf(ponto);
      inteira = t.left(p);
      decimais = t.mid(p + 1);
    } else {
      Motivo = MotivoNAOnumero;
      return false;
    }
  } else {
    inteira = t;
  }
  if (inteira.isEmpty() && decimais.isEmpty()) {
    Motivo = MotivoNAOnumero;
    return false;
  }
  bool ok = false;
  const double x = (QString(inteira.isEmpty() ? QStringLiteral("0") : inteira) + u'.' +
                    (decimais.isEmpty() ? QStringLiteral("0") : decimais))
                       .toDouble(&ok);
  if (!ok || !std::isfinite(x)) {
    Motivo = MotivoNAOnumero;
    return false;
  }
  Valor = negativo && x != 0 ? -x : x;
  return true;
}

double rUTILnumeroNASdecimais(double Valor, qint32 N) {
  if (!std::isfinite(Valor)) return Valor;
  if (N < 1) return std::round(Valor) + 0.0;
  bool ok = false;
  const double r = rUTILarredondar(N, Valor).replace(u',', u'.').toDouble(&ok);
  return ok ? r : Valor;
}

QString rUTILavisoNUMEROdigitado(const QString& Texto, const QString& Onde, const QString& Motivo) {
  return QStringLiteral("O  VALOR  ") + Texto.trimmed() + QStringLiteral("  DE  ") + Onde + QStringLiteral("  ") +
         Motivo + QStringLiteral(" ..  CORRIJA  O  VALOR");
}
