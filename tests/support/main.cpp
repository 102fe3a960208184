// Test entry point: one offscreen GUI application for every test of the executable.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/ticker.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                  : qgetenv("QT_QPA_PLATFORM"));
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  platform::Ticker::setManual(true);
  return RUN_ALL_TESTS();
}
