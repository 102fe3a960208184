/*
 * Binds a component to a table and its server, and keeps the dataset slots, filters and
 * transactions that go with that binding. rInicializacao sets both table names, iniDataBASEs picks
 * the server from them, and rSetSERVER passes it to vincularSERVIDOR, which sets TipoTABLEs and
 * connects the matching dataset. Everything later reads that state: TipoTABLEs chooses the slot
 * rDataSET returns and the transaction style, and NUMEROdoSERVIDOR chooses the connection. A
 * server switch arrives through NewSERVERsys and follows the same path from rSetSERVER on.
 * TransacaoCOMPONENTE keeps its own copy of the connection name, so its commit or rollback does
 * not depend on the binding staying put.
 */
#include "data/tqscomum.h"

#include "data/logdados.h"
#include "core/catalogo/catalogo.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "core/texto/texttools.h"
#include "data/comandosql.h"
#include "data/conexoes.h"
#include "data/localizar.h"
#include "data/mensagens.h"
#include "data/perfis.h"
#include "data/tqslibrary.h"
#include "platform/firebird.h"

#include <QRandomGenerator>
#include <QSqlError>

namespace {

// A placeholder item that rNewSERVER appends to its lists, so that first() is valid on an empty
// one; it must not match a real table name.
const QString NaoEXISTE = QStringLiteral("essaTABELAnaoEXISTE");

// The daily-server rule: a daily table goes to the current daily server.
bool tabelaDIARIA(const QString& Tabela) {
  // With ServidorDIARIOsys at 0 or below the rule is off, and a listed table keeps its ordinary
  // server.
  return ServidorDIARIOsys > 0 && rUTILindexOFsemESPACO(Tabela, TabelasDIARIOsys);
}

}  // namespace

TQsCOMUM::TQsCOMUM(QObject* AOwner, const QString& NomeCOMPONENTE)
    : QObject(AOwner), TipoDADOs(TipoDADOsSYS), TipoTABLEs(TipoTABLEsSYS), NOMEdoCOMPONENTE(NomeCOMPONENTE) {
  // The handler captures this and is registered with the component as its owner, which is what the
  // destructor matches to remove it.
  NewSERVERsys.append(TIPOprocedureMETHODintAS2(
      this, [this](qint32 n, const ArrayString& sim, const ArrayString& nao) { rNewSERVER(n, sim, nao); }));
}

TQsCOMUM::~TQsCOMUM() {
  // No later server switch may reach a destroyed component.
  NewSERVERsys.removeIf([this](const TIPOprocedureMETHODintAS2& h) { return h.owner() == this; });
}

// Returns the slot itself, by reference, so callers can replace the object in it. The default case
// hands out a shared static that is set to null again on each such call; an object stored there
// would be lost.
TDataSet*& TQsCOMUM::rObjetoDA(TTIPOsTABLEs Biblioteca) {
  static TDataSet* nenhum = nullptr;
  switch (Biblioteca) {
  case IsADO: return ADOQuery;
  case IsBDE: return BDEQuery;
  case IsIBX: return IBXQuery;
  case IsDBX: return DBXQuery;
  case IsZEOS: return zeosQuery;
  case IsIBO: return IBOQuery;
  case IsMDO: return MDOQuery;
  case IsFireDAC: return FDQuery;
  case IsDATAaccess: return daCDS;
  default: nenhum = nullptr; return nenhum;
  }
}

// The callbacks capture this, so the executor must not call them after the component is gone.
// rClose is virtual and runs the closing order of the concrete component.
void TQsCOMUM::ligarEXECUTOR(TQsLIBRARY& Executor) {
  Executor.rFieldEXISTs = TIPOfunctionBOOresultSTR(this, [this](const QString& c) { return rFieldEXISTs(c); });
  Executor.rSetSERVER = TIPOprocedureMETHODint(this, [this](qint32 n) { rSetSERVER(n); });
  Executor.rFirst = TIPOprocedureMETHOD(this, [this] { rFirst(); });
  Executor.rClose = TIPOprocedureMETHOD(this, [this] { rClose(); });
  Executor.rOPEN = TIPOprocedureMETHOD(this, [this] { rOpen(); });
}

void TQsCOMUM::criarDATASET(bool Tabela) {
  const PerfilBIBLIOTECA& perfil = rPerfilBIBLIOTECA(TipoTABLEs);
  if (!perfil.TemDATASET) return;
  TDataSet*& slot = rObjetoDA(TipoTABLEs);
  delete slot;
  slot = new TDataSet(QString::fromLatin1(Tabela ? perfil.ClasseTABELA : perfil.ClasseQUERY), this);
  // A recorded server number may lie outside the list; the new dataset then stays without a
  // connection until a later binding gives it one.
  if (NUMEROdoSERVIDOR >= 0 && NUMEROdoSERVIDOR < ServidoresSYS.size())
    slot->SetConnection(rNomeCONEXAO(NUMEROdoSERVIDOR));
}

