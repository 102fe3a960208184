#pragma once
// TSG: the data-entry string grid. Its columns are declared by one field-definition
// string each; like the mask edit it takes a slot in the entry-control registry, so
// that edit bars clear, validate, save, repeat and fill it without knowing it is a
// grid. The grid formats cells by column type, runs its own key steps (Tab acts as
// Enter, Enter walks the editable columns and leaves the grid after the last row),
// compacts and normalises its rows when it is left, offers row, column and cell
// operations by field name, and completes a row from a reference table when a code is
// typed.
//
// Coordinates are the grid's own: row 0 the titles, then the totals rows (when there
// are totals), data rows RowINI..RowFIM; column 0 the row numbers, data columns
// ColINI..ColFIM. Field names are compared without regard to case and blanks; a name
// that is no column reads as "" and writes nowhere.
#include "core/numeros/numerodigitado.h"
#include "core/types.h"

#include <QColor>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QTableView>
#include <QVector>

#include <utility>

class TDataSet;
class TQs;
class TSGmodelo;
class TSGdelegado;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPlainTextEdit;

// The state of one grid column.
struct regCOLUNAs {
  bool SoVazioOUnovoBUSCA = false;  // the lookup fill writes it only while empty
  bool SoVazioOUnovoPESQ = false;   // the same for the search fill of the item frames
  bool PesquisaPREENCHE = false;    // filled by that search fill
  bool BuscaPREENCHE = false;       // written by the lookup fill
  bool Totalizar = false;           // totalled
  bool PULA = false;                // Enter skips it
  QString CAMPO;                    // the field name
  double TOTAL = 0;                 // last total
  qint32 DecimalTOTAL = 0;          // decimals the values are cut to when summed
};
using ARegCOLUNAs = QList<regCOLUNAs>;

class TSG : public QTableView {
  Q_OBJECT
  friend class TSGdelegado;

public:
  explicit TSG(QWidget* AOwner = nullptr);
  ~TSG() override;

  // ---- geometry
  qint32 RowINI = 1;
  qint32 RowFIM = 9;
  qint32 ColINI = 1;
  qint32 ColFIM = 4;
  qint32 RowCount() const;
  qint32 ColCount() const;
  void setRowCount(qint32 n);
  void setColCount(qint32 n);
  qint32 FixedRows() const;
  qint32 FixedCols() const;
  void setFixedRows(qint32 n);
  void setFixedCols(qint32 n);
  // The selected cell (the first cell after the fixed ones when none is).
  qint32 Row() const;
  qint32 Col() const;
  void setRow(qint32 n);
  void setCol(qint32 n);
  // Selects the cell (kept inside the grid).
  void rSelecionar(qint32 nlCol, qint32 nlRow);
  QString Cells(qint32 nlCol, qint32 nlRow) const;
  void setCells(qint32 nlCol, qint32 nlRow, const QString& Texto);
  TSGmodelo* Modelo() const { return modelo; }

