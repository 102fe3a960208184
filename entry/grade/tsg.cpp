/*
 * Runs an editable grid whose columns come from text definitions, one line per column. Set-up
 * parses them, sizes the model, marks the lookup, total and skipped columns, and publishes the
 * grid's callbacks in the RICsys entry numbered NumRIC. From then on focus and current-cell
 * changes drive the work: entering the grid runs the enter hooks and selects the first data cell,
 * selecting a cell refreshes calculated columns and totals, and leaving closes the editor before
 * the exit hooks. EventosLIGADOS mutes these events, while InSC and InGEM keep a hook from setting
 * off its own event again.
 */
#include "entry/grade/tsg.h"

#include "entry/logentrada.h"
#include "core/catalogo/camposdef.h"
#include "core/catalogo/catalogo.h"
#include "core/texto/convert.h"
#include "core/estado/deferred.h"
#include "ui/impressao/impressao.h"
#include "core/arquivos/inifiles.h"
#include "core/texto/lists.h"
#include "core/estado/pilhas.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "ui/controles/registrocontroles.h"
#include "ui/controles/walkers.h"
#include "entry/grade/tsgmodelo.h"
#include "entry/teclas.h"
#include "entry/tme.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

constexpr qint32 AlturaPADRAO = 18;
// Also the least width of the row-number column in rNumerarLINHAs.
constexpr qint32 LarguraPADRAO = 18;

// The ";"-items of a text, trimmed, empty ones left out.
ArrayString itensPV(const QString& Texto) {
  ArrayString r;
  for (const QString& i : Texto.split(QLatin1Char(';')))
    if (!i.trimmed().isEmpty()) r << i.trimmed();
  return r;
}

bool listado(const QString& Campo, const QString& Lista) { return rUTILindexOFsemESPACO(Campo, itensPV(Lista)); }

// The column's edit mask; a date column takes its year with four digits.
QString mascaraCOLUNA(bool CaseUP, const InfoField& f, const QString& Tipo) {
  // A column kept as typed (an address, a path) keeps what is typed, in its case.
  if (Tipo == QStringLiteral("C") && rMEcampoCOMOdigitado(f.Campo))
    return QString(qMax(f.Tamanho, 0), QLatin1Char('c')) + QStringLiteral(";0; ");
  // The same mask asked for with an empty field name is the plain one for the type, so when both
  // are equal the field brought no mask of its own; only then is the four-digit year put in.
  const QString m = rUTILmascaraEDICAO(CaseUP, f.Campo, Tipo, f.Tamanho, f.Decimais);
  if (Tipo == QStringLiteral("D") && m == rUTILmascaraEDICAO(CaseUP, QString(), Tipo, f.Tamanho, f.Decimais))
    return QStringLiteral("99/99/9999;1; ");
  return m;
}

}  // namespace

TSG::TSG(QWidget* AOwner) : QTableView(AOwner) {
  modelo = new TSGmodelo(this);
  setModel(modelo);
  delegado = new TSGdelegado(this);
  setItemDelegate(delegado);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  horizontalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setDefaultSectionSize(LarguraPADRAO);
  verticalHeader()->setDefaultSectionSize(AlturaPADRAO);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                  QAbstractItemView::EditKeyPressed);
  setTabKeyNavigation(false);
  setWordWrap(false);
  // Read at each call, so a change of EdicaoDESLIGADA in SGSelectCell takes effect without
  // touching the model. The row plays no part.
  modelo->Editavel = [this](qint32 c, qint32) { return rEditavel(c) && !EdicaoDESLIGADA && !SemEDICAO; };
  modelo->rDimensionar(9, ColFIM + 1);
  rCriarFIXAS();
  setFixedRows(1);
  setFixedCols(1);
  // Reserved here so that setters called before set-up, such as rSetTabelaDESTINO, already have an
  // entry to write to.
  NumRIC = rUTILnovoRIC();
  QString pular;
  rUTILlerINI(DirTRABsys + QStringLiteral("Config.INI"), QStringLiteral("S_G"), QStringLiteral("PULARVAZIO"), pular);
  PularVAZIO = pular == QStringLiteral("S");
  // Focus is watched on the whole application, because an open cell editor is a child that takes
  // the keyboard from the grid without the user leaving it.
  FocoAPLICACAO = connect(qApp, &QApplication::focusChanged, this, &TSG::rFocoMUDOU);
}

// The connection must end before the base classes are torn down: deleting child widgets can still
// move the focus, and Qt itself drops the connection only in the QObject destructor.
TSG::~TSG() { disconnect(FocoAPLICACAO); }

// ---------------------------------------------------------------------------
// Geometry.

qint32 TSG::RowCount() const { return modelo->Linhas(); }
qint32 TSG::ColCount() const { return modelo->Colunas(); }
void TSG::setRowCount(qint32 n) { modelo->rDimensionar(n, modelo->Colunas()); }
void TSG::setColCount(qint32 n) { modelo->rDimensionar(modelo->Linhas(), n); }
qint32 TSG::FixedRows() const { return modelo->FixedRows; }
qint32 TSG::FixedCols() const { return modelo->FixedCols; }

