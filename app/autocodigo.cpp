#include "app/autocodigo.h"

#include "app/fv1.h"

#include "core/catalogo/catalogo.h"
#include "core/arquivos/inifiles.h"
#include "core/texto/lists.h"
#include "core/numeros/numeros.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "data/comandosql.h"
#include "data/conexoes.h"
#include "platform/firebird.h"
#include "platform/inifile.h"
#include "platform/paths.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <algorithm>
#include <optional>

namespace {

const QString TabelaAUTO = QStringLiteral("FAUTOCOD");
constexpr int RodadasTRAVA = 22;
constexpr int LeiturasTRAVA = 100;
// The pause between two reads of a held lock: 100 reads then last a second or more,
// far longer than a holder needs, so only a holder that stopped is taken over.
constexpr int PausaLEITURAms = 10;
// How long making a unique key may wait for the table's open transactions, in seconds.
constexpr int EsperaCHAVEs = 10;

Q_LOGGING_CATEGORY(lcAutoCodigo, "kovamar.autocodigo")

// The daily-server selection: the server selected for the daily tables now, the daily
// server configured, and the switch of the data module (the bare selection without it).
qint32 servidorDIARIOatual() { return ServidorDIARIOsys; }
qint32 servidorDIARIOconfigurado() { return ServidorDIARIO2sys; }
void selecionarSERVIDORdiario(qint32 n) {
  if (fV1)
    fV1->rSetSERVERdiario(n);
  else
    ServidorDIARIOsys = n;
}

qint64 inteiro(const QString& texto) { return rUTILsoNUMEROs(texto).left(18).toLongLong(); }

// Whether the numbering runs on the servers' connections of their own (rAutoCODIGOavulso).
bool& numeracaoAVULSA() {
  static bool avulsa = false;
  return avulsa;
}

QSqlDatabase bancoDA(qint32 servidor) {
  // A connection found lost by another statement is made again first, as any other read
  // of the server's would.
  if (!numeracaoAVULSA()) rReatarCONEXAO(rNomeCONEXAO(servidor));
  const QSqlDatabase db = numeracaoAVULSA() ? rConexaoAVULSA(servidor) : rConexaoSERVIDOR(servidor);
  return db.isValid() && db.isOpen() ? db : QSqlDatabase();
}

// The numbering's connection to the server, known to answer: one that was lost (the
// server restarted meanwhile, the file was shut down and brought back) is made again
// before any code is read through it, so that no read of the numbering fails on a
// connection nobody re-attaches. Invalid when the server does not answer (the failure
// is noted).
QSqlDatabase bancoATENDIDO(qint32 servidor) {
  const quint64 marca = rMarcaFALHAS();
  for (int tentativa = 0; tentativa < 2; ++tentativa) {
    const QSqlDatabase db = bancoDA(servidor);
    if (!db.isValid()) return db;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    const bool ehFB = db.driverName() == QLatin1String("QIBASE");
    if (q.exec(ehFB ? QStringLiteral("SELECT 1 FROM RDB$DATABASE") : QStringLiteral("SELECT 1")) && q.next()) {
      // A lost connection made again: the probe's failure is made good.
      if (tentativa > 0) {
        rLimparCONFLITO();
        rFalhaSUPERADA(marca);
      }
      return db;
    }
    const QSqlError erro = q.lastError();
    q = QSqlQuery();
    rAnotarFALHAsql(erro, db.connectionName());
    if (tentativa > 0 || !rFalhouPORconexao()) break;
    if (numeracaoAVULSA()) {
      // The spare connection is this numbering's own: it is opened again here.
      rFecharCONEXAOavulsa(servidor);
    } else if (rEmTRANSACAO(rNomeCONEXAO(servidor)) || !rReatarCONEXAO(rNomeCONEXAO(servidor))) {
      break;
    }
  }
  return QSqlDatabase();
}

// Notes the failure of a numbering statement, so that no code is built on it.
void anotar(const QSqlQuery& q, const QSqlDatabase& db) { rAnotarFALHAsql(q.lastError(), db.connectionName()); }
QSqlDatabase bancoAUTO() { return bancoDA(ServidorEMPRESAsys); }
QSqlDatabase bancoTABELA(const QString& t) { return bancoDA(rUTILservidorDAtabela(t)); }

// One statement, run and done: its own transaction, so every read sees the last
// committed state.
std::optional<QVariant> lerUM(const QSqlDatabase& db, const QString& sql, const QVariantList& valores) {
  QSqlQuery q(db);
  q.setForwardOnly(true);
  if (!q.prepare(sql)) {
    anotar(q, db);
    return std::nullopt;
  }
  for (const QVariant& v : valores) q.addBindValue(v);
  if (!q.exec() || !q.next()) {
    // No row is an answer; a statement or a fetch that failed is not.
    if (q.lastError().isValid()) anotar(q, db);
    return std::nullopt;
  }
  return q.value(0);
}

// Rows changed; -1 on failure.
qint64 executar(const QSqlDatabase& db, const QString& sql, const QVariantList& valores) {
  QSqlQuery q(db);
  if (!q.prepare(sql)) {
    anotar(q, db);
    return -1;
  }
  for (const QVariant& v : valores) q.addBindValue(v);
  if (!q.exec()) {
    anotar(q, db);  // a taken key or a held row is an answer, not counted
    return -1;
  }
  return q.numRowsAffected();
}

// A field's rows are found whatever the letter case its name was numbered with ("Pedido",
// "PEDIDO"), as the catalogue finds its columns: one counter per field. The field is bound
// through campoAUTO.
QString condicaoLINHA() { return QStringLiteral(" WHERE TABELA = ? AND UPPER(CAMPO) = ? AND TERMINAL = ?"); }
QString campoAUTO(const QString& f) { return f.toUpper(); }

// The row's CODIGO as text ("" when NULL); nullopt when the row is missing.
std::optional<QString> codigoDAlinha(const QSqlDatabase& db, const QString& t, const QString& f,
                                     const QString& terminal) {
  // Rows of the field numbered under two spellings: the greatest code counts.
  const auto v = lerUM(db,
                       QStringLiteral("SELECT CODIGO FROM ") + TabelaAUTO + condicaoLINHA() +
                           QStringLiteral(" ORDER BY COALESCE(CODIGO, 0) DESC"),
                       {t, campoAUTO(f), terminal});
  if (!v) return std::nullopt;
  return v->isNull() ? QString() : v->toString().trimmed();
}

// Appends the row unless it is there: two passes of up to 10 tries.
bool garantirLINHA(const QSqlDatabase& db, const QString& t, const QString& f, const QString& terminal,
                   const QString& trava, const std::function<QString()>& codigo) {
  for (int passe = 0; passe < 2; ++passe) {
    if (codigoDAlinha(db, t, f, terminal)) return true;
    const QString c = codigo();
    for (int tentativa = 0; tentativa < 10; ++tentativa) {
      QString guid;
      rUTILnovoGUID(guid);
      const QVariant valor = inteiro(c) > 0 ? QVariant(inteiro(c)) : QVariant(QMetaType(QMetaType::LongLong));
      const QVariant isLock = trava.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(trava);
      if (executar(db,
                   QStringLiteral("INSERT INTO ") + TabelaAUTO +
                       QStringLiteral(" (IDENTIFICADORUNIVERSAL, TABELA, CAMPO, TERMINAL, ISLOCK, CODIGO) "
                                      "VALUES (?, ?, ?, ?, ?, ?)"),
                   {guid, t, f, terminal, isLock, valor}) > 0)
        break;
    }
  }
  return codigoDAlinha(db, t, f, terminal).has_value();
}

// The lock row's code. Where the table lacks its key, workstations starting a pair at
// the same moment may each have added the lock row: the greatest code of those rows is
// the one that counts, and the reservation moves every row that holds it.
std::optional<qint64> codigoDAtrava(const QSqlDatabase& db, const QString& t, const QString& f) {
  const auto v = lerUM(db, QStringLiteral("SELECT MAX(COALESCE(CODIGO, 0)) FROM ") + TabelaAUTO + condicaoLINHA(),
                       {t, campoAUTO(f), TerminalTRAVAsys});
  if (!v || v->isNull()) return std::nullopt;
  return v->toLongLong();
}

std::optional<QString> lerTRAVA(const QSqlDatabase& db, const QString& t, const QString& f) {
  const auto v = lerUM(db, QStringLiteral("SELECT ISLOCK FROM ") + TabelaAUTO + condicaoLINHA(),
                       {t, campoAUTO(f), TerminalTRAVAsys});
  if (!v) return std::nullopt;
  return v->toString().trimmed();
}

// Takes the lock: at most 22 rounds of up to 100 reads. The lock is taken by one
// conditional update, so two workstations never both hold it; a holder seen for 100
// reads is taken over. True when this workstation holds it.
bool tomarTRAVA(const QSqlDatabase& db, const QString& t, const QString& f) {
  const QString eu = TerminalSYS;
  const QString sql = QStringLiteral("UPDATE ") + TabelaAUTO + QStringLiteral(" SET ISLOCK = ?") + condicaoLINHA();
  for (int rodada = 0; rodada < RodadasTRAVA; ++rodada) {
    std::optional<QString> visto = lerTRAVA(db, t, f);
    for (int leitura = 1; leitura < LeiturasTRAVA && visto && *visto != TravaLIVREsys && *visto != eu; ++leitura) {
      QThread::msleep(PausaLEITURAms);
      visto = lerTRAVA(db, t, f);
    }
    if (!visto) return false;
    if (*visto == eu) return true;
    qint64 linhas;
    if (*visto == TravaLIVREsys)
      linhas = executar(db, sql + QStringLiteral(" AND ISLOCK IN (?, ?)"),
                        {eu, t, campoAUTO(f), TerminalTRAVAsys, TravaLIVREsys, eu});
    else  // taken over from a holder that did not let go
      linhas = executar(db, sql + QStringLiteral(" AND ISLOCK = ?"), {eu, t, campoAUTO(f), TerminalTRAVAsys, *visto});
    if (linhas > 0) return true;
  }
  return false;
}

// Rows of other tables that hang on a record by its code: the code stays taken while
// they are there, even once the record is gone (a payable's sub-payments carry its
// number, a receivable's sub-receipts its number), so that a new record never takes
// them over.
struct CodigoDEPENDENTE {
  const char *Tabela, *Campo, *Dependente;
};
constexpr CodigoDEPENDENTE CodigosDEPENDENTEs[] = {{"fPagar", "NUM_DESPESA", "fSubPAGAR"},
                                                   {"fReceber", "NUM_RECEITA", "fSubRECEBER"}};

bool codigoNAtabela(const QString& t, const QString& f, const QString& codigo) {
  const QSqlDatabase db = bancoTABELA(t);
  if (!db.isValid()) return false;
  return lerUM(db, QStringLiteral("SELECT 1 FROM ") + t + QStringLiteral(" WHERE ") + f + QStringLiteral(" = ?"),
               {codigo})
      .has_value();
}

// Whether a row of t holds the code in f, or a row hanging on t's records by it; an
// empty or zero code finds nothing.
bool codigoGRAVADO(const QString& t, const QString& f, const QString& codigo) {
  if (inteiro(codigo) == 0) return false;
  if (codigoNAtabela(t, f, codigo)) return true;
  for (const CodigoDEPENDENTE& d : CodigosDEPENDENTEs) {
    const QString dependente = QString::fromLatin1(d.Dependente);
    if (rUTILigual(t, QString::fromLatin1(d.Tabela)) && rUTILigual(f, QString::fromLatin1(d.Campo)) &&
        rUTILcampoEXISTE(dependente, f) && codigoNAtabela(dependente, f, codigo))
      return true;
  }
  return false;
}

QString maximo(const QString& t, const QString& f) {
  const QSqlDatabase db = bancoTABELA(t);
  if (!db.isValid()) return QStringLiteral("0");
  const auto v = lerUM(db, QStringLiteral("SELECT MAX(") + f + QStringLiteral(") FROM ") + t, {});
  return v && !v->isNull() && !v->toString().trimmed().isEmpty() ? v->toString().trimmed() : QStringLiteral("0");
}

QStringList listaDIGITOs(const QString& valor) {
  ArrayString lista;
  rUTILsplitFILTRO(lista, valor, QStringLiteral(";"), true, true);
  return lista;
}

QString soSECAO(const QString& texto) {
  QString r;
  for (QChar c : texto)
    if ((c.unicode() < 128 && c.isLetterOrNumber()) || c == u'.' || c == u'-') r += c;
  return r;
}

// Shared lists of a shared folder: a code another workstation listed is passed over;
// this workstation's list keeps its last codes. Failures leave the code as it is.
QString listasCOMPARTILHADAs(const QString& t, const QString& f, QString codigo) {
  // The data module's setting; read here when there is no data module.
  QString config;
  if (fV1)
    config = fV1->ConfigSERVER;
  else
    rUTILlerINIsistema(QStringLiteral("SISTEMA"), QStringLiteral("ConfigSERVER"), config);
  config = config.trimmed();
  if (config.isEmpty() || config == QStringLiteral("0")) return codigo;
  const QString pasta = QFileInfo(platform::normalisedPath(config)).path();
  const QString arquivo = platform::withSlash(pasta) + QStringLiteral("AutoCOD.") + t + QStringLiteral(".INI");
  const QString secao = soSECAO(TerminalSYS + u'-' + t + QStringLiteral("-LAST98"));

  QString texto;
  rUTILlerTXTsemMSG(arquivo, texto);
  QString imagem;
  for (QChar c : texto)
    if ((c.unicode() < 128 && c.isLetterOrNumber()) || QStringLiteral(".-;=").contains(c)) imagem += c;

  platform::IniFile lista(arquivo);
  QStringList meus = listaDIGITOs(lista.value(secao, f));
  if (!meus.isEmpty()) meus.removeFirst();
  const QString digitos = rUTILsoNUMEROs(codigo);
  if (imagem.contains(u';' + digitos + u';') && !meus.contains(digitos))
    codigo = rAutoCODIGO(t, f, qint32(inteiro(codigo) + 1));
  if (meus.size() > 34) meus = meus.mid(meus.size() - 33);
  const QString novo = rUTILsoNUMEROs(codigo);
  if (!meus.contains(novo)) {
    meus << novo;
    QString valor = u';' + meus.join(u';');
    while (valor.contains(QStringLiteral(";;"))) valor.replace(QStringLiteral(";;"), QStringLiteral(";"));
    lista.setValue(secao, f, valor);
  }
  return codigo;
}

bool ehFIREBIRD(const QSqlDatabase& db) { return db.isValid() && db.driverName() == QLatin1String("QIBASE"); }

// The name of a unique key: the plain index's name with "__U" where it has "__O".
QString nomeCHAVE(const QString& t, const ArrayString& campos) {
  QString nome = rUTILnomeINDICEtabela(t, campos);
  const qsizetype p = nome.lastIndexOf(QStringLiteral("__O"));
  if (p >= 0) nome[p + 2] = u'U';
  return nome;
}

bool indiceEXISTE(const QSqlDatabase& db, const QString& nome) {
  return lerUM(db, QStringLiteral("SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = ?"), {nome.toUpper()}).has_value();
}

// Creates the unique index unless it is there; the statement commits on its own and
// waits for the table's open writes. False when it is missing afterwards.
bool criarCHAVE(const QSqlDatabase& db, const QString& t, const ArrayString& campos) {
  const QString nome = nomeCHAVE(t, campos);
  if (indiceEXISTE(db, nome)) return true;
  QSqlQuery q(db);
  bool feito;
  {
    // A writer that keeps the table long (or a user's open transaction) must not hold the
    // numbering: past the limit the key is left for the next check.
    const platform::FirebirdWaitLimit limite(db, EsperaCHAVEs);
    feito = q.exec(QStringLiteral("CREATE UNIQUE INDEX ") + nome + QStringLiteral(" ON ") + t + QStringLiteral(" (") +
                   campos.join(u',') + u')');
  }
  if (feito) return true;
  // Another workstation may have made it meanwhile.
  if (indiceEXISTE(db, nome)) return true;
  qCWarning(lcAutoCodigo).noquote() << "chave" << nome << "não criada:" << q.lastError().text();
  return false;
}

// Codes stored in the table are passed over, from `codigo` on and never below `minimo`:
// the first collision tries C + 1, the second jumps past the table's last code, and each
// further one adds 1.
QString passarGRAVADOs(const QString& t, const QString& f, QString codigo, qint64 C, qint64 minimo,
                       qint32 MAIORigualESSE) {
  qint64 n = 0;
  bool saltou = false;
  while (codigoGRAVADO(t, f, codigo)) {
    if (n > 0 && !saltou) {
      n = qMax<qint64>(inteiro(rUltimoVALORac(t, f, MAIORigualESSE)) - C, 1);
      saltou = true;
    }
    ++n;
    codigo = QString::number(qMax(C + n, minimo));
  }
  return codigo;
}

// How many times a code is worked out again when another workstation moved the lock
// row's code on between the read and the reservation.
constexpr int TentativasRESERVA = 200;

// The code handed to this workstation, reserved in one step: the lock row's code is one
// past the last code handed to any workstation, so a code at or above it is taken by
// one conditional update that moves the lock row past it only while the row still holds
// the value read. Two workstations never both see their update succeed, whoever holds
// the lock, so no code is handed twice even when a slow holder was taken over. A code
// below the lock row's belongs to the workstation it was handed to: only this
// workstation's own code, not stored yet, is handed again. False when no code could be
// reserved (the rows unreadable, or the lock row moving on every time); `codigo` then
// holds the last code worked out, if any.
bool reservarCODIGO(const QSqlDatabase& db, const QString& t, const QString& f, qint32 MAIORigualESSE,
                    QString& codigo) {
  const QString mover = QStringLiteral("UPDATE ") + TabelaAUTO + QStringLiteral(" SET CODIGO = ?") + condicaoLINHA() +
                        QStringLiteral(" AND COALESCE(CODIGO, 0) = ?");
  for (int tentativa = 0; tentativa < TentativasRESERVA; ++tentativa) {
    const std::optional<qint64> trava = codigoDAtrava(db, t, f);
    const std::optional<QString> linha = codigoDAlinha(db, t, f, TerminalSYS);
    if (!trava || !linha) return false;
    const qint64 livre = *trava;
    // A workstation with no code of its own starts at the lock row's code.
    const qint64 proprio = inteiro(*linha);
    const qint64 C = proprio > 0 ? proprio : qMax<qint64>(1, livre);
    qint64 atual = qMax<qint64>(C, MAIORigualESSE);
    if (atual < livre && atual != proprio) atual = livre;
    codigo = passarGRAVADOs(t, f, QString::number(atual), C, livre, MAIORigualESSE);
    // Any row moved means this update won: a rival's update of the same rows either
    // fails on the change or finds the value gone.
    if (inteiro(codigo) >= livre &&
        executar(db, mover, {inteiro(codigo) + 1, t, campoAUTO(f), TerminalTRAVAsys, livre}) < 1) {
      QThread::msleep(quint32(QRandomGenerator::global()->bounded(1, 4)));
      continue;  // handed to another workstation meanwhile: read again
    }
    executar(db, QStringLiteral("UPDATE ") + TabelaAUTO + QStringLiteral(" SET CODIGO = ?") + condicaoLINHA(),
             {inteiro(codigo), t, campoAUTO(f), TerminalSYS});
    return true;
  }
  qCWarning(lcAutoCodigo).noquote() << "nenhum código reservado em" << t << f;
  return false;
}

// The pairs whose key was seen this run, so that each is looked at once.
QSet<QString>& chavesVISTAs() {
  static QSet<QString> vistas;
  return vistas;
}

}  // namespace

