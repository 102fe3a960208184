#pragma once
// Building and reshaping text arrays, lists, sizing, and routines that set several
// variables at once. No position, however wrong, reads or writes outside an array.
#include "core/estado/controlregs.h"
#include "core/types.h"

#include <QStringList>

// ---------------------------------------------------------------------------
// Building and reshaping.

void rUTILsetARRAY(const ArrayString& valores, ArrayString& lista);
// The items at positions 0, 2, 4 ... (pares) or 1, 3, 5 ...
void rUTILparesOUimpares(const ArrayString& valores, ArrayString& lista, bool pares);
void rUTILaddARRAY(const ArrayString& valores, bool pares, ArrayString& lista);
// A0, B0, A1, B1 ... for every item of A (a missing B item is empty).
void rUTILmontarPARES(const ArrayString& A, const ArrayString& B, ArrayString& lista);
// The items of A followed by those of B.
void rUTILjuntarARRAYs(ArrayString& lista, const ArrayString& A, const ArrayString& B);
// The items n ... last (n below 0 counts as 0).
void rUTILitensDESDE(const ArrayString& lista, qint32 n, ArrayString& saida);
// alvo[a + k] = lista[i + k] for k = 0 ... min(n, last index of lista); pairs with
// either position outside its array are skipped.
void rUTILcopiarITENs(const ArrayString& lista, qint32 i, ArrayString& alvo, qint32 n, qint32 a);
// Inserts texto at position n (clamped to the array), later items moving up.
void rUTILinserirSTR(const QString& texto, ArrayString& lista, qint32 n);
// Row i of the result holds item i of every row; as many rows as the first row has items
// (a shorter row gives empty texts).
void rUTILtransporAARRAY(const AArrayString& linhas, AArrayString& saida);
// Rows of n items cut from the list in order; a shorter rest is dropped (n below 1
// gives no rows).
void rUTILfatiarARRAY(const ArrayString& lista, AArrayString& linhas, qint32 n);
// One row per located record: the contents of the fields, in field order, skipping the
// fields the record lacks; no record gives the one row ("VAZIO").
void rUTILreplaceTOlinhas(const AAInfoReplace& registros, const ArrayInfoField& campos, AArrayString& saida);

// ---------------------------------------------------------------------------
// Lists and grids.

void rUTILlistaTOarray(const QStringList& linhas, ArrayString& lista);
void rUTILstringsTOarray(const QStringList& linhas, ArrayString& lista);
void rUTILsetSTRINGLIST(const ArrayString& valores, QStringList& lista);

// ---------------------------------------------------------------------------
// Measures.

// The greatest length among the texts (0 for none).
qint32 rUTILsomaTAMANHOs(const ArrayString& valores);
// The first text of greatest length; empty for none.
QString rUTILmaisLONGO(const ArrayString& valores);
QString rUTILmaisLONGO2(const ArrayString& valores);

// ---------------------------------------------------------------------------
// Sizing: only the length changes; new items are empty, null or zero.

template <class T>
void rUTILtamanhoCOMO(ArrayString& lista, const QList<T>& outro) {
  lista.resize(outro.size());
}
void rUTILtamanhoCOMOlistaCB(ArrayListaCB& caixas, const ArrayString& lista);
template <class T>
void rUTILtamanhoCOMOreal(ArrayReal& reais, const QList<T>& outro) {
  reais.resize(outro.size());
}
void rUTILtamanhoCOMObasic(ArrayString& lista, const ABasicTipos& valores);
void rUTILtamanhoCOMOstr(ArrayString& lista, const ArrayString& valores);
void rUTILtamanhoCOMOint(ArrayInteger& inteiros, const ArrayString& valores);
void rUTILtamanhoCOMOints(ArrayInteger& inteiros, const ArrayString& valores);
template <class T>
void rUTILtamanhoCOMOint(ArrayInteger& inteiros, const QList<T>& valores) {
  inteiros.resize(valores.size());
}
template <class T>
void rUTILtamanhoCOMOints(ArrayInteger& inteiros, const QList<T>& valores) {
  inteiros.resize(valores.size());
}

