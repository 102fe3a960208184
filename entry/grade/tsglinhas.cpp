// The string grid's operations by field name: cells, columns, rows, the whole grid,
// sorting, row and block moves, the shared row clipboard and the position stack.
// They work on the data area only; a field that is no column reads "" and writes
// nowhere, and nothing is written past RowFIM.
#include "core/texto/arrays.h"
#include "core/texto/convert.h"
#include "core/texto/lists.h"
#include "core/numeros/numeros.h"
#include "core/estado/state.h"
#include "core/mensagens/caixas.h"
#include "core/texto/textcase.h"
#include "entry/grade/tsg.h"
#include "entry/grade/tsgmodelo.h"
#include "entry/tme.h"

namespace {

// Does two jobs: it parts the field names in CAMPOsSORT, and in rOrdenar it parts a sort key from
// the number of the row it came from.
const QString SeparadorSORT = QStringLiteral("\\==\\");

}  // namespace

// ---------------------------------------------------------------------------
// Field lookup.

qint32 TSG::rNumCOL(const QString& CampoCOL) const {
  // A blank name is refused before the search, so it can never match a column whose own field is
  // blank. The search runs from the right: where two columns carry the same field this gives the
  // last one, while rNumCOLprimeira gives the first.
  if (CampoCOL.trimmed().isEmpty()) return -1;
  for (qint32 c = qint32(COLUNAs.size()) - 1; c >= 0; --c)
    if (rUTILigual(COLUNAs[c].CAMPO, CampoCOL)) return c;
  return -1;
}

// The by-field methods below use this lookup, so with a repeated field they read and write its
// leftmost column.
qint32 TSG::rNumCOLprimeira(const QString& CampoCOL) const {
  if (CampoCOL.trimmed().isEmpty()) return -1;
  for (qint32 c = 0; c < COLUNAs.size(); ++c)
    if (rUTILigual(COLUNAs[c].CAMPO, CampoCOL)) return c;
  return -1;
}

ArrayString TSG::rCAMPOs() const {
  ArrayString r;
  for (qint32 c = ColINI; c < AInfoField.size(); ++c) r << AInfoField[c].Campo;
  return r;
}

// ---------------------------------------------------------------------------
// Cells.

QString TSG::rGetCELL(const QString& CampoCOL) const {
  // The current row is pulled into the data rows before reading. The inner std::max keeps the
  // upper bound from falling below the lower one, which std::clamp requires: with RowINI 1 and
  // RowFIM 0 the range becomes 1 to 1.
  return rGetCELL(std::clamp(Row(), RowINI, std::max(RowINI, RowFIM)), CampoCOL);
}

QString TSG::rGetCELL(qint32 nlRow, const QString& CampoCOL) const {
  const qint32 c = rNumCOLprimeira(CampoCOL);
  return c < 0 ? QString() : Cells(c, nlRow);
}

// Gives CampoCOL from the first row, top down, whose key fields all match. An empty key list
// matches no row, a key content missing from the shorter list counts as "", and a key that is no
// column fails the match instead of reading "" and matching an empty content.
QString TSG::rGetCELL(const ArrayString& CAMPOsCHAVE, const ArrayString& CONTEUDOsCHAVE,
                      const QString& CampoCOL) const {
  for (qint32 r = RowINI; r <= RowFIM; ++r) {
    bool igual = !CAMPOsCHAVE.isEmpty();
    for (qsizetype i = 0; i < CAMPOsCHAVE.size() && igual; ++i)
      igual = rNumCOLprimeira(CAMPOsCHAVE[i]) >= 0 && rUTILigual(rGetCELL(r, CAMPOsCHAVE[i]), CONTEUDOsCHAVE.value(i));
    if (igual) return rGetCELL(r, CampoCOL);
  }
  return {};
}

