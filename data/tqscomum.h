#pragma once
// TQsCOMUM: what the query component TQs and the reduced query TQsEPCA have in common.
// Both hold one dataset slot per access library, bind to one table of the catalogue (or
// a temporary copy of it on server 0) and to the server it lives on, follow the system's
// server switches through the server-change handlers (NewSERVERsys), begin, commit and
// roll back on the bound server's connection, and build their filters and re-runs on
// rExecSQL. What each of them does its own way stays in the component: how a statement
// runs, whether binding makes a missing dataset, the order its datasets close in, and
// how a refresh fails.
#include "core/types.h"
#include "data/dataset.h"
#include "data/leitura.h"

#include <QObject>
#include <QStringList>

class TQsLIBRARY;
struct PerfilBIBLIOTECA;

class TQsCOMUM : public QObject, public TLeituraDADOS {
  Q_OBJECT
public:
  ~TQsCOMUM() override;

  // The dataset objects, one slot per access library (owned here).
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
  ArrayInteger DataBASEs;   // the servers of the bound table (one after binding)
  QString NOMEdaTABELA;     // physical name: what statements name
  QString NOMEdaTABELAsys;  // catalogue name
  qint32 NUMEROdaTABELAsys = -1;
  qint32 NUMEROdoSERVIDOR = 0;  // the server the datasets are bound to
  qint32 DSS = 0;
  bool ERRO = false;
  QStringList SLcampos;
  QStringList SLindices;
  QString SQLatual;  // the last statement given to rExecSQL (or rSQLexec), as given
  TTIPOsDADOs TipoDADOs;
  TTIPOsTABLEs TipoTABLEs;
  QString NOMEdoCOMPONENTE;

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
  // gives that library's dataset the server's connection. A number beyond the server
  // list is only recorded.
  void rSetSERVER(qint32 NUMdoSERVIDOR);
  // The server-change handler: moves to server n when the "yes" list holds the table or
  // the "no" list does not (lists whose first item is "VAZIO" are no lists). Moving
  // changes every non-zero entry of DataBASEs.
  void rNewSERVER(qint32 NUMdoSERVIDOR, const ArrayString& TABLEsSERVERsim, const ArrayString& TABLEsSERVERnao);
  void rNewSERVER(qint32 NUMdoSERVIDOR);

  // ---- statements (true on success); each component runs them its own way
  virtual bool rExecSQL(const QString& SQL, const ArrayString& ContemParam, bool ExibirMENSAGEM) = 0;
  // No values ("VAZIO"), and the message shown, unless said otherwise.
  bool rExecSQL(const QString& SQL);
  bool rExecSQL(const QString& SQL, const ArrayString& ContemParam);
  bool rExecSQL(const QString& SQL, bool ExibirMENSAGEM);
  // Opens a SELECT (message on failure).
  void rIniQuery(const QString& SQL);
  void rIniQuery(const QString& SQL, const ArrayString& ContemParam);
  // "Select * From " + NOMEdaTABELA + " Where F =:ParamF0 and ..." over alternate field,
  // value pairs.
  void rIniQuery(const ArrayString& INFOLocate);
  void rFiltro(const ArrayString& INFOLocate);
  // SQLatual again with the values of the fields it still names, then rRefresh.
  void rResetPARAMETERS(const ArrayString& Campos, const ArrayString& Conteudo);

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
  virtual void rClose() = 0;
  bool rIsOpen();
  bool rNotOpen();
  // The dataset's statement text (empty for the client dataset and ABS).
  QString rGetSQLText();
  // Reads the rows again.
  virtual bool rRefreshDADOs() = 0;
  virtual bool rRefresh() = 0;

  // Whether the names, each given the database kind's file extension and upper-cased,
  // are the same: Tabela and NOMEdaTABELA, or the two given.
  bool rMesmaTabela(const QString& Tabela);
  bool rMesmaTabela(const QString& TabelaUM, const QString& TabelaDOIS);

