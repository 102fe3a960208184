// Test entry point: one offscreen GUI application for every test of the executable.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/ticker.h"
#include "ui/caixas/boxes.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  // The same text locale wherever the tests run; the system itself never depends on it.
  qputenv("LC_ALL", "C.UTF-8");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  platform::Ticker::setManual(true);
  rUIinstalarCAIXAS();
  return RUN_ALL_TESTS();
}