// Reads Row() as it stands, without the clamp that rGetCELL(CampoCOL), and so rAsFloat(CampoCOL),
// applies.
QString TSG::rAsString(const QString& CampoCOL) const { return rGetCELL(Row(), CampoCOL); }
double TSG::rAsFloat(const QString& CampoCOL) const { return rUTILstrToFLOAT(rGetCELL(CampoCOL)); }
double TSG::rAsFloat(qint32 nlRow, const QString& CampoCOL) const { return rUTILstrToFLOAT(rGetCELL(nlRow, CampoCOL)); }

void TSG::rSetCELL(const QString& CampoCOL, const QString& Contem) { rSetCELL(Row(), CampoCOL, Contem); }

void TSG::rSetCELL(qint32 nlRow, const QString& CampoCOL, const QString& Contem) {
  const qint32 c = rNumCOLprimeira(CampoCOL);
  if (c >= 0) rSetCELL(nlRow, c, Contem);
}

void TSG::rSetCELL(qint32 nlRow, const QString& CampoCOL, double Contem) {
  rSetCELL(nlRow, CampoCOL, rUTILtextoREAL(Contem));
}

void TSG::rSetCELL(qint32 nlRow, qint32 nlCol, const QString& Contem) {
  // The bounds check the by-field rSetCELL and rSetCAMPOs rely on. Rows are held to the data area,
  // but a column is only held to the grid, so a column before ColINI passes.
  if (nlRow < RowINI || nlRow > RowFIM || nlCol < 0 || nlCol >= ColCount()) return;
  setCells(nlCol, nlRow, Contem);
}

void TSG::rSetCAMPOs(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs) { rSetCAMPOs(Row(), CAMPOs, CONTEUDOs); }

void TSG::rSetCAMPOs(qint32 nlRow, const ArrayString& CAMPOs, const ArrayString& CONTEUDOs) {
  for (qsizetype i = 0; i < CAMPOs.size() && i < CONTEUDOs.size(); ++i) rSetCELL(nlRow, CAMPOs[i], CONTEUDOs[i]);
}

void TSG::rSetCAMPOsNEXT(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs) {
  const qint32 r = rNextROWempty();
  // Takes the search result even when it is negative and nothing is written, so it does not keep
  // the row of an earlier call.
  LinhaNEXTsys = r;
  if (r >= 0) rSetCAMPOs(r, CAMPOs, CONTEUDOs);
}

// ---------------------------------------------------------------------------
// Columns.

ArrayString TSG::rGetCOL() const { return rGetCOL(Col()); }

ArrayString TSG::rGetCOL(qint32 nlCol) const {
  ArrayString r;
  if (nlCol < 0 || nlCol >= ColCount()) return r;
  // Blank cells are kept, so position i in the result is row RowINI + i; rSetCOL writes back by
  // the same rule.
  for (qint32 l = RowINI; l <= RowFIM; ++l) r << Cells(nlCol, l);
  return r;
}

ArrayString TSG::rGetCOL(const QString& CampoCOL) const {
  const qint32 c = rNumCOLprimeira(CampoCOL);
  return c < 0 ? ArrayString() : rGetCOL(c);
}

// The values come from rGet, and so through rExit, not straight from the cells. Its rows begin at
// the first data column, hence the index c - ColINI and the refusal of a column before ColINI,
// which would make it negative.
void TSG::rGetCOL(const QString& CampoCOL, ABasicTipos& Contem) {
  Contem.clear();
  AABasicTipos linhas;
  rGet(linhas);
  const qint32 c = rNumCOLprimeira(CampoCOL);
  if (c < ColINI) return;
  for (const ABasicTipos& l : std::as_const(linhas))
    if (c - ColINI < l.size()) Contem << l[c - ColINI];
}

ArrayString TSG::rGetCOLnotEMPTY(const QString& CampoCOL) const { return rGetCOLnotEMPTY(rNumCOLprimeira(CampoCOL)); }

// Dropping the blanks closes the gaps, so a position here no longer tells the row;
// rGetCOLnotEMPTYcomLACUNA keeps that link.
ArrayString TSG::rGetCOLnotEMPTY(qint32 nlCol) const {
  ArrayString r;
  for (const QString& t : rGetCOL(nlCol))
    if (rUTILnotEMPTY(t)) r << t;
  return r;
}

