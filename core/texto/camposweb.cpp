/*
 * Reduces a field name to upper case without "_", "-" or blanks, so that "Home-Page" is looked up
 * as "HOMEPAGE", and wants an exact match in the list.
 */
#include "core/texto/camposweb.h"

#include "core/texto/textcase.h"

#include <QStringList>

bool rUTILcampoENDERECOweb(const QString& Campo) {
  static const QStringList Nomes{QStringLiteral("EMAIL"),       QStringLiteral("EMAILS"),
                                 QStringLiteral("EMAILORIGEM"), QStringLiteral("EMAILDESTINO"),
                                 QStringLiteral("HOMEPAGE"),    QStringLiteral("SITE"),
                                 QStringLiteral("URL")};
  return Nomes.contains(rUTILmaiusculoASCII(Campo).remove(u'_').remove(u' ').remove(u'-'));
}
