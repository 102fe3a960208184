#pragma once
// One database connection per configured server (ServidoresSYS). The database kind of
// the server picks the driver: Firebird and InterBase the embedded Firebird engine
// (a file path with no host opens in-process), MySQL, PostgreSQL, SQL Server, Access and
// ODBC their Qt drivers, and the local kinds (SQLite, Paradox, DBF, the in-memory
// client dataset) SQLite. Every access library of the server uses this one connection.
//
// Transactions are kept per server: a begin never nests, and the flag of an open
// transaction belongs to the connection, not to any dataset.
#include "core/types.h"
#include "platform/firebird.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>

#include <functional>
#include <optional>

// The name of server n's connection ("kovamarSERVIDOR1").
QString rNomeCONEXAO(qint32 NUMdoSERVIDOR);
// The Qt driver of a database kind ("QIBASE", "QSQLITE", ...).
QString rDriverDADOS(TTIPOsDADOs TipoDADOs);
// Whether the kind keeps its tables in a local SQLite file (or in memory).
bool rBancoLOCAL(TTIPOsDADOs TipoDADOs);
// The database the server's connection opens: DataBASEname, or (Paradox)
// "TabelasPARADOX.db3" of DirDADOS, or DirDADOS + NOMEdoBDpadrao; for the local kinds
// ":memory:" (in-memory kind) or a file of the local folder when neither is set. "\"
// becomes "/".
QString rBancoDOservidor(const REGservidores& Servidor);

// Opens server n's connection as its record says (and records its name in the field of
// the server's access library). An open connection is kept. For Firebird the engine is
// prepared first when no one has (root under the local folder). False, with the reason,
// when it cannot open; nothing is left behind then. The stop routine closes it.
bool rConectarSERVIDOR(qint32 NUMdoSERVIDOR, QString* Erro = nullptr);
// Whether server n's connection is open.
bool rServidorCONECTADO(qint32 NUMdoSERVIDOR);
// Server n's connection (invalid when it was never opened).
QSqlDatabase rConexaoSERVIDOR(qint32 NUMdoSERVIDOR);
// A second connection to server n's database whose statements each commit on their own,
// whatever transaction the server's connection is in (a code reserved inside a write
// scope is kept at once and held by nobody). Opened at first use and kept until
// rFecharCONEXAOavulsa or the server's own is closed (a restore counts it as another
// attachment); kinds other than Firebird answer the server's connection.
QSqlDatabase rConexaoAVULSA(qint32 NUMdoSERVIDOR);
void rFecharCONEXAOavulsa(qint32 NUMdoSERVIDOR);
// Closes and forgets server n's connection; an open transaction is rolled back.
void rDesconectarBANCO(qint32 NUMdoSERVIDOR);
// rDesconectarBANCO of every server this layer opened.
void rDesconectarTODOSbancos();

// Whether the table of server n's database has the column (names compared without
// regard to case). The answer is kept until the server is disconnected.
bool rColunaEXISTE(qint32 NUMdoSERVIDOR, const QString& Tabela, const QString& Coluna);

// The columns of a select the connection ran, as the driver's record() gives them. On
// Firebird the record is kept, by the engine's description of the columns, until the
// connection is closed: the driver looks every scaled numeric column up in the system
// tables, which costs more than reading a short select's rows.
QSqlRecord rColunasDAconsulta(const QString& Conexao, const QSqlQuery& Consulta);

// ---------------------------------------------------------------------------
// Failed statements are never an empty answer.
//
// Every statement that fails, a read or a write, is counted when its failure is noted
// (rAnotarFALHAsql). A value a unique key holds and a record another transaction holds
// are answers the callers act on, not failures, and are not counted. Whoever built
// something on reads compares the count before and after: a load that failed anywhere
// is not a loaded screen, a check that failed is not "available", a look-up that failed
// is not "not found".
//
//   const quint64 m = rMarcaFALHAS();
//   ... reads ...
//   if (rFalhouDESDE(m)) { /* nothing read here may be used */ }
quint64 rMarcaFALHAS();
bool rFalhouDESDE(quint64 Marca);
// A failure made good at once (a lost connection opened again and the statement run
// again with success, a temporary copy found on the local server) is no failure: the
// count goes back to the mark taken before the first try.
void rFalhaSUPERADA(quint64 Marca);
// The database's words for the last failure counted, for the user.
QString rMotivoDAultimaFALHA();

