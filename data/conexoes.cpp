#include "data/conexoes.h"
#include "data/comandosql.h"
#include "data/duplicidade.h"
#include "core/estado/eventosusuario.h"

#include "core/catalogo/catalogo.h"
#include "core/estado/fechamentos.h"
#include "core/estado/state.h"
#include "core/mensagens/caixas.h"
#include "core/texto/sqltext.h"
#include "data/estado.h"
#include "data/logdados.h"
#include "data/mensagens.h"
#include "data/perfis.h"
#include "platform/firebird.h"
#include "platform/firebirdestacoes.h"
#include "platform/machine.h"
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <map>
#include <memory>

// The user's actions open, the events the application object opened included.
static const QList<QuadroACAO>& acoesABERTAs();

namespace {

bool falhar(QString* erro, const QString& texto) {
  if (erro) *erro = texto;
  return false;
}

// The transactions started here, by connection name, with what a two-phase commit needs
// of each.
QHash<QString, platform::FirebirdTransaction>& transacoes() {
  static QHash<QString, platform::FirebirdTransaction> t;
  return t;
}

// The joint transactions open, by connection name: whether a write inside failed.
QHash<QString, bool>& conjuntas() {
  static QHash<QString, bool> c;
  return c;
}

// The statements kept for the open transaction of each connection, by text.
constexpr qsizetype MaximoPREPARADOs = 64;
std::map<QString, std::map<QString, std::unique_ptr<ComandoPREPARADO>>>& preparados() {
  static std::map<QString, std::map<QString, std::unique_ptr<ComandoPREPARADO>>> p;
  return p;
}
void descartarPREPARADOs(const QString& conexao) { preparados().erase(conexao); }

// Whether a column exists, by "server|TABLE|COLUMN", and the last answer given.
QHash<QString, bool>& colunas() {
  static QHash<QString, bool> c;
  return c;
}
struct UltimaCOLUNA {
  qint32 Servidor = -1;
  QString Tabela;
  QString Coluna;
  bool Existe = false;
};
UltimaCOLUNA& ultimaCOLUNA() {
  static UltimaCOLUNA u;
  return u;
}

// The columns of the selects each connection ran, by the engine's description of them.
constexpr qsizetype MaximoREGISTROs = 512;
std::map<QString, QHash<QByteArray, QSqlRecord>>& registros() {
  static std::map<QString, QHash<QByteArray, QSqlRecord>> r;
  return r;
}

// The close registered for each server this layer connected, by server number.
QHash<qint32, qint64>& fechamentos() {
  static QHash<qint32, qint64> f;
  return f;
}

bool hostLOCAL(const QString& host) {
  const QString h = host.trimmed();
  return h.isEmpty() || h.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
         h == QLatin1String("127.0.0.1") || h == QLatin1String("::1") ||
         h.compare(platform::computerName(), Qt::CaseInsensitive) == 0;
}

// The host a remote database is reached on; empty for an embedded one.
QString hostDOservidor(const REGservidores& s) {
  const QString host = s.Servidor.trimmed().isEmpty() ? s.IPnet.trimmed() : s.Servidor.trimmed();
  return hostLOCAL(host) ? QString() : host;
}

void anotarCONEXAO(REGservidores& s, const QString& nome) {
  switch (rPerfilBIBLIOTECA(s.TipoTABLEs).Conexao) {
  case CampoCONEXAO::ADOConeccao: s.ADOConeccao = nome; break;
  case CampoCONEXAO::Data_BASE:
    s.Data_BASE = nome;
    s.MDOdataBASE = nome;
    break;
  case CampoCONEXAO::SQLConeccao: s.SQLConeccao = nome; break;
  case CampoCONEXAO::zeosConeccao: s.zeosConeccao = nome; break;
  case CampoCONEXAO::FDConeccao: s.FDConeccao = nome; break;
  case CampoCONEXAO::Nenhum: break;
  }
}

// What tells one database from another file put later at the same path: its creation
// time and its file name as the engine gives them; empty when they cannot be read.
QString identidadeDObanco(const QString& nome) {
  const QSqlDatabase db = QSqlDatabase::database(nome, false);
  if (!db.isOpen() || db.driverName() != QLatin1String("QIBASE")) return QString();
  QSqlQuery q(db);
  if (!q.exec(QStringLiteral("SELECT MON$CREATION_DATE, RDB$GET_CONTEXT('SYSTEM', 'DB_NAME') FROM MON$DATABASE")) ||
      !q.next())
    return QString();
  const QString r = q.value(0).toDateTime().toString(Qt::ISODateWithMs) + u'|' + q.value(1).toString().trimmed();
  q.finish();
  return r;
}

// The identity of each server's database when its connection was made, by server number.
QHash<qint32, QString>& identidades() {
  static QHash<qint32, QString> i;
  return i;
}

// A lost connection that could not be made again for a reason other than the network
// (the log-in refused, another database at the path): the reason, by server number, and
// whether the user was told it.
struct RecusaREATAR {
  QString Motivo;
  bool Avisada = false;
};
QHash<qint32, RecusaREATAR>& recusas() {
  static QHash<qint32, RecusaREATAR> r;
  return r;
}

// Whether the user was told in this pass of the event loop that an action did nothing for
// a server that does not answer: one click, one box.
bool avisadoNAPASSAGEM = false;
void marcarPASSAGEM() {
  avisadoNAPASSAGEM = true;
  if (QCoreApplication::instance())
    QTimer::singleShot(0, QCoreApplication::instance(), [] { avisadoNAPASSAGEM = false; });
}

// A commit whose answer was lost while its server stayed away: looked for once the
// connection is made again.
struct GravacaoPERDIDA {
  qint32 Servidor = -1;
  qint64 Transacao = 0;                 // the Firebird transaction's number; 0: unknown
  QStringList Tabelas;                  // the scope's tables on that server, as the program names them
  QString Tabela, Universal, Registro;  // the row the caller named
  bool Exclusao = false;
  QString Alterado;       // the universal key of the record the writes changed
  QString Guardado;       // what is told when the writes were kept (empty: the usual words)
  EfeitoGRAVACAO Efeito;  // what the writes do to the tables, when they are judged by it
  std::function<void(bool)> Depois;
};
QList<GravacaoPERDIDA>& gravacoesPERDIDAs() {
  static QList<GravacaoPERDIDA> g;
  return g;
}
// The server whose looks told the user in this pass of the event loop what they found
// (-1: none): the action that made its connection again does nothing more on it in that
// pass, and says nothing more.
qint32 conferidoNAPASSAGEM = -1;
// While looks are made (their own statements need the connection, not another look).
bool conferindo = false;
// A look still waiting on a connected server (its transaction would not end) is made
// again at most once per pass of the event loop.
bool conferirTENTADO = false;

// What a look found of a commit whose answer was lost.
enum class Conferida {
  Guardada,     // the writes are stored
  NaoGUARDADA,  // nothing of them is
  Incerta,      // not known yet: the server does not answer, or its transaction is still open
  OutraESTACAO  // the record was saved again by another workstation since
};

// The GravacaoFEITA open, innermost last.
QList<GravacaoFEITA*>& gravacoesFEITAs() {
  static QList<GravacaoFEITA*> g;
  return g;
}

// The table of the last read that failed, with the failure it belongs to.
struct LeituraFALHOU {
  quint64 Marca = 0;
  QString Motivo;
  QString Tabela;
};
LeituraFALHOU& leituraFALHOU() {
  static LeituraFALHOU l;
  return l;
}

bool abrirFIREBIRD(const QString& nome, const REGservidores& s, QString* erro, QSqlError* erroSQL = nullptr) {
  if (platform::firebirdRoot().isEmpty()) {
    const QString pasta = DirLOCALsys.isEmpty() ? DirSYS : DirLOCALsys;
    if (!platform::prepareFirebird(pasta.isEmpty() ? QDir::tempPath() : pasta, erro)) return false;
  }
  QString banco = rBancoDOservidor(s);
  if (banco.isEmpty()) return falhar(erro, QStringLiteral("Banco de dados não informado"));
  QString host = hostDOservidor(s);
  // A server reached over the internet listens on its own port.
  if (!s.Servidor.trimmed().isEmpty() && !s.IPnet.trimmed().isEmpty())
    host = s.IPnet.trimmed() + QStringLiteral("/3051");
  if (!host.isEmpty()) banco = host + u':' + banco;
  if (!platform::openFirebird(nome, banco, s.UserNAME, s.PassWord, erro, erroSQL)) return false;
  // The workstation's name for the attachment, so that a restore or a repair can say
  // who still uses the database.
  QSqlQuery q(QSqlDatabase::database(nome, false));
  q.prepare(QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION', 'ESTACAO', ?) FROM RDB$DATABASE"));
  q.addBindValue(QStringLiteral("%1 (processo %2)").arg(TerminalSYS).arg(QCoreApplication::applicationPid()));
  q.exec();
  return true;
}

// The driver's error of the last connection of another kind that could not be opened.
QSqlError& erroABERTURA() {
  static QSqlError e;
  return e;
}

bool abrirOUTRO(const QString& nome, const QString& driver, const REGservidores& s, QString* erro) {
  erroABERTURA() = QSqlError();
  QString texto;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(driver, nome);
    if (db.isValid()) {
      const QString banco = rBancoDOservidor(s);
      db.setDatabaseName(banco);
      // A store opened for the first time is made in its folder, which may be new too.
      if (driver == QLatin1String("QSQLITE") && !banco.startsWith(u':') && !banco.isEmpty())
        QDir().mkpath(QFileInfo(banco).absolutePath());
      if (driver != QLatin1String("QSQLITE")) {
        db.setHostName(hostDOservidor(s));
        db.setUserName(s.UserNAME);
        db.setPassword(s.PassWord);
      }
      if (db.open()) return true;
    }
    texto = db.lastError().text().trimmed();
    erroABERTURA() = db.lastError();
  }
  QSqlDatabase::removeDatabase(nome);
  return falhar(erro, texto.isEmpty() ? QStringLiteral("O driver %1 não está disponível").arg(driver) : texto);
}

}  // namespace

