/*
 * Cuts texts into lists, joins and wraps them, and replaces words or parameters in texts such as
 * SQL statements. The cutting functions all rest on rUTILsplit, except the one that slices by
 * length, and the plain replacements on substituir. Results mostly go to an output argument whose
 * former content is lost. The only shared state read here is the program's number format, for SQL
 * literals, and the table ValoresSYS, for named values.
 */
#include "core/texto/lists.h"

#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "core/texto/texttools.h"

#include <QRegularExpression>

// ---------------------------------------------------------------------------

void rUTILsplit(ArrayString& lista, const QString& texto, const QString& separador) {
  lista.clear();
  if (separador.isEmpty()) {
    if (!texto.isEmpty()) lista.append(texto);
    return;
  }
  // The text always ends with a separator, so every search finds one.
  QString t = texto + separador;
  // The loop stops when only the added separator could be left, so one separator at the end of the
  // text makes no extra item: "a;" gives "a", "a;;" gives "a" and "", and an empty text gives no
  // items.
  while (t.size() > separador.size()) {
    const qsizetype p = t.indexOf(separador);
    lista.append(t.left(p));
    t.remove(0, p + separador.size());
  }
}

void rUTILsplitPONTOvirgula(const QString& texto, ArrayString& lista) { rUTILsplit(lista, texto, QStringLiteral(";")); }

void rUTILsplit2(const QString& texto, const QString& separador, ArrayString& lista) {
  rUTILsplit(lista, texto, separador);
}

void rUTILsplitLINHAs(AArrayString& linhas, const ArrayString& lista, const QString& separador) {
  // Each item gets its own row, an empty one included, so row numbers match those of lista. The
  // rows are built aside and linhas is written last.
  AArrayString r;
  for (const QString& item : lista) {
    ArrayString linha;
    rUTILsplit(linha, item, separador);
    r.append(linha);
  }
  linhas = r;
}

void rUTILsplitFILTRO(ArrayString& lista, const QString& texto, const QString& separador, bool soDIGITOs,
                      bool semREPETIDOs) {
  rUTILsplit(lista, texto, separador);
  // The digit filter runs first, so that repeated items are looked for among the filtered values.
  if (soDIGITOs) rUTILsoNUMEROsARRAY(lista);
  if (semREPETIDOs) rUTILtirarREPETIDOs(lista);
}

void rUTILsplitMULTI(ArrayString& lista, const ArrayString& separadores, const QString& texto) {
  // Turns every separator into this one mark and splits once: "5-3/2018" with "-" and "/" gives 5,
  // 3 and 2018. A "{{}}" already in the text splits it too. Separators are replaced in list order,
  // so a longer one must come before a shorter one it contains.
  static const QString marca = QStringLiteral("{{}}");
  QString t = texto;
  for (const QString& s : separadores)
    if (!s.isEmpty()) t.replace(s, marca, Qt::CaseInsensitive);
  rUTILsplit(lista, t, marca);
}

void rUTILfatiarTEXTO(ArrayString& lista, const QString& texto, qint32 n, bool soDIGITOs) {
  const QString t = soDIGITOs ? rUTILsoNUMEROs(texto) : rUTILsoALFANUMERICOs(texto);
  lista.clear();
  // A step below 1 would never advance the loop below, so the whole filtered text becomes one
  // item. With n = 3, "1234567" gives "123", "456" and "7".
  if (n < 1) {
    if (!t.isEmpty()) lista.append(t);
    return;
  }
  for (qsizetype i = 0; i < t.size(); i += n) lista.append(t.mid(i, n));
}

// ---------------------------------------------------------------------------

QString rUTILconcat(const ArrayString& lista) { return lista.join(QString()); }
QString rUTILconcatARRAY(const ArrayString& valores) { return valores.join(QString()); }

// The separator follows the last value too: "a", "b" with ";" gives "a;b;". rUTILjoin cuts that
// last one by the separator's length.
QString rUTILjoinSEP(const ArrayString& valores, const QString& separador) {
  QString r;
  for (const QString& v : valores) r += v + separador;
  return r;
}

QString rUTILjoin(const QString& separador, const ArrayString& valores) {
  return rUTILcortarFINAL(qint32(separador.size()), rUTILjoinSEP(valores, separador));
}

QString rUTILjoinPARESouIMPARESsep(const ArrayString& valores, bool pares, const QString& separador) {
  QString r;
  // Positions count from 0: of a, b, c, pares takes a and c, and otherwise only b is taken. The
  // last separator stays.
  for (qsizetype i = pares ? 0 : 1; i < valores.size(); i += 2) r += valores.at(i) + separador;
  return r;
}

QString rUTILjoinPARESouIMPARES(const ArrayString& valores, bool pares) {
  return rUTILjoinPARESouIMPARESsep(valores, pares, QString());
}

