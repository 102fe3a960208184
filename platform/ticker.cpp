/*
 * Runs a callback from a repeating timer or from direct tick() calls. Both ways meet in tick(),
 * which does nothing while the ticker is disabled.
 */
#include "platform/ticker.h"

namespace platform {
namespace {
bool manualMode = false;
}

Ticker::Ticker(int intervalMs, std::function<void()> onTick, QObject* parent)
    : QObject(parent), onTick_(std::move(onTick)), interval_(intervalMs) {
  timer_.setInterval(intervalMs);
  connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
}

void Ticker::setEnabled(bool on) {
  enabled_ = on;
  sync();
}

void Ticker::setInterval(int ms) {
  interval_ = ms;
  timer_.setInterval(ms);
}

bool Ticker::tick() {
  if (!enabled_) return false;
  if (onTick_) onTick_();
  return true;
}

void Ticker::sync() {
  const bool run = enabled_ && !manualMode;
  // Starting an active QTimer would begin its interval again, so enabling twice must not reach
  // start().
  if (run && !timer_.isActive()) timer_.start();
  if (!run && timer_.isActive()) timer_.stop();
}

void Ticker::setManual(bool on) { manualMode = on; }
bool Ticker::manual() { return manualMode; }

}  // namespace platform
