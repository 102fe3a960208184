#pragma once
// The reading side of the data components: the query component TQs, the table component
// TTs and the reduced query TQsEPCA read their current row, move over their rows and
// lift columns, rows and key lists out of them through this one implementation.
//
// Every value is read through rAsString: the active dataset's field of that name gives
// its text by the dataset's one text conversion (rTextoDOvalor: "150,5", "05/03/18",
// "14:35:00", null as ""); the other members are rules on top of it. With no dataset
// (the library IsABS) texts are empty, numbers 0, and moves do nothing.
//
// Failures. A member either lets a failure reach its caller ("raises": above all
// EDatabaseError for a field the dataset lacks, EConvertError for a text that is no
// date) or turns it into the value its comment gives. What differs between components
// is held in RegrasLEITURA (set once by the component) and in the virtual members.
#include "core/types.h"

#include <memory>

class TDataSet;
class TField;
class TBlobStream;

// The reading rules that differ between the components.
struct RegrasLEITURA {
  // Field names are upper-cased (ASCII letters only) before the dataset is asked.
  bool NomeMAIUSCULO = true;
  // rAsFloat and rAsInteger(Campo) give 0 on any failure; otherwise it raises.
  bool NumeroSEMerro = true;
  // rAsStringOrESSE gives ESSE on any failure; otherwise it raises.
  bool OrESSEsemERRO = true;
  // rAsString(Campo, OrEMPTY) reads only when OrEMPTY is set and the field exists, and
  // never raises; otherwise it is rAsString(Campo) whatever the flag.
  bool OrEMPTYconsultado = true;
  // rAsStrMASK(Campo) formats with size 12 and 2 decimals; otherwise the text as it is.
  bool MascaraPADRAO = true;
  // rGetREGISTRO gives an empty entry for a field the dataset lacks; otherwise it raises.
  bool RegistroVAZIOsiNAOexiste = true;
  // rSaveToTXT takes only the catalogue fields the dataset has; otherwise a missing one
  // makes the export fail.
  bool TXTsoCAMPOsEXISTENTES = true;
  // rNotBof and rNotEOF give true with no dataset (otherwise false).
  bool NegacaoSEMdatasetVERDADEIRA = false;
};

class TLeituraDADOS {
public:
  virtual ~TLeituraDADOS() = default;

  // ---- what the component supplies
  // The dataset of the component's current access library; null when it has none.
  virtual TDataSet* rDataSET() = 0;
  // The component's table in the catalogue (-1 when it is not catalogued) and its name.
  virtual qint32 rNumeroTABELAsys() = 0;
  virtual QString rNomeTABELAsys() = 0;
  // Locates the row of alternate field and value pairs; false when nothing matches.
  // Components without a locate keep the default (false).
  virtual bool rLocalizarPARES(const ArrayString& INFOLocate);

  RegrasLEITURA Regras;

  // ---- one field (raises, unless said otherwise)
  QString rAsString(const QString& Campo);
  // See RegrasLEITURA::OrEMPTYconsultado: empty unless OrEMPTY is set and the field
  // exists; never raises.
  QString rAsString(const QString& Campo, bool OrEMPTY);
  // rAsString when the field exists, else empty.
  QString rAsEXISTs(const QString& CAMPO);
  // The field rFieldEXISTs finds, or null: a reader of many rows looks it up once (the
  // field reads the current row).
  TField* rCampoEXISTENTE(const QString& Campo);
  // rAsString; ESSE when that is empty by rUTILisEMPTY (and on failure, by the rules).
  QString rAsStringOrESSE(const QString& Campo, const QString& ESSE);
  // rAsString; empty text, resp. "0", when that is empty by rUTILisEMPTY.
  QString rAsStringOrVAZIO(const QString& Campo);
  QString rAsStringOrZERO(const QString& Campo);
  // The digits of rAsString ("0" when none).
  QString rAsNUMERO(const QString& CAMPO);
  // rAsString reduced to the characters of electronic-invoice fields.
  QString rAsCHARsNFe(const QString& CAMPO);
  // The first character; character 0 for an empty value and on failure.
  QChar rAsCHAR(const QString& CAMPO);
  // rAsString in lower case (ASCII letters); with PrimeiroUPPER its first character
  // upper-cased.
  QString rLowerCASE(const QString& CAMPO);
  QString rAsLowerCASE(const QString& CAMPO);
  QString rAsLowerCASE(const QString& CAMPO, bool PrimeiroUPPER);
  // The piece at zero-based position qITEM of rAsString split at SEPARADOR (" · " when
  // not given); empty when there is none and on failure.
  QString rAsSEPARA(const QString& CAMPO, const QString& SEPARADOR, qint32 qITEM);
  QString rAsSEPARA(const QString& CAMPO, qint32 qITEM);
  // The bytes of a blob field read as Windows-1252 text (a memo's own text); empty on
  // failure.
  QString rAsStringBLOB(const QString& CAMPO);
  QString rAsMEMO(const QString& CAMPO);

