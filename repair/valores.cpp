#include "repair/valores.h"

#include "core/inifiles.h"

#include <QCryptographicHash>

#include <openssl/crypto.h>

namespace {

const QString SecaoATUALIZACAO = QStringLiteral("ATUALIZACAO");

QString lerATUALIZACAO(const QString& Chave) {
  QString Valor;
  rUTILlerINIsistema(SecaoATUALIZACAO, Chave, Valor);
  return Valor.trimmed();
}

int CodigoSAIDA = 0;

} // namespace

// The values below are the installation's defaults until the built-in value store
// holds them.
QString rSALDRIXsenhaMANUTENCAO() { return QStringLiteral("58716925"); }
QString rSALDRIXusuarioADMIN() { return QStringLiteral("SYSDBA"); }
QString rSALDRIXsenhaADMIN() { return QString(); }
QString rSALDRIXusuarioRESERVA() { return QStringLiteral("SYSDBA"); }
QString rSALDRIXsenhaRESERVA() { return QStringLiteral("pondvirel"); }
QString rSALDRIXusuarioFTP() { return QString(); }
QString rSALDRIXsenhaFTP() { return QString(); }

bool rSALDRIXtextosIGUAIS(const QString& a, const QString& b) {
  // Digests of equal length, so the comparison takes the same time wherever the
  // texts differ.
  const QByteArray ha = QCryptographicHash::hash(a.toUtf8(), QCryptographicHash::Sha256);
  const QByteArray hb = QCryptographicHash::hash(b.toUtf8(), QCryptographicHash::Sha256);
  return CRYPTO_memcmp(ha.constData(), hb.constData(), static_cast<size_t>(ha.size())) == 0;
}

bool rSALDRIXsenhaCONFERE(const QString& Digitada) {
  const QString Senha = rSALDRIXsenhaMANUTENCAO();
  if (Senha.isEmpty()) return false;
  return rSALDRIXtextosIGUAIS(Digitada, Senha);
}

QString rSALDRIXsiteHTTP() {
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
