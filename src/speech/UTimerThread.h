// Work that goes on while the user keeps typing runs on the main thread, one
// step per firing of a 50 ms timer. A subclass puts its work in Execute as a
// loop of Synchronize(step) while !CheckStop(): each firing then runs exactly
// one step, and no step runs after Terminate.
#pragma once

#include <functional>

#include "host/event_loop.h"
#include "host/timer.h"

namespace relvo::speech {

class TTimerThread {
 public:
  TTimerThread(host::EventLoop& loop, bool create_suspended);
  virtual ~TTimerThread() = default;
  TTimerThread(const TTimerThread&) = delete;
  TTimerThread& operator=(const TTimerThread&) = delete;

  void Resume();
  // Stops the timer, calls OnTerminate, then frees the object when
  // FreeOnTerminate is set (such an object must have been made with new).
  // Called from inside a step, the freeing waits until the firing is over.
  void Terminate();

  bool Terminated() const { return terminated_; }
  bool Enabled() const { return timer_.enabled(); }
  host::Timer& timer() { return timer_; }

  bool FreeOnTerminate = false;
  std::function<void(TTimerThread& sender)> OnTerminate;

 protected:
  virtual void Execute() {}
  // Runs one step on the main thread and marks the firing as used.
  void Synchronize(const std::function<void()>& step);
  bool CheckStop() const { return terminated_ || step_done_; }

 private:
  void Tick();

  host::Timer timer_;
  bool terminated_ = false;
  bool step_done_ = false;
  bool in_tick_ = false;
  bool free_after_tick_ = false;
};

}  // namespace relvo::speech
