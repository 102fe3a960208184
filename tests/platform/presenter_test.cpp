#include "platform/presenter.h"
#include "platform/programend.h"
#include "platform/ticker.h"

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
  EXPECT_TRUE(t.tick());
  t.setEnabled(false);
  EXPECT_FALSE(t.tick());
  EXPECT_EQ(n, 2);
}

TEST(ProgramEnd, RecordingSinkReplacesTheRealOne) {
  RecordingProgramEnd r;
  setProgramEnd(&r);
  programEnd().quit(3);
  EXPECT_TRUE(programEnd().startDetached("/bin/true", {"A"}, "/tmp"));
  setProgramEnd(nullptr);
  EXPECT_EQ(r.quits, 1);
  EXPECT_EQ(r.lastCode, 3);
  ASSERT_EQ(r.started.size(), 1);
  EXPECT_EQ(r.started[0], (QStringList{"/bin/true", "/tmp", "A"}));
}
