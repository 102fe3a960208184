#pragma once
// TTs: the table component. The data module, the table declarations, the automatic
// numbering, the work tables of the reports and several screens reach one table as a
// table through it (not through a select statement). It is the sibling of the query
// component: the same dataset slots, binding, server switches and transactions
// (data/tqscomum.h) and the same reading side (data/leitura.h). What sets it apart:
//   - a table always opens with an index, chosen by its system name ("oCODIGO_GRUPO",
//     "oNumREGISTRO") and translated for the access library and the database kind;
//   - an opened table that is empty receives the placeholder row at once;
//   - stacks of saved open states and record numbers let an operation change the
//     index or close the table and put everything back; a commit or a roll-back puts
//     the table back open on its index (first record), or closed;
//   - it opens and locates through a table executor of its own (Executor), so another
//     component's work never re-points it halfway.
//
// Typical use: construct (the dataset object exists when IniciouSYS is 2002, else call
// rVERcreateTABLE), bind with rInicializacao, open with rIniTable or rSoftTs, then read
// and move. A table component runs no statements: the inherited statement members run
// nothing and give false.
#include "core/types.h"
#include "data/tqscomum.h"
#include "data/ttslibrary.h"

#include <QStringList>

#include <functional>

class TTs : public TQsCOMUM {
  Q_OBJECT
public:
  explicit TTs(QObject* AOwner = nullptr);
  ~TTs() override;

  // The dataset slots under the names a table component gives them.
  TDataSet*& ADOTable = ADOQuery;
  TDataSet*& BDETable = BDEQuery;
  TDataSet*& IBXTable = IBXQuery;
  TDataSet*& DBXTable = DBXQuery;
  TDataSet*& zeosTable = zeosQuery;
  TDataSet*& MDOTable = MDOQuery;
  TDataSet*& IBOTable = IBOQuery;
  TDataSet*& FDTable = FDQuery;
  TDataSource*& TABLEdataSOURCE = QUERYdataSOURCE;

  ArrayString PopPushRecno;  // saved record numbers (texts of NumREGISTRO)
  ArrayString PopPushOPEN;   // saved open states: an index name, or MarcaFECHADA
  // This component's table executor: every opening and locate goes through it.
  TTsLIBRARY Executor;

  // The saved state of a table that was closed.
  static inline const QString MarcaFECHADA = QStringLiteral("A_Tabela_Estava_Fechada");

  // ---- construction
  // Makes the table dataset of the current library (replacing the one in its slot);
  // rVERcreateTABLE only when the slot is empty.
  void rCreateTABLE();
  void rVERcreateTABLE();
  // Points the executor at this component's names and kinds (its callbacks reach this
  // component from construction on).
  void rIniLIBRARY();

  // ---- opening
  // Opens the table on the index (and, for the client dataset, ZeosLib and FireDAC, a
  // filter longer than 3 characters) on its first record; opening failures leave the
  // table closed.
  void rIniTable(const QString& Indice, const QString& FILTRO);
  void rIniTable(const QString& Indice);
  // Alternate field and value pairs: opens on the index of those fields, then locates
  // the pairs; the locate's result.
  bool rIniTable(const ArrayString& INFOLocate);
  // Binds to ORIGEM's table (server 0 when ORIGEM's kind is the local one) and opens it
  // on ORIGEM's current index; closes ORIGEM first when asked.
  void rIniTable(TTs& ORIGEM, bool CloseORIGEM);
  // Opens on Indice unless open on it already; the first record in every case.
  void rSoftTs(const QString& Indice);
  // Opens the dataset; rOpen adds the placeholder row when it is empty.
  void rSoOPEN();
  void rOpen();
  // Writes the placeholder row (tried twice; a second failure is swallowed).
  void rAppendBLANK();
  // Closes every dataset object, twice over; errors ignored.
  void rClose() override;
  // Closes and opens again on the same record; false on failure.
  bool rReOPEN();
  bool rIsOPEN() { return rIsOpen(); }
  bool rRefreshDADOs() override;
  bool rRefresh() override;
  TDataSource* DATAsourceTABLE() { return DATAsourceQUERY(); }

