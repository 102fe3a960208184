// The database-structure services of the SQL services: which indexes exist, the index
// rebuild and drop, and the widening of text columns.
#include "core/arquivos/backup.h"
#include "data/logdados.h"
#include "core/mensagens/caixas.h"
#include "core/catalogo/catalogo.h"
#include "core/estado/fechar.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "core/datas/tdatetime.h"
#include "core/texto/textcase.h"
#include "data/comandosql.h"
#include "data/conexoes.h"
#include "data/estoque.h"
#include "data/fv2.h"
#include "data/mensagens.h"
#include "data/storedproc.h"
#include "data/tqsepca.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

bool servidorFIREBIRD(qint32 n) {
  return n >= 0 && n < ServidoresSYS.size() &&
         (ServidoresSYS[n].TipoDADOs == IsFireBIRD || ServidoresSYS[n].TipoDADOs == IsInterBASE);
}

// Runs one structure statement on server n's connection, failures ignored.
bool executarNOservidor(qint32 n, const QString& SQL) {
  rRegistrarCOMANDO(SQL);
  const QSqlDatabase db = rConexaoSERVIDOR(n);
  if (!db.isValid() || !db.isOpen()) return false;
  QSqlQuery q(db);
  if (q.exec(SQL)) return true;
  // Expected to fail at times (an index made already): not a failure of the action.
  const FalhasTOLERADAs toleradas;
  rAnotarFALHAsql(q.lastError(), db.connectionName());
  return false;
}

// The index names of server n as its catalogue lists them (Firebird: every index not
// of the system; MySQL: the schema's statistics).
QStringList lerINDICEs(qint32 n) {
  QStringList nomes;
  const QSqlDatabase db = rConexaoSERVIDOR(n);
  if (!db.isValid() || !db.isOpen()) return nomes;
  QSqlQuery q(db);
  if (servidorFIREBIRD(n)) {
    if (!q.exec(QStringLiteral("select i.rdb$index_name, i.rdb$unique_flag, i.rdb$relation_name, s.rdb$field_name "
                               "from rdb$indices i join rdb$index_segments s on (i.rdb$index_name = s.rdb$index_name) "
                               "where i.rdb$index_name not like 'RDB$%'"))) {
      rAnotarFALHAsql(q.lastError(), db.connectionName());
      return nomes;
    }
    while (q.next()) nomes << q.value(0).toString();
  } else if (ServidoresSYS[n].TipoDADOs == IsMySQL) {
    if (!q.exec(QStringLiteral("Select * from information_schema.statistics"))) {
      rAnotarFALHAsql(q.lastError(), db.connectionName());
      return nomes;
    }
    while (q.next())
      if (rUTILigual(rUTILsemACENTOs(q.value(QStringLiteral("TABLE_SCHEMA")).toString()),
                     rUTILsemACENTOs(ServidoresSYS[n].DataBASEname)))
        nomes << q.value(QStringLiteral("INDEX_NAME")).toString();
  }
  if (q.lastError().isValid()) rAnotarFALHAsql(q.lastError(), db.connectionName());
  return nomes;
}

// The indexes of the list that server n's catalogue holds inactive; false when they could
// not be read (a connection lost meanwhile is opened again first).
bool lerINATIVOs(qint32 n, const QStringList& Nomes, QStringList& Inativos) {
  Inativos.clear();
  if (!rReatarCONEXAO(rNomeCONEXAO(n))) return false;
  const QSqlDatabase db = rConexaoSERVIDOR(n);
  if (!db.isValid() || !db.isOpen()) return false;
  QSqlQuery q(db);
  q.setForwardOnly(true);
  if (!q.exec(QStringLiteral("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE RDB$INDEX_INACTIVE = 1 ORDER BY 1"))) {
    rAnotarFALHAsql(q.lastError(), db.connectionName());
    return false;
  }
  while (q.next())
    if (Nomes.contains(q.value(0).toString(), Qt::CaseInsensitive)) Inativos << q.value(0).toString();
  if (q.lastError().isValid()) {
    rAnotarFALHAsql(q.lastError(), db.connectionName());
    return false;
  }
  return true;
}