// A user's action, from the click to its end: a save, a delete, an approval, the rows a
// schedule or an order generates, a numbering, a stock check. Any statement that fails
// while it is open marks the whole action failed: no write scope made inside it
// (TransacaoTABELAS, TransacaoCOMPONENTE) commits, so nothing is deleted, inserted or
// overwritten on the strength of a read that failed, and the caller does not report the
// action done.
//
// Every user event the application object delivers is such an action of its own
// (core/estado/eventosusuario.h), so a read made anywhere in a click, a key that acts or
// a menu choice counts for every write made after it in the same event. An AcaoDADOS
// made inside an event is that event's action (it shares its mark); made outside any
// event it opens an action of its own, and inner ones share the outermost one's mark.
// An event delivered by a modal loop run inside an action is an action of its own,
// nested: its failures fail it and every action around it, and a failure of the
// enclosing action before the loop began does not refuse the modal form's saves.
class AcaoDADOS {
public:
  AcaoDADOS();
  ~AcaoDADOS();
  AcaoDADOS(const AcaoDADOS&) = delete;
  AcaoDADOS& operator=(const AcaoDADOS&) = delete;
  // Whether a statement failed since the action began (the innermost event's action
  // when it was made inside one, the outermost AcaoDADOS otherwise).
  bool Falhou() const;
  // The database's words for the first failure inside the action (empty when none).
  QString Motivo() const;
  // The count when the innermost open action began; the count now when none is open.
  static quint64 Marca();
  static bool Aberta();
};

// While it lives, failing statements are not counted: a probe whose failure is itself
// the answer (whether a column or table exists in an older database, say).
class FalhasTOLERADAs {
public:
  FalhasTOLERADAs();
  ~FalhasTOLERADAs();
  FalhasTOLERADAs(const FalhasTOLERADAs&) = delete;
  FalhasTOLERADAs& operator=(const FalhasTOLERADAs&) = delete;
};

// ---------------------------------------------------------------------------
// Transactions of a connection (by its name).

// Whether the connection is inside a transaction started here (a joint one included).
bool rEmTRANSACAO(const QString& Conexao);
// Starts a transaction (snapshot isolation on Firebird); false when it cannot or when
// one is open already. Inside a joint transaction it starts nothing and gives true.
bool rIniciarTRANSACAO(const QString& Conexao);
// Commits / rolls back the open transaction; false when none is open or it fails.
// Inside a joint transaction a commit does nothing and a roll back marks the joint
// transaction failed; both give true.
bool rConfirmarTRANSACAO(const QString& Conexao);
bool rDesfazerTRANSACAO(const QString& Conexao);

// A joint transaction on one connection: every begin, commit and roll back asked for on
// it in the meantime joins, so that all of it is kept or none. False when it cannot start
// (or a transaction is open already). TransacaoTABELAS is the way to use it.
bool rIniciarTRANSACAOconjunta(const QString& Conexao);
// Whether a joint transaction is open, and whether a write inside it was rolled back.
bool rTRANSACAOconjunta(const QString& Conexao);
bool rTRANSACAOconjuntaFALHOU(const QString& Conexao);
// Ends it rolling everything back.
void rDesfazerTRANSACAOconjunta(const QString& Conexao);

// What a set of writes does to the tables, read back when their commit's answer is lost:
// Ler reads it (counts and sums of the tables, the values of the rows written; nothing
// when that cannot all be read), Antes is what it read before the writes and Esperado
// what it reads once they are kept; when what they make is not known beforehand (a
// database's own procedure), Mudanca: kept only when a row version of their own
// transaction is found (on Firebird), not kept when it still reads Antes once the
// transaction has ended, and not known when it reads anything else (another
// workstation's write changes the tables as well). Exclusao: the writes only delete.
struct EfeitoGRAVACAO {
  std::function<std::optional<QStringList>()> Ler;
  QStringList Antes, Esperado;
  bool Mudanca = false;
  bool Exclusao = false;
};

