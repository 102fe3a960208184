/*
 * Builds, filters and searches lists of texts, and cuts, pads and escapes single texts. List
 * functions change the list they receive by reference; the filters gather their result in a local
 * list and assign it last, so the input stays readable while they run. Comparison is left to the
 * textcase functions: index searches ignore case but count spaces, while removal and subtraction
 * by name ignore spaces too. Positions here are 0-based with -1 for not found, whereas rUTILpos
 * and rUTILposULTIMO count from 1 and give 0, which the callers below have to convert.
 */
#include "core/texto/texttools.h"

#include "core/texto/lists.h"
#include "core/texto/textcase.h"

#include <algorithm>

// ---------------------------------------------------------------------------

void rUTILaddSTR(ArrayString& lista, const QString& texto) { lista.append(texto); }
void rUTILaddSTR2(ArrayString& lista, const QString& texto) { lista.append(texto); }

void rUTILaddPAR(ArrayString& lista, const QString& a, const QString& b) {
  lista.append(a);
  lista.append(b);
}

void rUTILaddSTRs(ArrayString& lista, const ArrayString& textos) { lista.append(textos); }

// Keeps the table rectangular, with the newest row setting the width for all. Adding a row of 2
// cells to rows of 3 drops their third cell for good; adding one of 4 gives the older rows an
// empty fourth cell.
void rUTILaddARRAYstr(AArrayString& tabela, const ArrayString& linha) {
  tabela.append(linha);
  const qsizetype n = linha.size();
  for (ArrayString& l : tabela) {
    if (l.size() > n) l.resize(n);
    while (l.size() < n) l.append(QString());
  }
}

void rUTILaddINT(ArrayInteger& lista, qint32 valor) { lista.append(valor); }
void rUTILaddINT2(ArrayInteger& lista, qint32 valor) { lista.append(valor); }
void rUTILaddINTs(ArrayInteger& lista, const ArrayInteger& valores) { lista.append(valores); }

void rUTILaddMETODO(ATIPOprocedureMETHOD& lista, const TIPOprocedureMETHOD& metodo) { lista.append(metodo); }

void rUTILaddMETODOkeyPRESS(ATIPOprocedureMethodKEYpress& lista, const TIPOprocedureMethodKEYpress& metodo) {
  lista.append(metodo);
}

void rUTILaddMETODOkeyDOWN(ATIPOprocedureMethodKEYdown& lista, const TIPOprocedureMethodKEYdown& metodo) {
  lista.append(metodo);
}

// ---------------------------------------------------------------------------

void rUTILsetSTR(ArrayString& lista, const QString& texto) { lista = ArrayString{texto}; }
// The one-item list is built before the assignment, so texto may itself be an item of lista.
void rUTILsetSTR1(const QString& texto, ArrayString& lista) { lista = ArrayString{texto}; }
void rUTILsetSTR2(const QString& a, const QString& b, ArrayString& lista) { lista = {a, b}; }
void rUTILsetPAR(const QString& a, const QString& b, ArrayString& lista) { lista = {a, b}; }
void rUTILsetARRAYstr(ArrayString& lista, const ArrayString& textos) { lista = textos; }
void rUTILsetARRAYstr2(ArrayString& lista, const ArrayString& textos) { lista = textos; }
void rUTILsetARRAYstr3(ArrayString& lista, const ArrayString& textos) { lista = textos; }
// The source comes first and the destination second, the reverse of rUTILsetARRAYstr.
void rUTILsetARRAYint(const ArrayInteger& valores, ArrayInteger& lista) { lista = valores; }
void rUTILsetARRAYint2(const ArrayInteger& valores, ArrayInteger& lista) { lista = valores; }

// ---------------------------------------------------------------------------