// Cuts only the blanks after the last filled cell and keeps those between: "a", "", "b", "", ""
// gives "a", "", "b". The size therefore tells how far down the column is filled, which
// rClearROWempty and rOrdenar build on.
ArrayString TSG::rGetCOLnotEMPTYcomLACUNA(const QString& CampoCOL) const {
  ArrayString r = rGetCOL(CampoCOL);
  while (!r.isEmpty() && rUTILisEMPTY(r.last())) r.removeLast();
  for (QString& t : r)
    if (rUTILisEMPTY(t)) t.clear();
  return r;
}

void TSG::rGetCOLsNOTempty(const QString& CampoCOLum, const QString& CampoCOLdois, ArrayString& COLum,
                           ArrayString& COLdois, ArrayString& NUMsROW) const {
  COLum.clear();
  COLdois.clear();
  NUMsROW.clear();
  const qint32 a = rNumCOLprimeira(CampoCOLum), b = rNumCOLprimeira(CampoCOLdois);
  if (a < 0 || b < 0) return;
  // A row counts only when both cells are filled, so the three lists stay the same length and one
  // index names the same row in each.
  for (qint32 r = RowINI; r <= RowFIM; ++r)
    if (rUTILnotEMPTY(Cells(a, r)) && rUTILnotEMPTY(Cells(b, r))) {
      COLum << Cells(a, r);
      COLdois << Cells(b, r);
      NUMsROW << QString::number(r);
    }
}

void TSG::rSetCOL(const ArrayString& Contem) { rSetCOL(Col(), Contem); }

void TSG::rSetCOL(qint32 nlCol, const ArrayString& Contem) {
  if (nlCol < 0 || nlCol >= ColCount()) return;
  // Writes by position from RowINI and stops at the shorter of the list and the data area. Rows
  // below the last item are not written, so what they held stays.
  for (qsizetype i = 0; i < Contem.size() && RowINI + i <= RowFIM; ++i)
    rTransformCELLs(nlCol, RowINI + qint32(i), Contem[i]);
}

void TSG::rSetCOL(const QString& CampoCOL, const ArrayString& Contem) {
  const qint32 c = rNumCOLprimeira(CampoCOL);
  if (c >= 0) rSetCOL(c, Contem);
}

void TSG::rSetCOL(const QString& CampoCOL, const ArrayReal& Contem) {
  ArrayString t;
  for (double v : Contem) t << rUTILtextoREAL(v);
  rSetCOL(CampoCOL, t);
}

// Writes the same text into each row where all the listed fields are filled. An empty list sets no
// condition and every data row is written; a listed name that is no column counts as unfilled, so
// then no row is.
void TSG::rSetCOL(const QString& CampoCOL, const QString& CONTEM, const ArrayString& CAMPOsNOTempty) {
  const qint32 c = rNumCOLprimeira(CampoCOL);
  if (c < ColINI) return;
  for (qint32 r = RowINI; r <= RowFIM; ++r) {
    bool todos = true;
    for (const QString& campo : CAMPOsNOTempty)
      if (rNumCOLprimeira(campo) < 0 || rUTILisEMPTY(rGetCELL(r, campo))) todos = false;
    if (todos) rTransformCELLs(c, r, CONTEM);
  }
}

void TSG::rSetCOLnotEMPTY(const QString& CampoCOL, const ArrayString& COLs) {
  const qint32 c = rNumCOLprimeira(CampoCOL);
  if (c < 0) return;
  // Counted once before the loop, because the writes go into this same column and could change the
  // count.
  const qsizetype cheias = rGetCOLnotEMPTY(c).size();
  for (qsizetype i = 0; i < cheias && i < COLs.size() && RowINI + i <= RowFIM; ++i)
    setCells(c, RowINI + qint32(i), COLs[i]);
}