// ---------------------------------------------------------------------------

void rUTILquebrarLINHAsLARGURAs(ArrayString& linhas, const QString& texto, const QString& separador,
                                const ArrayInteger& larguras, const QString& preencher) {
  ArrayString palavras;
  rUTILsplit(palavras, texto, separador);
  // Line i has its own width; beyond the end of the list, or where the width is not positive, the
  // first width applies. This is how rUTILquebrarLINHAs gets by with a single width.
  auto largura = [&](qsizetype i) {
    const qint32 w = larguras.value(i);
    return w > 0 ? w : larguras.value(0);
  };
  ArrayString r;
  qsizetype k = 0;
  while (k < palavras.size()) {
    const qint32 w = largura(r.size());
    // The first word goes in unmeasured, so k advances on every line and a word wider than w
    // stands alone, uncut. At width 7, "ab cde fghij" gives "ab cde" and "fghij", since adding the
    // last word would make 12.
    QString linha = palavras.at(k++);
    while (k < palavras.size() && linha.size() + separador.size() + palavras.at(k).size() <= w)
      linha += separador + palavras.at(k++);
    // The filler may have several characters and overshoot w, hence the truncation. It sits inside
    // the test so that an overlong word is not cut.
    if (!preencher.isEmpty() && linha.size() < w) {
      while (linha.size() < w) linha += preencher;
      linha.truncate(w);
    }
    r.append(linha);
  }
  linhas = r;
}

void rUTILquebrarLINHAs(ArrayString& linhas, const QString& texto, const QString& separador, qint32 largura) {
  rUTILquebrarLINHAsLARGURAs(linhas, texto, separador, ArrayInteger{largura}, QString());
}

QString rUTILtrechoAPOS(const QString& texto, const QString& marcador, qint32 n) {
  if (n < 1) return QString();
  const qsizetype p = marcador.isEmpty() ? -1 : texto.indexOf(marcador);
  // Without the marker, the piece starts at the marker's length less one: "ab" is not in "xyz12",
  // so n = 2 gives "yz". A caller that must tell the two cases apart has to look for the marker
  // itself.
  qsizetype inicio = p >= 0 ? p + marcador.size() : marcador.size() - 1;  // 0-based
  if (inicio < 0) inicio = 0;
  return texto.mid(inicio, n);
}

QString rUTILmaisAA(const QString& texto) { return texto + QStringLiteral("AA"); }

QString rUTILrepetir(const QString& texto, qint32 n) { return n < 1 ? QString() : texto.repeated(n); }

QString rUTILrepetir2(const QString& texto, qint32 n) { return rUTILrepetir(texto, n); }

qint32 rUTILcontarOCORRENCIAs(const QString& padrao, const QString& texto) {
  if (padrao.isEmpty()) return 0;
  QString t = texto;
  qint32 n = 0;
  // Each match is removed and the search restarts, so a match formed by closing the gap counts as
  // well: "ab" is counted twice in "aabb".
  for (qsizetype p = t.indexOf(padrao); p >= 0; p = t.indexOf(padrao)) {
    t.remove(p, padrao.size());
    ++n;
  }
  return n;
}

qint32 rUTILcontarOCORRENCIAs2(const QString& padrao, const QString& texto) {
  return rUTILcontarOCORRENCIAs(padrao, texto);
}

bool rUTILcontemPALAVRA(const QString& texto, const QString& palavra) {
  if (palavra.isEmpty()) return false;
  auto dePALAVRA = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
  // A match inside a longer word is passed over and the search goes on one character later: in
  // "IDADE, ID" the first "ID" is refused because "A" follows it, the second is accepted.
  for (qsizetype p = texto.indexOf(palavra, 0, Qt::CaseInsensitive); p >= 0;
       p = texto.indexOf(palavra, p + 1, Qt::CaseInsensitive)) {
    const qsizetype fim = p + palavra.size();
    const bool antesOK = p == 0 || !dePALAVRA(texto.at(p - 1));
    const bool depoisOK = fim >= texto.size() || !dePALAVRA(texto.at(fim));
    if (antesOK && depoisOK) return true;
  }
  return false;
}

// ---------------------------------------------------------------------------

