#pragma once
// Starting the test program (tests/helpers) from a folder of the test's own.
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include "platform/wait.h"
#include "tests/programas_teste.h"

// Copies the test program into `folder` as `name`; answers the copy's path, or an
// empty text when the copy failed.
inline QString copyTestProgram(const QString& folder, const QString& name = QStringLiteral("kovamar_test_program")) {
  const QString target = folder + QLatin1Char('/') + name;
  if (!QFile::copy(QStringLiteral(KOVAMAR_TEST_PROGRAM), target)) return QString();
  QFile::setPermissions(target, QFile::permissions(QStringLiteral(KOVAMAR_TEST_PROGRAM)));
  return target;
}

// A copy of the test program running under the test, its output kept. Its program
// folder is the folder it was copied to (KOVAMAR_HOME is taken out of its
// environment). Killed at the end of the test when still running.
class RunningCopy {
public:
  RunningCopy() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("KOVAMAR_HOME"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
  }
  ~RunningCopy() {
    if (process.state() != QProcess::NotRunning) {
      process.kill();
      process.waitForFinished(2000);
    }
  }
  bool start(const QString& program, const QStringList& arguments) {
    process.start(program, arguments);
    return process.waitForStarted(30000);
  }
  // Waits until a line of its output begins with `line`.
  bool waitForLine(const QString& line, int timeoutMs = 30000) {
    return platform::pumpUntil([&] { return hasLine(line); }, timeoutMs);
  }
  bool hasLine(const QString& line) {
    output += QString::fromUtf8(process.readAll());
    for (const QString& l : output.split(QLatin1Char('\n')))
      if (l.startsWith(line)) return true;
    return false;
  }
  // Waits for its end; answers its exit code, or -1 when it did not end in time.
  int waitForEnd(int timeoutMs = 30000) {
    if (!platform::pumpUntil([&] { return process.state() == QProcess::NotRunning; }, timeoutMs)) return -1;
    output += QString::fromUtf8(process.readAll());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  }

  QProcess process;
  QString output;
};