// Each piece between separators goes to its own row, from RowINI down. Through rSetCOL, a text
// with fewer pieces than the column has rows leaves the lower rows as they were.
void TSG::rSetMEMO(const QString& CAMPO, const QString& CONTEUDO) {
  ArrayString linhas;
  rUTILsplit(linhas, CONTEUDO, SeparadorMEMO);
  if (!CaseUP && !rMEcampoCOMOdigitado(CAMPO)) rUTILminusculoARRAY(linhas);
  rSetCOL(CAMPO, linhas);
}

// Here the pieces come from breaking the text by TamMAX instead of at SeparadorMEMO, and CaseUP
// alone decides on the lowercase step: no field is exempt, unlike in the overload above.
void TSG::rSetMEMO(const QString& CAMPO, const QString& CONTEUDO, qint32 TamMAX) {
  ArrayString linhas;
  rUTILquebrarLINHAsLARGURAs(linhas, CONTEUDO, QStringLiteral(" "), ArrayInteger{TamMAX}, QStringLiteral(" "));
  if (!CaseUP) rUTILminusculoARRAY(linhas);
  rSetCOL(CAMPO, linhas);
}

void TSG::rClearCOL() { rClearCOL(Col()); }

// Empties the texts only; the rows keep their records, which rClearROW drops.
void TSG::rClearCOL(qint32 nlCol) {
  if (nlCol < 0 || nlCol >= ColCount()) return;
  for (qint32 r = RowINI; r <= RowFIM; ++r) setCells(nlCol, r, QString());
}

void TSG::rClearCOL(const QString& CampoCOL) {
  const qint32 c = rNumCOLprimeira(CampoCOL);
  if (c >= 0) rClearCOL(c);
}

// ---------------------------------------------------------------------------
// Rows.

ArrayString TSG::rGetROW() const { return rGetROW(Row()); }

ArrayString TSG::rGetROW(qint32 nlRow) const {
  ArrayString r;
  for (qint32 c = ColINI; c <= ColFIM; ++c) r << Cells(c, nlRow);
  return r;
}

// A name that is no column still adds a "", so the result lines up with CAMPOs item by item, and
// rMoveBLOCOchave can compare two such lists.
ArrayString TSG::rGetROW(qint32 nlRow, const ArrayString& CAMPOs) const {
  ArrayString r;
  for (const QString& campo : CAMPOs) r << rGetCELL(nlRow, campo);
  return r;
}

ArrayString TSG::rGetROWnotEMPTY() const { return rGetROWnotEMPTY(Row()); }

ArrayString TSG::rGetROWnotEMPTY(qint32 nlRow) const {
  ArrayString r;
  for (const QString& t : rGetROW(nlRow))
    if (rUTILnotEMPTY(t)) r << t;
  return r;
}

void TSG::rSetROW(const ArrayString& Contem) { rSetROW(Row(), Contem); }

void TSG::rSetROW(qint32 nlRow, const ArrayString& Contem) {
  if (nlRow < RowINI || nlRow > RowFIM) return;
  // Columns past the end of Contem keep their text and the row's record is not set here;
  // rEscreverLINHA is the one that replaces the whole row.
  for (qsizetype j = 0; j < Contem.size() && ColINI + j <= ColFIM; ++j)
    rTransformCELLs(ColINI + qint32(j), nlRow, Contem[j]);
}

void TSG::rSetROW(qint32 nlRow, const ArrayString& CAMPOs, const ArrayString& CONTEUDOs) {
  if (nlRow < RowINI || nlRow > RowFIM) return;
  for (qsizetype i = 0; i < CAMPOs.size() && i < CONTEUDOs.size(); ++i) {
    const qint32 c = rNumCOLprimeira(CAMPOs[i]);
    if (c >= 0) rTransformCELLs(c, nlRow, CONTEUDOs[i]);
  }
}

void TSG::rSetROWnext(const ArrayString& CONTEUDOs) {
  const qint32 r = rNextROWempty();
  LinhaNEXTsys = r;
  if (r >= 0) rSetROW(r, CONTEUDOs);
}

