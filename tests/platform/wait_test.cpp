#include "platform/wait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

using namespace platform;

TEST(Wait, PumpUntilSeesTimersAndKeepsItsLimit) {
  bool fired = false;
  QTimer::singleShot(30, [&] { fired = true; });
  EXPECT_TRUE(pumpUntil([&] { return fired; }, 60000));

  // It waits its limit out, and no more: the condition is looked at a few times a
  // limit, never the hundred thousand times after which it would hold.
  QElapsedTimer clock;
  clock.start();
  int vezes = 0;
  EXPECT_FALSE(pumpUntil([&vezes] { return ++vezes > 100000; }, 120));
  EXPECT_GE(clock.elapsed(), 120);
  EXPECT_TRUE(pumpUntil([] { return true; }, -5));
}

TEST(Wait, NegativeWaitIsOnePassOverPendingEvents) {
  int runs = 0;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [&] { ++runs; }, Qt::QueuedConnection);
  pumpFor(-1);
  EXPECT_EQ(runs, 1);

  QElapsedTimer clock;
  clock.start();
  pumpFor(60);
  EXPECT_GE(clock.elapsed(), 60);
}
