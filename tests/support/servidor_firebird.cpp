/*
 * Runs a Firebird server as a child process for the tests. Iniciar lays out a root, a lock folder
 * and a security database under one temporary folder, writes the configuration, and launches the
 * program until a port answers. Parar and Matar end the process but leave that folder, so
 * Reiniciar can bring the same server back on the port kept in porta_. rServidorDEteste shares a
 * single instance across the test program and starts it whenever it is not running.
 */
#include "tests/support/servidor_firebird.h"

#include "platform/firebird.h"
#include "tests/support/firebird_fixture.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <memory>

namespace {

// Gives back false so that a caller can record the reason and leave in one return; a null erro
// drops the text.
bool falhar(QString* erro, const QString& texto) {
  if (erro) *erro = texto;
  return false;
}

bool gravar(const QString& arquivo, const QByteArray& texto) {
  QFile::remove(arquivo);  // a link to the installed file is replaced, not written through
  QFile f(arquivo);
  return f.open(QIODevice::WriteOnly) && f.write(texto) == texto.size();
}

// Port 0 lets the system choose. The listener closes on return, so the number is only known to
// have been free a moment ago; 0 means that listening failed.
quint16 portaLIVRE() {
  QTcpServer s;
  return s.listen(QHostAddress::LocalHost, 0) ? s.serverPort() : 0;
}

// Shows only that something accepts TCP connections there within 200 ms, not that it is this
// server or that a login works.
bool responde(quint16 porta) {
  QTcpSocket s;
  s.connectToHost(QHostAddress::LocalHost, porta);
  return s.waitForConnected(200);
}

}  // namespace

// The body runs before the members are destroyed, so the server is ended before pasta_ removes the
// files it has open.
ServidorFIREBIRD::~ServidorFIREBIRD() { Parar(); }

QString ServidorFIREBIRD::Banco(const QString& Arquivo) const {
  return QStringLiteral("127.0.0.1/%1:%2").arg(porta_).arg(Arquivo);
}

