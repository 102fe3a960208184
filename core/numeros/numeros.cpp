/*
 * Converts between reals and the program's comma-decimal text, and builds cutting, rounding,
 * summing and masked display on that pair. Most arithmetic goes through the text: a real is
 * written at about 15 significant digits, its decimals are cut or raised as characters, and the
 * result is read back, which keeps binary noise out of the totals. Grouping and formatting share
 * one routine that lays digits into a template of thousands marks. The rest checks dates, fits
 * text to masks, makes keys and random digits, and fills the several forms of a control's value,
 * which are also kept in the shared RICsys records.
 */
#include "core/numeros/numeros.h"

#include "core/mensagens/caixas.h"
#include "core/catalogo/camposdef.h"
#include "core/texto/convert.h"
#include "core/datas/datemath.h"
#include "core/texto/lists.h"
#include "core/estado/state.h"
#include "core/datas/tdatetime.h"
#include "core/texto/textcase.h"
#include "core/texto/texttools.h"

#include <QHash>
#include <QRandomGenerator>
#include <QTime>
#include <QUuid>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QChar VIRGULA(u',');

// The integer part of a real, cut toward zero, as decimal text.
QString inteiroTEXTO(double x) {
  if (!std::isfinite(x)) return QStringLiteral("0");
  return QString::number(qint64(std::trunc(x)));
}

// Clamps to the 32-bit limits, because converting an out-of-range real to an integer is undefined
// in C++; infinities and NaN give 0.
qint32 truncado32(double x) {
  if (!std::isfinite(x)) return 0;
  const double t = std::trunc(x);
  if (t <= double(std::numeric_limits<qint32>::min())) return std::numeric_limits<qint32>::min();
  if (t >= double(std::numeric_limits<qint32>::max())) return std::numeric_limits<qint32>::max();
  return qint32(t);
}

// inteiroTEXTO(rUTILstrToFLOAT(v)) for a text of ASCII digits with an optional sign in
// front, without the round trip through a real: leading zeros go, a zero loses its sign,
// and a text of more than 15 characters reads as zero as rUTILstrToFLOAT reads it.
QString inteiroDOtexto(const QString& v) {
  const qsizetype n = v.size();
  const qsizetype inicio = n > 0 && v.at(0) == u'-' ? 1 : 0;
  bool digitos = inicio < n;
  for (qsizetype i = inicio; i < n && digitos; ++i) digitos = v.at(i) >= u'0' && v.at(i) <= u'9';
  // Anything but digits after an optional "-" takes the long way, a leading "+" included.
  if (!digitos) return inteiroTEXTO(rUTILstrToFLOAT(v));
  if (n > 15) return QStringLiteral("0");
  qsizetype p = inicio;
  while (p < n && v.at(p) == u'0') ++p;
  if (p == n) return QStringLiteral("0");
  // Without leading zeros the text is already its own answer; "-007" goes on to the next line and
  // gives "-7".
  if (p == inicio) return v;
  return inicio ? u'-' + v.mid(p) : v.mid(p);
}

// Text up to n characters after the comma at p (0-based).
QString ateDECIMAL(const QString& t, qsizetype p, qint32 n) { return t.left(p + 1 + qMax(n, 0)); }

