#include "core/texto/camposdigitados.h"

#include "core/texto/textcase.h"

#include <QStringList>

bool rUTILcampoCOMOdigitado(const QString& Campo) {
  static const QStringList Nomes{
      // addresses
      QStringLiteral("EMAIL"),
      QStringLiteral("EMAILS"),
      QStringLiteral("EMAILORIGEM"),
      QStringLiteral("EMAILDESTINO"),
      QStringLiteral("HOMEPAGE"),
      QStringLiteral("SITE"),
      QStringLiteral("URL"),
      // passwords and hashes
      QStringLiteral("SENHA"),
      QStringLiteral("CONFIRMASENHA"),
      QStringLiteral("SENHAMASTER"),
      QStringLiteral("SENHAMASTEROK"),
      // paths
      QStringLiteral("FOTO"),
      QStringLiteral("LOGOTIPO"),
      QStringLiteral("LOGOTIPOSMALL"),
      QStringLiteral("PATHFILECERTIFICADO"),
      QStringLiteral("CAMINHO"),
      QStringLiteral("ICONEBITMAP"),
  };
  return Nomes.contains(rUTILmaiusculoASCII(Campo).remove(u'_').remove(u' ').remove(u'-'));
}
