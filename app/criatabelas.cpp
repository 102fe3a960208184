/*
 * Builds the SQL text that creates, alters and indexes tables, and runs it on the server
 * concerned. The executors for SQL servers take the dialect from the server's kind, collect
 * statements from the text builders and pass them to emTRANSACAO, whole or one at a time through
 * cadaUMemTRANSACAO. From there they go to the open batch in loteATIVO or to a transaction of
 * their own. Work tables on server 0 take the same path with SQLite types, while their later
 * indexes and the role run directly on the connection. The batch pointer, the foraDOlote counter
 * and the last error are file-wide state without a lock, so schema work belongs on one thread.
 */
#include "app/criatabelas.h"

#include "core/catalogo/catalogo.h"
#include "core/arquivos/inifiles.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "core/seguranca/valoresinternos.h"
#include "data/comandosql.h"
#include "data/conexoes.h"

#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <map>
#include <memory>
#include <utility>

namespace {

// Nenhum covers the kinds without a create statement of their own here, Paradox among them;
// rCriarTABELAsql refuses it before building anything.
enum class Dialeto { Nenhum, Access, SQLserver, MySQL, InterBASE };

Dialeto dialeto(TTIPOsDADOs t) {
  switch (t) {
  case IsACCESS: return Dialeto::Access;
  case IsSQLserver:
  case IsMsSQL: return Dialeto::SQLserver;
  case IsMySQL: return Dialeto::MySQL;
  case IsFireBIRD:
  case IsInterBASE: return Dialeto::InterBASE;
  default: return Dialeto::Nenhum;
  }
}

QChar letra(const InfoField& c) { return c.Tipo.toUpper(); }
// A size of zero or less becomes 1, so no type text ever reads VarChar(0).
qint32 tamanho(const InfoField& c) { return std::max(c.Tamanho, 1); }

// The result is a reference into TabelasSYS, good only while that entry stays in place. An unknown
// table gets the static empty list, which outlives the call, so callers can loop without a test.
const ArrayInfoField& camposDOcatalogo(const QString& NOMEdaTABELAsys) {
  static const ArrayInfoField vazio;
  const qint32 i = rUTILindexTABELA(NOMEdaTABELAsys);
  return i >= 0 ? TabelasSYS[i].CAMPOS : vazio;
}

bool vazioOUsemPARAM(const ArrayString& lista) {
  return lista.isEmpty() || (lista.size() == 1 && lista[0].trimmed().compare(VAZIOsys, Qt::CaseInsensitive) == 0);
}

// The database's answer to the last statement executar saw fail.
QSqlError& erroDOcomando() {
  // A single static object, so that criarLOCAL can clear it before its commands and read
  // afterwards what executar left in it.
  static QSqlError e;
  return e;
}

// Runs each statement; false at the first that fails.
bool executar(const QSqlDatabase& db, const QStringList& comandos) {
  for (const QString& c : comandos) {
    QSqlQuery q(db);
    if (!q.exec(c)) {
      // Copied now, because the query and its error are gone when this function returns.
      erroDOcomando() = q.lastError();
      return false;
    }
  }
  return true;
}

// The statements in one transaction of server n of their own: all or nothing.
bool transacaoPROPRIA(qint32 n, const QStringList& comandos) {
  if (!rServidorCONECTADO(n)) return false;
  TransacaoSERVIDOR transacao(n);
  // The order matters: nothing runs in a transaction that did not begin, and after a failed
  // statement Confirmar is not reached, so the transaction object ends unconfirmed.
  return transacao.Iniciada() && executar(rConexaoSERVIDOR(n), comandos) && transacao.Confirmar();
}

// The open batch: one transaction per server and the statement groups run in each, in
// order, to be run again the usual way when the batch cannot be kept.
struct Lote {
  struct Grupo {
    qint32 Servidor;
    QStringList Comandos;
  };
  // At most one open transaction per server, made when the first group for that server arrives.
  std::map<qint32, std::unique_ptr<TransacaoSERVIDOR>> Transacoes;
  // Holds only groups that succeeded inside the batch, in the order they ran across all servers,
  // because a rerun must repeat that order.
  QList<Grupo> Grupos;
  bool Desligado = false;  // a failure happened: the rest runs the usual way
  bool Falhou = false;     // a group run again the usual way failed

