/*
 * Checks the two event loops: ManualEventLoop, whose virtual clock moves only through Advance and
 * Sleep, and PollEventLoop, which runs in real time until Quit. Most tests drive them through
 * Timer, which fires repeatedly once enabled. One test uses the raw AddTimer, SetTimer and
 * RemoveTimer calls on a TimerId. The manual loop makes timing exact, so firing times, order and
 * how late firings collapse can be compared directly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "host/poll_event_loop.h"
#include "host/testing/manual_event_loop.h"
#include "host/timer.h"

namespace relvo::host {
namespace {

using namespace std::chrono_literals;
using testing::ManualEventLoop;

// A 50ms timer fires at 50 and 100 in the first 120ms, then stays silent while disabled. Enabled
// again at 320ms, it counts a full period from then, firing at 370 rather than 350 or 400.
TEST(ManualEventLoop, FiresEnabledTimersAtTheirVirtualTimes) {
  ManualEventLoop loop;
  std::vector<std::chrono::milliseconds> fired;
  Timer timer(
      loop, [&] { fired.push_back(loop.Now()); }, 50ms, true);
  loop.Advance(120ms);
  EXPECT_EQ(fired, (std::vector<std::chrono::milliseconds>{50ms, 100ms}));
  timer.SetEnabled(false);
  loop.Advance(200ms);
  EXPECT_EQ(fired.size(), 2u);
  timer.SetEnabled(true);  // the period starts again when enabled
  loop.Advance(49ms);
  EXPECT_EQ(fired.size(), 2u);
  loop.Advance(1ms);
  EXPECT_EQ(fired.back(), 370ms);
}

// Sleep moves the clock past five periods without running handlers. ProcessPending then fires a
// single tick, not five, and the next period is counted from that point, so it fires after a
// further 20ms.
TEST(ManualEventLoop, SleepBlocksAndLateFiringsCollapse) {
  ManualEventLoop loop;
  int ticks = 0;
  Timer timer(
      loop, [&] { ++ticks; }, 20ms, true);
  loop.Sleep(100ms);  // five periods pass on a blocked thread
  EXPECT_EQ(ticks, 0);
  loop.ProcessPending();
  EXPECT_EQ(ticks, 1);
  loop.Advance(19ms);
  EXPECT_EQ(ticks, 1);
  loop.Advance(1ms);
  EXPECT_EQ(ticks, 2);
}

// Posted tasks run in the order they were posted and before a timer that falls due in the same
// Advance.
TEST(ManualEventLoop, RunsPostedTasksInOrderBeforeTimers) {
  ManualEventLoop loop;
  std::string order;
  Timer timer(
      loop, [&] { order += 'T'; }, 10ms, true);
  loop.Post([&] { order += '1'; });
  loop.Post([&] { order += '2'; });
  loop.Advance(10ms);
  EXPECT_EQ(order, "12T");
}

// id is captured by reference and set before SetTimer can make the handler run. Inside the
// handler, Sleep makes its own timer due again, yet ProcessPending must not call it a second time.
// RemoveTimer stops it for the rest of the 100ms.
TEST(ManualEventLoop, HandlersMayRemoveTheirTimerAndAreNotReentered) {
  ManualEventLoop loop;
  int outer = 0;
  TimerId id = 0;
  id = loop.AddTimer([&] {
    ++outer;
    loop.Sleep(30ms);
    loop.ProcessPending();  // its own timer is due again but must not re-enter
    loop.RemoveTimer(id);
  });
  loop.SetTimer(id, 10ms, true);
  loop.Advance(100ms);
  EXPECT_EQ(outer, 1);
}

// b fires at 10 and 20. At 30 all three are due and fire in creation order a, b, c, giving
// "bbabc".
TEST(ManualEventLoop, TimersDueTogetherFireInTheOrderTheyWereMade) {
  ManualEventLoop loop;
  std::string order;
  Timer a(
      loop, [&] { order += 'a'; }, 30ms, true);
  Timer b(
      loop, [&] { order += 'b'; }, 10ms, true);
  Timer c(
      loop, [&] { order += 'c'; }, 30ms, true);
  loop.Advance(30ms);
  EXPECT_EQ(order, "bbabc");
}

// The third 5ms tick calls Quit, so Run returns. By then the task posted from the other thread
// must have run on the loop's thread, and the thread is joined only after Run.
TEST(PollEventLoop, RunsTimersAndTasksPostedFromOtherThreads) {
  PollEventLoop loop;
  int ticks = 0;
  Timer timer(
      loop,
      [&] {
        if (++ticks == 3) loop.Quit();
      },
      5ms, true);
  std::string posted;
  std::thread poster([&] { loop.Post([&] { posted = "from another thread"; }); });
  loop.Run();
  poster.join();
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(posted, "from another thread");
}

}  // namespace
}  // namespace relvo::host
