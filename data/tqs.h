#pragma once
// TQs: the query component through which screens, reports, the data module and the
// schema code read and change the database. It binds itself to one table of the table
// catalogue (its catalogue name) and to the physical table statements name (the same
// table, or a temporary copy of it on server 0), and to one configured server, whose
// access library picks which of its dataset objects works; it follows the system's
// server switches through the server-change handlers (NewSERVERsys). Every statement,
// copy and locate goes through the shared executor QsLIBRARYsys after rIniLIBRARY has
// pointed it at the component.
//
// Typical use: construct (the dataset object exists when the system runs, IniciouSYS =
// 2002; otherwise call rVERcreateQUERY), bind with rInicializacao, then run statements
// and read, move and locate. All fields are public: other components read and set them.
// Field values, moves, columns, rows, keys and exports are the shared reading side
// (data/leitura.h) over the dataset of the component's current library.
#include "core/types.h"
#include "data/dataset.h"
#include "data/leitura.h"

#include <QObject>
#include <QStringList>

class TQs : public QObject, public TLeituraDADOS {
  Q_OBJECT
public:
  explicit TQs(QObject* AOwner = nullptr);
  ~TQs() override;

  // The dataset objects, one per access library (made on demand, owned here).
  TDataSet* ADOQuery = nullptr;
  TDataSet* BDEQuery = nullptr;
  TDataSet* DBXQuery = nullptr;
  TDataSet* IBXQuery = nullptr;
  TDataSet* zeosQuery = nullptr;
  TDataSet* MDOQuery = nullptr;
  TDataSet* IBOQuery = nullptr;
  TDataSet* FDQuery = nullptr;
  TDataSet* daCDS = nullptr;
  TDataSource* QUERYdataSOURCE = nullptr;
  ArrayString CONTEUDOsTABELAsys;
  ArrayString CAMPOsTABELAsys;
  bool CreateFORCE = false;
  ArrayInteger DataBASEs;      // servers the bound table lives on; one after binding
  QString NOMEdaTABELA;        // physical name: what statements name
  QString NOMEdaTABELAsys;     // catalogue name
  qint32 NUMEROdaTABELAsys = -1;
  qint32 NUMEROdoSERVIDOR = 0;
  qint32 DSS = 0;
  ArrayString PopPushRecno;
  bool ERRO = false;
  QStringList SLcampos;
  QStringList SLindices;
  ArrayString PARAMsATUAL;     // values of the last statement run through rExecSQL
  QString SQLatual;            // the last statement run
  TTIPOsDADOs TipoDADOs;
  TTIPOsTABLEs TipoTABLEs;
  QString NOMEdoCOMPONENTE = QStringLiteral("TQs");

  // The slot of a library's dataset object (a null slot for ABS).
  TDataSet*& rObjetoDA(TTIPOsTABLEs Biblioteca);

  // ---- construction and binding
  // Makes the dataset object of the current library (replacing the one in its slot);
  // rVERcreateQUERY only when the slot is empty.
  void rCreateQUERY();
  void rVERcreateQUERY();
  // Binds to a catalogue table and its physical name: the same name binds to the
  // catalogue's server, another name (a temporary copy) to server 0 with the local
  // database kind.
  void rInicializacao(const QString& NomeTABELAsys, const QString& TMPouSYS);
  void rInicializacao(const QString& NomeTABELAsys);
  void rInicializacao();
  void rIniDataBASEs(bool IsTemp);
  // Binds to server n: takes its access library and gives that library's dataset the
  // server's connection. A number beyond the server list is only recorded.
  void rSetSERVER(qint32 NUMdoSERVIDOR);
  // The server-change handler: moves to server n when the "yes" list holds the table or
  // the "no" list does not (lists whose first item is "VAZIO" are no lists).
  void rNewSERVER(qint32 NUMdoSERVIDOR, const ArrayString& TABLEsSERVERsim, const ArrayString& TABLEsSERVERnao);
  void rNewSERVER(qint32 NUMdoSERVIDOR);
  // Points the shared executor at this component.
  void rIniLIBRARY();

  // ---- statements (true on success)
  bool rExecSQL(const QString& SQL);
  bool rExecSQL(const QString& SQL, const ArrayString& ContemParam);
  bool rExecSQL(const QString& SQL, bool ExibirMENSAGEM);
  bool rExecSQL(const QString& SQL, const ArrayString& ContemParam, bool ExibirMENSAGEM);
  void rIniQuery(const QString& SQL);
  void rIniQuery(const QString& SQL, const ArrayString& ContemParam);
  // "Select * From " + NOMEdaTABELA + " Where F =:ParamF0 and ..." over alternate
  // field, value pairs.
  void rIniQuery(const ArrayString& INFOLocate);
  void rFiltro(const ArrayString& INFOLocate);
  void rFiltro(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs);
  // The last statement's condition and values with a new ordering.
  void rNewOrderBY(const ArrayString& OrderBYcampos);
  // The last statement again with the values of the fields it still names.
  void rResetPARAMETERS(const ArrayString& Campos, const ArrayString& Conteudo);
  // Statements with explicit type letters (FireDAC and ZeosLib only).
  bool rSQLexec(const QString& SQL, const ArrayString& PARAMETROs, const ArrayString& TIPOsPARAM);
  bool rSQLexec(const QString& SQL, const ArrayString& PARAMETROs, const ArrayString& TIPOsPARAM,
                bool ExibirMENSAGEM);
  void rCopy(const QString& TabelaORIGEM, const QString& TabelaDESTINO, const QString& WHERE,
             const ArrayString& PARAMETROs, const ArrayString& TIPOsPARAM);

  // ---- transactions on the bound server's connection (nothing in block mode)
  qint32 rBeginTRANSACAO();
  void rCommitTRANSACAO();
  void rRollBackTRANSACAO();

  // ---- state of the dataset
  void rOpen();
  void rClose();
  bool rIsOpen();
  bool rNotOpen();
  TDataSet* rDataSET() override;
  TDataSource* DATAsourceQUERY();
  QString rGetSQLText();
  bool rRefreshDADOs();
  bool rRefresh();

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
  // Whether the names (each given the database kind's file extension when it has none,
  // upper-cased) are the same: Tabela and NOMEdaTABELA, or the two given.
  bool rMesmaTabela(const QString& Tabela);
  bool rMesmaTabela(const QString& TabelaUM, const QString& TabelaDOIS);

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

  // ---- hand-over of the current record to the entry screens
  using TLeituraDADOS::rGetINFOReplace;
  // Every record of the table with the current row's values of the key fields (the
  // ";"-list CHAVE, or the key fields when CHAVE is empty and they hold a value), by
  // NumREGISTRO, read by the SQL services into AAIR; nothing otherwise.
  void rGetINFOReplace(AAInfoReplace& AAIR, const QString& CHAVE);
  // The same with the ";"-list Campos (Contem is not consulted).
  void rGetINFOReplace(AAInfoReplace& AAIR, const QString& Campos, const ArrayString& Contem);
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

  // ---- the catalogue table the reading side describes
  qint32 rNumeroTABELAsys() override { return NUMEROdaTABELAsys; }
  QString rNomeTABELAsys() override { return NOMEdaTABELAsys; }
};