bool TQsCOMUM::refrescarDATASET() {
  try {
    TDataSet* d = rDataSET();
    if (!d) return false;
    d->Refresh();
    return true;
  } catch (...) {
    return false;
  }
}

// The second refresh's result is dropped on purpose of the contract: callers get true even when
// both attempts fail, so true does not prove that the rows are fresh.
bool TQsCOMUM::refrescarDEnovo() {
  if (!rRefreshDADOs()) {
    rFirst();
    rRefreshDADOs();
  }
  return true;
}

void TQsCOMUM::apontarEXECUTOR(TQsLIBRARY& Executor) const {
  Executor.NOMEdaTABELAsys = NOMEdaTABELAsys;
  Executor.NOMEdaTABELA = NOMEdaTABELA;
  Executor.TipoTABLEs = TipoTABLEs;
  Executor.TipoDADOs = TipoDADOs;
}

// ---------------------------------------------------------------------------
// Binding

void TQsCOMUM::rInicializacao() { rInicializacao(NOMEdaTABELAsys, NOMEdaTABELAsys); }

void TQsCOMUM::rInicializacao(const QString& NomeTABELAsys) { rInicializacao(NomeTABELAsys, NomeTABELAsys); }

void TQsCOMUM::rInicializacao(const QString& NomeTABELAsys, const QString& TMPouSYS) {
  // Both names must be set before iniDataBASEs, because the daily-table checks on the way to the
  // server read them from the fields.
  NOMEdaTABELAsys = NomeTABELAsys;
  NOMEdaTABELA = TMPouSYS;
  const qint32 numero = rUTILindexTABELA(NOMEdaTABELAsys);
  if (NOMEdaTABELAsys == NOMEdaTABELA || rUTILigual(NOMEdaTABELAsys, NOMEdaTABELA)) {
    iniDataBASEs(false, numero);
  } else {
    iniDataBASEs(true, numero);
    TipoDADOs = TipoDADOsLOCALsys;
  }
  // Stored only after the binding: while iniDataBASEs runs, this field still holds the previous
  // table's number, and the new one travels as the argument.
  NUMEROdaTABELAsys = numero;
}

void TQsCOMUM::rIniDataBASEs(bool IsTemp) { iniDataBASEs(IsTemp, rUTILindexTABELA(NOMEdaTABELAsys)); }

// The datasets are closed first, while TipoTABLEs and the connections are still those of the old
// binding. A negative n means the catalogue lacks the table, which leaves the company's server as
// the choice.
void TQsCOMUM::iniDataBASEs(bool IsTemp, qint32 n) {
  rClose();
  if (IsTemp) {
    DataBASEs = {0};
    rSetSERVER(0);
    return;
  }
  qint32 servidor = ServidorEMPRESAsys;
  if (n >= 0) {
    // This writes to the shared catalogue entry, so other code that reads the table's server there
    // sees the daily server as well.
    if (tabelaDIARIA(NOMEdaTABELAsys)) TabelasSYS[n].nSERVIDOR = ServidorDIARIOsys;
    servidor = TabelasSYS[n].nSERVIDOR;
  }
  DataBASEs = {servidor};
  rSetSERVER(servidor);
}

void TQsCOMUM::rSetSERVER(qint32 NUMdoSERVIDOR) {
  // The physical name decides here, whereas iniDataBASEs checks the catalogue name. A temporary
  // copy therefore stays on server 0 unless its own name is in the daily list.
  if (tabelaDIARIA(NOMEdaTABELA)) NUMdoSERVIDOR = ServidorDIARIOsys;
  vincularSERVIDOR(NUMdoSERVIDOR);
}

void TQsCOMUM::vincularSERVIDOR(qint32 NUMdoSERVIDOR) {
  NUMEROdoSERVIDOR = NUMdoSERVIDOR;
  // TipoTABLEs and the dataset's connection stay those of the previous server when the number is
  // out of range, although NUMEROdoSERVIDOR has already changed.
  if (NUMdoSERVIDOR < 0 || NUMdoSERVIDOR >= ServidoresSYS.size()) return;
  TipoTABLEs = ServidoresSYS[NUMdoSERVIDOR].TipoTABLEs;
  const PerfilBIBLIOTECA& perfil = rPerfilBIBLIOTECA(TipoTABLEs);
  if (!perfil.TemDATASET) return;
  TDataSet*& slot = rObjetoDA(TipoTABLEs);
  // criarAOvincular may leave the slot empty, hence the second test of the slot before connecting
  // it.
  if (!slot) criarAOvincular(perfil);
  if (slot) slot->SetConnection(rNomeCONEXAO(NUMdoSERVIDOR));
}

