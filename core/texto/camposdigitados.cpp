/*
 * Answers by column name whether a text keeps its typed form, by an exact lookup of the reduced
 * name in fixed lists.
 */
#include "core/texto/camposdigitados.h"

#include "core/texto/textcase.h"

#include <QStringList>

namespace {

// "e-mail_origem" becomes "EMAILORIGEM". The names in both lists must be written in this reduced
// form, or they can never match.
QString nomeNORMAL(const QString& Campo) { return rUTILmaiusculoASCII(Campo).remove(u'_').remove(u' ').remove(u'-'); }

const QStringList& nomesSENHA() {
  static const QStringList Nomes{QStringLiteral("SENHA"), QStringLiteral("CONFIRMASENHA"),
                                 QStringLiteral("SENHAMASTER"), QStringLiteral("SENHAMASTEROK")};
  return Nomes;
}

}  // namespace

bool rUTILcampoDEsenha(const QString& Campo) { return nomesSENHA().contains(nomeNORMAL(Campo)); }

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
      // paths
      QStringLiteral("FOTO"),
      QStringLiteral("LOGOTIPO"),
      QStringLiteral("LOGOTIPOSMALL"),
      QStringLiteral("PATHFILECERTIFICADO"),
      QStringLiteral("CAMINHO"),
      QStringLiteral("ICONEBITMAP"),
      // texts printed on the documents as typed
      QStringLiteral("MENRODAPE"),
  };
  // Password columns count here too, so a name added to nomesSENHA needs no second entry in this
  // list.
  return rUTILcampoDEsenha(Campo) || Nomes.contains(nomeNORMAL(Campo));
}