  // ---- settings
  QStringList InfoDIGITEcols;
  qint32 QuantidadeLINHAS = 9;
  QString TabelaORIGEM, TabelaDESTINO, TabelaMEMO;
  QString TabelaDIGITE;
  QString OutrasChavesDIGITE;
  QString CamposBUSCApreenche;
  QString CamposPREENCHEsoVAZIOouNOVO;
  QString CamposNOTempty;
  // ";"-list of number fields whose cells take no negative value (quantities, prices).
  QString CamposNAOnegativos;
  // ";"-list of percentage fields whose cells take only values from 0 to 100.
  QString CamposPERCENTUAIs;
  QString CamposREPETIRconteudo;
  QString CamposPULAR;
  QString CampoVOLTA;
  QString OcultarCAMPOs;
  ArrayString CAMPOsMEMO, TamCAMPOsMEMO;
  QString CAMPOsSORT;
  bool SORTsoNUMERO = false;
  QString CHAVEmoveBLOCO;
  QStringList CamposCALCULADOS;
  QString CamposTOTALIZAR;
  QString TITULOrowTOTAL, TITULOrowTOTAL2;
  QStringList LABELsTOTALIZARnoPANEL;
  // The separator of the lines of a memo column's stored text.
  inline static const QString SeparadorMEMO = QString(3, QChar(0xA0));
  QStringList ClearVALUE;
  QStringList ClearVALUEporCAMPO;
  // A clear for a load runs (rClearCARGA): the default rows stay out.
  bool ClearDAcarga = false;
  QStringList EmptyVALUEporCAMPO;
  bool EmptyIsZERO = false;
  bool CaseUP = true;
  QString NAOdigCHARs;
  ArrayInteger NAOcopiaCOLA;
  bool exibirNUMEROlinha = true;
  bool exibirNOMElinha = false;
  bool exibirTITULOcoluna = true;
  bool exibirCheckBOX = false;
  qint32 CheckBOXsCOL = 0;
  bool AutoDATA = false;
  bool AutoALINHAMENTO = false;
  bool AutoPOSICAO = false;
  QString AutoSAVEpathFILE;
  bool Not_EMPTY = false;
  bool Not_SAVE = false;
  bool IsMEMO = false;
  bool RowRESIZE = false;
  bool ColRESIZE = false;
  bool PularVAZIO = false;  // read once from "Config.INI" [S_G] PULARVAZIO
  QString TamCOLUNAs;       // the last text given to rSetTamanhoDIGITE
  bool SemEDICAO = false;   // no cell takes typing (switched on for good by the frames)
  // The table the grid's last load read its rows from, and the records of that load it
  // does not show (past its last row, or with every cell it shows empty): a save leaves
  // those as they are.
  QString TabelaCARREGADA;
  QSet<QString> OcultasNUMREGISTRO;
  // Those of them with every cell the grid shows empty (a sub-payment holding only its
  // paid mark and bank), which the load left out of the rows: kept as they are.
  QSet<QString> VaziasNUMREGISTRO;
  // The sums of the number columns over the records past the last row, by field in
  // capitals: a document's total counts the items it cannot show.
  QHash<QString, double> TotaisOCULTOs;
  // What each of those records holds in the columns the grid has, as texts by field in
  // capitals: the products of a document's items the grid cannot show, say.
  QList<QHash<QString, QString>> TextosOCULTOs;
  // The rows the last save inserted through a block of statements, in the order of their
  // inserts, with the table, the record's universal key and the records it found before
  // (see rGravadasDOBLOCO).
  struct InseridasNOBLOCO {
    QString Tabela, Universal;
    ArrayString Antes;
    QList<qint32> Linhas;
  };
  InseridasNOBLOCO NoBLOCO;
  // In memo mode, what the last load read of each column: the stored text, the text the
  // grid made of what it shows, and the lines past its last row. A column left as shown
  // is stored as it was read; a column changed keeps those lines after its own.
  struct MemoLIDO {
    QString Texto, Mostrado;
    QStringList Alem;
  };
  QHash<qint32, MemoLIDO> MemosLIDOs;
  // The universal key of the record whose rows the grid's last load could not read (empty
  // once a load read them): a save of that record never writes the grid over its stored
  // rows.
  QString UniversalNAOlido;
  // The key fields and values the grid's last load by key found its rows by, and the
  // universal key of the record then on the bar: a save of that record whose key was
  // changed on screen since moves the rows stored under the old key to the new one
  // (rSAVE). A clear forgets them.
  ArrayString CamposCARREGADOs, ValoresCARREGADOs;
  QString UniversalCARREGADO;
  // Fields of the form's own that the rows do not take at a save, though the grid's table
  // has a column of that name (a product's stock is not its supplier's quantity).
  ArrayString CamposSEMcabecalho;

  // ---- hooks
  ATIPOprocedureMETHOD AExecCLICK, AExecDBLclick, AExecENTER, AExecEXIT, AExecKeyPRESS, AExecCLEAR, AExecCLICKcb,
      AExecCOLespecifica;
  ArrayString COLsCAMPOsESPECIFICOS;
  ATIPOprocedureMethodKEYdown AExecKeyDOWN;
  ATIPOprocedureMethodKEYpress AExecKeyPRESScomKEY;
  TIPOprocedureMETHOD EnterROW, EnterCOL, ExitROW, ExitCOL, SelectCELL, ExitTOTAL, ExitSETsg, ExitCLEAR, ExecExitOK,
      BuscaPREENCHEm;
  bool ExecEnterROW = true, ExecEnterCOL = true, ExecExitROW = true, ExecExitCOL = true;

  // ---- working state
  qint32 NumRIC = -1;
  ArrayInfoField AInfoField;
  ARegCOLUNAs COLUNAs;
  qint32 RowOLD = -1, ColOLD = -1;
  QChar KeySG;
  quint16 KeySGword = 0;
  AABasicTipos Conteudo;
  AArrayString AARepetirVALUE;
  // The records of the rows and the memo texts taken by the last clear, for the repeat.
  ArrayString RegistrosREPETIR;
  QHash<qint32, MemoLIDO> MemosREPETIR;
  ArrayInteger PopPushROW, PopPushCOL;

  // ---- construction and set-up
  // Builds the grid from its settings, once, at the first call that finds column
  // definitions.
  void rInicializacao();
  bool Inicializado() const { return InINI; }
  void rSetInfoDIGITEcols(const QStringList& Value);
  void rSetQuantidadeLINHAS(qint32 QTD_LINHAS);
  void rSetTabelaDESTINO(const QString& Value);
  void rSetTabelaORIGEM(const QString& Value);
  void rSetTabelaMEMO(const QString& Value);
  void rSetTabelaDIGITE(const QString& Value) { TabelaDIGITE = Value; }
  // The columns the lookup fill writes, given after the columns are built: their flags
  // are marked again.
  void rSetCamposBUSCApreenche(const QString& Value);
  void rExibirNUMEROlinha(bool Flag);
  void rExibirTITULOcoluna(bool Flag);
  void rExibirNOMElinha(bool Flag);
  // Pairs of field name and characters, all separated by ";".
  void rSetTamanhoDIGITE(const QString& Value);
  void rColWIDTHs(const QString& CampoCOL, qint32 QTDdeCHAs);
  void rLarguraCOL(const QString& CampoCOL, qint32 QTDdeCHAs) { rColWIDTHs(CampoCOL, QTDdeCHAs); }
  void rRowHEIGHTs(qint32 QTDdeROWs, qint32 Qrow);
  void rAlturaROW(qint32 QTDdeROWs, qint32 Qrow) { rRowHEIGHTs(QTDdeROWs, Qrow); }
  qint32 rLeftCOL(const QString& CampoCOL) const;
  void rOcultarCAMPO(const QString& Field);
  void rSetCASAsDECIMAIs(const ArrayString& CAMPOs, qint32 DECIMAIs);

