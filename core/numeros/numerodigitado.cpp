/*
 * Turns what a clerk types into a number a field may keep, or into the reason it is refused. The
 * text is first read strictly, with the program's own decimal and thousands marks; the value is
 * then rounded to the field's decimals and held against its digits, sign and percentage range.
 * Those limits come from a rule built out of the field's size, name and caption. The caller's
 * value is written only on success, so a refusal leaves it as it was and fills in the reason.
 */
#include "core/numeros/numerodigitado.h"

#include "core/estado/state.h"
#include "core/numeros/numeros.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// Takes ASCII digits alone, where QChar::isDigit would also accept those of other scripts; an
// empty text does not count as digits.
bool digitos(QStringView t) {
  if (t.isEmpty()) return false;
  for (QChar c : t)
    if (c < u'0' || c > u'9') return false;
  return true;
}

// A whole part grouped by thousands marks: "1.234", "12.345.678" (never "0.001").
bool agrupado(QStringView t, QChar Marca) {
  const QList<QStringView> grupos = t.split(Marca);
  // front() on the first group is reached only once digitos has proved the group is not empty.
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
  // The sign is looked for after "R$", so "R$ -5" reads as -5 while "-R$ 5" is refused at the
  // letter.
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
    // In "1,2.3" the point comes after the comma, where it cannot group thousands.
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
    // Grouping is tried first: "1.234" is 1234, while "1234.567" and "0.5" fail it and their
    // single point becomes the decimal mark.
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
  // A lone sign or mark leaves both parts empty; ",5" and "5," go on and read as 0.5 and 5.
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
  // A typed "-0" is stored as plain 0, not as a negative zero.
  Valor = negativo && x != 0 ? -x : x;
  return true;
}

double rUTILnumeroNASdecimais(double Valor, qint32 N) {
  if (!std::isfinite(Valor)) return Valor;
  // Adding 0.0 turns the -0.0 that comes from rounding -0.4 into 0.0.
  if (N < 1) return std::round(Valor) + 0.0;
  bool ok = false;
  const double r = rUTILarredondar(N, Valor).replace(u',', u'.').toDouble(&ok);
  return ok ? r : Valor;
}

namespace {

// The name as the lists below hold it: upper case, no blanks.
QString nomeDOcampo(const QString& Campo) {
  QString r = Campo.toUpper();
  r.remove(u' ');
  return r;
}

}  // namespace

bool rUTILcampoNAOnegativo(const QString& Campo) {
  static const QStringList campos{QStringLiteral("QUANTIDADE"), QStringLiteral("QTD_MINIMA"),
                                  QStringLiteral("PRECO"),      QStringLiteral("MINIMO"),
                                  QStringLiteral("CUSTO"),      QStringLiteral("DIARIAS"),
                                  QStringLiteral("QTDMESES"),   QStringLiteral("DESCONTO"),
                                  QStringLiteral("ACRESCIMO"),  QStringLiteral("MAISACRESCIMO")};
  return campos.contains(nomeDOcampo(Campo));
}

// Names match whole: "DESCONTOP" is a percentage here, while "DESCONTO" belongs to the
// non-negative amounts of rUTILcampoNAOnegativo.
bool rUTILcampoPERCENTUAL(const QString& Campo) {
  static const QStringList campos{QStringLiteral("DESCONTOP"),
                                  QStringLiteral("ACRESCIMOP"),
                                  QStringLiteral("TAXAS"),
                                  QStringLiteral("ALIQ_ISS"),
                                  QStringLiteral("DESCONTO_MAXIMO_P"),
                                  QStringLiteral("COMISSAO_VENDEDOR"),
                                  QStringLiteral("COMISSAO_REPRESENTANTE")};
  return campos.contains(nomeDOcampo(Campo));
}

bool rUTILrotuloPERCENTUAL(const QString& Rotulo) { return Rotulo.trimmed().endsWith(u'%'); }