  // ---- record moves the table needs itself
  // Appends a record with a new universal key; left in insert state.
  void rAppend();
  // Posts the record being edited or inserted (raises on failure, also when
  // rFieldVALUES refused one of its values: then the record is given up).
  void rPost();
  // Locates the record of that NumREGISTRO; an empty text does not move.
  void rGoto(const QString& NumREGISTRO);
  void rGoto(qint32 NumREGISTRO);
  // The executor's key locate of the pairs; false when nothing matches.
  bool rLocate(const ArrayString& INFOLocate);
  bool rLocate(const QString& Campo, const QString& Contem);
  bool rLocalizarPARES(const ArrayString& INFOLocate) override { return rLocate(INFOLocate); }

  // ---- indexes and names
  // Makes the index current, translated for the library; an open table is opened
  // again on the same record. An index that cannot be applied falls back to
  // "oNumREGISTRO" with the message "INDICE ...  NÃO  EXISTE ...".
  void rSetINDEXname(const QString& IndiceATUAL);
  void rSetINDEXname(const ArrayString& INFOLocate);
  // Adds an index over the fields (client dataset, FireDAC, BDE, MDO); the others
  // close and re-open and add nothing.
  void rAddINDEX(const ArrayString& CAMPOs);
  QString rGetINDEXname();
  QString rGetINDEXfieldsNAMEs();
  QString rGetIndexNAMEsemTABELA();
  using TLeituraDADOS::rCamposCHAVE;
  // The current index's fields joined by Separador; an index name the dataset does not
  // know raises.
  QString rCamposCHAVE(const QString& Separador) override;
  // Whether the index exists for the table: the names the dataset reports, or else the
  // names the SQL services know for the server.
  bool rIndiceJAexiste(const QString& Indice);
  bool rFieldExists(const QString& Campo) { return rFieldEXISTs(Campo); }
  using TQsCOMUM::rMesmaTabela;
  // TabelaDOIS: a table name, optionally ";" and an index name compared with
  // TabelaUM's rGetINDEXname.
  static bool rMesmaTabela(TTs& TabelaUM, const QString& TabelaDOIS);
  // The table names the bound server's connection reports.
  void rGetTABLEsNAMEs(QStringList& TABLEsNAMEs);

  // ---- saved states
  void rPopOPEN();
  void rPopOPEN(bool Fechar);
  void rPushOPEN();
  void rPushOPEN(bool Abrir);
  void rPopRECNO();
  void rPushRECNO();

  // ---- transactions: the query component's, and outside block mode the commit and
  // the roll-back put the table back open on its index (first record), or closed.
  void rCommitTRANSACAO();
  void rRollBackTRANSACAO();

  // ---- records (data/ttsregistros.cpp). Writes go field by field through the dataset,
  // each in its own transaction scope. A field the table lacks is skipped; a value the
  // field cannot take makes the whole append or edit give false and store nothing.
  qint32 rMoveBy(qint32 AndarREGs) { return rMoveBY(AndarREGs); }
  using TLeituraDADOS::rNext;
  void rGetFIELDs(const ArrayString& INFOLocate, const QString& Campo, ArrayString& Contem) {
    rGetFIELDS(INFOLocate, Campo, Contem);
  }
  // Empty values are not written: the database defaults stand for them.
  bool rAppendPOST(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs);
  bool rAppendPOST(const ArrayString& INFOReplace);
  bool rAppendPOSTT(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs);
  void rEdit();
  // Assign a text (converted by the dataset) or a real to the record being appended or
  // edited; a field the table lacks is skipped. A value the field refuses gives false
  // and is noted: the record then is not posted (rPost gives it up and raises with the
  // reason) until rAppend or rEdit start another one. The lists: every position, false
  // when any value was refused.
  bool rFieldVALUES(const QString& Campo, const QString& Contem);
  bool rFieldVALUES(const QString& Campo, double Contem);
  bool rFieldVALUES(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs);
  // Empty values are written too.
  bool rEditPOST(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs);
  bool rEditPOST(const ArrayString& INFOReplace);
  // Failures reach the caller.
  bool rEditPOST(const QString& Campo, const QString& Contem);
  bool rEditPOST(const QString& Campo, double Contem);
  bool rEditPOSTx(const ArrayString& CAMPOs, const QList<double>& CONTEUDOs);
  bool rEditPOSTT(const QString& Campo, const QString& Contem);
  bool rEditPOSTT(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs);
  // Every record whose key texts joined by "\==\" equal the wanted ones (case counts).
  void rEditPOSTall(const ArrayString& CAMPOsCHAVE, const ArrayString& CONTEUDOsCHAVE, const ArrayString& CAMPOs,
                    const ArrayString& CONTEUDOs);
  // Every record; then the first.
  void rSet(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs);
  // Every record matching INFOLocate (or every record); re-read and back on the record.
  // A failure (a refused value too) keeps nothing of the pass and reaches the caller.
  void rSetTable(const ArrayString& INFOLocate, const ArrayString& INFOReplace);
  void rSetTable(const ArrayString& INFOReplace);

