/*
 * Runs a stored procedure in two phases: catalogue reads settle its exact name and input
 * parameters, then a second query executes it with bound values. The overloads that take arguments
 * funnel into the parameterless rExecSP, which works from the public fields, so those keep the
 * last call's name and pairs. Each failed check or query is shown to the user and ends in false. A
 * separate pass creates the stock objects server by server and records the outcome in the
 * settings.
 */
#include "data/storedproc.h"

#include "core/mensagens/caixas.h"
#include "core/texto/convert.h"
#include "core/arquivos/inifiles.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "data/comandosql.h"
#include "data/conexoes.h"
#include "data/estoque.h"
#include "data/mensagens.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

// Whether a catalogue field type (RDB$FIELD_TYPE) is a number.
bool tipoNUMERICO(qint32 Tipo) {
  switch (Tipo) {
  case 7:
  case 8:
  case 10:
  case 16:
  case 27: return true;
  // A code outside the list makes the value bind as plain text, without rUTILstrToFLOAT.
  default: return false;
  }
}

void avisarDESCONHECIDO(const QString& Nome) {
  rMenSmallAVISO(QStringLiteral("O  PROCEDIMENTO  ") + Nome +
                 QStringLiteral("  NÃO  EXISTE  NO  BANCO  DE  DADOS ..."));
}

}  // namespace

// rExecSP reads neither kind set here; it goes by the server's own entry in ServidoresSYS.
TSoftStoredPROCEDURE::TSoftStoredPROCEDURE(QObject* AOwner)
    : QObject(AOwner), TipoDADOs(TipoDADOsSYS), TipoTABLEs(TipoTABLEsSYS) {}

bool TSoftStoredPROCEDURE::rExecSP(const QString& NOMEdaSTOREDprocedure, const ArrayString& PARAMETRO,
                                   const ArrayString& NUMERO) {
  NOMEdaSP = NOMEdaSTOREDprocedure;
  PARAMs.clear();
  PARAMsCONTEM.clear();
  for (qsizetype i = 0; i < PARAMETRO.size(); ++i) {
    PARAMs << PARAMETRO[i];
    // value(i) gives an empty text when NUMERO is shorter than PARAMETRO, so both lists stay the
    // same length.
    PARAMsCONTEM << NUMERO.value(i);
  }
  return rExecSP();
}

bool TSoftStoredPROCEDURE::rExecSP(const QString& NOMEdaSTOREDprocedure, const QString& PARAMETRO,
                                   const QString& NUMERO) {
  return rExecSP(NOMEdaSTOREDprocedure, ArrayString{PARAMETRO}, ArrayString{NUMERO});
}

bool TSoftStoredPROCEDURE::rExecSP(const QString& NOMEdaSTOREDprocedure, const QString& PARAMETRO, qint32 NUMERO) {
  return rExecSP(NOMEdaSTOREDprocedure, PARAMETRO, QString::number(NUMERO));
}