QString rNomeCONEXAO(qint32 NUMdoSERVIDOR) {
  // Asked for at every statement: the names of the first servers are made once.
  static const QList<QString> primeiros = [] {
    QList<QString> n;
    for (qint32 i = 0; i < 32; ++i) n << QStringLiteral("kovamarSERVIDOR") + QString::number(i);
    return n;
  }();
  if (NUMdoSERVIDOR >= 0 && NUMdoSERVIDOR < primeiros.size()) return primeiros[NUMdoSERVIDOR];
  return QStringLiteral("kovamarSERVIDOR") + QString::number(NUMdoSERVIDOR);
}

QString rDriverDADOS(TTIPOsDADOs TipoDADOs) {
  switch (TipoDADOs) {
  case IsFireBIRD:
  case IsInterBASE: return QStringLiteral("QIBASE");
  case IsMySQL: return QStringLiteral("QMYSQL");
  case IsPostGreSQL: return QStringLiteral("QPSQL");
  case IsSqLite:
  case IsPARADOX:
  case IsDBF:
  case IsClientDATAset: return QStringLiteral("QSQLITE");
  default: return QStringLiteral("QODBC");
  }
}

bool rBancoLOCAL(TTIPOsDADOs TipoDADOs) { return rDriverDADOS(TipoDADOs) == QLatin1String("QSQLITE"); }

QString rBancoDOservidor(const REGservidores& Servidor) {
  QString banco = Servidor.DataBASEname.trimmed();
  // A Paradox server's tables: one store in its data folder.
  if (banco.isEmpty() && Servidor.TipoDADOs == IsPARADOX && !Servidor.DirDADOS.trimmed().isEmpty())
    banco = platform::withSlash(Servidor.DirDADOS.trimmed()) + QStringLiteral("TabelasPARADOX.db3");
  if (banco.isEmpty() && !Servidor.NOMEdoBDpadrao.trimmed().isEmpty())
    banco = Servidor.DirDADOS.trimmed() + Servidor.NOMEdoBDpadrao.trimmed();
  if (banco.isEmpty() && rBancoLOCAL(Servidor.TipoDADOs)) {
    if (Servidor.TipoDADOs == IsClientDATAset) return QStringLiteral(":memory:");
    banco = (DirLOCALsys.isEmpty() ? DirSYS : DirLOCALsys) + QStringLiteral("TabelasLOCAIs.db3");
  }
  return banco.replace(u'\\', u'/');
}

bool rConectarSERVIDOR(qint32 NUMdoSERVIDOR, QString* Erro) {
  if (NUMdoSERVIDOR < 0 || NUMdoSERVIDOR >= ServidoresSYS.size())
    return falhar(Erro, QStringLiteral("Servidor %1 não configurado").arg(NUMdoSERVIDOR));
  if (rServidorCONECTADO(NUMdoSERVIDOR)) return true;
  rDesconectarBANCO(NUMdoSERVIDOR);
  REGservidores& s = ServidoresSYS[NUMdoSERVIDOR];
  const QString nome = rNomeCONEXAO(NUMdoSERVIDOR);
  const QString driver = rDriverDADOS(s.TipoDADOs);
  const bool ok = driver == QLatin1String("QIBASE") ? abrirFIREBIRD(nome, s, Erro) : abrirOUTRO(nome, driver, s, Erro);
  if (!ok) return false;
  s.NUMEROdoSERVIDOR = NUMdoSERVIDOR;
  anotarCONEXAO(s, nome);
  if (driver == QLatin1String("QIBASE")) identidades().insert(NUMdoSERVIDOR, identidadeDObanco(nome));
  fechamentos().insert(NUMdoSERVIDOR,
                       rUTILregistrarCONEXAO(NUMdoSERVIDOR, [NUMdoSERVIDOR] { rDesconectarBANCO(NUMdoSERVIDOR); }));
  return true;
}

bool rServidorCONECTADO(qint32 NUMdoSERVIDOR) {
  const QString nome = rNomeCONEXAO(NUMdoSERVIDOR);
  return QSqlDatabase::contains(nome) && QSqlDatabase::database(nome, false).isOpen();
}

QSqlDatabase rConexaoSERVIDOR(qint32 NUMdoSERVIDOR) {
  return QSqlDatabase::database(rNomeCONEXAO(NUMdoSERVIDOR), false);
}

namespace {
QString nomeAVULSA(qint32 NUMdoSERVIDOR) { return rNomeCONEXAO(NUMdoSERVIDOR) + QStringLiteral("AVULSA"); }
}  // namespace

QSqlDatabase rConexaoAVULSA(qint32 NUMdoSERVIDOR) {
  if (NUMdoSERVIDOR < 0 || NUMdoSERVIDOR >= ServidoresSYS.size() || !rServidorCONECTADO(NUMdoSERVIDOR))
    return rConexaoSERVIDOR(NUMdoSERVIDOR);
  const REGservidores& s = ServidoresSYS[NUMdoSERVIDOR];
  if (rDriverDADOS(s.TipoDADOs) != QLatin1String("QIBASE")) return rConexaoSERVIDOR(NUMdoSERVIDOR);
  const QString nome = nomeAVULSA(NUMdoSERVIDOR);
  if (QSqlDatabase::contains(nome)) {
    if (QSqlDatabase::database(nome, false).isOpen()) return QSqlDatabase::database(nome, false);
    platform::closeFirebird(nome);
  }
  if (!abrirFIREBIRD(nome, s, nullptr)) return QSqlDatabase();
  return QSqlDatabase::database(nome, false);
}

void rFecharCONEXAOavulsa(qint32 NUMdoSERVIDOR) { platform::closeFirebird(nomeAVULSA(NUMdoSERVIDOR)); }

void rDesconectarBANCO(qint32 NUMdoSERVIDOR) {
  const QString nome = rNomeCONEXAO(NUMdoSERVIDOR);
  rFecharCONEXAOavulsa(NUMdoSERVIDOR);
  identidades().remove(NUMdoSERVIDOR);
  recusas().remove(NUMdoSERVIDOR);
  if (fechamentos().contains(NUMdoSERVIDOR)) rUTILremoverCONEXAO(fechamentos().take(NUMdoSERVIDOR));
  descartarPREPARADOs(nome);
  registros().erase(nome);
  const QString prefixo = QString::number(NUMdoSERVIDOR) + u'|';
  colunas().removeIf([&](const QHash<QString, bool>::iterator& i) { return i.key().startsWith(prefixo); });
  ultimaCOLUNA() = UltimaCOLUNA();
  conjuntas().remove(nome);
  if (!QSqlDatabase::contains(nome)) return;
  {
    QSqlDatabase db = QSqlDatabase::database(nome, false);
    if (transacoes().contains(nome)) db.rollback();
    db.close();
  }
  transacoes().remove(nome);
  QSqlDatabase::removeDatabase(nome);
}

void rDesconectarTODOSbancos() {
  const QList<qint32> servidores = fechamentos().keys();
  for (qint32 n : servidores) rDesconectarBANCO(n);
}

bool rColunaEXISTE(qint32 NUMdoSERVIDOR, const QString& Tabela, const QString& Coluna) {
  // The same question as the last one is answered at once.
  UltimaCOLUNA& u = ultimaCOLUNA();
  if (u.Servidor == NUMdoSERVIDOR && u.Tabela == Tabela && u.Coluna == Coluna) return u.Existe;
  const QString chave =
      QString::number(NUMdoSERVIDOR) + u'|' + Tabela.trimmed().toUpper() + u'|' + Coluna.trimmed().toUpper();
  if (const auto i = colunas().constFind(chave); i != colunas().constEnd()) {
    u = UltimaCOLUNA{NUMdoSERVIDOR, Tabela, Coluna, i.value()};
    return i.value();
  }
  if (!rServidorCONECTADO(NUMdoSERVIDOR)) return false;
  const QSqlDatabase db = rConexaoSERVIDOR(NUMdoSERVIDOR);
  // Firebird keeps unquoted names in upper case.
  const QString tabela = db.driverName() == QLatin1String("QIBASE") ? Tabela.trimmed().toUpper() : Tabela.trimmed();
  const QSqlRecord r = db.record(tabela);
  bool existe = false;
  for (int i = 0; i < r.count() && !existe; ++i)
    existe = r.fieldName(i).compare(Coluna.trimmed(), Qt::CaseInsensitive) == 0;
  colunas().insert(chave, existe);
  return existe;
}

bool rEmTRANSACAO(const QString& Conexao) { return transacoes().contains(Conexao); }

