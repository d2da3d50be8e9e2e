/*
 * Serves the EventLoop on one thread with poll() on an eventfd. Post and Quit change shared state
 * under mutex_ and then write to the eventfd, which ends the wait. Run alternates ProcessPending
 * and WaitForWork, and the poll timeout is the time to the next due timer.
 */
#include "host/poll_event_loop.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace relvo::host {

PollEventLoop::PollEventLoop()
    : start_(std::chrono::steady_clock::now()), wake_fd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  if (wake_fd_ < 0) throw std::system_error(errno, std::generic_category(), "eventfd");
}

PollEventLoop::~PollEventLoop() { close(wake_fd_); }

TimerId PollEventLoop::AddTimer(std::function<void()> on_tick) {
  return timers_.Add(std::move(on_tick));
}

void PollEventLoop::SetTimer(TimerId id, std::chrono::milliseconds interval, bool enabled) {
  timers_.Set(id, interval, enabled, Now());
}

void PollEventLoop::RemoveTimer(TimerId id) { timers_.Remove(id); }

void PollEventLoop::Post(std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
  }
  const std::uint64_t one = 1;
  // Each write adds one to the eventfd counter, so several posts before the next wait still give
  // one wake-up.
  [[maybe_unused]] const auto written = write(wake_fd_, &one, sizeof one);
}

void PollEventLoop::Sleep(std::chrono::milliseconds duration) {
  std::this_thread::sleep_for(duration);
}

std::chrono::milliseconds PollEventLoop::Now() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               start_);
}

void PollEventLoop::RunPostedTasks() {
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    // Tasks run without the lock, so they may Post; what they post waits for the next round, and
    // their write ends the next wait at once.
    batch.swap(tasks_);
  }
  for (auto& task : batch) task();
}

void PollEventLoop::ProcessPending() {
  RunPostedTasks();
  timers_.FireDue(Now());
}

void PollEventLoop::WaitForWork() {
  int timeout_ms = -1;
  if (const auto due = timers_.NextDue()) {
    // Example: with the next timer due at 1500 ms and Now at 1200, the wait is 300 ms; an overdue
    // timer gives 0, and no timer waits with no limit.
    timeout_ms = static_cast<int>(std::max<std::int64_t>(0, (*due - Now()).count()));
  }
  pollfd fd{wake_fd_, POLLIN, 0};
  if (poll(&fd, 1, timeout_ms) > 0) {
    std::uint64_t count = 0;
    // Reading resets the counter to zero.
    [[maybe_unused]] const auto got = read(wake_fd_, &count, sizeof count);
  }
}

void PollEventLoop::Run() {
  for (;;) {
    {
      std::lock_guard lock(mutex_);
      if (quit_) {
        // Cleared so that Run can be called again after it returns.
        quit_ = false;
        return;
      }
    }
    ProcessPending();
    WaitForWork();
  }
}

void PollEventLoop::Quit() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  const std::uint64_t one = 1;
  [[maybe_unused]] const auto written = write(wake_fd_, &one, sizeof one);
}

}  // namespace relvo::host
