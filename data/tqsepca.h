#pragma once
// TQsEPCA: the reduced query component. It runs statements on the server its table
// belongs to through an executor of its own (never the shared one that the query
// components re-point before each call), so the SQL services (fV2) can run their
// INSERT, UPDATE, DELETE, count and block statements through it whatever other
// component is busy. It binds to one table of the catalogue (or a temporary copy on
// server 0), follows the system's server switches (NewSERVERsys), types statement
// values from the WHERE part and the catalogue, and turns every failure of a run into
// false and, when asked, the message "NÃO  FOI  POSSIVEL  EXECUTAR  O  COMANDO " + the
// statement.
//
// Block mode (IsBLOCOsys) on a ZeosLib server: INSERT, UPDATE and DELETE statements are
// not run but written out with their values and gathered into BlocosSYS, with the
// server they were meant for; begin, commit and roll back do nothing.
//
// Reading (data/leitura.h): field names go to the dataset as given; rAsString,
// rAsInteger, rAsFloat, rFieldByName and everything built on them let a missing field
// or a failed conversion reach the caller; rAsDate gives 0 on any failure.
#include "core/types.h"
#include "data/comandosql.h"
#include "data/dataset.h"
#include "data/leitura.h"
#include "data/tqslibrary.h"

#include <QObject>
#include <QStringList>

class TQsEPCA : public QObject, public TLeituraDADOS {
  Q_OBJECT
public:
  explicit TQsEPCA(QObject* AOwner = nullptr);
  ~TQsEPCA() override;

  // The dataset objects, one slot per access library; only the library in use has one.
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
  ArrayInteger DataBASEs;       // the servers of the bound table (one after binding)
  QString NOMEdaTABELA;         // physical name: what statements name
  QString NOMEdaTABELAsys;      // catalogue name
  qint32 NUMEROdaTABELAsys = -1;
  qint32 NUMEROdoSERVIDOR = 0;  // the server the datasets are bound to
  qint32 DSS = 0;
  ArrayString ParamATUAL;       // values of the last statement an executor ran
  bool ERRO = false;
  QStringList SLcampos;
  QStringList SLindices;
  QString SQLatual;             // the last statement given to rExecSQL, as given
  TTIPOsDADOs TipoDADOs;
  TTIPOsTABLEs TipoTABLEs;
  QString NOMEdoCOMPONENTE = QStringLiteral("TQsEPCA");

  // The slot of a library's dataset object (a null slot for ABS).
  TDataSet*& rObjetoDA(TTIPOsTABLEs Biblioteca);

  // ---- binding
  // Binds to a catalogue table and the physical name statements use: the same name
  // binds to the catalogue's server, another name (a temporary copy) to server 0 with
  // the local database kind. Without names it binds again to NOMEdaTABELAsys.
  void rInicializacao();
  void rInicializacao(const QString& NomeTABELAsys);
  void rInicializacao(const QString& NomeTABELAsys, const QString& TMPouSYS);
  // Chooses the table's server (0 for a temporary copy; the company's server for a table
  // the catalogue lacks; the daily server for a daily table) and binds to it.
  void rIniDataBASEs(bool IsTemp);
  // Binds to server n (the daily server for a daily table): takes its access library and
  // gives that library's dataset (made now when missing) the server's connection. A
  // number beyond the server list is only recorded.
  void rSetSERVER(qint32 NUMdoSERVIDOR);
  // The server-change handler: moves to server n when the "yes" list holds the table or
  // the "no" list does not (lists whose first item is "VAZIO" are no lists). Moving
  // changes every non-zero entry of DataBASEs.
  void rNewSERVER(qint32 NUMdoSERVIDOR, const ArrayString& TABLEsSERVERsim, const ArrayString& TABLEsSERVERnao);
  void rNewSERVER(qint32 NUMdoSERVIDOR);

  // ---- statements (true on success)
  // Runs a statement, or opens it on its first row when it is a SELECT. Values (value k
  // for the k-th marker; "VAZIO" first for none) are typed from the WHERE part and the
  // catalogue and bound. "TMPatual" / "TQatual" after a blank stand for the physical and
  // the catalogue name. FireDAC, ZeosLib, ADO and BDE servers run; a DataAccess server
  // runs nothing and gives true; the other libraries, and a server number beyond the
  // server list, run nothing and give false. The message is shown by default.
  bool rExecSQL(const QString& SQL);
  bool rExecSQL(const QString& SQL, const ArrayString& ContemParam);
  bool rExecSQL(const QString& SQL, bool ExibirMENSAGEM);
  bool rExecSQL(const QString& SQL, const ArrayString& ContemParam, bool ExibirMENSAGEM);
  // The executors rExecSQL hands statements to, one per library that runs them.
  bool rExecFDsql(TDataSet*& FDQuery, const QString& SQL, const ArrayString& ContemParam, bool ExibirMENSAGEM);
  bool rExecZEOSsql(TDataSet*& zeosQuery, const QString& SQL, const ArrayString& ContemParam, bool ExibirMENSAGEM);
  bool rExecADOsql(TDataSet*& ADOQuery, const QString& SQL, const ArrayString& ContemParam, bool ExibirMENSAGEM);
  bool rExecBDEsql(TDataSet*& BDEQuery, const QString& SQL, const ArrayString& ContemParam, bool ExibirMENSAGEM);
  bool rExecDATAaccessSQL(TDataSet*& daCDS, const QString& SQL, const ArrayString& ContemParam, bool ExibirMENSAGEM);
  // Runs a statement whose values are typed already, under the rules of rExecSQL (block
  // mode included); Linhas: it gives rows back. With a CampoRETORNO, on a Firebird
  // server whose table has that column, the statement gives the column back in the same
  // call and Retorno receives it (left invalid otherwise).
  bool rExecCOMANDO(const ComandoSQL& Comando, bool ExibirMENSAGEM, QVariant* Retorno = nullptr,
                    bool Linhas = false);