  // ---- several fields (raise)
  // The values joined by " · ".
  QString rAsString(const ArrayString& CAMPOs);
  // Each value followed by SEPARADOR, then the last SEPARADOR cut off.
  QString rAsString(const ArrayString& CAMPOs, const QString& SEPARADOR);
  // The values one after the other.
  QString rSomarCAMPOs(const ArrayString& CAMPOs);
  void rAsARRAY(const ArrayString& CAMPOs, ArrayString& CONTEUDOs);
  ArrayString rAsARRAY(const ArrayString& CAMPOs);
  // rAsString split at "\==\".
  void rAsARRAY(const QString& CAMPO, ArrayString& CONTEUDOs);

  // ---- memo fields
  // The value's lines (CR, LF or CR LF); an empty array on failure.
  void rAsMEMO(const QString& CAMPO, ArrayString& LINHAs);
  // The pieces between runs of three no-break spaces that hold a value (raises).
  void rAsMEMOnotEMPTY(const QString& CAMPO, ArrayString& CONTEUDOs);
  // Those pieces joined by SEPARADOR (raises).
  QString rAsMEMO(const QString& CAMPO, const QString& SEPARADOR);

  // ---- numbers
  // The field's real / 32-bit integer value (0 on failure, by the rules).
  double rAsFloat(const QString& Campo);
  // v + v × MaisESSEpercentual / 100, v = rAsFloat.
  double rAsFLOAT(const QString& CAMPO, double MaisESSEpercentual);
  qint32 rAsInteger(const QString& Campo);
  // rUTILstrToINT of rAsString (of its digits alone with SoNUMERO); raises.
  qint32 rAsInteger(const QString& CAMPO, bool SoNUMERO);
  // rAsFloat, at least MINIMO.
  double rAsMINIMO(const QString& CAMPO, double MINIMO);

  // ---- dates and times (days since 30/12/1899, the time as the fraction)
  // 0 when rAsString is empty, else the field's date-time value; 0 on failure.
  TDateTime rAsDATE(const QString& CAMPO);
  // rAsString read as a date-time in the system's formats when it holds a value, else
  // 0; an unreadable text raises EConvertError.
  TDateTime rAsDateTIME(const QString& Campo);
  // The time of day of rAsDateTIME. 0 when the text is empty, holds ":" or the field's
  // number is 0 or less and the text cannot be read; any other unreadable text raises.
  TDateTime rAsTIME(const QString& Campo);
  // The date of DATA with the time of rAsTIME(Campo); raises.
  TDateTime rAsDateTIME(TDateTime DATA, const QString& Campo);
  // "yyyy/mm/dd" of rAsDateTIME; raises.
  QString rAsDateSTR(const QString& Campo);

  // ---- masked numbers: the number mask of a size and decimals (rUTILmascaraCAMPO "N"),
  // texts formatted by rUTILformatNUMERO, reals by rUTILformatREAL (decimals completed)
  // rAsString with size 12, 2 decimals (see RegrasLEITURA::MascaraPADRAO); raises.
  QString rAsStrMASK(const QString& Campo);
  QString rAsStrMASK(const QString& Campo, qint32 TAMANHO, qint32 DECIMAIS);
  // With ArredondaUP the text is first rounded up to DECIMAIS decimals.
  QString rAsStrMASK(const QString& Campo, qint32 TAMANHO, qint32 DECIMAIS, bool ArredondaUP);
  QString rAsStrMASK(const QString& Campo, const QString& Mascara);
  // With OrVAZIO a formatted text empty by rUTILisEMPTY becomes "".
  QString rAsStrMASK(const QString& Campo, const QString& Mascara, bool OrVAZIO);
  // rAsFloat × MultiplicarPOR; rAsFloat − MenosESSE; MaisESSE + rAsFloat (absolute
  // values with IsABS). A failure reads the field as 0.
  QString rAsStrMASK(const QString& Campo, double MultiplicarPOR, qint32 TAMANHO, qint32 DECIMAIS);
  QString rAsStrMASK(const QString& Campo, double MenosESSE, qint32 TAMANHO, qint32 DECIMAIS, bool IsABS);
  QString rAsStrMASK(double MaisESSE, const QString& Campo, qint32 TAMANHO, qint32 DECIMAIS, bool IsABS);

