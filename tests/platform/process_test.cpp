/*
 * Runs a small helper program and checks what the process layer reports about it: output, exit
 * code, failure to start and time limit. The tests with captured output build a run with helper(),
 * adjust it, pass it to runAndWait and read the output through lines(). The detached tests run a
 * copy of the helper instead, because there the program's own file name is what gets looked up and
 * ended.
 */
#include "platform/process.h"

#include "platform/wait.h"
#include "tests/platform/test_program.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace platform;

namespace {

// Output must be captured for the tests to compare it, and the ten-second limit keeps a hung
// helper from blocking the suite. Callers change the folder, environment or limit on the returned
// value.
ProcessRun helper(const QStringList& arguments) {
  ProcessRun run;
  run.program = QStringLiteral(KOVAMAR_TEST_PROGRAM);
  run.arguments = arguments;
  run.captureOutput = true;
  run.timeoutMs = 10000;
  return run;
}

// Skipping empty parts drops the piece after the last newline, so "a\nb\n" gives two entries. A
// blank line in the output would be dropped as well.
QStringList lines(const QByteArray& output) {
  return QString::fromUtf8(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace

TEST(Process, ArgumentsReachTheProgramUntouched) {
  // A shell would split, expand or interpret most of these, so getting them back unchanged shows
  // that none stands in between. None may hold a newline, since lines() would cut it in two.
  const QStringList tricky{QStringLiteral("a b"),       QStringLiteral("$HOME"),
                           QStringLiteral("*"),         QStringLiteral("x; touch pwned"),
                           QStringLiteral("\"q\" 'r'"), QStringLiteral("ação")};
  const ProcessResult r = runAndWait(helper(QStringList{QStringLiteral("args")} + tricky));
  ASSERT_TRUE(r.started) << r.error.toStdString();
  EXPECT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(lines(r.output), tricky);
}

TEST(Process, FolderEnvironmentAndExitCode) {
  QTemporaryDir folder;
  ProcessRun run = helper({QStringLiteral("pwd")});
  run.folder = folder.path();
  ProcessResult r = runAndWait(run);
  ASSERT_TRUE(r.finished);
  // The helper reports the resolved folder, so the expected path has its symbolic links resolved
  // too.
  EXPECT_EQ(lines(r.output), QStringList{QFileInfo(folder.path()).canonicalFilePath()});

  // Secrets travel in the environment, added to the program's own.
  run = helper(
      {QStringLiteral("env"), QStringLiteral("ISC_USER"), QStringLiteral("ISC_PASSWORD"), QStringLiteral("PATH")});
  run.environment = {{QStringLiteral("ISC_USER"), QStringLiteral("SYSDBA")},
                     {QStringLiteral("ISC_PASSWORD"), QStringLiteral("s3 cr=t")}};
  r = runAndWait(run);
  ASSERT_TRUE(r.finished);
  const QStringList out = lines(r.output);
  ASSERT_EQ(out.size(), 3);
  EXPECT_EQ(out[0], QStringLiteral("ISC_USER=SYSDBA"));
  EXPECT_EQ(out[1], QStringLiteral("ISC_PASSWORD=s3 cr=t"));
  // The run did not set PATH, so seeing it here proves that the given variables extend the
  // inherited environment instead of replacing it.
  EXPECT_TRUE(out[2].startsWith(QStringLiteral("PATH=/")));

  r = runAndWait(helper({QStringLiteral("exit"), QStringLiteral("7")}));
  EXPECT_TRUE(r.finished);
  // Finished means the program ended by itself, not that it succeeded; the exit code tells that.
  EXPECT_EQ(r.exitCode, 7);
}

TEST(Process, WhatCannotStartIsReportedAndNeverRuns) {
  ProcessRun run = helper({QStringLiteral("exit"), QStringLiteral("0")});
  run.program = QStringLiteral("/nonexistent/program");
  ProcessResult r = runAndWait(run);
  EXPECT_FALSE(r.started);
  EXPECT_FALSE(r.error.isEmpty());

  run = helper({QStringLiteral("exit"), QStringLiteral("0")});
  // A variable name cannot hold an equals sign: this pair would become A=B=x and be read back as A
  // with the value B=x. Both ways of starting refuse it.
  run.environment = {{QStringLiteral("A=B"), QStringLiteral("x")}};
  EXPECT_FALSE(runAndWait(run).started);
  EXPECT_FALSE(startDetached(run));

  run = helper({QStringLiteral("pwd")});
  // A missing folder stops the start; the program is not run in the current folder instead.
  run.folder = QStringLiteral("/nonexistent/folder");
  EXPECT_FALSE(runAndWait(run).started);
}

TEST(Process, WaitRunsTheEventLoopAndEndsAProgramAtTheLimit) {
  bool fired = false;
  QTimer::singleShot(20, [&] { fired = true; });
  // The 20 ms timer can fire during this 300 ms run only if the wait handles events; a blocking
  // wait would leave fired false.
  ProcessResult r = runAndWait(helper({QStringLiteral("sleep"), QStringLiteral("300")}));
  EXPECT_TRUE(r.finished);
  EXPECT_TRUE(fired);

  // A wait past its limit would see the program end and say it finished.
  ProcessRun run = helper({QStringLiteral("sleep"), QStringLiteral("20000")});
  run.timeoutMs = 200;
  r = runAndWait(run);
  // Started without finished, plus timedOut, lets a caller tell a time limit from a program that
  // never began.
  EXPECT_TRUE(r.started);
  EXPECT_FALSE(r.finished);
  EXPECT_TRUE(r.timedOut);
}

// Started detached under a name of its own, found by that name, then ended by it.
TEST(Process, DetachedProgramIsFoundAndEndedByName) {
  QTemporaryDir folder;
  // The six random characters of the temporary folder keep the name apart from other runs. With
  // the prefix it has ten characters, within the 15 that Linux keeps of a process name, and the
  // prefix has letters for the upper-case checks below.
  const QString name = QStringLiteral("kvm_") + QFileInfo(folder.path()).fileName().right(6);
  const QString program = copyTestProgram(folder.path(), name);
  ASSERT_FALSE(program.isEmpty());
  EXPECT_FALSE(isProgramRunning(name));

  ProcessRun run;
  run.program = program;
  run.arguments = {QStringLiteral("sleep"), QStringLiteral("20000")};
  qint64 pid = 0;
  ASSERT_TRUE(startDetached(run, &pid));
  EXPECT_GT(pid, 0);
  // A program just started may not be listed under its name yet, so the name is polled for.
  ASSERT_TRUE(pumpUntil([&] { return isProgramRunning(name); }, 60000));
  EXPECT_TRUE(isProgramRunning(name.toUpper(), Qt::CaseInsensitive));
  EXPECT_FALSE(isProgramRunning(name.toUpper()));
  bool listed = false;
  // The pid handed back must belong to the program itself, listed with its name and this user's
  // id.
  for (const ProcessInfo& p : processes())
    if (p.pid == pid) listed = p.name == name && p.uid == ::getuid();
  EXPECT_TRUE(listed);

  // The answer is the number of processes ended, so the repeated call below, with none left, gives
  // 0.
  EXPECT_EQ(endProcesses(name, 3000), 1);
  EXPECT_FALSE(isProgramRunning(name));
  EXPECT_EQ(endProcesses(name, 100), 0);
}

TEST(Process, ListsThisProcess) {
  const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  bool found = false;
  for (const ProcessInfo& p : processes())
    if (p.pid == ::getpid()) found = p.name == self;
  EXPECT_TRUE(found);
  EXPECT_TRUE(runningProgramNames().contains(self));
}

TEST(Process, OpenFileStartsAnExecutableAndRefusesWhatIsMissing) {
  QTemporaryDir folder;
  const QString program = copyTestProgram(folder.path());
  ASSERT_FALSE(program.isEmpty());
  EXPECT_TRUE(openFile(program));  // runs without arguments and ends at once
  EXPECT_FALSE(openFile(folder.path() + QStringLiteral("/missing.txt")));
  EXPECT_FALSE(openFile(QString()));
}