  // Runs the groups of the servers given (all when empty) again, each the usual way.
  void refazer(const QSet<qint32>& Servidores) {
    // The list is emptied first so that groups of other servers can be put back during the loop.
    // With groups for servers 1, 2, 1 and only server 1 given, both groups of 1 run again and the
    // one of 2 stays listed.
    const QList<Grupo> grupos = std::exchange(Grupos, {});
    for (const Grupo& g : grupos) {
      if (!Servidores.isEmpty() && !Servidores.contains(g.Servidor)) {
        Grupos << g;
        continue;
      }
      // The caller of this group was already told it succeeded, so a failure now can only be kept
      // in Falhou for confirmar to report. The loop goes on, since the groups were separate calls.
      if (!transacaoPROPRIA(g.Servidor, g.Comandos)) Falhou = true;
    }
  }
  void desfazerTUDO() {
    // Work on every server is undone, not just on the one that failed. The transactions must be
    // gone before refazer, which opens new ones on the same connections.
    for (auto& [n, t] : Transacoes) t->Desfazer();
    Transacoes.clear();
    refazer({});
  }
  bool executarNO(qint32 n, const QStringList& comandos) {
    if (Desligado) return transacaoPROPRIA(n, comandos);
    // A new server gets a null entry here, which the next test fills. The reference t dies when
    // the entry is erased or the map cleared, so it must not be used after either.
    auto& t = Transacoes[n];
    if (!t) {
      t = std::make_unique<TransacaoSERVIDOR>(n);
      if (!t->Iniciada()) {
        // The entry goes first, so that desfazerTUDO does not call Desfazer on a transaction that
        // never began.
        Transacoes.erase(n);
        Desligado = true;
        desfazerTUDO();
        return transacaoPROPRIA(n, comandos);
      }
    }
    if (executar(rConexaoSERVIDOR(n), comandos)) {
      // Recorded only after success; a failed group stays out of the list, otherwise desfazerTUDO
      // would run it as well as the return below.
      Grupos << Grupo{n, comandos};
      return true;
    }
    // What a failed statement left in the transaction goes with the rest; the group
    // then runs alone, as it would have without the batch.
    Desligado = true;
    // If groups A and B passed and C fails, A and B are rolled back and run again in transactions
    // of their own, then C runs alone and its result is the answer.
    desfazerTUDO();
    return transacaoPROPRIA(n, comandos);
  }
  // Desligado is not reset here: once a failure has switched the batch off, later groups keep
  // running one by one even after a commit.
  bool confirmar() {
    QSet<qint32> recusados;
    for (auto& [n, t] : Transacoes)
      if (!t->Confirmar()) recusados << n;
    Transacoes.clear();
    // The test for empty is essential: refazer takes an empty set to mean all servers and would
    // run the groups just committed a second time.
    if (!recusados.isEmpty()) refazer(recusados);
    Grupos.clear();
    // Reads and clears Falhou together, so each call reports only the reruns that failed since the
    // previous one.
    return !std::exchange(Falhou, false);
  }
};

// Null while no batch is open. Only the outermost LoteESQUEMA sets and frees it.
Lote* loteATIVO = nullptr;
int foraDOlote = 0;  // open ForaDOloteESQUEMA objects

// The statements in one transaction of server n: all or nothing (inside an open batch,
// in the batch's transaction).
bool emTRANSACAO(qint32 n, const QStringList& comandos) {
  // Tested ahead of the batch, so that a server without a connection just gives false instead of
  // switching the batch off and undoing the other groups.
  if (!rServidorCONECTADO(n)) return false;
  if (loteATIVO && foraDOlote == 0) return loteATIVO->executarNO(n, comandos);
  return transacaoPROPRIA(n, comandos);
}

// One transaction per statement; the first failure stops the rest.
bool cadaUMemTRANSACAO(qint32 n, const QStringList& comandos) {
  // An empty statement is a builder's answer for a column it has no type for, and it counts as a
  // failure. If the second of three is empty, the first stays done and the third is not tried.
  for (const QString& c : comandos)
    if (c.isEmpty() || !emTRANSACAO(n, {c})) return false;
  return true;
}

TTIPOsDADOs tipoDOservidor(qint32 n) {
  // A number outside the server list falls back to the system-wide kind.
  return n >= 0 && n < ServidoresSYS.size() ? ServidoresSYS[n].TipoDADOs : TipoDADOsSYS;
}

QString semEXTENSAO(const QString& t) { return rUTILsemEXTENSAO(t.trimmed()); }

}  // namespace