// The steps common to grouping and formatting; completar pads the decimals.
QString agrupar(const QString& texto, const QString& mascara, bool limpar, bool completar, bool zeroANTESdaVIRGULA) {
  // The template holds nine groups of three places; digits replace the nines from the right and
  // the points between them stay as thousands marks.
  QString modelo = QStringLiteral("999.999.999.999.999.999.999.999.999");
  QString v = rUTILnumeroTEXTO(texto);
  while (v.contains(QStringLiteral(",,"))) v.replace(QStringLiteral(",,"), QStringLiteral(","));

  QString d;
  if (const qsizetype p = v.indexOf(VIRGULA); p >= 0) {
    // The distance from the mask's comma to its first ";" is the decimals plus the comma: in
    // "999,99;0;_" it is 6 - 3 = 3, so ",567" is cut to ",56". A mask without ";" makes it zero or
    // less and the decimals are dropped.
    const qsizetype quantos = (mascara.indexOf(u';') + 1) - (mascara.indexOf(VIRGULA) + 1);
    if (quantos > 0) d = v.mid(p, quantos);
    v.truncate(p);
    if (d == QStringLiteral(",")) d.clear();
  }

  if (!v.isEmpty()) {
    const bool negativo = v.startsWith(u'-');
    v = inteiroDOtexto(v);
    // A negative value below one unit keeps its sign in front of the zero.
    if (negativo && v == QStringLiteral("0") && rUTILnotEMPTY(d)) v = QStringLiteral("-0");
  }

  qsizetype lugar = modelo.size() - 1, ultimoESCRITO = modelo.size();
  for (qsizetype j = v.size() - 1; j >= 0; --j) {
    while (lugar >= 0 && modelo[lugar] == u'.') --lugar;
    if (lugar < 0) break;
    // The sign is laid down like a digit, so "-1234" becomes "-1.234".
    modelo[lugar] = v[j];
    ultimoESCRITO = lugar--;
  }
  // Blanks whatever lies left of the last character written, nines and points alike, for the trim
  // below; with no whole part the entire template goes.
  std::fill_n(modelo.data(), ultimoESCRITO, QChar(u' '));

  if (completar && mascara.contains(VIRGULA)) {
    if (d.isEmpty()) d = QStringLiteral(",");
    // Counts on the mask having four characters after its decimals: "999,99;0;_" has size 10 and
    // its comma at 3, so 10 - 3 - 4 = 3 keeps the comma and two decimals, and ",5" becomes ",50".
    const qsizetype casas = mascara.size() - mascara.indexOf(VIRGULA) - 4;
    d = casas > 0 ? (d + QStringLiteral("0000")).left(casas) : QString();
  }

  QString t = (modelo + d).trimmed();
  if (limpar && rUTILisEMPTY(t)) t.clear();
  if (t.size() > 1) {
    // With a full group behind it the sign lands beyond a point: "-123" is laid out as "-.123",
    // and the point has to go.
    if (t.contains(u'-')) t.replace(QStringLiteral("-."), QStringLiteral("-"));
    // A text with no whole part, such as ",5", becomes "0,5" when the caller asks for it.
    if (zeroANTESdaVIRGULA && t.startsWith(VIRGULA)) t.prepend(u'0');
  }
  return t;
}

}  // namespace

QString rUTILtextoREAL(double x) {
  if (!std::isfinite(x) || x == 0) return QStringLiteral("0");
  const int expoente = int(std::floor(std::log10(std::fabs(x))));
  // Decimals are chosen to give 15 significant digits: 1435.5 has exponent 3 and gets 11 of them,
  // while 0.1 + 0.2 has exponent -1, gets 15 and comes out as "0,3" once its zeros are trimmed.
  QString s = rUTILtextoFIXO(x, std::clamp(14 - expoente, 0, 340));
  // Zeros are trimmed only behind a point; without this test "100" would shrink to "1".
  if (s.contains(u'.')) {
    qsizetype fim = s.size();
    while (fim > 0 && s.at(fim - 1) == u'0') --fim;
    if (fim > 0 && s.at(fim - 1) == u'.') --fim;
    s.truncate(fim);
  }
  if (s == QStringLiteral("-0")) return QStringLiteral("0");
  s.replace(u'.', VIRGULA);
  return s;
}

// ---------------------------------------------------------------------------

QString rUTILcortarTEXTOdecimais(const QString& texto, qint32 N) {
  QString t = rUTILnumeroTEXTO(texto);
  const qsizetype p = t.indexOf(VIRGULA);
  if (p >= 0) {
    // Padding before the cut guarantees N decimals: "1,5" at 2 becomes "1,500" and then "1,50".
    // Nothing is rounded, so "1,999" gives "1,99".
    if (N > 0) t += rUTILzeros(N);
    return ateDECIMAL(t, p, N);
  }
  if (N > 0) t += VIRGULA + rUTILzeros(N);
  return t;
}

QString rUTILfloatTOstrDEC(double x, qint32 N) { return rUTILcortarTEXTOdecimais(rUTILtextoREAL(x), N); }

double rUTILcortarDECIMAIs(qint32 N, double x) { return rUTILstrToFLOAT(rUTILfloatTOstrDEC(x, N)); }