namespace {

// Replaces, case ignored as rUTILmaiusculo does, every occurrence (qual = 0) or only
// the qual-th one, counting non-overlapping occurrences from the start.
QString substituir(const QString& texto, const QString& velho, const QString& novo, qint32 qual) {
  // An empty velho would match everywhere with a step of zero, and the loop would not end.
  if (velho.isEmpty()) return texto;
  // Positions found in the upper-case copies are used on the original text, so rUTILmaiusculo must
  // not change a text's length.
  const QString T = rUTILmaiusculo(texto);
  const QString V = rUTILmaiusculo(velho);
  QString r;
  qsizetype de = 0;
  qint32 n = 0;
  for (qsizetype p = T.indexOf(V); p >= 0; p = T.indexOf(V, p + V.size())) {
    ++n;
    // A skipped match leaves de where it was, so its text is copied along with the next piece: in
    // "a-a-a", replacing the 2nd "a" with "b" gives "a-b-a".
    if (qual != 0 && n != qual) continue;
    r += QStringView(texto).mid(de, p - de);
    r += novo;
    de = p + V.size();
    if (qual != 0) break;
  }
  r += QStringView(texto).mid(de);
  return r;
}

// ":" belongs to the word, so a parameter differs from the column of the same name: replacing ID
// with COD turns "ID=:ID" into "COD=:ID". Only ASCII letters count; an accented one ends the word.
bool deIDENTIFICADOR(QChar c) {
  const char16_t u = c.unicode();
  return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || u == u':' || u == u'_';
}

// The value as an SQL literal: a number of the program's format goes bare with "."
// before its decimals; anything else is quoted with its quotes doubled, so a value
// can never change what the statement does.
QString literalSQL(const QString& valor, bool comoTEXTO) {
  if (!comoTEXTO) {
    const QString v = valor.trimmed();
    // Both separators are escaped because a bare "." in the pattern would match any character.
    const QString dec = QRegularExpression::escape(QString(FormatoSYS.DecimalSeparator));
    const QString mil = QRegularExpression::escape(QString(FormatoSYS.ThousandSeparator));
    // With "." for thousands and "," for decimals, "1.234,56" becomes 1234.56, while "1.23" fails
    // the groups of three and is quoted. A leading "+" is dropped.
    const QRegularExpression numero(QStringLiteral("^([-+]?)(\\d+|\\d{1,3}(?:%1\\d{3})+)(?:%2(\\d+))?$").arg(mil, dec));
    const QRegularExpressionMatch m = numero.match(v);
    if (m.hasMatch()) {
      QString r = (m.captured(1) == u"-" ? QStringLiteral("-") : QString()) + m.captured(2);
      r.remove(FormatoSYS.ThousandSeparator);
      if (m.capturedLength(3) > 0) r += u'.' + m.captured(3);
      return r;
    }
  }
  // The value is quoted untrimmed, so its outer blanks are kept.
  QString q = valor;
  q.replace(u'\'', QStringLiteral("''"));
  return u'\'' + q + u'\'';
}

}  // namespace

void rUTILtrocar(const QString& texto, const QString& velho, const QString& novo, bool todos, QString& resultado) {
  if (!rUTILcontem(velho, texto)) {
    resultado = texto;
    return;
  }
  resultado = substituir(texto, velho, novo, todos ? 0 : 1);
}

void rUTILtrocarTODOS(const QString& texto, const QString& velho, const QString& novo, QString& resultado) {
  rUTILtrocar(texto, velho, novo, true, resultado);
}

void rUTILtrocarENESIMO(const QString& texto, const QString& velho, const QString& novo, qint32 n, QString& resultado) {
  // An n below 1 is raised to 1 because substituir takes 0 as "all". If the replacement leaves a
  // text that counts as empty, the original is returned instead.
  const QString r = substituir(texto, velho, novo, n < 1 ? 1 : n);
  resultado = rUTILisEMPTY(r) ? texto : r;
}

void rUTILtrocarPALAVRA(const QString& texto, const QString& velho, const QString& novo, bool palavrasINTEIRAs,
                        QString& resultado) {
  if (!palavrasINTEIRAs) {
    rUTILtrocarTODOS(texto, velho, novo, resultado);
    return;
  }
  // The added ";" closes the last word, so that the loop meets a delimiter after it; it is chopped
  // off at the end.
  QString s = texto + u';';
  qsizetype inicio = 0;
  for (qsizetype i = 0; i < s.size(); ++i) {
    if (deIDENTIFICADOR(s.at(i))) continue;
    if (i > inicio && rUTILigual(s.mid(inicio, i - inicio), velho)) {
      s.replace(inicio, i - inicio, novo);
      i = inicio + novo.size();  // on the delimiter again, past the new text
    }
    inicio = i + 1;
  }
  s.chop(1);
  resultado = s;
}

void rUTILjuntarCAMPOsVALORES(const ArrayString& camposA, const ArrayString& valoresA, const ArrayString& camposB,
                              const ArrayString& valoresB, ArrayString& campos, ArrayString& valores) {
  ArrayString nomes;
  for (const ArrayString* lista : {&camposA, &camposB})
    for (const QString& c : *lista)
      if (rUTILindexOF(c, nomes) < 0) nomes.append(c);
  ArrayString vals(nomes.size());
  for (qsizetype i = 0; i < camposA.size(); ++i) vals[rUTILindexOF(camposA.at(i), nomes)] = valoresA.value(i);
  // Written after the first list, so B wins for a shared name: ID=1, NOME=X joined with NOME=Y
  // gives ID=1, NOME=Y. A missing value in B also overwrites, with an empty text.
  for (qsizetype i = 0; i < camposB.size(); ++i) vals[rUTILindexOF(camposB.at(i), nomes)] = valoresB.value(i);
  campos = nomes;
  valores = vals;
}