bool rIniciarTRANSACAO(const QString& Conexao) {
  if (conjuntas().contains(Conexao)) return true;
  if (rEmTRANSACAO(Conexao) || !rReatarCONEXAO(Conexao) || !QSqlDatabase::contains(Conexao)) return false;
  QSqlDatabase db = QSqlDatabase::database(Conexao, false);
  platform::FirebirdTransaction t;
  if (!db.isOpen()) return false;
  const quint64 marca = rMarcaFALHAS();
  if (!platform::beginTransaction(db, &t)) {
    rAnotarFALHAsql(db.lastError(), Conexao);
    // A connection found lost only now (the server went away and came back while nothing
    // ran) is opened again at once, and the transaction begun on the new one.
    if (!rFalhouPORconexao() || !rReatarCONEXAO(Conexao)) return false;
    db = QSqlDatabase::database(Conexao, false);
    if (!db.isOpen() || !platform::beginTransaction(db, &t)) {
      rAnotarFALHAsql(db.lastError(), Conexao);
      return false;
    }
    rLimparCONFLITO();
    rFalhaSUPERADA(marca);
  }
  transacoes().insert(Conexao, t);
  return true;
}

bool rConfirmarTRANSACAO(const QString& Conexao) {
  if (conjuntas().contains(Conexao)) return true;
  if (!rEmTRANSACAO(Conexao)) return false;
  descartarPREPARADOs(Conexao);
  QSqlDatabase db = QSqlDatabase::database(Conexao, false);
  const bool ok = db.commit();
  if (ok) transacoes().remove(Conexao);
  return ok;
}

bool rDesfazerTRANSACAO(const QString& Conexao) {
  if (const auto i = conjuntas().find(Conexao); i != conjuntas().end()) {
    i.value() = true;
    return true;
  }
  if (!rEmTRANSACAO(Conexao)) return false;
  descartarPREPARADOs(Conexao);
  QSqlDatabase db = QSqlDatabase::database(Conexao, false);
  const bool ok = db.rollback();
  transacoes().remove(Conexao);
  return ok;
}

bool rIniciarTRANSACAOconjunta(const QString& Conexao) {
  if (conjuntas().contains(Conexao) || !rIniciarTRANSACAO(Conexao)) return false;
  conjuntas().insert(Conexao, false);
  return true;
}

bool rTRANSACAOconjunta(const QString& Conexao) { return conjuntas().contains(Conexao); }

bool rTRANSACAOconjuntaFALHOU(const QString& Conexao) { return conjuntas().value(Conexao); }

void rDesfazerTRANSACAOconjunta(const QString& Conexao) {
  if (!conjuntas().contains(Conexao)) return;
  conjuntas().remove(Conexao);
  rDesfazerTRANSACAO(Conexao);
}

// ---------------------------------------------------------------------------
// TransacaoTABELAS

namespace {

// Commits a connection's open transaction; false, with the database's reason, when the
// commit fails (the transaction is rolled back then).
bool confirmarCONEXAO(const QString& conexao, QString& erro) {
  if (rConfirmarTRANSACAO(conexao)) return true;
  const QSqlError e = QSqlDatabase::database(conexao, false).lastError();
  rAnotarFALHAsql(e, conexao);
  erro = platform::firebirdErrorText(e);
  rDesfazerTRANSACAO(conexao);
  return false;
}

}  // namespace

TransacaoTABELAS::TransacaoTABELAS(const ArrayString& Tabelas) : marca_(AcaoDADOS::Marca()) {
  for (const QString& t : Tabelas) {
    const qint32 s = rUTILservidorDAtabela(t);
    tabelas_ << std::pair{s, t};
    iniciar(s, rNomeCONEXAO(s));
  }
  aberta_ = true;
}

TransacaoTABELAS::TransacaoTABELAS(const ArrayInteger& Servidores) : marca_(AcaoDADOS::Marca()) {
  for (qint32 s : Servidores) iniciar(s, rNomeCONEXAO(s));
  aberta_ = true;
}

TransacaoTABELAS::TransacaoTABELAS(qint32 Servidor, const QString& Conexao) : marca_(AcaoDADOS::Marca()) {
  iniciar(Servidor, Conexao);
  aberta_ = true;
}

TransacaoTABELAS::~TransacaoTABELAS() { Desfazer(); }

void TransacaoTABELAS::iniciar(qint32 Servidor, const QString& Conexao) {
  for (const Parte& p : std::as_const(partes_))
    if (p.Conexao == Conexao) return;
  Parte p{Servidor, Conexao, false};
  if (rTRANSACAOconjunta(Conexao)) {
    partes_ << p;  // an outer scope holds it
    return;
  }
  p.Propria = rIniciarTRANSACAOconjunta(Conexao);
  // The transaction's number tells its row versions from any other's, should the answer
  // of its commit be lost.
  if (p.Propria) p.Transacao = platform::firebirdTransactionId(transacoes().value(Conexao));
  if (!p.Propria) {
    // A server that does not answer is told here, once per outage (and not as another
    // reason when a further table of the scope asks for it again).
    if (rFalhouPORconexao()) {
      if (iniciada_ && erro_.isEmpty()) rAvisarSEMresposta();
    } else if (erro_.isEmpty()) {
      erro_ = QStringLiteral("não foi possível iniciar a transação n") + nome(p);
    }
    iniciada_ = false;
    return;
  }
  partes_ << p;
}

QString TransacaoTABELAS::nome(const Parte& p) const {
  return p.Servidor >= 0 ? QStringLiteral("o servidor %1").arg(p.Servidor) : QStringLiteral("a conexão ") + p.Conexao;
}

bool TransacaoTABELAS::ConfirmarOUavisar(bool Gravou) {
  if (!Gravou) return false;
  if (Confirmar()) return true;
  if (!erro_.isEmpty()) rMenBIGaviso(erro_);
  return false;
}

bool TransacaoTABELAS::Confirmar() {
  if (!aberta_) return false;
  bool ok = iniciada_;
  for (const Parte& p : std::as_const(partes_))
    if (rTRANSACAOconjuntaFALHOU(p.Conexao)) {
      ok = false;
      erro_.clear();  // the failed write has told the user
    }
  if (ok && rFalhouDESDE(marca_)) {
    // Something the writes were built on could not be read: nothing of them is kept.
    ok = false;
    recusada_ = true;
    erro_ = rTextoFALHAdaACAO();
  }
  if (!ok) {
    Desfazer();
    return false;
  }
  aberta_ = false;
  // What is begun here is committed here; the writes on an outer scope's servers stay
  // with it.
  QList<Parte> proprias;
  for (const Parte& p : std::as_const(partes_))
    if (p.Propria) proprias << p;
  partes_.clear();
  for (const Parte& p : proprias) conjuntas().remove(p.Conexao);
  const auto desfazer = [](const QList<Parte>& lista) {
    for (const Parte& p : lista) rDesfazerTRANSACAO(p.Conexao);
  };

  // First phase: every server that can prepares.
  QList<Parte> preparadas, outras;
  for (const Parte& p : proprias) {
    const platform::FirebirdTransaction t = transacoes().value(p.Conexao);
    if (proprias.size() < 2 || !t.handle) {
      outras << p;
      continue;
    }
    descartarPREPARADOs(p.Conexao);
    QString motivo;
    if (!platform::prepareFirebirdTransaction(t, &motivo)) {
      desfazer(proprias);
      erro_ = nome(p) + QStringLiteral(" recusou a gravação: ") + motivo;
      return false;
    }
    preparadas << p;
  }
  // Second phase: the others one after the other, then the prepared ones.
  QStringList gravaram;
  const QList<Parte> ordem = outras + preparadas;
  for (qsizetype i = 0; i < ordem.size(); ++i) {
    QString motivo;
    if (confirmarCONEXAO(ordem[i].Conexao, motivo)) {
      gravaram << u'n' + nome(ordem[i]);
      continue;
    }
    desfazer(ordem.mid(i + 1));
    // The commit's answer was lost: it may have been kept. Looked for once the
    // connection is back, the user hears which (now, or when it is made again).
    if (gravaram.isEmpty() && ordem.size() == 1 && rFalhouPORconexao())
      if (const std::optional<bool> guardou = conferirPERDIDA(ordem[i])) {
        erro_.clear();
        return *guardou;
      }
    if (gravaram.isEmpty() && rFalhouPORconexao()) {
      // The server did not answer: told as that, once per outage.
      rAvisarSEMresposta();
      erro_.clear();
      return false;
    }
    erro_ = nome(ordem[i]) + QStringLiteral(" recusou a gravação: ") + motivo;
    if (!gravaram.isEmpty()) {
      QStringList perdidas;
      for (const Parte& p : ordem.mid(i)) perdidas << u'n' + nome(p);
      erro_ = QStringLiteral("GRAVAÇÃO  INCOMPLETA:  ficou gravado o que foi escrito %1;  nada foi gravado %2  (%3)")
                  .arg(gravaram.join(QStringLiteral(", ")), perdidas.join(QStringLiteral(", ")), erro_);
    }
    return false;
  }
  return true;
}

void TransacaoTABELAS::ConferirAPOSqueda(const QString& Tabela, const QString& Universal, bool Exclusao,
                                         const QString& Registro) {
  conferirTABELA_ = Universal.trimmed().isEmpty() ? QString() : Tabela;
  conferirUNIVERSAL_ = Universal.trimmed();
  conferirREGISTRO_ = Registro.trimmed();
  conferirEXCLUSAO_ = Exclusao;
}

