/*
 * Writes dates as texts for file names and headings. formatar interprets the patterns held in
 * FormatoSYS; the stamp routines reduce its result to digits and put in separators of their own.
 * The two routines for dates in words share textosEXTENSO, which builds all five texts on each
 * call and overwrites the global DataEXTENSOsys with the first four, even when Forma is out of
 * range.
 */
#include "core/datas/datastexto.h"

#include "core/texto/convert.h"
#include "core/estado/state.h"
#include "core/datas/tdatetime.h"
#include "core/texto/textcase.h"

#include <algorithm>
#include <array>

namespace {

// Puts the piece at 1-based position p; past the end it is appended.
void inserir(QString& texto, const QString& peca, qsizetype p) {
  // Turns the 1-based position into an index and holds it within the text, so short or empty texts
  // need no check by the caller.
  texto.insert(std::min(std::max<qsizetype>(p - 1, 0), texto.size()), peca);
}

QString soDIGITOs(const QString& texto) {
  QString d;
  for (QChar c : texto)
    if (c >= u'0' && c <= u'9') d.append(c);
  return d;
}

QString doisDIGITOs(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// A date or time written by a format of the program ("dd/mm/yy", "hh:nn:ss"): d dd m
// mm yy yyyy h hh n nn s ss; "/" and ":" become the program's separators.
QString formatar(const QString& formato, const QDateTime& quando) {
  // Lower-casing makes "MM" and "mm" the same, so m is the month in either case and minutes need
  // n.
  const QString f = formato.toLower();
  QString r;
  qsizetype i = 0;
  auto corrida = [&](QChar c) {
    qsizetype n = 0;
    while (i + n < f.size() && f.at(i + n) == c) ++n;
    return n;
  };
  while (i < f.size()) {
    const QChar c = f.at(i);
    // A run of one pattern letter is taken as a whole and its length picks the width; other
    // characters go one at a time.
    const qsizetype n = (c == u'd' || c == u'm' || c == u'y' || c == u'h' || c == u'n' || c == u's') ? corrida(c) : 1;
    auto numero = [&](int v) { r += n >= 2 ? doisDIGITOs(v) : QString::number(v); };
    switch (c.unicode()) {
    case u'd': numero(quando.date().day()); break;
    case u'm': numero(quando.date().month()); break;
    // One or two letters give the last two digits of the year, three or more the full year: 2018
    // becomes "18" for "yy" and "2018" for "yyyy".
    case u'y': r += n >= 3 ? QString::number(quando.date().year()) : doisDIGITOs(quando.date().year() % 100); break;
    case u'h': numero(quando.time().hour()); break;
    case u'n': numero(quando.time().minute()); break;
    case u's': numero(quando.time().second()); break;
    case u'/': r += FormatoSYS.DateSeparator; break;
    case u':': r += FormatoSYS.TimeSeparator; break;
    // Copied from the original pattern, not the lower-cased one, so literal text keeps its case.
    default: r += formato.at(i); break;
    }
    i += n;
  }
  return r;
}

QString textoDATA(TDateTime data) { return formatar(FormatoSYS.ShortDateFormat, dtToQDateTime(data)); }

// formatar wants a full date-time, so a fixed date stands in; a pattern with only time letters
// never shows it.
QString textoHORA(const QTime& hora) { return formatar(FormatoSYS.LongTimeFormat, QDateTime(QDate(2000, 1, 1), hora)); }

const std::array<const char16_t*, 12> Meses = {u"Janeiro",  u"Fevereiro", u"Março",    u"Abril",
                                               u"Maio",     u"Junho",     u"Julho",    u"Agosto",
                                               u"Setembro", u"Outubro",   u"Novembro", u"Dezembro"};

// The five texts of the date in words.
std::array<QString, 5> textosEXTENSO(TDateTime data) {
  // The date must be valid, because its month indexes Meses directly: month 12 reads element 11.
  const QDate d = dtToQDate(data);
  std::array<QString, 5> t;
  t[0] = rUTILdataTEXTOformato(10, data);
  t[1] = QString::number(d.day()) + QStringLiteral(" de ") + QString::fromUtf16(Meses[d.month() - 1]) +
         QStringLiteral(" de ") + QString::number(d.year());
  // Texts 3 and 4 are each built on the one before, so the order of these assignments matters.
  t[2] = rUTILdiaDAsemana(data) + QStringLiteral(", ") + t[1];
  // This is the clock time at the call, not the time part of data, so two calls for the same date
  // can differ.
  t[3] = t[2] + QStringLiteral("  ") + textoHORA(QTime::currentTime());
  t[4] = doisDIGITOs(d.day()) + doisDIGITOs(d.month()) + u'/' + QString::number(d.year());
  for (int i = 0; i < 4; ++i) DataEXTENSOsys[i] = t[i];
  return t;
}

}  // namespace

QString rUTILnomeDATAhora(const QString& prefixo, TDateTime DataHORA) {
  const QDateTime quando = dtToQDateTime(DataHORA);
  QString texto = textoDATA(DataHORA);
  if (quando.time() != QTime(0, 0)) texto += u' ' + textoHORA(quando.time());
  QString d = soDIGITOs(texto);
  // Each position counts the separators already put in, so the order is fixed. With dd/mm/yy and
  // hh:nn:ss, "251218140709" becomes "25-12-18140709", then "25-12-18_14.0709" and at last
  // "25-12-18_14.07.09". The length tests leave out the time separators at midnight, and the last
  // dot when the time has no seconds.
  inserir(d, QStringLiteral("-"), 3);
  inserir(d, QStringLiteral("-"), 6);
  if (d.size() > 8) {
    inserir(d, QStringLiteral("_"), 9);
    inserir(d, QStringLiteral("."), 12);
    if (d.size() > 14) inserir(d, QStringLiteral("."), 15);
  }
  return prefixo + d;
}

QString rUTILnomeDATA(const QString& prefixo, TDateTime Data) {
  QString d = soDIGITOs(textoDATA(Data));
  inserir(d, QStringLiteral("-"), 3);
  inserir(d, QStringLiteral("-"), 6);
  return prefixo + d;
}

QString rUTILinverterDATA(const QString& texto) {
  if (texto.isEmpty()) return QString();
  return texto.mid(3, 3) + texto.mid(0, 3) + texto.mid(6);
}

QString rUTILdiaDAsemana(TDateTime Data) {
  static const std::array<const char16_t*, 7> dias = {u"Segunda", u"Terça",  u"Quarta", u"Quinta",
                                                      u"Sexta",   u"Sábado", u"Domingo"};
  // An invalid date has day of week 0 and gives an empty text.
  const int d = dtToQDate(Data).dayOfWeek();  // 1 = Monday
  return d >= 1 && d <= 7 ? QString::fromUtf16(dias[d - 1]) : QString();
}

QString rUTILdataFORMATO(const QString& texto, qint32 Tamanho) {
  QString d = soDIGITOs(texto);
  // "25122018" asked for length 8 becomes "251218" and then "25/12/18"; "251218" asked for length
  // 10 becomes "25/12/2018". Other combinations keep their digits, and a text without digits gives
  // "//".
  if (d.size() == 8 && Tamanho == 8)
    d = d.left(4) + d.right(2);
  else if (d.size() == 6 && Tamanho == 10)
    d = d.left(4) + QStringLiteral("20") + d.right(2);
  inserir(d, QStringLiteral("/"), 3);
  inserir(d, QStringLiteral("/"), 6);
  return d;
}

QString rUTILdataEXTENSO(qint32 Forma, TDateTime Data) {
  const std::array<QString, 5> t = textosEXTENSO(Data);
  return Forma >= 1 && Forma <= 5 ? t[Forma - 1] : QString();
}

QString rUTILdataEXTENSOlimite(qint32 Forma, TDateTime Data, qint32 Limite) {
  const std::array<QString, 5> t = textosEXTENSO(Data);
  // Tries the texts from the longest down, with a strict comparison. For 25/12/2018 text 3 has 29
  // characters: Limite 30 accepts it, while Limite 29 falls to text 2 with its 22. Text 5 is not
  // tried here.
  if (Limite > 0)
    for (int i = 3; i >= 0; --i)
      if (t[i].size() < Limite) return t[i];
  return Forma >= 1 && Forma <= 5 ? t[Forma - 1] : QString();
}
