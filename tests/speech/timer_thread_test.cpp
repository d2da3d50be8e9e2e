/*
 * Drives TTimerThread through a manual event loop and counts how many steps a StepCounter runs.
 * StepCounter's Execute loops on Synchronize until CheckStop. Each test advances fake time and
 * reads the step count. The tests cover the 50 ms interval, a suspended start released by Resume,
 * and Terminate firing OnTerminate once and ending further steps. They also cover FreeOnTerminate
 * deleting the object, including when Terminate is called from inside a step.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "host/testing/manual_event_loop.h"
#include "speech/UTimerThread.h"

namespace relvo::speech {
namespace {

using namespace std::chrono_literals;
using host::testing::ManualEventLoop;

// Runs its step in the way the readers do: Synchronize while not CheckStop.
class StepCounter : public TTimerThread {
 public:
  // The step callback is optional; left empty, each step only raises the counter.
  StepCounter(host::EventLoop& loop, bool suspended, std::function<void(StepCounter&)> step = {})
      : TTimerThread(loop, suspended), step_(std::move(step)) {}
  int steps = 0;

 protected:
  void Execute() override {
    while (!CheckStop()) {
      Synchronize([this] {
        ++steps;
        // The callback runs after the increment, so it sees the count that includes the current
        // step; the in-step terminate test relies on this to stop on the second.
        if (step_) step_(*this);
      });
    }
  }

 private:
  std::function<void(StepCounter&)> step_;
};

TEST(TTimerThread, RunsOneStepPerFiring) {
  ManualEventLoop loop;
  StepCounter thread(loop, false);
  EXPECT_EQ(thread.timer().interval(), 50ms);
  loop.Advance(120ms);
  EXPECT_EQ(thread.steps, 2);  // ticks at 50 and 100 ms
  // Thirty more milliseconds reach 150 ms, the third firing.
  loop.Advance(30ms);
  EXPECT_EQ(thread.steps, 3);
}

TEST(TTimerThread, CreatedSuspendedWaitsForResume) {
  ManualEventLoop loop;
  StepCounter thread(loop, true);
  loop.Advance(500ms);
  EXPECT_EQ(thread.steps, 0);
  thread.Resume();
  loop.Advance(50ms);
  EXPECT_EQ(thread.steps, 1);
}

TEST(TTimerThread, NoStepAfterTerminate) {
  ManualEventLoop loop;
  StepCounter thread(loop, false);
  loop.Advance(50ms);
  int terminations = 0;
  // OnTerminate is attached after one step has run and is checked to receive the thread itself as
  // its sender.
  thread.OnTerminate = [&](TTimerThread& sender) {
    EXPECT_EQ(&sender, &thread);
    ++terminations;
  };
  thread.Terminate();
  EXPECT_TRUE(thread.Terminated());
  EXPECT_FALSE(thread.Enabled());
  // Half a second is ten more intervals, yet the count must stay at the single step taken before
  // Terminate.
  loop.Advance(500ms);
  EXPECT_EQ(thread.steps, 1);
  EXPECT_EQ(terminations, 1);
}

TEST(TTimerThread, FreeOnTerminateFreesAfterOnTerminate) {
  ManualEventLoop loop;
  bool terminated = false;
  // Allocated with new and never deleted by the test, because FreeOnTerminate makes Terminate
  // delete it.
  auto* thread = new StepCounter(loop, false);
  thread->FreeOnTerminate = true;
  thread->OnTerminate = [&](TTimerThread&) { terminated = true; };
  loop.Advance(50ms);
  thread->Terminate();  // frees the object; the sanitizer run sees a leak or a late use
  EXPECT_TRUE(terminated);
  // Later firings must not reach the object that Terminate has just deleted.
  loop.Advance(200ms);
}

TEST(TTimerThread, TerminateFromInsideAStepFreesWhenTheFiringEnds) {
  ManualEventLoop loop;
  int steps_seen = 0;
  // Terminate is called while the second step's Synchronize body is still running, so the object
  // has to survive until that firing ends; steps_seen then stays 2 for the rest of the second.
  auto* thread = new StepCounter(loop, false, [&](StepCounter& self) {
    steps_seen = self.steps;
    if (self.steps == 2) self.Terminate();
  });
  thread->FreeOnTerminate = true;
  loop.Advance(1s);
  EXPECT_EQ(steps_seen, 2);
}

}  // namespace
}  // namespace relvo::speech
