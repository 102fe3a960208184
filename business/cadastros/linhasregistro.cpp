/*
 * Copies cells between one-row grids and a single table row found by a key value, in both
 * directions. Each direction first has localizar place the query on that row, then works column by
 * column on row RowINI. Writing gathers the cells of all the grids into one rEditPOST; reading
 * fills the cells one at a time. An exception ends in false, as does a missing row.
 */
#include "business/cadastros/linhasregistro.h"

#include "core/numeros/numeros.h"
#include "core/texto/textcase.h"
#include "data/tqs.h"
#include "entry/grade/tsg.h"

namespace {
// The row of the table holding the value in the field, as the query's current row.
bool localizar(TQs& q, const QString& Tabela, const QString& Campo, const QString& Valor) {
  // An empty key never reaches the database: both functions then return false without touching a
  // cell or a row.
  if (rUTILisEMPTY(Valor)) return false;
  q.rVERcreateQUERY();
  q.rInicializacao(Tabela);
  return q.rExecSQL(QStringLiteral("Select * From ") + Tabela + QStringLiteral(" Where ") + Campo +
                        QStringLiteral(" =:PVALOR"),
                    {Valor}, false) &&
         q.rNotEOF();
}
}  // namespace

bool rGravarLINHAregistro(const QString& Tabela, const QString& Campo, const QString& Valor,
                          const QList<TSG*>& Grades) {
  try {
    TQs q;
    if (!localizar(q, Tabela, Campo, Valor)) return false;
    ArrayString campos, valores;
    for (TSG* g : Grades) {
      if (!g) continue;
      for (const QString& c : g->rCAMPOs()) {
        campos << c;
        // campos and valores are matched by position, so each name must be added together with its
        // value.
        valores << g->rGetCELL(g->RowINI, c);
      }
    }
    // Grids without columns count as success, but only once the row has been found.
    return campos.isEmpty() || q.rEditPOST(campos, valores);
  } catch (...) {
    return false;
  }
}

bool rLerLINHAregistro(const QString& Tabela, const QString& Campo, const QString& Valor, const QList<TSG*>& Grades) {
  try {
    TQs q;
    if (!localizar(q, Tabela, Campo, Valor)) return false;
    for (TSG* g : Grades) {
      if (!g) continue;
      for (const InfoField& f : std::as_const(g->AInfoField)) {
        if (f.Campo.isEmpty()) continue;
        QString texto = q.rAsString(f.Campo, true);
        // Numbers are shown as the grid shows what is typed in it.
        if (f.Tipo.toUpper() == u'N' && !texto.trimmed().isEmpty()) {
          // Blank text skips this conversion, so an empty number stays an empty cell.
          BasicTIPOs v;
          rUTILbasicTIPOs(QStringLiteral("N"), f.Tamanho, f.Decimais, texto, v);
          texto = v.AsStrMask;
        }
        g->rSetCELL(g->RowINI, f.Campo, texto);
      }
    }
    return true;
  } catch (...) {
    return false;
  }
}