// The unique indexes of the list (inactive ones of server n, as its catalogue names them)
// whose table holds a key more than once among its rows with every key column filled:
// running the rebuild again cannot switch those on. The tables and columns are the
// catalogue's, quoted; an index whose keys could not be read is left out.
QStringList unicosREPETIDOs(qint32 n, const QStringList& Inativos) {
  QStringList r;
  if (!servidorFIREBIRD(n)) return r;
  const QSqlDatabase db = rConexaoSERVIDOR(n);
  if (!db.isValid() || !db.isOpen()) return r;
  const FalhasTOLERADAs toleradas;
  const auto citado = [](const QString& nome) {
    return u'"' + QString(nome).replace(u'"', QStringLiteral("\"\"")) + u'"';
  };
  for (const QString& indice : Inativos) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "SELECT TRIM(i.RDB$RELATION_NAME), TRIM(s.RDB$FIELD_NAME) FROM RDB$INDICES i JOIN RDB$INDEX_SEGMENTS s ON "
        "s.RDB$INDEX_NAME = i.RDB$INDEX_NAME WHERE TRIM(i.RDB$INDEX_NAME) = ? AND i.RDB$UNIQUE_FLAG = 1 "
        "ORDER BY s.RDB$FIELD_POSITION"));
    q.addBindValue(indice);
    if (!q.exec()) continue;
    QString tabela;
    QStringList campos, cheios;
    while (q.next()) {
      tabela = q.value(0).toString();
      campos << citado(q.value(1).toString());
      cheios << campos.last() + QStringLiteral(" IS NOT NULL");
    }
    if (tabela.isEmpty() || campos.isEmpty()) continue;
    QSqlQuery c(db);
    c.setForwardOnly(true);
    if (c.exec(QStringLiteral("SELECT FIRST 1 1 FROM %1 WHERE %2 GROUP BY %3 HAVING COUNT(*) > 1")
                   .arg(citado(tabela), cheios.join(QStringLiteral(" AND ")), campos.join(u','))) &&
        c.next())
      r << indice;
  }
  return r;
}

// What the user hears of a rebuild whose indexes are not all active again. A unique index
// whose table holds a key more than once (Repetidas) cannot be switched on by running the
// rebuild again: its cause is told instead.
QString textoINATIVOs(qint32 n, bool Lidos, const QStringList& Inativos, const QStringList& Repetidas) {
  const QString servidor = QString::number(n);
  if (!Lidos) {
    const QString motivo = rMotivoDAultimaFALHA().trimmed();
    return QStringLiteral("NÃO  FOI  POSSIVEL  CONFERIR  OS  ÍNDICES  DO  SERVIDOR  ") + servidor +
           QStringLiteral(" ..  EXECUTE  A  CORREÇÃO  NOVAMENTE") +
           (motivo.isEmpty() ? QString() : QStringLiteral(" ..  ") + motivo.left(300));
  }
  const auto nomes = [](const QStringList& l) {
    constexpr qsizetype Mostrados = 10;
    QString t = l.mid(0, Mostrados).join(QStringLiteral(", "));
    if (l.size() > Mostrados) t += QStringLiteral(" ..  E  MAIS  %1").arg(l.size() - Mostrados);
    return t;
  };
  QStringList outros, repetidos;
  for (const QString& i : Inativos) (Repetidas.contains(i, Qt::CaseInsensitive) ? repetidos : outros) << i;
  QString t = QStringLiteral("NÃO  FOI  POSSIVEL  CORRIGIR  OS  ÍNDICES  DO  SERVIDOR  %1 ..").arg(servidor);
  if (!outros.isEmpty())
    t += QStringLiteral("  %1  ÍNDICE(s)  FICARAM  INATIVOS ( %2 ) ..  EXECUTE  A  CORREÇÃO  NOVAMENTE")
             .arg(outros.size())
             .arg(nomes(outros));
  if (!repetidos.isEmpty())
    t += QStringLiteral(
             "%1  %2  ÍNDICE(s)  ÚNICO(s)  FICARAM  INATIVOS  PORQUE  A  TABELA  TEM  CHAVES  "
             "REPETIDAS ( %3 ) ..  ELES  SÓ  PODEM  SER  ATIVADOS  DEPOIS  QUE  AS  LINHAS  REPETIDAS  "
             "FOREM  CORRIGIDAS")
             .arg(outros.isEmpty() ? QString() : QStringLiteral(" .."))
             .arg(repetidos.size())
             .arg(nomes(repetidos));
  return t;
}