void TSG::rSetROWnext(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs) {
  const qint32 r = rNextROWempty();
  LinhaNEXTsys = r;
  if (r >= 0) rSetROW(r, CAMPOs, CONTEUDOs);
}

// Only the texts of the data columns are looked at, so a row that is blank but still has a record
// counts as empty. When no row is empty, ResultROWcount is tried before ResultROWfim, and with
// neither the answer is -1.
qint32 TSG::rNextROWempty(bool ResultROWcount, bool ResultROWfim) const {
  for (qint32 r = RowINI; r <= RowFIM; ++r)
    if (rUTILtodosVAZIOs(rGetROW(r))) return r;
  if (ResultROWcount) return RowCount();
  if (ResultROWfim) return RowFIM;
  return -1;
}

void TSG::rClearROW() { rClearROW(Row()); }

void TSG::rClearROW(qint32 nlRow) {
  if (nlRow < RowINI || nlRow > RowFIM) return;
  for (qint32 c = ColINI; c <= ColFIM; ++c) setCells(c, nlRow, QString());
  // The record goes with the texts; otherwise a row typed here later would still pass for the one
  // loaded from the table.
  modelo->setRegistro(nlRow, QString());
}

void TSG::rClearROWempty(const QString& CampoCOLempty) {
  const qint32 c = rNumCOLprimeira(CampoCOLempty);
  if (c < 0) return;
  // The last row where this column is filled. With RowINI 1 and a list of three items it is 3;
  // with the column wholly blank it is 0 and the loop clears nothing. Rows below it are left alone
  // even if other columns hold text.
  const qint32 ultima = RowINI + qint32(rGetCOLnotEMPTYcomLACUNA(CampoCOLempty).size()) - 1;
  for (qint32 r = RowINI; r <= ultima; ++r)
    if (rUTILisEMPTY(Cells(c, r))) rClearROW(r);
  rExit();
}

void TSG::rCopyROW() { rCopyROW(Row(), 1); }

void TSG::rCopyROW(qint32 nlRow, qint32 VEZES) {
  if (nlRow < RowINI || nlRow > RowFIM) return;
  const ArrayString linha = rGetROW(nlRow);
  // The row keeps its record; the copies are new rows.
  for (qint32 v = 0; v < VEZES; ++v) {
    // Goes from the bottom up so that each row is read before the one above it is written over it.
    for (qint32 r = RowFIM; r > nlRow; --r) rEscreverLINHA(r, rGetROW(r - 1), rRegistroLINHA(r - 1));
    // The shift has just put the original, with its record, one row lower, so the copy takes its
    // old place without one. For row 3 and VEZES 2, in a grid with room, the copies end in rows 3
    // and 4 and the original in row 5.
    rEscreverLINHA(nlRow, linha);
  }
}

// Replaces a row whole, texts and record. The row is cleared first so that columns beyond Contem
// keep nothing old, and the record is set last because rClearROW wipes it. Contem and Registro
// must be copies, as those from rGetROW and rRegistroLINHA are, since the clearing comes before
// they are used.
void TSG::rEscreverLINHA(qint32 nlRow, const ArrayString& Contem, const QString& Registro) {
  if (nlRow < RowINI || nlRow > RowFIM) return;
  rClearROW(nlRow);
  for (qsizetype j = 0; j < Contem.size() && ColINI + j <= ColFIM; ++j) {
    // Required by the call but not looked at afterwards: the text is written whatever verdict
    // comes back.
    bool ok = true;
    setCells(ColINI + qint32(j), nlRow, rTextoTRANSFORMADO(ColINI + qint32(j), Contem[j], ok, false));
  }
  modelo->setRegistro(nlRow, Registro);
}

QString TSG::rRegistroLINHA(qint32 nlRow) const { return modelo->Registro(nlRow); }

void TSG::rSetRegistroLINHA(qint32 nlRow, const QString& NumREGISTRO) {
  if (nlRow >= RowINI && nlRow <= RowFIM) modelo->setRegistro(nlRow, NumREGISTRO);
}

