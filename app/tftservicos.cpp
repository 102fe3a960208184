/*
 * Finds a declared table by name and reads one field of a row as text. TfT::rAsStringSYS resolves
 * the name through rTabelasSYS, then hands the declaration's own system name to rAsStringLOCATE,
 * which builds and runs the select.
 */
#include "app/tftservicos.h"

#include "app/tft.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "data/comandosql.h"
#include "data/localizar.h"
#include "data/tqs.h"

QString rAsStringLOCATE(const QString& NomeTABELAsys, const QString& Campo, const ArrayString& INFOLocate) {
  try {
    ArrayString campos, valores;
    rParesINFOLocate(INFOLocate, campos, valores);
    if (campos.isEmpty() || !rNomeSQLvalido(Campo)) return {};
    // Column names become part of the SQL text, so each must be a plain name; the values are
    // passed apart from it.
    for (const QString& c : campos)
      if (!rNomeSQLvalido(c)) return {};
    TQs q;
    q.rVERcreateQUERY();
    q.rInicializacao(NomeTABELAsys);
    if (q.NOMEdaTABELA.isEmpty() || !rNomeSQLvalido(q.NOMEdaTABELA)) return {};
    if (!q.rExecSQL(QStringLiteral("Select * From ") + q.NOMEdaTABELA + rUTILwhereParams(campos, true), valores, false))
      return {};
    if (q.rTableEMPTY()) return {};
    return q.rAsString(Campo, true);
  } catch (...) {
    // An exception ends as empty text too, so the caller cannot tell a failure from a missing row.
    return {};
  }
}

TioTable* TfT::rTabelasSYS(const QString& TabelaSYS) const {
  auto chave = [](const QString& Nome) { return rUTILsemACENTOs(rUTILnomeTABELAext(Nome, TipoDADOsSYS)); };
  const QString procurado = chave(TabelaSYS);
  for (TioTable* t : tabelas_)
    if (rUTILigual(chave(t->NomeTABELAsys), procurado)) return t;
  return nullptr;
}

QString TfT::rAsStringSYS(const QString& TabelaSYS, const QString& Campo, const ArrayString& INFOLocate) const {
  const TioTable* t = rTabelasSYS(TabelaSYS);
  return t ? rAsStringLOCATE(t->NomeTABELAsys, Campo, INFOLocate) : QString();
}
