/*
 * Gives each test its own Firebird database on top of one engine setup per process. The first call
 * that needs the engine builds a static holder, which creates the temporary folder and prepares
 * Firebird in it; later calls read the stored outcome. A TestDatabase then takes its file from the
 * shared folder's empty database, or creates one and publishes it for the others, and opens a
 * connection on it.
 */
#include "tests/support/firebird_fixture.h"

#include "platform/firebird.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>

#include <cstdio>

namespace {

struct ProcessFirebird {
  QTemporaryDir folder{QDir::tempPath() + "/kovamar-fb-XXXXXX"};
  bool ok = false;
  QString error;
  ProcessFirebird() {
    if (!folder.isValid()) {
      error = QStringLiteral("no temporary folder");
      return;
    }
    ok = platform::prepareFirebird(folder.path(), &error, lockFolder());
  }
  QString lockFolder() const { return folder.path() + "/lock"; }
};

ProcessFirebird& processFirebird() {
  // Built on first use and kept until the process exits, so a failed preparation is remembered and
  // not tried again.
  static ProcessFirebird p;
  return p;
}

}  // namespace

bool prepareFirebirdForTests(QString* error) {
  const ProcessFirebird& p = processFirebird();
  if (!p.ok && error) *error = p.error;
  return p.ok;
}

QString firebirdTestFolder() { return processFirebird().folder.path(); }

QString firebirdTestLockFolder() { return processFirebird().lockFolder(); }

QString sharedTestFolder() {
  static const QString pasta = [] {
    const QFileInfo programa(QCoreApplication::applicationFilePath());
    const auto resumo = [](const QString& t) {
      return QString::fromLatin1(QCryptographicHash::hash(t.toUtf8(), QCryptographicHash::Sha1).toHex().left(12));
    };
    const QString prefixo = QStringLiteral("kovamar-modelos-") + resumo(programa.canonicalFilePath()) + u'-';
    // Modification time and size identify the build, so a relinked program gets a new folder name
    // while the path hash in the prefix stays the same.
    const QString esta = prefixo + resumo(QString::number(programa.lastModified().toMSecsSinceEpoch()) + u'|' +
                                          QString::number(programa.size()));
    QDir temp(QDir::tempPath());
    for (const QString& antiga : temp.entryList({prefixo + u'*'}, QDir::Dirs | QDir::NoDotAndDotDot))
      if (antiga != esta) QDir(temp.filePath(antiga)).removeRecursively();
    return temp.mkpath(esta) ? temp.filePath(esta) : QString();
  }();
  return pasta;
}

void publishSharedTestFile(const QString& file, const QString& name) {
  const QString pasta = sharedTestFolder();
  if (pasta.isEmpty()) return;
  const QString destino = pasta + u'/' + name;
  // The process id keeps simultaneous publishers apart, as in "vazio.fdb.4321", and staying in the
  // same folder keeps the rename within one file system.
  const QString temporario = destino + QStringLiteral(".%1").arg(QCoreApplication::applicationPid());
  if (QFile::copy(file, temporario) &&
      std::rename(QFile::encodeName(temporario).constData(), QFile::encodeName(destino).constData()) != 0)
    QFile::remove(temporario);
}

namespace {

// An empty database in File: a copy of the shared one, made first when there is none.
bool emptyDatabase(const QString& File, QString* Error) {
  const QString pasta = sharedTestFolder();
  const QString vazio = pasta.isEmpty() ? QString() : pasta + QStringLiteral("/vazio.fdb");
  if (vazio.isEmpty() || !QFileInfo::exists(vazio)) {
    if (!platform::createFirebirdDatabase(File, kTestUser, kTestPassword, Error)) return false;
    if (!vazio.isEmpty()) publishSharedTestFile(File, QStringLiteral("vazio.fdb"));
    return true;
  }
  if (!QFile::copy(vazio, File)) {
    if (Error) *Error = QStringLiteral("cópia de ") + vazio;
    return false;
  }
  // QFile::copy carries the source's permissions over, so write access is set explicitly for the
  // owner.
  QFile::setPermissions(File, QFile::ReadOwner | QFile::WriteOwner);
  return true;
}

}  // namespace

TestDatabase::TestDatabase() : dir_(QDir::tempPath() + "/kovamar-db-XXXXXX") {
  static int counter = 0;
  // Qt finds connections by name, so each instance takes its own: "teste1", then "teste2". It is
  // set before the early returns because the destructor uses it on every path.
  name_ = QStringLiteral("teste%1").arg(++counter);
  if (!dir_.isValid()) {
    error_ = QStringLiteral("no temporary folder");
    return;
  }
  file_ = dir_.filePath(QStringLiteral("teste.fdb"));
  if (!prepareFirebirdForTests(&error_)) return;
  if (!emptyDatabase(file_, &error_)) return;
  platform::openFirebird(name_, file_, kTestUser, kTestPassword, &error_);
}

// This body runs before dir_ is destroyed, so the connection closes before its folder is deleted.
TestDatabase::~TestDatabase() { platform::closeFirebird(name_); }

QSqlQuery TestDatabase::exec(const QString& sql) const {
  QSqlQuery q(db());
  // ADD_FAILURE does not stop the test, so the caller still receives the failed query.
  if (!q.exec(sql)) ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
  return q;
}
