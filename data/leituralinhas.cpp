// Rows, columns, keys and the locates that walk the rows, of the shared reading side.
#include "data/leitura.h"

#include "core/texto/arrays.h"
#include "core/mensagens/caixas.h"
#include "core/catalogo/catalogo.h"
#include "core/texto/lists.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "core/texto/texttools.h"
#include "data/dataset.h"
#include "data/localizar.h"

namespace {

const QString PontoMEIO = QStringLiteral(" \u00B7 ");

// The texts of the named fields the dataset has, one after the other.
QString chaveEXISTENTE(TLeituraDADOS& c, const ArrayString& nomes) {
  QString s;
  for (const QString& n : nomes)
    if (c.rFieldEXISTs(n)) s += c.rAsString(n);
  return s;
}

// Splits the alternating name, value list and compares the current row with it as one joined text:
// for {"A","1","B","2"} the row matches when A and B together read "12". chaveEXISTENTE joins the
// row side without a separator, so the values must be joined the same way. An empty list gives two
// empty texts and so matches the row.
bool linhaDAchave(TLeituraDADOS& c, const ArrayString& INFOLocate) {
  ArrayString nomes, valores;
  rParesINFOLocate(INFOLocate, nomes, valores);
  return chaveEXISTENTE(c, nomes) == valores.join(QString());
}

}  // namespace

// ---------------------------------------------------------------------------
// Rows that walk themselves

bool TLeituraDADOS::rRLocate(const QString& Campos, const ArrayString& Contem) {
  if (!rDataSET()) return false;
  ArrayString nomes;
  rUTILsplitPV(Campos, nomes);
  const QString procurado = rUTILjoinSEP(Contem, QStringLiteral(";"));
  for (rLast(); !rBof(); rPrior()) {
    ArrayString textos;
    // A field the dataset lacks adds no part to the text, so Contem has to hold values for the
    // existing fields only, in the order of Campos.
    for (const QString& n : std::as_const(nomes))
      if (rFieldEXISTs(n)) textos << rAsString(n);
    if (rUTILjoinSEP(textos, QStringLiteral(";")) == procurado) return true;
  }
  return false;
}

// Walks forward and stops on the first matching row; when none matches, the dataset is left at its
// end.
bool TLeituraDADOS::rLocateCAMPOs(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs, bool SoNUMERO) {
  if (!rDataSET()) return false;
  // Works on a copy because rUTILsoNUMEROsARRAY changes the list it is given. With SoNUMERO the
  // wanted values and each row's texts both pass through it, otherwise the two sides would not be
  // comparable.
  ArrayString valores = CONTEUDOs;
  if (SoNUMERO) rUTILsoNUMEROsARRAY(valores);
  const QString procurado = valores.join(QString());
  for (rFirst(); rNotEOF(); rNext()) {
    ArrayString textos = rAsARRAY(CAMPOs);
    if (SoNUMERO) rUTILsoNUMEROsARRAY(textos);
    if (textos.join(QString()) == procurado) return true;
  }
  return false;
}

// Counts the run of neighbouring rows that hold the key, so the rows must be ordered with equal
// keys together. With keys 5, 5, 5, 7 and a locate on the first 5 it returns 3 and leaves the
// cursor on 7.
qint32 TLeituraDADOS::rQtdITENS(const ArrayString& INFOLocate) {
  if (!rDataSET()) return 0;
  rLocalizarPARES(INFOLocate);
  qint32 n = 0;
  // The result of the locate is not used: the loop tests the current row itself, so a row that
  // does not hold the key ends the count at once.
  for (; rNotEOF() && linhaDAchave(*this, INFOLocate); rNext()) ++n;
  return n;
}

// The columns tested come from the catalogue entry of the table, not from the dataset. A table
// number outside the catalogue counts as an empty row.
bool TLeituraDADOS::rRegEMPTY() {
  const qint32 tabela = rNumeroTABELAsys();
  if (tabela < 0 || tabela >= TabelasSYS.size()) return true;
  static const ArrayString sistema = {QStringLiteral("NumREGISTRO"), QStringLiteral("NUMEROdoITEMsys")};
  for (const InfoField& f : std::as_const(TabelasSYS[tabela].CAMPOS)) {
    if (rUTILindexOFsemESPACO(f.Campo, sistema)) continue;
    if (!rUTILisEMPTY(rAsString(f.Campo))) return false;
  }
  return true;
}

