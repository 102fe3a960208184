#pragma once
// TTsAndQs: one catalogued table read either as a table (TTs) or as the result of a
// query (TQs), chosen by how it is opened. The facade owns at most one of each, makes
// them on demand and forwards the reading, moving and locating members to the active
// one (IsQUERY). A forwarded call with no component answers as a closed component does:
// false, 0, an empty text or list, nothing done.
//
// Writes: rDelete and rReplace run on every server of the table, each in its own
// transaction scope, with their values bound (a condition is the caller's SQL text, its
// values bound to its markers); names written into a statement must be plain
// identifiers. With direct access off (AcessoDIRETOsys) the statements are handed to
// the indirect access instead, written out with their values by rEscreverCOMANDO. Each
// write gives a success flag.
//
// Typical use: rInicializacao(system name, physical name), open with rINIioTable,
// rIniQuery or rIniTable, read through the forwarded members, rClose.
#include "core/types.h"
#include "data/comandosql.h"
#include "data/tqs.h"
#include "data/tts.h"

#include <QObject>

#include <memory>

class TDataSource;

class TTsAndQs : public QObject {
  Q_OBJECT
public:
  explicit TTsAndQs(QObject* AOwner = nullptr);
  ~TTsAndQs() override;

  bool IsQUERY = false;
  QString NOMEdaTABELA;
  QString NOMEdaTABELAsys;
  ArrayString PopPushRECNO;
  bool ERRO = false;
  TTIPOsDADOs TipoDADOs;
  TTIPOsTABLEs TipoTABLEs;
  std::unique_ptr<TTs> Ts;
  std::unique_ptr<TQs> Qs;

  // The active component (Qs in query mode, Ts otherwise); null when it does not exist.
  TQsCOMUM* rAtivo() const;

  // ---- binding and opening
  void rInicializacao(const QString& NomeTABELAsys);
  void rInicializacao(const QString& NomeTABELAsys, const QString& TMPouSYS);
  // Also makes and binds the named component when it does not exist (mode unchanged).
  void rInicializacao(const QString& NomeTABELAsys, const QString& TMPouSYS, bool IsQUERYx);
  // The server's library, then the active component's server; without one the box
  // "Qs de TsAndQs = NIL" / "Ts de TsAndQs = NIL".
  void rSetSERVER(qint32 n);
  // Table mode on that index.
  void rIniTable(const QString& Indice);
  // The index "o" + the names joined by "_", then the exact locate of the pairs.
  bool rIniTable(const ArrayString& INFOLocate);
  // The query runs the statement (mode unchanged); rIniQuery enters query mode.
  bool rExecSQL(const QString& SQL, const ArrayString& ContemParam);
  bool rExecSQL(const QString& SQL);
  bool rIniQuery(const QString& SQL, const ArrayString& ContemParam);
  bool rIniQuery(const QString& SQL);
  // A table reference ("fCliente;oNOME") or a SELECT text: the table named takes
  // NOMEdaTABELA (unless it is TQatual or TMPatual); a text holding " FROM " opens a
  // query, anything else the table on the reference's index.
  void rINIioTable(const QString& Expressao, const ArrayString& ContemParam);
  void rINIioTable(const QString& Expressao);

  // ---- forwarded to the active component
  QString rAsString(const QString& Campo);
  qint32 rAsInteger(const QString& Campo);
  double rAsFloat(const QString& Campo);
  TDateTime rAsDATE(const QString& Campo);
  qint32 rBeginTRANSACAO();
  void rCommitTRANSACAO();
  void rRollBackTRANSACAO();
  bool rBof();
  bool rEof();
  bool rNotEOF() { return !rEof(); }
  void rFirst();
  void rLast();
  void rNext();
  void rPrior();
  void rOpen();
  qint32 rRecordCount();
  bool rTableEMPTY();
  QString rCamposCHAVE(const QString& Separador);
  QString rCamposCHAVE() { return rCamposCHAVE(QStringLiteral(";")); }
  void rCamposCHAVE(ArrayString& CamposCHAVE);
  ArrayString eCamposCHAVE();
  QString rContemCHAVE();
  ArrayString rConteudoDOScampos();
  ArrayString rConteudoDOScampos(const QString& Campos);
  ArrayString rConteudoDOScampos(const ArrayString& Campos);
  void rConteudoDOScampos(const ArrayString& Origem, ArrayString& Destino);
  void rConteudoDOScampos(const ArrayString& Origem, ArrayString& Destino, bool VAZIOsiNAOexiste);
  TDataSet* rDataSET();
  TDataSource* rDataSOURCE();
  void rDisableControls();
  void rEnableControls();
  QString rExibirCAMPOS(const QString& Campos);
  TField* rFieldByName(const QString& Campo);
  bool rFieldExists(const QString& Campo);
  void rGetINFOLocate(const QString& CamposCHAVE, ArrayString& INFOLocate);
  void rGetINFOLocate(ArrayString& INFOLocate);
  void rGetINFOReplace(AAInfoReplace& AAIR, const QString& CHAVE);
  void rGetIR(ArrayString& IR);
  bool rIndexExists(const QString& Campos);
  bool rIndexExists(const ArrayString& Campos);
  bool rLocate(const QString& Campos, const ArrayString& Contem);
  bool rLocate(const ArrayString& Campos, const ArrayString& Contem, bool PartialKEY);
  bool rLocate(const ArrayString& INFOLocate);
  bool rLocate(const QString& Campo, const QString& Contem);
  bool rSoftLOCATE(const ArrayString& INFOLocate);
  bool rSoftLOCATE(const ArrayString& Campos, const ArrayString& Contem);
  bool rSoftLOCATE(const QString& Campo, const QString& Contem);
  bool rMesmaTabela(const QString& Tabela);
  // False on any error.
  bool rRefresh();
  bool rIsOpen();
  bool rNotOpen() { return !rIsOpen(); }
  // Closes Qs, then Ts; errors ignored.
  void rClose();
  // In query mode the query's re-run with the values; then rRefresh in both modes.
  void rResetPARAMETERS(const ArrayString& Campos, const ArrayString& Conteudo);