bool TSoftStoredPROCEDURE::rExecSP() {
  const qint32 servidor = ServidorEMPRESAsys;
  const QString nome = NOMEdaSP.trimmed().toUpper();
  const QString cabeca = QStringLiteral("EXECUTE PROCEDURE ") + NOMEdaSP;
  // The range test must come first, since the entry is indexed right after it.
  if (servidor < 0 || servidor >= ServidoresSYS.size() ||
      (ServidoresSYS[servidor].TipoDADOs != IsFireBIRD && ServidoresSYS[servidor].TipoDADOs != IsInterBASE)) {
    rAvisarFALHAcomando(true, cabeca, QStringLiteral("o servidor da empresa não é Firebird"));
    return false;
  }
  const QSqlDatabase db = rConexaoSERVIDOR(servidor);
  if (!db.isValid() || !db.isOpen()) {
    rAvisarFALHAcomando(true, cabeca, QStringLiteral("servidor não conectado"));
    return false;
  }
  // The procedure and its input parameters, as the catalogue holds them.
  QSqlQuery q(db);
  q.prepare(
      QStringLiteral("SELECT TRIM(RDB$PROCEDURE_NAME) FROM RDB$PROCEDURES WHERE UPPER(TRIM(RDB$PROCEDURE_NAME)) = ?"));
  q.addBindValue(nome);
  if (!q.exec() || !q.next()) {
    // A catalogue that could not be read does not say the procedure is missing.
    if (q.lastError().isValid()) {
      rAnotarFALHAsql(q.lastError(), db.connectionName());
      rAvisarFALHAcomando(true, cabeca, q.lastError().text());
    } else {
      avisarDESCONHECIDO(NOMEdaSP);
    }
    return false;
  }
  // The lookup ignores case, but the parameter query and the quoted call need the exact stored
  // spelling, so it replaces the typed name from here on.
  const QString catalogado = q.value(0).toString();
  q.prepare(
      QStringLiteral("SELECT TRIM(P.RDB$PARAMETER_NAME), F.RDB$FIELD_TYPE FROM RDB$PROCEDURE_PARAMETERS P "
                     "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = P.RDB$FIELD_SOURCE "
                     "WHERE P.RDB$PROCEDURE_NAME = ? AND P.RDB$PARAMETER_TYPE = 0 ORDER BY P.RDB$PARAMETER_NUMBER"));
  q.addBindValue(catalogado);
  if (!q.exec()) {
    rAnotarFALHAsql(q.lastError(), db.connectionName());
    rAvisarFALHAcomando(true, cabeca, q.lastError().text());
    return false;
  }
  QVariantList valores;
  QStringList marcas;
  while (q.next()) {
    const QString parametro = q.value(0).toString();
    // Starts as a null text, which binds as NULL if no given name matches. With PARAMs {"COD"},
    // contents {"5"} and catalogue inputs SPCOD (type 8) and SPQTD, the values become 5 and NULL
    // and the markers "?, ?". A given name that matches no parameter is dropped silently.
    QVariant valor(QMetaType::fromType<QString>());
    for (qsizetype i = 0; i < PARAMs.size(); ++i) {
      if (!rUTILigual(QStringLiteral("SP") + PARAMs[i], parametro)) continue;
      const QString texto = PARAMsCONTEM.value(i);
      valor = tipoNUMERICO(q.value(1).toInt()) ? QVariant(rUTILstrToFLOAT(texto)) : QVariant(texto);
      break;
    }
    valores << valor;
    marcas << QStringLiteral("?");
  }
  if (q.lastError().isValid()) {
    // Parameters that could not all be read are not the procedure's parameters.
    rAnotarFALHAsql(q.lastError(), db.connectionName());
    rAvisarFALHAcomando(true, cabeca, q.lastError().text());
    return false;
  }
  q.finish();
  // The name is the catalogue's own, quoted.
  QString sql = QStringLiteral("EXECUTE PROCEDURE \"") + QString(catalogado).replace(u'"', QStringLiteral("\"\"")) +
                QStringLiteral("\"");
  if (!marcas.isEmpty()) sql += QStringLiteral("(") + marcas.join(QStringLiteral(", ")) + QStringLiteral(")");
  QSqlQuery run(db);
  bool ok = run.prepare(sql);
  if (ok) {
    for (const QVariant& v : std::as_const(valores)) run.addBindValue(v);
    ok = run.exec();
  }
  // Registered before ok is tested, so a refused run is recorded too.
  ComandoSQL registro{sql, valores, {}, 0, {}};
  rRegistrarCOMANDO(registro, ServidoresSYS[servidor].TipoDADOs);
  if (!ok) {
    rAnotarFALHAsql(run.lastError(), db.connectionName());
    rAvisarFALHAcomando(true, sql, run.lastError().text());
  }
  return ok;
}

bool TSoftStoredPROCEDURE::rCreate_PROCEDURE_FireBIRD() {
  bool algum = false, todos = true;
  for (qint32 n = 1; n < ServidoresSYS.size(); ++n) {
    const TTIPOsDADOs tipo = ServidoresSYS[n].TipoDADOs;
    if (tipo != IsFireBIRD && tipo != IsInterBASE) continue;
    algum = true;
    // A failure on one server does not stop the pass; the remaining ones are still tried.
    if (!rCriarOBJETOsESTOQUE(n)) todos = false;
  }
  // With no Firebird or InterBase server from 1 on, EXECPROCEDURE keeps its previous value.
  if (!algum) return false;
  rUTILgravarINIsistema(QStringLiteral("SISTEMA"), QStringLiteral("EXECPROCEDURE"),
                        todos ? QStringLiteral("OK") : QStringLiteral("S"));
  return todos;
}