void TSG::setFixedRows(qint32 n) {
  modelo->FixedRows = std::max(n, 0);
  // Readers outside the entry kit count the data rows by this property.
  setProperty("FixedRows", modelo->FixedRows);
  viewport()->update();
  rPosicionarFIXAS();
}

void TSG::setFixedCols(qint32 n) {
  modelo->FixedCols = std::max(n, 0);
  viewport()->update();
  rPosicionarFIXAS();
}

// With no current cell the answer is the first row after the fixed ones, 1 under one title row,
// even when the grid has no such row.
qint32 TSG::Row() const {
  const QModelIndex i = currentIndex();
  return i.isValid() ? i.row() : FixedRows();
}

qint32 TSG::Col() const {
  const QModelIndex i = currentIndex();
  return i.isValid() ? i.column() : FixedCols();
}

void TSG::setRow(qint32 n) { rSelecionar(Col(), n); }
void TSG::setCol(qint32 n) { rSelecionar(n, Row()); }

// Takes the column first. A target outside the grid is clamped, so row 12 of a 10-row grid becomes
// row 9. Selecting the cell that is already current returns early and leaves its open editor
// alone; otherwise the editor closes before the cursor moves.
void TSG::rSelecionar(qint32 nlCol, qint32 nlRow) {
  if (RowCount() <= 0 || ColCount() <= 0) return;
  nlRow = std::clamp(nlRow, 0, RowCount() - 1);
  nlCol = std::clamp(nlCol, 0, ColCount() - 1);
  const QModelIndex i = modelo->index(nlRow, nlCol);
  if (i == currentIndex()) return;
  rFecharEDITOR();
  setCurrentIndex(i);
}

QString TSG::Cells(qint32 nlCol, qint32 nlRow) const { return modelo->Cells(nlCol, nlRow); }
void TSG::setCells(qint32 nlCol, qint32 nlRow, const QString& Texto) {
  modelo->setCells(nlCol, nlRow, Texto);
  // An open editor shows what the cell now holds.
  if (EditorATUAL && currentIndex() == modelo->index(nlRow, nlCol)) {
    // Under an input mask text() leaves out the blanks, so the displayed text is compared with the
    // cell. Setting it only on a difference keeps the cursor and selection where they are.
    const QString t = EditorATUAL->inputMask().isEmpty() ? EditorATUAL->text() : EditorATUAL->displayText();
    if (t != Texto) EditorATUAL->setText(Texto);
  }
}

// ---------------------------------------------------------------------------
// Set-up.

QString TSG::rTipo(qint32 nlCol) const {
  // A column outside the definitions, or one with no type, answers an empty text, which matches
  // none of the types tested for.
  if (nlCol < 0 || nlCol >= AInfoField.size() || AInfoField[nlCol].Tipo.isNull()) return {};
  return QString(AInfoField[nlCol].Tipo).toUpper();
}

QString TSG::rMascara(qint32 nlCol) const {
  return nlCol >= 0 && nlCol < AInfoField.size() ? AInfoField[nlCol].Mascara : QString();
}

bool TSG::rEditavel(qint32 nlCol) const {
  return nlCol >= ColINI && nlCol <= ColFIM && nlCol < AInfoField.size() && AInfoField[nlCol].Vou_Editar;
}