void TSG::rMoveRowUP() { rMoveRowUP(Row()); }

void TSG::rMoveRowUP(qint32 nlRow) {
  // The first data row is refused because its target would lie above the data area.
  if (nlRow <= RowINI || nlRow > RowFIM) return;
  // The row above nlRow is overwritten, not swapped. With data rows 1 to 5 and nlRow 3, rows 3, 4
  // and 5 go to 2, 3 and 4 and the old row 2 is gone. Top down, each row is read before it is
  // overwritten.
  for (qint32 r = nlRow; r <= RowFIM; ++r) rEscreverLINHA(r - 1, rGetROW(r), rRegistroLINHA(r));
  // Without this the last row would stand twice, both times with the same record.
  rClearROW(RowFIM);
}

void TSG::rMoveRowDOWN() { rMoveRowDOWN(Row()); }

void TSG::rMoveRowDOWN(qint32 nlRow) {
  if (nlRow < RowINI || nlRow >= RowFIM) return;
  // The row the others move down into: the last one. Where that row holds anything (a
  // stored record, which the save would then delete, or what the user typed, which would
  // be lost), pushing it out of the grid is never done: the rows move down into the first
  // empty row from nlRow on instead, and with none the grid is full, nothing moves and the
  // user is told.
  qint32 livre = RowFIM;
  if (rLinhaPREENCHIDA(RowFIM)) {
    livre = nlRow;
    while (livre < RowFIM && rLinhaPREENCHIDA(livre)) ++livre;
    // The search stops at RowFIM without testing it, as it is already known to be filled; getting
    // there means no row from nlRow on is free.
    if (livre == RowFIM) {
      rMenBIGaviso(
          rRegistroLINHA(RowFIM).isEmpty()
              ? QStringLiteral("A  GRADE  ESTÁ  CHEIA  E  A  SUA  ÚLTIMA  LINHA  FOI  DIGITADA ..  "
                               "NENHUMA  LINHA  FOI  ABERTA ..  LIMPE  UMA  LINHA  ANTES  DE  ABRIR  OUTRA")
              : QStringLiteral("A  GRADE  ESTÁ  CHEIA  E  A  SUA  ÚLTIMA  LINHA  TEM  UM  REGISTRO  GRAVADO ..  "
                               "NENHUMA  LINHA  FOI  ABERTA ..  LIMPE  UMA  LINHA  ANTES  DE  ABRIR  OUTRA"));
      return;
    }
  }
  // Bottom up, only as far as the free row. With data rows 1 to 10, row 10 filled, nlRow 4 and row
  // 7 the first empty one, rows 6, 5 and 4 go to 7, 6 and 5, and rows 8 to 10 stay. If nlRow is
  // itself the free row, nothing moves.
  for (qint32 r = livre - 1; r >= nlRow; --r) rEscreverLINHA(r + 1, rGetROW(r), rRegistroLINHA(r));
  rClearROW(nlRow);
}

// The block is the unbroken run of rows around nlRow with the same values in the CHAVEmoveBLOCO
// fields; equal rows further off, past a different one, do not belong to it. LinhaINI and LinhaFIM
// are set only when the result is true.
bool TSG::rMoveBLOCOchave(qint32& LinhaINI, qint32& LinhaFIM, qint32& nlRow) const {
  ArrayString campos;
  rUTILsplit(campos, CHAVEmoveBLOCO, QStringLiteral(";"));
  // A blank name would read "" in every row; left alone in the list, it would make the whole data
  // area one block.
  campos.removeAll(QString());
  if (campos.isEmpty() || nlRow < RowINI || nlRow > RowFIM) return false;
  const ArrayString chave = rGetROW(nlRow, campos);
  LinhaINI = nlRow;
  while (LinhaINI > RowINI && rUTILmesmosVALORES(rGetROW(LinhaINI - 1, campos), chave)) --LinhaINI;
  LinhaFIM = nlRow;
  while (LinhaFIM < RowFIM && rUTILmesmosVALORES(rGetROW(LinhaFIM + 1, campos), chave)) ++LinhaFIM;
  return true;
}