namespace {

// A position past the end removes the last item instead of being ignored: in a list of 3, p = 9
// becomes 2. A negative p or an empty list changes nothing.
template <class L>
void removerPOSICAO(L& lista, qint32 p) {
  if (lista.isEmpty() || p < 0) return;
  lista.removeAt(std::min<qsizetype>(p, lista.size() - 1));
}

// Keeps the items for which manter holds; removidos gets the positions of the others.
template <class F>
void manterSE(ArrayString& lista, ArrayInteger& removidos, F manter) {
  ArrayString ficam;
  // The positions recorded are those of the list before filtering, in ascending order, so
  // rUTILremoverIndices can drop the same rows from a parallel list.
  removidos.clear();
  for (qsizetype i = 0; i < lista.size(); ++i) {
    if (manter(lista.at(i)))
      ficam.append(lista.at(i));
    else
      removidos.append(qint32(i));
  }
  // Assigned only after the loop, because texto in the callers' lambdas may refer to an item of
  // this same list.
  lista = ficam;
}

}  // namespace

void rUTILremoverSTR(ArrayString& lista, qint32 p) { removerPOSICAO(lista, p); }
void rUTILremoverINT(ArrayInteger& lista, qint32 p) { removerPOSICAO(lista, p); }

// Filled is decided by rUTILnotEMPTY, so an item such as "0,00" is dropped along with the blank
// ones.
void rUTILtirarVAZIOs(ArrayString& lista, ArrayInteger& removidos) {
  manterSE(lista, removidos, [](const QString& s) { return rUTILnotEMPTY(s); });
}

// Equality is by name: with texto "Ana Lima", the item "ANALIMA" is removed as well.
void rUTILremoverIGUAIS(const QString& texto, ArrayString& lista, ArrayInteger& removidos) {
  manterSE(lista, removidos, [&](const QString& s) { return rUTILdiferente(s, texto); });
}

void rUTILfiltrarPALAVRAs(ArrayString& lista, const QString& texto, ArrayInteger& removidos) {
  manterSE(lista, removidos, [&](const QString& s) { return rUTILcontemPALAVRA(texto, s); });
}

// Each position is tested against the original list, so order, repeats and positions out of range
// do no harm: A, B, C, D with positions 2, 0, 2, 9 leaves B, D. Removing one by one would shift
// the later positions.
void rUTILremoverIndices(ArrayString& lista, const ArrayInteger& posicoes) {
  if (posicoes.isEmpty()) return;
  ArrayString ficam;
  for (qsizetype i = 0; i < lista.size(); ++i)
    if (!posicoes.contains(qint32(i))) ficam.append(lista.at(i));
  lista = ficam;
}

// Takes the names in A out of B; B is the list that changes. Texts that stay keep their order and
// their repeats.
void rUTILsubtrairARRAY(const ArrayString& A, ArrayString& B) {
  if (B.isEmpty()) return;
  ArrayString ficam;
  for (const QString& b : B)
    if (!rUTILindexOFsemESPACO(b, A)) ficam.append(b);
  B = ficam;
}

// The first spelling met is the one kept, and spaces count: "Ana", "ANA", "A na" gives "Ana", "A
// na".
void rUTILsemREPETIDOs(const ArrayString& textos, ArrayString& resultado) {
  ArrayString r;
  for (const QString& t : textos)
    if (rUTILindexOF(t, r) < 0) r.append(t);
  // The result holds at least one item: an empty input gives a single empty text.
  if (r.isEmpty()) r.append(QString());
  // The local r is what lets rUTILtirarREPETIDOs pass one list as both input and output; writing
  // to resultado during the loop would alter the texts being read.
  resultado = r;
}

void rUTILtirarREPETIDOs(ArrayString& lista) { rUTILsemREPETIDOs(lista, lista); }

// ---------------------------------------------------------------------------

qint32 rUTILindexINT(qint32 valor, const ArrayInteger& lista) { return qint32(lista.indexOf(valor)); }

// Gives the first match, ignoring case but counting spaces, unlike rUTILindexOFsemESPACO, which
// ignores spaces and only answers whether there is one.
qint32 rUTILindexOF(const QString& texto, const ArrayString& lista) {
  for (qsizetype i = 0; i < lista.size(); ++i)
    if (rUTILmesmoMAIUSCULO(lista.at(i), texto)) return qint32(i);
  return -1;
}