namespace {

// How long a transaction still open on the server after its commit's answer was lost is
// given to end by itself (its commit may be on its way), and how long its attachment, once
// ended, is given to go.
constexpr int EsperaCOMMITms = 1500;
constexpr int EsperaFIMms = 5000;

// Whether the transaction is still open on the server, as its monitoring tables tell
// (a new snapshot each time; they may still show it open a moment after its commit);
// nullopt when that cannot be read.
std::optional<bool> transacaoABERTA(const QString& conexao, qint64 Transacao, qint64* Anexo = nullptr) {
  QSqlQuery q(QSqlDatabase::database(conexao, false));
  q.setForwardOnly(true);
  q.prepare(QStringLiteral("SELECT MON$ATTACHMENT_ID FROM MON$TRANSACTIONS WHERE MON$TRANSACTION_ID = ?"));
  q.addBindValue(Transacao);
  if (!q.exec()) {
    rAnotarFALHAsql(q.lastError(), conexao);
    return std::nullopt;
  }
  if (!q.next()) return false;
  if (Anexo) *Anexo = q.value(0).toLongLong();
  return true;
}

// What is stored now of the writes of a commit whose answer was lost: a row version its
// transaction wrote is there, or their effect is read back, or the row the caller named
// is (is gone, for a delete). Incerta when the look fails. A record the writes changed
// whose rows hold a later version than theirs, and none of theirs, was saved again by
// another workstation; so were tables whose effect reads neither as before nor as kept.
Conferida olharGRAVACAO(const GravacaoPERDIDA& g, const QString& conexao, bool firebird) {
  const QSqlDatabase db = QSqlDatabase::database(conexao, false);
  static const QRegularExpression identificador(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
  // The table's name comes from the program's declarations; anything else is not asked.
  const auto nomeSQL = [](const QString& t) {
    const QString nome = rUTILtabelaDoSQL(t).trimmed();
    return identificador.match(nome).hasMatch() ? nome : QString();
  };
  if (firebird) {
    for (const QString& t : g.Tabelas) {
      const QString nome = nomeSQL(t);
      if (nome.isEmpty()) continue;
      QSqlQuery q(db);
      q.setForwardOnly(true);
      q.prepare(QStringLiteral("SELECT FIRST 1 1 FROM %1 WHERE RDB$RECORD_VERSION = ?").arg(nome));
      q.addBindValue(g.Transacao);
      if (!q.exec()) {
        rAnotarFALHAsql(q.lastError(), conexao);
        return Conferida::Incerta;
      }
      if (q.next()) return Conferida::Guardada;
    }
  }
  if (g.Efeito.Ler) {
    // The tables read back: what the writes make, what was there before them, or
    // something else (another workstation changed them since).
    const std::optional<QStringList> lido = g.Efeito.Ler();
    if (!lido) return Conferida::Incerta;
    // A change whose value is not known beforehand is no mark of these writes: another
    // workstation's write makes one just as well. Only a row version of their own (looked
    // for above) tells them kept; tables that moved otherwise are not known.
    if (g.Efeito.Mudanca) return *lido == g.Efeito.Antes ? Conferida::NaoGUARDADA : Conferida::OutraESTACAO;
    if (*lido == g.Efeito.Esperado) return Conferida::Guardada;
    return *lido == g.Efeito.Antes ? Conferida::NaoGUARDADA : Conferida::OutraESTACAO;
  }
  if (!g.Tabela.isEmpty()) {
    const LinhaCONFERIDA l = rConferirLINHA(g.Tabela, g.Universal, g.Registro);
    if (l == LinhaCONFERIDA::Incerta) return Conferida::Incerta;
    return (l == LinhaCONFERIDA::Presente) != g.Exclusao ? Conferida::Guardada : Conferida::NaoGUARDADA;
  }
  if (firebird && !g.Alterado.isEmpty()) {
    // A later transaction wrote the record's rows: another workstation's save, after this
    // one was kept or after it was not.
    for (const QString& t : g.Tabelas) {
      const QString nome = nomeSQL(t);
      if (nome.isEmpty() || !rColunaEXISTE(g.Servidor, nome, QStringLiteral("IdentificadorUNIVERSAL"))) continue;
      QSqlQuery q(db);
      q.setForwardOnly(true);
      q.prepare(QStringLiteral("SELECT FIRST 1 1 FROM %1 WHERE IDENTIFICADORUNIVERSAL = ? AND RDB$RECORD_VERSION > ?")
                    .arg(nome));
      q.addBindValue(g.Alterado);
      q.addBindValue(g.Transacao);
      if (!q.exec()) {
        rAnotarFALHAsql(q.lastError(), conexao);
        return Conferida::Incerta;
      }
      if (q.next()) return Conferida::OutraESTACAO;
    }
  }
  // Nothing of the transaction is in the tables it wrote.
  return firebird && !g.Tabelas.isEmpty() ? Conferida::NaoGUARDADA : Conferida::Incerta;
}

// Where a transaction whose commit's answer was lost stands on the server.
enum class FimPERDIDA {
  Terminada,  // it has ended there: what is stored now is what it left
  Aberta,     // still open there
  Incerta,    // its state could not be read, or its attachment could not be ended
  Parada      // the caller's look found its answer meanwhile
};

// The late-commit look's wait for the end of a transaction this program lost the commit
// answer of: it is given a moment (EsperaCOMMITms), its commit may be on its way; then
// the attachment that lost its connection (this program's, by its process) is ended,
// which rolls back what it has not committed so that nothing of it can land later, and
// its end is awaited (EsperaFIMms). Without Esperar its state is asked once. Parar, when
// given, is asked between the waits' steps: true stops the wait (Parada).
FimPERDIDA esperarFIMdaPERDIDA(const QString& conexao, qint64 Transacao, bool Esperar,
                               const std::function<bool()>& Parar = {}) {
  qint64 anexo = 0;
  std::optional<bool> aberta = transacaoABERTA(conexao, Transacao, &anexo);
  const auto esperar = [&](int Ms) {
    const QDeadlineTimer prazo(Ms);
    while (aberta && *aberta && !prazo.hasExpired()) {
      QThread::msleep(50);
      if (Parar && Parar()) return true;
      aberta = transacaoABERTA(conexao, Transacao);
    }
    return false;
  };
  if (Esperar && esperar(EsperaCOMMITms)) return FimPERDIDA::Parada;
  if (!aberta) return FimPERDIDA::Incerta;
  if (*aberta && Esperar) {
    // Ending another attachment is the right of the database's administrators: where the
    // program's user lacks it the server refuses the step (at the statement's prepare),
    // and what became of the writes stays not known, looked for again later. No failure
    // of the action in course.
    bool encerrada = false;
    {
      const FalhasTOLERADAs semCONTAR;
      QSqlQuery q(QSqlDatabase::database(conexao, false));
      encerrada =
          q.prepare(QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = ? AND "
                                   "MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND MON$REMOTE_PID = ?"));
      if (encerrada) {
        q.addBindValue(anexo);
        q.addBindValue(qint64(QCoreApplication::applicationPid()));
        encerrada = q.exec();
      }
      if (!encerrada) {
        rAnotarFALHAsql(q.lastError(), conexao);
        qCWarning(lcDados).noquote() << "transação" << Transacao << "ainda aberta no servidor: a conexão perdida"
                                     << anexo
                                     << "não pôde ser encerrada:" << platform::firebirdErrorText(q.lastError());
      }
    }
    if (!encerrada) return FimPERDIDA::Incerta;
    qCWarning(lcDados).noquote() << "transação" << Transacao << "ainda aberta no servidor: a conexão perdida" << anexo
                                 << "foi encerrada";
    if (esperar(EsperaFIMms)) return FimPERDIDA::Parada;
    if (!aberta) return FimPERDIDA::Incerta;
  }
  return *aberta ? FimPERDIDA::Aberta : FimPERDIDA::Terminada;
}

// Whether the writes of a commit whose answer was lost were kept. What is found stored is
// an answer at once; what is not found is judged only once the transaction has ended on
// the server, since its commit may still land (esperarFIMdaPERDIDA), looking again
// between the waits' steps. Incerta while the server does not answer, while the
// transaction is still open, or when the look fails.
Conferida conferirGRAVACAO(const GravacaoPERDIDA& g, bool Esperar) {
  const QString conexao = rNomeCONEXAO(g.Servidor);
  if (!rReatarCONEXAO(conexao) || !QSqlDatabase::contains(conexao)) return Conferida::Incerta;
  const bool firebird =
      g.Transacao > 0 && QSqlDatabase::database(conexao, false).driverName() == QLatin1String("QIBASE");
  Conferida c = olharGRAVACAO(g, conexao, firebird);
  if (!firebird || c == Conferida::Guardada || c == Conferida::Incerta) return c;
  // Not found, with the transaction perhaps still open.
  switch (esperarFIMdaPERDIDA(conexao, g.Transacao, Esperar, [&] {
    c = olharGRAVACAO(g, conexao, firebird);
    return c == Conferida::Guardada || c == Conferida::Incerta;
  })) {
  case FimPERDIDA::Parada: return c;
  case FimPERDIDA::Terminada:
    // Ended: what is stored now is what it left.
    return olharGRAVACAO(g, conexao, firebird);
  default: return Conferida::Incerta;
  }
}

QString textoCONFERIDA(const GravacaoPERDIDA& g, Conferida c) {
  QString t = QStringLiteral("A  CONEXÃO  CAIU  NO  FIM  DA  GRAVAÇÃO  E  FOI  REFEITA ..  ") +
              rNomeSERVIDORusuario(g.Servidor) + QStringLiteral("  ..  ");
  switch (c) {
  case Conferida::Guardada:
    if (!g.Guardado.isEmpty()) return t + g.Guardado;
    return t +
           (g.Exclusao ? QStringLiteral("O  REGISTRO  FOI  EXCLUÍDO") : QStringLiteral("O  REGISTRO  FOI  GRAVADO"));
  case Conferida::OutraESTACAO:
    if (g.Efeito.Ler)
      return t + QStringLiteral(
                     "AS  TABELAS  FORAM  ALTERADAS  EM  OUTRA  ESTAÇÃO  DEPOIS  DESTA  GRAVAÇÃO ..  NÃO  SE  SABE  "
                     "SE  ELA  FOI  FEITA ..  CONFIRA  OS  DADOS  ANTES  DE  REPETIR");
    return t + QStringLiteral(
                   "O  REGISTRO  FOI  SALVO  EM  OUTRA  ESTAÇÃO  DEPOIS  DESTA  GRAVAÇÃO ..  O  QUE  ESTÁ  "
                   "GRAVADO  AGORA  É  O  QUE  A  OUTRA  ESTAÇÃO  SALVOU,  E  NÃO  SE  SABE  SE  ESTA  "
                   "GRAVAÇÃO  FOI  FEITA  ANTES  DELA ..  CARREGUE  O  REGISTRO  E  CONFIRA");
  default:
    return t + (g.Exclusao ? QStringLiteral("NADA  FOI  EXCLUÍDO ..  TENTE  NOVAMENTE")
                           : QStringLiteral("NADA  FOI  GRAVADO ..  TENTE  NOVAMENTE"));
  }
}

// The user hears that what became of the writes is not known yet: the server does not
// answer, or (connected) the transaction is still open there.
void avisarINCERTA(const GravacaoPERDIDA& g) {
  if (rFinalizandoSISTEMA()) return;
  const QString oque = g.Exclusao ? QStringLiteral("FOI  EXCLUÍDO") : QStringLiteral("FOI  GRAVADO");
  if (rServidorPERDIDO(g.Servidor))
    rMenBIGaviso(QStringLiteral("O  BANCO  DE  DADOS  NÃO  RESPONDEU  NO  FIM  DA  GRAVAÇÃO ..  ") +
                 rNomeSERVIDORusuario(g.Servidor) + QStringLiteral("  ..  NÃO  SE  SABE  AINDA  SE  ") + oque +
                 QStringLiteral(" ..  ISSO  SERÁ  CONFERIDO  E  AVISADO  QUANDO  A  CONEXÃO  FOR  REFEITA"));
  else
    rMenBIGaviso(QStringLiteral("A  CONEXÃO  CAIU  NO  FIM  DA  GRAVAÇÃO  E  FOI  REFEITA ..  ") +
                 rNomeSERVIDORusuario(g.Servidor) +
                 QStringLiteral("  ..  O  SERVIDOR  AINDA  NÃO  TERMINOU  A  GRAVAÇÃO,  NÃO  SE  SABE  AINDA  SE  ") +
                 oque + QStringLiteral(" ..  ISSO  SERÁ  CONFERIDO  E  AVISADO  NA  PRÓXIMA  AÇÃO"));
}

// The looks waiting for server n, made now that its connection is back (or, connected,
// again now): the user hears what each one found. True when something was told.
bool conferirPENDENTEs(qint32 n, bool Esperar) {
  QStringList textos;
  QList<std::pair<std::function<void(bool)>, bool>> depois;
  QList<GravacaoPERDIDA>& lista = gravacoesPERDIDAs();
  const QScopedValueRollback emCONFERENCIA(conferindo, true);
  for (qsizetype i = 0; i < lista.size();) {
    if (lista[i].Servidor != n) {
      ++i;
      continue;
    }
    const GravacaoPERDIDA g = lista.takeAt(i);
    const Conferida c = conferirGRAVACAO(g, Esperar);
    if (c == Conferida::Incerta) {
      // Still unknown (the look itself failed, or the transaction is still open there):
      // asked again later.
      lista.insert(i, g);
      break;
    }
    const bool guardou = c == Conferida::Guardada;
    qCInfo(lcDados).noquote() << "gravação sem resposta conferida em" << rNomeSERVIDORusuario(n) << ":"
                              << (guardou                        ? "mantida"
                                  : c == Conferida::OutraESTACAO ? "registro salvo depois em outra estação"
                                                                 : "não mantida");
    textos << textoCONFERIDA(g, c);
    if (g.Depois && c != Conferida::OutraESTACAO) depois << std::pair{g.Depois, guardou};
  }
  if (textos.isEmpty()) return false;
  // The pass ends before what the looks do afterwards, which may need the connection.
  conferidoNAPASSAGEM = n;
  if (QCoreApplication::instance())
    QTimer::singleShot(0, QCoreApplication::instance(), [] { conferidoNAPASSAGEM = -1; });
  for (const auto& [f, guardou] : depois) f(guardou);
  if (!rFinalizandoSISTEMA())
    rMenBIGaviso(textos.join(QStringLiteral("\r\n\r\n")) +
                 QStringLiteral("\r\n\r\nO  QUE  FOI  PEDIDO  AGORA  NÃO  FOI  FEITO"));
  return true;
}

}  // namespace