  void rAddExecCLICK(const TIPOprocedureMETHOD& m) { AExecCLICK << m; }
  void rAddExecDBLclick(const TIPOprocedureMETHOD& m) { AExecDBLclick << m; }
  void rAddExecENTER(const TIPOprocedureMETHOD& m) { AExecENTER << m; }
  void rAddExecEXIT(const TIPOprocedureMETHOD& m) { AExecEXIT << m; }
  void rAddExecKeyPRESS(const TIPOprocedureMETHOD& m) { AExecKeyPRESS << m; }
  void rAddExecCLEAR(const TIPOprocedureMETHOD& m) { AExecCLEAR << m; }
  void rAddExecCLICKcb(const TIPOprocedureMETHOD& m) { AExecCLICKcb << m; }
  void rAddExecKeyDOWN(const TIPOprocedureMethodKEYdown& m) { AExecKeyDOWN << m; }
  void rAddExecKeyPRESScomKEY(const TIPOprocedureMethodKEYpress& m) { AExecKeyPRESScomKEY << m; }
  void rAddExecCOLespecifica(const QString& CAMPO, const TIPOprocedureMETHOD& m);
  void rAddExecSaveJAok(const TIPOprocedureMETHOD& m);

  // ---- editing and validation
  void rClear();
  // The clear before the rows of a stored record are loaded: the rows a new record
  // starts with (ClearVALUE, ClearVALUEporCAMPO) are a new record's only.
  void rClearCARGA();
  // Validates and compacts the rows; gives the filled rows as typed values and texts.
  void rExit(AABasicTipos& ContemBT, AArrayString& Contem);
  void rExit();
  void rCamposREPETIR();
  // Writes the text into the cell formatted by the column's type; false for an invalid
  // date (whose text is written all the same, after the user was told) and for a number
  // cell's text that is no number (kept as it is).
  bool rTransformCELLs(qint32 nlCol, qint32 nlRow, const QString& Contem);
  // The typed number of a number cell read as every numeric entry reads it: true for
  // any other column and for an empty cell; a text that is no number, a value past the
  // column's digits, a negative value in a column that is never below zero, or a value
  // outside 0..100 in a percentage's column, is refused (told in words when Avisar,
  // naming the column and the line).
  bool rNumeroACEITO(qint32 nlCol, qint32 nlRow, bool Avisar);
  // What a number cell of the column may hold: its definition's and its table column's
  // digits, and the kind its field's name or the grid's lists give it.
  RegraNUMERO rRegraNUMERO(qint32 nlCol) const;
  // What a save of the grid's own rows checks before it writes them: every number and
  // date cell of the filled rows as the exit checks them, the first refused one told in
  // words (whatever an earlier exit told) and selected; false when one is refused.
  bool rDigitadosPARAsalvar();
  // The cell being typed (its editor open) committed where it stands, as a check of the
  // form finds it after Enter: the editor closed, the calculated columns and the totals
  // (and what the form works out from them) worked out again. The registry's rConfirmar.
  void rConfirmarCELULA();
  // The table the grid loads and saves: TabelaDESTINO, else TabelaORIGEM, else TabelaMEMO.
  QString rTabelaGRAVADA() const;
  // In memo mode, the one text a column is stored as: its lines as the exit keeps them,
  // joined by the separator (the text the load read when they are as it showed them; the
  // lines the grid could not show after them otherwise).
  QString rTextoMEMO(qint32 nlCol) const;
  // The same of what the grid shows alone.
  QString rTextoMEMOmostrado(qint32 nlCol) const;
  // The most characters a text cell of the column takes: its own size, or less when its
  // column in the grid's table keeps less (0 for no limit).
  qint32 rLimiteTEXTO(qint32 nlCol) const;
  // The decimals a number cell of the column is rounded to: its own, or more when its
  // column in the grid's table keeps more (a fraction stored elsewhere stays as it is).
  qint32 rDecimaisCELULA(qint32 nlCol) const;
  // rTransformCELLs for a pass over many rows, the validity not asked: each distinct
  // text of a column is worked out once (Textos: one table a column, kept by the caller
  // for the pass).
  using TextosMOSTRADOs = QVector<QHash<QString, QString>>;
  void rTransformCELLs(qint32 nlCol, qint32 nlRow, const QString& Contem, TextosMOSTRADOs& Textos);
  bool rCamposPREENCHEexit() { return false; }
  void rOnEVENTOs() { EventosLIGADOS = true; }
  void rOffEVENTOs() { EventosLIGADOS = false; }
  bool EventosATIVOS() const { return EventosLIGADOS; }
  void rRepetir();