QString rTipoCOLUNAsql(TTIPOsDADOs TipoDADOs, const InfoField& Campo, bool FULLstring) {
  const Dialeto d = dialeto(TipoDADOs);
  const QChar l = letra(Campo);
  const QString s = QString::number(tamanho(Campo));
  // In this mode the letter does not choose the type, so even a letter without a type gets a text
  // column. A date of size 8 becomes VarChar(10) NULL.
  if (d == Dialeto::Access && FULLstring)
    return QStringLiteral("VarChar(%1) NULL").arg(tamanho(Campo) + (l == u'D' ? 2 : 0));
  const bool nulo = d == Dialeto::Access || d == Dialeto::SQLserver;
  if (l == u'C') return QStringLiteral("VarChar(") + s + (nulo ? QStringLiteral(") NULL") : QStringLiteral(")"));
  if (l == u'D') return nulo ? QStringLiteral("DateTime NULL") : QStringLiteral("DATE");
  if (l == u'N') {
    if (Campo.Decimais < 1) return nulo ? QStringLiteral("Int NULL") : QStringLiteral("Integer");
    if (nulo) return QStringLiteral("Float NULL");
    // The scale is never below 4: on MySQL and InterBASE 2 decimals give Numeric(17,4) and 6 give
    // Numeric(17,6). Access and SQL Server have already left with Float.
    return QStringLiteral("Numeric(17,%1)").arg(Campo.Decimais <= 4 ? 4 : Campo.Decimais);
  }
  // C, D and N are settled above, so only the large-object letters remain. B has a type on MySQL
  // and InterBASE alone; elsewhere its empty answer keeps the column out of the create statement.
  switch (d) {
  case Dialeto::Access:
    if (l == u'M') return QStringLiteral("Memo NULL");
    if (l == u'G') return QStringLiteral("Image NULL");
    return {};
  case Dialeto::SQLserver:
    if (l == u'M') return QStringLiteral("Text NULL");
    if (l == u'G') return QStringLiteral("Image NULL");
    return {};
  case Dialeto::MySQL:
    if (l == u'M' || l == u'G' || l == u'B') return QStringLiteral("MEDIUMBLOB");
    return {};
  case Dialeto::InterBASE:
    if (l == u'M') return QStringLiteral("BLOB SUB_TYPE 1 SEGMENT SIZE 120");
    if (l == u'G' || l == u'B') return QStringLiteral("BLOB SUB_TYPE 0");
    return {};
  case Dialeto::Nenhum: return {};
  }
  return {};
}

QString rComandoGENERATOR(const QString& Tabela) { return QStringLiteral("Create GENERATOR GEN_") + Tabela; }

// The trigger fills NumREGISTRO only when the insert leaves it NULL, so rows that bring their own
// number keep it.
QString rComandoTRIGGER(const QString& Tabela) {
  return QStringLiteral("Create TRIGGER TRI_") + Tabela + QStringLiteral(" for ") + Tabela +
         QStringLiteral(" ACTIVE BEFORE INSERT POSITION 0") +
         QStringLiteral(" AS BEGIN IF (NEW.NumREGISTRO IS NULL) THEN NEW.NumREGISTRO = GEN_ID(GEN_") + Tabela +
         QStringLiteral(",1); END");
}

QString rComandoINDICE(const QString& Tabela, const ArrayString& Campos) {
  return QStringLiteral("Create Index ") + rUTILnomeINDICEtabela(Tabela, Campos) + QStringLiteral(" On ") + Tabela +
         QStringLiteral(" (") + Campos.join(u',') + u')';
}

QString rComandoGRANT(const QString& Tabela, const QString& Grantee) {
  if (Grantee.trimmed().isEmpty()) return {};
  return QStringLiteral("Grant SELECT, INSERT, UPDATE, DELETE, REFERENCES on ") + Tabela + QStringLiteral(" to ") +
         Grantee.trimmed();
}

QString rGranteeTABELAs() { return rUTILvalorINTERNO(ValorUSUARIOgrant).trimmed(); }

