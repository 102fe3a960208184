#pragma once
// A repeating timer of the main thread that tests can also drive tick by tick.
// In manual mode no real timer runs: `tick()` stands for one elapsed interval.
#include <QObject>
#include <QTimer>

#include <functional>

namespace platform {

class Ticker : public QObject {
  Q_OBJECT
public:
  Ticker(int intervalMs, std::function<void()> onTick, QObject* parent = nullptr);

  void setEnabled(bool on);
  bool isEnabled() const { return enabled_; }
  void setInterval(int ms);
  int interval() const { return interval_; }

  // Runs one tick when enabled; answers whether it ran.
  bool tick();

  // Manual mode for every ticker of the process (tests).
  static void setManual(bool on);
  static bool manual();

private:
  void sync();
  QTimer timer_;
  std::function<void()> onTick_;
  int interval_;
  bool enabled_ = false;
};

}  // namespace platform