QString rAutoCODIGO(const QString& ioTABELA, const QString& CAMPO) { return rAutoCODIGO(ioTABELA, CAMPO, 0); }

QString rAutoCODIGO(const QString& ioTABELA, const QString& CAMPO, qint32 MAIORigualESSE) {
  const quint64 marca = rMarcaFALHAS();
  QString base = QStringLiteral("0");
  const qint32 lembrado = servidorDIARIOatual();
  const QString t = rUTILtabelaDoSQL(ioTABELA);
  if (lembrado > 0 && rNomeSQLvalido(t) && rNomeSQLvalido(CAMPO)) {
    selecionarSERVIDORdiario(1);
    base = maximo(t, CAMPO);
    MAIORigualESSE = qMax<qint64>(MAIORigualESSE, inteiro(base));
  }
  const qint32 diario = servidorDIARIOconfigurado();
  if (diario > 0) selecionarSERVIDORdiario(diario);
  QString codigo = rAutoCODIGO(ioTABELA, CAMPO, MAIORigualESSE, diario);
  if (!codigo.isEmpty() && inteiro(codigo) == inteiro(base)) codigo = QString::number(inteiro(codigo) + 1);
  ServidorDIARIOsys = lembrado;
  if (lembrado > 0) selecionarSERVIDORdiario(lembrado);
  // A read of the numbering that failed offers no code (a code built on it may be taken).
  if (rFalhouDESDE(marca)) return QString();
  return codigo;
}