double rUTILdiferencaCORTADA(const QString& texto, qint32 N, double x) {
  // The small addition guards the cut against a difference that lands just under its true value:
  // 0,29999999995 would be cut to 0,29 at 2 decimals, but is lifted past 0,30 first.
  return rUTILstrToFLOAT(rUTILfloatTOstrDEC(rUTILstrToFLOAT(texto) - x + 0.000000001, N));
}

qint32 rUTILsomaINTs(const ArrayInteger& valores) {
  quint32 soma = 0;  // wraps around as 32-bit arithmetic does
  // Adding as unsigned keeps the overflow defined: 2147483647 + 1 comes out as -2147483648.
  for (qint32 v : valores) soma += quint32(v);
  return qint32(soma);
}

double rUTILmultiplicar(const ArrayString& textos) {
  // A product needs two factors; a single text gives 0, not its own value.
  if (textos.size() < 2) return 0;
  double r = 1;
  for (const QString& t : textos) r *= rUTILstrToFLOAT(t);
  return r;
}

namespace {

// The running text total: each partial sum is written as text and read back. A column's
// texts repeat down its rows (a price, an empty row), so each distinct text is read once,
// and a zero added to a total that reads back as itself leaves it as it is.
QString somarTEXTOs(const ArrayString& textos, qint32 N) {
  QString soma = QStringLiteral("0");
  bool fixa = false;  // soma reads back as itself
  QHash<QString, double> lidos;
  for (const QString& t : textos) {
    auto v = lidos.constFind(t);
    // With N above 0 each text is cut to N decimals before it is added, so the total is a sum of
    // cut values, not a cut sum.
    if (v == lidos.cend()) v = lidos.insert(t, rUTILstrToFLOAT(N > 0 ? rUTILcortarTEXTOdecimais(t, N) : t));
    if (*v == 0 && fixa) continue;
    // Writing the total as text at each step drops the binary residue: ten times "0,1" gives
    // exactly "1".
    QString nova = rUTILtextoREAL(rUTILstrToFLOAT(soma) + *v);
    // Set only when adding zero gave back the same text; the next value other than zero clears it,
    // as the new total has not been proved yet.
    fixa = *v == 0 && nova == soma;
    soma = std::move(nova);
  }
  return soma;
}

}  // namespace

QString rUTILsomaTEXTOs(const ArrayString& textos) { return somarTEXTOs(textos, 0); }

QString rUTILsomaVALORES(const ArrayString& textos, qint32 N) { return somarTEXTOs(textos, N); }

// ---------------------------------------------------------------------------

QString rUTILfloatTOstr(qint32 largura, qint32 decimais, bool limparSeVAZIO, double x) {
  // The fixed-decimal text and the mask are built from the same width and decimals, so the
  // grouping keeps the decimals just written.
  return rUTILagruparMILHAR(rUTILrealTEXTO(largura, decimais, x),
                            rUTILmascaraCAMPO(QStringLiteral("N"), largura, decimais), limparSeVAZIO);
}

QString rUTILfloatTOstr2(qint32 largura, qint32 decimais, double x) {
  return rUTILfloatTOstr(largura, decimais, false, x);
}

QString rUTILfloatTOstrZEROs(bool zeros, qint32 largura, qint32 decimais, double x) {
  const QString s = rUTILfloatTOstr2(largura, decimais, x);
  if (!zeros) return s;
  // Zeros go in front and the last characters are kept: "12,50" at width 8 becomes "00012,50", and
  // a longer text loses its left end.
  return rUTILright(rUTILzeros(largura) + s, largura);
}

// Groups without completing: missing decimals are not padded, and a leading comma gets no zero,
// unlike in rUTILformatNUMERO.
QString rUTILagruparMILHAR(const QString& texto, const QString& mascara, bool limparSeVAZIO) {
  return agrupar(texto, mascara, limparSeVAZIO, false, false);
}

QString rUTILformatNUMERO(const QString& texto, const QString& mascara, bool limparSeVAZIO, bool completarDECIMAIS) {
  return agrupar(texto, mascara, limparSeVAZIO, completarDECIMAIS, true);
}