bool rGravacaoAconferir(qint32 NUMdoSERVIDOR) {
  for (const GravacaoPERDIDA& g : std::as_const(gravacoesPERDIDAs()))
    if (g.Servidor == NUMdoSERVIDOR) return true;
  return false;
}

std::optional<bool> TransacaoTABELAS::conferirPERDIDA(const Parte& p) {
  if (p.Servidor < 0) return std::nullopt;
  GravacaoPERDIDA g;
  g.Servidor = p.Servidor;
  g.Transacao = p.Transacao;
  g.Tabela = conferirTABELA_;
  g.Universal = conferirUNIVERSAL_;
  g.Registro = conferirREGISTRO_;
  g.Exclusao = conferirEXCLUSAO_;
  g.Alterado = conferirALTERADO_;
  g.Guardado = textoGUARDADO_;
  g.Efeito = efeito_;
  if (g.Efeito.Ler) g.Exclusao = g.Efeito.Exclusao;
  g.Depois = depois_;
  for (const auto& [servidor, tabela] : std::as_const(tabelas_))
    if (servidor == p.Servidor) g.Tabelas << tabela;
  if ((g.Transacao <= 0 || g.Tabelas.isEmpty()) && g.Tabela.isEmpty() && !g.Efeito.Ler) return std::nullopt;
  Conferida c = Conferida::Incerta;
  {
    const QScopedValueRollback emCONFERENCIA(conferindo, true);
    c = conferirGRAVACAO(g, true);
  }
  avisou_ = true;
  if (c == Conferida::Incerta) {
    // The server stays away, or its transaction would not end: the look waits, and the
    // user hears so instead of a database that did not answer (the outage is told).
    gravacoesPERDIDAs() << g;
    if (const auto i = DadosESTADO.ServidoresPERDIDOs.find(p.Servidor); i != DadosESTADO.ServidoresPERDIDOs.end())
      i.value() = true;
    avisarINCERTA(g);
    marcarPASSAGEM();
    return false;
  }
  // What became of the writes is known now: it is no longer a server that did not
  // answer.
  DadosESTADO.FalhouPORconexao = false;
  if (!rFinalizandoSISTEMA()) rMenBIGaviso(textoCONFERIDA(g, c));
  return c == Conferida::Guardada;
}

LinhaCONFERIDA rConferirLINHA(const QString& Tabela, const QString& Universal, const QString& Registro) {
  // The table's name comes from the program's declarations; anything else is not asked.
  const QString nome = rUTILtabelaDoSQL(Tabela).trimmed();
  static const QRegularExpression identificador(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
  if (!identificador.match(nome).hasMatch() || Universal.trimmed().isEmpty()) return LinhaCONFERIDA::Incerta;
  const QString conexao = rNomeCONEXAO(rUTILservidorDAtabela(Tabela));
  if (!rReatarCONEXAO(conexao) || !QSqlDatabase::contains(conexao)) return LinhaCONFERIDA::Incerta;
  QSqlQuery q(QSqlDatabase::database(conexao, false));
  q.prepare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE IdentificadorUNIVERSAL = ?%2")
                .arg(nome, Registro.trimmed().isEmpty() ? QString() : QStringLiteral(" AND NUMREGISTRO = ?")));
  q.addBindValue(Universal.trimmed());
  if (!Registro.trimmed().isEmpty()) q.addBindValue(Registro.trimmed());
  if (!q.exec() || !q.next()) {
    rAnotarFALHAsql(q.lastError(), conexao);
    return LinhaCONFERIDA::Incerta;
  }
  return q.value(0).toLongLong() > 0 ? LinhaCONFERIDA::Presente : LinhaCONFERIDA::Ausente;
}

void TransacaoTABELAS::Desfazer() {
  if (!aberta_) return;
  aberta_ = false;
  // Given up inside an outer scope, the writes made here fail that scope too.
  for (const Parte& p : std::as_const(partes_)) {
    if (p.Propria)
      rDesfazerTRANSACAOconjunta(p.Conexao);
    else
      rDesfazerTRANSACAO(p.Conexao);
  }
  partes_.clear();
}

namespace {
bool& conflito = DadosESTADO.FalhouPORconflito;
bool& duplicidade = DadosESTADO.FalhouPORduplicidade;
}  // namespace

namespace {

// The server whose connection has that name ("kovamarSERVIDOR1", its spare
// "kovamarSERVIDOR1AVULSA"); -1 for any other.
qint32 servidorDAconexao(const QString& conexao) {
  static const QString prefixo = QStringLiteral("kovamarSERVIDOR");
  if (!conexao.startsWith(prefixo)) return -1;
  qsizetype fim = prefixo.size();
  while (fim < conexao.size() && conexao.at(fim).isDigit()) ++fim;
  bool ok = false;
  const qint32 n = conexao.mid(prefixo.size(), fim - prefixo.size()).toInt(&ok);
  return ok ? n : -1;
}

}  // namespace

