// The event loop of programs: waits in poll() until a task is posted or the
// next timer is due. Run() serves until Quit().
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <mutex>

#include "host/event_loop.h"
#include "host/timer_set.h"

namespace relvo::host {

class PollEventLoop : public EventLoop {
 public:
  PollEventLoop();
  ~PollEventLoop() override;
  PollEventLoop(const PollEventLoop&) = delete;
  PollEventLoop& operator=(const PollEventLoop&) = delete;

  TimerId AddTimer(std::function<void()> on_tick) override;
  void SetTimer(TimerId id, std::chrono::milliseconds interval, bool enabled) override;
  void RemoveTimer(TimerId id) override;
  void Post(std::function<void()> task) override;
  void Sleep(std::chrono::milliseconds duration) override;
  void ProcessPending() override;
  std::chrono::milliseconds Now() const override;

  // Serves tasks and timers until Quit() is called (from a handler or any
  // thread).
  void Run();
  void Quit();

 private:
  void RunPostedTasks();
  void WaitForWork();

  const std::chrono::steady_clock::time_point start_;
  TimerSet timers_;
  std::mutex mutex_;  // guards tasks_ and quit_
  std::deque<std::function<void()>> tasks_;
  bool quit_ = false;
  int wake_fd_ = -1;  // an eventfd that Post and Quit signal
};

}  // namespace relvo::host