// ---------------------------------------------------------------------------
// Columns

ArrayString TLeituraDADOS::rGetCOL(const QString& CAMPO) { return rAsStringALL(CAMPO); }

void TLeituraDADOS::rGetCOL(const QString& CAMPO, ArrayString& CONTEM) { CONTEM = rAsStringALL(CAMPO); }

QString TLeituraDADOS::rGetCOL(const QString& CAMPO, const QString& SEPARADOR) {
  return rAsStringALL(CAMPO).join(SEPARADOR);
}

// Gives at most UltimosREGs values, in dataset order. A missing or closed dataset gives an empty
// list, and so does a count of zero or less, though in that case the cursor has already moved to
// the last row.
ArrayString TLeituraDADOS::rGetCOL(const QString& CAMPO, qint32 UltimosREGs) {
  ArrayString valores;
  TDataSet* d = rDataSET();
  if (!d || !d->Active()) return valores;
  rLast();
  if (UltimosREGs > 0) rMoveBY(-UltimosREGs);
  // Happens when there are fewer rows than asked for: with 2 rows and 5 requested, the step back
  // runs past the start, reading begins at the first row and both values are returned.
  if (rBof()) rFirst();
  while (valores.size() < UltimosREGs && rNotEOF()) {
    valores << rAsString(CAMPO);
    rNext();
  }
  return valores;
}

// Keeps the first occurrence of each value, in row order; rUTILindexOF decides which values count
// as equal.
QString TLeituraDADOS::rGetCOLunico(const QString& CAMPO, const QString& SEPARADOR) {
  ArrayString unicos;
  for (const QString& v : rAsStringALL(CAMPO))
    if (rUTILindexOF(v, unicos) < 0) unicos << v;
  return unicos.join(SEPARADOR);
}

ArrayString TLeituraDADOS::rGetCOLs(const ArrayString& CAMPOs) {
  ArrayString linhas;
  if (!rDataSET()) return linhas;
  for (rFirst(); rNotEOF(); rNext()) linhas << rAsString(CAMPOs);
  return linhas;
}

void TLeituraDADOS::rGetCOLs(const ArrayString& CAMPOs, ArrayString& CONTEM) { CONTEM = rGetCOLs(CAMPOs); }

void TLeituraDADOS::rGetFIELDS(const ArrayString& INFOLocate, const QString& Campo, ArrayString& Contem) {
  // Cleared before the dataset check, so the caller never keeps old values when there is no
  // dataset.
  Contem.clear();
  if (!rDataSET()) return;
  rLocalizarPARES(INFOLocate);
  for (; rNotEOF() && linhaDAchave(*this, INFOLocate); rNext()) Contem << rAsString(Campo);
}

void TLeituraDADOS::rGetCOLs(const ArrayString& INFOLocate, const ArrayString& CAMPOs, AArrayString& CONTEM) {
  AArrayString colunas;
  for (const QString& c : CAMPOs) {
    ArrayString coluna;
    // Each column needs its own locate and walk, because rGetFIELDS leaves the cursor past the
    // rows of the key. The lists gathered here are one per column, hence the final call that
    // rearranges them.
    rGetFIELDS(INFOLocate, c, coluna);
    colunas << coluna;
  }
  rUTILtransporAARRAY(colunas, CONTEM);
}

// ---------------------------------------------------------------------------
// The current row

void TLeituraDADOS::rGetROW(const ArrayString& CAMPOs, ArrayString& CONTEUDOs) { rAsARRAY(CAMPOs, CONTEUDOs); }

ArrayString TLeituraDADOS::rGetROW(const ArrayString& CAMPOs) { return rAsARRAY(CAMPOs); }

ArrayString TLeituraDADOS::rGetROW() {
  ArrayString valores;
  if (const TDataSet* d = rDataSET())
    for (const TField* f : d->Fields()) valores << f->AsString();
  return valores;
}

// Alternates field name and value in the dataset's field order, the same layout that
// rParesINFOLocate splits.
ArrayString TLeituraDADOS::rGetROWcampos() {
  ArrayString pares;
  if (const TDataSet* d = rDataSET())
    for (const TField* f : d->Fields()) pares << f->FieldName << f->AsString();
  return pares;
}

void TLeituraDADOS::rGetIR(ArrayString& IR) { IR = rGetROWcampos(); }