// The write scope of the rows of a set of tables: a record with its items, a rewrite of
// instalments or payables, a quote approval.
//
//   TransacaoTABELAS t({"fOrca", "fIOrca", "fParcORCA"});
//   ... writes through TfV2, TQs, TTs ...
//   if (!t.Confirmar()) rMenBIGaviso(t.Erro());  // nothing of it was kept
//
// - Made, it begins one joint transaction per distinct server of the tables (the
//   catalogue's server of each, in table order). Every write made on those servers while
//   it is open joins it: a component's commit does nothing there, a roll back marks the
//   whole scope failed.
// - Confirmar keeps all of it or nothing. With more than one server it is a two-phase
//   commit: every Firebird server prepares its transaction first (the database checks
//   there whatever it checks at a commit); one that refuses rolls every server back.
//   Then the servers that cannot prepare commit one after the other, and the prepared
//   ones last. So a single server of another kind among Firebird ones is still all or
//   nothing; only when a second non-Firebird server refuses after another one committed
//   is a part kept, and Erro() then says which server kept its writes and which did not.
// - False from Confirmar when anything was not kept: a server whose transaction could
//   not begin, a write that failed inside, a server that refused; Erro() says which
//   (empty when a write inside failed: it has told the user already, and when a server
//   did not answer: that is told here, once per outage). The caller tells the user.
// - A statement that failed since the scope began (since its user action began, when one
//   is open: AcaoDADOS), a read included, fails the scope too: nothing is committed on
//   the strength of a read that failed, and Erro() names the failure.
// - Destroyed unconfirmed (an early return, an exception), it rolls every server back.
// - A server whose connection is inside an outer scope already is left to that scope:
//   the writes join the outer one, and Confirmar here only says whether none of them
//   failed.
// TransacaoSERVIDOR(n) is the same scope on one server; a single component's write uses
// TransacaoCOMPONENTE.
class TransacaoTABELAS {
public:
  explicit TransacaoTABELAS(const ArrayString& Tabelas);
  // Over these servers, in this order (repeated ones once).
  explicit TransacaoTABELAS(const ArrayInteger& Servidores);
  ~TransacaoTABELAS();
  TransacaoTABELAS(const TransacaoTABELAS&) = delete;
  TransacaoTABELAS& operator=(const TransacaoTABELAS&) = delete;
  // Whether every server's transaction began (or an outer scope holds it).
  bool Iniciada() const { return iniciada_; }
  bool Confirmar();
  // Confirmar when the writes went well (Gravou), otherwise the scope stays to be rolled
  // back; true when they were kept. What the servers did not keep is told to the user.
  bool ConfirmarOUavisar(bool Gravou);
  void Desfazer();
  // What was not kept, for the user.
  const QString& Erro() const { return erro_; }
  // Whether Confirmar refused for a statement that failed since the scope (or its user
  // action) began; Erro() names it (rTextoFALHAdaACAO). Told by the caller, or once per
  // action through rAvisarACAOrecusada.
  bool Recusada() const { return recusada_; }
  // The row that tells whether the writes were kept (Tabela's row of that universal key;
  // Exclusao: the writes delete it), looked at when the commit's answer is lost: once the
  // connection is made again, Confirmar tells the user whether it was kept ("FOI
  // GRAVADO", true) or not ("NADA  FOI  GRAVADO", false) instead of the database that did
  // not answer. With one server of the scope only.
  // Registro, when given, narrows it to the row of that NumREGISTRO.
  void ConferirAPOSqueda(const QString& Tabela, const QString& Universal, bool Exclusao = false,
                         const QString& Registro = QString());
  // The record the writes change (its rows in the scope's tables by that universal key),
  // looked at too when the commit's answer is lost: a version of its rows that a later
  // transaction wrote is another workstation's save, told as that, since whether these
  // writes came before it cannot be read from the versions.
  void ConferirALTERACAO(const QString& Universal) { conferirALTERADO_ = Universal.trimmed(); }
  // The writes judged by their effect instead, when the commit's answer is lost (a delete
  // leaves no row to look for): kept when the tables read back give Esperado, not kept
  // when they still give Antes once the transaction has ended on the server, and changed
  // by another workstation since (not known) when they give neither. With one server of
  // the scope only.
  void ConferirEFEITO(EfeitoGRAVACAO Efeito) { efeito_ = std::move(Efeito); }
  // What the user is told when such a look finds the writes kept ("O  ORÇAMENTO  FOI
  // SALVO  COMO  PEDIDO Nº 12"); "O  REGISTRO  FOI  GRAVADO" (or "EXCLUÍDO") otherwise.
  void TextoGUARDADO(const QString& Texto) { textoGUARDADO_ = Texto; }
  // Whether Confirmar told the user what became of the writes (after such a look), or
  // that it will be told once the connection is made again.
  bool Avisou() const { return avisou_; }
  // Called with what was found when the look had to wait for the connection to be made
  // again (Confirmar gave false then): whether the writes were kept.
  void DepoisDAconferencia(std::function<void(bool Guardou)> Depois) { depois_ = std::move(Depois); }

protected:
  // Over one connection that is no configured server's (Servidor -1).
  TransacaoTABELAS(qint32 Servidor, const QString& Conexao);

private:
  struct Parte {
    qint32 Servidor = -1;
    QString Conexao;
    bool Propria = false;  // begun here; otherwise an outer scope's
    qint64 Transacao = 0;  // the Firebird transaction's number (0: unknown, or another kind)
  };
  std::optional<bool> conferirPERDIDA(const Parte& p);
  void iniciar(qint32 Servidor, const QString& Conexao);
  QString nome(const Parte& p) const;

