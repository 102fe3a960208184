#include "platform/wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace platform {
namespace {

bool onMainThread() {
  const QCoreApplication* app = QCoreApplication::instance();
  return app && QThread::currentThread() == app->thread();
}

}  // namespace

bool pumpUntil(const std::function<bool()>& done, int timeoutMs) {
  const QDeadlineTimer deadline(std::max(timeoutMs, 0));
  if (done()) return true;
  if (!onMainThread()) {
    while (!deadline.hasExpired()) {
      QThread::msleep(static_cast<unsigned long>(std::min<qint64>(5, deadline.remainingTime())));
      if (done()) return true;
    }
    return done();
  }
  // The timer only wakes the wait below, so that the limit is seen even when no
  // other event arrives.
  QTimer wake;
  wake.start(5);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  return true;
}

void pumpFor(int ms) {
  if (ms <= 0) {
    if (onMainThread()) QCoreApplication::processEvents(QEventLoop::AllEvents);
    return;
  }
  pumpUntil([] { return false; }, ms);
}

}  // namespace platform