  // Deletes: the current record; or every matching record in one pass, in one
  // transaction (true, or false when a delete fails and nothing is kept of the pass).
  bool rDelete();
  bool rDeleteALL();
  bool rDelete(const QString& CAMPO, const QString& CONTEUDO);
  bool rDelete(const QString& CAMPO1, const QString& CAMPO2, const QString& CONTEUDO1, const QString& CONTEUDO2);
  bool rDelete(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs);
  // Plain literals would otherwise reach the flag forms through the pointer-to-bool conversion.
  bool rDelete(const char* CAMPO, const char* CONTEUDO) {
    return rDelete(QString::fromUtf8(CAMPO), QString::fromUtf8(CONTEUDO));
  }
  bool rDelete(const char* CAMPO1, const char* CAMPO2, const char* CONTEUDO1, const char* CONTEUDO2) {
    return rDelete(QString::fromUtf8(CAMPO1), QString::fromUtf8(CAMPO2), QString::fromUtf8(CONTEUDO1),
                   QString::fromUtf8(CONTEUDO2));
  }
  bool rDelete(const QString& CAMPO, bool IsEMPTY);
  bool rDelete(const QString& CAMPOvazio);
  // ">" or "<" compared as reals; any other operator matches nothing.
  bool rDelete(const QString& CAMPO, const QString& MAIORouMENOR, double CONTEUDO);
  bool rDelete(const QString& ESSEcampoIGUAL, const ArrayString& UmDESSES);
  bool eDelete(const QString& ESSEcampoDIFERENTE, const ArrayString& DESSEs);
  bool rDelete(const QList<double>& UmDESSES, const QString& IGUALesseCAMPO);
  // Strictly between the bounds; the second form strictly outside them.
  bool rDelete(const QString& EsseCAMPO, const QString& MAIORdoQUEesse, const QString& MENORqueESSE, bool IsDATE);
  bool rDelete(bool IsDATE, const QString& EsseCAMPO, const QString& MENORqueESSE, const QString& MAIORdoQUEesse);
  // Every record of the table for which Condicao holds, in one pass.
  bool rDeleteONDE(const std::function<bool()>& Condicao);

  // Searches through the executor.
  bool rLocate(const QString& Campos, const ArrayString& Contem);
  bool rLocate(const ArrayString& Campos, const ArrayString& Contem, bool PartialKEY);
  bool rLocate(TTs& Origem);
  bool rSoftLOCATE(const QString& Campo, const QString& Contem);
  bool rSoftLOCATE(const ArrayString& INFOLocate);
  bool rSoftLOCATE(const ArrayString& Campos, const ArrayString& Contem);

  // ---- values only the table has (data/ttsvalores.cpp); failures raise unless said
  using TLeituraDADOS::rAsString;
  QString rAsString(const QString& Campo, qint32 TamMAX);
  // Exactly TamFIXO characters: padded with spaces, or cut.
  QString rAsString(qint32 TamFIXO, const QString& Campo);
  // "NULL" for a missing or empty field (with OrNULL) unless the text is a valid date.
  QString rAsString(bool OrNULL, const QString& Campo);
  QString rAsQuotedSTR(const QString& CAMPO);
  QString rAsQuotedSTR2(const QString& CAMPO);
  QString rAsFLOATmySQL(const QString& CAMPO);
  using TLeituraDADOS::rAsFLOAT;
  double rAsFLOAT(double MenosESSE, const QString& CAMPO);
  qint32 rAsIntegerMAX(const QString& CAMPO, const QString& CampoCHAVE, const QString& ConteudoCHAVE);
  qint32 rAsHoras(const QString& Campo);
  qint32 rAsMinutos(const QString& Campo);
  bool eIsEMPTY(const QString& CAMPO);
  bool eNotEMPTY(const QString& CAMPO);
  ArrayString rGetCAMPOs();
  using TLeituraDADOS::rContemCHAVE;
  void rContemCHAVE(ArrayString& CONTEUDOs);
  AArrayString rGetTABELA(const ArrayString& CAMPOs);