// A gbak backup of the main database under the name Destino: made by the database
// copy routine in a folder of its own beside Destino (so no copy of the day is
// touched), then moved there. False when no backup was made.
bool copiaDATADA(const QString& Destino) {
  const QString pasta = QFileInfo(Destino).absolutePath();
  QDir().mkpath(pasta);
  QTemporaryDir lugar(pasta + QStringLiteral("/OLD-XXXXXX"));
  if (!lugar.isValid()) return false;
  QString copia;
  rUTILcopiarBANCO(lugar.path(), copia);
  if (copia.isEmpty()) return false;
  QFile::setPermissions(Destino, QFile::ReadOwner | QFile::WriteOwner);
  QFile::remove(Destino);
  return QFile::rename(copia, Destino);
}

// The catalogue's name of a text column of the table; empty when the catalogue does
// not hold it as "C".
QString campoTEXTO(const QString& Tabela, const QString& Campo) {
  const qint32 t = rUTILindexTABELA(Tabela);
  if (t < 0) return QString();
  for (const InfoField& f : std::as_const(TabelasSYS[t].CAMPOS))
    if (rUTILigual(f.Campo, Campo)) return f.Tipo.toUpper() == u'C' ? f.Campo : QString();
  return QString();
}

}  // namespace

bool TfV2::rIndiceJAexiste(qint32 NUMdoSERVIDOR, const QString& NOMEdaTABELAsys, const QString& Indice,
                           const QString& NOMEdaTABELA) {
  ArrayString campos;
  rUTILcamposDOindice(campos, NOMEdaTABELAsys, Indice);
  const QString nome = rUTILnomeINDICEtabela(NOMEdaTABELA, campos);
  if (!nome.isEmpty() && INDICEsLISTA.contains(nome, Qt::CaseInsensitive)) return true;
  try {
    for (const QString& lido : lerINDICEs(NUMdoSERVIDOR)) {
      const QString limpo = rUTILtirarESPACOs(lido);
      if (!limpo.isEmpty() && !INDICEsLISTA.contains(limpo, Qt::CaseInsensitive)) INDICEsLISTA << limpo;
    }
  } catch (...) {
    rUTILlogFALHA(lcDados, QStringLiteral("ler os índices do servidor ") + QString::number(NUMdoSERVIDOR));
  }
  rUTILmaiusculoLISTA(INDICEsLISTA);
  return !nome.isEmpty() && INDICEsLISTA.contains(rUTILmaiusculo(nome));
}

