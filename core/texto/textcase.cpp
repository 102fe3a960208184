/*
 * Folds case, trims, compares, searches and filters texts, and decides when one counts as empty.
 * Case folding rests on maiusculoCHAR, which changes ASCII letters and nine accented pairs one
 * character for one, so lengths and positions survive it; the searches depend on that.
 * rUTILsemESPACOs does the trimming and filtrar the filtering, with a predicate telling which
 * characters stay. rUTILisEMPTY sets what empty means for the list tests that follow it.
 */
#include "core/texto/textcase.h"

namespace {

// The nine accented letters that change case, lower and upper at the same index.
constexpr char16_t kMinusculas[] = u"áâãçéêíóõ";
constexpr char16_t kMaiusculas[] = u"ÁÂÃÇÉÊÍÓÕ";
// Counts the pairs without the arrays' closing zero; a new pair goes at the same place in both
// arrays and raises this number.
constexpr int kParesACENTO = 9;

// Accented letters do not count as letters here, so rUTILsoLETRAs drops them: "São" gives "So".
bool asciiLETRA(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool digito(char16_t c) { return c >= u'0' && c <= u'9'; }
bool asciiALFANUM(char16_t c) { return asciiLETRA(c) || digito(c); }

bool em(char16_t c, const char16_t* conjunto) {
  for (; *conjunto; ++conjunto)
    if (*conjunto == c) return true;
  return false;
}

char16_t maiusculoASCII(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; }

// Letters outside the nine pairs, such as ú and ô, come back unchanged, so comparisons built on
// this treat their two cases as different.
char16_t maiusculoCHAR(char16_t c) {
  if (asciiLETRA(c)) return maiusculoASCII(c);
  for (int i = 0; i < kParesACENTO; ++i)
    if (c == kMinusculas[i]) return kMaiusculas[i];
  return c;
}

char16_t minusculoCHAR(char16_t c) {
  if (c >= u'A' && c <= u'Z') return char16_t(c + 32);
  for (int i = 0; i < kParesACENTO; ++i)
    if (c == kMaiusculas[i]) return kMinusculas[i];
  return c;
}

// Trims every control character and space (codes up to 32) at both ends.
QString aparar(const QString& s) {
  qsizetype ini = 0, fim = s.size();
  while (ini < fim && s.at(ini).unicode() <= 32) ++ini;
  while (fim > ini && s.at(fim - 1).unicode() <= 32) --fim;
  return (ini == 0 && fim == s.size()) ? s : s.mid(ini, fim - ini);
}

// Runs of spaces reduced to one.
QString comprimirESPACOs(const QString& s) {
  QString r;
  r.reserve(s.size());
  for (QChar c : s) {
    if (c == u' ' && !r.isEmpty() && r.back() == u' ') continue;
    r.append(c);
  }
  return r;
}

// The form under which names are compared.
QString normalizado(const QString& s) { return rUTILmaiusculo(rUTILtirarESPACOs(s)); }

// Keeps the characters for which manter holds; the others are deleted, or become a
// space when trocarPorESPACO.
template <class F>
QString filtrar(const QString& s, F manter, bool trocarPorESPACO) {
  // With trocarPorESPACO every rejected character leaves its own space, so runs can appear; the
  // callers that ask for it collapse or remove them afterwards.
  QString r;
  r.reserve(s.size());
  for (QChar c : s) {
    if (manter(c.unicode()))
      r.append(c);
    else if (trocarPorESPACO)
      r.append(u' ');
  }
  return r;
}

// Covers more letters than the case pairs, À, Ô and Ú among them; others, such as ü and ñ, pass
// through.
char16_t semACENTOchar(char16_t c) {
  switch (c) {
  case u'À':
  case u'Á':
  case u'Â':
  case u'Ã': return u'A';
  case u'Ç': return u'C';
  case u'È':
  case u'É':
  case u'Ê': return u'E';
  case u'Ì':
  case u'Í':
  case u'Î': return u'I';
  case u'Ò':
  case u'Ó':
  case u'Ô':
  case u'Õ': return u'O';
  case u'Ù':
  case u'Ú':
  case u'Û': return u'U';
  case u'à':
  case u'á':
  case u'â':
  case u'ã': return u'a';
  case u'ç': return u'c';
  case u'è':
  case u'é':
  case u'ê': return u'e';
  case u'ì':
  case u'í':
  case u'î': return u'i';
  case u'ò':
  case u'ó':
  case u'ô':
  case u'õ': return u'o';
  case u'ù':
  case u'ú':
  case u'û': return u'u';
  default: return c;
  }
}

}  // namespace

// ---------------------------------------------------------------------------

QString rUTILmaiusculo(const QString& texto) {
  // A text already in upper case is handed back as it is, without a copy.
  const qsizetype n = texto.size();
  qsizetype i = 0;
  while (i < n && maiusculoCHAR(texto.at(i).unicode()) == texto.at(i).unicode()) ++i;
  if (i == n) return texto;
  // Writing through data() detaches r, so texto keeps its characters; the loop goes on at i
  // because those before it need no change.
  QString r = texto;
  QChar* d = r.data();
  for (; i < n; ++i) d[i] = QChar(maiusculoCHAR(d[i].unicode()));
  return r;
}

QString rUTILminusculo(const QString& texto) {
  QString r = texto;
  for (QChar& c : r) c = QChar(minusculoCHAR(c.unicode()));
  return r;
}

QString rUTILcaixaDIGITADA(const QString& texto, bool maiuscula) {
  QString r = texto;
  for (QChar& c : r) {
    // Qt's case rules apply here, so ú does become Ú. A change that leaves Latin-1 is refused: ÿ
    // stays, because its capital is U+0178.
    const QChar outra = maiuscula ? c.toUpper() : c.toLower();
    if (outra != c && outra.unicode() < 0x100 && c.unicode() < 0x100) c = outra;
  }
  return r;
}

QString rUTILmaiusculoASCII(const QString& texto) {
  QString r = texto;
  for (QChar& c : r) c = QChar(maiusculoASCII(c.unicode()));
  return r;
}

void rUTILmaiusculoLISTA(QStringList& lista) {
  for (QString& s : lista) s = rUTILmaiusculo(s);
}

void rUTILmaiusculoARRAY(ArrayString& lista) { rUTILmaiusculoLISTA(lista); }

void rUTILminusculoARRAY(ArrayString& lista) {
  for (QString& s : lista) s = rUTILminusculo(s);
}

QString rUTILiniciaisMAIUSCULAs(const QString& texto) {
  QString r = texto;
  for (QChar& c : r)
    if (c >= u'A' && c <= u'Z') c = QChar(char16_t(c.unicode() + 32));
  // Spaces are collapsed before the capitals are set, so "ANA_MARIA  LIMA" ends as "Ana_Maria
  // Lima".
  r = rUTILsemESPACOs(r, true);
  for (qsizetype i = 0; i < r.size(); ++i)
    if (i == 0 || r.at(i - 1) == u' ' || r.at(i - 1) == u'_') r[i] = QChar(maiusculoCHAR(r.at(i).unicode()));
  return r;
}

// ---------------------------------------------------------------------------

QString rUTILsemESPACOs(const QString& texto, bool comprimir) {
  // The ends lose control characters too, the inside just spaces: " A  B " gives "A B" with
  // comprimir and "AB" without.
  const QString t = aparar(texto);
  if (comprimir) return comprimirESPACOs(t);
  QString r = t;
  r.remove(u' ');
  return r;
}

QString rUTILtirarESPACOs(const QString& texto) { return rUTILsemESPACOs(texto, false); }

void rUTILsemESPACOsARRAY(ArrayString& lista, bool comprimir) {
  for (QString& s : lista) s = rUTILsemESPACOs(s, comprimir);
}

void rUTILtrimARRAY(ArrayString& lista) {
  for (QString& s : lista) s = aparar(s);
}

// ---------------------------------------------------------------------------

bool rUTILigual(const QString& a, const QString& b) {
  // normalizado(a) == normalizado(b), walked in place: both trimmed, inner spaces
  // skipped, the characters compared upper-cased.
  qsizetype ia = 0, fa = a.size(), ib = 0, fb = b.size();
  while (ia < fa && a.at(ia).unicode() <= 32) ++ia;
  while (fa > ia && a.at(fa - 1).unicode() <= 32) --fa;
  while (ib < fb && b.at(ib).unicode() <= 32) ++ib;
  while (fb > ib && b.at(fb - 1).unicode() <= 32) --fb;
  for (;;) {
    while (ia < fa && a.at(ia) == u' ') ++ia;
    while (ib < fb && b.at(ib) == u' ') ++ib;
    // Once one text is used up, they are equal if the other is too: "a b" equals "AB", but "AB"
    // differs from "ABC". Accents count: é equals É, not E.
    if (ia == fa || ib == fb) return ia == fa && ib == fb;
    if (maiusculoCHAR(a.at(ia).unicode()) != maiusculoCHAR(b.at(ib).unicode())) return false;
    ++ia;
    ++ib;
  }
}

// Stricter than rUTILigual: spaces count, both at the ends and inside.
bool rUTILmesmoMAIUSCULO(const QString& a, const QString& b) {
  // Upper-casing keeps a text's length.
  const qsizetype n = a.size();
  if (b.size() != n) return false;
  const QChar* pa = a.constData();
  const QChar* pb = b.constData();
  for (qsizetype i = 0; i < n; ++i)
    if (pa[i] != pb[i] && maiusculoCHAR(pa[i].unicode()) != maiusculoCHAR(pb[i].unicode())) return false;
  return true;
}

bool rUTILdiferente(const QString& a, const QString& b) { return !rUTILigual(a, b); }

bool rUTILigualOU(const QString& a, const QString& b, const QString& c) { return rUTILigual(a, b) || rUTILigual(a, c); }

bool rUTILprimeiroDIFERENTE(const ArrayString& valores, const QString& b) {
  return rUTILdiferente(valores.value(0), b);
}

// Joining loses the borders between items, so {"A", "BC"} equals {"AB", "C"}; the order still
// counts.
bool rUTILmesmosVALORES(const ArrayString& A, const ArrayString& B) {
  return rUTILigual(A.join(QString()), B.join(QString()));
}

bool rUTILindexOFsemESPACO(const QString& a, const ArrayString& valores) {
  const QString n = normalizado(a);
  for (const QString& v : valores)
    if (normalizado(v) == n) return true;
  return false;
}

bool rUTILnaoESTAnaLISTA(const QString& a, const ArrayString& valores) { return !rUTILindexOFsemESPACO(a, valores); }

bool rUTILtodosNAlista(const ArrayString& A, const ArrayString& B) {
  // An empty A is answered false, although no item of it is missing from B.
  if (A.isEmpty()) return false;
  for (const QString& a : A)
    if (!rUTILindexOFsemESPACO(a, B)) return false;
  return true;
}

// Compares character codes, so case matters: "a" is greater than "B".
QString rUTILmaiorTEXTO(const QString& a, const QString& b) { return a > b ? a : b; }

// ---------------------------------------------------------------------------

qint32 rUTILpos(const QString& a, const QString& b) {
  // Without this, indexOf would find an empty text at 0 and the answer would be 1, as if found.
  if (a.isEmpty()) return 0;
  // An absent text turns -1 into 0, and "b" in "ABC" gives 2. The position also holds in b itself,
  // since upper-casing keeps the length.
  return qint32(rUTILmaiusculo(b).indexOf(rUTILmaiusculo(a)) + 1);
}

bool rUTILcontem(const QString& a, const QString& b) { return rUTILpos(a, b) > 0; }
bool rUTILnaoContem(const QString& a, const QString& b) { return !rUTILcontem(a, b); }

qint32 rUTILposULTIMO(const QString& a, const QString& b) {
  if (a.isEmpty()) return 0;
  const QString A = rUTILmaiusculo(a);
  const QString B = rUTILmaiusculo(b);
  qsizetype ultimo = -1;
  // The search resumes after the whole match, so overlapping ones are not seen: "AA" in "AAA"
  // gives 1, not 2.
  for (qsizetype p = B.indexOf(A); p >= 0; p = B.indexOf(A, p + A.size())) ultimo = p;
  return qint32(ultimo + 1);
}

bool rUTILcontemALGUM(const ArrayString& valores, const QString& texto) {
  for (const QString& v : valores)
    if (rUTILcontem(v, texto)) return true;
  return false;
}

bool rUTILnaoContemNENHUM(const ArrayString& valores, const QString& texto) {
  return !rUTILcontemALGUM(valores, texto);
}

// The reverse of rUTILcontemALGUM: texto is looked for inside the items.
bool rUTILalgumCONTEM(const QString& texto, const ArrayString& valores) {
  for (const QString& v : valores)
    if (rUTILcontem(texto, v)) return true;
  return false;
}

// ---------------------------------------------------------------------------

QString rUTILsoCHARsVALIDOs(const QString& texto) {
  return filtrar(
      texto,
      [](char16_t c) {
        return asciiALFANUM(c) || em(c, u" $%()+,-./;=?_º") || em(c, kMinusculas) || em(c, kMaiusculas);
      },
      false);
}

QString rUTILsoCHARsINDICE(const QString& texto) {
  return filtrar(
      texto, [](char16_t c) { return asciiALFANUM(c) || em(c, u" ()+-=_"); }, false);
}

QString rUTILsoLETRAs(const QString& texto) { return filtrar(texto, asciiLETRA, false); }

QString rUTILtrocarCHARs(const QString& texto, const QString& permitidos) {
  // Rejected characters become spaces first, and these survive, collapsed, if permitidos has a
  // space: "12.345-6" gives "12 345 6" with it and "123456" without.
  const QString r = filtrar(
      texto, [&](char16_t c) { return asciiALFANUM(c) || permitidos.contains(QChar(c)); }, true);
  return rUTILsemESPACOs(r, permitidos.contains(u' '));
}

QString rUTILsoALFANUMERICOs(const QString& texto) { return rUTILtrocarCHARs(texto, QString()); }

QString rUTILsoCHARsDE(const QString& texto, const QString& permitidos) {
  const QString P = rUTILmaiusculo(permitidos);
  return filtrar(
      texto, [&](char16_t c) { return P.contains(QChar(maiusculoCHAR(c))); }, false);
}

QString rUTILlimparTEXTO(const QString& texto, const QString& permitidos) {
  static constexpr char16_t kACENTOs[] = u"ÀÁÂÃÇÈÉÊÌÍÎÒÓÔÕÙÚÛàáâãçèéêìíîòóôõùúû";
  QString r = filtrar(
      texto, [&](char16_t c) { return asciiALFANUM(c) || em(c, kACENTOs) || permitidos.contains(QChar(c)); }, true);
  // rUTILmaiusculo would leave ú or ô small, so the change is made here. The em test matters
  // because other characters, such as ÷, lie between à and û and may have been let in by
  // permitidos.
  for (QChar& c : r) {
    const char16_t u = c.unicode();
    if (u >= u'a' && u <= u'z')
      c = QChar(maiusculoASCII(u));
    else if (u >= u'à' && u <= u'û' && em(u, kACENTOs))
      c = QChar(char16_t(u - 32));  // À..Û sit 32 codes below à..û
  }
  return rUTILsemESPACOs(r, true);
}

QString rUTILtextoENDERECO(const QString& texto) { return rUTILlimparTEXTO(texto, QStringLiteral(".º/\\()$%,-:= ")); }

QString rUTILtextoNFe(const QString& texto) {
  // Accents go first; otherwise the filter would blank the accented letters and "Ação" would end
  // as "A o" instead of "Acao".
  const QString r = filtrar(
      rUTILsemACENTOs(texto), [](char16_t c) { return asciiALFANUM(c) || c == u' ' || c == u'#'; }, true);
  return rUTILsemESPACOs(r, true);
}

// ---------------------------------------------------------------------------

QString rUTILsoNUMEROs(const QString& texto) {
  // Digits are looked for in the first 9876 characters. Leading zeros stay ("A-007" gives "007"),
  // and a text without digits gives "0", so the result is never empty.
  const QString r = filtrar(QStringView(texto).left(9876).toString(), digito, false);
  return r.isEmpty() ? QStringLiteral("0") : r;
}

void rUTILsoNUMEROsARRAY(ArrayString& lista) {
  for (QString& s : lista) s = rUTILsoNUMEROs(s);
}

// Also trims and collapses spaces, so the length can change and positions do not carry over.
QString rUTILsemACENTOs(const QString& texto) {
  QString r = texto;
  for (QChar& c : r) c = QChar(semACENTOchar(c.unicode()));
  return rUTILsemESPACOs(r, true);
}

bool rUTILtemACENTO(const QString& texto) {
  for (QChar c : texto)
    if (semACENTOchar(c.unicode()) != c.unicode()) return true;
  return false;
}

// ---------------------------------------------------------------------------

bool rUTILisEMPTY(const QString& texto) {
  const QString t = rUTILtirarESPACOs(texto);
  if (t.isEmpty()) return true;
  if (t == u"//") return true;  // an empty date mask
  // One ASCII letter is enough to count as filled, whatever the digits: "0A" is not empty.
  for (QChar c : t)
    if (asciiLETRA(c.unicode())) return false;
  // A non-zero digit makes the number of the digits greater than zero; looking for one
  // answers the same without turning a long run of digits into a number.
  for (QChar c : QStringView(t).left(9876))
    if (c >= u'1' && c <= u'9') return false;
  if (t.at(0).unicode() > ChaveEMBARALHARsys) return false;
  // A lone "-" passes as a line too and so counts as filled.
  bool linha = true;  // a drawn line of "-", "=" or "_"
  for (QChar c : t)
    if (c != u'-' && c != u'=' && c != u'_') linha = false;
  if (linha) return false;
  return t != u"00.00.00.00";
}

bool rUTILnotEMPTY(const QString& texto) { return !rUTILisEMPTY(texto); }

// Narrower than rUTILisEMPTY: a zero is a value here.
bool rUTILsemVALOR(const QString& texto) {
  const QString t = rUTILtirarESPACOs(texto);
  return t.isEmpty() || t == u"//";
}

// Punctuation is dropped before the test, so "---" is empty here, while rUTILisEMPTY counts it as
// filled.
bool rUTILisEMPTYalfanum(const QString& texto) { return rUTILisEMPTY(rUTILsoALFANUMERICOs(texto)); }
bool rUTILnotEMPTYalfanum(const QString& texto) { return !rUTILisEMPTYalfanum(texto); }

// A list without items gives true, so rUTILalgumPREENCHIDO answers false for it.
bool rUTILtodosVAZIOs(const ArrayString& lista) {
  for (const QString& s : lista)
    if (rUTILnotEMPTY(s)) return false;
  return true;
}

bool rUTILalgumPREENCHIDO(const ArrayString& lista) { return !rUTILtodosVAZIOs(lista); }

bool rUTILtodosPREENCHIDOs(const ArrayString& lista) {
  if (lista.isEmpty()) return false;
  for (const QString& s : lista)
    if (rUTILisEMPTY(s)) return false;
  return true;
}

// A null pointer counts as an empty list.
bool rUTILlistaVAZIA(const QStringList* lista) { return !lista || rUTILtodosVAZIOs(*lista); }
bool rUTILlistaVAZIA(const QStringList& lista) { return rUTILtodosVAZIOs(lista); }