  QList<Parte> partes_;
  bool iniciada_ = true;
  bool aberta_ = false;
  quint64 marca_ = 0;  // failures counted before the scope (or its action) began
  QString erro_;
  QList<std::pair<qint32, QString>> tabelas_;  // the scope's tables with their servers
  QString conferirTABELA_, conferirUNIVERSAL_, conferirREGISTRO_, conferirALTERADO_, textoGUARDADO_;
  bool conferirEXCLUSAO_ = false;
  EfeitoGRAVACAO efeito_;
  bool avisou_ = false;
  bool recusada_ = false;
  std::function<void(bool)> depois_;
};

// The write scope on one server (or on one connection of its own, such as a copy's
// in-memory database): see TransacaoTABELAS.
class TransacaoSERVIDOR : public TransacaoTABELAS {
public:
  explicit TransacaoSERVIDOR(qint32 NUMdoSERVIDOR) : TransacaoTABELAS(ArrayInteger{NUMdoSERVIDOR}) {}
  explicit TransacaoSERVIDOR(const QString& Conexao) : TransacaoTABELAS(-1, Conexao) {}
};

// ---------------------------------------------------------------------------
// Records held by another transaction.

// How many seconds a write waits for a record another transaction holds before it gives
// up with a lock conflict (a setting; 0 or less waits without limit). Default 5.
extern qint32& EsperaTRAVAsys;
// How many times a save that met another transaction's hold runs in all (rolled back
// and run again between attempts). Default 3.
extern qint32& TentativasTRAVAsys;
// Notes the failure of a statement (Conexao: the connection it ran on, when known);
// rFalhouPORconflito tells whether the last one noted met another transaction's hold (an
// update conflict, a deadlock, a wait that ran out).
void rAnotarFALHAsql(const QSqlError& Erro, const QString& Conexao = QString());
bool rFalhouPORconflito();
void rLimparCONFLITO();
// While set, a statement that met another transaction's hold is not reported by the
// components: the caller tells the user in its own words.
extern bool& ConflitoSEMavisoSYS;

// Structure changes (and writes) on server n that are kept all together or not at all, in
// a transaction of their own: the tables of Reservadas (as the database names them) are
// taken against other workstations' writes as it begins, a wait for what another
// workstation holds (those tables, or a table dropped that another workstation has open)
// gives up after EsperaTRAVAsys seconds as a lock conflict (rFalhouPORconflito), and a
// refusal at its end rolls back all of it. A lost connection is opened again first.
// Failures are noted as every statement's are. On servers of another kind the statements
// run in one transaction of the connection, their waits unbounded.
//
// A commit whose answer was lost (SemRESPOSTA set) may have been kept, or be kept when it
// reaches the server later: what the statements did is read only once its transaction has
// ended there (rEstruturasPERDIDAsTERMINADAS).
bool rExecutarESTRUTURA(qint32 NUMdoSERVIDOR, const QStringList& Comandos, const QStringList& Reservadas = {},
                        bool* SemRESPOSTA = nullptr);
