// The timers of one event loop: when each is due and which fire now. Shared
// by the real loop and the virtual-time loop so both fire alike.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "host/event_loop.h"

namespace relvo::host {

class TimerSet {
 public:
  TimerId Add(std::function<void()> on_tick);
  void Set(TimerId id, std::chrono::milliseconds interval, bool enabled,
           std::chrono::milliseconds now);
  void Remove(TimerId id);

  // The earliest time an enabled timer is due, if any.
  std::optional<std::chrono::milliseconds> NextDue() const;
  // Fires every timer due at `now` once, earliest first (ties in the order
  // the timers were added). Handlers may add, change or remove timers.
  void FireDue(std::chrono::milliseconds now);

 private:
  struct Timer {
    std::shared_ptr<std::function<void()>> on_tick;
    std::chrono::milliseconds interval{0};
    std::chrono::milliseconds due{0};
    bool enabled = false;
    bool running = false;
  };

  bool IsDue(const Timer& timer, std::chrono::milliseconds now) const;

  std::map<TimerId, Timer> timers_;
  TimerId next_id_ = 1;
};

}  // namespace relvo::host
