#pragma once
// TQsEPCA: the reduced query component. It runs statements on the server its table
// belongs to through an executor of its own, as the query component does, so the SQL services (fV2) can run their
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
// The dataset slots, binding, transactions and the statements built on rExecSQL are
// those it shares with the query component (data/tqscomum.h).
//
// Reading (data/leitura.h): field names go to the dataset as given; rAsString,
// rAsInteger, rAsFloat, rFieldByName and everything built on them let a missing field
// or a failed conversion reach the caller; rAsDate gives 0 on any failure.
#include "core/types.h"
#include "data/comandosql.h"
#include "data/tqscomum.h"
#include "data/tqslibrary.h"

class TQsEPCA : public TQsCOMUM {
  Q_OBJECT
public:
  explicit TQsEPCA(QObject* AOwner = nullptr);
  ~TQsEPCA() override;

  ArrayString ParamATUAL;  // values of the last statement an executor ran

  // ---- statements (true on success)
  // Runs a statement, or opens it on its first row when it is a SELECT. Values (value k
  // for the k-th marker; "VAZIO" first for none) are typed from the WHERE part and the
  // catalogue and bound. "TMPatual" / "TQatual" after a blank stand for the physical and
  // the catalogue name. Every library with a dataset runs it, on the server's
  // connection, in the manner and casing of its profile (a DataAccess server as FireDAC
  // runs); ABS, and a server number beyond the server list, run nothing and give false.
  // The message is shown by default.
  using TQsCOMUM::rExecSQL;
  bool rExecSQL(const QString& SQL, const ArrayString& ContemParam, bool ExibirMENSAGEM) override;
  // The executors rExecSQL hands statements to by name; the other libraries go to the
  // same executor with their own profile.
  bool rExecFDsql(TDataSet*& FDQuery, const QString& SQL, const ArrayString& ContemParam, bool ExibirMENSAGEM);
  bool rExecZEOSsql(TDataSet*& zeosQuery, const QString& SQL, const ArrayString& ContemParam, bool ExibirMENSAGEM);
  bool rExecADOsql(TDataSet*& ADOQuery, const QString& SQL, const ArrayString& ContemParam, bool ExibirMENSAGEM);
  bool rExecBDEsql(TDataSet*& BDEQuery, const QString& SQL, const ArrayString& ContemParam, bool ExibirMENSAGEM);
  bool rExecDATAaccessSQL(TDataSet*& daCDS, const QString& SQL, const ArrayString& ContemParam, bool ExibirMENSAGEM);
  // Runs a statement whose values are typed already, under the rules of rExecSQL (block
  // mode included); Linhas: it gives rows back. With a CampoRETORNO, on a Firebird
  // server whose table has that column, the statement gives the column back in the same
  // call and Retorno receives it (left invalid otherwise).
  bool rExecCOMANDO(const ComandoSQL& Comando, bool ExibirMENSAGEM, QVariant* Retorno = nullptr, bool Linhas = false);

  // The parameter rows of a statement: one row of nine texts per marker of the WHERE
  // part whose column is a system column or a catalogued column of the statement's
  // table (names compared without regard to case): value, column, type letter, size,
  // decimals and four empty texts. No rows without WHERE or with "VAZIO" first.
  void rQueryParam(const QString& SQL, AArrayString& Parametros, const ArrayString& ContemParam);

  // Locates on QQs by a query: QQs bound to the table of ioTABELA opens the rows whose
  // fields hold the values (pairs with an empty value dropped), ordered by the fields.
  // True when it found a row (the placeholder row counts as none); false without a
  // filled pair.
  bool rQsLOCATE(TQsEPCA& QQs, const QString& ioTABELA, const ArrayString& CAMPOs, const ArrayString& CONTEUDOs);
  bool rQsLOCATE(TQsEPCA& QQs, const QString& ioTABELA, const QString& CAMPO, const QString& CONTEUDO);
  // Writes a file into a BLOB column of the record with that universal key, on every
  // library that runs statements. False, with the box "NÃO  FOI  POSSIVEL  GRAVAR  O
  // CAMPO  BLOB ..." when ShowAVISO, when it fails or the library runs none (the
  // client dataset, ABS).
  bool rEditPOST_BLOB(const QString& CAMPO, const QString& PathFILEname, const QString& IdentificadorUNIVERSAL,
                      bool ShowAVISO);

  // ---- state of the dataset
  // Closes every dataset object, in slot order; errors ignored.
  void rClose() override;
  // Reads the rows again; false when that fails (true with no dataset).
  bool rRefreshDADOs() override;
  // rRefreshDADOs; when it fails, the first row and rRefreshDADOs once more. True.
  bool rRefresh() override;
  // The dataset's empty flag and its negation (false, true for ABS).
  bool rIsEmpty();
  bool rNotEmpty();

  // ---- reading beyond data/leitura.h
  // The field's date-time value; 0 on any failure.
  TDateTime rAsDate(const QString& Campo);
  // One line per named field the catalogue entry holds: label, " = ", text, line feed.
  QString rExibirCAMPOS(const ArrayString& CAMPOs);
  QString rExibirCAMPOS(const QString& Campos);
  // Whether CAMPO is among the dataset's field names (the client dataset's index
  // names); false on failure.
  bool rCampoJAexiste(const QString& CAMPO) override;

protected:
  // A server of another library than the one of creation gets that library's dataset
  // while the system runs.
  void criarAOvincular(const PerfilBIBLIOTECA& Perfil) override;

private:
  // Hands the statement to the own executor for that library.
  bool executar(TTIPOsTABLEs Biblioteca, TDataSet*& Dataset, const QString& SQL, const ArrayString& ContemParam,
                bool ExibirMENSAGEM);
  bool servidorVALIDO(const QString& SQL, bool ExibirMENSAGEM);
  bool coletarNOblocO(const QString& SQL, const QString& Escrito);
  friend class TfV2;

  TQsLIBRARY executor_;
};