bool TfV2::rCorrigirINDEXall(qint32 NUMdoSERVIDOR, bool ExibirMENSAGEM, bool Morvek) {
  // A connection lost before (an outage the last rebuild met) is opened again first.
  rReatarCONEXAO(rNomeCONEXAO(NUMdoSERVIDOR));
  if (INDICEsLISTA.size() < 9)
    rIndiceJAexiste(NUMdoSERVIDOR, QStringLiteral("fAutoCOD"), QStringLiteral("UmINDICEqueNAOexiste"),
                    QStringLiteral("fAutoCOD"));
  bool Corrigidos = true;
  if (servidorFIREBIRD(NUMdoSERVIDOR)) {
    const QStringList nomes = INDICEsLISTA;
    const qint32 Total = qint32(nomes.size()) * 2;
    qint32 Passo = 0;
    for (const char* estado : {" INACTIVE", " ACTIVE"})
      for (const QString& nome : nomes) {
        if (ProgressoINDICEs) ProgressoINDICEs(++Passo, Total);
        if (!rNomeSQLvalido(nome)) continue;
        // The repair utility's build runs each statement once.
        for (int vez = 0; vez < (ServicosSALDRIXsys ? 1 : 2); ++vez)
          executarNOservidor(NUMdoSERVIDOR, QStringLiteral("ALTER INDEX ") + nome + QLatin1String(estado));
      }
    // Each statement is allowed to fail (an index of another server): what the catalogue
    // holds afterwards is the answer. An index left inactive is not used, and a unique one
    // no longer refuses a repeated key.
    QStringList Inativos;
    const bool Lidos = lerINATIVOs(NUMdoSERVIDOR, nomes, Inativos);
    Corrigidos = Lidos && Inativos.isEmpty();
    const QStringList Repetidas = Corrigidos ? QStringList() : unicosREPETIDOs(NUMdoSERVIDOR, Inativos);
    if (!Corrigidos) {
      qCWarning(lcDados).noquote() << "índices inativos depois da correção no servidor" << NUMdoSERVIDOR << ":"
                                   << (Lidos ? Inativos.join(QStringLiteral(", ")) : QStringLiteral("não lidos"));
      rMenBIGaviso(textoINATIVOs(NUMdoSERVIDOR, Lidos, Inativos, Repetidas) +
                   (Morvek ? QStringLiteral(" ..  O  SISTEMA  SERÁ  FINALIZADO") : QString()));
    }
  }
  if (ExibirMENSAGEM && Corrigidos)
    rMenSmallAVISO(QStringLiteral("TODOS  os  DADOs  FORAM  CORRIGIDOs .. O  SISTEMA  SERÁ  FINALIZADO"));
  if (Morvek) rUTILfecharSISTEMA();
  return Corrigidos;
}

void TfV2::rCorrigirINDEXall(qint32 NUMdoSERVIDOR) { rCorrigirINDEXall(NUMdoSERVIDOR, true, true); }

void TfV2::rCorrigirINDEXall() {
  const qint32 e = ServidorEMPRESAsys;
  const QString banco = e >= 0 && e < ServidoresSYS.size() ? ServidoresSYS[e].NOMEdoBDpadrao : QString();
  const QString B = DirTRABsys + QStringLiteral("BDados/") + banco;
  const QDate hoje = dtToQDate(DataSYS);
  const auto digitos = [](const QDate& d) { return d.toString(QStringLiteral("ddMMyy")); };
  if (!copiaDATADA(B + digitos(hoje) + QStringLiteral(".OLD")))
    rMenSmallAVISO(QStringLiteral("NÃO  FOI  POSSIVEL  COPIAR  O  BANCO  DE  DADOS  PARA  ") + B + digitos(hoje) +
                   QStringLiteral(".OLD"));
  const QString antiga = B + digitos(hoje.addDays(-7)) + QStringLiteral(".OLD");
  if (QFile::exists(antiga)) {
    QFile::setPermissions(antiga, QFile::ReadOwner | QFile::WriteOwner);
    QFile::remove(antiga);
  }
  rCorrigirINDEXall(1, false, true);
}

void TfV2::rDeleteINDEXall(qint32 NUMdoSERVIDOR) {
  if (INDICEsLISTA.size() < 9)
    rIndiceJAexiste(NUMdoSERVIDOR, QStringLiteral("fAutoCOD"), QStringLiteral("UmINDICEqueNAOexiste"),
                    QStringLiteral("fAutoCOD"));
  if (servidorFIREBIRD(NUMdoSERVIDOR)) {
    const QStringList nomes = INDICEsLISTA;
    for (const QString& nome : nomes)
      if (!rUTILmaiusculo(rUTILsemACENTOs(nome)).startsWith(QLatin1String("RDB")) && rNomeSQLvalido(nome))
        executarNOservidor(NUMdoSERVIDOR, QStringLiteral("DROP INDEX ") + nome);
  }
  rMenSmallAVISO(QStringLiteral("TODOS  os  INDICES  FORAM  APAGADOS .. O  SISTEMA  SERÁ  FINALIZADO"));
  rUTILfecharSISTEMA();
}