ArrayString TLeituraDADOS::rGetINFOReplace() { return rGetROWcampos(); }

// The pairs follow the order of the dataset's fields, not that of CAMPOs, and names the dataset
// lacks are simply absent. IR is assigned last, so it may be the same list as CAMPOs.
void TLeituraDADOS::rGet(const ArrayString& CAMPOs, ArrayString& IR) {
  ArrayString pares;
  if (const TDataSet* d = rDataSET())
    for (const TField* f : d->Fields())
      if (rUTILindexOF(f->FieldName, CAMPOs) >= 0) pares << f->FieldName << f->AsString();
  IR = pares;
}

ArrayString TLeituraDADOS::rGet(const ArrayString& CAMPOs) {
  ArrayString pares, valores;
  rGet(CAMPOs, pares);
  // Values sit at the odd positions: {"A","1","B","2"} gives {"1","2"}, still in dataset order.
  for (qsizetype i = 1; i < pares.size(); i += 2) valores << pares.at(i);
  return valores;
}

ArrayString TLeituraDADOS::rConteudoDOScampos() { return rGetROW(); }

ArrayString TLeituraDADOS::rConteudoDOScampos(const QString& Campos) {
  if (!rUTILnotEMPTY(Campos)) return {};
  ArrayString nomes;
  rUTILsplitPV(Campos, nomes);
  return rConteudoDOScampos(nomes);
}

ArrayString TLeituraDADOS::rConteudoDOScampos(const ArrayString& Campos) {
  ArrayString valores;
  rConteudoDOScampos(Campos, valores, false);
  return valores;
}

void TLeituraDADOS::rConteudoDOScampos(const ArrayString& Origem, ArrayString& Destino) {
  rConteudoDOScampos(Origem, Destino, false);
}

// With VAZIOsiNAOexiste each name keeps its place: for {"A","X"} where X does not exist, the
// result is A's text and an empty one. Without it the result is A's text alone, and positions no
// longer line up with Origem.
void TLeituraDADOS::rConteudoDOScampos(const ArrayString& Origem, ArrayString& Destino, bool VAZIOsiNAOexiste) {
  ArrayString valores;
  for (const QString& c : Origem) {
    if (rFieldEXISTs(c))
      valores << rAsString(c);
    else if (VAZIOsiNAOexiste)
      valores << QString();
  }
  Destino = valores;
}

void TLeituraDADOS::rConteudoDOScamposOUvazio(const ArrayString& ORIGEM, ArrayString& DESTINO) {
  rConteudoDOScampos(ORIGEM, DESTINO, true);
}

ArrayString TLeituraDADOS::rConteudoDOScamposOUvazio(const ArrayString& ORIGEM) {
  ArrayString valores;
  rConteudoDOScampos(ORIGEM, valores, true);
  return valores;
}

// Removes the missing fields from the caller's Origem as well, so that both lists stay aligned
// position by position.
void TLeituraDADOS::rConteudoDOScamposSOexiste(ArrayString& Origem, ArrayString& Destino) {
  ArrayString nomes, valores;
  for (const QString& c : std::as_const(Origem)) {
    if (!rFieldEXISTs(c)) continue;
    nomes << c;
    valores << rAsString(c);
  }
  Origem = nomes;
  Destino = valores;
}

void TLeituraDADOS::rGetREGISTRO(ArrayString& CAMPOs, ArrayString& CONTEUDOs) {
  // An empty list is filled with the catalogue columns and handed back, so the caller learns which
  // field each value belongs to.
  if (CAMPOs.isEmpty()) {
    const qint32 tabela = rNumeroTABELAsys();
    if (tabela >= 0 && tabela < TabelasSYS.size())
      for (const InfoField& f : std::as_const(TabelasSYS[tabela].CAMPOS)) CAMPOs << f.Campo;
  }
  ArrayString valores;
  for (const QString& c : std::as_const(CAMPOs)) {
    if (Regras.RegistroVAZIOsiNAOexiste && !rFieldEXISTs(c))
      valores << QString();
    else
      valores << rAsString(c);
  }
  CONTEUDOs = valores;
}

// ---------------------------------------------------------------------------
// Keys

