#pragma once
// The loopback SMTP server of the mail tests (tests/platform/smtp_servidor.py, built on
// python3-aiosmtpd) and its test certificate for 127.0.0.1. The test file that includes
// this gets the script's path as KOVAMAR_SMTP_SERVIDOR.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

// The test certificate for 127.0.0.1, made once per test program.
inline QString certificado(const QString& qual) {
  static QTemporaryDir pasta;
  static bool feito = false;
  if (!feito) {
    feito = true;
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1",
                        "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", pasta.filePath("chave.pem"), "-out",
                        pasta.filePath("cert.pem")});
    p.waitForFinished(60000);
  }
  return pasta.filePath(qual);
}

// The server ("plain", "starttls", "tls" or "hold"), writing what it receives into a folder of its own.
class Servidor {
public:
  explicit Servidor(const QString& modo) {
    p_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p_.start("/usr/bin/python3",
             {KOVAMAR_SMTP_SERVIDOR, modo, certificado("cert.pem"), certificado("chave.pem"), pasta_.path()});
    if (!p_.waitForStarted(10000)) return;
    QByteArray linha;
    for (int i = 0; i < 200 && !linha.contains('\n'); ++i) {
      p_.waitForReadyRead(50);
      linha += p_.readAll();
    }
    porta_ = linha.startsWith("PORT ") ? linha.mid(5).trimmed().toInt() : 0;
  }
  ~Servidor() {
    p_.kill();
    p_.waitForFinished(5000);
  }
  int porta() const { return porta_; }
  int recebidas() const { return int(QDir(pasta_.path()).entryList({"*.eml"}).size()); }
  QByteArray mensagem(int n) const { return ler(QStringLiteral("%1.eml").arg(n)); }
  QByteArray envelope(int n) const { return ler(QStringLiteral("%1.env").arg(n)); }
  // "hold": whether the server began holding its n-th message, whether the client went
  // away while it was held, and the word that lets the server take it.
  bool segurando(int n) const { return QFile::exists(pasta_.filePath(QStringLiteral("segura-%1").arg(n))); }
  bool fechada(int n) const { return QFile::exists(pasta_.filePath(QStringLiteral("fechada-%1").arg(n))); }
  void soltar(int n) const {
    QFile f(pasta_.filePath(QStringLiteral("solta-%1").arg(n)));
    f.open(QIODevice::WriteOnly);
  }

private:
  QByteArray ler(const QString& nome) const {
    QFile f(pasta_.filePath(nome));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QTemporaryDir pasta_;
  QProcess p_;
  int porta_ = 0;
};
