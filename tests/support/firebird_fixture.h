#pragma once
// Firebird for tests: the test process prepares its own Firebird root and lock folder
// once, in a temporary folder removed when the process ends, so parallel test
// processes share no engine state; each TestDatabase is a fresh database file of its
// own, copied from an empty one the test processes share.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The login the tests create and open databases with.
inline const QString kTestUser = QStringLiteral("SYSDBA");
inline const QString kTestPassword = QStringLiteral("masterkey");

// Prepares Firebird for this process (once). False, with the reason, when it cannot.
bool prepareFirebirdForTests(QString* error = nullptr);
// The folder given to prepareFirebird() (the root is "<folder>/firebird") and the lock
// folder; valid after prepareFirebirdForTests().
QString firebirdTestFolder();
QString firebirdTestLockFolder();

// CTest runs each test in a process of its own, and making a database takes about a
// second: finished database files that the test processes of one build of a program
// can share live in the temporary folder's "kovamar-modelos-<program>-<build>" (older
// builds' folders of the program are removed). Empty when it cannot be made.
QString sharedTestFolder();
// Publishes a finished file as Name in that folder: copied under a name of this
// process, then renamed, so another process finds it whole or not at all.
void publishSharedTestFile(const QString& file, const QString& name);

// A fresh database file in a temporary folder with an open connection of its own.
// Closes the connection and removes the folder when destroyed.
class TestDatabase {
public:
  TestDatabase();
  ~TestDatabase();
  TestDatabase(const TestDatabase&) = delete;
  TestDatabase& operator=(const TestDatabase&) = delete;

  bool ok() const { return error_.isEmpty(); }
  const QString& error() const { return error_; }
  // The database file and the name of the connection opened on it.
  const QString& file() const { return file_; }
  const QString& connectionName() const { return name_; }
  QSqlDatabase db() const { return QSqlDatabase::database(name_, false); }
  // Runs one statement on the connection; a failure fails the running test.
  QSqlQuery exec(const QString& sql) const;

private:
  QTemporaryDir dir_;
  QString file_;
  QString name_;
  QString error_;
};

// Fixture with one fresh database (`base`) per test.
class FirebirdTest : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(base.ok()) << base.error().toStdString(); }
  QSqlQuery exec(const QString& sql) const { return base.exec(sql); }

  TestDatabase base;
};