void TSG::rMoveBLOCOup() { rMoveBLOCOup(Row()); }

void TSG::rMoveBLOCOup(qint32 nlRow) {
  qint32 ini = 0, fim = 0;
  if (!rMoveBLOCOchave(ini, fim, nlRow) || ini <= RowINI) return;
  // The row above is saved with its record because the block's first row is about to overwrite it.
  // For a block in rows 4 to 6, row 3 is saved, 4 to 6 go to 3 to 5, and the saved row lands in 6.
  const ArrayString acima = rGetROW(ini - 1);
  const QString registroACIMA = rRegistroLINHA(ini - 1);
  for (qint32 r = ini; r <= fim; ++r) rEscreverLINHA(r - 1, rGetROW(r), rRegistroLINHA(r));
  rEscreverLINHA(fim, acima, registroACIMA);
  rSelecionar(Col(), Row() - 1);
}

void TSG::rMoveBLOCOdown() { rMoveBLOCOdown(Row()); }

void TSG::rMoveBLOCOdown(qint32 nlRow) {
  qint32 ini = 0, fim = 0;
  if (!rMoveBLOCOchave(ini, fim, nlRow) || fim >= RowFIM) return;
  const ArrayString abaixo = rGetROW(fim + 1);
  const QString registroABAIXO = rRegistroLINHA(fim + 1);
  // The mirror of rMoveBLOCOup, so the order turns round: from the last row up, or the first write
  // would overwrite a row of the block not yet moved.
  for (qint32 r = fim; r >= ini; --r) rEscreverLINHA(r + 1, rGetROW(r), rRegistroLINHA(r));
  rEscreverLINHA(ini, abaixo, registroABAIXO);
  rSelecionar(Col(), Row() + 1);
}

void TSG::rPopROW() { rPopROW(Row()); }
// Pop copies out and Push writes back, the reverse of the usual stack terms, and the source row
// stays as it is. The record is not copied, so a pushed row does not pass for the source's stored
// one.
void TSG::rPopROW(qint32 nlRow) { LinhaCOPIADAsys = rGetROW(nlRow); }
void TSG::rPushROW() { rPushROW(Row()); }

void TSG::rPushROW(qint32 nlRow) {
  // Cells land by position from ColINI, not by field. A copied blank row is a list of empty texts,
  // not an empty list, so pushing it does write blanks.
  if (!LinhaCOPIADAsys.isEmpty()) rSetROW(nlRow, LinhaCOPIADAsys);
}

void TSG::rPopROWcol() {
  PopPushROW << Row();
  PopPushCOL << Col();
}

void TSG::rPushROWcol() {
  if (PopPushROW.isEmpty() || PopPushCOL.isEmpty()) return;
  // Takes back the latest position saved by rPopROWcol. The two lists grow and shrink together,
  // which keeps a column paired with its row.
  rSelecionar(PopPushCOL.takeLast(), PopPushROW.takeLast());
}

// ---------------------------------------------------------------------------
// Sorting.

void TSG::rSortON() {
  ArrayString campos;
  rUTILsplit(campos, CAMPOsSORT, SeparadorSORT);
  if (SORTsoNUMERO)
    rSortNUMERO(campos);
  else
    rSort(campos);
}

void TSG::rSort(const ArrayString& CAMPOs) { rOrdenar(CAMPOs, false); }
void TSG::rSortNUMERO(const ArrayString& CAMPOs) { rOrdenar(CAMPOs, true); }