void TQsCOMUM::rNewSERVER(qint32 NUMdoSERVIDOR, const ArrayString& TABLEsSERVERsim,
                          const ArrayString& TABLEsSERVERnao) {
  if (TABLEsSERVERsim.isEmpty() && TABLEsSERVERnao.isEmpty()) {
    rNewSERVER(NUMdoSERVIDOR);
    return;
  }
  ArrayString sim = TABLEsSERVERsim, nao = TABLEsSERVERnao;
  // Example: a "yes" list {A} and an empty "no" list become {A, placeholder} and {placeholder}.
  // The second then counts as no list, so only table A moves; without that, every table absent
  // from the empty list would move too.
  sim << NaoEXISTE;
  nao << NaoEXISTE;
  if (rUTILigual(sim.first(), VAZIOsys) && rUTILigual(nao.first(), VAZIOsys)) {
    rNewSERVER(NUMdoSERVIDOR);
    return;
  }
  const auto lista = [](const ArrayString& l) {
    return !rUTILigual(l.first(), VAZIOsys) && !rUTILigual(l.first(), NaoEXISTE);
  };
  if (lista(sim) && rUTILindexOFsemESPACO(NOMEdaTABELAsys, sim)) rNewSERVER(NUMdoSERVIDOR);
  // With "VAZIO" as the "yes" list and {B} as the "no" list, table A moves and table B stays.
  if (lista(nao) && !rUTILindexOFsemESPACO(NOMEdaTABELAsys, nao)) rNewSERVER(NUMdoSERVIDOR);
}

void TQsCOMUM::rNewSERVER(qint32 NUMdoSERVIDOR) {
  // rSetSERVER applies the same rule, but DataBASEs is filled before that call; without this line
  // it would record the requested server while the datasets went to the daily one.
  if (tabelaDIARIA(NOMEdaTABELA)) NUMdoSERVIDOR = ServidorDIARIOsys;
  for (qint32& s : DataBASEs)
    if (s != 0) s = NUMdoSERVIDOR;
  rSetSERVER(NUMdoSERVIDOR);
}

// ---------------------------------------------------------------------------
// Statements

bool TQsCOMUM::rExecSQL(const QString& SQL) { return rExecSQL(SQL, VazioSYS, true); }
bool TQsCOMUM::rExecSQL(const QString& SQL, const ArrayString& ContemParam) { return rExecSQL(SQL, ContemParam, true); }
bool TQsCOMUM::rExecSQL(const QString& SQL, bool ExibirMENSAGEM) { return rExecSQL(SQL, VazioSYS, ExibirMENSAGEM); }

void TQsCOMUM::rIniQuery(const QString& SQL) { rExecSQL(SQL, VazioSYS, true); }
void TQsCOMUM::rIniQuery(const QString& SQL, const ArrayString& ContemParam) { rExecSQL(SQL, ContemParam, true); }
void TQsCOMUM::rIniQuery(const ArrayString& INFOLocate) { rFiltro(INFOLocate); }

void TQsCOMUM::rFiltro(const ArrayString& INFOLocate) {
  ArrayString campos, valores;
  rParesINFOLocate(INFOLocate, campos, valores);
  filtrar(campos, valores);
}

void TQsCOMUM::filtrar(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs) {
  // Field names become part of the statement text, while the values travel separately as
  // parameters. That is why only the names and the table go through nomesVALIDOs before the
  // statement runs.
  const QString sql = QStringLiteral("Select * From ") + NOMEdaTABELA + rUTILwhereParams(CAMPOs, true);
  if (!nomesVALIDOs(sql, CAMPOs)) {
    // Nothing of an earlier result may pass for this one.
    rClose();
    return;
  }
  rExecSQL(sql, CONTEUDOs, true);
}

