/*
 * Drives prompts, timers and program end through the accessors that callers use, with scripted,
 * manual or recording objects in the way of the real effect. Only the successor test starts a real
 * program. Each object put in place belongs to the test that made it.
 */
#include "platform/presenter.h"
#include "platform/programend.h"
#include "platform/ticker.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform;

TEST(Presenter, ScriptedAnswersInOrderThenClosed) {
  ScriptedPresenter s;
  PresenterGuard g(&s);
  s.pushButton(1);
  s.pushText(0, "abc");
  int shown = 0;
  auto show = [&] {
    ++shown;
    return PromptAnswer{0, {}, {}};
  };
  // Answers leave in the order queued: button 1, then the text. The third prompt finds nothing
  // left and gets -1, and show is not called for any of them.
  EXPECT_EQ(presenter().present({"simnao", "c", "t", {"SIM", "NÃO"}, {}, {}}, show).button, 1);
  EXPECT_EQ(presenter().present({"pergunta", "c", "t", {"OK"}, {}, {}}, show).text, "abc");
  EXPECT_EQ(presenter().present({"aviso", "c", "t", {"OK"}, {}, {}}, show).button, -1);
  EXPECT_EQ(shown, 0);
  ASSERT_EQ(s.requests().size(), 3);
  EXPECT_EQ(s.requests()[0].buttons, (QStringList{"SIM", "NÃO"}));
  s.setShowWhenEmpty(true);
  EXPECT_EQ(presenter().present({}, show).button, 0);
  EXPECT_EQ(shown, 1);
}

TEST(Ticker, ManualModeRunsOnlyWhenEnabled) {
  ASSERT_TRUE(Ticker::manual());
  int n = 0;
  Ticker t(750, [&] { ++n; });
  EXPECT_FALSE(t.tick());
  t.setEnabled(true);
  EXPECT_TRUE(t.tick());
  // Of the four ticks only the two made while enabled count, so n ends at 2.
  EXPECT_TRUE(t.tick());
  t.setEnabled(false);
  EXPECT_FALSE(t.tick());
  EXPECT_EQ(n, 2);
}

// A restart's new copy runs in the folder given, on this process's terminal, and this
// process ends with its exit code; with no copy started the code stays its own.
TEST(ProgramEnd, SuccessorIsWaitedForAndGivesItsExitCode) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  ASSERT_TRUE(programEnd().startSuccessor("/bin/sh", {"-c", "pwd > onde.txt; exit 7"}, pasta.path()));
  // This waits for the shell to end, so onde.txt is complete before it is read below.
  EXPECT_EQ(endAfterSuccessor(0), 7);
  QFile f(pasta.filePath("onde.txt"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(f.readAll()).trimmed(), QFileInfo(pasta.path()).canonicalFilePath());
  // The successor was already waited for, so the code given comes back unchanged.
  EXPECT_EQ(endAfterSuccessor(3), 3);
}

TEST(ProgramEnd, RecordingSinkReplacesTheRealOne) {
  RecordingProgramEnd r;
  setProgramEnd(&r);
  programEnd().quit(3);
  EXPECT_TRUE(programEnd().startSuccessor("/bin/true", {"A"}, "/tmp"));
  // r lives in this test's frame and must be taken out before it goes.
  setProgramEnd(nullptr);
  EXPECT_EQ(r.quits, 1);
  EXPECT_EQ(r.lastCode, 3);
  ASSERT_EQ(r.started.size(), 1);
  EXPECT_EQ(r.started[0], (QStringList{"/bin/true", "/tmp", "A"}));
}