  // ---- always on the table component (nothing without one)
  void rAppend();
  void rAppendBLANK();
  void rEdit();
  bool rEditPOST(const ArrayString& INFOReplace);
  void rPost();
  void rSetINDEXname(const QString& IndiceATUAL);
  // The table component's: false when a field refused its value (or there is no table
  // component); a record holding a refused value is not posted.
  bool rFieldVALUES(const QString& Campo, const QString& Contem);
  bool rFieldVALUES(const QString& Campo, double Contem);
  bool rFieldVALUES(const ArrayString& Campo, const ArrayString& Contem);

  // ---- record numbers: rPopRECNO saves the current one, rPushRECNO goes back to the
  // last saved (nothing with none saved)
  void rGoto(const QString& NumRegistro);
  void rPopRECNO();
  void rPushRECNO();

  // ---- deletes (true when every server's delete succeeded, or was queued)
  // "Delete From " + NOMEdaTABELA + " Where " + Condicao with the values bound; when the
  // statement fails, the matching rows one by one, a bounded number of passes.
  bool rDelete(const QString& Condicao, const ArrayString& ContemParam);
  bool rDelete(const QString& Condicao);
  bool rDelete(const ArrayString& INFOLocate);
  // The current record, by its record number.
  bool rDelete();

  // ---- replace (update the current record or insert one)
  // Placeholder current: updated instead. By database kind: standard SQL, the Paradox
  // way through the table component, or nothing (false).
  bool rReplace(const ArrayString& CAMPOS, const ArrayString& CONTEUDO, bool IsAppend);
  bool rReplace(const ArrayString& INFOReplace);
  // Updates the row the pairs locate, or inserts one carrying them.
  bool rReplace(const ArrayString& INFOLocate, const ArrayString& INFOReplace);
  bool rReplace(bool IsAppend, const ArrayString& INFOLocate, const ArrayString& INFOReplace);
  // Deletes the located rows, then inserts every row of INFOReplace.
  bool rReplace(const ArrayString& INFOLocate, const AArrayString& INFOReplace);
  // With direct access off nothing can be written this way: false.
  bool rReplacePARADOX(const ArrayString& CAMPOS, const ArrayString& CONTEUDO, bool IsAppend);

  // ---- standard-SQL insert and update (data/ttsandqssql.cpp)
  bool rInsertSQLpadrao(const ArrayString& CAMPOS, const ArrayString& CONTEUDO);
  bool rUpdateSQLpadrao(const ArrayString& CAMPOS, const ArrayString& CONTEUDO);
  bool rUpdateSQLpadraoMEMO(const ArrayString& CAMPOS, const ArrayString& CONTEUDO);
  // Through the table component: append (or edit the current record) and post; the
  // box "NÃO  FOI  POSSIVEL  EXECUTAR  O  COMANDO InsertPADRAO ..." / "... UpDatePADRAO
  // ..." and false on failure.
  bool rInsertPADRAO(const ArrayString& CAMPOS, const ArrayString& CONTEUDO, bool SemMEMO);
  bool rUpDatePADRAO(const ArrayString& CAMPOS, const ArrayString& CONTEUDO, bool SemMEMO);

private:
  TTs& tabela();
  TQs& consulta();
  // The servers of the table (the DataBASEs of a component bound to the two names).
  ArrayInteger servidoresDAtabela();
  // Runs the typed statement on every server (each in its own transaction scope), or
  // queues it with the code when direct access is off; Recurso writes the record the
  // other way when the statement fails on a server.
  bool gravarEMtodos(const ComandoSQL& Comando, const QString& Codigo, const std::function<bool()>& Recurso);
};
