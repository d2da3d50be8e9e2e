/*
 * Runs a test event loop whose clock is a plain counter. Posted tasks wait in a mutex-guarded
 * queue, and timers live in a TimerSet checked against the counter. Advance steps the clock from
 * one due timer to the next.
 */
#include "host/testing/manual_event_loop.h"

#include <algorithm>

namespace relvo::host::testing {

TimerId ManualEventLoop::AddTimer(std::function<void()> on_tick) {
  return timers_.Add(std::move(on_tick));
}

void ManualEventLoop::SetTimer(TimerId id, std::chrono::milliseconds interval, bool enabled) {
  timers_.Set(id, interval, enabled, now_);
}

void ManualEventLoop::RemoveTimer(TimerId id) { timers_.Remove(id); }

void ManualEventLoop::Post(std::function<void()> task) {
  std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
}

void ManualEventLoop::Sleep(std::chrono::milliseconds duration) { now_ += duration; }

void ManualEventLoop::RunPostedTasks() {
  for (;;) {
    std::function<void()> task;
    {
      // The lock is released before the task runs, so a task may Post more work, and this loop
      // runs that work too.
      std::lock_guard lock(mutex_);
      if (tasks_.empty()) return;
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
    task();
  }
}

void ManualEventLoop::ProcessPending() {
  RunPostedTasks();
  timers_.FireDue(now_);
}

void ManualEventLoop::Advance(std::chrono::milliseconds duration) {
  const auto target = now_ + duration;
  RunPostedTasks();
  // Example: a 100 ms timer set at 0, then Advance(250), fires at 100 and at 200, and the clock
  // stops at 250.
  for (auto due = timers_.NextDue(); due && *due <= target; due = timers_.NextDue()) {
    // The max keeps the clock from going back when a handler's Sleep has already moved it past the
    // due time.
    now_ = std::max(now_, *due);
    timers_.FireDue(now_);
    RunPostedTasks();
  }
  now_ = std::max(now_, target);
}

}  // namespace relvo::host::testing