// Whether every transaction of rExecutarESTRUTURA on server n whose commit's answer was
// lost has ended on the server, as the late-commit look of the saves judges it: the
// connection made again, the transaction given a moment, then the attachment this program
// lost ended (so that nothing of it lands afterwards) and its end awaited. True at once
// when there is none; false while one may still be open there (the server does not
// answer, or it would not end): what the tables hold is not known yet.
bool rEstruturasPERDIDAsTERMINADAS(qint32 NUMdoSERVIDOR);

// ---------------------------------------------------------------------------
// A server that does not answer.
//
// A statement that fails because its server's connection is gone (the server stopped or
// cannot be reached, the attachment was ended) marks the server as lost. The next
// statement run on it outside a transaction, or the next transaction begun on it, first
// closes the connection and opens it again with the same settings (rConectarSERVIDOR);
// at most one such try is made per pass of the event loop, so that an action of many
// statements waits for one unreachable server once. A transaction open on the lost
// connection is never carried over to the new one: its writes fail and it is rolled
// back. The user is told once per outage that the database did not answer, naming the
// server, and once that the connection was made again; every later action that does
// nothing meanwhile is told so in a short box (once per pass of the event loop); the
// statements that failed meanwhile go to the log, not to the screen.
//
// A server that answers again but refuses the connection (the log-in not accepted) is
// not re-attached, and neither is one whose database is not the one the connection was
// made to (another file at the same path: its creation time and name, read when the
// connection is made, differ): the user is told why, and the server stays lost.

// Whether the last failure noted was of a lost connection (or of a server that could not
// be reached again).
bool rFalhouPORconexao();
// The server of the last failure noted (-1 when unknown).
qint32 rServidorDAultimaFALHA();
// Whether server n's connection was lost and not made again yet.
bool rServidorPERDIDO(qint32 NUMdoSERVIDOR);
// The connection is usable: it was not lost, or it was opened again now. False (the
// failure noted as a lost connection) while a transaction is open on it, when it cannot
// be opened again (refused, or another database), or when it was tried already in this
// pass of the event loop.
bool rReatarCONEXAO(const QString& Conexao);
// A commit whose answer did not come is looked for once the connection is made again:
// on Firebird by the row versions its transaction wrote in the scope's tables (an
// alteration, an insert, a rewrite of rows), otherwise (and for a delete) by the row the
// caller named (TransacaoTABELAS::ConferirAPOSqueda). While the server stays away the
// user is told that it will be looked for, and the look is made when the connection is
// made again (rReatarCONEXAO), whatever action needs it first: the user is told what was
// kept, and that action does nothing more (its failure is not told again in that pass).
//
// The commit may still reach the server after the program saw the connection go: the
// look is made only once the transaction has ended there. A transaction still open is
// given a moment; then the attachment that lost its connection is ended (which rolls
// back what it has not committed, so that nothing of it can land later), and the look
// waits for its end. A transaction that would still not end leaves the look waiting: the
// user is told it is not known yet, and it is made again at the next action.
// Whether a look is still waiting for server n (its connection, or its transaction's end).
bool rGravacaoAconferir(qint32 NUMdoSERVIDOR);
// Whether the table holds the row of that universal key, asked on its server once the
// connection is made again when it was lost: after a commit whose answer did not come.
enum class LinhaCONFERIDA { Presente, Ausente, Incerta };
LinhaCONFERIDA rConferirLINHA(const QString& Tabela, const QString& Universal, const QString& Registro = QString());
// The server as the settings name it: "SERVIDOR1  ( host/port:path )".
QString rNomeSERVIDORusuario(qint32 NUMdoSERVIDOR);
// The message of a database that did not answer (given Motivo, the database's reason for
// a failure that is not a lost connection: rTextoFALHAdoBANCO), of a later action that
// did nothing while it still does not answer, of a re-attach refused (Motivo: why) and of
// a connection made again.
QString rTextoSEMresposta(qint32 NUMdoSERVIDOR, const QString& Motivo = QString());
QString rTextoAINDAsemRESPOSTA(qint32 NUMdoSERVIDOR);
QString rTextoCONEXAOrecusada(qint32 NUMdoSERVIDOR, const QString& Motivo);
QString rTextoCONEXAOrefeita(qint32 NUMdoSERVIDOR);
// The message of a statement that failed with the connection in place: the table that
// could not be read when known, the server and the database's reason.
QString rTextoFALHAdoBANCO(qint32 NUMdoSERVIDOR, const QString& Motivo, const QString& Tabela = QString());
// Notes the statement of the failure just noted (rAnotarFALHAsql): a select names the
// table that could not be read.
void rAnotarLEITURAdaFALHA(const QString& SQL);
// The table of the last failure noted, when it was a read; empty otherwise.
QString rTabelaDAultimaFALHA();
// What the user is told of writes not kept because a statement they were built on
// failed, with the database's words for it.
QString rTextoFALHAdaACAO();
// The same when what could not be read is known: "OS  REGISTROS  DE  FPAGAR  NÃO  PUDERAM
// SER  LIDOS ..  NADA  FOI  GRAVADO", with the database's words for it.
QString rTextoTABELAilegivel(const QString& Tabela);
// Tells the user that writes were not kept because a statement they were built on
// failed (Texto: rTextoFALHAdaACAO), once per user action; each time outside any.
void rAvisarACAOrecusada(const QString& Texto);
// Tells the user that a statement that had to run did not: for a lost connection the
// whole message once per outage and a short one for each later action; for another
// failure each time, naming the table and the database's reason.
void rAvisarSEMresposta();

