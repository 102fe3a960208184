/*
 * Parses the update manifest into entries and refused lines, and supplies the checks the update
 * rests on. A caller first verifies the signature over the raw bytes, then parses those same
 * bytes, compares the version with the installed one, and looks up each name to learn which size
 * and digest a downloaded file must have. The functions keep no state between calls, and bad input
 * gives a false, null or refused result.
 */
#include "repair/manifesto.h"

#include "platform/paths.h"
#include "repair/ferramentas.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>

#include <openssl/evp.h>

#include <memory>

const EntradaMANIFESTO* Manifesto::entrada(const QString& Nome) const {
  const QString n = platform::normalisedPath(Nome);
  // With duplicate names the first line wins. The pointer goes into Entradas, so it is valid only
  // until that list changes or the Manifesto is replaced.
  for (const EntradaMANIFESTO& e : Entradas)
    if (e.Nome.compare(n, Qt::CaseInsensitive) == 0) return &e;
  return nullptr;
}

bool rSALDRIXassinaturaCONFERE(const QByteArray& Dados, const QByteArray& AssinaturaBASE64,
                               const QByteArray& ChavePUBLICA) {
  const QByteArray Assinatura = QByteArray::fromBase64(AssinaturaBASE64.trimmed());
  // fromBase64 skips characters it does not know, so a damaged text shows up here as a wrong
  // length.
  if (ChavePUBLICA.size() != 32 || Assinatura.size() != 64) return false;
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> chave(
      EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                  reinterpret_cast<const unsigned char*>(ChavePUBLICA.constData()),
                                  static_cast<size_t>(ChavePUBLICA.size())),
      &EVP_PKEY_free);
  if (!chave) return false;
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  // Ed25519 does its own hashing: the digest argument must be null and the data goes in one call,
  // without update steps.
  if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, chave.get()) != 1) return false;
  // The result is 0 or negative on failure, so only a comparison with 1 accepts.
  return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(Assinatura.constData()),
                          static_cast<size_t>(Assinatura.size()),
                          reinterpret_cast<const unsigned char*>(Dados.constData()),
                          static_cast<size_t>(Dados.size())) == 1;
}

Manifesto rSALDRIXlerMANIFESTO(const QByteArray& Dados) {
  Manifesto m;
  for (const QByteArray& Bruta : Dados.split('\n')) {
    // trimmed also takes off the carriage return of files with CRLF line ends.
    const QString Linha = QString::fromUtf8(Bruta).trimmed();
    if (Linha.isEmpty() || Linha.startsWith(QLatin1Char('#'))) continue;
    const QStringList p = Linha.split(QLatin1Char(';'));
    if (p.size() == 2 && p[0].trimmed().toUpper() == QLatin1String("VERSAO")) {
      static const QRegularExpression Numeros(QStringLiteral("^[0-9]{1,9}(\\.[0-9]{1,9})*$"));
      // The first good version counts; "VERSAO;3.12" is taken, while "VERSAO;3." or a second
      // version line is refused.
      if (m.Versao.isEmpty() && Numeros.match(p[1].trimmed()).hasMatch())
        m.Versao = p[1].trimmed();
      else
        m.Recusadas.append(Linha);
      continue;
    }
    EntradaMANIFESTO e;
    bool ok = p.size() == 4 || p.size() == 5;
    if (ok) {
      const QString Modo = p[0].trimmed().toUpper();
      if (Modo == QLatin1String("SEFALTAR"))
        e.modo = EntradaMANIFESTO::SeFALTAR;
      else if (Modo == QLatin1String("SEMPRE"))
        e.modo = EntradaMANIFESTO::Sempre;
      else if (Modo == QLatin1String("LOGO"))
        e.modo = EntradaMANIFESTO::Logo;
      else if (Modo == QLatin1String("LISTA"))
        e.modo = EntradaMANIFESTO::Lista;
      else
        ok = false;
      e.Nome = platform::normalisedPath(p[1].trimmed());
      bool TamanhoOK = false;
      e.Tamanho = p[2].trimmed().toLongLong(&TamanhoOK);
      ok = ok && TamanhoOK && e.Tamanho >= 0 && rSALDRIXnomeSEGURO(e.Nome);
      e.SHA256 = QByteArray::fromHex(p[3].trimmed().toLatin1());
      // fromHex skips foreign characters, so 64 digits plus two stray letters such as "zz" would
      // still give 32 bytes; the text length catches that.
      ok = ok && e.SHA256.size() == 32 && p[3].trimmed().size() == 64;
      if (p.size() == 5) e.Sufixo = p[4].trimmed();
      // A suffix is only the tail of a name, so ".EXE" is tested as "x.EXE".
      ok = ok && (e.Sufixo.isEmpty() || rSALDRIXnomeSEGURO(QStringLiteral("x") + e.Sufixo));
    }
    if (ok)
      m.Entradas.append(e);
    else
      m.Recusadas.append(Linha);
  }
  return m;
}

int rSALDRIXcompararVERSOES(const QString& a, const QString& b) {
  static const QRegularExpression Numeros(QStringLiteral("^[0-9]{1,9}(\\.[0-9]{1,9})*$"));
  const auto partes = [](const QString& v) {
    QList<qint64> r;
    if (!Numeros.match(v.trimmed()).hasMatch()) return r;
    // Nine digits at most per number, so the conversion cannot overflow.
    for (const QString& n : v.trimmed().split(QLatin1Char('.'))) r << n.toLongLong();
    return r;
  };
  const QList<qint64> pa = partes(a), pb = partes(b);
  for (qsizetype i = 0; i < std::max(pa.size(), pb.size()); ++i) {
    // value(i) gives 0 past the end: "1.2" equals "1.2.0", and "1.10" is newer than "1.9" because
    // 10 > 9.
    const qint64 x = pa.value(i), y = pb.value(i);
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

bool rSALDRIXarquivoCONFERE(const QString& Arquivo, const EntradaMANIFESTO& Entrada) {
  QFile f(Arquivo);
  // The size is compared first, which spares reading a file that cannot match.
  if (!f.open(QIODevice::ReadOnly) || f.size() != Entrada.Tamanho) return false;
  QCryptographicHash h(QCryptographicHash::Sha256);
  if (!h.addData(&f)) return false;
  return h.result() == Entrada.SHA256;
}