void rAnotarFALHAsql(const QSqlError& Erro, const QString& Conexao) {
  conflito = platform::isLockConflict(Erro);
  duplicidade = platform::isDuplicateKey(Erro);
  // A taken key and a held record are answers the callers act on; anything else is a
  // failure that no answer may be built on.
  if (!conflito && !duplicidade && DadosESTADO.FalhasTOLERADAs == 0) {
    // Every open action fails with it, the ones around a modal loop's included.
    acoesABERTAs();
    ++DadosESTADO.FalhasSQL;
    for (QuadroACAO& a : DadosESTADO.AcoesABERTAs)
      if (a.Primeira == 0) {
        a.Motivo = platform::firebirdErrorText(Erro).trimmed();
        a.Primeira = DadosESTADO.FalhasSQL;
      }
  }
  DadosESTADO.FalhouPORconexao = platform::isConnectionLost(Erro);
  DadosESTADO.ServidorDAfalha = servidorDAconexao(Conexao);
  DadosESTADO.MotivoDAfalha = platform::firebirdErrorText(Erro);
  const qint32 n = DadosESTADO.ServidorDAfalha;
  if (DadosESTADO.FalhouPORconexao && n >= 0 && !DadosESTADO.ServidoresPERDIDOs.contains(n)) {
    DadosESTADO.ServidoresPERDIDOs.insert(n, false);
    qCWarning(lcDados).noquote() << "conexão perdida com" << rNomeSERVIDORusuario(n) << ":"
                                 << DadosESTADO.MotivoDAfalha;
  }
}
namespace {

// The transactions of rExecutarESTRUTURA whose commit's answer was lost and that were
// not seen to end yet: (server, number).
QList<std::pair<qint32, qint64>>& estruturasPERDIDAs() {
  static QList<std::pair<qint32, qint64>> l;
  return l;
}

}  // namespace

bool rExecutarESTRUTURA(qint32 NUMdoSERVIDOR, const QStringList& Comandos, const QStringList& Reservadas,
                        bool* SemRESPOSTA) {
  if (SemRESPOSTA) *SemRESPOSTA = false;
  const QString conexao = rNomeCONEXAO(NUMdoSERVIDOR);
  rLimparCONFLITO();
  if (!rReatarCONEXAO(conexao) || !rServidorCONECTADO(NUMdoSERVIDOR)) return false;
  QSqlDatabase db = rConexaoSERVIDOR(NUMdoSERVIDOR);
  for (const QString& c : Comandos) rRegistrarCOMANDO(c);
  if (db.driverName() == QLatin1String("QIBASE")) {
    QSqlError erro;
    qint64 perdida = 0;
    if (platform::runFirebirdTransaction(db, Comandos, Reservadas, EsperaTRAVAsys, &erro, &perdida)) return true;
    if (perdida > 0) {
      estruturasPERDIDAs().append({NUMdoSERVIDOR, perdida});
      if (SemRESPOSTA) *SemRESPOSTA = true;
    }
    rAnotarFALHAsql(erro, conexao);
    return false;
  }
  TransacaoSERVIDOR transacao(NUMdoSERVIDOR);
  if (!transacao.Iniciada()) return false;
  for (const QString& c : Comandos) {
    QSqlQuery q(db);
    if (!q.exec(c)) {
      rAnotarFALHAsql(q.lastError(), conexao);
      return false;
    }
  }
  return transacao.Confirmar();
}

bool rEstruturasPERDIDAsTERMINADAS(qint32 NUMdoSERVIDOR) {
  QList<std::pair<qint32, qint64>>& lista = estruturasPERDIDAs();
  const auto doSERVIDOR = [NUMdoSERVIDOR](const std::pair<qint32, qint64>& p) { return p.first == NUMdoSERVIDOR; };
  if (std::none_of(lista.cbegin(), lista.cend(), doSERVIDOR)) return true;
  const QString conexao = rNomeCONEXAO(NUMdoSERVIDOR);
  if (!rReatarCONEXAO(conexao) || !QSqlDatabase::contains(conexao)) return false;
  for (qsizetype i = 0; i < lista.size();) {
    if (!doSERVIDOR(lista[i])) {
      ++i;
      continue;
    }
    const qint64 transacao = lista[i].second;
    if (esperarFIMdaPERDIDA(conexao, transacao, true) != FimPERDIDA::Terminada) return false;
    qCInfo(lcDados).noquote() << "alteração de estrutura sem resposta: a transação" << transacao << "terminou em"
                              << rNomeSERVIDORusuario(NUMdoSERVIDOR);
    lista.removeAt(i);
  }
  // A structure change the server undid (its attachment ended) leaves this attachment
  // taking the tables it named for dropped: the server's connection is opened again, so
  // that what is read and changed next is what the database holds.
  if (rEmTRANSACAO(conexao)) return false;
  rDesconectarBANCO(NUMdoSERVIDOR);
  QString erro;
  if (!rConectarSERVIDOR(NUMdoSERVIDOR, &erro)) {
    qCWarning(lcDados).noquote() << "conexão não refeita com" << rNomeSERVIDORusuario(NUMdoSERVIDOR) << ":" << erro;
    DadosESTADO.ServidoresPERDIDOs.insert(NUMdoSERVIDOR, false);
    return false;
  }
  return true;
}

quint64 rMarcaFALHAS() { return DadosESTADO.FalhasSQL; }
bool rFalhouDESDE(quint64 Marca) { return DadosESTADO.FalhasSQL != Marca; }
void rFalhaSUPERADA(quint64 Marca) {
  if (Marca > DadosESTADO.FalhasSQL) return;
  acoesABERTAs();
  DadosESTADO.FalhasSQL = Marca;
  for (QuadroACAO& a : DadosESTADO.AcoesABERTAs)
    if (!rFalhouDESDE(a.Marca)) {
      a.Motivo.clear();
      a.Tabela.clear();
      a.Primeira = 0;
    }
}
QString rMotivoDAultimaFALHA() { return DadosESTADO.MotivoDAfalha; }

static const QList<QuadroACAO>& acoesABERTAs() {
  // The user's events are known by the application object; each one is an action from
  // the first time the data layer looks (nothing failed in it before that: every failure
  // is counted here). The ones that ended are dropped with whatever was opened in them.
  QList<QuadroACAO>& acoes = DadosESTADO.AcoesABERTAs;
  const QList<quint64>& eventos = EventoUSUARIO::Abertos();
  while (!acoes.isEmpty() && acoes.constLast().Evento != 0 && !eventos.contains(acoes.constLast().Evento))
    acoes.removeLast();
  for (quint64 e : eventos) {
    const bool conhecido =
        std::any_of(acoes.cbegin(), acoes.cend(), [e](const QuadroACAO& a) { return a.Evento == e; });
    if (!conhecido) acoes.append(QuadroACAO{e, DadosESTADO.FalhasSQL, QString(), 0});
  }
  return acoes;
}

AcaoDADOS::AcaoDADOS() {
  // Inside a user's event it is that event's action; otherwise one of its own.
  acoesABERTAs();
  if (DadosESTADO.AcoesABERTAs.isEmpty())
    DadosESTADO.AcoesABERTAs.append(QuadroACAO{0, DadosESTADO.FalhasSQL, QString(), 0});
  ++DadosESTADO.AcoesABERTAs.last().Acoes;
}
AcaoDADOS::~AcaoDADOS() {
  acoesABERTAs();
  QList<QuadroACAO>& acoes = DadosESTADO.AcoesABERTAs;
  if (acoes.isEmpty()) return;  // the state was set back meanwhile
  if (--acoes.last().Acoes <= 0 && acoes.constLast().Evento == 0) acoes.removeLast();
}
bool AcaoDADOS::Falhou() const { return rFalhouDESDE(Marca()); }
QString AcaoDADOS::Motivo() const {
  const QList<QuadroACAO>& acoes = acoesABERTAs();
  return acoes.isEmpty() ? QString() : acoes.constLast().Motivo;
}
quint64 AcaoDADOS::Marca() {
  const QList<QuadroACAO>& acoes = acoesABERTAs();
  return acoes.isEmpty() ? DadosESTADO.FalhasSQL : acoes.constLast().Marca;
}
bool AcaoDADOS::Aberta() { return !acoesABERTAs().isEmpty(); }

FalhasTOLERADAs::FalhasTOLERADAs() { ++DadosESTADO.FalhasTOLERADAs; }
FalhasTOLERADAs::~FalhasTOLERADAs() { --DadosESTADO.FalhasTOLERADAs; }

namespace {
QString comMOTIVO(QString t) {
  const QList<QuadroACAO>& acoes = acoesABERTAs();
  QString motivo = acoes.isEmpty() ? QString() : acoes.constLast().Motivo;
  if (motivo.isEmpty()) motivo = DadosESTADO.MotivoDAfalha.trimmed();
  if (!motivo.isEmpty()) t += QStringLiteral("  ..  ") + motivo.left(500);
  return t;
}
}  // namespace

QString rTextoFALHAdaACAO() {
  // The table, when the failure was a read of a known one: the first one of the open
  // action (what its writes were built on), else the last one.
  QString tabela = rTabelaDAultimaFALHA();
  const QList<QuadroACAO>& acoes = acoesABERTAs();
  if (!acoes.isEmpty() && rFalhouDESDE(acoes.constLast().Marca) && !acoes.constLast().Tabela.isEmpty())
    tabela = acoes.constLast().Tabela;
  if (!tabela.trimmed().isEmpty()) return rTextoTABELAilegivel(tabela);
  return comMOTIVO(QStringLiteral("UMA  LEITURA  DO  BANCO  DE  DADOS  FALHOU ..  NADA  FOI  GRAVADO"));
}