// Works once, at the first call that finds a definition line that is not blank. Both
// rSetInfoDIGITEcols and rSetQuantidadeLINHAS end here, so either may be called first; definitions
// set after that are stored but do not rebuild the columns.
void TSG::rInicializacao() {
  if (InINI) return;
  ArrayString linhas;
  for (const QString& l : std::as_const(InfoDIGITEcols))
    if (!l.trimmed().isEmpty()) linhas << l;
  if (linhas.isEmpty()) return;
  // Set ahead of the steps below because some of them check it: rNumerarLINHAs returns at once
  // without it.
  InINI = true;

  // 1-2. The definitions, one line each, with the row-number and check-box columns
  // in front; every declared column gets its place in the grid.
  AInfoField.clear();
  for (const QString& l : std::as_const(linhas)) {
    ArrayInfoField f;
    rUTILlerCAMPOsDEF(l, f);
    AInfoField << f;
  }
  // Counted before the extra columns go in, since the repeat buffer has places for declared
  // columns only: 5 definitions with row numbers and check boxes give 5 here and 7 grid columns.
  DefinicoesCOLUNAs = qint32(AInfoField.size());
  const bool numeros = exibirNUMEROlinha || exibirNOMElinha;
  // Both inserts go to index 0, so the check-box column must go first: the row number then pushes
  // it to column 1 and takes column 0 itself.
  if (exibirCheckBOX && CheckBOXsCOL > 0) rUTILinserirCAMPO(AInfoField, QStringLiteral("..;CheckBOX;C;2;0;"), 0);
  if (numeros) rUTILinserirCAMPO(AInfoField, QStringLiteral("Item;Item;n;9;0;"), 0);
  ColINI = numeros ? 1 : 0;
  ColFIM = qint32(AInfoField.size()) - 1;
  setColCount(qint32(AInfoField.size()));
  setFixedCols(ColINI);
  if (!exibirTITULOcoluna) RowINI = 0;
  // With 10 rows and a title row the data rows are 1 to 10 in a grid of 11; without titles they
  // are 0 to 9.
  RowFIM = QuantidadeLINHAS + RowINI - 1;
  setRowCount(QuantidadeLINHAS + RowINI);
  setFixedRows(RowINI);

  // 3. Per-column state.
  COLUNAs = ARegCOLUNAs(AInfoField.size());
  // COLUNAs, AInfoField and the grid's columns share one index, extra columns included.
  for (qsizetype i = 0; i < AInfoField.size(); ++i) COLUNAs[i].CAMPO = AInfoField[i].Campo;

  // 4-5. Lookup flags, totals.
  rMarcarCOLUNAsBUSCA();
  rMarcarTOTAIS();
  rTITULOrowTOTAL();

  // 7. Row numbers or row names.
  modelo->AlinharDIREITA = ArrayBOOLEAN(AInfoField.size(), false);
  if (exibirNUMEROlinha) {
    modelo->AlinharDIREITA[0] = true;
    rNumerarLINHAs();
  } else if (exibirNOMElinha) {
    ArrayString labels;
    rUTILlabelsCAMPOs2(AInfoField, labels);
    setColumnWidth(0, rUTILlarguraFONT(font(), qint32(labels.join(QString()).size()) + 1));
    for (qsizetype i = 0; i < labels.size(); ++i) setCells(0, RowINI + qint32(i), labels[i]);
  }

  // 8-9. Titles, widths and masks.
  for (qint32 c = ColINI; c <= ColFIM; ++c) {
    InfoField& f = AInfoField[c];
    if (exibirTITULOcoluna) setCells(c, 0, f.LabelField);
    // A date shows ten characters whatever its declared size.
    const qint32 tamanho = rTipo(c) == QStringLiteral("D") ? std::max(f.Tamanho, 10) : f.Tamanho;
    setColumnWidth(c, rUTILlarguraFONT(font(), std::max(qint32(f.LabelField.size()), tamanho)));
    f.Mascara = mascaraCOLUNA(CaseUP, f, rTipo(c));
    modelo->AlinharDIREITA[c] = false;
  }

  // 10. Hidden columns.
  for (qint32 c = 0; c < COLUNAs.size(); ++c)
    if (listado(COLUNAs[c].CAMPO, OcultarCAMPOs)) {
      // Done after the lookup flags, which can clear PULA for a listed column, so that hiding has
      // the last word.
      COLUNAs[c].PULA = true;
      // The column stays in the view one pixel wide, unlike in rOcultarCAMPO, which hides it
      // altogether.
      setColumnWidth(c, 1);
    }

  // 11. The repeat buffer.
  AARepetirVALUE = AArrayString(QuantidadeLINHAS, ArrayString(DefinicoesCOLUNAs));

  // 12-13. Check boxes and memo editors.
  rCriarEDITORESextras();

  // 14. Columns Enter skips.
  for (qint32 c = 0; c < COLUNAs.size(); ++c)
    if (listado(COLUNAs[c].CAMPO, CamposPULAR)) COLUNAs[c].PULA = true;

  // 15. The registry entry.
  if (NumRIC < 0 || NumRIC >= RICsys.size()) NumRIC = rUTILnovoRIC();
  if (IniciouSYS == SistemaRODANDO) rUTILdispararPROCapos(rUTILnomearFORMULARIOvazio, 2);
  // This is a reference into the list itself. Registering another control while it is held could
  // move the entries and leave it dangling.
  RegInfoControls& e = RICsys[NumRIC];
  QWidget* frame = rUTILframeDoControle(this);
  e.Frame = frame ? frame : this;
  // The registry holds its own copy of the definitions, so a later change has to be written to
  // both, as rSetCASAsDECIMAIs does.
  rUTILcopiarCAMPOs(AInfoField, e.AInfoField);
  for (qsizetype i = 0; i < AInfoField.size() && i < e.AInfoField.size(); ++i)
    e.AInfoField[i].Mascara = AInfoField[i].Mascara;
  e.StringGRID = this;
  e.TabelaDESTINO = TabelaDESTINO;
  e.TabelaORIGEM = TabelaORIGEM;
  // Hooks given to rAddExecSaveJAok before this point are dropped here; they have to be added
  // after set-up.
  e.ASaveJAok.clear();
  e.rRepetir = TIPOprocedureMETHOD(this, [this] { rRepetir(); });
  e.rSetRIC = TIPOprocedureMETHOD(this, [this] { rSetRIC(); });
  e.rSetFromTABLE =
      TIPOprocedureMETHOD2array(this, [this](const ArrayString& c, const ArrayString& v) { rSetFromTABLE(c, v); });
  e.rSAVE = TIPOprocedureMETHOD(this, [this] { rSAVE(); });
  // The caller reads the outcome in ExitOKsys. If the lookups hold and the exit already failed,
  // this returns without a second notice; the references are checked only during a save. A failed
  // check clears the flag and then calls rUTILsaidaAVISADA.
  e.rExit = TIPOprocedureMETHOD(this, [this] {
    rExit();
    // A save looks the records the rows' numbers and codes name up again.
    if (rBuscasCONFERIDAs() && (!ExitOKsys || !SalvandoSYS || rReferenciasCONFERIDAs())) return;
    ExitOKsys = false;
    rUTILsaidaAVISADA();
  });
  e.rClear = TIPOprocedureMETHOD(this, [this] { rClear(); });
  e.rConfirmar = TIPOprocedureMETHOD(this, [this] { rConfirmarCELULA(); });

  // 16. Sorting as the cell editor opens again in the same row.
  if (!CAMPOsSORT.trimmed().isEmpty()) ExitROW = TIPOprocedureMETHOD(this, [this] { rSortON(); });

  // 17.
  rTITULOrowTOTAL();
  rOnEVENTOs();
  rClear();
}

