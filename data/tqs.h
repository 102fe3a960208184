#pragma once
// TQs: the query component through which screens, reports, the data module and the
// schema code read and change the database. It binds itself to one table of the table
// catalogue (its catalogue name) and to the physical table statements name (the same
// table, or a temporary copy of it on server 0), and to one configured server, whose
// access library picks which of its dataset objects works; it follows the system's
// server switches through the server-change handlers (NewSERVERsys). Every statement,
// copy and locate goes through the component's own executor after rIniLIBRARY has
// pointed it at the component: a box that spins the event loop in the middle of a
// write cannot let another component re-point it.
//
// Typical use: construct (the dataset object exists when the system runs, IniciouSYS =
// 2002; otherwise call rVERcreateQUERY), bind with rInicializacao, then run statements
// and read, move and locate. All fields are public: other components read and set them.
// Field values, moves, columns, rows, keys and exports are the shared reading side
// (data/leitura.h) over the dataset of the component's current library; the dataset
// slots, binding, transactions and the statements built on rExecSQL are those the
// reduced query shares (data/tqscomum.h).
#include "core/types.h"
#include "data/tqscomum.h"
#include "data/tqslibrary.h"

class TQs : public TQsCOMUM {
  Q_OBJECT
public:
  explicit TQs(QObject* AOwner = nullptr);
  ~TQs() override;

  ArrayString PopPushRecno;
  ArrayString PARAMsATUAL;  // values of the last statement run through rExecSQL

  // ---- construction
  // Makes the dataset object of the current library (replacing the one in its slot);
  // rVERcreateQUERY only when the slot is empty.
  void rCreateQUERY();
  void rVERcreateQUERY();
  // Points the component's executor at its table, kinds and callbacks.
  void rIniLIBRARY();
  // The component's own executor (pointed at it by rIniLIBRARY).
  TQsLIBRARY& rLIBRARY() { return executor_; }

  // ---- statements (true on success)
  // Hands the statement to the executor for the current library (libraries the
  // query does not route run nothing and give false).
  using TQsCOMUM::rExecSQL;
  bool rExecSQL(const QString& SQL, const ArrayString& ContemParam, bool ExibirMENSAGEM) override;
  using TQsCOMUM::rFiltro;
  void rFiltro(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs);
  // The last statement's condition and values with a new ordering.
  void rNewOrderBY(const ArrayString& OrderBYcampos);
  // Statements with explicit type letters (FireDAC and ZeosLib only).
  bool rSQLexec(const QString& SQL, const ArrayString& PARAMETROs, const ArrayString& TIPOsPARAM);
  bool rSQLexec(const QString& SQL, const ArrayString& PARAMETROs, const ArrayString& TIPOsPARAM, bool ExibirMENSAGEM);
  void rCopy(const QString& TabelaORIGEM, const QString& TabelaDESTINO, const QString& WHERE,
             const ArrayString& PARAMETROs, const ArrayString& TIPOsPARAM);

  // ---- state of the dataset
  // Closes every dataset object in the libraries' closing order; errors ignored.
  void rClose() override;
  // Reads the rows again; false when that fails or there is no dataset.
  bool rRefreshDADOs() override;
  // rRefreshDADOs; when it fails, the first row and rRefreshDADOs once more. True.
  bool rRefresh() override;

  // ---- locate: rIniLIBRARY, then the executor's key locate of the current library
  // (false when nothing matches or there is no dataset)
  // Names as a ";"-list and their values.
  bool rLocate(const QString& Campos, const ArrayString& Contem);
  bool rLocate(const ArrayString& Campos, const ArrayString& Contem, bool PartialKEY);
  // Alternate field and value pairs.
  bool rLocate(const ArrayString& INFOLocate);
  bool rLocate(const QString& Campo, const QString& Contem);
  // This component's key fields (rCamposCHAVE) with their texts in Origem's current row.
  bool rLocate(TQs& Origem);
  // Partial keys: a value matches the beginning of a text.
  bool rSoftLOCATE(const ArrayString& Campos, const ArrayString& Contem);
  bool rSoftLOCATE(const ArrayString& INFOLocate);
  bool rSoftLOCATE(const QString& Campo, const QString& Contem);
  bool rLocalizarPARES(const ArrayString& INFOLocate) override { return rLocate(INFOLocate); }
  // rLocate of "NumRegistro" when the text holds a value; nothing otherwise.
  void rGoto(const QString& NumRegistro);
  // Pushes the current row's "NumRegistro" on PopPushRecno; rPushRecno goes back to the
  // top one and removes it (nothing for an empty stack).
  void rPopRECNO();
  void rPushRecno();

  // ---- rows kept by the component
  using TLeituraDADOS::rGetREGISTRO;
  // rGetREGISTRO on CAMPOsTABELAsys and CONTEUDOsTABELAsys.
  void rGetREGISTRO();

