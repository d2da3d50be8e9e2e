/*
 * Ties one event-loop timer to an object's lifetime. The constructor registers and configures it,
 * each setter passes the change to the loop, and the destructor removes it.
 */
#include "host/timer.h"

namespace relvo::host {

Timer::Timer(EventLoop& loop, std::function<void()> on_timer, std::chrono::milliseconds interval,
             bool enabled)
    : loop_(loop), id_(loop.AddTimer(std::move(on_timer))), interval_(interval), enabled_(enabled) {
  loop_.SetTimer(id_, interval_, enabled_);
}

Timer::~Timer() { loop_.RemoveTimer(id_); }

void Timer::SetInterval(std::chrono::milliseconds interval) {
  interval_ = interval;
  loop_.SetTimer(id_, interval_, enabled_);
}

void Timer::SetEnabled(bool enabled) {
  // Skipping an unchanged flag keeps a running countdown from restarting.
  if (enabled == enabled_) return;
  enabled_ = enabled;
  loop_.SetTimer(id_, interval_, enabled_);
}

}  // namespace relvo::host