QString rAutoCODIGOavulso(const QString& ioTABELA, const QString& CAMPO) {
  const QString t = rUTILtabelaDoSQL(ioTABELA);
  const bool antes = numeracaoAVULSA();
  numeracaoAVULSA() = true;
  const QString codigo = rAutoCODIGO(ioTABELA, CAMPO);
  numeracaoAVULSA() = antes;
  if (!antes) {
    rFecharCONEXAOavulsa(ServidorEMPRESAsys);
    if (rNomeSQLvalido(t)) rFecharCONEXAOavulsa(rUTILservidorDAtabela(t));
  }
  return codigo;
}

QString rAutoCODIGO(const QString& ioTABELA, const QString& CAMPO, qint32 MAIORigualESSE, qint32 DIARIO) {
  const quint64 marca = rMarcaFALHAS();
  ServidorDIARIOsys = DIARIO;  // only the selection; the request puts the earlier one back
  const QString t = rUTILtabelaDoSQL(ioTABELA);
  const QString& f = CAMPO;
  QString codigo = QString::number(qMax(1, MAIORigualESSE));
  // Names reach a statement only when they are plain identifiers.
  if (!rNomeSQLvalido(t) || !rNomeSQLvalido(f)) return codigo;
  const QSqlDatabase db = bancoATENDIDO(ServidorEMPRESAsys);
  if (!db.isValid()) return rFalhouDESDE(marca) ? QString() : codigo;
  // Tables of another server: that one answers too before its codes are read.
  const qint32 servidorTABELA = rUTILservidorDAtabela(t);
  if (servidorTABELA != ServidorEMPRESAsys && servidorTABELA >= 0 && !bancoATENDIDO(servidorTABELA).isValid() &&
      rFalhouDESDE(marca))
    return QString();

  rChaveUNICAcodigo(t, f);
  bool reservado = false;
  if (garantirLINHA(db, t, f, TerminalTRAVAsys, TravaLIVREsys, [] { return QStringLiteral("1"); })) {
    const bool travada = tomarTRAVA(db, t, f);
    if (garantirLINHA(db, t, f, TerminalSYS, QString(), [&] { return rUltimoVALORac(t, f, MAIORigualESSE); }))
      reservado = reservarCODIGO(db, t, f, MAIORigualESSE, codigo);
    // Let go of the lock; one this workstation never got is left to its holder, unless
    // nobody could be waited out. The lock row's code only moves in the reservation.
    const QString liberar =
        QStringLiteral("UPDATE ") + TabelaAUTO + QStringLiteral(" SET ISLOCK = ?") + condicaoLINHA();
    if (travada)
      executar(db, liberar + QStringLiteral(" AND ISLOCK = ?"),
               {TravaLIVREsys, t, campoAUTO(f), TerminalTRAVAsys, TerminalSYS});
    else
      executar(db, liberar, {TravaLIVREsys, t, campoAUTO(f), TerminalTRAVAsys});
  }

  // Without a reservation the code still passes over the stored ones, so that the late
  // check below asks again only for a code stored meanwhile and always moves on.
  if (!reservado) codigo = passarGRAVADOs(t, f, codigo, inteiro(codigo), 0, MAIORigualESSE);

  // A read that failed leaves no code: "not stored" may have been a failure.
  if (rFalhouDESDE(marca)) return QString();
  // Late checks: stored meanwhile, or announced by another workstation.
  if (codigoGRAVADO(t, f, codigo)) {
    codigo = rAutoCODIGO(t, f, qint32(inteiro(codigo)));
  } else {
    const QStringList pulados = listaDIGITOs(platform::IniFile(DirSYS + QStringLiteral("AutoCOD.INI")).value(t, f));
    if (pulados.contains(rUTILsoNUMEROs(codigo))) codigo = rAutoCODIGO(t, f, qint32(inteiro(codigo) + 1));
  }
  if (codigo.isEmpty() || rFalhouDESDE(marca)) return QString();
  codigo = listasCOMPARTILHADAs(t, f, codigo);
  return rFalhouDESDE(marca) ? QString() : codigo;
}

