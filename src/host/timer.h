// A timer of the event loop with an interval and an enabled flag, owned like
// a timer component: it stops when destroyed.
#pragma once

#include <chrono>
#include <functional>

#include "host/event_loop.h"

namespace relvo::host {

class Timer {
 public:
  Timer(EventLoop& loop, std::function<void()> on_timer,
        std::chrono::milliseconds interval = std::chrono::milliseconds(1000), bool enabled = false);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  std::chrono::milliseconds interval() const { return interval_; }
  bool enabled() const { return enabled_; }
  void SetInterval(std::chrono::milliseconds interval);
  void SetEnabled(bool enabled);

 private:
  EventLoop& loop_;
  TimerId id_;
  std::chrono::milliseconds interval_;
  bool enabled_;
};

}  // namespace relvo::host