void TSG::rNumerarLINHAs() {
  if (!InINI || !exibirNUMEROlinha || ColINI < 1) return;
  // 120 rows give 3 digits, so the first row's number is padded to two blanks and a 1. Below 100
  // rows the padding stays at two characters.
  const qint32 digitos = qint32(QString::number(QuantidadeLINHAS).size());
  // Wide enough for the largest number and the cell's margins.
  qint32 largura =
      std::max(LarguraPADRAO, fontMetrics().horizontalAdvance(QString(std::max(digitos, 2), QLatin1Char('9'))) + 12);
  if (QuantidadeLINHAS > 99) largura = std::max(largura, rUTILlarguraFONT(font(), std::max(digitos - 1, 2)));
  setColumnWidth(0, largura);
  for (qint32 i = 1; i <= QuantidadeLINHAS; ++i)
    rTransformCELLs(0, RowINI + i - 1, QString::number(i).rightJustified(std::max(digitos, 2)));
}

// Works in two modes. With CamposBUSCApreenche empty, every column gets BuscaPREENCHE and the
// other list only adds restrictions; with names in it, only the named columns get the mark. It
// needs COLUNAs filled, as names are looked up through rNumCOL.
void TSG::rMarcarCOLUNAsBUSCA() {
  const ArrayString soVAZIO = itensPV(CamposPREENCHEsoVAZIOouNOVO);
  auto ehFLAG = [](const QString& i) {
    return rUTILigual(i, QStringLiteral("ON")) || rUTILigual(i, QStringLiteral("OFF"));
  };
  auto flag = [](const QString& i) { return rUTILigual(i, QStringLiteral("ON")); };
  if (CamposBUSCApreenche.trimmed().isEmpty()) {
    for (regCOLUNAs& c : COLUNAs) c.BuscaPREENCHE = true;
    const ArrayString itens = CamposPREENCHEsoVAZIOouNOVO.split(QLatin1Char(';'));
    // Here a name takes at most one flag: "A;ON;B" sets both SoVazio marks on A and B and PULA on
    // A, while B keeps the PULA it had. Blank items stay in the list, so a flag counts only
    // directly after its name.
    for (qsizetype i = 0; i < itens.size(); ++i) {
      if (itens[i].trimmed().isEmpty() || ehFLAG(itens[i])) continue;
      const qint32 c = rNumCOL(itens[i]);
      if (c < 0) continue;
      COLUNAs[c].SoVazioOUnovoBUSCA = COLUNAs[c].SoVazioOUnovoPESQ = true;
      if (i + 1 < itens.size() && ehFLAG(itens[i + 1])) COLUNAs[c].PULA = flag(itens[i + 1]);
    }
    return;
  }
  for (regCOLUNAs& c : COLUNAs) c.BuscaPREENCHE = false;
  const ArrayString itens = CamposBUSCApreenche.split(QLatin1Char(';'));
  qsizetype i = 0;
  while (i < itens.size()) {
    const QString nome = itens[i++];
    if (nome.trimmed().isEmpty() || ehFLAG(nome)) continue;
    // A name that matches no column is passed over together with its flags.
    const qint32 c = rNumCOL(nome);
    qint32 n = 0;
    // Flags go by position. "A;ON;OFF;B" gives A PULA on and SoVazioOUnovoPESQ off; its
    // SoVazioOUnovoBUSCA then depends on whether A is in CamposPREENCHEsoVAZIOouNOVO. B, with no
    // flags, has PULA cleared and takes both marks from that list. A fourth flag is passed over by
    // the test at the top of the outer loop.
    while (i < itens.size() && ehFLAG(itens[i]) && n < 3) {
      if (c >= 0) {
        if (n == 0) COLUNAs[c].PULA = flag(itens[i]);
        if (n == 1) COLUNAs[c].SoVazioOUnovoPESQ = flag(itens[i]);
        if (n == 2) COLUNAs[c].SoVazioOUnovoBUSCA = flag(itens[i]);
      }
      ++n;
      ++i;
    }
    if (c < 0) continue;
    COLUNAs[c].BuscaPREENCHE = true;
    if (n == 0) COLUNAs[c].PULA = false;
    const bool so = rUTILindexOFsemESPACO(COLUNAs[c].CAMPO, soVAZIO);
    if (n < 2) COLUNAs[c].SoVazioOUnovoPESQ = so;
    if (n < 3) COLUNAs[c].SoVazioOUnovoBUSCA = so;
  }
}