void rAvisarACAOrecusada(const QString& Texto) {
  acoesABERTAs();
  QList<QuadroACAO>& acoes = DadosESTADO.AcoesABERTAs;
  if (!acoes.isEmpty()) {
    if (acoes.constLast().RecusaAVISADA) return;
    acoes.last().RecusaAVISADA = true;
  }
  if (!rFinalizandoSISTEMA()) rMenBIGaviso(Texto);
}

QString rTextoTABELAilegivel(const QString& Tabela) {
  return comMOTIVO(QStringLiteral("OS  REGISTROS  DE  ") + Tabela.trimmed().toUpper() +
                   QStringLiteral("  NÃO  PUDERAM  SER  LIDOS ..  NADA  FOI  GRAVADO"));
}

bool rFalhouPORconflito() { return conflito; }
bool rFalhouPORduplicidade() { return duplicidade; }
bool rFalhouPORconexao() { return DadosESTADO.FalhouPORconexao; }
qint32 rServidorDAultimaFALHA() { return DadosESTADO.ServidorDAfalha; }
void rLimparCONFLITO() {
  conflito = false;
  duplicidade = false;
  DadosESTADO.FalhouPORconexao = false;
  DadosESTADO.ServidorDAfalha = -1;
  DadosESTADO.MotivoDAfalha.clear();
}

bool rServidorPERDIDO(qint32 NUMdoSERVIDOR) { return DadosESTADO.ServidoresPERDIDOs.contains(NUMdoSERVIDOR); }

QString rNomeSERVIDORusuario(qint32 NUMdoSERVIDOR) {
  const QString nome = QStringLiteral("SERVIDOR") + QString::number(NUMdoSERVIDOR);
  if (NUMdoSERVIDOR < 0 || NUMdoSERVIDOR >= ServidoresSYS.size()) return nome;
  const REGservidores& s = ServidoresSYS[NUMdoSERVIDOR];
  const QString host = s.Servidor.trimmed().isEmpty() ? s.IPnet.trimmed() : s.Servidor.trimmed();
  const QString banco = rBancoDOservidor(s);
  const QString local = host.isEmpty() || banco.contains(u':') ? banco : host + u':' + banco;
  return local.isEmpty() ? nome : nome + QStringLiteral("  ( ") + local + QStringLiteral(" )");
}

QString rTextoSEMresposta(qint32 NUMdoSERVIDOR, const QString& Motivo) {
  if (!Motivo.trimmed().isEmpty()) return rTextoFALHAdoBANCO(NUMdoSERVIDOR, Motivo);
  return QStringLiteral("O  BANCO  DE  DADOS  NÃO  RESPONDEU ..  ") + rNomeSERVIDORusuario(NUMdoSERVIDOR) +
         QStringLiteral("  ..  VERIFIQUE  A  REDE  E  O  SERVIDOR  E  TENTE  NOVAMENTE");
}

QString rTextoAINDAsemRESPOSTA(qint32 NUMdoSERVIDOR) {
  const QString motivo = recusas().value(NUMdoSERVIDOR).Motivo;
  if (!motivo.isEmpty())
    return QStringLiteral("A  CONEXÃO  COM  O  BANCO  DE  DADOS  CONTINUA  RECUSADA ..  ") +
           rNomeSERVIDORusuario(NUMdoSERVIDOR) + QStringLiteral("  ..  ") + motivo +
           QStringLiteral("  ..  NADA  FOI  FEITO");
  return QStringLiteral("O  BANCO  DE  DADOS  AINDA  NÃO  RESPONDE ..  ") + rNomeSERVIDORusuario(NUMdoSERVIDOR) +
         QStringLiteral("  ..  NADA  FOI  FEITO");
}

QString rTextoCONEXAOrecusada(qint32 NUMdoSERVIDOR, const QString& Motivo) {
  return QStringLiteral("O  BANCO  DE  DADOS  VOLTOU  A  RESPONDER,  MAS  A  CONEXÃO  NÃO  FOI  REFEITA ..  ") +
         rNomeSERVIDORusuario(NUMdoSERVIDOR) + QStringLiteral("  ..  ") + Motivo +
         QStringLiteral("  ..  NADA  FOI  FEITO");
}

namespace {

// What failed and why, as rTextoFALHAdoBANCO names it.
QString causaDAfalha(qint32 NUMdoSERVIDOR, const QString& Motivo, const QString& Tabela) {
  QString t = Tabela.trimmed().isEmpty() ? QStringLiteral("O  BANCO  DE  DADOS  RECUSOU  O  COMANDO ..  ")
                                         : QStringLiteral("NÃO  FOI  POSSIVEL  LER  A  TABELA  ") +
                                               Tabela.trimmed().toUpper() + QStringLiteral(" ..  ");
  t += rNomeSERVIDORusuario(NUMdoSERVIDOR);
  if (!Motivo.trimmed().isEmpty()) t += QStringLiteral("  ..  ") + Motivo.trimmed().left(500);
  return t;
}

}  // namespace

QString rTextoFALHAdoBANCO(qint32 NUMdoSERVIDOR, const QString& Motivo, const QString& Tabela) {
  return causaDAfalha(NUMdoSERVIDOR, Motivo, Tabela) + QStringLiteral("  ..  NADA  FOI  FEITO");
}

QString rTextoCONEXAOrefeita(qint32 NUMdoSERVIDOR) {
  return QStringLiteral("A  CONEXÃO  COM  O  BANCO  DE  DADOS  FOI  REFEITA ..  ") +
         rNomeSERVIDORusuario(NUMdoSERVIDOR);
}

