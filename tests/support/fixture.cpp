#include "tests/support/fixture.h"

#include "core/estado/deferred.h"

#include <QFile>

#include <iostream>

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
  // A failed test tells which boxes the program showed: an error box is often the
  // reason behind the failure.
  if (HasFailure())
    for (const platform::PromptRequest& r : boxes.requests())
      std::cerr << "box (" << r.kind.toStdString() << "): " << r.text.toStdString() << '\n';
  rUTILliberarESTADO();
  platform::setPresenter(nullptr);
  platform::setProgramEnd(nullptr);
  qunsetenv("KOVAMAR_HOME");
}

void SistemaTest::ticks(int n) {
  for (int i = 0; i < n; ++i)
    if (frmUTIL) frmUTIL->TimerUtil.tick();
}