void TSG::rSetCamposBUSCApreenche(const QString& Value) {
  // Before set-up the text is only kept, and rInicializacao reads it later.
  CamposBUSCApreenche = Value;
  if (InINI) rMarcarCOLUNAsBUSCA();
}

void TSG::rSetInfoDIGITEcols(const QStringList& Value) {
  InfoDIGITEcols = Value;
  rInicializacao();
}

void TSG::rSetQuantidadeLINHAS(qint32 QTD_LINHAS) {
  QuantidadeLINHAS = std::max(QTD_LINHAS, 0);
  setRowCount(QuantidadeLINHAS + RowINI);
  // With 0 rows this falls to RowINI - 1, an empty range. currentChanged tests for it, because
  // std::clamp needs its lower limit not to be above the upper one.
  RowFIM = QuantidadeLINHAS + RowINI - 1;
  if (InINI) {
    rNumerarLINHAs();
    rCheckBOXsPOSICAO();
  }
  rInicializacao();
}

void TSG::rSetTabelaDESTINO(const QString& Value) {
  TabelaDESTINO = rUTILtabelaDoSQL(Value);
  // The registry entry has its own copy of the table name, so the two must change together.
  if (NumRIC >= 0 && NumRIC < RICsys.size()) RICsys[NumRIC].TabelaDESTINO = TabelaDESTINO;
}

void TSG::rSetTabelaORIGEM(const QString& Value) {
  TabelaORIGEM = rUTILtabelaDoSQL(Value);
  if (NumRIC >= 0 && NumRIC < RICsys.size()) RICsys[NumRIC].TabelaORIGEM = TabelaORIGEM;
}

void TSG::rSetTabelaMEMO(const QString& Value) { TabelaMEMO = rUTILtabelaDoSQL(Value); }

void TSG::rExibirNUMEROlinha(bool Flag) {
  exibirNUMEROlinha = Flag;
  if (Flag) {
    setFixedCols(1);
    ColINI = 1;
  } else {
    setFixedCols(0);
    for (qint32 r = 0; r < RowCount(); ++r) setCells(0, r, QString());
    ColINI = 0;
  }
}

void TSG::rExibirTITULOcoluna(bool Flag) {
  exibirTITULOcoluna = Flag;
  if (Flag) {
    setFixedRows(1);
    RowINI = 1;
  } else {
    setFixedRows(0);
    for (qint32 c = 0; c < ColCount(); ++c) setCells(c, 0, QString());
    RowINI = 0;
  }
}

void TSG::rExibirNOMElinha(bool Flag) {
  rExibirNUMEROlinha(Flag);
  // Has to follow the call above, which sets this flag itself. Names and numbers share column 0,
  // so turning names on turns numbers off.
  exibirNUMEROlinha = !Flag;
  exibirNOMElinha = Flag;
}

void TSG::rSetTamanhoDIGITE(const QString& Value) {
  TamCOLUNAs = Value;
  const ArrayString itens = Value.split(QLatin1Char(';'));
  // Items go in pairs of column and width in characters, as in "A;6;B;30". A last name without a
  // width and a name that matches no column are ignored.
  for (qsizetype i = 0; i + 1 < itens.size(); i += 2) {
    const qint32 c = rNumCOL(itens[i]);
    if (c >= 0) setColumnWidth(c, rUTILlarguraFONT(font(), rUTILstrToINT(itens[i + 1])));
  }
  rPosicionarEDITORESextras();
}

void TSG::rColWIDTHs(const QString& CampoCOL, qint32 QTDdeCHAs) {
  const qint32 c = rNumCOL(CampoCOL);
  if (c >= 0) setColumnWidth(c, rUTILlarguraFONT(font(), std::max(QTDdeCHAs, 1)));
}

void TSG::rRowHEIGHTs(qint32 QTDdeROWs, qint32 Qrow) {
  if (Qrow <= 0 || Qrow >= RowCount()) return;
  setRowHeight(Qrow, rUTILlarguraTEXTO(font(), std::max(QTDdeROWs, 1)));
}

// Measured from the left edge of column 0, without regard to scrolling. With grid lines, widths of
// 18 and 60 put column 2 at 80. An unknown column answers 0, just as the first column does.
qint32 TSG::rLeftCOL(const QString& CampoCOL) const {
  const qint32 c = rNumCOL(CampoCOL);
  if (c < 0) return 0;
  qint32 x = 0;
  for (qint32 i = 0; i < c; ++i)
    if (!isColumnHidden(i)) x += columnWidth(i) + (showGrid() ? 1 : 0);
  return x;
}