// ---------------------------------------------------------------------------

qint32 rUTILposDELIMITADOR(const QString& texto) {
  // The position is 1-based and 0 means none: "ID=1" gives 3. Commas and semicolons are not
  // delimiters.
  for (qsizetype i = 0; i < texto.size(); ++i)
    if (QStringView(u" ()*+-/<=>").contains(texto.at(i))) return qint32(i + 1);
  return 0;
}

void rUTILlistarOCORRENCIAs(const QString& texto, const QString& marcador, ArrayString& lista) {
  lista.clear();
  if (marcador.isEmpty()) return;
  QString t = texto;
  for (qsizetype p = t.indexOf(marcador); p >= 0; p = t.indexOf(marcador)) {
    QString peca = t.mid(p);
    const qint32 d = rUTILposDELIMITADOR(peca);
    if (d > 0) peca.truncate(d - 1);
    lista.append(rUTILmaiusculo(peca));
    // Only the text up to the marker's first character is dropped, so overlapping markers are
    // found too. With ":", "A=:X AND B=:Y" lists ":X" and ":Y".
    t.remove(0, p + 1);
  }
}

void rUTILtrocarPARAMs(const QString& texto, const AArrayString& params, QString& resultado) {
  resultado = texto;
  if (!rUTILcontem(QStringLiteral("WHERE"), texto)) return;
  // When "=:PARAM" occurs, words are read from there on, so references before it use up no entry
  // of params.
  const qint32 p = rUTILpos(QStringLiteral("=:PARAM"), texto);
  ArrayString palavras;
  rUTILsplit(palavras, p > 0 ? texto.mid(p - 1) : texto, QStringLiteral(" "));
  QString r = texto;
  // Each search starts after the last value written, so that a value that happens to
  // hold "=:name" is never taken for a parameter.
  qsizetype cursor = 0;
  qsizetype k = 0;
  for (const QString& palavra : palavras) {
    const qsizetype q = palavra.indexOf(QStringLiteral("=:"));
    if (q < 0) continue;
    // Entries are used by position, not by name; once they run out, the remaining references stay
    // in the statement.
    if (k >= params.size()) break;
    const ArrayString& param = params.at(k++);
    // Only "=:name" is replaced: what stands before it in the word, and the delimiter
    // that ends the name, stay.
    const QString nome = palavra.mid(q + 2);
    const qint32 d = rUTILposDELIMITADOR(nome);
    const QString ref = QStringLiteral("=:") + (d > 0 ? nome.left(d - 1) : nome);
    const qsizetype onde = rUTILmaiusculo(r).indexOf(rUTILmaiusculo(ref), cursor);
    if (onde < 0) continue;
    const QString valor = param.value(0);
    const QString tipo = param.value(1).left(1).toUpper();
    // Types starting with C or D, and empty values, are quoted even if they look like numbers; for
    // the rest literalSQL decides. With (5, N) and (X, C), "WHERE ID=:PARAM1 AND N=:PARAM2"
    // becomes "WHERE ID=5 AND N='X'".
    const bool comoTEXTO = rUTILisEMPTY(valor) || tipo == u"C" || tipo == u"D";
    const QString novo = u'=' + literalSQL(valor, comoTEXTO);
    r.replace(onde, ref.size(), novo);
    cursor = onde + novo.size();
  }
  resultado = r;
}

QString rUTILvalorSISTEMA(const QString& nome) {
  const QString N = rUTILmaiusculo(nome);
  // Rows hold a name and then its value. The first row with the name wins; an unknown name and a
  // row without a value both give an empty text.
  for (const ArrayString& linha : ValoresSYS)
    if (!linha.isEmpty() && rUTILmaiusculo(linha.at(0)) == N) return linha.value(1);
  return QString();
}

void rUTILvaloresPARAMETROs(const QStringList& parametros, ArrayString& valores) {
  ArrayString r;
  for (const QString& linha : parametros) {
    const QString v = rUTILvalorSISTEMA(linha);
    // A name without a value is passed on as it is, so an entry may also be a literal, and valores
    // keeps the order of parametros.
    r.append(rUTILnotEMPTY(v) ? v : linha);
  }
  // The result has at least one item, even for an empty list.
  if (r.isEmpty()) r.append(VAZIOsys);
  valores = r;
}
