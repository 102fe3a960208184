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
#include "platform/inifile.h"
#include "platform/paths.h"

#include <QFileInfo>
#include <QSqlQuery>

#include <algorithm>
#include <optional>

namespace {

const QString TabelaAUTO = QStringLiteral("FAUTOCOD");
constexpr int RodadasTRAVA = 22;
constexpr int LeiturasTRAVA = 100;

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

QSqlDatabase bancoDA(qint32 servidor) {
  const QSqlDatabase db = rConexaoSERVIDOR(servidor);
  return db.isValid() && db.isOpen() ? db : QSqlDatabase();
}
QSqlDatabase bancoAUTO() { return bancoDA(ServidorEMPRESAsys); }
QSqlDatabase bancoTABELA(const QString& t) { return bancoDA(rUTILservidorDAtabela(t)); }

// One statement, run and done: its own transaction, so every read sees the last
// committed state.
std::optional<QVariant> lerUM(const QSqlDatabase& db, const QString& sql, const QVariantList& valores) {
  QSqlQuery q(db);
  q.setForwardOnly(true);
  if (!q.prepare(sql)) return std::nullopt;
  for (const QVariant& v : valores) q.addBindValue(v);
  if (!q.exec() || !q.next()) return std::nullopt;
  return q.value(0);
}

// Rows changed; -1 on failure.
qint64 executar(const QSqlDatabase& db, const QString& sql, const QVariantList& valores) {
  QSqlQuery q(db);
  if (!q.prepare(sql)) return -1;
  for (const QVariant& v : valores) q.addBindValue(v);
  if (!q.exec()) return -1;
  return q.numRowsAffected();
}

QString condicaoLINHA() { return QStringLiteral(" WHERE TABELA = ? AND CAMPO = ? AND TERMINAL = ?"); }

// The row's CODIGO as text ("" when NULL); nullopt when the row is missing.
std::optional<QString> codigoDAlinha(const QSqlDatabase& db, const QString& t, const QString& f,
                                     const QString& terminal) {
  const auto v = lerUM(db, QStringLiteral("SELECT CODIGO FROM ") + TabelaAUTO + condicaoLINHA(), {t, f, terminal});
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

std::optional<QString> lerTRAVA(const QSqlDatabase& db, const QString& t, const QString& f) {
  const auto v =
      lerUM(db, QStringLiteral("SELECT ISLOCK FROM ") + TabelaAUTO + condicaoLINHA(), {t, f, TerminalTRAVAsys});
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
    for (int leitura = 1; leitura < LeiturasTRAVA && visto && *visto != TravaLIVREsys && *visto != eu; ++leitura)
      visto = lerTRAVA(db, t, f);
    if (!visto) return false;
    if (*visto == eu) return true;
    qint64 linhas;
    if (*visto == TravaLIVREsys)
      linhas =
          executar(db, sql + QStringLiteral(" AND ISLOCK IN (?, ?)"), {eu, t, f, TerminalTRAVAsys, TravaLIVREsys, eu});
    else  // taken over from a holder that did not let go
      linhas = executar(db, sql + QStringLiteral(" AND ISLOCK = ?"), {eu, t, f, TerminalTRAVAsys, *visto});
    if (linhas > 0) return true;
  }
  return false;
}

// Whether a row of t holds the code in f; an empty or zero code finds nothing.
bool codigoGRAVADO(const QString& t, const QString& f, const QString& codigo) {
  if (inteiro(codigo) == 0) return false;
  const QSqlDatabase db = bancoTABELA(t);
  if (!db.isValid()) return false;
  return lerUM(db, QStringLiteral("SELECT 1 FROM ") + t + QStringLiteral(" WHERE ") + f + QStringLiteral(" = ?"),
               {codigo})
      .has_value();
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

}  // namespace

QString rAutoCODIGO(const QString& ioTABELA, const QString& CAMPO) { return rAutoCODIGO(ioTABELA, CAMPO, 0); }

QString rAutoCODIGO(const QString& ioTABELA, const QString& CAMPO, qint32 MAIORigualESSE) {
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
  if (inteiro(codigo) == inteiro(base)) codigo = QString::number(inteiro(codigo) + 1);
  ServidorDIARIOsys = lembrado;
  if (lembrado > 0) selecionarSERVIDORdiario(lembrado);
  return codigo;
}

QString rAutoCODIGO(const QString& ioTABELA, const QString& CAMPO, qint32 MAIORigualESSE, qint32 DIARIO) {
  ServidorDIARIOsys = DIARIO;  // only the selection; the request puts the earlier one back
  const QString t = rUTILtabelaDoSQL(ioTABELA);
  const QString& f = CAMPO;
  QString codigo = QString::number(qMax(1, MAIORigualESSE));
  // Names reach a statement only when they are plain identifiers.
  if (!rNomeSQLvalido(t) || !rNomeSQLvalido(f)) return codigo;
  const QSqlDatabase db = bancoAUTO();
  if (!db.isValid()) return codigo;

  bool travada = false;
  if (garantirLINHA(db, t, f, TerminalTRAVAsys, TravaLIVREsys, [] { return QStringLiteral("1"); })) {
    travada = tomarTRAVA(db, t, f);
    if (garantirLINHA(db, t, f, TerminalSYS, QString(), [&] { return rUltimoVALORac(t, f, MAIORigualESSE); })) {
      const QString linha = codigoDAlinha(db, t, f, TerminalSYS).value_or(QString());
      const qint64 C = inteiro(linha);
      qint64 atual = C > 0 ? C : 1;
      if (atual < MAIORigualESSE) atual = MAIORigualESSE;
      codigo = QString::number(atual);
      // Codes stored in the table are passed over: the first collision tries C + 1, the
      // second jumps past the table's last code.
      qint64 n = 0;
      bool saltou = false;
      while (codigoGRAVADO(t, f, codigo)) {
        if (n > 0 && !saltou) {
          n = qMax<qint64>(inteiro(rUltimoVALORac(t, f, MAIORigualESSE)) - C, 1);
          saltou = true;
        }
        ++n;
        codigo = QString::number(C + n);
      }
      executar(db, QStringLiteral("UPDATE ") + TabelaAUTO + QStringLiteral(" SET CODIGO = ?") + condicaoLINHA(),
               {inteiro(codigo), t, f, TerminalSYS});
    }
    // Let go of the lock; one this workstation never got is left to its holder, unless
    // nobody could be waited out.
    const QString liberar =
        QStringLiteral("UPDATE ") + TabelaAUTO + QStringLiteral(" SET CODIGO = ?, ISLOCK = ?") + condicaoLINHA();
    if (travada)
      executar(db, liberar + QStringLiteral(" AND ISLOCK = ?"),
               {inteiro(codigo) + 1, TravaLIVREsys, t, f, TerminalTRAVAsys, TerminalSYS});
    else
      executar(db, liberar, {inteiro(codigo) + 1, TravaLIVREsys, t, f, TerminalTRAVAsys});
  }

  // Late checks: stored meanwhile, or announced by another workstation.
  if (codigoGRAVADO(t, f, codigo)) {
    codigo = rAutoCODIGO(t, f, qint32(inteiro(codigo)));
  } else {
    const QStringList pulados = listaDIGITOs(platform::IniFile(DirSYS + QStringLiteral("AutoCOD.INI")).value(t, f));
    if (pulados.contains(rUTILsoNUMEROs(codigo))) codigo = rAutoCODIGO(t, f, qint32(inteiro(codigo) + 1));
  }
  return listasCOMPARTILHADAs(t, f, codigo);
}

QString rUltimoVALORac(const QString& NOMEdaTABELAsys, const QString& CAMPO, qint32 MAIORigualESSE) {
  const QString t = rUTILtabelaDoSQL(NOMEdaTABELAsys);
  const QString& f = CAMPO;
  QString resultado = QStringLiteral("0");
  if (rNomeSQLvalido(t) && rNomeSQLvalido(f)) {
    if (TipoDADOsSYS == IsFireBIRD) {
      const QSqlDatabase db = bancoTABELA(t);
      // The record-number generator's value, read once (not once per row of the table).
      const auto g =
          db.isValid()
              ? lerUM(db, QStringLiteral("SELECT GEN_ID(GEN_") + t + QStringLiteral(", 0) FROM RDB$DATABASE"), {})
              : std::nullopt;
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
              QStringLiteral(" ORDER BY NUMREGISTRO DESC")))
    return 0;
  qint64 maior = 0;
  while (q.next()) maior = std::max(maior, inteiro(q.value(0).toString()));
  return qint32(maior);
}