ComandosCRIACAO rComandosCRIARtabela(TTIPOsDADOs TipoDADOs, const ArrayInfoField& Campos, const QString& t,
                                     bool FULLstring, bool QTDregistros, const QString& Grantee) {
  ComandosCRIACAO r;
  const Dialeto d = dialeto(TipoDADOs);
  if (d == Dialeto::Nenhum) return r;
  QString sql = QStringLiteral("Create Table ") + t;
  switch (d) {
  case Dialeto::Access:
    sql += QStringLiteral(" (NumREGISTRO COUNTER, IdentificadorUNIVERSAL VarChar(40) NULL, ");
    // The two options add columns on Access only; the other dialects ignore them here.
    if (QTDregistros) sql += QStringLiteral("QuantidadeRegistros Int NULL, TotalizarRegistro VarChar(1) NULL,");
    if (FULLstring) sql += QStringLiteral("OrdemDasLinhas Int NULL, OrdemDasPaginas Int NULL,");
    break;
  case Dialeto::SQLserver:
    sql += QStringLiteral(" (NumREGISTRO Int Identity Not NULL, IdentificadorUNIVERSAL VarChar(40) NULL, ");
    break;
  case Dialeto::MySQL:
    // MySQL takes an AUTO_INCREMENT column only as a key, so the primary key is declared inside
    // the create statement.
    sql += QStringLiteral(
        " (NumREGISTRO Integer not null AUTO_INCREMENT Primary KEY, IdentificadorUNIVERSAL VarChar(40), ");
    break;
  default:
    sql += QStringLiteral(" (NumREGISTRO Integer not null Primary KEY, IdentificadorUNIVERSAL VarChar(40), ");
    break;
  }
  qsizetype i = 0;
  for (; i < Campos.size(); ++i) {
    const QString tipo = rTipoCOLUNAsql(TipoDADOs, Campos[i], FULLstring);
    if (!tipo.isEmpty()) sql += Campos[i].Campo + u' ' + tipo + u',';
    // The length is tested after the column is added, so the one that crosses the limit stays. At
    // 890 characters, "NOME VarChar(30)," adds 17 and makes 907; the next column is the first to
    // go to Restantes.
    if (sql.size() > LimiteCREATEtable) {
      // The break skips the loop's own increment. Without this step the column just written would
      // also be added by an ALTER, and the server would refuse the repeated name.
      ++i;
      break;
    }
  }
  for (; i < Campos.size(); ++i) r.Restantes << Campos[i];
  // The list ends in "," (or, with no column at all, in the system columns' ", ").
  while (sql.endsWith(u' ')) sql.chop(1);
  if (sql.endsWith(u',')) sql.chop(1);
  r.Criar = sql + u')';

  const auto indice = [&](const QString& campo) { return rComandoINDICE(t, {campo}); };
  const QString numero = QStringLiteral("NumREGISTRO");
  const QString universal = QStringLiteral("IdentificadorUNIVERSAL");
  switch (d) {
  case Dialeto::Access:
    // "with Primary" turns this index into the table's primary key, which the Access create
    // statement does not declare.
    r.Seguintes << QStringLiteral("Create Index ") + rUTILnomeINDICEtabela(t, {numero}) + QStringLiteral(" On ") + t +
                       QStringLiteral(" (NumREGISTRO) with Primary")
                << indice(universal);
    break;
  case Dialeto::SQLserver:
    r.Seguintes << QStringLiteral("Create CLUSTERED Index ") + rUTILnomeINDICEtabela(t, {numero}) +
                       QStringLiteral(" On ") + t + QStringLiteral(" (NumREGISTRO)")
                << indice(universal);
    break;
  case Dialeto::MySQL: r.Seguintes << indice(numero) << indice(universal); break;
  // The generator comes before the trigger, whose body names it.
  default: r.Seguintes << rComandoGENERATOR(t) << rComandoTRIGGER(t) << indice(numero) << indice(universal); break;
  }
  if (d == Dialeto::SQLserver || d == Dialeto::InterBASE) {
    const QString grant = rComandoGRANT(t, Grantee);
    // The Grant belongs to the same group as the create statement, so a Grant that fails undoes
    // the table too.
    if (!grant.isEmpty()) r.Seguintes << grant;
  }
  return r;
}

QString rComandoALTERadd(TTIPOsDADOs TipoDADOs, const QString& Tabela, const InfoField& Campo, bool FULLstring) {
  // The kinds kept in a SQLite store take the store's column types.
  const QString tipo =
      rBancoLOCAL(TipoDADOs) ? rTipoCOLUNAlocal(Campo, false) : rTipoCOLUNAsql(TipoDADOs, Campo, FULLstring);
  if (tipo.isEmpty()) return {};
  const QString add = dialeto(TipoDADOs) == Dialeto::Access ? QStringLiteral(" Add COLUMN ") : QStringLiteral(" Add ");
  return QStringLiteral("Alter Table ") + Tabela + add + Campo.Campo + u' ' + tipo;
}

QString rComandoALTERtipo(const QString& Tabela, const InfoField& Campo) {
  const QChar l = letra(Campo);
  // The empty answer makes cadaUMemTRANSACAO stop there with false. B is refused as well, although
  // the dialect has a type for it.
  if (l != u'C' && l != u'D' && l != u'N' && l != u'M' && l != u'G') return {};
  // IsFireBIRD serves InterBase too, since both kinds share one dialect and so the same type
  // texts.
  return QStringLiteral("Alter Table ") + Tabela + QStringLiteral(" alter ") + Campo.Campo + QStringLiteral(" TYPE ") +
         rTipoCOLUNAsql(IsFireBIRD, Campo);
}

