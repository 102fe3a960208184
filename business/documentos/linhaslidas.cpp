/*
 * Copies the rows found through the shared query fV1->QsAUX into self-contained LinhaLIDA values,
 * so they outlast the query's close and its next use.
 */
#include "business/documentos/linhaslidas.h"

#include "app/fv1.h"
#include "data/dataset.h"
#include "data/leitura.h"
#include "data/tqs.h"

QList<LinhaLIDA> rLerLINHAS(const QString& Tabela, const ArrayString& Campos, const ArrayString& Conteudos) {
  QList<LinhaLIDA> r;
  if (!fV1 || !fV1->QsAUX) return r;
  TQs& q = *fV1->QsAUX;
  if (!fV1->rQsLOCATE(q, Tabela, Campos, Conteudos, true)) return r;
  TDataSet* d = q.rDataSET();
  if (!d) return r;
  const QStringList nomes = d->FieldNames();
  for (q.rFirst(); q.rNotEOF(); q.rNext()) {
    LinhaLIDA l;
    for (const QString& n : nomes) {
      l.Campos << n;
      // Upper-case keys match operator[], which upper-cases the name it looks up; Campos keeps the
      // dataset's spelling.
      l.Valores.insert(n.toUpper(), q.rAsString(n));
    }
    if (l[QStringLiteral("IdentificadorUNIVERSAL")].trimmed() != PlaceholderUNIVERSALsys) r << l;
  }
  q.rClose();
  return r;
}