QString TLeituraDADOS::rCamposCHAVE(const QString& Separador) {
  const TDataSet* d = rDataSET();
  if (!d) return QString();
  QString chave;
  if (d->ClassName == QLatin1String("TClientDataSet")) {
    chave = rUTILmaiusculo(d->IndexFields());
  } else {
    const QString sql = rUTILmaiusculo(rUTILsemESPACOs(d->SQL, true));
    const qsizetype p = sql.indexOf(QLatin1String("ORDER BY"));
    // The 9 skips "ORDER BY" and the space after it. With ";" as separator, "ORDER BY A,B DESC"
    // becomes "A;B DESC" here and "A;B" once the direction is removed.
    if (p >= 0) chave = sql.mid(p + 9, 999).replace(u',', Separador);
  }
  return chave.remove(QLatin1String(" DESC"), Qt::CaseInsensitive);
}

QString TLeituraDADOS::rCamposCHAVE() { return rCamposCHAVE(QStringLiteral(";")); }

void TLeituraDADOS::rCamposCHAVE(ArrayString& CamposCHAVE) {
  rUTILsplit(CamposCHAVE, rCamposCHAVE(), QStringLiteral(";"));
  // Spaces may remain around the names after the commas are replaced, and they would spoil the
  // field lookups.
  rUTILtrimARRAY(CamposCHAVE);
}

ArrayString TLeituraDADOS::eCamposCHAVE() {
  ArrayString nomes;
  rCamposCHAVE(nomes);
  return nomes;
}

QString TLeituraDADOS::rContemCHAVE() { return chaveEXISTENTE(*this, eCamposCHAVE()); }

void TLeituraDADOS::rGetINFOLocate(const QString& CamposCHAVE, ArrayString& INFOLocate) {
  ArrayString nomes, pares;
  rUTILsplit(nomes, CamposCHAVE, QStringLiteral(";"));
  rUTILtrimARRAY(nomes);
  // Blank names, as in "A;;B", are skipped so that names and values keep alternating.
  for (const QString& n : std::as_const(nomes))
    if (!n.isEmpty()) pares << n << rAsString(n);
  INFOLocate = pares;
}

void TLeituraDADOS::rGetINFOLocate(ArrayString& INFOLocate) { rGetINFOLocate(rCamposCHAVE(), INFOLocate); }

AArrayString TLeituraDADOS::rGetINFOReplace(const ArrayString& Campos, AArrayString& Contem) {
  AArrayString linhas;
  for (const ArrayString& valores : std::as_const(Contem)) {
    ArrayString linha;
    // A row shorter than Campos is completed with empty values and surplus values are ignored:
    // fields A, B with the row {"1"} give {"A","1","B",""}.
    for (qsizetype j = 0; j < Campos.size(); ++j) linha << Campos.at(j) << valores.value(j);
    linhas << linha;
  }
  return linhas;
}

QString TLeituraDADOS::rCreateOrderBY(const ArrayString& Campos, const QString& SQL) {
  QString s = SQL;
  rCreateOrderBY(s, Campos);
  return s;
}

// Cuts everything from the first ORDER BY on, whatever its case, before adding the new one, so
// repeated calls replace the ordering instead of stacking it.
void TLeituraDADOS::rCreateOrderBY(QString& SQL, const ArrayString& Campos) {
  QString s = rUTILsemESPACOs(SQL, true);
  const qsizetype p = s.indexOf(QLatin1String("ORDER BY"), 0, Qt::CaseInsensitive);
  if (p >= 0) s.truncate(p);
  SQL = s + QStringLiteral(" Order By ") + Campos.join(u',');
}

bool TLeituraDADOS::rIndexExists(const QString& Campos) {
  const QString nome = rNomeTABELAsys();
  const qint32 tabela = rUTILindexTABELA(nome);
  // A table missing from the catalogue shows a message and answers false, and the return also
  // keeps the negative index away from TabelasSYS.
  if (tabela < 0) {
    rMenSmallAVISO(QStringLiteral("A  TABELA  DO  SISTEMA  ") + nome +
                   QStringLiteral("  NÃO  FOI  ENCONTRADA  EM  rIndexExists  ...  VERIFIQUE  ..."));
    return false;
  }
  for (const InfoIndex& i : std::as_const(TabelasSYS[tabela].INDICES))
    if (rUTILmesmosVALORES(i.CAMPOs, {Campos})) return true;
  return false;
}

// Joins the names into one ";" text, the form in which the other overload compares a key of
// several fields.
bool TLeituraDADOS::rIndexExists(const ArrayString& Campos) { return rIndexExists(Campos.join(u';')); }