// Searches column c and returns the row. Rows too short to have that column are skipped, so the
// table need not be rectangular.
qint32 rUTILindexOFarray(const QString& texto, const AArrayString& tabela, qint32 c) {
  if (c < 0) return -1;
  for (qsizetype i = 0; i < tabela.size(); ++i)
    if (c < tabela.at(i).size() && rUTILmesmoMAIUSCULO(tabela.at(i).at(c), texto)) return qint32(i);
  return -1;
}

qint32 rUTILindexLISTA(const QString& texto, const QStringList& lista) { return rUTILindexOF(texto, lista); }

// Position 1 from rUTILpos means the item begins with texto, ignoring case. An empty texto is
// never found and gives -1.
qint32 rUTILindexCOMECAcom(const QStringList& lista, const QString& texto) {
  for (qsizetype i = 0; i < lista.size(); ++i)
    if (rUTILpos(texto, lista.at(i)) == 1) return qint32(i);
  return -1;
}

namespace {

// The first record whose text member equals texto upper-cased; -1 when none.
template <class Lista, class Membro>
qint32 indexPORmembro(const Lista& lista, Membro membro, const QString& texto) {
  const QString T = rUTILmaiusculo(texto);
  for (qsizetype i = 0; i < lista.size(); ++i)
    if (rUTILmaiusculo(lista.at(i).*membro) == T) return qint32(i);
  return -1;
}

}  // namespace

qint32 rUTILindexREGnome(const QString& texto, const AInfoReplace& registros) {
  return indexPORmembro(registros, &InfoReplace::Campo, texto);
}

qint32 rUTILindexCAMPOinfo(const ArrayInfoField& campos, const QString& campo) {
  return indexPORmembro(campos, &InfoField::Campo, campo);
}

qint32 rUTILindexCAMPOlabel(const ArrayInfoField& campos, const QString& label) {
  return indexPORmembro(campos, &InfoField::LabelField, label);
}

// Adds one text per row, empty where the row lacks column c, so position i in coluna still belongs
// to row i of the table.
void rUTILcolunaAARRAY(const AArrayString& tabela, qint32 c, ArrayString& coluna) {
  ArrayString r;
  for (const ArrayString& linha : tabela) r.append(c >= 0 ? linha.value(c) : QString());
  coluna = r;
}

// ---------------------------------------------------------------------------

QString rUTILleft(const QString& texto, qint32 n) { return n < 1 ? QString() : texto.left(n); }
// The test on n matters for negative values, for which Qt's own left and right would return the
// whole text.
QString rUTILright(const QString& texto, qint32 n) { return n < 1 ? QString() : texto.right(n); }

QString rUTILsemULTIMOS(const QString& texto, qint32 n) {
  if (n < 1) return texto;
  return n >= texto.size() ? QString() : texto.left(texto.size() - n);
}

QString rUTILsemULTIMOS2(const QString& texto, qint32 n) { return rUTILsemULTIMOS(texto, n); }

// A text that rUTILisEMPTY counts as not filled gives an empty result before any cutting: "000"
// with n = 1 yields "", where rUTILsemULTIMOS yields "00".
QString rUTILcortarFINAL(qint32 n, const QString& texto) {
  if (rUTILisEMPTY(texto) || texto.size() <= n) return QString();
  return rUTILsemULTIMOS(texto, n);
}

// Cuts at the first separator, matching case exactly. inteiro chooses the answer when the
// separator is absent or empty: the whole text or nothing.
QString rUTILantesDE2(const QString& texto, const QString& separador, bool inteiro) {
  const qsizetype p = separador.isEmpty() ? -1 : texto.indexOf(separador);
  if (p < 0) return inteiro ? texto : QString();
  return texto.left(p);
}

QString rUTILantesDE(const QString& texto, const QString& separador) { return rUTILantesDE2(texto, separador, true); }