  // ---- columns: every row from the first; the dataset ends after its last row
  // The sum of rAsFloat (0 for no rows).
  double rTOTAL(const QString& CAMPO);
  double rAsTOTAL(const QString& CAMPO);
  // The sum over the rows whose CampoCHAVE is ContemCHAVE by rUTILigual. EmORDEM: start
  // at the row rLocalizarPARES finds (the first row when none) and stop at the first
  // row of another key.
  double rTOTAL(const QString& CAMPO, const QString& CampoCHAVE, const QString& ContemCHAVE, bool EmORDEM);
  // The sum (plus SomaESSE) by rUTILfloatTOstr with width 12 and 2 decimals, or those given.
  QString rTOTALmask(const QString& CAMPO);
  QString rTOTALmask(const QString& CAMPO, qint32 TAMANHO, qint32 DECIMAIS);
  QString rTOTALmask(const QString& CAMPO, double SomaESSE, qint32 TAMANHO, qint32 DECIMAIS);
  QString rAsTOTALmask(const QString& CAMPO);
  QString rAsTOTALmask(const QString& CAMPO, qint32 TAMANHO, qint32 DECIMAIS);
  QString rAsTOTALmask(const QString& CAMPO, double SomaESSE, qint32 TAMANHO, qint32 DECIMAIS);
  // The largest rAsFloat; −987654321 for no rows.
  double rGetCOLmax(const QString& CAMPO);
  // rAsString of every row.
  ArrayString rAsStringALL(const QString& CAMPO);

  // ---- describing fields
  // The dataset's field (raises when it has none of that name); null with no dataset.
  TField* rFieldByNAME(const QString& Campo);
  TField* rFieldByName(const QString& Campo);
  // Whether the dataset has the field; never raises.
  bool rFieldEXISTs(const QString& Campo);
  // Whether CAMPO is among the dataset's field names (case ignored); false on failure.
  virtual bool rCampoJAexiste(const QString& CAMPO);
  // Whether the field is null; true on failure.
  bool rBlobEMPTY(const QString& CAMPO);
  // A stream on the field's bytes, open for reading and writing (see TBlobStream); the
  // caller owns it. None with no dataset; a missing field raises.
  void rCreateBLOBstream(std::unique_ptr<TBlobStream>& sStream, const QString& CAMPO);
  // The catalogue labels of the named fields the catalogue entry holds, in the order of
  // the names; the text form: label, " = ", rAsString and a line feed per field; the
  // ";"-text form splits its names first. Empty for an uncatalogued table.
  void rExibirCAMPOs(const ArrayString& CAMPOs, ArrayString& LABELs);
  QString rExibirCAMPOs(const ArrayString& CAMPOs);
  QString rExibirCAMPOs(const QString& CAMPOs);
  // Display format and edit mask of the catalogue's numeric fields ("N") that the
  // dataset holds as integers or reals. Never raises.
  void rSetMASCARA();

  // ---- moves and counts (nothing, false or 0 with no dataset)
  // First row unless the dataset is empty; errors ignored.
  void rFirst();
  // Errors ignored.
  void rNext();
  void rPrior();
  void rLast();
  // 0 without moving for 0; otherwise the rows actually moved (raises).
  qint32 rMoveBY(qint32 AndarREGs);
  bool rBof();
  bool rEof();
  bool rNotBof();
  bool rNotEOF();
  // Whether the texts of the fields are the same on the next row as on this one (true
  // on the last row, where the move does not move); raises.
  bool rNext(const ArrayString& CamposMesmaCHAVE);
  void rDisableControls();
  void rEnableControls();
  // The row count; 0 for a result whose one row is the placeholder row
  // (IdentificadorUNIVERSAL "AEBECEDEE").
  qint32 rRecordCount();
  bool rTableEMPTY();