  // ---- focus and moves
  void rSetFOCUS();
  void rSetFOCUS(bool SoSiVisivel);
  void rSetFOCUS(qint32 nlRow, qint32 nlCol);
  void rSetFOCUSnext();
  void rSetCOLrowINI();
  void rUpDATE();
  void rAtualizar() { rUpDATE(); }
  void rNextCELL(qint32 nlRow, qint32 nlCol);
  void rNextCELL();
  void rNextROW();
  // Enter's move from (column, row): the next editable column that Enter does not
  // skip, the first column of the next row after the return column, the next entry
  // control after the last cell.
  void rProximaCELULA(qint32 nlCol, qint32 nlRow);

  // ---- lookup fill
  // A look-up that could not read is told (the table and the database's words, or that
  // the database did not answer), empties what it would have written in the row (the
  // typed key stays) and is noted by the row's key: the grid's check (the slot's rExit,
  // run when a save validates the form) looks every row of a noted key up again and
  // refuses the grid, told, while one still cannot be read. A clear forgets them.
  bool rBuscaPREENCHE();
  // The rows whose look-up could not read (their key values, as rChaveBUSCA gives them).
  QSet<QString> BuscasNAOlidas;
  // The key values of the row that the lookup fill looks up by, joined.
  QString rChaveBUSCA(qint32 nlRow) const;
  // The column is one the lookup fill looks the row up by (a code typed there is looked
  // up on Enter; what is typed in the other columns stays as typed).
  bool rColunaDAchaveBUSCA(qint32 nlCol) const;
  // The grid's check for a save: every row of a noted key looked up again; false (told)
  // while one still cannot be read.
  bool rBuscasCONFERIDAs();
  // A cell of a column whose value names a record of a register (app/referencias.h):
  // false, the cell selected and (Avisar) the user told in words naming the column and
  // the line, for a value the register does not hold or a negative number, unless the
  // row's stored record keeps that same value; false too when the register could not be
  // read. True for any other cell.
  bool rReferenciaACEITA(qint32 nlCol, qint32 nlRow, bool Avisar);
  // The same over every filled row, for a save: false at the first cell refused.
  bool rReferenciasCONFERIDAs();

  // ---- calculated columns and totals
  // Evaluates every calculation line over every data row. A line is a result, "=",
  // operand A, one operator of "*", "/", "+", "-", "%" (percent of), "#" (A times at
  // least 1), operand B; the result may carry ">" (round up), "<" (cut) or "<>N" (N
  // decimals) before it, and "ValorCALCULOanterior" names a per-row register that a
  // read empties. Results are written formatted, zero shown empty.
  void rCamposCALCULADOS();
  // The same lines over one row of values outside any grid, worked out as a grid of these
  // columns (their field definitions) works them out: Valores holds the operands by field
  // in capitals (a field it lacks reads 0) and takes each result, rounded as its cell
  // would show it.
  static void rCamposCALCULADOS(const QStringList& Linhas, const QStringList& Colunas, QHash<QString, double>& Valores);
  // Sums every totalled column into the totals row (or the panel) and runs ExitTOTAL.
  void rCamposTOTALIZAR();
  // 0 for a field that is no column.
  double rGetTOTAL(const QString& CAMPO);
  // What the records the last load could not show hold in that column, summed.
  double rTotalOCULTOs(const QString& CAMPO) const { return TotaisOCULTOs.value(CAMPO.trimmed().toUpper()); }
  void rSetTOTAL(const QString& CAMPO, double CONTEM);
  double rTOTALIZAR(const QString& CAMPO) const;
  double rTOTALIZAR(const ArrayString& CAMPOsCHAVE, const ArrayString& CONTEUDOsCHAVE, const QString& CAMPO) const;
  // The totals rows (first data row 4, or 6 with two totals titles) and their titles.
  void rTITULOrowTOTAL();
  // The totals of the listed fields go to labels on the panel.
  void rTOTALIZARnoPANEL(QWidget* PAINEL, const QString& CAMPOs);
  double rMultiplicar(qint32 nlRow, const QString& CampoCOLum, const QString& CampoCOLdois) const;
  ArrayString rMultiplicar(const QString& CampoCOLum, const QString& CampoCOLdois);
  ArrayString rDividir(const QString& CampoCOLum, const QString& CampoCOLdois);
  QPointer<QWidget> pTOTALIZAR;
  QList<QPointer<QLabel>> TOTALIZARnoPANEL;
  // Empties the totals (row 2, or the panel's labels).
  void rLimparTOTAIS();

