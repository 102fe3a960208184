#include "tests/support/fixture.h"

#include "core/deferred.h"

void SistemaTest::SetUp() {
  ASSERT_TRUE(home.isValid());
  qputenv("KOVAMAR_HOME", home.path().toUtf8());
  platform::setPresenter(&boxes);
  platform::setProgramEnd(&fim);
  rUTILprepararESTADO();
}

void SistemaTest::TearDown() {
  rUTILliberarESTADO();
  platform::setPresenter(nullptr);
  platform::setProgramEnd(nullptr);
  qunsetenv("KOVAMAR_HOME");
}

void SistemaTest::ticks(int n) {
  for (int i = 0; i < n; ++i)
    if (frmUTIL) frmUTIL->TimerUtil.tick();
}