void TSG::rOcultarCAMPO(const QString& Field) {
  const qint32 c = rNumCOL(Field);
  if (c < 0) return;
  COLUNAs[c].PULA = true;
  setColumnHidden(c, true);
}

void TSG::rSetCASAsDECIMAIs(const ArrayString& CAMPOs, qint32 DECIMAIs) {
  for (const QString& campo : CAMPOs) {
    const qint32 c = rNumCOL(campo);
    if (c < 0) continue;
    InfoField& f = AInfoField[c];
    f.Decimais = DECIMAIs;
    // The mask depends on the number of decimals, so it is built again and goes to the registry
    // copy along with them.
    f.Mascara = mascaraCOLUNA(CaseUP, f, rTipo(c));
    if (NumRIC >= 0 && NumRIC < RICsys.size() && c < RICsys[NumRIC].AInfoField.size()) {
      RICsys[NumRIC].AInfoField[c].Decimais = DECIMAIs;
      RICsys[NumRIC].AInfoField[c].Mascara = f.Mascara;
    }
  }
}

// The two lists run in parallel: the hook at one index belongs to the name at the same index. A
// column added twice gets both hooks, in the order they were added.
void TSG::rAddExecCOLespecifica(const QString& CAMPO, const TIPOprocedureMETHOD& m) {
  COLsCAMPOsESPECIFICOS << CAMPO;
  AExecCOLespecifica << m;
}

void TSG::rAddExecSaveJAok(const TIPOprocedureMETHOD& m) {
  if (NumRIC >= 0 && NumRIC < RICsys.size()) RICsys[NumRIC].ASaveJAok << m;
}

// ---------------------------------------------------------------------------
// Focus.

void TSG::rSetFOCUS() { rSetFOCUS(false); }

void TSG::rSetFOCUS(bool SoSiVisivel) { rUTILfocarCONTROLE(this, SoSiVisivel); }

// Takes the row first, unlike rSelecionar. Focus must come before the cell: focus arriving from
// outside runs SGEnter, which goes to the first data cell and would undo the choice.
void TSG::rSetFOCUS(qint32 nlRow, qint32 nlCol) {
  rSetFOCUS();
  rSelecionar(nlCol, nlRow);
}

void TSG::rSetFOCUSnext() {
  rSetFOCUS();
  rNextCELL();
}

void TSG::rSetCOLrowINI() {
  if (RowINI < 0 || RowINI > RowFIM) RowINI = FixedRows() + 1;
  rSelecionar(ColINI, RowINI);
}

// Leaves the current cell and returns to it so that the selection work runs again. The column was
// pushed last and is therefore popped first.
void TSG::rUpDATE() {
  rUTILpushINTauto(Row());
  rUTILpushINTauto(Col());
  rSetCOLrowINI();
  rNextCELL();
  const qint32 c = rUTILpopINTauto();
  const qint32 r = rUTILpopINTauto();
  rSelecionar(c, r);
  viewport()->update();
}

// After ColFIM comes ColINI of the next row, and after the last cell of RowFIM the first of
// RowINI. PULA is not looked at here.
void TSG::rNextCELL(qint32 nlRow, qint32 nlCol) {
  if (Col() < ColFIM)
    rSelecionar(nlCol + 1, nlRow);
  else
    rSelecionar(ColINI, Row() == RowFIM ? RowINI : nlRow + 1);
}

void TSG::rNextCELL() { rNextCELL(Row(), Col()); }

void TSG::rNextROW() { rSelecionar(Col(), Row() >= RowFIM ? RowINI : Row() + 1); }

// ---------------------------------------------------------------------------
// Cell events.

void TSG::currentChanged(const QModelIndex& Atual, const QModelIndex& Anterior) {
  QTableView::currentChanged(Atual, Anterior);
  // The typing of a cell left for another is over.
  if (CelulaDIGITADA.isValid() && CelulaDIGITADA != Atual) CelulaDIGITADA = QPersistentModelIndex();
  if (!Atual.isValid()) return;
  // Fixed cells take no cursor.
  if (modelo->Fixa(Atual.column(), Atual.row()) && RowFIM >= RowINI && ColFIM >= ColINI) {
    const QModelIndex i =
        modelo->index(std::clamp(Atual.row(), RowINI, RowFIM), std::clamp(Atual.column(), ColINI, ColFIM));
    if (i != Atual) {
      // Sets off this method again with the corrected cell, and that call does the selection work;
      // hence the return. A title cell of column 3 leads to column 3 of the first data row.
      setCurrentIndex(i);
      return;
    }
  }
  SGSelectCell(Atual.column(), Atual.row());
  emit celulaSELECIONADA(Atual.column(), Atual.row());
}