  // ---- rows that walk themselves
  // From the last row backwards to the beginning: the first row whose existing named
  // fields (";"-list), each text followed by ";", equal the values so written; it stays
  // current. False when none (the dataset is then at its beginning).
  bool rRLocate(const QString& Campos, const ArrayString& Contem);
  // From the first row forwards: the first row whose named fields' texts (digits alone
  // with SoNUMERO, values too), concatenated, equal the values concatenated. A missing
  // field raises.
  bool rLocateCAMPOs(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs, bool SoNUMERO);
  // rLocalizarPARES, then the count of rows from there on whose key (the texts of the
  // existing named fields, concatenated) equals the values concatenated; the count stops
  // at the first other row, which stays current.
  qint32 rQtdITENS(const ArrayString& INFOLocate);
  // Whether every catalogued field of the current row but NumREGISTRO and
  // NUMEROdoITEMsys is empty by rUTILisEMPTY (raises for a field the dataset lacks).
  bool rRegEMPTY();

  // ---- columns (every row from the first, unless said otherwise)
  ArrayString rGetCOL(const QString& CAMPO);
  void rGetCOL(const QString& CAMPO, ArrayString& CONTEM);
  // Joined by SEPARADOR (none after the last).
  QString rGetCOL(const QString& CAMPO, const QString& SEPARADOR);
  // The last row, UltimosREGs rows back (the first row when the beginning is reached),
  // then up to UltimosREGs texts forwards, stopping at the end: over ten rows and 3 the
  // three rows before the last.
  ArrayString rGetCOL(const QString& CAMPO, qint32 UltimosREGs);
  // The distinct texts in the order met (repeats found by rUTILindexOF), joined.
  QString rGetCOLunico(const QString& CAMPO, const QString& SEPARADOR);
  // One text per row: rAsString(CAMPOs), the texts joined by " · ".
  ArrayString rGetCOLs(const ArrayString& CAMPOs);
  void rGetCOLs(const ArrayString& CAMPOs, ArrayString& CONTEM);
  // The texts of Campo over the run of rows with the key of INFOLocate: rLocalizarPARES,
  // then forwards while the texts of the existing key fields, concatenated, equal the
  // values concatenated.
  void rGetFIELDS(const ArrayString& INFOLocate, const QString& Campo, ArrayString& Contem);
  // rGetFIELDS once per name (each locating again), transposed: one row per record of
  // the run holding the texts of CAMPOs in their order.
  void rGetCOLs(const ArrayString& INFOLocate, const ArrayString& CAMPOs, AArrayString& CONTEM);

  // ---- the current row
  // The texts of the named fields in their order (a missing field raises).
  void rGetROW(const ArrayString& CAMPOs, ArrayString& CONTEUDOs);
  ArrayString rGetROW(const ArrayString& CAMPOs);
  // The texts of every field, in field order.
  ArrayString rGetROW();
  // [name, text, name, text, ...] for every field, in field order.
  ArrayString rGetROWcampos();
  void rGetIR(ArrayString& IR);
  ArrayString rGetINFOReplace();
  // [name, text, ...] of the dataset's fields named in CAMPOs (rUTILindexOF), in the
  // dataset's field order; the second form the texts alone.
  void rGet(const ArrayString& CAMPOs, ArrayString& IR);
  ArrayString rGet(const ArrayString& CAMPOs);
  // The texts of every field; of the named fields that exist (a ";"-text that holds no
  // value gives none); with VAZIOsiNAOexiste an empty entry for each missing one.
  ArrayString rConteudoDOScampos();
  ArrayString rConteudoDOScampos(const QString& Campos);
  ArrayString rConteudoDOScampos(const ArrayString& Campos);
  void rConteudoDOScampos(const ArrayString& Origem, ArrayString& Destino);
  void rConteudoDOScampos(const ArrayString& Origem, ArrayString& Destino, bool VAZIOsiNAOexiste);
  // An empty entry for each missing field.
  void rConteudoDOScamposOUvazio(const ArrayString& ORIGEM, ArrayString& DESTINO);
  ArrayString rConteudoDOScamposOUvazio(const ArrayString& ORIGEM);
  // Destino := the texts of the fields of Origem that exist; Origem := those names.
  void rConteudoDOScamposSOexiste(ArrayString& Origem, ArrayString& Destino);
  // An empty CAMPOs is first filled with the catalogue's field names (catalogue order);
  // CONTEUDOs := each name's text (see RegrasLEITURA::RegistroVAZIOsiNAOexiste).
  void rGetREGISTRO(ArrayString& CAMPOs, ArrayString& CONTEUDOs);