QString rUltimoVALORac(const QString& NOMEdaTABELAsys, const QString& CAMPO, qint32 MAIORigualESSE) {
  const QString t = rUTILtabelaDoSQL(NOMEdaTABELAsys);
  const QString& f = CAMPO;
  QString resultado = QStringLiteral("0");
  if (rNomeSQLvalido(t) && rNomeSQLvalido(f)) {
    if (TipoDADOsSYS == IsFireBIRD) {
      const QSqlDatabase db = bancoTABELA(t);
      // The record-number generator's value, read once (not once per row of the table).
      // A table without its generator answers by its greatest code.
      const auto g = [&]() -> std::optional<QVariant> {
        if (!db.isValid()) return std::nullopt;
        const FalhasTOLERADAs sonda;
        return lerUM(db, QStringLiteral("SELECT GEN_ID(GEN_") + t + QStringLiteral(", 0) FROM RDB$DATABASE"), {});
      }();
      if (!g) {
        resultado = maximo(t, f);
      } else {
        const qint64 numero = g->toLongLong();
        const auto v = lerUM(
            db, QStringLiteral("SELECT ") + f + QStringLiteral(" FROM ") + t + QStringLiteral(" WHERE NUMREGISTRO = ?"),
            {numero});
        const QString ultimo = v && !v->isNull() ? v->toString().trimmed() : QString();
        if (numero > 3 && (!v || inteiro(ultimo) == 0))
          resultado = maximo(t, f);
        else if (!ultimo.isEmpty())
          resultado = ultimo;
      }
    } else {
      resultado = maximo(t, f);
    }
  }
  if (inteiro(resultado) < MAIORigualESSE) resultado = QString::number(MAIORigualESSE);
  return resultado;
}