// ---------------------------------------------------------------------------
// What follows writes that were kept.
//
// Once a commit is answered the action is done, whatever fails after it: the refresh of
// a list, a reload, the form's steps after the save. While a GravacaoFEITA lives, a
// failure the data layer would tell (a database that does not answer, a statement
// refused) is told once, as what it is: what was done, what could not be done after it
// (the step named by Etapa) and why; never as the action to be tried again.
//
//   GravacaoFEITA feita(QStringLiteral("O  REGISTRO  FOI  SALVO"));
//   feita.Etapa(QStringLiteral("A  LISTA  DE  PESQUISA  NÃO  PÔDE  SER  ATUALIZADA"));
//   RefreshGRID();
class GravacaoFEITA {
public:
  explicit GravacaoFEITA(const QString& Feito);
  ~GravacaoFEITA();
  GravacaoFEITA(const GravacaoFEITA&) = delete;
  GravacaoFEITA& operator=(const GravacaoFEITA&) = delete;
  // What is not done when a failure comes now.
  void Etapa(const QString& NaoFEITO) { etapa_ = NaoFEITO; }

private:
  friend bool rAvisarAPOSgravacao(const QString& Causa, qint32 Servidor);
  QString feito_, etapa_;
  bool avisou_ = false;
};
// Tells a failure (Causa: what failed and why) as one that came after writes that were
// kept, when a GravacaoFEITA is open (once: later ones are only logged); false when none
// is open and the caller tells it as usual. Servidor: the server of a lost connection,
// whose outage counts as told.
bool rAvisarAPOSgravacao(const QString& Causa, qint32 Servidor = -1);

// ---------------------------------------------------------------------------
// Statements prepared inside a transaction are kept until it ends, so that a statement
// run again with other values is not prepared again.

// A kept statement and the number of its markers (-1 until it is prepared).
struct ComandoPREPARADO {
  explicit ComandoPREPARADO(const QSqlDatabase& db);
  QSqlQuery Query;
  qsizetype Marcadores = -1;
  // The types of its parameters on Firebird (read once, when prepared).
  QList<platform::FirebirdParameter> Parametros;
  // The columns of its rows, described at its first run: a prepared statement's columns
  // stay what they were when it was prepared.
  QSqlRecord Colunas;
  bool ColunasLIDAS = false;
};
// The kept statement of that text on the connection (Novo: made now, not prepared yet);
// null outside a transaction. Valid until the transaction ends or the statement is
// dropped.
ComandoPREPARADO* rComandoPREPARADO(const QString& Conexao, const QString& Texto, bool& Novo);
// Drops the kept statement of that text (after a failure).
void rDescartarCOMANDO(const QString& Conexao, const QString& Texto);
