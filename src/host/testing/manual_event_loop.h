// An event loop in virtual time for tests: the clock moves only when the test
// calls Advance or code under test calls Sleep, so timing behaviour is tested
// in milliseconds of real time and never depends on the machine's load.
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <mutex>

#include "host/event_loop.h"
#include "host/timer_set.h"

namespace relvo::host::testing {

class ManualEventLoop : public EventLoop {
 public:
  TimerId AddTimer(std::function<void()> on_tick) override;
  void SetTimer(TimerId id, std::chrono::milliseconds interval, bool enabled) override;
  void RemoveTimer(TimerId id) override;
  void Post(std::function<void()> task) override;
  // Moves the clock without running anything, as a blocked thread would.
  void Sleep(std::chrono::milliseconds duration) override;
  void ProcessPending() override;
  std::chrono::milliseconds Now() const override { return now_; }

  // Moves the clock forward by `duration`, running posted tasks and firing
  // each timer at the virtual moment it falls due.
  void Advance(std::chrono::milliseconds duration);

 private:
  void RunPostedTasks();

  std::chrono::milliseconds now_{0};
  TimerSet timers_;
  std::mutex mutex_;  // Post may come from an engine's thread
  std::deque<std::function<void()>> tasks_;
};

}  // namespace relvo::host::testing
