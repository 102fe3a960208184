#pragma once
// The utility's tests: a program folder of their own (SistemaTest), the form, the
// stand-in programs copied in under the names the utility looks for, and signed
// manifests.
#include "core/arquivos/inifiles.h"
#include "core/estado/state.h"
#include "repair/tfrmsaldrix.h"
#include "repair/valores.h"
#include "tests/support/fixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <openssl/evp.h>

#include <memory>

// Writes a file (its folders made); reads one whole (empty when missing).
inline void gravar(const QString& Arquivo, const QByteArray& Dados) {
  QDir().mkpath(QFileInfo(Arquivo).absolutePath());
  QFile f(Arquivo);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(Dados);
}
inline QByteArray ler(const QString& Arquivo) {
  QFile f(Arquivo);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class SaldrixTest : public SistemaTest {
protected:
  void SetUp() override {
    SistemaTest::SetUp();
    rSALDRIXsetCodigoSAIDA(0);
  }
  void TearDown() override {
    form.reset();
    SistemaTest::TearDown();
  }

  TfrmSaldrix& criarFORM(const QStringList& Argumentos = {}) {
    form = std::make_unique<TfrmSaldrix>(Argumentos);
    return *form;
  }
  // Copies the stand-in program into the program folder under that name.
  void instalarSTUB(const QString& Nome) {
    const QString Destino = DirSYS + Nome;
    QFile::remove(Destino);
    ASSERT_TRUE(QFile::copy(QStringLiteral(SALDRIX_STUB), Destino));
    QFile::setPermissions(Destino, QFile::permissions(Destino) | QFile::ExeOwner);
  }
  QString lerINI(const QString& Secao, const QString& Chave) {
    QString Valor;
    rUTILlerINIsistema(Secao, Chave, Valor);
    return Valor;
  }
  static QStringList linhas(const QString& Arquivo) {
    QFile f(Arquivo);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }
  // The texts of the boxes shown so far.
  QStringList caixas() const {
    QStringList t;
    for (const auto& r : boxes.requests()) t.append(r.text);
    return t;
  }
  bool mostrou(const QString& Trecho) const {
    for (const QString& t : caixas())
      if (t.contains(Trecho)) return true;
    return false;
  }

  std::unique_ptr<TfrmSaldrix> form;
};

// An Ed25519 key pair for signing manifests.
class ChaveTESTE {
public:
  ChaveTESTE() { chave_ = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"); }
  ~ChaveTESTE() { EVP_PKEY_free(chave_); }
  QByteArray publica() const {
    QByteArray b(32, '\0');
    size_t n = 32;
    EVP_PKEY_get_raw_public_key(chave_, reinterpret_cast<unsigned char*>(b.data()), &n);
    return b;
  }
  // The base64 signature of the data.
  QByteArray assinar(const QByteArray& Dados) const {
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    QByteArray s(64, '\0');
    size_t n = 64;
    EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, chave_);
    EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(s.data()), &n,
                   reinterpret_cast<const unsigned char*>(Dados.constData()), static_cast<size_t>(Dados.size()));
    EVP_MD_CTX_free(ctx);
    return s.toBase64();
  }

private:
  EVP_PKEY* chave_ = nullptr;
};

// One manifest line for the data.
inline QByteArray linhaMANIFESTO(const QString& Modo, const QString& Nome, const QByteArray& Dados,
                                 const QString& Sufixo = QString()) {
  QString l = Modo + QLatin1Char(';') + Nome + QLatin1Char(';') + QString::number(Dados.size()) + QLatin1Char(';') +
              QString::fromLatin1(QCryptographicHash::hash(Dados, QCryptographicHash::Sha256).toHex());
  if (!Sufixo.isEmpty()) l += QLatin1Char(';') + Sufixo;
  return l.toUtf8() + '\n';
}
