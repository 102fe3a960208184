#include "core/texto/convert.h"

#include "core/texto/lists.h"
#include "core/estado/state.h"
#include "core/datas/tdatetime.h"
#include "core/texto/textcase.h"
#include "core/texto/texttools.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool digito(QChar c) { return c >= u'0' && c <= u'9'; }

// Strict reading of a number text made of digits, one decimal separator of the
// program's format and a leading "-"; false for anything else.
bool lerNUMERO(const QString& t, double& valor) {
  QByteArray b;
  b.reserve(t.size());
  for (QChar c : t) {
    if (digito(c) || c == u'-')
      b.append(char(c.unicode()));
    else if (c == FormatoSYS.DecimalSeparator)
      b.append('.');
    else
      return false;
  }
  double v = 0;
  const auto [fim, erro] = std::from_chars(b.constData(), b.constData() + b.size(), v, std::chars_format::fixed);
  if (erro != std::errc() || fim != b.constData() + b.size()) return false;
  valor = v + 0.0;  // no negative zero
  return true;
}

// A real truncated towards zero, limited to the range of T.
template <class T>
T truncado(double x) {
  if (std::isnan(x)) return 0;
  const double t = std::trunc(x);
  if (t <= double(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  if (t >= double(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  return T(t);
}

// The year of a two-digit year: the one within 50 years before and 49 after this year.
int anoDoSECULO(int aa) {
  const int inicio = QDate::currentDate().year() - 50;
  int ano = inicio / 100 * 100 + aa;
  if (ano < inicio) ano += 100;
  return ano;
}

// Strict reading of a date text in the program's short date format: three numbers
// between date separators, in the format's order; a year of one or two digits takes
// its century by anoDoSECULO.
bool lerDATA(const QString& t, TDateTime& data) {
  const QStringList partes = t.split(FormatoSYS.DateSeparator);
  if (partes.size() != 3) return false;
  // The order of day, month and year in the format.
  const QString formato = FormatoSYS.ShortDateFormat.toLower();
  qsizetype pd = formato.indexOf(u'd'), pm = formato.indexOf(u'm'), py = formato.indexOf(u'y');
  if (pd < 0 || pm < 0 || py < 0) pd = 0, pm = 1, py = 2;
  auto ordem = [&](qsizetype p) { return int(p > pd) + int(p > pm) + int(p > py); };
  int valores[3] = {0, 0, 0};
  qsizetype digitosANO = 0;
  for (int i = 0; i < 3; ++i) {
    const QString n = partes.at(i).trimmed();
    if (n.isEmpty() || n.size() > 4) return false;
    for (QChar c : n)
      if (!digito(c)) return false;
    valores[i] = n.toInt();
    if (i == ordem(py)) digitosANO = n.size();
  }
  int ano = valores[ordem(py)];
  if (digitosANO <= 2) ano = anoDoSECULO(ano);
  const QDate d(ano, valores[ordem(pm)], valores[ordem(pd)]);
  if (!d.isValid()) return false;
  data = dtFromQDate(d);
  return true;
}

// The last two characters of the zero-padded number of the text.
QString doisDIGITOs(const QString& x) { return rUTILzerosESQUERDAtexto(x, 2); }

bool quatroDIGITOs(const QString& x) {
  if (x.size() != 4) return false;
  for (QChar c : x)
    if (!digito(c)) return false;
  return true;
}

// A text of exactly 10 characters, or one holding 8 digits, becomes "dd/mm/..."; eight
// digits keep their four-digit year.
bool darFORMAdeDATA(QString& t) {
  const qsizetype digitos = rUTILsoNUMEROs(t).size();
  if (t.size() != 10 && digitos != 8) return false;
  t = rUTILdataCURTA(t, digitos == 8 ? 10 : 8);
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------

QString rUTILnumeroTEXTO(const QString& texto) {
  QString r;
  r.reserve(texto.size());
  bool decimal = false, negativo = false, naoZERO = false;
  for (QChar c : texto) {
    if (digito(c)) {
      r.append(c);
      if (c != u'0') naoZERO = true;
    } else if (c == FormatoSYS.DecimalSeparator) {
      if (!decimal) r.append(c);
      decimal = true;
    } else if (c == u'-') {
      if (!naoZERO) negativo = true;
    }
  }
  if (r.isEmpty()) r = QStringLiteral("0");
  return negativo ? u'-' + r : r;
}

bool rUTILisDIGITOs(const QString& texto) {
  for (QChar c : texto)
    if (!digito(c)) return false;
  return true;
}

bool rUTILisDIGITOs2(const QString& texto) { return rUTILisDIGITOs(texto); }

bool rUTILisNUMERO(const QString& texto) {
  for (QChar c : texto)
    if (!digito(c) && c != u',' && c != u'.') return false;
  return true;
}

bool rUTILisZERO(double x) { return x > -0.0001 && x < 0.0001; }

QString rUTILtextoFIXO(double x, qint32 Casas) {
  if (!std::isfinite(x) || Casas < 0 || Casas > 40 || std::fabs(x) >= 1e15 || std::fabs(x) < 1e-20) {
    if (x == 0 && !std::signbit(x) && Casas >= 0)
      return Casas > 0 ? QStringLiteral("0.") + QString(Casas, u'0') : QStringLiteral("0");
    return QString::number(x, 'f', Casas);
  }
  static const auto decimo = [] {
    std::array<double, 41> r{};
    for (std::size_t i = 0; i < r.size(); ++i) r[i] = std::pow(10.0, -double(i));
    return r;
  }();
  int e = 0;
  const double m = std::frexp(std::fabs(x), &e);  // |x| = m * 2^e, 0.5 <= m < 1
  char texto[128];                                // 64 for the shortest text, then its decimals up to 40
  // The shortest text that reads back as x lies within half a step of the doubles from x.
  // When it has no more decimals than asked and that step is well under the last decimal
  // asked for, x rounded at those decimals is that text, its decimals filled with zeros.
  if (std::ldexp(1.0, e - 52) <= decimo[std::size_t(Casas)]) {
    auto [fim, erro] = std::to_chars(texto, texto + 64, x, std::chars_format::fixed);
    if (erro == std::errc()) {
      const char* ponto = std::find(texto, fim, '.');
      const qint32 decimais = ponto == fim ? 0 : qint32(fim - ponto - 1);
      if (decimais <= Casas) {
        if (ponto == fim && Casas > 0) *fim++ = '.';
        fim = std::fill_n(fim, Casas - decimais, '0');
        return QString::fromLatin1(texto, fim - texto);
      }
    }
  }
  // Otherwise the exact decimal value rounded at Casas, as Qt does, except on an exact tie,
  // which std::to_chars rounds to even: x = n * 2^k with n odd has exactly -k decimals, the
  // last a 5, so it is a tie when -k is Casas + 1. Ties and results that round to zero
  // (Qt's sign there) go through Qt.
  auto inteiro = static_cast<quint64>(std::ldexp(m, 53));
  e -= 53;
  while ((inteiro & 1) == 0) {
    inteiro >>= 1;
    ++e;
  }
  if (-e == Casas + 1) return QString::number(x, 'f', Casas);
  const auto [fim, erro] = std::to_chars(texto, texto + sizeof texto, x, std::chars_format::fixed, Casas);
  if (erro != std::errc()) return QString::number(x, 'f', Casas);
  bool zero = true;
  for (const char* c = texto; c < fim && zero; ++c) zero = *c == '-' || *c == '0' || *c == '.';
  if (zero) return QString::number(x, 'f', Casas);
  return QString::fromLatin1(texto, fim - texto);
}

QString rUTILzerosESQUERDAtexto(const QString& texto, qint32 w) {
  return rUTILzerosESQUERDA(w, truncado<qint64>(rUTILstrToFLOAT(texto)));
}

// ---------------------------------------------------------------------------

bool rUTILdataESTRITA(const QString& texto, TDateTime& data) { return lerDATA(texto, data); }

qint32 rUTILstrToINTestrito(const QString& texto) {
  const auto erro = [&texto] { return EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(texto)); };
  qsizetype i = 0;
  while (i < texto.size() && texto[i] == u' ') ++i;
  bool negativo = false;
  if (i < texto.size() && (texto[i] == u'-' || texto[i] == u'+')) negativo = texto[i++] == u'-';
  int base = 10;
  if (i < texto.size() && texto[i] == u'$') {
    base = 16;
    ++i;
  } else if (i + 1 < texto.size() && texto[i] == u'0' && (texto[i + 1] == u'x' || texto[i + 1] == u'X')) {
    base = 16;
    i += 2;
  }
  if (i >= texto.size()) throw erro();
  qint64 valor = 0;
  for (; i < texto.size(); ++i) {
    const char16_t c = texto[i].unicode();
    int d;
    if (c >= u'0' && c <= u'9')
      d = c - u'0';
    else if (base == 16 && c >= u'a' && c <= u'f')
      d = c - u'a' + 10;
    else if (base == 16 && c >= u'A' && c <= u'F')
      d = c - u'A' + 10;
    else
      throw erro();
    valor = valor * base + d;
    if (valor > qint64(std::numeric_limits<qint32>::max()) + 1) throw erro();
  }
  if (negativo) valor = -valor;
  if (valor > std::numeric_limits<qint32>::max() || valor < std::numeric_limits<qint32>::min()) throw erro();
  return qint32(valor);
}

double rUTILstrToFLOAT(const QString& texto) {
  QString t = rUTILnumeroTEXTO(texto);
  if (t.size() > 15) {
    const qsizetype virgula = t.indexOf(FormatoSYS.DecimalSeparator);
    if (virgula < 0 || virgula > 15) t = QStringLiteral("0");
  }
  double v = 0;
  return lerNUMERO(t, v) ? v : 0.0;
}

double rUTILstrToFLOATmin(const QString& texto, double minimo) {
  const double v = rUTILstrToFLOAT(texto);
  return v > minimo ? v : minimo;
}

qint32 rUTILstrToINT(const QString& texto) {
  double v = 0;
  return lerNUMERO(rUTILnumeroTEXTO(texto).left(20), v) ? truncado<qint32>(v) : 0;
}

TDateTime rUTILstrToDATE(const QString& texto) {
  static const ArrayString separadores = {QStringLiteral("-"), QStringLiteral("\\"), QStringLiteral("/"),
                                          QStringLiteral(".")};
  QString t = texto;
  if (!darFORMAdeDATA(t) && rUTILnotEMPTY(t)) {
    if (!rUTILcontemALGUM(separadores, t)) t = rUTILdataCURTA(t);
    ArrayString itens;
    rUTILsplitMULTI(itens, separadores, t);
    while (itens.size() < 3) itens.append(QString());
    t = doisDIGITOs(itens.at(0)) + u'/' + doisDIGITOs(itens.at(1)) + u'/' + itens.at(2);
  }

  TDateTime resultado = DataPADRAOsys;
  darFORMAdeDATA(t);
  if (t.contains(u'/')) {
    t.remove(u' ');
    ArrayString pecas;
    rUTILsplit(pecas, t, QStringLiteral("/"));
    if (pecas.size() == 3) {
      // A year typed with four digits is kept; only two-digit years take a century.
      const QString ano = quatroDIGITOs(pecas.at(2)) ? pecas.at(2) : doisDIGITOs(pecas.at(2));
      t = doisDIGITOs(pecas.at(0)) + u'/' + doisDIGITOs(pecas.at(1)) + u'/' + ano;
    }
  } else {
    t = rUTILmascaraDATA(rUTILsoNUMEROs(t));
  }
  QString limpo;
  for (QChar c : t)
    if (digito(c) || c == u'/' || c == u' ') limpo.append(c);
  t = limpo;

  if (t.size() == 8 || t.size() == 10) {
    const qint32 dia = rUTILstrToINT(t.mid(0, 2));
    const qint32 mes = rUTILstrToINT(t.mid(3, 2));
    if (dia >= 1 && dia <= 31 && mes >= 1 && mes <= 12 && !(mes == 2 && dia > 29) && t.count(u'/') == 2) {
      TDateTime lida = 0;
      if (lerDATA(t, lida)) resultado = lida;
    }
  }
  return resultado;
}

bool rUTILdataOK(const QString& texto) { return rUTILstrToDATE(texto) > DataPADRAOsys; }
bool rUTILdataINVALIDA(const QString& texto) { return !rUTILdataOK(texto); }

QString rUTILdataTEXTOformato(qint32 tamanho, TDateTime data) {
  const QDate d = dtToQDate(data);
  const bool curta = tamanho == 8;
  return rUTILzerosESQUERDA(2, d.day()) + u'/' + rUTILzerosESQUERDA(2, d.month()) + u'/' +
         rUTILzerosESQUERDA(curta ? 2 : 4, d.year());
}

QString rUTILdataTEXTO(TDateTime data) { return rUTILdataTEXTOformato(8, data); }

QString rUTILdataTEXTOouHOJE(const QString& texto) {
  return rUTILdataTEXTO(rUTILdataOK(texto) ? rUTILstrToDATE(texto) : DataSYS);
}

QString rUTILmascaraDATA(const QString& texto) {
  QString d = rUTILsoNUMEROs(texto);
  // A whole date with its four-digit year ("21/04/1960") is shown by its two last digits.
  if (d.size() == 8 && texto.count(u'/') == 2 && texto.trimmed().size() == 10) d = d.left(4) + d.right(2);
  d = d.left(6);
  if (d == u"0") d.clear();
  QString m = QStringLiteral("  /  /  ");
  qsizetype p = m.size() - 1;
  for (qsizetype i = d.size() - 1; i >= 0; --i) {
    if (m.at(p) == u'/') --p;
    m[p--] = d.at(i);
  }
  return m;
}

QString rUTILdataCURTA(const QString& texto, qint32 tamanho) {
  QString d = rUTILsoNUMEROs(texto);
  if (tamanho == 10) {
    if (d.size() == 6) d = d.left(4) + QStringLiteral("20") + d.right(2);
  } else if (d.size() == 8) {
    d = d.left(4) + d.right(2);
  }
  return d.left(2) + u'/' + d.mid(2, 2) + u'/' + d.mid(4);
}

// ---------------------------------------------------------------------------

QString rUTILmascaraNUMERO(qint32 largura, qint32 decimais) {
  QString s = QStringLiteral("###,###,###,###,###,###,###");
  if (decimais > 0) {
    s.back() = u'0';
    s += u'.' + rUTILzeros(decimais);
  }
  if (largura < 1) return QString();
  if (largura < s.size()) s = s.right(largura);
  s[0] = u'#';
  return s;
}

QString rUTILmascaraCPF(const QString& texto) {
  const QString d = rUTILsoNUMEROs(texto);
  if (d.size() >= 13) return rUTILmascaraCNPJcpf(d);
  return d.mid(0, 3) + u'.' + d.mid(3, 3) + u'.' + d.mid(6, 3) + u'-' + d.mid(9, 2);
}

QString rUTILmascaraCNPJcpf(const QString& texto) {
  const QString d = rUTILsoNUMEROs(texto);
  if (d.size() <= 11) return rUTILmascaraCPF(d);
  return d.mid(0, 2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 3) + u'/' + d.mid(8, 4) + u'-' + d.mid(12, 2);
}

QString rUTILmascaraCNPJcpf2(const QString& texto) { return rUTILmascaraCNPJcpf(texto); }