  // ---- copies from a table file of a folder (data/ttscopias.cpp): DirORIGEM +
  // TempTABLE, a work-table file (SQLite) opened read-only as it is. A file of another
  // format, or any failure, shows "NÃO  FOI  POSSIVEL  COPIAR  DE  " + the path.
  // The source rows whose CamposCHAVE (";"-list) this table does not hold, appended
  // with every field but NumREGISTRO.
  void rCopyFROM(const QString& DirORIGEM, const QString& TempTABLE, const QString& CamposCHAVE);
  // The caller's client dataset is loaded from the saved client dataset DirORIGEM +
  // TempTABLE (a new work table of its connection, server 0 when it has none) and stays
  // loaded and open; the rows this table lacks are copied. A row whose key pairs cannot
  // be built whole keeps the pairs built so far; a row without any pair is skipped.
  void rCopyFROM(TDataSet& daCDS_LOCAL, const QString& DirORIGEM, const QString& TempTABLE, const QString& CamposCHAVE);
  // Every source row, unless this table holds the first row's key already: then
  // "A  INFORMAÇÃO  VINDA  DE  ...  JÁ  FOI  COPIADA  ANTERIORMENTE" and false.
  bool rCopyFromBLOCO(const QString& DirORIGEM, const QString& TempTABLE, const QString& CamposCHAVE);

  // ---- filling fields (data/ttsexportacao.cpp); failures reach the caller
  // For each record here, the record of TsORIGEM with the same CamposCHAVE (";"-list)
  // texts gives its CamposORIGEM to this record's CamposDESTINO. Both tables are put
  // back as they were, also when a failure ends the walk.
  void rPreencher(TTs& TsORIGEM, const QString& CamposCHAVE, const ArrayString& CamposORIGEM,
                  const ArrayString& CamposDESTINO);
  // CampoDESTINO := SomaLABEL + the texts of CAMPOs joined by " · ", every record.
  void rCopyCAMPOs(const QString& CampoDESTINO, const QString& SomaLABEL, const ArrayString& CAMPOs);
  void rCopyFIELDs(const QString& CampoDESTINO, const QString& SomaLABEL, const ArrayString& CAMPOs) {
    rCopyCAMPOs(CampoDESTINO, SomaLABEL, CAMPOs);
  }
  // Each field of CAMPOs cut to its first TAMANHOs characters, every record.
  void rTamanhoMAXcampos(const ArrayString& CAMPOs, const QList<qint32>& TAMANHOs);

  // ---- exports (data/ttsexportacao.cpp): Windows-1252, CR LF, written whole through a
  // temporary file, so a failed export keeps the previous file.
  // The catalogue fields but "B" ones, each followed by ";"; values holding ";", a
  // quote or a line break are quoted, quotes doubled.
  bool rSaveToCSV(const QString& PathFILE, const QString& NomeFILEouTABELA);
  // INSERT lines of the named catalogue fields plus IDENTIFICADORUNIVERSAL for the
  // records with 8 columns or more, "COMMIT WORK; " after every 499 lines and at the end.
  bool rSaveToSQLinsertALL(const QString& PathFILE, const QString& NomeTABELA, const ArrayString& CAMPOs);

  // A table runs no statements.
  using TQsCOMUM::rExecSQL;
  bool rExecSQL(const QString&, const ArrayString&, bool) override { return false; }

protected:
  // A library met for the first time gets its table dataset while the system runs (or
  // whenever its profile makes it on binding).
  void criarAOvincular(const PerfilBIBLIOTECA& Perfil) override;

private:
  // Appends (or edits the current record), lets Atribuir set the fields and posts, in
  // one transaction scope; false, with the change given up, on any failure.
  bool gravarCAMPOs(bool Inserir, const std::function<void(TDataSet*)>& Atribuir);
  void aplicarINDICE(const QString& IndiceATUAL, QString& Resolvido);
  // Assigns through atribuir; a refusal is noted in recusa_ and gives false.
  bool atribuirOUrecusar(const QString& Campo, const std::function<void(TDataSet*)>& atribuir);
  bool aplicandoRESERVA_ = false;
  // Why a value of the pending record was refused (empty when none was).
  QString recusa_;
};