QString rUTILformatREAL(const QString& mascara, bool limparSeVAZIO, bool completarDECIMAIS, double x) {
  // The value is written with 4 decimals before the mask is applied, whatever number of decimals
  // the mask shows.
  return rUTILformatNUMERO(rUTILrealTEXTO(18, 4, x), mascara, limparSeVAZIO, completarDECIMAIS);
}

// ---------------------------------------------------------------------------

QString rUTILarredondarTEXTO(const QString& texto, qint32 N) {
  // Below one decimal the value is cut toward zero, not rounded: "2,9" gives "2".
  // rUTILnumeroNASdecimais therefore rounds whole numbers itself instead of coming here.
  if (N < 1) return inteiroTEXTO(rUTILstrToFLOAT(texto));
  const QString cortado = rUTILcortarTEXTOdecimais(texto, N);
  const QString t = rUTILnumeroTEXTO(texto);
  const qsizetype p = t.indexOf(VIRGULA);
  // Position of the first digit past the N-th decimal: in "2,345" at 2 the comma is at 1, so it is
  // 4 and the digit is the 5 that decides.
  const qsizetype alem = p + 1 + N;
  const int d = p >= 0 && alem < t.size() ? t[alem].unicode() - u'0' : 0;
  if (d < 5) return cortado;
  // Raised by one unit of the N-th decimal, away from zero: a negative value is rounded
  // on its magnitude, as rounding upwards would move it toward zero.
  if (cortado.startsWith(u'-')) return u'-' + rUTILarredondarCIMAtexto(cortado.mid(1) + u'7', N);
  // The 7 only has to be a nonzero digit past the N-th, which makes the upward rounding raise it:
  // "2,34" becomes "2,347" and then "2,35".
  return rUTILarredondarCIMAtexto(cortado + u'7', N);
}

QString rUTILarredondar(qint32 N, double x) { return rUTILarredondarTEXTO(rUTILtextoREAL(x), N); }

QString rUTILarredondarCIMAtexto(const QString& texto, qint32 N) {
  N = qMax(N, 0);
  double x = rUTILstrToFLOAT(texto);
  // Upwards, a negative value only loses the decimals beyond the N-th; raising its
  // digits would move it past the next unit.
  if (x < 0) return rUTILarredondarBAIXOtexto(texto, N);
  QString r = rUTILtextoREAL(x);
  qsizetype p = r.indexOf(VIRGULA);
  if (N == 0) {
    if (p < 0) return inteiroTEXTO(x);
    // A comma in r means there is a fraction, so "2,1" goes up to "3", while "2" has left on the
    // line above.
    return QString::number(qint64(std::trunc(x)) + 1);
  }
  if (p < 0) return r + VIRGULA + rUTILzeros(N);
  const qsizetype decimais = r.size() - p - 1;
  if (decimais < N) return r + rUTILzeros(N - qint32(decimais));
  if (decimais == N) return r;
  const QString alem = r.mid(p + 1 + N);
  if (rUTILstrToINT(alem) == 0) return ateDECIMAL(r, p, N);
  const int f = alem[0].unicode() - u'0';
  // Adds what the first extra digit lacks to ten, which carries into the N-th decimal: 1.231 at 2
  // gains 0.009 and becomes 1.24; 1.2345 gains 0.006 and 1.2405 is cut to 1,24.
  x += (10 - f) / std::pow(10.0, N + 1);
  r = rUTILtextoREAL(x);
  // The carry can use up the decimals: 1,997 at 2 becomes "2", which needs its comma and zeros
  // back to read "2,00".
  if (!r.contains(VIRGULA)) r += VIRGULA;
  r += rUTILzeros(21);
  return ateDECIMAL(r, r.indexOf(VIRGULA), N);
}

QString rUTILarredondarCIMA(qint32 N, double x) { return rUTILarredondarCIMAtexto(rUTILtextoREAL(x), N); }

// Cuts the extra decimals, which moves toward zero for either sign: "2,349" gives "2,34" and
// "-2,349" gives "-2,34" at 2.
QString rUTILarredondarBAIXOtexto(const QString& texto, qint32 N) {
  const double x = rUTILstrToFLOAT(texto);
  if (N < 1) return inteiroTEXTO(x);
  QString r = rUTILtextoREAL(x);
  if (!r.contains(VIRGULA)) r += VIRGULA;
  r += rUTILzeros(N);
  return ateDECIMAL(r, r.indexOf(VIRGULA), N);
}