QString rComandoALTERdrop(const QString& Tabela, const InfoField& Campo) {
  return QStringLiteral("Alter Table ") + Tabela + QStringLiteral(" drop ") + Campo.Campo;
}

bool rCriarTABELAsql(qint32 n, const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA, bool FULLstring,
                     bool QTDregistros) {
  const TTIPOsDADOs tipo = tipoDOservidor(n);
  if (dialeto(tipo) == Dialeto::Nenhum) return false;
  const ComandosCRIACAO c = rComandosCRIARtabela(tipo, camposDOcatalogo(NOMEdaTABELAsys), NOMEdaTABELA, FULLstring,
                                                 QTDregistros, rGranteeTABELAs());
  if (!emTRANSACAO(n, QStringList{c.Criar} + c.Seguintes)) return false;
  // The table itself is done by now, so a column that fails gives false but leaves the table
  // standing with the columns added before it.
  if (!c.Restantes.isEmpty() && !rAlterTABELAadd(n, NOMEdaTABELA, c.Restantes, FULLstring)) return false;
  // Reached only on success; a failed create leaves the flag as it was.
  ReiniciarSYS = rUTILigual(NOMEdaTABELAsys, NOMEdaTABELA);
  return true;
}

LoteESQUEMA::LoteESQUEMA() {
  // With a batch already open dono_ stays false, and this object neither commits nor frees
  // anything.
  if (loteATIVO) return;
  loteATIVO = new Lote;
  dono_ = true;
}

LoteESQUEMA::~LoteESQUEMA() {
  if (!dono_) return;
  // The answer is dropped here, so a caller that must know whether a rerun failed has to call
  // Confirmar before the object ends. loteATIVO must still be set at this point, as Confirmar
  // works through it.
  Confirmar();
  delete std::exchange(loteATIVO, nullptr);
}

// An inner object answers true without committing; its statements wait for the outer one.
bool LoteESQUEMA::Confirmar() { return dono_ ? loteATIVO->confirmar() : true; }

ForaDOloteESQUEMA::ForaDOloteESQUEMA() {
  // Committing first ends the batch's transactions, so that the separate ones that follow can
  // begin on the same connections and find the tables just made.
  if (loteATIVO) loteATIVO->confirmar();
  // A counter and not a flag, so that nested objects work: gathering resumes only when the last
  // one ends.
  ++foraDOlote;
}

ForaDOloteESQUEMA::~ForaDOloteESQUEMA() { --foraDOlote; }

bool rAlterTABELAadd(qint32 n, const QString& NOMEdaTABELA, const ArrayInfoField& Campos, bool FULLstring) {
  QStringList comandos;
  for (const InfoField& c : Campos) comandos << rComandoALTERadd(tipoDOservidor(n), NOMEdaTABELA, c, FULLstring);
  return cadaUMemTRANSACAO(n, comandos);
}

bool rAlterTABELAtipo(qint32 n, const QString& NOMEdaTABELA, const ArrayInfoField& Campos) {
  // Other dialects give false even for an empty list, while here an empty list gives true.
  if (dialeto(tipoDOservidor(n)) != Dialeto::InterBASE) return false;
  QStringList comandos;
  for (const InfoField& c : Campos) comandos << rComandoALTERtipo(NOMEdaTABELA, c);
  return cadaUMemTRANSACAO(n, comandos);
}

bool rAlterTABELAdelete(qint32 n, const QString& NOMEdaTABELA, const ArrayInfoField& Campos) {
  if (dialeto(tipoDOservidor(n)) != Dialeto::InterBASE) return false;
  QStringList comandos;
  for (const InfoField& c : Campos) comandos << rComandoALTERdrop(NOMEdaTABELA, c);
  return cadaUMemTRANSACAO(n, comandos);
}

bool rCriarINDICEsSQL(qint32 n, const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA,
                      const ArrayString& IndicesTEMP) {
  const qint32 i = rUTILindexTABELA(NOMEdaTABELAsys);
  // A table unknown to the catalogue is no failure: it brings no indexes of its own, and only
  // those of IndicesTEMP are made.
  return rCriarINDICEsSQL(n, NOMEdaTABELA, i >= 0 ? TabelasSYS[i].INDICES : ArrayInfoIndex{}, IndicesTEMP);
}

