/*
 * Reads numbers kept as text, settling whether a lone point marks decimals or thousands, and
 * writes them in the default numeric mask.
 */
#include "core/numeros/numerogravado.h"

#include "core/catalogo/camposdef.h"
#include "core/numeros/numeros.h"
#include "core/texto/convert.h"

double rUTILnumeroGRAVADO(const QString& texto) {
  QString t = texto.trimmed();
  if (!t.contains(u',') && t.count(u'.') == 1) {
    const qsizetype p = t.indexOf(u'.');
    // "1435.5" has one digit after its point and becomes "1435,5"; "1.435" has three and stays.
    if (t.size() - p - 1 != 3) t[p] = u',';
  }
  return rUTILstrToFLOAT(t);
}

QString rUTILnumeroGRAVADOmask(const QString& texto) { return rUTILvalorMASK(rUTILnumeroGRAVADO(texto)); }

QString rUTILvalorMASK(double Valor) {
  return rUTILformatREAL(rUTILmascaraCAMPO(QStringLiteral("N"), 12, 2), false, true, Valor);
}