  // ---- memo editors, check boxes and traffic lights
  // Places (and shows and focuses) the memo editors over the current row's memo cells;
  // an editor also covers the number of following columns its TamCAMPOsMEMO entry gives.
  void rMEMOsPOSICAO();
  // Stores the editor's text into its cell, empties and hides it.
  void rMemoEXIT(QPlainTextEdit* Memo);
  // The editor's cell (column from its name, row from its tag), also as RowOLD/ColOLD.
  void rMEMOrowCOLold(QPlainTextEdit* Memo, qint32& nlRow, qint32& nlCol);
  // Places the check boxes of the visible data rows.
  void rCheckBOXsPOSICAO();
  void CBCLICK(QObject* Sender);
  // Paints the lights of one cell after its ordinary painting: red, then yellow, then
  // green, the later covering the earlier.
  void SGDrawCell(QPainter* Pintor, qint32 ACol, qint32 ARow, const QRect& Rect);
  // Fills a data cell in the colour and writes its text, bold or not, cut to fit.
  void rSetCOLORcell(QPainter* Pintor, const QColor& NewCOR, qint32 wCol, qint32 wRow, const QRect& Rect, bool IsBOLD);
  // Paints the marked cells plain again; empties the column lists and/or the row lists.
  void rClearCOLOR(bool COLclear, bool ROWclear);
  QList<QPointer<QPlainTextEdit>> MEMOsg;                            // one slot per grid column
  QList<QPointer<QCheckBox>> CheckBOXs;                              // one per row, 0 to RowFIM
  QPointer<QCheckBox> CheckBOXsg;                                    // the last clicked or placed
  ArrayInteger COLsFAROLvermelho, COLsFAROLamarelo, COLsFAROLverde;  // columns each light paints
  ArrayInteger FAROLvermelho, FAROLamarelo, FAROLverde;              // rows marked
  static const QColor CorVERMELHA, CorAMARELA, CorVERDE;

  // ---- the records of the rows
  // A row loaded from the grid's table carries the record it came from (its record
  // number) wherever the row goes: inserting, deleting, moving and sorting rows, the
  // compaction when the grid is left, a clear and its repeat. A row typed, pasted into an
  // empty row or copied carries none; a row cleared loses it. A row carrying one is never
  // pushed out of the grid by an insert above it (rMoveRowDOWN).
  QString rRegistroLINHA(qint32 nlRow) const;
  void rSetRegistroLINHA(qint32 nlRow, const QString& NumREGISTRO);
  // How a save pairs the filled rows with the stored records of Tabela (Gravados: their
  // record numbers, those the last load did not show left out): a row carrying one of
  // them is written back to it (each record to one row), any other row is a new record
  // (an empty number); the records no row carries are to be deleted. A grid of one row
  // stands for the record's one row: typed over, or filled where the load found it empty,
  // it is written back to the first record (one the load left out for being empty first).
  struct PlanoGRAVACAO {
    QList<std::pair<qint32, QString>> Linhas;
    ArrayString Apagar;
  };
  PlanoGRAVACAO rPlanoGRAVACAO(const QString& Tabela, const ArrayString& Gravados) const;
  // The row now carries the record just stored for it in Tabela (nothing when the number
  // is unknown, as in a block of statements still to run).
  void rGravadaCOMO(qint32 nlRow, const QString& Tabela, const QString& NumREGISTRO);
  // Once the block of statements the grid's last save gathered has run, in the same write
  // scope: each row that save inserted carries the record the block stored for it (the
  // record's rows the save did not find before it, in the order of their inserts). Rows
  // that cannot be told apart that way carry none.
  void rGravadasDOBLOCO();
  // A record of Tabela this workstation has just written elsewhere (a list's cell): the
  // row that carries it shows the field's value as the query's current row holds it, as a
  // load shows it. False when no row carries it or no column shows the field.
  bool rMostrarGRAVADO(const QString& Tabela, const QString& NumREGISTRO, const QString& Campo, TQs& Linha);
  // Whether the data row holds any value (a text cell's sign counts; blanks, zeros and
  // the marks of an empty mask do not).
  bool rLinhaPREENCHIDA(qint32 nlRow) const;
  bool rCelulaPREENCHIDA(qint32 nlCol, qint32 nlRow) const;