bool rCriarINDICEsSQL(qint32 n, const QString& NOMEdaTABELA, const ArrayInfoIndex& INDICES,
                      const ArrayString& IndicesTEMP) {
  QStringList comandos;
  for (const InfoIndex& x : INDICES) comandos << rComandoINDICE(NOMEdaTABELA, x.CAMPOs);
  if (!vazioOUsemPARAM(IndicesTEMP))
    for (const QString& e : IndicesTEMP) {
      // Only ";" separates fields here, unlike rCriarINDICEsLOCAL, which also takes commas. "A;
      // B;" gives one index on A and B.
      ArrayString campos = e.split(u';', Qt::SkipEmptyParts);
      for (QString& c : campos) c = c.trimmed();
      if (!campos.isEmpty()) comandos << rComandoINDICE(NOMEdaTABELA, campos);
    }
  return cadaUMemTRANSACAO(n, comandos);
}

// ---------------------------------------------------------------------------
// Local work tables (SQLite on server 0).

QString rTipoCOLUNAlocal(const InfoField& Campo, bool FULLstring, bool DataEXTRA) {
  const QChar l = letra(Campo);
  // A date of size 8 gives VarChar(10), or VarChar(8) without DataEXTRA, which is how tables built
  // from several references ask for it.
  if (FULLstring) return QStringLiteral("VarChar(%1)").arg(tamanho(Campo) + (l == u'D' && DataEXTRA ? 2 : 0));
  if (l == u'C') return QStringLiteral("VarChar(%1)").arg(tamanho(Campo));
  if (l == u'D') return QStringLiteral("Date");
  if (l == u'N') return Campo.Decimais < 1 ? QStringLiteral("Integer") : QStringLiteral("Double");
  if (l == u'M' || l == u'B') return QStringLiteral("Text");
  if (l == u'G') return QStringLiteral("Blob");
  return {};
}

namespace {

bool nomeUSADO(const QList<ColunaLOCAL>& colunas, const QString& nome) {
  // SQLite ignores case in column names, so "Nome" and "NOME" have to count as the same name.
  for (const ColunaLOCAL& c : colunas)
    if (c.Nome.compare(nome, Qt::CaseInsensitive) == 0) return true;
  return false;
}

ArrayString camposADICIONAIS(const ArrayString& lista) {
  ArrayString r;
  for (const QString& n : lista)
    if (!n.trimmed().isEmpty() && n.trimmed().compare(VAZIOsys, Qt::CaseInsensitive) != 0) r << n.trimmed();
  return r;
}

// A work table that cannot be made is a failure like any statement's: counted, with the
// database's reason, so that nothing is built on the table it did not make.
bool semTABELAlocal(const QString& t, const QSqlError& erro) {
  // When the database gave no reason, an error naming the table is made up, with a type other than
  // NoError so that it still reads as an error.
  rAnotarFALHAsql(erro.type() != QSqlError::NoError
                      ? erro
                      : QSqlError(QStringLiteral("a tabela de trabalho ") + t + QStringLiteral(" não foi criada"),
                                  QString(), QSqlError::ConnectionError),
                  rNomeCONEXAO(0));
  return false;
}

bool criarLOCAL(const QString& destino, const QList<ColunaLOCAL>& colunas, const ArrayString& indexados) {
  const QString t = semEXTENSAO(destino);
  if (!rServidorCONECTADO(0)) return semTABELAlocal(t, {});
  QStringList defs;
  // The listed type of NumREGISTRO is replaced, because SQLite numbers a column by itself only
  // when it is declared as an integer primary key.
  for (const ColunaLOCAL& c : colunas)
    defs << (c.Nome.compare(QLatin1String("NumREGISTRO"), Qt::CaseInsensitive) == 0
                 ? QStringLiteral("NumREGISTRO Integer Primary Key AutoIncrement")
                 : c.Nome + u' ' + c.Tipo);
  // The drop shares the transaction with the create. SQLite rolls schema changes back, so a failed
  // attempt leaves the former table in place.
  QStringList comandos{
      QStringLiteral("Drop Table If Exists ") + t,
      QStringLiteral("Create Table ") + t + QStringLiteral(" (") + defs.join(QStringLiteral(", ")) + u')'};
  for (const QString& campo : indexados)
    comandos << QStringLiteral("Create Index If Not Exists ") + rUTILnomeINDICEtabela(t, {campo}) +
                    QStringLiteral(" On ") + t + QStringLiteral(" (") + campo + QStringLiteral(" COLLATE NOCASE)");
  // One more try before giving up; a first try that failed and was made good is no
  // failure.
  const quint64 marca = rMarcaFALHAS();
  // Cleared so that an error left by some earlier command is not reported as the reason for this
  // table.
  erroDOcomando() = QSqlError();
  if (emTRANSACAO(0, comandos) || emTRANSACAO(0, comandos)) {
    if (rFalhouDESDE(marca)) rFalhaSUPERADA(marca);
    return true;
  }
  // A transaction that could not begin or commit has counted its failure already.
  return rFalhouDESDE(marca) ? false : semTABELAlocal(t, erroDOcomando());
}

}  // namespace

