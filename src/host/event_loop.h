// The main loop of the one service thread: timers, posted tasks, sleeps and
// "let pending work run". Handlers run one at a time on the loop's thread, so
// the state they touch needs no lock. Post may be called from any thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace relvo::host {

using TimerId = std::uint64_t;

class EventLoop {
 public:
  virtual ~EventLoop() = default;

  // A timer starts disabled. While enabled it fires every `interval` after
  // it was enabled or last fired; firings that fall due while the thread is
  // busy collapse into one, and a handler is never re-entered by its own
  // timer.
  virtual TimerId AddTimer(std::function<void()> on_tick) = 0;
  // Changing the interval or enabling restarts the period.
  virtual void SetTimer(TimerId id, std::chrono::milliseconds interval, bool enabled) = 0;
  // Safe from inside the timer's own handler.
  virtual void RemoveTimer(TimerId id) = 0;

  // Runs `task` on the loop's thread, after the tasks posted before it.
  virtual void Post(std::function<void()> task) = 0;

  // Blocks the thread: nothing runs meanwhile.
  virtual void Sleep(std::chrono::milliseconds duration) = 0;
  // Runs the posted tasks and the timers that are due now, then returns.
  virtual void ProcessPending() = 0;

  // Time since the loop was made.
  virtual std::chrono::milliseconds Now() const = 0;
};

}  // namespace relvo::host
