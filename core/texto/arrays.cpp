/*
 * Reshapes, searches and sorts text lists and sets groups of variables in one call. Results come
 * back through reference parameters. The reshaping routines build a separate list and assign it at
 * the end, so input and output may be the same variable; rUTILcopiarITENs, rUTILvaloresDOSnomes
 * and rUTILtirarINICIO write as they go and need more care. Positions are clamped or tested before
 * use, so a wrong one shortens the result or is skipped.
 */
#include "core/texto/arrays.h"

#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "core/texto/texttools.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

void rUTILsetARRAY(const ArrayString& valores, ArrayString& lista) { lista = valores; }

// Positions count from 0, so for {a, b, c, d, e} pares gives {a, c, e} and its opposite gives {b,
// d}.
void rUTILparesOUimpares(const ArrayString& valores, ArrayString& lista, bool pares) {
  ArrayString r;
  for (qsizetype i = pares ? 0 : 1; i < valores.size(); i += 2) r.append(valores.at(i));
  lista = r;
}

// Nothing is added to what lista held: its old content is replaced by the selected items.
void rUTILaddARRAY(const ArrayString& valores, bool pares, ArrayString& lista) {
  rUTILparesOUimpares(valores, lista, pares);
}

void rUTILmontarPARES(const ArrayString& A, const ArrayString& B, ArrayString& lista) {
  ArrayString r;
  for (qsizetype i = 0; i < A.size(); ++i) {
    r.append(A.at(i));
    // value gives an empty text past the end of B, so {x, y} with {1} becomes {x, 1, y, ""}. Items
    // of B beyond the length of A are left out.
    r.append(B.value(i));
  }
  lista = r;
}

// The destination comes first here, unlike in the neighbouring routines.
void rUTILjuntarARRAYs(ArrayString& lista, const ArrayString& A, const ArrayString& B) { lista = A + B; }

// A start past the last item gives an empty list.
void rUTILitensDESDE(const ArrayString& lista, qint32 n, ArrayString& saida) { saida = lista.mid(std::max(n, 0)); }

// n is the last offset, not a count, and alvo never grows. With 4 items in lista, i = 2, a = 0 and
// n = 9, k runs from 0 to 3: items 2 and 3 are copied and positions 4 and 5 are skipped. When both
// are the same list, items already overwritten are read again: {a, b, c} with i = 0, a = 1, n = 1
// ends as {a, a, a}.
void rUTILcopiarITENs(const ArrayString& lista, qint32 i, ArrayString& alvo, qint32 n, qint32 a) {
  const qint64 ultimo = std::min<qint64>(n, lista.size() - 1);
  for (qint64 k = 0; k <= ultimo; ++k) {
    // The sums are made in 64 bits, so large 32-bit positions cannot overflow before the range
    // test.
    const qint64 de = qint64(i) + k;
    const qint64 para = qint64(a) + k;
    if (de >= 0 && de < lista.size() && para >= 0 && para < alvo.size()) alvo[para] = lista.at(de);
  }
}

void rUTILinserirSTR(const QString& texto, ArrayString& lista, qint32 n) {
  // In a list of three items, position 99 becomes 3 and appends, while -1 becomes 0 and inserts at
  // the front.
  lista.insert(std::clamp<qsizetype>(n, 0, lista.size()), texto);
}

// The first row decides the size: {{a, b, c}, {d}} gives {{a, d}, {b, ""}, {c, ""}}. Items of a
// later row beyond that length are lost.
void rUTILtransporAARRAY(const AArrayString& linhas, AArrayString& saida) {
  AArrayString r;
  if (!linhas.isEmpty()) {
    for (qsizetype i = 0; i < linhas.first().size(); ++i) {
      ArrayString coluna;
      for (const ArrayString& l : linhas) coluna.append(l.value(i));
      r.append(coluna);
    }
  }
  saida = r;
}

void rUTILfatiarARRAY(const ArrayString& lista, AArrayString& linhas, qint32 n) {
  AArrayString r;
  // With n = 0 the loop below would never advance, hence the guard. Five items cut by 2 give two
  // rows, and the fifth item is dropped.
  if (n >= 1)
    for (qsizetype i = 0; i + n <= lista.size(); i += n) r.append(lista.mid(i, n));
  linhas = r;
}