QList<ColunaLOCAL> rColunasTABELAlocal(const ArrayString& ioTabelas, const OpcoesTABELAlocal& o, bool Varias) {
  QList<ColunaLOCAL> r{{QStringLiteral("NumREGISTRO"), QStringLiteral("Integer")},
                       {QStringLiteral("IdentificadorUNIVERSAL"), QStringLiteral("VarChar(40)")}};
  if (o.FULLstring)
    r << ColunaLOCAL{QStringLiteral("OrdemDasLinhas"), QStringLiteral("Integer")}
      << ColunaLOCAL{QStringLiteral("OrdemDasPaginas"), QStringLiteral("Integer")};
  if (o.QTDregistros)
    r << ColunaLOCAL{QStringLiteral("QuantidadeRegistros"), QStringLiteral("Integer")}
      << ColunaLOCAL{QStringLiteral("TotalizarRegistro"), QStringLiteral("VarChar(1)")};
  const bool auxNUMERICO = o.TIPOcamposAUX.trimmed().compare(QLatin1String("N"), Qt::CaseInsensitive) == 0;
  const QString tipoAUX = auxNUMERICO ? QStringLiteral("Double")
                                      : (Varias ? QStringLiteral("VarChar(210)") : QStringLiteral("VarChar(254)"));
  QList<ColunaLOCAL> aux;
  for (qint32 i = 1; i <= o.QTDCamposAUX; ++i) aux << ColunaLOCAL{QStringLiteral("CampoAUX%1").arg(i), tipoAUX};
  // With several tables these columns go in ahead of the catalogue's and so hold their names; a
  // catalogue column of the same name is the one skipped or numbered.
  if (Varias) r += aux;

  ArrayString vistas;
  for (const QString& ref : ioTabelas) {
    const QString nome = rUTILtabelaDoSQL(ref).trimmed();
    // A table referred to twice, in whatever case, gives its columns once.
    if (nome.isEmpty() || vistas.contains(nome, Qt::CaseInsensitive)) continue;
    vistas << nome;
    for (const InfoField& c : camposDOcatalogo(nome)) {
      const QString tipo = rTipoCOLUNAlocal(c, o.FULLstring, !Varias);
      if (tipo.isEmpty()) continue;
      QString coluna = c.Campo;
      if (nomeUSADO(r, coluna)) {
        // Unless several tables are joined with RepetirCAMPOS, the first column of a name wins and
        // later ones are dropped.
        if (!Varias || !o.RepetirCAMPOS) continue;
        coluna.clear();
        // Takes the first free number: NOME found in three tables becomes NOME, NOME1 and NOME2.
        // When all 99 are taken the column is left out.
        for (qint32 k = 1; k <= 99 && coluna.isEmpty(); ++k)
          if (!nomeUSADO(r, c.Campo + QString::number(k))) coluna = c.Campo + QString::number(k);
        if (coluna.isEmpty()) continue;
      }
      r << ColunaLOCAL{coluna, tipo};
    }
  }
  if (!Varias) r += aux;
  // A column named twice would make the creation fail: an extra name already there stays out.
  for (const QString& n : camposADICIONAIS(o.CAMPOsADD))
    if (!nomeUSADO(r, n)) r << ColunaLOCAL{n, QStringLiteral("VarChar(254)")};
  return r;
}

bool rCriarTABELAparadox(qint32 n, const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA) {
  if (tipoDOservidor(n) != IsPARADOX) return false;
  const QString t = semEXTENSAO(NOMEdaTABELA);
  // The name enters the statements without quotes, so one that is not valid SQL is refused before
  // any text is built.
  if (!rNomeSQLvalido(t)) return false;
  QStringList defs;
  for (const ColunaLOCAL& c : rColunasTABELAlocal({NOMEdaTABELAsys}, {}, false))
    defs << (c.Nome.compare(QLatin1String("NumREGISTRO"), Qt::CaseInsensitive) == 0
                 ? QStringLiteral("NumREGISTRO Integer Primary Key AutoIncrement")
                 : c.Nome + u' ' + c.Tipo);
  // Never a drop: the table is made only where it is missing, and what is there stays.
  return emTRANSACAO(n, {QStringLiteral("Create Table If Not Exists ") + t + QStringLiteral(" (") +
                             defs.join(QStringLiteral(", ")) + u')',
                         rComandoINDICE(t, {QStringLiteral("NumREGISTRO")}),
                         rComandoINDICE(t, {QStringLiteral("IdentificadorUNIVERSAL")})});
}