  // ---- record changes, built and run by the SQL services (fV2) on the component's
  // table; the open result keeps its rows until it runs again. The updates, the row
  // delete and the blob loads are keyed by the current row's IdentificadorUNIVERSAL and
  // NumREGISTRO (a result without them raises); with no dataset nothing runs and the
  // result is false. Flags are the statements' success (fV2's GravacaoOK after inserts).
  // Inserts into NOMEdaTABELAsys; the result is the universal key the insert used.
  // AddGUID appends the field "IDENTIFICADORUNIVERSAL" with a new key (true) or with
  // the text given (when it holds a value), after the given fields.
  QString rAppendPOST(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs);
  QString rAppendPOST(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs, bool AddGUID);
  QString rAppendPOST(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs, const QString& AddGUID);
  QString rAppendPOST(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs, const char* AddGUID);
  // The same with each value re-read as UTF-8 (UTF-8 text that had been read as
  // Windows-1252 characters gets its characters back).
  QString rAppendPOSTansi(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs);
  QString rAppendPOSTansi(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs, bool AddGUID);
  QString rAppendPOSTansi(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs, const QString& AddGUID);
  // Updates the current row's record; a real goes as the dataset writes reals ("2,19").
  bool rEditPOST(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs);
  bool rEditPOST(const QString& CAMPO, const QString& CONTEM);
  bool rEditPOST(const QString& CAMPO, double CONTEM);
  bool rEditPOSTx(const ArrayString& CAMPOs, const ArrayReal& CONTEUDOs);
  bool rEditPOSTansi(const QString& CAMPO, const QString& CONTEM);
  // Every row's record: the field's value plus (minus) that percentage of it, cut (not
  // rounded) to DECIMAIS decimals. True when every update succeeded.
  bool rEditPOSTall(const QString& CAMPO, double MaisESSEpercentual, qint32 DECIMAIS);
  bool rEditPOSTall(double MenosESSEpercentual, qint32 DECIMAIS, const QString& CAMPO);
  // Deletes the records with the current row's NumREGISTRO and IdentificadorUNIVERSAL,
  // or those where every field equals its value (fields with an empty value left out).
  bool rDelete();
  bool rDelete(const QString& CAMPO, const QString& CONTEUDO);
  bool rDelete(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs);
  // Loads the file into the blob field of the record with the current row's universal
  // key, on server DataBASEs[0] (with the notice unless ShowAVISO is false).
  bool rEditPOST_BLOB(const QString& CAMPO, const QString& PathFILEname, bool ShowAVISO);
  bool rEditPOST_BLOB(const QString& CAMPO, const QString& PathFILEname);
  // Compresses the file (zlib, highest level) into PathFILEzip and loads that, without
  // notice; the list form takes the first file of the list that exists (false if none).
  bool rEditPOSTzipBLOB(const QString& CAMPO, const QString& PathFILEorigem, const QString& PathFILEzip);
  bool rEditPOSTzipBLOB(const QString& CAMPO, const QString& PathFILEzip, const ArrayString& PathFILEsORIGEM);
  // Copies the current row into the table of ioTABELAdestino: the fields DESTINO (an open
  // dataset of that table) has, never NumREGISTRO; CAMPOs/CONTEUDOs (unless "VAZIO")
  // replace or add values. A new record (llAppend) or the record with this row's
  // IdentificadorUNIVERSAL and NumREGISTRO.
  bool rCopyREG(TDataSet* DESTINO, const QString& ioTABELAdestino, bool llAppend, const ArrayString& CAMPOs,
                const ArrayString& CONTEUDOs);
  bool rCopyREG(TDataSet* DESTINO, const QString& ioTABELAdestino, bool llAppend);

  // ---- hand-over of the current record to the entry screens (rGetINFOReplace: TQsCOMUM)
  // When rLocate(INFOLocate) finds the row: the records with its values of those fields.
  AAInfoReplace rGetREGISTRO(const ArrayString& INFOLocate);

  // ---- item lists of documents
  // ITENs emptied (its items released), then one item per row ("ITEM", the row's GRUPO,
  // CODIGO, DESCRICAO, UNIDADE, PRECO, QUANTIDADE; totals with 2 decimals).
  void rGETioITENs(AioITENS& ITENs, qint32 DECIMAIsPRECO, qint32 DECIMAIsQUANTIDADE);
  // The entries of CHAVE cleared; the first entry without a key (or a new one) takes
  // CHAVE, CODIGO and GRUPO and one item per row (status CHAVE; PRECO empty when the
  // result has no such column; 2 decimals everywhere).
  void rSetAioITENS(ITENSdocs& ListaITENSdocs, const QString& CHAVE, const QString& GRUPO, const QString& CODIGO);

  // ---- blobs
  // The blob's bytes (a zlib stream) decompressed into the file: 2 for a null blob
  // (no file written), 1 when written, 0 on failure. The bytes pass through
  // "UnzipBLOB.ZIP" of the temporary folder.
  qint32 rGetUnzipBLOB(const QString& CAMPO, const QString& PathFILEunzipDESTINO);

  // ---- schema
  // Adds a column to the physical table by the database kind and the type letter (C, D,
  // N, M, G; see the code for each kind); closes the dataset before and after. The
  // statement's own result: false when it failed (its failure shown) or CAMPO is not a
  // plain column name.
  bool rAlterTABLE(const QString& CAMPO, const QString& TIPO, qint32 TAMANHO, qint32 DECIMAIS);
  bool rAddCAMPO(const QString& CAMPO, const QString& TIPO, qint32 TAMANHO, qint32 DECIMAIS);

protected:
  // Statements gathered in block mode go to the server the component is bound to.
  void vincularSERVIDOR(qint32 NUMdoSERVIDOR) override;
  // A library met for the first time gets its dataset object while the system runs (or
  // whenever its profile makes it on binding).
  void criarAOvincular(const PerfilBIBLIOTECA& Perfil) override;

private:
  TQsLIBRARY executor_;
};