  // ---- load and save (the table services of the grid)
  void rSetRIC();
  // Loads the rows of the grid's table whose key fields hold the values (ExitSETsg after).
  void rSetFromTABLE(const ArrayString& CAMPOsCHAVE, const ArrayString& CONTEUDOsCHAVE);
  // Rows a caller has just read from a grid's table by the same fields and values the
  // grid will ask for (the edit bar's load reads each table before its grids load):
  // rSetFromTABLE takes them from that query instead of reading them again, and leaves
  // the query on its first row. Offered while the caller's hooks run (TSGlinhasLIDAS).
  struct LinhasLIDAS {
    TQs* Qs = nullptr;
    QString Tabela;
    ArrayString Campos, Valores;
    // The statement found no row by those values: the grid takes none.
    bool Nenhuma = false;
  };
  static LinhasLIDAS LidasANTES;
  // The rows of an open query from its current record on, one per record, then the
  // exit processing. Records past the last row are counted and noted, and the user is
  // told how many the grid cannot show.
  void rSet(TQs& QsCONTEM);
  // The rows of any dataset from its first record: the column fields (a field the
  // dataset lacks reads empty); an error stops the reading; ExitSETsg after.
  void rSetFromTABLE(TDataSet* ORIGEM);
  // Rows of alternate field names and values, one row per record: each column takes,
  // down its rows, the value after its name (found among the first row's names).
  void rSetFromREG(const AArrayString& REGISTRO);
  // Item i into row RowINI + i: total, quantity, price, code, group, unit, description,
  // reference and barcode, each where the grid has that column.
  void rSetAioITENS(const AioITENS& ITENS);
  // Appends one item per row holding a code, reference or barcode, with STATUS and the
  // decimals of the quantity and price columns (2 where the grid lacks the column).
  void rGetAioITENS(AioITENS& ITENS, const QString& STATUS) const;
  // The document list's entry for the key, group and code, made again from the rows (the
  // first entry without a key is reused).
  void rSetITENSdocs(ITENSdocs& ListaITENSdocs, const QString& CHAVE, const QString& GRUPO,
                     const QString& CODIGO) const;
  void rSAVE();
  // Reads the AutoSAVE copy back into the cells after a clear.
  void rLerAutoSAVE();
  // Writes the rows into the AutoSAVE copy alone.
  void rGravarAutoSAVE();

  // ---- cells by field
  // Column of the field: the last match (rNumCOL) or the first; -1 when empty or unknown.
  qint32 rNumCOL(const QString& CampoCOL) const;
  qint32 rNumCOLprimeira(const QString& CampoCOL) const;
  QString rGetCELL(const QString& CampoCOL) const;
  QString rGetCELL(qint32 nlRow, const QString& CampoCOL) const;
  QString rGetCELL(const ArrayString& CAMPOsCHAVE, const ArrayString& CONTEUDOsCHAVE, const QString& CampoCOL) const;
  QString rAsString(const QString& CampoCOL) const;
  QString rAsString(qint32 nlRow, const QString& CampoCOL) const { return rGetCELL(nlRow, CampoCOL); }
  double rAsFloat(const QString& CampoCOL) const;
  double rAsFloat(qint32 nlRow, const QString& CampoCOL) const;
  void rSetCELL(const QString& CampoCOL, const QString& Contem);
  void rSetCELL(qint32 nlRow, const QString& CampoCOL, const QString& Contem);
  void rSetCELL(qint32 nlRow, const QString& CampoCOL, double Contem);
  void rSetCELL(qint32 nlRow, qint32 nlCol, const QString& Contem);
  void rSetCAMPOs(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs);
  void rSetCAMPOs(qint32 nlRow, const ArrayString& CAMPOs, const ArrayString& CONTEUDOs);
  void rSetCAMPOsNEXT(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs);

  // ---- columns
  ArrayString rGetCOL() const;
  ArrayString rGetCOL(qint32 nlCol) const;
  ArrayString rGetCOL(const QString& CampoCOL) const;
  // The typed values of the field's column in the filled rows (after the exit processing).
  void rGetCOL(const QString& CampoCOL, ABasicTipos& Contem);
  ArrayString rGetCOLnotEMPTY(const QString& CampoCOL) const;
  ArrayString rGetCOLnotEMPTY(qint32 nlCol) const;
  ArrayString rGetCOLnotEMPTYcomLACUNA(const QString& CampoCOL) const;
  void rGetCOLsNOTempty(const QString& CampoCOLum, const QString& CampoCOLdois, ArrayString& COLum,
                        ArrayString& COLdois, ArrayString& NUMsROW) const;
  ArrayString rGetCOLnotEMPTYold(const QString&) const { return {}; }
  void rSetCOL(const ArrayString& Contem);
  void rSetCOL(qint32 nlCol, const ArrayString& Contem);
  void rSetCOL(const QString& CampoCOL, const ArrayString& Contem);
  void rSetCOL(const QString& CampoCOL, const ArrayReal& Contem);
  void rSetCOL(const QString& CampoCOL, const QString& CONTEM, const ArrayString& CAMPOsNOTempty);
  void rSetCOLnotEMPTY(const QString& CampoCOL, const ArrayString& COLs);
  void rSetMEMO(const QString& CAMPO, const QString& CONTEUDO);
  void rSetMEMO(const QString& CAMPO, const QString& CONTEUDO, qint32 TamMAX);
  void rClearCOL();
  void rClearCOL(qint32 nlCol);
  void rClearCOL(const QString& CampoCOL);
  ArrayString rCAMPOs() const;
  ArrayString rGetCAMPOs() const { return rCAMPOs(); }