bool rCriarTABELAlocal(const QString& NOMEdaTABELAsys, const QString& TabelaDESTINO, const OpcoesTABELAlocal& o) {
  ArrayString indexados{QStringLiteral("NumREGISTRO")};
  for (qint32 i = 1; i <= o.QTDCamposAUX; ++i) indexados << QStringLiteral("CampoAUX%1").arg(i);
  // An added name left out of the columns as a repeat still matches an existing column, so its
  // index has something to stand on.
  indexados += camposADICIONAIS(o.CAMPOsADD);
  return criarLOCAL(TabelaDESTINO, rColunasTABELAlocal({NOMEdaTABELAsys}, o, false), indexados);
}

bool rCriarTABELAlocalMULT(const ArrayString& ioTabelas, const QString& TabelaDESTINO, const OpcoesTABELAlocal& o) {
  return criarLOCAL(TabelaDESTINO, rColunasTABELAlocal(ioTabelas, o, true), {QStringLiteral("NumREGISTRO")});
}

bool rCriarINDICEsLOCAL(const QString& NOMEdaTABELAsys, const QString& TabelaDESTINO, const ArrayString& IndicesTEMP) {
  if (!rServidorCONECTADO(0)) return true;
  const QSqlDatabase db = rConexaoSERVIDOR(0);
  const QString t = semEXTENSAO(TabelaDESTINO);
  const auto indice = [&](const ArrayString& campos) {
    QStringList partes;
    // SQLite uses an index for a comparison only when the collations agree, so each field carries
    // NOCASE to serve case-insensitive searches.
    for (const QString& c : campos) partes << c + QStringLiteral(" COLLATE NOCASE");
    QSqlQuery q(db);
    return q.exec(QStringLiteral("Create Index If Not Exists ") + rUTILnomeINDICEtabela(t, campos) +
                  QStringLiteral(" On ") + t + QStringLiteral(" (") + partes.join(u',') + u')');
  };
  {
    QSqlQuery q(db);
    q.prepare(QStringLiteral("Select count(*) From sqlite_master Where type = 'index' and tbl_name = ?"));
    q.addBindValue(t);
    if (!q.exec() || !q.next()) return true;
    // Any index counts, so a table from rCriarTABELAlocal, already indexed on NumREGISTRO, skips
    // this step.
    if (q.value(0).toInt() == 0) {
      QSqlQuery c(db);
      if (!c.exec(QStringLiteral("Create Unique Index ") + rUTILnomeINDICEtabela(t, {QStringLiteral("NumREGISTRO")}) +
                  QStringLiteral(" On ") + t + QStringLiteral(" (NumREGISTRO)")))
        return true;
    }
  }
  const qint32 n = rUTILindexTABELA(NOMEdaTABELAsys);
  if (n >= 0)
    for (const InfoIndex& x : ArrayInfoIndex(TabelasSYS[n].INDICES))
      if (!indice(x.CAMPOs)) return true;
  if (!vazioOUsemPARAM(IndicesTEMP))
    for (const QString& e : IndicesTEMP) {
      ArrayString campos;
      // Commas become ";" before the split, so "A,B;C" is one index on three fields, not two
      // indexes.
      for (const QString& c : QString(e).replace(u',', u';').split(u';', Qt::SkipEmptyParts)) campos << c.trimmed();
      if (campos.isEmpty()) continue;
      if (!indice(campos)) return true;
      // Done only after the index was made. TabelasSYS is shared, so later index runs for this
      // catalogue table, on SQL servers too, include the learnt one.
      if (n >= 0 && !rIndexEXISTs(n, campos)) rUTILaddINDICE(TabelasSYS[n].INDICES, campos, TabelasSYS[n].Tabela);
    }
  return true;
}

void rCreateROLE() {
  if (TipoDADOsSYS != IsFireBIRD || !rServidorCONECTADO(1)) return;
  QSqlQuery q(rConexaoSERVIDOR(1));
  // Run directly and not through emTRANSACAO, so that a failure here cannot switch off an open
  // batch and undo its work.
  q.exec(QStringLiteral("Create ROLE SYSDBA"));
}