namespace {

// A "table;field" item's table and field (the whole item for a missing part), and the
// table's server: false when greatest codes are not read (not Firebird, names that are
// no plain identifiers, no connection).
bool itemMAXIMO(const QString& item, QString& t, QString& f, QSqlDatabase& db) {
  if (TipoDADOsSYS != IsFireBIRD) return false;
  t = item.section(u';', 0, 0).trimmed();
  f = item.contains(u';') ? item.section(u';', 1).trimmed() : item.trimmed();
  if (!rNomeSQLvalido(t) || !rNomeSQLvalido(f)) return false;
  db = bancoTABELA(t);
  return db.isValid();
}

}  // namespace

qint32 rGetMAXcampo(const QString& TABELAsCAMPOs) {
  QString t, f;
  QSqlDatabase db;
  if (!itemMAXIMO(TABELAsCAMPOs, t, f, db)) return 0;
  const auto v = lerUM(db,
                       QStringLiteral("SELECT FIRST 3 ") + f + QStringLiteral(" FROM ") + t +
                           QStringLiteral(" ORDER BY ") + f + QStringLiteral(" DESC"),
                       {});
  return v ? qMax<qint32>(0, qint32(inteiro(v->toString()))) : 0;
}

qint32 rGetMAXcampo(const QStringList& TABELAsCAMPOs) {
  qint32 maior = 0;
  for (const QString& item : TABELAsCAMPOs) maior = qMax(maior, rGetMAXcampo(item));
  return maior;
}