void TfV2::rAlterTABLEcampoTAMANHO(const ArrayString& CAMPOs, const ArrayString& TAMANHOs,
                                   const QString& NOMEdaTABELAsys) {
  switch (TipoDADOsSYS) {
  case IsMySQL: rAlterTABLEcampoTAMANHOmysql(CAMPOs, TAMANHOs, NOMEdaTABELAsys); break;
  case IsFireBIRD: rAlterTABLEcampoTAMANHOfireBIRD(CAMPOs, TAMANHOs, NOMEdaTABELAsys); break;
  default: break;
  }
}

namespace {

// The widening statements of the text columns: one per "C" field of the catalogue
// with a plain size, on every server of the table, each in its own transaction.
void alargar(TQsEPCA& Q, const ArrayString& CAMPOs, const ArrayString& TAMANHOs, const QString& Tabela,
             const QString& Antes, const QString& Depois) {
  Q.rClose();
  Q.rInicializacao(Tabela);
  if (!rNomeSQLvalido(Tabela)) return;
  for (qsizetype i = 0; i < CAMPOs.size(); ++i) {
    const QString campo = campoTEXTO(Tabela, CAMPOs[i]);
    bool numero = false;
    const qint32 tamanho = TAMANHOs.value(i).trimmed().toInt(&numero);
    if (campo.isEmpty() || !rNomeSQLvalido(campo) || !numero || tamanho <= 0) continue;
    const QString sql = QStringLiteral("ALTER TABLE ") + Tabela + Antes + campo + Depois + QStringLiteral("VarCHAR(") +
                        QString::number(tamanho) + QStringLiteral(") ");
    const ArrayInteger servidores = Q.DataBASEs;
    for (qint32 s : servidores) {
      Q.rSetSERVER(s);
      rRegistrarCOMANDO(sql);
      TransacaoCOMPONENTE transacao(Q);
      if (Q.rExecSQL(sql, true) && !transacao.Confirmar() && !transacao.Recusada())
        rAvisarFALHAcomando(true, sql, transacao.Erro());
    }
  }
}

}  // namespace

void TfV2::rAlterTABLEcampoTAMANHOfireBIRD(const ArrayString& CAMPOs, const ArrayString& TAMANHOs,
                                           const QString& NOMEdaTABELAsys) {
  bool derrubou = false;
  if (!JaDROP) {
    rDeleteSTOREDprocedureFireBIRD(NOMEdaTABELAsys);
    derrubou = JaDROP;
  }
  try {
    alargar(*QsEPCAsys, CAMPOs, TAMANHOs, NOMEdaTABELAsys, QStringLiteral(" ALTER "), QStringLiteral(" TYPE "));
  } catch (...) {
    rUTILlogFALHA(lcDados, QStringLiteral("alargar os campos de ") + NOMEdaTABELAsys);
  }
  // The stock objects dropped for the widening are made again, so stock keeps moving.
  if (derrubou) TSoftStoredPROCEDURE().rCreate_PROCEDURE_FireBIRD();
}

void TfV2::rAlterTABLEcampoTAMANHOmysql(const ArrayString& CAMPOs, const ArrayString& TAMANHOs,
                                        const QString& NOMEdaTABELAsys) {
  try {
    alargar(*QsEPCAsys, CAMPOs, TAMANHOs, NOMEdaTABELAsys, QStringLiteral(" MODIFY "), QStringLiteral(" "));
  } catch (...) {
    rUTILlogFALHA(lcDados, QStringLiteral("alargar os campos de ") + NOMEdaTABELAsys);
  }
}