bool ServidorFIREBIRD::Iniciar(QString* Erro) {
  if (Rodando()) return true;
  if (!pasta_.isValid()) return falhar(Erro, QStringLiteral("pasta temporária"));
  // /usr/sbin is looked in first because an ordinary user's PATH often lacks it.
  QString programa = QStandardPaths::findExecutable(QStringLiteral("firebird"), {QStringLiteral("/usr/sbin")});
  if (programa.isEmpty()) programa = QStandardPaths::findExecutable(QStringLiteral("firebird"));
  if (programa.isEmpty())
    return falhar(Erro,
                  QStringLiteral("o servidor Firebird não está instalado (firebird3.0-server, scripts/common.sh)"));
  const QString raiz = pasta_.filePath(QStringLiteral("raiz"));
  const QString travas = pasta_.filePath(QStringLiteral("travas"));
  const QString seguranca = pasta_.filePath(QStringLiteral("seguranca/security3.fdb"));
  QString erro;
  if (!platform::buildFirebirdRoot(raiz, &erro)) return falhar(Erro, erro);
  QDir().mkpath(travas);
  QDir().mkpath(Pasta());
  QDir().mkpath(QFileInfo(seguranca).path());
  if (!gravar(raiz + QStringLiteral("/databases.conf"), "security.db = " + QFile::encodeName(seguranca) + '\n'))
    return falhar(Erro, QStringLiteral("databases.conf"));

  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  ambiente.insert(QStringLiteral("FIREBIRD"), raiz);
  ambiente.insert(QStringLiteral("FIREBIRD_LOCK"), travas);
  // Firebird clients take these two as the default login; left in, the caller's own could reach
  // isql.
  ambiente.remove(QStringLiteral("ISC_USER"));
  ambiente.remove(QStringLiteral("ISC_PASSWORD"));

  // The security database and its login, made by the engine in the server's own root.
  if (!QFileInfo::exists(seguranca)) {
    // A provisional file, enough for isql to find the security database; the loop below replaces
    // it with the full one.
    if (!gravar(raiz + QStringLiteral("/firebird.conf"), "SecurityDatabase = " + QFile::encodeName(seguranca) + '\n'))
      return falhar(Erro, QStringLiteral("firebird.conf"));
    QProcess isql;
    isql.setProcessEnvironment(ambiente);
    isql.setProcessChannelMode(QProcess::MergedChannels);
    isql.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-user"), kTestUser});
    isql.write("CREATE DATABASE '" + QFile::encodeName(seguranca) + "';\nCREATE USER " + kTestUser.toUtf8() +
               " PASSWORD '" + kTestPassword.toUtf8() + "';\nCOMMIT;\nQUIT;\n");
    isql.closeWriteChannel();
    // A zero exit code is not enough, the file must exist too. With the channels merged, the
    // reason includes what isql printed as errors.
    if (!isql.waitForFinished(60000) || isql.exitCode() != 0 || !QFileInfo::exists(seguranca))
      return falhar(Erro, QStringLiteral("banco de segurança: ") + QString::fromUtf8(isql.readAll()));
  }

  // A port nobody holds; taken by another program between the look and the start, the
  // server ends at once and another port is tried. The connections go unencrypted, so
  // that a relay of the tests can tell a commit from the other requests.
  for (int tentativa = 0; tentativa < 5; ++tentativa) {
    porta_ = portaLIVRE();
    if (porta_ == 0) continue;
    const QByteArray conf = "ServerMode = Super\nRemoteServicePort = " + QByteArray::number(porta_) +
                            "\nRemoteBindAddress = 127.0.0.1\nSecurityDatabase = " + QFile::encodeName(seguranca) +
                            "\nGuardianOption = 0\nWireCrypt = Disabled\n";
    if (!gravar(raiz + QStringLiteral("/firebird.conf"), conf)) return falhar(Erro, QStringLiteral("firebird.conf"));
    processo_.setProcessEnvironment(ambiente);
    processo_.setProcessChannelMode(QProcess::MergedChannels);
    processo_.start(programa, {});
    if (!processo_.waitForStarted(10000)) continue;
    QDeadlineTimer prazo(60000);
    while (!prazo.hasExpired() && Rodando() && !responde(porta_)) QThread::msleep(50);
    // The wait may have ended by time, by the process dying or by an answer. Rodando() is asked as
    // well because another program holding the port would also answer.
    if (Rodando() && responde(porta_)) return true;
    Parar();
  }
  return falhar(Erro, QStringLiteral("o servidor Firebird não respondeu: ") + QString::fromUtf8(processo_.readAll()));
}

void ServidorFIREBIRD::Parar() {
  if (processo_.state() == QProcess::NotRunning) return;
  // Asks for an orderly end first and forces it after 10 s.
  processo_.terminate();
  if (!processo_.waitForFinished(10000)) {
    processo_.kill();
    processo_.waitForFinished(5000);
  }
}

void ServidorFIREBIRD::Matar() {
  if (processo_.state() == QProcess::NotRunning) return;
  processo_.kill();
  // Waits for the process to be gone, since Reiniciar returns at once while Rodando() still holds.
  processo_.waitForFinished(10000);
}

bool ServidorFIREBIRD::Reiniciar(QString* Erro) {
  if (Rodando()) return true;
  // Port 0 means no start was tried yet, so there is no configuration to reuse.
  if (porta_ == 0) return Iniciar(Erro);
  // The same program, environment and firebird.conf (which names the port) as before.
  processo_.start(processo_.program(), {});
  if (!processo_.waitForStarted(10000)) return falhar(Erro, QStringLiteral("o servidor Firebird não iniciou"));
  QDeadlineTimer prazo(60000);
  while (!prazo.hasExpired() && Rodando() && !responde(porta_)) QThread::msleep(50);
  if (Rodando() && responde(porta_)) return true;
  return falhar(Erro, QStringLiteral("o servidor Firebird não respondeu: ") + QString::fromUtf8(processo_.readAll()));
}

ServidorFIREBIRD& rServidorDEteste(QString* Erro) {
  static std::unique_ptr<ServidorFIREBIRD> servidor = std::make_unique<ServidorFIREBIRD>();
  // After Parar or Matar this goes through Iniciar, which may choose another port, so names from
  // Banco must be asked for again. The reference comes back even when the start fails; Rodando()
  // tells.
  if (!servidor->Rodando()) servidor->Iniciar(Erro);
  return *servidor;
}