bool TQsCOMUM::nomesVALIDOs(const QString& SQL, const ArrayString& Nomes) const {
  QStringList invalidos;
  if (!rNomeSQLvalido(NOMEdaTABELA.trimmed())) invalidos << NOMEdaTABELA;
  for (const QString& n : Nomes) {
    // simplified() collapses runs of spaces, so "NOME   desc" gives two parts and passes as a
    // field with a direction, while "NOME X" is refused. Bad names are gathered so that one
    // message lists them together.
    QStringList partes = n.simplified().split(u' ');
    const bool direcao = partes.size() == 2 && (partes[1].compare(QLatin1String("ASC"), Qt::CaseInsensitive) == 0 ||
                                                partes[1].compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0);
    if ((partes.size() != 1 && !direcao) || !rNomeSQLvalido(partes[0])) invalidos << n;
  }
  if (invalidos.isEmpty()) return true;
  rAvisarFALHAcomando(true, SQL, QStringLiteral("nome inválido: ") + invalidos.join(QStringLiteral(", ")));
  return false;
}

void TQsCOMUM::rResetPARAMETERS(const ArrayString& Campos, const ArrayString& Conteudo) {
  ArrayString campos = Campos, valores = Conteudo;
  ArrayInteger removidos;
  // Fields and values are paired by position, so the positions dropped from the fields must be
  // dropped from the values too. If the statement names A and C out of A, B, C, index 1 goes and
  // the values 10, 20, 30 become 10, 30.
  rUTILfiltrarPALAVRAs(campos, SQLatual, removidos);
  rUTILremoverIndices(valores, removidos);
  // A copy is passed because rExecSQL takes the text by reference and SQLatual is the field that
  // records the last statement.
  rExecSQL(QString(SQLatual), valores, true);
  rRefresh();
}

// ---------------------------------------------------------------------------
// Transactions

qint32 TQsCOMUM::rBeginTRANSACAO() {
  // In block mode the statements are gathered rather than run, so there is nothing to begin; -1
  // here means no level, not an error.
  if (IsBLOCOsys) return -1;
  const QString conexao = rNomeCONEXAO(NUMEROdoSERVIDOR);
  switch (rPerfilBIBLIOTECA(TipoTABLEs).Transacao) {
  case EstiloTRANSACAO::Nenhum: return -1;
  case EstiloTRANSACAO::ComDESCRITOR:
    // The descriptor is a random eight-digit number from 10000000 to 99999999, since the upper
    // bound is exclusive. It is written to the shared server entry, so each new begin on that
    // server replaces it.
    if (NUMEROdoSERVIDOR >= 0 && NUMEROdoSERVIDOR < ServidoresSYS.size())
      ServidoresSYS[NUMEROdoSERVIDOR].SQLTransacao =
          QString::number(QRandomGenerator::global()->bounded(10000000, 100000000));
    if (rEmTRANSACAO(conexao)) rCommitTRANSACAO();
    rIniciarTRANSACAO(conexao);
    return -1;
  case EstiloTRANSACAO::Simples:
    if (rEmTRANSACAO(conexao)) rCommitTRANSACAO();
    rIniciarTRANSACAO(conexao);
    return -1;
  case EstiloTRANSACAO::ComNIVEL:
    if (rEmTRANSACAO(conexao)) rCommitTRANSACAO();
    // A begin never nests: the new transaction is the only one, level 1.
    return rIniciarTRANSACAO(conexao) ? 1 : -1;
  }
  return -1;
}

void TQsCOMUM::rCommitTRANSACAO() {
  if (IsBLOCOsys || rPerfilBIBLIOTECA(TipoTABLEs).Transacao == EstiloTRANSACAO::Nenhum) return;
  rConfirmarTRANSACAO(rNomeCONEXAO(NUMEROdoSERVIDOR));
}

void TQsCOMUM::rRollBackTRANSACAO() {
  if (IsBLOCOsys || rPerfilBIBLIOTECA(TipoTABLEs).Transacao == EstiloTRANSACAO::Nenhum) return;
  rDesfazerTRANSACAO(rNomeCONEXAO(NUMEROdoSERVIDOR));
}

// The connection name is copied before anything begins, and aberta_ is set from the connection's
// real state afterwards, so a begin that failed leaves nothing to commit or undo.
TransacaoCOMPONENTE::TransacaoCOMPONENTE(TQsCOMUM& Componente)
    : conexao_(rNomeCONEXAO(Componente.NUMEROdoSERVIDOR)), marca_(AcaoDADOS::Marca()) {
  const PerfilBIBLIOTECA& perfil = rPerfilBIBLIOTECA(Componente.TipoTABLEs);
  Componente.rBeginTRANSACAO();
  // Only what the component itself began is committed or rolled back here (the same
  // connection even when a statement moved the component to another server).
  aberta_ = !IsBLOCOsys && perfil.Transacao != EstiloTRANSACAO::Nenhum && rEmTRANSACAO(conexao_);
  // A library that begins none still writes on the connection: the transaction is begun
  // on it here, so that a write made on a failed read can be undone.
  if (!IsBLOCOsys && perfil.Transacao == EstiloTRANSACAO::Nenhum && perfil.TemDATASET)
    aberta_ = rEmTRANSACAO(conexao_) || rIniciarTRANSACAO(conexao_);
}