void TSG::SGSelectCell(qint32 ACol, qint32 ARow) {
  Q_UNUSED(ARow);
  // A calculation or hook may move the cursor; the selection this causes inside the running one is
  // ignored, which keeps the two from calling each other without end.
  if (!EventosLIGADOS || InSC) return;
  InSC = true;
  try {
    // Entering a listed column turns editing off and entering one not listed turns it on again.
    // With an empty list the switch is left as it was.
    if (!NAOcopiaCOLA.isEmpty()) EdicaoDESLIGADA = NAOcopiaCOLA.contains(ACol);
    if (!CamposCALCULADOS.isEmpty()) rCamposCALCULADOS();
    rCamposTOTALIZAR();
    if (NumRIC >= 0 && NumRIC < RICsys.size() && ACol >= 0 && ACol < RICsys[NumRIC].AInfoField.size()) {
      const QString campo = RICsys[NumRIC].AInfoField[ACol].Campo;
      // Copies are walked, because a hook may itself add to these lists.
      const ATIPOprocedureMETHOD hooks = AExecCOLespecifica;
      const ArrayString campos = COLsCAMPOsESPECIFICOS;
      for (qsizetype i = 0; i < hooks.size() && i < campos.size(); ++i)
        if (rUTILigual(campos[i], campo) && hooks[i]) hooks[i]();
    }
    if (SelectCELL) SelectCELL();
  } catch (...) {
    // The exception stops here, as Qt's event handling is not built to carry one. The remaining
    // hooks of this selection are skipped, but InSC is still released below.
    rUTILlogFALHA(lcEntrada, QStringLiteral("a seleção da célula em ") + objectName());
  }
  InSC = false;
}

QString TSG::SGGetEditMask(qint32 ACol, qint32 ARow) {
  // A hook below can lead to another request for a mask; the inner one only answers, firing
  // nothing and leaving RowOLD and ColOLD alone.
  if (InGEM) return rTipo(ACol) == QStringLiteral("N") ? QString() : rMascara(ACol);
  InGEM = true;
  try {
    if (EventosLIGADOS) {
      // The exit hooks fire when the row or column is the same as in the last request, the enter
      // hooks when it differs. Going from column 2 to column 3 of row 5 fires ExitROW and
      // EnterCOL.
      if (ExecExitROW && ARow == RowOLD && ExitROW) ExitROW();
      if (ExecExitCOL && ACol == ColOLD && ExitCOL) ExitCOL();
      if (ExecEnterROW && ARow != RowOLD && EnterROW) EnterROW();
      if (ExecEnterCOL && ACol != ColOLD && EnterCOL) EnterCOL();
      // Muting lasts for one request only: a caller that cleared these flags finds them on again
      // afterwards. A hook that throws skips this, so the older row and column stay in force.
      ExecEnterROW = ExecEnterCOL = ExecExitROW = ExecExitCOL = true;
      RowOLD = ARow;
      ColOLD = ACol;
      if (!CamposCALCULADOS.isEmpty()) rCamposCALCULADOS();
    }
  } catch (...) {
    rUTILlogFALHA(lcEntrada, QStringLiteral("a entrada ou saída da célula em ") + objectName());
  }
  InGEM = false;
  // Columns of type N are edited without a mask, even where AInfoField holds one for them.
  return rTipo(ACol) == QStringLiteral("N") ? QString() : rMascara(ACol);
}

void TSG::SGSetEditText() {
  if (EventosLIGADOS) rCamposTOTALIZAR();
}

void TSG::mousePressEvent(QMouseEvent* Evento) {
  // A click is the user's own move: a cell clicked is typed over anew.
  CelulaDIGITADA = QPersistentModelIndex();
  QTableView::mousePressEvent(Evento);
  if (!EventosLIGADOS) return;
  const ATIPOprocedureMETHOD hooks = AExecCLICK;
  for (const TIPOprocedureMETHOD& h : hooks)
    if (h) h();
  QWidget* foco = QApplication::focusWidget();
  // Runs after the click hooks. Focus in another window stays there, since a hook may have opened
  // one, and an open cell editor keeps its focus too.
  if (!foco || foco->window() == window()) {
    if (!hasFocus() && !(foco && isAncestorOf(foco))) setFocus(Qt::MouseFocusReason);
  }
}

void TSG::mouseDoubleClickEvent(QMouseEvent* Evento) {
  QTableView::mouseDoubleClickEvent(Evento);
  if (!EventosLIGADOS) return;
  const ATIPOprocedureMETHOD hooks = AExecDBLclick;
  for (const TIPOprocedureMETHOD& h : hooks)
    if (h) h();
}

void TSG::SGEnter() {
  // Set before the enter hooks run, so that they find this grid as the current entry.
  RICatualSYS = NumRIC;
  const ATIPOprocedureMETHOD hooks = AExecENTER;
  for (const TIPOprocedureMETHOD& h : hooks)
    if (h) h();
  // Comes after the hooks, so a cell selected by one of them does not last.
  rSetCOLrowINI();
}

void TSG::SGExit() {
  // The exit hooks come last, so they meet repeated values, calculated columns and totals already
  // brought up to date.
  rCamposREPETIR();
  if (!CamposCALCULADOS.isEmpty()) rCamposCALCULADOS();
  rCamposTOTALIZAR();
  const ATIPOprocedureMETHOD hooks = AExecEXIT;
  for (const TIPOprocedureMETHOD& h : hooks)
    if (h) h();
}