  // ---- keys
  // The key fields upper-cased: the client dataset's current index fields; otherwise
  // what follows "ORDER BY" in the dataset's statement, each "," made Separador (the
  // blanks after the commas kept); every " DESC" removed. Empty without an order.
  virtual QString rCamposCHAVE(const QString& Separador);
  QString rCamposCHAVE();
  // The key fields as names (blanks around each removed).
  void rCamposCHAVE(ArrayString& CamposCHAVE);
  ArrayString eCamposCHAVE();
  // The texts of the key fields that exist, concatenated.
  QString rContemCHAVE();
  // [field, text, ...] for the ";"-named fields (a missing one raises), or the key fields.
  void rGetINFOLocate(const QString& CamposCHAVE, ArrayString& INFOLocate);
  void rGetINFOLocate(ArrayString& INFOLocate);
  // One row per row of Contem: [Campos[0], Contem[i][0], Campos[1], Contem[i][1], ...].
  AArrayString rGetINFOReplace(const ArrayString& Campos, AArrayString& Contem);
  // The statement with its ordering replaced by " Order By " and the names.
  QString rCreateOrderBY(const ArrayString& Campos, const QString& SQL);
  void rCreateOrderBY(QString& SQL, const ArrayString& Campos);
  // Whether the catalogue declares an index on exactly those fields (its names joined
  // without separator against the text, as rUTILmesmosVALORES compares: a text naming
  // two fields by ";" matches none). An uncatalogued table shows why and gives false.
  bool rIndexExists(const QString& Campos);
  bool rIndexExists(const ArrayString& Campos);

  // ---- exports (true, or false when any step fails; a file is replaced whole or not
  // at all). The folder is made when missing.
  // The current row to "<catalogue name>.INI" of DirREGsINIsys (or PathFILE), section
  // the catalogue name + INDICEnumero when above 0; a number below 2 starts the file
  // afresh, so 1, 2, 3 ... put one record per section in one file.
  bool rSaveToINI();
  bool rSaveToINI(qint32 INDICEnumero);
  bool rSaveToINI(const QString& PathFILE, qint32 INDICEnumero);
  // The current row, alone, in NomeFILE + ".INI", section NomeTABELA.
  bool rSaveToINI(const QString& PathFILE, const QString& NomeFILE, const QString& NomeTABELA);
  // Every row, row n (from 1) in section NomeTABELA + n of NomeFILE + ".INI" (the
  // catalogue name for both when not given).
  bool rSaveToINIall(const QString& PathFILE);
  bool rSaveToINIall(const QString& PathFILE, const QString& NomeFILE, const QString& NomeTABELA);
  // The current row (catalogue fields but "B" ones) as a text record, field name,
  // "\==\", text, "\==\" per field; the ...all forms every row, each record ending in
  // "\/\/\". By ModoTXTsys the text goes to the export list entry NomeFILEouTABELA
  // (2 or less) and to NomeFILEouTABELA + ".TXT" of DirTEXTOsys or PathFILE (2 or more).
  bool rSaveToTXT();
  bool rSaveToTXT(const QString& PathFILE, const QString& NomeFILEouTABELA);
  bool rSaveToTXTall(const QString& PathFILE);
  bool rSaveToTXTall(const QString& PathFILE, const QString& NomeFILEouTABELA);

protected:
  // The name the dataset is asked for (see RegrasLEITURA::NomeMAIUSCULO).
  QString rNomeCAMPO(const QString& Campo) const;
  // The dataset's field; raises when it lacks it; null with no dataset.
  TField* rCampoLEITURA(const QString& Campo);
};

// The folder of an export's PathFILE with its final separator, made when missing; empty
// when it cannot be made.
QString rPastaEXPORTACAO(const QString& PathFILE);

// The marker of the placeholder row of an empty table.
inline const QString PlaceholderUNIVERSALsys = QStringLiteral("AEBECEDEE");