  // The parameter rows of a statement: one row of nine texts per marker of the WHERE
  // part whose column is a system column or a catalogued column of the statement's
  // table (names compared without regard to case): value, column, type letter, size,
  // decimals and four empty texts. No rows without WHERE or with "VAZIO" first.
  void rQueryParam(const QString& SQL, AArrayString& Parametros, const ArrayString& ContemParam);

  // Opens a SELECT (message on failure).
  void rIniQuery(const QString& SQL);
  void rIniQuery(const QString& SQL, const ArrayString& ContemParam);
  // "Select * From " + NOMEdaTABELA + " Where F =:ParamF0 and ..." over alternate field,
  // value pairs.
  void rIniQuery(const ArrayString& INFOLocate);
  void rFiltro(const ArrayString& INFOLocate);
  // SQLatual again with the values of the fields it still names, then rRefresh.
  void rResetPARAMETERS(const ArrayString& Campos, const ArrayString& Conteudo);
  // Locates on QQs by a query: QQs bound to the table of ioTABELA opens the rows whose
  // fields hold the values (pairs with an empty value dropped), ordered by the fields.
  // True when it found a row (the placeholder row counts as none); false without a
  // filled pair.
  bool rQsLOCATE(TQsEPCA& QQs, const QString& ioTABELA, const ArrayString& CAMPOs, const ArrayString& CONTEUDOs);
  bool rQsLOCATE(TQsEPCA& QQs, const QString& ioTABELA, const QString& CAMPO, const QString& CONTEUDO);
  // Writes a file into a BLOB column of the record with that universal key (FireDAC
  // and ZeosLib servers; other libraries write nothing and give true). False, with the
  // box "NÃO  FOI  POSSIVEL  GRAVAR  O  CAMPO  BLOB ..." when ShowAVISO, when it fails.
  bool rEditPOST_BLOB(const QString& CAMPO, const QString& PathFILEname, const QString& IdentificadorUNIVERSAL,
                      bool ShowAVISO);

  // ---- transactions on the bound server's connection (nothing in block mode)
  // Commits an open transaction first; ADO gives the level of the new one, the others -1.
  qint32 rBeginTRANSACAO();
  void rCommitTRANSACAO();
  void rRollBackTRANSACAO();

  // ---- state of the dataset
  // The dataset of the current library; null for ABS.
  TDataSet* rDataSET() override;
  // The data source, made once and attached to the dataset of that moment.
  TDataSource* DATAsourceQUERY();
  void rOpen();
  // Closes every dataset object; errors ignored.
  void rClose();
  bool rIsOpen();
  bool rNotOpen();
  // The dataset's statement text (empty for the client dataset and ABS).
  QString rGetSQLText();
  // Reads the rows again; false when that fails.
  bool rRefreshDADOs();
  // rRefreshDADOs; when it fails, the first row and rRefreshDADOs once more. True.
  bool rRefresh();
  // The dataset's empty flag and its negation (false, true for ABS).
  bool rIsEmpty();
  bool rNotEmpty();

  // ---- reading beyond data/leitura.h
  // The field's date-time value; 0 on any failure.
  TDateTime rAsDate(const QString& Campo);
  // One line per named field the catalogue entry holds: label, " = ", text, line feed.
  QString rExibirCAMPOS(const ArrayString& CAMPOs);
  QString rExibirCAMPOS(const QString& Campos);
  // Whether the names, each given the database kind's file extension and upper-cased,
  // are the same: Tabela and NOMEdaTABELA, or the two given.
  bool rMesmaTabela(const QString& Tabela);
  bool rMesmaTabela(const QString& TabelaUM, const QString& TabelaDOIS);
  // Whether CAMPO is among the dataset's field names (the client dataset's index
  // names); false on failure.
  bool rCampoJAexiste(const QString& CAMPO) override;

  qint32 rNumeroTABELAsys() override { return NUMEROdaTABELAsys; }
  QString rNomeTABELAsys() override { return NOMEdaTABELAsys; }

private:
  void apontarEXECUTOR();
  void iniDataBASEs(bool IsTemp, qint32 NumeroTABELA);
  void vincularSERVIDOR(qint32 NUMdoSERVIDOR);
  bool servidorVALIDO(const QString& SQL, bool ExibirMENSAGEM);
  bool coletarNOblocO(const QString& SQL, const QString& Escrito);
  friend class TfV2;

  TQsLIBRARY executor_;
};