// Cuts after the last separator and ignores case, unlike rUTILantesDE2: "a=b=c" with "=" gives "c"
// here and "a" there. An empty separator counts as absent.
QString rUTILdepoisDE2(const QString& texto, const QString& separador, bool inteiro) {
  if (rUTILpos(separador, texto) == 0) return inteiro ? texto : QString();
  // rUTILmaiusculo keeps every character in its place, so the position found in the
  // upper-cased text is the position in the text itself.
  const qint32 p = rUTILposULTIMO(separador, texto);
  // p counts from 1, so p - 1 is the 0-based start of the separator, and adding its length skips
  // it. In "a=b=c", p = 4 and the tail starts at 3 + 1 = 4.
  return texto.mid(p - 1 + separador.size());
}

QString rUTILdepoisDE(const QString& texto, const QString& separador) { return rUTILdepoisDE2(texto, separador, true); }

QString rUTILateULTIMO(const QString& texto, QChar caractere) {
  const qsizetype p = texto.lastIndexOf(caractere);
  return p < 0 ? texto : texto.left(p);
}

// Only the first character of caractere is used.
QString rUTILateULTIMO2(const QString& caractere, const QString& texto) {
  if (caractere.isEmpty()) return texto;
  return rUTILateULTIMO(texto, caractere.at(0));
}

// Joins the first k pieces, each followed by the separator, even once the text has run out:
// "a/b/c" with k = 2 gives "a/b/", and "a/b" with k = 3 gives "a/b//".
QString rUTILinicioPATH(qint32 k, const QString& texto, const QString& separador) {
  if (k < 1) k = 1;
  QString resultado;
  QString resto = texto;
  for (qint32 i = 0; i < k; ++i) {
    const QString peca = rUTILantesDE(resto, separador);
    resultado += peca + separador;
    resto = resto.mid(peca.size() + separador.size());
  }
  return resultado;
}

// Asking for as many pieces as there are separators keeps everything up to the last one:
// "C:/a/b.txt" has two, so the result is "C:/a/". An empty separator returns the text unchanged.
QString rUTILpastaDOarquivo(const QString& texto, const QString& separador) {
  const qint32 n = separador.isEmpty() ? 0 : qint32(texto.count(separador));
  return rUTILinicioPATH(std::max(n, 1), texto, separador);
}

// Pieces before the last stay even when empty, so their positions hold; the last is kept only if
// filled. "a;;b;" gives "a", "", "b", and an empty text gives an empty list.
void rUTILsplitPV(const QString& texto, ArrayString& lista) {
  ArrayString r;
  const QStringList pecas = texto.split(u';');
  for (qsizetype i = 0; i + 1 < pecas.size(); ++i) r.append(pecas.at(i));
  if (rUTILnotEMPTY(pecas.last())) r.append(pecas.last());
  lista = r;
}

void rUTILsplitPV2(const QString& texto, ArrayString& lista) { rUTILsplitPV(texto, lista); }

// Case is ignored by Qt's rule, which covers more letters than the pairs rUTILmaiusculo changes.
QString rUTILapagarTEXTO(const QString& texto, const QString& parte) {
  if (parte.isEmpty()) return texto;
  QString r = texto;
  r.remove(parte, Qt::CaseInsensitive);
  return r;
}

// Trims from the end only; the same characters further in stay. Accented letters are not in the
// accepted set, so "maçã" becomes "ma", while a trailing space is accepted and remains.
QString rUTILcortarINVALIDOsFINAL(const QString& texto) {
  auto valido = [](QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
           QStringView(u" ()+-=_").contains(c);
  };
  qsizetype n = texto.size();
  while (n > 0 && !valido(texto.at(n - 1))) --n;
  return texto.left(n);
}