qint32 rGetMAXcampoSTR(const QString& TABELAsCAMPOs) {
  QString t, f;
  QSqlDatabase db;
  if (!itemMAXIMO(TABELAsCAMPOs, t, f, db)) return 0;
  QSqlQuery q(db);
  q.setForwardOnly(true);
  if (!q.exec(QStringLiteral("SELECT FIRST 33 ") + f + QStringLiteral(" FROM ") + t +
              QStringLiteral(" ORDER BY NUMREGISTRO DESC"))) {
    anotar(q, db);
    return 0;
  }
  qint64 maior = 0;
  while (q.next()) maior = std::max(maior, inteiro(q.value(0).toString()));
  if (q.lastError().isValid()) anotar(q, db);
  return qint32(maior);
}

bool rChaveUNICAcodigo(const QString& Tabela, const QString& Campo) {
  const QString t = rUTILtabelaDoSQL(Tabela);
  if (!rNomeSQLvalido(t) || !rNomeSQLvalido(Campo)) return false;
  const QString marca = QString::number(rUTILservidorDAtabela(t)) + u'|' + t.toUpper() + u'|' + Campo.toUpper();
  if (chavesVISTAs().contains(marca)) return true;
  // Only where the table has an index of the code alone and none that pairs the code
  // with other fields: item tables repeat their record's code under such a pair.
  const qint32 n = rUTILindexTABELA(t);
  if (n < 0) return false;
  bool soCODIGO = false;
  for (const auto& indice : std::as_const(TabelasSYS[n].INDICES)) {
    bool temCODIGO = false;
    for (const QString& c : indice.CAMPOs)
      if (c.trimmed().compare(Campo.trimmed(), Qt::CaseInsensitive) == 0) temCODIGO = true;
    if (!temCODIGO) continue;
    if (indice.CAMPOs.size() != 1) return false;
    soCODIGO = true;
  }
  if (!soCODIGO) return false;
  const QSqlDatabase db = bancoTABELA(t);
  if (!ehFIREBIRD(db)) return false;
  chavesVISTAs().insert(marca);
  return criarCHAVE(db, t, {Campo.trimmed()});
}

