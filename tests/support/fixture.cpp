#include "tests/support/fixture.h"

#include "core/estado/deferred.h"

#include <QFile>

void SistemaTest::SetUp() {
  ASSERT_TRUE(home.isValid());
  qputenv("KOVAMAR_HOME", home.path().toUtf8());
  platform::setPresenter(&boxes);
  platform::setProgramEnd(&fim);
  // An installed program folder: its enabled-menus file is there (empty: no menus).
  QFile menus(home.filePath("V2MENU.MI"));
  ASSERT_TRUE(menus.open(QIODevice::WriteOnly));
  menus.close();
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