QString rUTILtrocarEXTENSAO(const QString& caminho, const QString& extensao) {
  qsizetype inicioNOME = 0;
  for (qsizetype i = caminho.size() - 1; i >= 0; --i) {
    const QChar c = caminho.at(i);
    if (c == u'/' || c == u'\\' || c == u':') {
      inicioNOME = i + 1;
      break;
    }
  }
  qsizetype fim = caminho.lastIndexOf(u'.');
  // A dot before the file name belongs to a folder: in "C:\a.b\nome" the dot is at 4 and the name
  // starts at 7, so the extension is appended. With no dot at all, -1 takes the same path.
  if (fim < inicioNOME) fim = caminho.size();
  const QString ext = extensao.startsWith(u'.') ? extensao : u'.' + extensao;
  return caminho.left(fim) + ext;
}

// ---------------------------------------------------------------------------

QString rUTILespacos(qint32 n) { return n < 1 ? QString() : QString(n, u' '); }

// At least one space separates the two, so the result exceeds w when they do not fit. With w = 10,
// "ab" and "cde" get 5 spaces.
QString rUTILalinharDIREITA(const QString& a, const QString& b, qint32 w) {
  const qsizetype n = std::max<qsizetype>(1, w - a.size() - b.size());
  return a + QString(n, u' ') + b;
}

QString rUTILzeros(qint32 n) { return n < 1 ? QString() : QString(n, u'0'); }

// The result is exactly w characters, sign included, and the leftmost digits are lost when they do
// not fit: w = 5 gives "00042" for 42 and "-0042" for -42, while w = 2 gives "34" for 1234.
QString rUTILzerosESQUERDA(qint32 w, qint64 x) {
  if (w < 1) return QString();
  // The magnitude as unsigned, so that the smallest 64-bit number has one too.
  const quint64 m = x < 0 ? quint64(0) - quint64(x) : quint64(x);
  QString t = QString::number(m);
  if (t.size() < w) t.prepend(QString(w - t.size(), u'0'));
  if (x >= 0) return t.right(w);
  return u'-' + (w > 1 ? t.right(w - 1) : QString());
}

// In this whole family both a and b are evaluated before the call, so flag cannot protect an
// expression that is invalid when the condition fails.
qint32 rUTILifThen(bool flag, qint32 a, qint32 b) { return flag ? a : b; }
double rUTILifThen(bool flag, double a, double b) { return flag ? a : b; }
bool rUTILifThen(bool flag, bool a, bool b) { return flag ? a : b; }
QString rUTILifThen(bool flag, const QString& a, const QString& b) { return flag ? a : b; }
// Without this overload two string literals would select the bool version, since C++ prefers
// pointer to bool over a conversion to QString. The bytes are read as UTF-8.
QString rUTILifThen(bool flag, const char* a, const char* b) { return QString::fromUtf8(flag ? a : b); }
qint32 rUTILifThenINT(bool flag, qint32 a, qint32 b) { return flag ? a : b; }
double rUTILifThenREAL(bool flag, double a, double b) { return flag ? a : b; }
QString rUTILifThenSTR(bool flag, const QString& a, const QString& b) { return flag ? a : b; }
bool rUTILifThenBOO(bool flag, bool a, bool b) { return flag ? a : b; }

// Makes a text fit on one log line by writing control and unprintable characters as codes: a line
// feed becomes "\x0a". Maximo limits the characters taken from Texto, not the length of the
// result, as one character can grow to six.
QString rUTILtextoPARAlog(const QString& Texto, qint32 Maximo) {
  QString r;
  const QString t = Texto.left(Maximo);
  r.reserve(t.size());
  for (QChar c : t) {
    const char16_t u = c.unicode();
    if (u < 0x20 || u == 0x7F)
      r += QStringLiteral("\\x%1").arg(int(u), 2, 16, QLatin1Char('0'));
    else if ((u >= 0x80 && u < 0xA0) || u == 0x2028 || u == 0x2029 || c.isSurrogate() || !c.isPrint())
      r += QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0'));
    else
      r += c;
  }
  // The ellipsis marks that something was cut and comes on top of Maximo.
  if (Texto.size() > Maximo) r += QChar(0x2026);
  return r;
}
