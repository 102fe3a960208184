/*
 * Escapes LIKE's special characters with "!", so "50%_" becomes "50!%!_".
 */
#include "core/texto/padraolike.h"

QString rUTILtextoLIKE(const QString& Texto) {
  QString r;
  r.reserve(Texto.size() + 4);
  for (QChar c : Texto) {
    if (c == u'%' || c == u'_' || c == u'!') r += u'!';
    r += c;
  }
  return r;
}