// Builds one text key per row by joining its sort fields in order, sorts the keys, and rewrites
// the rows in that order with their records. It covers RowINI down to the last row filled in one
// of the sort fields; rows below stay in place.
void TSG::rOrdenar(const ArrayString& CAMPOs, bool Numerico) {
  ArrayString chaves;
  bool algum = false;
  for (const QString& campo : CAMPOs) {
    if (rNumCOLprimeira(campo) < 0) continue;
    algum = true;
    const ArrayString coluna = rGetCOLnotEMPTYcomLACUNA(campo);
    while (chaves.size() < coluna.size()) chaves << QString();
    for (qsizetype i = 0; i < chaves.size(); ++i) {
      const QString celula = coluna.value(i);
      // The keys are texts, and as plain text "10" would come before "9"; the numeric sort
      // therefore turns each value into a zero-filled form first.
      chaves[i] += Numerico ? rUTILfloatTOstrZEROs(true, 32, 8, rUTILstrToFLOAT(celula)) : celula;
    }
  }
  if (!algum || chaves.isEmpty()) return;
  // The row number travels at the end of the key, so the sorted list still tells where each row
  // came from: "ana" in row 3 becomes "ana\==\3", and the 3 is read back below.
  for (qsizetype i = 0; i < chaves.size(); ++i) chaves[i] += SeparadorSORT + QString::number(RowINI + i);
  rUTILordenar(chaves);
  // All rows and records are gathered before the first write, because the sorted rows go back over
  // the same ones they are read from.
  AArrayString linhas;
  ArrayString registros;
  for (const QString& k : std::as_const(chaves)) {
    const qint32 r = rUTILstrToINT(k.mid(k.indexOf(SeparadorSORT) + SeparadorSORT.size()));
    linhas << rGetROW(r);
    registros << rRegistroLINHA(r);
  }
  for (qsizetype i = 0; i < linhas.size(); ++i) rEscreverLINHA(RowINI + qint32(i), linhas[i], registros[i]);
}

// ---------------------------------------------------------------------------
// Whole grid.

AArrayString TSG::rGet() {
  AABasicTipos bt;
  AArrayString textos;
  // rExit fills a typed and a text form of the rows together; this overload keeps the texts, the
  // next one the typed values.
  rExit(bt, textos);
  return textos;
}

void TSG::rGet(AABasicTipos& Contem) {
  AArrayString textos;
  rExit(Contem, textos);
}

ArrayString TSG::rGet(const QString& Separador) {
  ArrayString r;
  // The cells are joined as they are. To feed the lines back through rSet(QStringList), the
  // separator has to be ";", the one it splits at.
  for (const ArrayString& l : rGet()) r << l.join(Separador);
  return r;
}

void TSG::rGet(QStringList& LINHAs, const QString& Separador) { LINHAs = rGet(Separador); }

AArrayString TSG::rGetNotEMPTY(const QString& CampoCOLnotEMPTY) {
  const AArrayString linhas = rGet();
  const qint32 c = rNumCOLprimeira(CampoCOLnotEMPTY);
  AArrayString r;
  // The rows from rGet begin at the first data column, so a column before ColINI has no place in
  // them and gives an empty result.
  if (c < ColINI) return r;
  for (const ArrayString& l : linhas)
    if (rUTILnotEMPTY(l.value(c - ColINI))) r << l;
  return r;
}

void TSG::rSet(const AArrayString& Contem) {
  for (qsizetype i = 0; i < Contem.size() && RowINI + i <= RowFIM; ++i) {
    const qint32 r = RowINI + qint32(i);
    // Goes over every data column, not just those supplied: a short line passes "" for the rest,
    // whereas rSetROW leaves them alone. Rows beyond the last line of Contem are not touched.
    for (qint32 c = ColINI; c <= ColFIM; ++c) rTransformCELLs(c, r, Contem[i].value(c - ColINI));
  }
}

void TSG::rSet(const QStringList& Contem) {
  AArrayString linhas;
  for (const QString& l : Contem) linhas << l.split(QLatin1Char(';'));
  rSet(linhas);
}

void TSG::rSet(const AABasicTipos& Contem) {
  AArrayString linhas;
  for (const ABasicTipos& l : Contem) {
    ArrayString t;
    // Only the text form of each value is used; from here on it takes the same path as the other
    // overloads.
    for (const BasicTIPOs& v : l) t << v.AsString;
    linhas << t;
  }
  rSet(linhas);
}