void rAnotarLEITURAdaFALHA(const QString& SQL) {
  // The table after the first FROM of a select.
  static const QRegularExpression leitura(
      QStringLiteral("^\\s*SELECT\\b.*?\\bFROM\\s+(\"[^\"]+\"|[A-Za-z0-9_$]+)"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpressionMatch m = leitura.match(SQL);
  if (!m.hasMatch()) return;
  QString tabela = m.captured(1);
  tabela.remove(u'"');
  leituraFALHOU() = LeituraFALHOU{DadosESTADO.FalhasSQL, DadosESTADO.MotivoDAfalha, tabela};
  // The actions whose first failure this read was name its table.
  for (QuadroACAO& a : DadosESTADO.AcoesABERTAs)
    if (a.Primeira == DadosESTADO.FalhasSQL && a.Primeira != 0 && a.Tabela.isEmpty()) a.Tabela = tabela;
}

QString rTabelaDAultimaFALHA() {
  const LeituraFALHOU& l = leituraFALHOU();
  if (l.Marca != DadosESTADO.FalhasSQL || l.Motivo != DadosESTADO.MotivoDAfalha) return QString();
  return l.Tabela;
}

// ---------------------------------------------------------------------------
// GravacaoFEITA

GravacaoFEITA::GravacaoFEITA(const QString& Feito) : feito_(Feito) { gravacoesFEITAs().append(this); }
GravacaoFEITA::~GravacaoFEITA() { gravacoesFEITAs().removeAll(this); }

bool rAvisarAPOSgravacao(const QString& Causa, qint32 Servidor) {
  if (gravacoesFEITAs().isEmpty()) return false;
  GravacaoFEITA& g = *gravacoesFEITAs().constLast();
  // The outage of a lost connection is told here.
  if (Servidor >= 0)
    if (const auto i = DadosESTADO.ServidoresPERDIDOs.find(Servidor); i != DadosESTADO.ServidoresPERDIDOs.end())
      i.value() = true;
  if (g.avisou_) {
    qCWarning(lcDados).noquote() << "depois de gravado:" << Causa;
    return true;
  }
  g.avisou_ = true;
  QString texto = g.feito_;
  if (!g.etapa_.isEmpty()) texto += QStringLiteral(" ..  ") + g.etapa_;
  if (!rFinalizandoSISTEMA()) rMenBIGaviso(texto + QStringLiteral(" ..  ") + Causa);
  marcarPASSAGEM();
  return true;
}

void rAvisarSEMresposta() {
  if (rFinalizandoSISTEMA()) return;
  // The action stopped after the user was told what a lost commit left: nothing more.
  if (conferidoNAPASSAGEM >= 0 && DadosESTADO.FalhouPORconexao) return;
  // A failure that was never noted is told as one of the main server.
  const qint32 n = DadosESTADO.ServidorDAfalha >= 0 ? DadosESTADO.ServidorDAfalha : 1;
  // After writes that were kept, the failure is told as one of what came after them.
  if (!gravacoesFEITAs().isEmpty()) {
    QString causa;
    if (!DadosESTADO.FalhouPORconexao) {
      causa = causaDAfalha(n, DadosESTADO.MotivoDAfalha, rTabelaDAultimaFALHA());
    } else if (const auto r = recusas().constFind(n); r != recusas().constEnd()) {
      causa = QStringLiteral("O  BANCO  DE  DADOS  VOLTOU  A  RESPONDER,  MAS  A  CONEXÃO  NÃO  FOI  REFEITA ..  ") +
              rNomeSERVIDORusuario(n) + QStringLiteral("  ..  ") + r.value().Motivo;
    } else {
      causa = QStringLiteral("O  BANCO  DE  DADOS  NÃO  RESPONDEU ..  ") + rNomeSERVIDORusuario(n);
    }
    rAvisarAPOSgravacao(causa, DadosESTADO.FalhouPORconexao ? n : -1);
    return;
  }
  if (!DadosESTADO.FalhouPORconexao) {
    // Any other failure is named as what it is, with the database's reason.
    rMenBIGaviso(rTextoFALHAdoBANCO(n, DadosESTADO.MotivoDAfalha, rTabelaDAultimaFALHA()));
    marcarPASSAGEM();
    return;
  }
  // The whole message once per outage (and once per reason a re-attach was refused);
  // every later action that does nothing while it lasts says so in a short box, once
  // per pass of the event loop.
  const auto i = DadosESTADO.ServidoresPERDIDOs.find(n);
  const auto r = recusas().find(n);
  if (r != recusas().end() && !r.value().Avisada) {
    r.value().Avisada = true;
    if (i != DadosESTADO.ServidoresPERDIDOs.end()) i.value() = true;
    rMenBIGaviso(rTextoCONEXAOrecusada(n, r.value().Motivo));
    marcarPASSAGEM();
    return;
  }
  if (i == DadosESTADO.ServidoresPERDIDOs.end() || !i.value()) {
    if (i != DadosESTADO.ServidoresPERDIDOs.end()) i.value() = true;
    rMenBIGaviso(rTextoSEMresposta(n));
    marcarPASSAGEM();
    return;
  }
  if (avisadoNAPASSAGEM) return;
  rMenSmallAVISO(rTextoAINDAsemRESPOSTA(n));
  marcarPASSAGEM();
}

bool rReatarCONEXAO(const QString& Conexao) {
  const qint32 n = servidorDAconexao(Conexao);
  if (n < 0) return true;
  const bool perdido = DadosESTADO.ServidoresPERDIDOs.contains(n);
  // A look that waited on a connected server, whose transaction would not end, is made
  // again first (once per pass of the event loop): what it finds is told, and the action
  // that needed the connection does nothing more.
  if (!perdido && n != conferidoNAPASSAGEM && !conferindo && !conferirTENTADO && rGravacaoAconferir(n) &&
      !rEmTRANSACAO(rNomeCONEXAO(n))) {
    conferirTENTADO = true;
    if (QCoreApplication::instance())
      QTimer::singleShot(0, QCoreApplication::instance(), [] { conferirTENTADO = false; });
    if (conferirPENDENTEs(n, false)) {
      DadosESTADO.FalhouPORconexao = true;
      DadosESTADO.ServidorDAfalha = n;
      if (DadosESTADO.FalhasTOLERADAs == 0) ++DadosESTADO.FalhasSQL;
      return false;
    }
    return true;
  }
  if (n != conferidoNAPASSAGEM && !perdido) return true;
  const auto perdida = [n] {
    DadosESTADO.FalhouPORconexao = true;
    DadosESTADO.ServidorDAfalha = n;
    // The statement that needed it does not run: a failure like any other.
    if (DadosESTADO.FalhasTOLERADAs == 0) ++DadosESTADO.FalhasSQL;
    return false;
  };
  // A re-attach refused for a reason the network does not explain: the user hears it
  // (once for each reason).
  const auto recusada = [n, &perdida](const QString& motivo) {
    qCWarning(lcDados).noquote() << "conexão recusada por" << rNomeSERVIDORusuario(n) << ":" << motivo;
    RecusaREATAR& r = recusas()[n];
    if (r.Motivo != motivo) r = RecusaREATAR{motivo, false};
    return perdida();
  };
  // The user has just been told what a lost commit left: nothing more in this pass.
  if (n == conferidoNAPASSAGEM) return perdida();
  // A transaction begun on the lost connection ends first (its writes are lost with it).
  if (rEmTRANSACAO(rNomeCONEXAO(n)) || DadosESTADO.ReatarTENTADO) return perdida();
  if (QCoreApplication::instance()) {
    DadosESTADO.ReatarTENTADO = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] { DadosESTADO.ReatarTENTADO = false; });
  }
  const QString identidade = identidades().value(n);
  const bool firebird = n < ServidoresSYS.size() && rDriverDADOS(ServidoresSYS[n].TipoDADOs) == QLatin1String("QIBASE");
  // The server is asked first on an attachment of its own: while it does not answer, the
  // lost connection stays as it is (its statements keep failing as lost).
  QString erro;
  if (firebird) {
    const QString prova = rNomeCONEXAO(n) + QStringLiteral("PROVA");
    QSqlError erroSQL;
    const bool responde = abrirFIREBIRD(prova, ServidoresSYS[n], &erro, &erroSQL);
    const QString outra = responde ? identidadeDObanco(prova) : QString();
    platform::closeFirebird(prova);
    if (!responde) {
      if (platform::isLoginRefused(erroSQL))
        return recusada(QStringLiteral("O  SERVIDOR  NÃO  ACEITOU  O  USUÁRIO  E  A  SENHA  DA  CONFIGURAÇÃO  ( ") +
                        platform::firebirdErrorText(erroSQL).left(300) + QStringLiteral(" )"));
      if (erroSQL.isValid() && !platform::isConnectionLost(erroSQL))
        return recusada(QStringLiteral("O  SERVIDOR  RECUSOU  A  CONEXÃO  ( ") +
                        platform::firebirdErrorText(erroSQL).left(300) + QStringLiteral(" )"));
      // No answer at all (a server that refused while it went down is gone now): no
      // longer a refusal.
      recusas().remove(n);
      qCWarning(lcDados).noquote() << "conexão não refeita com" << rNomeSERVIDORusuario(n) << ":" << erro;
      return perdida();
    }
    if (!identidade.isEmpty() && !outra.isEmpty() && outra != identidade)
      return recusada(QStringLiteral("NO  MESMO  LUGAR  HÁ  OUTRO  BANCO  DE  DADOS  ( CRIADO  EM  ") +
                      outra.section(u'|', 0, 0) + QStringLiteral(" )  E  NADA  SERÁ  GRAVADO  NELE"));
  }
  rDesconectarBANCO(n);
  if (!rConectarSERVIDOR(n, &erro)) {
    identidades().insert(n, identidade);
    // A server of another kind that refuses the log-in is told as that.
    if (!firebird && platform::isLoginRefused(erroABERTURA()))
      return recusada(QStringLiteral("O  SERVIDOR  NÃO  ACEITOU  O  USUÁRIO  E  A  SENHA  DA  CONFIGURAÇÃO  ( ") +
                      erroABERTURA().text().trimmed().left(300) + QStringLiteral(" )"));
    qCWarning(lcDados).noquote() << "conexão não refeita com" << rNomeSERVIDORusuario(n) << ":" << erro;
    return perdida();
  }
  // Swapped between the attachment that asked and this one: given up again.
  if (firebird && !identidade.isEmpty() && !identidades().value(n).isEmpty() && identidades().value(n) != identidade) {
    const QString outra = identidades().value(n);
    rDesconectarBANCO(n);
    identidades().insert(n, identidade);
    return recusada(QStringLiteral("NO  MESMO  LUGAR  HÁ  OUTRO  BANCO  DE  DADOS  ( CRIADO  EM  ") +
                    outra.section(u'|', 0, 0) + QStringLiteral(" )  E  NADA  SERÁ  GRAVADO  NELE"));
  }
  DadosESTADO.ServidoresPERDIDOs.remove(n);
  recusas().remove(n);
  qCInfo(lcDados).noquote() << "conexão refeita com" << rNomeSERVIDORusuario(n);
  // A commit whose answer was lost meanwhile is looked for first: the user hears what was
  // kept, and the action that needed the connection does nothing on a screen that may
  // show it otherwise.
  if (!conferindo && conferirPENDENTEs(n, true)) return perdida();
  if (!rFinalizandoSISTEMA()) rMenSmallAVISO(rTextoCONEXAOrefeita(n));
  return true;
}

QSqlRecord rColunasDAconsulta(const QString& Conexao, const QSqlQuery& Consulta) {
  const QByteArray descricao = platform::firebirdColumnsSignature(Consulta);
  if (descricao.isEmpty()) return Consulta.record();
  QHash<QByteArray, QSqlRecord>& mapa = registros()[Conexao];
  if (const auto i = mapa.constFind(descricao); i != mapa.constEnd()) return i.value();
  if (mapa.size() >= MaximoREGISTROs) mapa.clear();
  const QSqlRecord r = Consulta.record();
  mapa.insert(descricao, r);
  return r;
}

ComandoPREPARADO::ComandoPREPARADO(const QSqlDatabase& db) : Query(db) { Query.setForwardOnly(true); }

ComandoPREPARADO* rComandoPREPARADO(const QString& Conexao, const QString& Texto, bool& Novo) {
  Novo = false;
  if (!rEmTRANSACAO(Conexao) || !QSqlDatabase::contains(Conexao)) return nullptr;
  auto& mapa = preparados()[Conexao];
  if (const auto i = mapa.find(Texto); i != mapa.end()) return i->second.get();
  if (qsizetype(mapa.size()) >= MaximoPREPARADOs) mapa.clear();
  auto c = std::make_unique<ComandoPREPARADO>(QSqlDatabase::database(Conexao, false));
  Novo = true;
  ComandoPREPARADO* r = c.get();
  mapa.emplace(Texto, std::move(c));
  return r;
}

void rDescartarCOMANDO(const QString& Conexao, const QString& Texto) {
  const auto i = preparados().find(Conexao);
  if (i != preparados().end()) i->second.erase(Texto);
}