void rUTILreplaceTOlinhas(const AAInfoReplace& registros, const ArrayInfoField& campos, AArrayString& saida) {
  AArrayString r;
  for (const AInfoReplace& registro : registros) {
    ArrayString linha;
    for (const InfoField& campo : campos) {
      const qint32 k = rUTILindexREGnome(campo.Campo, registro);
      // A missing field leaves no gap, so later contents move left and a column number does not
      // identify a field.
      if (k >= 0) linha.append(registro.at(k).Conteudo);
    }
    r.append(linha);
  }
  // The marker stands for no records at all. A record that has none of the fields still gives its
  // own empty row.
  if (r.isEmpty()) r.append(ArrayString{VAZIOsys});
  saida = r;
}

// ---------------------------------------------------------------------------

void rUTILlistaTOarray(const QStringList& linhas, ArrayString& lista) { lista = linhas; }
void rUTILstringsTOarray(const QStringList& linhas, ArrayString& lista) { lista = linhas; }
void rUTILsetSTRINGLIST(const ArrayString& valores, QStringList& lista) { lista = valores; }

// ---------------------------------------------------------------------------

qint32 rUTILsomaTAMANHOs(const ArrayString& valores) {
  // A maximum, not a sum: lengths 2, 5 and 1 give 5.
  qsizetype n = 0;
  for (const QString& v : valores) n = std::max(n, v.size());
  return qint32(n);
}

QString rUTILmaisLONGO(const ArrayString& valores) {
  QString r;
  // The strict comparison keeps the earlier text on a tie: {"ab", "cd", "e"} gives "ab".
  for (const QString& v : valores)
    if (v.size() > r.size()) r = v;
  return r;
}

QString rUTILmaisLONGO2(const ArrayString& valores) { return rUTILmaisLONGO(valores); }

// ---------------------------------------------------------------------------

void rUTILtamanhoCOMOlistaCB(ArrayListaCB& caixas, const ArrayString& lista) { caixas.resize(lista.size()); }

// Shrinking discards the items at the end; those that remain keep their content.
void rUTILtamanhoCOMObasic(ArrayString& lista, const ABasicTipos& valores) { lista.resize(valores.size()); }

void rUTILtamanhoCOMOstr(ArrayString& lista, const ArrayString& valores) { lista.resize(valores.size()); }

void rUTILtamanhoCOMOint(ArrayInteger& inteiros, const ArrayString& valores) { inteiros.resize(valores.size()); }

void rUTILtamanhoCOMOints(ArrayInteger& inteiros, const ArrayString& valores) { inteiros.resize(valores.size()); }

// ---------------------------------------------------------------------------

void rUTILligarFLAGs(bool& a, bool& b) { a = b = true; }
void rUTILligarFLAGs3(bool& a, bool& b, bool& c) { a = b = c = true; }
void rUTILligarFLAGs4(bool& a, bool& b, bool& c, bool& d) { a = b = c = d = true; }
void rUTILligarFLAGs5(bool& a, bool& b, bool& c, bool& d, bool& e) { a = b = c = d = e = true; }
void rUTILzerarFLAGs(bool& a, bool& b) { a = b = false; }
void rUTILzerarFLAGs3(bool& a, bool& b, bool& c) { a = b = c = false; }
void rUTILzerarFLAGs4(bool& a, bool& b, bool& c, bool& d) { a = b = c = d = false; }
void rUTILzerarFLAGs5(bool& a, bool& b, bool& c, bool& d, bool& e) { a = b = c = d = e = false; }

// fill without a size keeps the length, so an empty list stays empty.
void rUTILzerarARRAYbool(ArrayBOOLEAN& flags) { flags.fill(false); }

void rUTILlimpar2(QString& a, QString& b) {
  a.clear();
  b.clear();
}
void rUTILlimpar3(QString& a, QString& b, QString& c) {
  rUTILlimpar2(a, b);
  c.clear();
}
void rUTILlimpar4(QString& a, QString& b, QString& c, QString& d) {
  rUTILlimpar2(a, b);
  rUTILlimpar2(c, d);
}
void rUTILlimpar5(QString& a, QString& b, QString& c, QString& d, QString& e) {
  rUTILlimpar4(a, b, c, d);
  e.clear();
}

