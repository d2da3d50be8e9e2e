/*
 * Keeps timers in a map ordered by id, each with its handler, interval, next due time and flags.
 * NextDue and FireDue read this map, and handlers may change it while FireDue runs.
 */
#include "host/timer_set.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace relvo::host {

TimerId TimerSet::Add(std::function<void()> on_tick) {
  const TimerId id = next_id_++;
  timers_[id].on_tick = std::make_shared<std::function<void()>>(std::move(on_tick));
  return id;
}

void TimerSet::Set(TimerId id, std::chrono::milliseconds interval, bool enabled,
                   std::chrono::milliseconds now) {
  const auto it = timers_.find(id);
  if (it == timers_.end()) return;
  Timer& timer = it->second;
  // A zero interval would leave a timer due at the moment it fired, so a loop stepping to NextDue
  // would never move on. Each Set also restarts the countdown from now.
  timer.interval = std::max(interval, std::chrono::milliseconds(1));
  timer.enabled = enabled;
  timer.due = now + timer.interval;
}

void TimerSet::Remove(TimerId id) { timers_.erase(id); }

bool TimerSet::IsDue(const Timer& timer, std::chrono::milliseconds now) const {
  return timer.enabled && !timer.running && timer.due <= now;
}

std::optional<std::chrono::milliseconds> TimerSet::NextDue() const {
  std::optional<std::chrono::milliseconds> next;
  for (const auto& [id, timer] : timers_) {
    if (timer.enabled && !timer.running && (!next || timer.due < *next)) next = timer.due;
  }
  return next;
}

void TimerSet::FireDue(std::chrono::milliseconds now) {
  std::vector<std::pair<std::chrono::milliseconds, TimerId>> due;
  for (const auto& [id, timer] : timers_) {
    if (IsDue(timer, now)) due.emplace_back(timer.due, id);
  }
  // Ids grow with each Add, so sorting by (due, id) breaks ties in the order the timers were
  // added.
  std::sort(due.begin(), due.end());
  for (const auto& [when, id] : due) {
    auto it = timers_.find(id);
    // This is checked again because an earlier handler in this round may have removed or disabled
    // the timer.
    if (it == timers_.end() || !IsDue(it->second, now)) continue;
    // Due restarts from now, so missed ticks are not replayed: a 100 ms timer due at 100 and fired
    // at 350 is next due at 450.
    it->second.due = now + it->second.interval;
    // While running is set, IsDue and NextDue skip the timer, so a handler that processes the loop
    // cannot fire it again.
    it->second.running = true;
    const auto on_tick = it->second.on_tick;  // the handler may remove its timer
    (*on_tick)();
    it = timers_.find(id);
    if (it != timers_.end()) it->second.running = false;
  }
}

}  // namespace relvo::host