QString rUTILarredondarBAIXO(qint32 N, double x) { return rUTILarredondarBAIXOtexto(rUTILtextoREAL(x), N); }

// ---------------------------------------------------------------------------

bool rUTILdataVALIDA(const QString& texto) {
  // A date entry left blank trims to the bare separators and counts as valid.
  if (texto.trimmed() == QStringLiteral("/  /")) return true;
  TDateTime data = 0;
  return rUTILdataESTRITA(texto.trimmed(), data);
}

bool rUTILvalidarDATA(const QString& texto) {
  if (rUTILdataVALIDA(texto)) return true;
  rMenSmallAVISO(QStringLiteral("ESSA  NÃO  É  UMA  DATA  VALIDA .."));
  return false;
}

QString rUTILmascaraMELHOR(const QString& texto, const QString& mascara) {
  const QString t = rUTILsemESPACOs(texto, true);
  const bool nomeada = std::any_of(MascarasSYS.cbegin(), MascarasSYS.cend(), [&mascara](const ArrayString& linha) {
    return linha.size() > 1 && rUTILmesmoMAIUSCULO(linha[1], mascara);
  });
  // Only a mask listed in the second column of MascarasSYS is applied; with another one the text
  // returns just without its blanks.
  if (!nomeada) return t;

  const QString caracteres = rUTILsoALFANUMERICOs(t);
  ArrayString alternativas;
  rUTILsplit(alternativas, mascara, QStringLiteral(";"));
  if (alternativas.isEmpty()) return t;
  QString escolhida = alternativas[0];
  qsizetype menor = -1;
  for (const QString& a : std::as_const(alternativas)) {
    const qsizetype distancia = std::abs(rUTILsoALFANUMERICOs(a).size() - caracteres.size());
    // Strictly smaller, so on a tie the earlier alternative wins. For eight characters,
    // "9999-9999" is at distance 0 and beats "999-999" at 2.
    if (menor < 0 || distancia < menor) {
      menor = distancia;
      escolhida = a;
    }
  }
  qsizetype j = caracteres.size() - 1;
  // Filled from the right, so a short text leaves blanks in front: "345678" in "9999-9999" gives "
  // 34-5678".
  for (qsizetype i = escolhida.size() - 1; i >= 0; --i)
    if (escolhida[i] == u'9' || escolhida[i] == u'a') escolhida[i] = j >= 0 ? caracteres[j--] : QChar(u' ');
  escolhida.replace(u'_', u' ');
  return escolhida;
}

TDateTime rUTILhoraDOtexto(const QString& texto) {
  // Digits are taken in pairs from the left and missing ones are zeros: "07:30" is 07:30:00, but
  // "7:30" becomes "730000" and throws for its hour 73. A text without digits is midnight.
  const QString d = (rUTILsoNUMEROs(texto) + QStringLiteral("00000000")).left(6);
  const QTime hora(d.left(2).toInt(), d.mid(2, 2).toInt(), d.mid(4, 2).toInt());
  if (!hora.isValid())
    throw EConvertError(QStringLiteral("'%1:%2:%3' is not a valid time").arg(d.left(2), d.mid(2, 2), d.mid(4, 2)));
  return dtFromQTime(hora);
}

void rUTILformatoDATAcurta() {
  FormatoSYS.ShortDateFormat = QStringLiteral("dd/mm/yy");
  FormatoSYS.DateSeparator = u'/';
}

// ---------------------------------------------------------------------------

QString rUTILproximoNUMERO(const QString& texto) { return QString::number(qint64(rUTILstrToINT(texto)) + 1); }

// The new key also goes into UltimoGUIDsys, replacing the one made before it.
void rUTILnovoGUID(QString& Chave) {
  Chave = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
  UltimoGUIDsys = Chave;
}

