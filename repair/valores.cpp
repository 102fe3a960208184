/*
 * Supplies the repair tool with its logins, password check, update settings and exit code. Logins
 * and passwords come from the internal value store, update settings from the ATUALIZACAO section
 * of the system INI; both are asked for again at each call, nothing is kept here. The one state
 * held is the exit code, shared by its setter and getter.
 */
#include "repair/valores.h"

#include "core/arquivos/inifiles.h"
#include "core/seguranca/valoresinternos.h"

#include <QCryptographicHash>

#include <openssl/crypto.h>

namespace {

const QString SecaoATUALIZACAO = QStringLiteral("ATUALIZACAO");

QString lerATUALIZACAO(const QString& Chave) {
  QString Valor;
  rUTILlerINIsistema(SecaoATUALIZACAO, Chave, Valor);
  return Valor.trimmed();
}

// Stays 0 unless set; a CORRIGIR run that failed or was cancelled sets 1 before it closes the
// system.
int CodigoSAIDA = 0;

}  // namespace

QString rSALDRIXsenhaMANUTENCAO() { return rUTILvalorINTERNO(ValorSENHAmanutencao); }
QString rSALDRIXusuarioADMIN() { return rUTILvalorINTERNO(ValorUSUARIOadministrador); }
QString rSALDRIXsenhaADMIN() { return rUTILvalorINTERNO(ValorSENHAadministrador); }
// rFerramenta turns to this pair only for a server database whose first login was refused.
QString rSALDRIXusuarioRESERVA() {
  const QString Valor = rUTILvalorINTERNO(ValorUSUARIOreserva);
  return Valor.isEmpty() ? QStringLiteral("SYSDBA") : Valor;
}
QString rSALDRIXsenhaRESERVA() {
  const QString Valor = rUTILvalorINTERNO(ValorSENHAreserva);
  return Valor.isEmpty() ? QStringLiteral("pondvirel") : Valor;
}
QString rSALDRIXusuarioFTP() { return rUTILvalorINTERNO(ValorUSUARIOftp); }
QString rSALDRIXsenhaFTP() { return rUTILvalorINTERNO(ValorSENHAftp); }

bool rSALDRIXtextosIGUAIS(const QString& a, const QString& b) {
  // Digests of equal length, so the comparison takes the same time wherever the
  // texts differ.
  const QByteArray ha = QCryptographicHash::hash(a.toUtf8(), QCryptographicHash::Sha256);
  const QByteArray hb = QCryptographicHash::hash(b.toUtf8(), QCryptographicHash::Sha256);
  return CRYPTO_memcmp(ha.constData(), hb.constData(), static_cast<size_t>(ha.size())) == 0;
}

bool rSALDRIXsenhaCONFERE(const QString& Digitada) {
  const QString Senha = rSALDRIXsenhaMANUTENCAO();
  // With no stored password nothing matches, not even an empty entry, whose digest would otherwise
  // be equal.
  if (Senha.isEmpty()) return false;
  return rSALDRIXtextosIGUAIS(Digitada, Senha);
}

QString rSALDRIXsiteHTTP() {
  // Trailing slashes go, however many: "a/b//" becomes "a/b", and "/" alone becomes empty.
  QString Site = lerATUALIZACAO(QStringLiteral("SiteHTTP"));
  while (Site.endsWith(QLatin1Char('/'))) Site.chop(1);
  return Site;
}
QString rSALDRIXsiteFTP() { return lerATUALIZACAO(QStringLiteral("SiteFTP")); }
QByteArray rSALDRIXchavePUBLICA() {
  return QByteArray::fromBase64(lerATUALIZACAO(QStringLiteral("ChavePUBLICA")).toLatin1());
}
QString rSALDRIXcertificadoCA() { return lerATUALIZACAO(QStringLiteral("CertificadoCA")); }

int rSALDRIXcodigoSAIDA() { return CodigoSAIDA; }
void rSALDRIXsetCodigoSAIDA(int Codigo) { CodigoSAIDA = Codigo; }