// ---------------------------------------------------------------------------
// Variables.

void rUTILligarFLAGs(bool& a, bool& b);
void rUTILligarFLAGs3(bool& a, bool& b, bool& c);
void rUTILligarFLAGs4(bool& a, bool& b, bool& c, bool& d);
void rUTILligarFLAGs5(bool& a, bool& b, bool& c, bool& d, bool& e);
void rUTILzerarFLAGs(bool& a, bool& b);
void rUTILzerarFLAGs3(bool& a, bool& b, bool& c);
void rUTILzerarFLAGs4(bool& a, bool& b, bool& c, bool& d);
void rUTILzerarFLAGs5(bool& a, bool& b, bool& c, bool& d, bool& e);
void rUTILzerarARRAYbool(ArrayBOOLEAN& flags);
void rUTILlimpar2(QString& a, QString& b);
void rUTILlimpar3(QString& a, QString& b, QString& c);
void rUTILlimpar4(QString& a, QString& b, QString& c, QString& d);
void rUTILlimpar5(QString& a, QString& b, QString& c, QString& d, QString& e);
void rUTILset2INT(qint32& a, qint32 x, qint32& b, qint32 y);
void rUTILset3INT(qint32& a, qint32 x, qint32& b, qint32 y, qint32& c, qint32 z);
void rUTILset4INT(qint32& a, qint32 x, qint32& b, qint32 y, qint32& c, qint32 z, qint32& d, qint32 w);
// Unassigns two or four hooks of any callback type.
template <class A, class B>
void rUTILnilMETODOs2(A& m1, B& m2) {
  m1 = A{};
  m2 = B{};
}
template <class A, class B, class C, class D>
void rUTILnilMETODOs4(A& m1, B& m2, C& m3, D& m4) {
  rUTILnilMETODOs2(m1, m2);
  rUTILnilMETODOs2(m3, m4);
}

// ---------------------------------------------------------------------------
// More variables and small lists.

// Pairs of integers.
using ArrayParesINT = QList<QPair<qint32, qint32>>;

void rUTILzerarINTs(qint32& a, qint32& b);
void rUTILzerarINTs3(qint32& a, qint32& b, qint32& c);
void rUTILzerarREAIs(double& a, double& b);
void rUTILzerarREAIs3(double& a, double& b, double& c);
void rUTILzerarREAIs4(double& a, double& b, double& c, double& d);
// Both integers of every pair set.
void rUTILsetPARES(ArrayParesINT& pares, qint32 primeiro, qint32 segundo);
// Every item set to valor.
void rUTILpreencherINTs(ArrayInteger& valores, qint32 valor);
// valores becomes a copy of the integers given in place (the list-first order; the
// form with the given array first is in texttools.h).
void rUTILsetARRAYint2(ArrayInteger& valores, std::initializer_list<qint32> inteiros);
// For each name, the item after the first item at an even position (0, 2, 4 ...) that
// is the same name (rUTILigual); a name without a match adds nothing. pares holds
// names and values alternately.
void rUTILvaloresDOSnomes(const ArrayString& nomes, const ArrayString& pares, ArrayString& valores);
// texto with sufixo appended unless it already ends with it (upper case compared).
void rUTILterminarCOM(const QString& texto, const QString& sufixo, QString& resultado);
// For each character of caracteres in order, its leading occurrences removed:
// " 0" removes leading blanks, then leading zeros.
void rUTILtirarINICIO(const QString& texto, const QString& caracteres, QString& resultado);
// Sorted in place as a list of words, letter case ignored (accented letters next to
// their plain ones).
void rUTILordenar(ArrayString& lista);
qint32 rUTILmaisUM2(qint32 n);
qint32 rUTILmaisUM3(qint32 n);
qint32 rUTILmaisDOIS(qint32 n);
// n := n + 2; gives the new n.
qint32 rUTILincDOIS(qint32& n);