void rUTILnumeroALEATORIO(qint32 N, QString& Digitos) {
  N = qMax(N, 3);
  const QTime agora = QTime::currentTime();
  ArrayString pecas{QString::number(agora.second()), QString::number(agora.msec())};
  QRandomGenerator sorteio(QRandomGenerator::securelySeeded());
  // Each piece has at least one digit, so N + 2 pieces are enough for N digits; the spare turns
  // make up for repeated draws, which are skipped.
  for (qint32 vez = 0; vez < N + 22 && pecas.size() <= N + 1; ++vez) {
    const QString p = QString::number(sorteio.bounded(9999));
    if (!pecas.contains(p)) pecas.append(p);
  }
  // The clock's pieces lead the text: at 12 s and 345 ms, N = 5 gives "12345".
  Digitos = pecas.join(QString()).left(N);
}

// ---------------------------------------------------------------------------

void rUTILbasicTIPOs(const QString& Tipo, qint32 Tamanho, qint32 Decimais, const QString& Texto, BasicTIPOs& Valor) {
  // The numeric forms are reset for any type; the text forms are written only by the branches
  // below, so an unknown type leaves them as they were.
  Valor.AsFloat = 0;
  Valor.AsInteger = 0;
  Valor.AsDate = 0;
  if (Tipo == QLatin1String("N")) {
    Valor.AsFloat = rUTILstrToFLOAT(Texto);
    Valor.AsInteger = truncado32(Valor.AsFloat);
    Valor.AsString = rUTILtextoREAL(Valor.AsFloat);
    Valor.AsStrMask = rUTILfloatTOstr(Tamanho, Decimais, false, Valor.AsFloat);
    Valor.AsNumOrZero = rUTILrealTEXTO(Tamanho, Decimais, Valor.AsFloat).trimmed();
  } else if (Tipo == QLatin1String("C")) {
    Valor.AsString = rUTILsemESPACOs(Texto, true);
    Valor.AsNumOrZero = Valor.AsString;
    Valor.AsStrMask = Valor.AsString;
    Valor.AsFloat = rUTILstrToFLOAT(Texto);
    Valor.AsInteger = truncado32(Valor.AsFloat);
    qsizetype digitos = 0;
    for (QChar c : Texto)
      if (c >= u'0' && c <= u'9') ++digitos;
    // Fewer than six digits cannot give day, month and year two digits each, so AsDate stays 0.
    if (digitos > 5) Valor.AsDate = rUTILstrToDATE(Texto);
  } else if (Tipo == QLatin1String("D")) {
    // The value keeps its four-digit year; the mask's form is the short one shown.
    const TDateTime lida = rUTILstrToDATE(Texto);
    Valor.AsString = rUTILdataTEXTOformato(10, lida);
    TDateTime data = 0;
    // AsDate is set only if the text just written reads back as a strict date; otherwise it keeps
    // the 0 from above.
    if (rUTILdataESTRITA(Valor.AsString, data)) Valor.AsDate = data;
    Valor.AsNumOrZero = Valor.AsString;
    Valor.AsStrMask = rUTILdataTEXTO(lida);
  } else if (Tipo == QLatin1String("M")) {
    Valor.AsNumOrZero = Texto;
    Valor.AsStrMask = Texto;
    Valor.AsString = Texto;
  }
}

void rUTILbasicTIPOsCONTROLE(qint32 N, const QString& Texto, BasicTIPOs& Valor) {
  // A number outside RICsys leaves Valor untouched.
  if (N < 0 || N >= RICsys.size()) return;
  RegInfoControls& r = RICsys[N];
  // Filled in the control's own record first and then copied out, so RICsys and the caller hold
  // the same value.
  rUTILbasicTIPOs(r.Tipo, r.Tamanho, r.Decimais, Texto, r.Conteudo);
  Valor = r.Conteudo;
}

void rUTILzerarBASICtipos(BasicTIPOs& Valor) {
  Valor.AsNumOrZero = QStringLiteral("0");
  Valor.AsStrMask.clear();
  Valor.AsString.clear();
  Valor.AsInteger = 0;
  Valor.AsFloat = 0;
  Valor.AsDate = 0;
}

void rUTILlimparCONTEUDO(qint32 N, BasicTIPOs& Valor) {
  rUTILzerarBASICtipos(Valor);
  // Valor is cleared even when N names no control; only the copy into the record depends on the
  // range.
  if (N >= 0 && N < RICsys.size()) RICsys[N].Conteudo = Valor;
}
