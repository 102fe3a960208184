/*
 * Turns a password into a salted PBKDF2-SHA256 text and later tests a typed password against such
 * a text. Both directions share one normal form and one derivation, and the stored text carries
 * its own iteration count and salt, so checking needs nothing else. A caller must pass the same
 * Normalizar when storing and when checking, or a correct password may be refused.
 */
#include "core/seguranca/hashsenha.h"

#include "core/seguranca/scrambler.h"
#include "core/texto/textcase.h"

#include <QByteArray>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {

const QString PrefixoHASH = QStringLiteral("$pbkdf2-sha256$");
// Written into each new value, so changing it leaves stored hashes checkable while their counts
// stay within the two limits below.
constexpr int IteracoesPADRAO = 120000;
constexpr int IteracoesMINIMO = 1000;
constexpr int IteracoesMAXIMO = 10000000;  // a forged value must not stall the login
constexpr int TamanhoSAL = 16;
// Checking demands exactly this decoded length: another size here would refuse every hash already
// stored.
constexpr int TamanhoHASH = 32;

// Gives an empty array when OpenSSL fails; callers detect that by the size.
QByteArray derivar(const QString& senha, const QByteArray& sal, int iteracoes) {
  const QByteArray texto = senha.toUtf8();
  QByteArray saida(TamanhoHASH, '\0');
  if (PKCS5_PBKDF2_HMAC(texto.constData(), int(texto.size()), reinterpret_cast<const unsigned char*>(sal.constData()),
                        int(sal.size()), iteracoes, EVP_sha256(), int(saida.size()),
                        reinterpret_cast<unsigned char*>(saida.data())) != 1)
    return {};
  return saida;
}

}  // namespace

QString rUTILsenhaNORMAL(const QString& Senha, bool Normalizar) {
  return Normalizar ? rUTILcaixaDIGITADA(rUTILtirarESPACOs(Senha), true) : Senha;
}

bool rUTILsenhaEhHASH(const QString& Guardada) { return Guardada.startsWith(PrefixoHASH); }

bool rUTILsenhaHASHalterado(const QString& Guardada) {
  return !rUTILsenhaEhHASH(Guardada) && Guardada.startsWith(PrefixoHASH, Qt::CaseInsensitive);
}

// Gives an empty text when the random bytes or the derivation fail, and an empty stored value
// matches no password, so the result needs a test before it is saved. With 120000 iterations the
// value has 15 + 6 + 1 + 24 + 1 + 44 = 91 characters.
QString rUTILhashSENHA(const QString& Senha, bool Normalizar) {
  QByteArray sal(TamanhoSAL, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(sal.data()), int(sal.size())) != 1) return {};
  const QByteArray hash = derivar(rUTILsenhaNORMAL(Senha, Normalizar), sal, IteracoesPADRAO);
  if (hash.isEmpty()) return {};
  return PrefixoHASH + QString::number(IteracoesPADRAO) + QLatin1Char('$') + QString::fromLatin1(sal.toBase64()) +
         QLatin1Char('$') + QString::fromLatin1(hash.toBase64());
}

bool rUTILconferirSENHA(const QString& Digitada, const QString& Guardada, bool Normalizar, bool* Reescrever) {
  if (Reescrever) *Reescrever = false;
  const QString digitada = rUTILsenhaNORMAL(Digitada, Normalizar);
  // A hash whose case was changed is no scrambled text: nothing typed matches it.
  if (rUTILsenhaHASHalterado(Guardada)) return false;
  if (!rUTILsenhaEhHASH(Guardada)) {
    // The older scrambled form: accepted, then replaced by a hash. No password stored
    // is no way in.
    const QString antiga = rUTILsenhaNORMAL(rUTILembaralhar(Guardada, false), Normalizar);
    if (antiga.isEmpty()) return false;
    const bool igual = antiga == digitada;
    if (igual && Reescrever) *Reescrever = true;
    return igual;
  }
  // Base64 never contains "$", so a well-formed value splits into exactly three parts: iterations,
  // salt and hash.
  const QStringList partes = Guardada.mid(PrefixoHASH.size()).split(QLatin1Char('$'));
  if (partes.size() != 3) return false;
  bool ok = false;
  const int iteracoes = partes[0].toInt(&ok);
  if (!ok || iteracoes < IteracoesMINIMO || iteracoes > IteracoesMAXIMO) return false;
  const auto sal = QByteArray::fromBase64Encoding(partes[1].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  const auto hash = QByteArray::fromBase64Encoding(partes[2].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  if (!sal || !hash || sal.decoded.isEmpty() || hash.decoded.size() != TamanhoHASH) return false;
  // The size is tested first because a failed derivation is empty and must not reach a comparison
  // of 32 bytes.
  const auto confere = [&](const QString& Texto) {
    const QByteArray calculado = derivar(Texto, sal.decoded, iteracoes);
    return calculado.size() == TamanhoHASH &&
           CRYPTO_memcmp(calculado.constData(), hash.decoded.constData(), TamanhoHASH) == 0;
  };
  if (confere(digitada)) return true;
  // A hash an earlier build stored of the older normal form: it differs only where the
  // password holds a letter that form left in lower case.
  if (!Normalizar) return false;
  // Typed "ú" is now hashed as "Ú", but the older form left it "ú". When both forms agree, the
  // second costly derivation is skipped because it would only repeat the failure.
  const QString anterior = rUTILmaiusculo(rUTILtirarESPACOs(Digitada));
  if (anterior == digitada || !confere(anterior)) return false;
  if (Reescrever) *Reescrever = true;
  return true;
}
