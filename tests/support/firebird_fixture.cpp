#include "tests/support/firebird_fixture.h"

#include "platform/firebird.h"

#include <QDir>
#include <QSqlError>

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

TestDatabase::TestDatabase() : dir_(QDir::tempPath() + "/kovamar-db-XXXXXX") {
  static int counter = 0;
  name_ = QStringLiteral("teste%1").arg(++counter);
  if (!dir_.isValid()) {
    error_ = QStringLiteral("no temporary folder");
    return;
  }
  file_ = dir_.filePath(QStringLiteral("teste.fdb"));
  if (!prepareFirebirdForTests(&error_)) return;
  if (!platform::createFirebirdDatabase(file_, kTestUser, kTestPassword, &error_)) return;
  platform::openFirebird(name_, file_, kTestUser, kTestPassword, &error_);
}

TestDatabase::~TestDatabase() { platform::closeFirebird(name_); }

QSqlQuery TestDatabase::exec(const QString& sql) const {
  QSqlQuery q(db());
  if (!q.exec(sql)) ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
  return q;
}