// x and y arrive by value, so both are read before anything is written; passing (a, b, b, a) swaps
// the two variables.
void rUTILset2INT(qint32& a, qint32 x, qint32& b, qint32 y) {
  a = x;
  b = y;
}
void rUTILset3INT(qint32& a, qint32 x, qint32& b, qint32 y, qint32& c, qint32 z) {
  rUTILset2INT(a, x, b, y);
  c = z;
}
void rUTILset4INT(qint32& a, qint32 x, qint32& b, qint32 y, qint32& c, qint32 z, qint32& d, qint32 w) {
  rUTILset2INT(a, x, b, y);
  rUTILset2INT(c, z, d, w);
}

// ---------------------------------------------------------------------------

void rUTILzerarINTs(qint32& a, qint32& b) { a = b = 0; }
void rUTILzerarINTs3(qint32& a, qint32& b, qint32& c) { a = b = c = 0; }
void rUTILzerarREAIs(double& a, double& b) { a = b = 0; }
void rUTILzerarREAIs3(double& a, double& b, double& c) { a = b = c = 0; }
void rUTILzerarREAIs4(double& a, double& b, double& c, double& d) { a = b = c = d = 0; }

// Writes through references to the existing pairs, so the number of pairs does not change.
void rUTILsetPARES(ArrayParesINT& pares, qint32 primeiro, qint32 segundo) {
  for (auto& par : pares) par = {primeiro, segundo};
}

void rUTILpreencherINTs(ArrayInteger& valores, qint32 valor) { valores.fill(valor); }

void rUTILsetARRAYint2(ArrayInteger& valores, std::initializer_list<qint32> inteiros) {
  valores = ArrayInteger(inteiros);
}

// valores must be a different list from nomes and pares, because it is emptied before they are
// read. Names {B, X, A} with pairs {A, 1, B, 2, A, 3} give {2, 1}: X adds nothing, so results need
// not line up with nomes, and the break keeps the first match for A. A last name without a value
// after it is not considered.
void rUTILvaloresDOSnomes(const ArrayString& nomes, const ArrayString& pares, ArrayString& valores) {
  valores.clear();
  for (const QString& nome : nomes)
    for (qsizetype i = 0; i + 1 < pares.size(); i += 2)
      if (rUTILigual(pares[i], nome)) {
        valores.append(pares[i + 1]);
        break;
      }
}

// Upper case serves only for the test; the result keeps the letters as given. With ".jpg",
// "foto.JPG" stays unchanged and "foto" becomes "foto.jpg".
void rUTILterminarCOM(const QString& texto, const QString& sufixo, QString& resultado) {
  resultado = rUTILmaiusculo(texto).endsWith(rUTILmaiusculo(sufixo)) ? texto : texto + sufixo;
}

// Each character gets one turn, so order matters: with " 0", "  007" becomes "7", but "0 05"
// becomes " 05" because the turn for blanks is over. caracteres must not be the same variable as
// resultado, which changes during the loop.
void rUTILtirarINICIO(const QString& texto, const QString& caracteres, QString& resultado) {
  resultado = texto;
  for (QChar c : caracteres) {
    qsizetype n = 0;
    while (n < resultado.size() && resultado[n] == c) ++n;
    resultado.remove(0, n);
  }
}

// The locale is fixed, so the order does not follow the machine's language setting. The stable
// sort leaves texts that compare as equal in the order they came.
void rUTILordenar(ArrayString& lista) {
  QCollator ordem(QLocale(QLocale::Portuguese, QLocale::Brazil));
  ordem.setCaseSensitivity(Qt::CaseInsensitive);
  std::stable_sort(lista.begin(), lista.end(),
                   [&ordem](const QString& a, const QString& b) { return ordem.compare(a, b) < 0; });
}

qint32 rUTILmaisUM2(qint32 n) { return n + 1; }
// Adds 1 like rUTILmaisUM2; the digit in the name is not the amount.
qint32 rUTILmaisUM3(qint32 n) { return n + 1; }
qint32 rUTILmaisDOIS(qint32 n) { return n + 2; }
// Unlike rUTILmaisDOIS, this changes the caller's variable: 5 becomes 7, and 7 is returned.
qint32 rUTILincDOIS(qint32& n) { return n += 2; }