  // ---- rows
  ArrayString rGetROW() const;
  ArrayString rGetROW(qint32 nlRow) const;
  ArrayString rGetROW(qint32 nlRow, const ArrayString& CAMPOs) const;
  ArrayString rGetROWnotEMPTY() const;
  ArrayString rGetROWnotEMPTY(qint32 nlRow) const;
  void rSetROW(const ArrayString& Contem);
  void rSetROW(qint32 nlRow, const ArrayString& Contem);
  void rSetROW(qint32 nlRow, const ArrayString& CAMPOs, const ArrayString& CONTEUDOs);
  void rSetROWnext(const ArrayString& CONTEUDOs);
  void rSetROWnext(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs);
  qint32 rNextROWempty(bool ResultROWcount = false, bool ResultROWfim = false) const;
  void rClearROW();
  void rClearROW(qint32 nlRow);
  void rClearROWempty(const QString& CampoCOLempty);
  void rCopyROW();
  void rCopyROW(qint32 nlRow, qint32 VEZES = 1);
  void rMoveRowUP();
  void rMoveRowUP(qint32 nlRow);
  void rMoveRowDOWN();
  void rMoveRowDOWN(qint32 nlRow);
  bool rMoveBLOCOchave(qint32& LinhaINI, qint32& LinhaFIM, qint32& nlRow) const;
  void rMoveBLOCOup();
  void rMoveBLOCOup(qint32 nlRow);
  void rMoveBLOCOdown();
  void rMoveBLOCOdown(qint32 nlRow);
  void rPopROW();
  void rPopROW(qint32 nlRow);
  void rPushROW();
  void rPushROW(qint32 nlRow);
  void rPopROWcol();
  void rPushROWcol();
  void rSortON();
  void rSort(const ArrayString& CAMPOs);
  void rSortNUMERO(const ArrayString& CAMPOs);

  // ---- whole grid
  AArrayString rGet();
  void rGet(AABasicTipos& Contem);
  ArrayString rGet(const QString& Separador);
  void rGet(QStringList& LINHAs, const QString& Separador);
  AArrayString rGetNotEMPTY(const QString& CampoCOLnotEMPTY);
  void rSet(const AArrayString& Contem);
  void rSet(const QStringList& Contem);
  void rSet(const AABasicTipos& Contem);

signals:
  // A cell was selected (after the grid's own select-cell steps).
  void celulaSELECIONADA(int Col, int Row);

protected:
  bool event(QEvent* Evento) override;
  void keyPressEvent(QKeyEvent* Evento) override;
  void keyReleaseEvent(QKeyEvent* Evento) override;
  void mousePressEvent(QMouseEvent* Evento) override;
  void mouseDoubleClickEvent(QMouseEvent* Evento) override;
  void currentChanged(const QModelIndex& Atual, const QModelIndex& Anterior) override;
  using QTableView::edit;
  bool edit(const QModelIndex& Indice, EditTrigger Gatilho, QEvent* Evento) override;
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;
  void scrollContentsBy(int dx, int dy) override;
  void resizeEvent(QResizeEvent* Evento) override;
  void updateGeometries() override;

public:
  // The fixed rows and columns stay in place while the rest scrolls: three views over the
  // same cells lie over the grid's top rows, left columns and their corner. With
  // ColRESIZE a column's right edge in the fixed rows can be dragged, with RowRESIZE a
  // row's bottom edge in the fixed columns.
  void scrollTo(const QModelIndex& Indice, ScrollHint Dica = EnsureVisible) override;
  QTableView* FixasLINHAS() const { return fixasLINHAS; }
  QTableView* FixasCOLUNAS() const { return fixasCOLUNAS; }
  QTableView* FixasCANTO() const { return fixasCANTO; }
  // Height of the fixed rows and width of the fixed columns, in pixels.
  qint32 rAlturaFIXAS() const;
  qint32 rLarguraFIXAS() const;

private:
  // The key steps. KeyDown takes a virtual key code; false: the key is swallowed.
  bool SGKeyDown(quint16& Key);
  void SGKeyUP(quint16& Key);
  // Key press with the typed character; a null character afterwards is swallowed.
  void SGKeyPress(QChar& Key);
  // The steps of a key reaching the view or the open editor; true when consumed.
  bool rTeclaPRESSIONADA(QKeyEvent* Evento, QLineEdit* Editor);
  void SGSelectCell(qint32 ACol, qint32 ARow);
  QString SGGetEditMask(qint32 ACol, qint32 ARow);
  void SGSetEditText();
  void SGEnter();
  void SGExit();
  void rFocoMUDOU(QWidget* Antes, QWidget* Agora);
  // The application's focus changes reach the grid through this; the destructor ends
  // it before the widget's own destructor moves the focus away.
  QMetaObject::Connection FocoAPLICACAO;
  void rFecharEDITOR();
  void rMoverCURSOR(int Key);

