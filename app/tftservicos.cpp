#include "app/tftservicos.h"

#include "core/sqltext.h"
#include "data/comandosql.h"
#include "data/localizar.h"
#include "data/tqs.h"

QString rAsStringLOCATE(const QString& NomeTABELAsys, const QString& Campo, const ArrayString& INFOLocate) {
  try {
    ArrayString campos, valores;
    rParesINFOLocate(INFOLocate, campos, valores);
    if (campos.isEmpty() || !rNomeSQLvalido(Campo)) return {};
    for (const QString& c : campos)
      if (!rNomeSQLvalido(c)) return {};
    TQs q;
    q.rVERcreateQUERY();
    q.rInicializacao(NomeTABELAsys);
    if (q.NOMEdaTABELA.isEmpty() || !rNomeSQLvalido(q.NOMEdaTABELA)) return {};
    if (!q.rExecSQL(QStringLiteral("Select * From ") + q.NOMEdaTABELA + rUTILwhereParams(campos, true), valores,
                    false))
      return {};
    if (q.rTableEMPTY()) return {};
    return q.rAsString(Campo, true);
  } catch (...) {
    return {};
  }
}
