/*
 * Drives a TTimerThread from its timer: each 50 ms firing calls Execute once. Terminate stops the
 * timer and can free the object, delaying the delete until a running firing is over.
 */
#include "speech/UTimerThread.h"

namespace relvo::speech {

namespace {
constexpr std::chrono::milliseconds kStepInterval{50};
}

TTimerThread::TTimerThread(host::EventLoop& loop, bool create_suspended)
    : timer_(
          loop, [this] { Tick(); }, kStepInterval, !create_suspended) {}

void TTimerThread::Tick() {
  in_tick_ = true;
  Execute();
  // Clearing step_done_ only after Execute lets the next firing run exactly one more step.
  step_done_ = false;
  in_tick_ = false;
  // Freeing inside Execute would pull the object from under this frame.
  if (free_after_tick_) delete this;
}

void TTimerThread::Synchronize(const std::function<void()>& step) {
  step_done_ = false;
  step();
  step_done_ = true;
}

void TTimerThread::Resume() { timer_.SetEnabled(true); }

void TTimerThread::Terminate() {
  terminated_ = true;
  timer_.SetEnabled(false);
  if (OnTerminate) OnTerminate(*this);
  if (!FreeOnTerminate) return;
  if (in_tick_) {
    free_after_tick_ = true;
  } else {
    delete this;
  }
}

}  // namespace relvo::speech