  // A date as the grid shows it, "dd/mm/yyyy": a year of four digits is kept, one of
  // one or two digits takes its century from the system's window; a text that holds no
  // date in any form keeps the short mask ("  /  /  " when empty) so that it is refused.
  static QString rDataCOMPLETA(const QString& Texto);
  // The valid date of a cell, 0 when it holds none.
  static TDateTime rDataDAcelula(const QString& Texto);
  // The fixed views: made once, sized, placed and kept in step with the grid.
  void rCriarFIXAS();
  void rPosicionarFIXAS();
  void rSincronizarFIXAS();
  bool rEventoFIXAS(QTableView* Visao, QEvent* Evento);
  // The column whose right edge (or the row whose bottom edge) is within reach of the
  // position in the fixed view; -1 when none.
  qint32 rBordaCOLUNA(QTableView* Visao, int x) const;
  qint32 rBordaLINHA(QTableView* Visao, int y) const;
  // The lookup fill of one row (the current row for the BuscaPREENCHEm hook).
  enum class BuscaLINHA { Achou, NaoACHOU, Falhou };
  BuscaLINHA rBuscarLINHA(qint32 nlRow);
  // Helpers of the row operations and the exit.
  void rValoresPORcampo(const QStringList& Linhas, bool SoPREENCHIDAS);
  bool rEditavel(qint32 nlCol) const;
  QString rTipo(qint32 nlCol) const;
  QString rMascara(qint32 nlCol) const;
  // The text a cell of the column shows for Contem (rTransformCELLs without the cell)
  // and whether it is a valid entry there; an invalid date is told when Avisar.
  QString rTextoTRANSFORMADO(qint32 nlCol, const QString& Contem, bool& ok, bool Avisar = true) const;
  // A row's cells written again where the row moves to, each formatted by its column, and
  // the record it carries: nothing is asked of what the user did not type there.
  void rEscreverLINHA(qint32 nlRow, const ArrayString& Contem, const QString& Registro = {});
  void rOrdenar(const ArrayString& CAMPOs, bool Numerico);
  void rMostrarATENCAO(const QString& Texto);
  // Where a cell is, in the words of the messages: "grid / column ( LINHA n )".
  QString rOndeCELULA(qint32 nlCol, qint32 nlRow) const;
  // Every number and date cell of the filled rows read before the rows are compacted: the
  // first refused one (a number refused by rNumeroACEITO, a date cell that holds no date)
  // is told (once for the same text, always during a save) and selected, and false comes
  // back; the numbers are written back in the column's form.
  bool rNumerosDIGITADOs();
  QString NumeroRECUSADOavisado;
  // The cell last typed into and the text its editor held. An editor closed by anything
  // but the user's own leaving of the cell (a save's check, a box taking the keyboard)
  // leaves the typing open there: the next key in that cell, while it still holds that
  // text, reopens the editor after the text instead of replacing it (rRetomarDIGITACAO).
  QPersistentModelIndex CelulaDIGITADA;
  QString TextoDIGITADO;
  // Whether the cell's typing was interrupted and it still holds what was typed.
  bool rDigitacaoINTERROMPIDA(const QModelIndex& Indice);
  bool rRetomarDIGITACAO(QChar Tecla);
  // A paste into the cell (its editor open or not) that would make the text longer than
  // the cell takes is refused in words.
  bool rColarCABE(QLineEdit* Editor);
  void rAjustarLARGURAs();
  void rMarcarCOLUNAsBUSCA();
  // The totalled columns from CamposTOTALIZAR; with prefixes, the panel labels' texts
  // by item position.
  void rMarcarTOTAIS(const QStringList* Prefixos = nullptr);
  bool rCelulaVISIVEL(qint32 nlCol, qint32 nlRow, QRect& Rect) const;
  void rCompletarCheckBOXs();
  void rMostrarTOTAL(qint32 nlCol, const QString& Texto);
  void rNumerarLINHAs();
  // The check boxes and memo editors of the grid (made once, at initialisation), and
  // their places over the cells.
  void rCriarEDITORESextras();
  void rPosicionarEDITORESextras();

  TSGmodelo* modelo = nullptr;
  TSGdelegado* delegado = nullptr;
  bool InINI = false, InGEM = false, InSC = false, InDC = false;
  bool EventosLIGADOS = false;
  bool InEXIT = false;
  bool Encaminhando = false;     // the view hands its key to the editor it opens
  bool Dentro = false;           // the focus is on the grid or its editor
  bool EdicaoDESLIGADA = false;  // the selected column is one of NAOcopiaCOLA
  qint32 DefinicoesCOLUNAs = 0;  // the declared columns (InfoDIGITEcols)
  QPointer<QLineEdit> EditorATUAL;
  QTableView* fixasLINHAS = nullptr;
  QTableView* fixasCOLUNAS = nullptr;
  QTableView* fixasCANTO = nullptr;
  // A column (ArrastandoCOLUNA) or row being resized by the user: where the drag began.
  qint32 ArrastandoCOLUNA = -1, ArrastandoLINHA = -1;
  int ArrasteINICIO = 0, TamanhoINICIO = 0;
};

// Offers rows to TSG::rSetFromTABLE while it lives (TSG::LinhasLIDAS). No offer is left
// when it ends, not even one made before it: the query it named may hold other rows by
// then.
class TSGlinhasLIDAS {
public:
  explicit TSGlinhasLIDAS(TSG::LinhasLIDAS Lidas) { TSG::LidasANTES = std::move(Lidas); }
  ~TSGlinhasLIDAS() { TSG::LidasANTES = {}; }
  TSGlinhasLIDAS(const TSGlinhasLIDAS&) = delete;
  TSGlinhasLIDAS& operator=(const TSGlinhasLIDAS&) = delete;
};