void TSG::rFocoMUDOU(QWidget* Antes, QWidget* Agora) {
  // Counts the grid and everything inside it, so moving between the cells and their editor is
  // neither an entry nor an exit.
  auto aqui = [this](QWidget* w) { return w && (w == this || isAncestorOf(w)); };
  const bool agora = aqui(Agora);
  if (!InINI || !EventosLIGADOS) {
    // Focus is still tracked while events are off; otherwise turning them on would bring an entry
    // or exit for a move made long before.
    Dentro = agora;
    return;
  }
  if (agora && !Dentro) {
    Dentro = true;
    SGEnter();
  } else if (!agora && Dentro && aqui(Antes)) {
    // A box or another window taking the keyboard is no move to another control.
    if (!Agora || Agora->window() != window()) return;
    // Changed before the exit work, because a hook there may move the focus and bring a nested
    // call, which must not run the exit twice.
    Dentro = false;
    rFecharEDITOR();
    // The user left the cell for another control: its typing is over.
    CelulaDIGITADA = QPersistentModelIndex();
    SGExit();
  }
}

void TSG::rConfirmarCELULA() {
  if (!InINI) return;
  const bool digitada = CelulaDIGITADA.isValid() && CelulaDIGITADA == currentIndex();
  // Without an open editor or interrupted typing in this cell there is nothing to confirm, and
  // nothing is worked out again.
  if (!EditorATUAL && !digitada) return;
  rFecharEDITOR();
  if (!EventosLIGADOS) return;
  if (!CamposCALCULADOS.isEmpty()) rCamposCALCULADOS();
  rCamposTOTALIZAR();
}

// Answers whether typing in this cell can be taken up again, and forgets it when it cannot.
// Spacing does not count, so a cell padded to "12  " still matches a typed "12"; an empty typed
// text leaves nothing to resume.
bool TSG::rDigitacaoINTERROMPIDA(const QModelIndex& Indice) {
  if (!CelulaDIGITADA.isValid() || CelulaDIGITADA != Indice) return false;
  // The program wrote another text there since (a load, a clear, a value worked out):
  // the typing is over.
  if (Cells(Indice.column(), Indice.row()).simplified() != TextoDIGITADO.simplified() || rUTILisEMPTY(TextoDIGITADO)) {
    CelulaDIGITADA = QPersistentModelIndex();
    return false;
  }
  return true;
}

bool TSG::edit(const QModelIndex& Indice, EditTrigger Gatilho, QEvent* Evento) {
  // A typed key is left out here; rRetomarDIGITACAO handles it, and its own edit call arrives with
  // another trigger.
  const bool interrompida = Gatilho != AnyKeyPressed && rDigitacaoINTERROMPIDA(Indice);
  if (!QTableView::edit(Indice, Gatilho, Evento)) return false;
  // The editor opened again on a cell whose typing was interrupted (F2, a double click,
  // the next key) takes up where the typing was: after its last character, nothing
  // selected, so that what is typed next joins it.
  QLineEdit* e = EditorATUAL;
  if (interrompida && e && currentIndex() == Indice) {
    e->deselect();
    // The displayed text includes the mask's unfilled places: "12" in a five-place mask gives 5,
    // and the loop brings it back to 2.
    qsizetype fim = e->inputMask().isEmpty() ? e->text().size() : e->displayText().size();
    if (!e->inputMask().isEmpty())
      while (fim > 0 && e->displayText().at(fim - 1) == u' ') --fim;
    e->setCursorPosition(qint32(fim));
  }
  return true;
}

// Reopens the interrupted cell and applies one key to it. False means the key was not used.
bool TSG::rRetomarDIGITACAO(QChar Tecla) {
  const QModelIndex i = currentIndex();
  if (!rDigitacaoINTERROMPIDA(i)) return false;
  edit(i);
  QLineEdit* e = EditorATUAL;
  // Opening the editor may fail or move the cursor; the key must not end up in another cell.
  if (!e || currentIndex() != i) return false;
  if (Tecla == QChar(vkBACK))
    e->backspace();
  else
    e->insert(QString(Tecla));
  // Announces the key as typing, so whatever listens to the editor's textEdited takes it in.
  emit e->textEdited(e->text());
  return true;
}

void TSG::rFecharEDITOR() {
  if (!EditorATUAL) return;
  QLineEdit* e = EditorATUAL;
  // Cleared before closing, so that a nested call returns at once and setCells no longer writes to
  // an editor on its way out.
  EditorATUAL = nullptr;
  // Read before closing, which takes the focus from the editor. The grid takes it back only if the
  // editor had it; otherwise a user who has moved to another control would be pulled back.
  const bool foco = e->hasFocus();
  closeEditor(e, QAbstractItemDelegate::NoHint);
  if (foco && !hasFocus()) setFocus(Qt::OtherFocusReason);
}
