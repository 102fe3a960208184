// The lookup fill of the string grid: a code typed in a row is looked up in the
// reference table (by the index's fields, or crosswise by the alternative keys) and
// the record found fills the row's columns as the table stores them.
#include "app/fv1.h"
#include "core/texto/lists.h"
#include "core/texto/sqltext.h"
#include "core/texto/textcase.h"
#include "data/tqs.h"
#include "entry/ganchos.h"
#include "entry/grade/tsg.h"

bool TSG::rBuscaPREENCHE() {
  if (TabelaDIGITE.trimmed().isEmpty()) return false;
  if (!fV1 || !fV1->QsSG) {
    rGanchoAUSENTE("módulo de dados");
    return false;
  }
  const qint32 linha = std::clamp(Row(), RowINI, std::max(RowINI, RowFIM));
  ArrayString outras;
  rUTILsplit(outras, OutrasChavesDIGITE, QStringLiteral(";"));
  for (QString& o : outras) o = o.trimmed();
  outras.removeAll(QString());

  bool achou = false;
  if (outras.isEmpty()) {
    ArrayString campos;
    rUTILorderBYdoSQL(TabelaDIGITE, campos);
    campos.removeAll(QString());
    ArrayString valores;
    bool todos = !campos.isEmpty();
    for (const QString& c : std::as_const(campos)) {
      const QString v = rGetCELL(linha, c);
      if (rUTILisEMPTY(v)) todos = false;
      valores << v;
    }
    if (todos) {
      try {
        achou = fV1->rQsLOCATE(*fV1->QsSG, TabelaDIGITE, campos, valores);
      } catch (...) {
        achou = false;
      }
    }
  } else {
    for (const QString& ki : std::as_const(outras)) {
      const QString valor = rGetCELL(linha, ki);
      if (rUTILisEMPTY(valor)) continue;
      for (const QString& kj : std::as_const(outras)) {
        try {
          achou = fV1->rQsLOCATE(*fV1->QsSG, TabelaDIGITE, kj, valor);
        } catch (...) {
          achou = false;
        }
        if (achou) break;
      }
      if (achou) break;
    }
  }
  if (!achou) return false;

  ArrayString campos;
  for (qint32 c = 0; c < COLUNAs.size(); ++c) {
    const regCOLUNAs& col = COLUNAs[c];
    if (!col.BuscaPREENCHE) continue;
    if (c == 0 && rUTILigual(col.CAMPO, QStringLiteral("ITEM"))) continue;
    if (col.SoVazioOUnovoBUSCA && rUTILnotEMPTY(Cells(c, linha)) &&
        !(!outras.isEmpty() && rUTILindexOFsemESPACO(col.CAMPO, outras)))
      continue;
    campos << col.CAMPO;
  }
  ArrayString valores;
  fV1->QsSG->rConteudoDOScamposSOexiste(campos, valores);
  rSetCAMPOs(linha, campos, valores);
  if (BuscaPREENCHEm) BuscaPREENCHEm();
  return true;
}
