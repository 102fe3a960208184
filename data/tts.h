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
  // Posts the record being edited or inserted (raises on failure).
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

  // A table runs no statements.
  using TQsCOMUM::rExecSQL;
  bool rExecSQL(const QString&, const ArrayString&, bool) override { return false; }

protected:
  // A library met for the first time gets its table dataset while the system runs (or
  // whenever its profile makes it on binding).
  void criarAOvincular(const PerfilBIBLIOTECA& Perfil) override;

private:
  void aplicarINDICE(const QString& IndiceATUAL, QString& Resolvido);
  bool aplicandoRESERVA_ = false;
};