  // ---- hand-over of the current record to the entry screens
  using TLeituraDADOS::rGetINFOReplace;
  // Every record of the table with the current row's values of the key fields (the
  // ";"-list CHAVE, or the key fields when CHAVE is empty and they hold a value), by
  // NumREGISTRO, read by the SQL services into AAIR; nothing otherwise.
  void rGetINFOReplace(AAInfoReplace& AAIR, const QString& CHAVE);
  // The same with the ";"-list Campos (Contem is not consulted).
  void rGetINFOReplace(AAInfoReplace& AAIR, const QString& Campos, const ArrayString& Contem);

  // ---- the catalogue table the reading side describes
  qint32 rNumeroTABELAsys() override { return NUMEROdaTABELAsys; }
  QString rNomeTABELAsys() override { return NOMEdaTABELAsys; }

protected:
  // Registers the server-change handler; the kinds start as the system's.
  TQsCOMUM(QObject* AOwner, const QString& NomeCOMPONENTE);

  // Binds to server n as given (no daily-server rule); see rSetSERVER.
  virtual void vincularSERVIDOR(qint32 NUMdoSERVIDOR);
  // Binding found no dataset object in the slot of the server's library (one that has
  // datasets): the component makes one or leaves the slot empty.
  virtual void criarAOvincular(const PerfilBIBLIOTECA& Perfil) = 0;
  // rIniDataBASEs for the catalogue entry NumeroTABELA of NOMEdaTABELAsys.
  void iniDataBASEs(bool IsTemp, qint32 NumeroTABELA);
  // "Select * From " + NOMEdaTABELA with the fields' condition, run with the values.
  void filtrar(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs);
  // Closes the active dataset objects of the libraries in that order, twice over;
  // errors ignored.
  void fecharDATASETs(const QList<TTIPOsTABLEs>& Ordem);
  // Whether the physical table name and the names given (fields, or fields followed by
  // " ASC" / " DESC") may be written into a statement: plain names only. Otherwise the
  // statement SQL is refused, with the message, and the answer is false.
  bool nomesVALIDOs(const QString& SQL, const ArrayString& Nomes) const;
  // The executor reaches back into this component: field check, server, first row,
  // close and open.
  void ligarEXECUTOR(TQsLIBRARY& Executor);
  // The executor works on this component's names and kinds.
  void apontarEXECUTOR(TQsLIBRARY& Executor) const;
  // Makes the dataset object of the current library, of its query class or (Tabela) its
  // table class, in place of the one in its slot, on the bound server's connection.
  void criarDATASET(bool Tabela);
  // Reads the dataset's rows again: false with no dataset or when that fails. The
  // second form tries once more from the first row and gives true.
  bool refrescarDATASET();
  bool refrescarDEnovo();
};

// A transaction of a component on the server it is bound to, for the life of the
// object: begun as the component begins one (inside a joint transaction it joins); for
// a library that begins none it is begun on the connection all the same, so that the
// write can still be undone (nothing in block mode, where the statements are gathered,
// nor for a library that runs none). Confirmar commits it, true when the commit
// succeeded or there was nothing to commit; destroyed without a commit, it rolls back,
// so an early return or an exception never leaves it open.
//
// Like TransacaoTABELAS it keeps nothing built on a statement that failed: when one
// failed since its user action began (AcaoDADOS, a user's event; since the object was
// made when no action is open), Confirmar rolls back (inside a joint transaction it
// fails the joint one), tells the user which table could not be read ("OS  REGISTROS  DE
// X  NÃO  PUDERAM  SER  LIDOS ..  NADA  FOI  GRAVADO", once per action) and gives false;
// Recusada() is true then.
class TransacaoCOMPONENTE {
public:
  explicit TransacaoCOMPONENTE(TQsCOMUM& Componente);
  ~TransacaoCOMPONENTE();
  TransacaoCOMPONENTE(const TransacaoCOMPONENTE&) = delete;
  TransacaoCOMPONENTE& operator=(const TransacaoCOMPONENTE&) = delete;
  bool Confirmar();
  void Desfazer();
  // The database's text for a commit that failed (what the user was told, when refused).
  QString Erro() const { return erro_; }
  // Whether Confirmar refused for a statement that failed before it, and told the user.
  bool Recusada() const { return recusada_; }

private:
  QString conexao_;
  bool aberta_ = false;
  bool recusada_ = false;
  quint64 marca_ = 0;
  QString erro_;
};