bool rChavesAUTOCODIGO() {
  const QSqlDatabase db = bancoAUTO();
  if (!ehFIREBIRD(db) ||
      !lerUM(db, QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?"), {TabelaAUTO}).has_value())
    return false;
  const ArrayString campos{QStringLiteral("TABELA"), QStringLiteral("CAMPO"), QStringLiteral("TERMINAL")};
  bool ok = true;
  if (!indiceEXISTE(db, nomeCHAVE(TabelaAUTO, campos))) {
    // Rows of one pair and terminal made twice become one: the lowest record number
    // stays, with the greatest code (a lock row free again); the others go.
    QSqlDatabase escrita = db;
    if (!escrita.transaction()) return false;
    bool unido = true;
    {
      QSqlQuery grupos(escrita);
      grupos.setForwardOnly(true);
      unido = grupos.exec(QStringLiteral("SELECT TABELA, UPPER(CAMPO), TERMINAL, MIN(NUMREGISTRO), MAX(CODIGO) FROM ") +
                          TabelaAUTO + QStringLiteral(" GROUP BY TABELA, UPPER(CAMPO), TERMINAL HAVING COUNT(*) > 1"));
      QList<QVariantList> repetidos;
      while (unido && grupos.next())
        repetidos << QVariantList{grupos.value(0), grupos.value(1), grupos.value(2), grupos.value(3), grupos.value(4)};
      grupos.finish();
      for (const QVariantList& r : std::as_const(repetidos)) {
        const bool trava = r[2].toString().trimmed() == TerminalTRAVAsys;
        QSqlQuery q(escrita);
        unido = unido && q.prepare(QStringLiteral("DELETE FROM ") + TabelaAUTO + condicaoLINHA() +
                                   QStringLiteral(" AND NUMREGISTRO <> ?"));
        for (int i = 0; i < 4 && unido; ++i) q.addBindValue(r[i]);
        unido = unido && q.exec();
        unido = unido &&
                q.prepare(QStringLiteral("UPDATE ") + TabelaAUTO +
                          (trava ? QStringLiteral(" SET CODIGO = ?, ISLOCK = ?") : QStringLiteral(" SET CODIGO = ?")) +
                          QStringLiteral(" WHERE NUMREGISTRO = ?"));
        q.addBindValue(r[4]);
        if (trava) q.addBindValue(TravaLIVREsys);
        q.addBindValue(r[3]);
        unido = unido && q.exec();
        if (unido)
          qCInfo(lcAutoCodigo).noquote() << "linhas repetidas de" << TabelaAUTO << "unidas:" << r[0].toString()
                                         << r[1].toString() << r[2].toString();
      }
    }
    if (!unido || !escrita.commit()) {
      escrita.rollback();
      qCWarning(lcAutoCodigo).noquote() << "linhas repetidas de" << TabelaAUTO << "não unidas";
      return false;
    }
    ok = criarCHAVE(db, TabelaAUTO, campos);
  }
  // The codes numbered so far: each pair's table gets its key.
  QSqlQuery pares(db);
  pares.setForwardOnly(true);
  QList<QPair<QString, QString>> lista;
  if (pares.exec(QStringLiteral("SELECT DISTINCT TABELA, CAMPO FROM ") + TabelaAUTO))
    while (pares.next()) lista << qMakePair(pares.value(0).toString().trimmed(), pares.value(1).toString().trimmed());
  pares.finish();
  for (const auto& [t, f] : std::as_const(lista)) rChaveUNICAcodigo(t, f);
  return ok;
}
