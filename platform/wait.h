#pragma once
// Waits that keep the program responsive: the event loop runs while they wait, so
// timers, deferred calls and repaints go on. Every wait has a time limit.
#include <functional>

namespace platform {

// Runs the event loop until `done` answers true or `timeoutMs` has passed (a
// negative limit counts as 0). Answers what `done` answered last. Without an
// application object, or off the main thread, it sleeps in short steps instead.
bool pumpUntil(const std::function<bool()>& done, int timeoutMs);

// Runs the event loop for `ms` milliseconds; for 0 or less, one pass over the
// pending events.
void pumpFor(int ms);

}  // namespace platform
