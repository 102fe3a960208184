#pragma once
// Small private forms of shared text rules (upper case with the Portuguese accents,
// the emptiness test, number and date reading) used by the INI, SQL-text and date
// routines. Internal to core: not for other folders.
#include "core/state.h"
#include "core/types.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <cmath>

namespace {

// ASCII upper case, then á â ã ç é ê í ó õ to their capitals; nothing else changes.
inline QString ajMaiusculo(const QString& s) {
  static const QString minus = QStringLiteral("áâãçéêíóõ");
  static const QString maius = QStringLiteral("ÁÂÃÇÉÊÍÓÕ");
  QString r = s;
  for (QChar& c : r) {
    const char16_t u = c.unicode();
    if (u >= 'a' && u <= 'z') {
      c = QChar(u - 32);
    } else if (u >= 0xE0) {
      const qsizetype i = minus.indexOf(c);
      if (i >= 0) c = maius[i];
    }
  }
  return r;
}

// 1-based position of `a` in `b`, both upper-cased as above; 0 when absent or `a` is empty.
inline qsizetype ajPos(const QString& a, const QString& b) {
  if (a.isEmpty()) return 0;
  return ajMaiusculo(b).indexOf(ajMaiusculo(a)) + 1;
}

// Trimmed, and every run of spaces reduced to one.
inline QString ajCompactar(const QString& s) {
  QString r;
  r.reserve(s.size());
  for (QChar c : s.trimmed()) {
    if (c == ' ' && r.endsWith(' ')) continue;
    r.append(c);
  }
  return r.trimmed();
}

inline QString ajSemEspacos(const QString& s) {
  QString r = s;
  r.remove(' ');
  return r;
}

// The system's test for a value that was not filled in.
inline bool ajIsEmpty(const QString& texto) {
  const QString t = ajSemEspacos(texto.trimmed());
  if (t.isEmpty() || t == QLatin1String("//")) return true;
  QString digitos;
  for (QChar c : t) {
    const char16_t u = c.unicode();
    if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z')) return false;
    if (u >= '0' && u <= '9') digitos.append(c);
  }
  for (QChar c : digitos)
    if (c != '0') return false;
  if (t.front().unicode() > 110) return false;  // accented letters, scrambled values
  bool traco = true;
  for (QChar c : t)
    if (c != '-' && c != '=' && c != '_') { traco = false; break; }
  if (traco) return false;
  return t != QLatin1String("00.00.00.00");
}
inline bool ajNotEmpty(const QString& t) { return !ajIsEmpty(t); }

// À Á Â Ã Ç È É Ê Ì Í Î Ò Ó Ô Õ Ù Ú Û (and lower case) to plain letters; then trimmed
// with runs of spaces reduced to one.
inline QString ajSemAcentos(const QString& s) {
  static const QString com = QStringLiteral("ÀÁÂÃÇÈÉÊÌÍÎÒÓÔÕÙÚÛàáâãçèéêìíîòóôõùúû");
  static const QString sem = QStringLiteral("AAAACEEEIIIOOOOUUUaaaaceeeiiioooouuu");
  QString r = s;
  for (QChar& c : r) {
    const qsizetype i = com.indexOf(c);
    if (i >= 0) c = sem[i];
  }
  return ajCompactar(r);
}

// The decimal text of x padded with zeros on the left to w characters, cut to its last w.
inline QString ajZerosEsquerda(int w, qint64 x) {
  if (w < 1) return {};
  if (x < 0) {
    const QString a = QString::number(-x).rightJustified(w - 1, '0');
    return '-' + a.right(w - 1);
  }
  return QString::number(x).rightJustified(w, '0').right(w);
}

// The integer a typed text stands for: digits, the first "," as decimal separator,
// "-" (before any significant digit) as sign; truncated towards zero; 0 when unreadable.
inline qint32 ajStrToInt(const QString& texto) {
  QString t;
  bool negativo = false, virgula = false, significativo = false;
  for (QChar c : texto) {
    if (c.isDigit() && c.unicode() < 128) {
      t.append(c);
      if (c != '0') significativo = true;
    } else if (c == ',' && !virgula) {
      virgula = true;
      t.append('.');
    } else if (c == '-' && !significativo) {
      negativo = true;
    }
  }
  t = t.left(20);
  bool ok = false;
  const double v = t.toDouble(&ok);
  if (!ok || std::fabs(v) > 2147483647.0) return 0;
  return qint32(negativo ? -std::trunc(v) : std::trunc(v));
}

// A date text "d/m/yy" or "d/m/yyyy" (two-digit years in 1930..2029, as the program
// reads them); 01/01/1930 for any other text.
inline QDate ajStrToDate(const QString& texto) {
  static const QDate padrao(1930, 1, 1);
  const QStringList p = texto.trimmed().split('/');
  if (p.size() != 3) return padrao;
  bool okD = false, okM = false, okA = false;
  const int d = p[0].trimmed().toInt(&okD), m = p[1].trimmed().toInt(&okM);
  int a = p[2].trimmed().toInt(&okA);
  if (!okD || !okM || !okA) return padrao;
  if (p[2].trimmed().size() <= 2) a += (a < 30) ? 2000 : 1900;
  const QDate r(a, m, d);
  return r.isValid() ? r : padrao;
}

// The program's short date text of a date.
inline QString ajDataTexto(const QDate& d) {
  const QChar sep = FormatoSYS.DateSeparator;
  return ajZerosEsquerda(2, d.day()) + sep + ajZerosEsquerda(2, d.month()) + sep +
         ajZerosEsquerda(2, d.year() % 100);
}

} // namespace