// Does nothing after a successful Confirmar or an earlier Desfazer, since both clear aberta_.
TransacaoCOMPONENTE::~TransacaoCOMPONENTE() { Desfazer(); }

bool TransacaoCOMPONENTE::Confirmar() {
  // Tested before aberta_, so a failed read is refused even when this object holds no open
  // transaction.
  if (rFalhouDESDE(marca_)) {
    // What the write was built on could not be read: nothing of it is kept.
    Desfazer();
    recusada_ = true;
    erro_ = rTextoFALHAdaACAO();
    // A server that does not answer is told as that (once per outage).
    if (rFalhouPORconexao())
      rAvisarSEMresposta();
    else
      rAvisarACAOrecusada(erro_);
    return false;
  }
  if (!aberta_) return true;
  // Goes straight to the connection: rCommitTRANSACAO would do nothing for a library of style
  // Nenhum, whose transaction the constructor began itself.
  if (rConfirmarTRANSACAO(conexao_)) {
    aberta_ = false;
    return true;
  }
  // The error is read before Desfazer, because the rollback uses the same connection and could
  // replace it. The false argument keeps Qt from opening a closed connection just to ask.
  const QSqlError erro = QSqlDatabase::database(conexao_, false).lastError();
  rAnotarFALHAsql(erro, conexao_);
  erro_ = platform::firebirdErrorText(erro);
  Desfazer();
  return false;
}

void TransacaoCOMPONENTE::Desfazer() {
  if (!aberta_) return;
  // Cleared before the rollback, so a second call, such as the one from the destructor, cannot
  // roll back again.
  aberta_ = false;
  rDesfazerTRANSACAO(conexao_);
}

// ---------------------------------------------------------------------------
// State of the dataset

TDataSet* TQsCOMUM::rDataSET() { return rPerfilBIBLIOTECA(TipoTABLEs).TemDATASET ? rObjetoDA(TipoTABLEs) : nullptr; }

TDataSource* TQsCOMUM::DATAsourceQUERY() {
  if (!QUERYdataSOURCE) {
    // The component is the parent and frees the source. The dataset is attached only on this first
    // call; a later change of library does not re-attach it here.
    QUERYdataSOURCE = new TDataSource(this);
    QUERYdataSOURCE->SetDataSet(rDataSET());
  }
  return QUERYdataSOURCE;
}

void TQsCOMUM::rOpen() {
  if (TDataSet* d = rDataSET()) d->Open();
}

void TQsCOMUM::fecharDATASETs(const QList<TTIPOsTABLEs>& Ordem) {
  // The second pass retries a dataset that is still active after the first, for instance because
  // its Close raised; those already closed are skipped.
  for (int passo = 0; passo < 2; ++passo) {
    for (TTIPOsTABLEs b : Ordem) {
      TDataSet* d = rObjetoDA(b);
      if (!d || !d->Active()) continue;
      try {
        d->Close();
      } catch (...) {
        // The failure is only logged, so one dataset that cannot close does not keep the rest of
        // the list open.
        rUTILlogFALHA(lcDados, QStringLiteral("fechar o conjunto de dados de ") + NOMEdaTABELA);
      }
    }
  }
}

bool TQsCOMUM::rIsOpen() {
  const TDataSet* d = rDataSET();
  return d && d->Active();
}

bool TQsCOMUM::rNotOpen() { return !rIsOpen(); }

QString TQsCOMUM::rGetSQLText() {
  const TDataSet* d = rDataSET();
  if (!d || !rPerfilBIBLIOTECA(TipoTABLEs).TextoSQLvisivel) return QString();
  return d->SQL;
}

bool TQsCOMUM::rMesmaTabela(const QString& Tabela) { return rMesmaTabela(Tabela, NOMEdaTABELA); }

bool TQsCOMUM::rMesmaTabela(const QString& TabelaUM, const QString& TabelaDOIS) {
  // Both names get the extension of this component's TipoDADOs, so a name given with and without
  // it can be compared, and letter case does not matter.
  return rUTILmaiusculo(rUTILnomeTABELAext(TabelaUM, TipoDADOs)) ==
         rUTILmaiusculo(rUTILnomeTABELAext(TabelaDOIS, TipoDADOs));
}