qint32 rUTILalgarismosDOcampo(qint32 Tamanho, qint32 Decimais) {
  // Size 12 with 2 decimals leaves 10 digits; more decimals than size leaves 0, which admits only
  // values below 1 in magnitude.
  return Tamanho > 0 ? std::max(Tamanho - std::max(Decimais, 0), 0) : -1;
}

RegraNUMERO rUTILregraNUMERO(const QString& Campo, qint32 Tamanho, qint32 Decimais, const QString& Rotulo) {
  RegraNUMERO r;
  r.Algarismos = rUTILalgarismosDOcampo(Tamanho, Decimais);
  r.Decimais = std::max(Decimais, 0);
  r.NaoNEGATIVO = rUTILcampoNAOnegativo(Campo);
  r.Percentual = rUTILcampoPERCENTUAL(Campo) || rUTILrotuloPERCENTUAL(Rotulo);
  return r;
}

QString rUTILmotivoALGARISMOS(qint32 Algarismos) {
  return QStringLiteral("TEM  MAIS  ALGARISMOS  DO  QUE  O  CAMPO  GUARDA ( ATÉ  ") + QString::number(Algarismos) +
         QStringLiteral("  ANTES  DA  VÍRGULA )");
}

bool rUTILnumeroDOcampo(const QString& Texto, const RegraNUMERO& Regra, double& Valor, QString& Motivo) {
  double v = 0;
  if (!rUTILlerNUMEROdigitado(Texto, v, Motivo)) return false;
  // Past its digits a value is no value the field can show or keep: never cut, emptied or
  // read as 0. Rounded at its decimals it may reach one digit more.
  const auto cabe = [&Regra](double x) {
    return Regra.Algarismos < 0 || std::fabs(x) < std::pow(10.0, Regra.Algarismos);
  };
  // The limit is tested before and after rounding: with 3 digits and 2 decimals, 999.996 fits,
  // rounds to 1000.00 and is then refused.
  if (cabe(v)) v = rUTILnumeroNASdecimais(v, Regra.Decimais);
  if (!cabe(v)) {
    Motivo = rUTILmotivoALGARISMOS(Regra.Algarismos);
    return false;
  }
  if (Regra.NaoNEGATIVO && v < 0) {
    Motivo = MotivoNEGATIVO;
    return false;
  }
  // The rounded value is what counts: 100,004 at 2 decimals is kept as 100 and passes.
  if (Regra.Percentual && !rUTILpercentualVALIDO(v)) {
    Motivo = MotivoPERCENTUAL;
    return false;
  }
  Valor = v;
  return true;
}

QString rUTILavisoNUMEROdigitado(const QString& Texto, const QString& Onde, const QString& Motivo) {
  return QStringLiteral("O  VALOR  ") + Texto.trimmed() + QStringLiteral("  DE  ") + Onde + QStringLiteral("  ") +
         Motivo + QStringLiteral(" ..  CORRIJA  O  VALOR");
}

QString rUTILavisoDATAdigitada(const QString& Texto, const QString& Onde) {
  return QStringLiteral("ESSA  NÃO  É  UMA  DATA  VALIDA .. ") + Texto.trimmed() + QStringLiteral("  EM  ") + Onde +
         QStringLiteral(" ..  CORRIJA  A  DATA");
}

QString rUTILavisoHORAdigitada(const QString& Texto, const QString& Onde) {
  return QStringLiteral("ESSA  HORA  NÃO  É  VALIDA .. ") + Texto.trimmed() + QStringLiteral("  EM  ") + Onde +
         QStringLiteral(" ..  CORRIJA  A  HORA");
}

bool rUTILhoraVALIDA(const QString& Texto) {
  const QStringList partes = Texto.trimmed().split(u':');
  if (partes.size() < 2 || partes.size() > 3) return false;
  for (qsizetype i = 0; i < partes.size(); ++i) {
    const QString& p = partes[i];
    // Two digits are required in each part, so "7:30" fails here and "24:00" fails on the hour
    // limit below.
    if (p.size() != 2 || !digitos(p)) return false;
    if (p.toInt() > (i == 0 ? 23 : 59)) return false;
  }
  return true;
}
