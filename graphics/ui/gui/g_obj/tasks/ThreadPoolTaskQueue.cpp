#include "gui/g_obj/tasks/ThreadPoolTaskQueue.hpp"

#include <algorithm>
#include <utility>

#include <boost/exception/diagnostic_information.hpp>

#include "host/foundation/log.hpp"
#include "host/foundation/singletons.hpp"
#include "host/runtime/settings.hpp"

namespace gui_objects::taskqueue {
namespace {

constexpr int kFewestWorkers = 2;

foundation::log::basic_diagnostic_logger<char> logger("gui_objects::taskqueue");

}  // namespace

void logCurrentException() {
  constexpr auto kSeverity = foundation::log::Severity::Warning;
  if (!logger.accepts(kSeverity)) return;
  logger.write(kSeverity, "Exception caught: " + boost::current_exception_diagnostic_information(/*verbose=*/true));
}

ThreadPoolTaskQueue& ThreadPoolTaskQueue::instance() {
  return foundation::usm::Singleton<ThreadPoolTaskQueue, foundation::usm::scope::Process>::instance();
}

ThreadPoolTaskQueue::ThreadPoolTaskQueue()
    : ThreadPoolTaskQueue([](std::function<void()> body) { return std::thread(std::move(body)); }) {}

ThreadPoolTaskQueue::ThreadPoolTaskQueue(const ThreadStarter& startThread) {
  const int count = std::max(kFewestWorkers, services::threading::getNumComputationalThreads());
  // A thread that had started and then found no room would end the process.
  workers_.reserve(count);
  try {
    for (int i = 0; i < count; ++i) workers_.push_back(startThread([this] { work(); }));
  } catch (...) {
    stopAndJoin();
    throw;
  }
}

ThreadPoolTaskQueue::~ThreadPoolTaskQueue() { stopAndJoin(); }

void ThreadPoolTaskQueue::enqueue(std::shared_ptr<Runnable> work) {
  std::unique_lock lock(mutex_);
  queue_.push_back(std::move(work));
  unlockAndWakeOne(lock);
}

// Waking a thread costs far more than a small unit, so a burst of units wakes one worker, which wakes the next.
void ThreadPoolTaskQueue::unlockAndWakeOne(std::unique_lock<std::mutex>& lock) {
  const bool isNeeded = !queue_.empty() && sleepers_ > 0 && !isOneWaking_;
  if (isNeeded) isOneWaking_ = true;
  lock.unlock();
  if (isNeeded) changed_.notify_one();
}

void ThreadPoolTaskQueue::work() {
  while (const std::shared_ptr<Runnable> unit = take()) {
    try {
      unit->run();
    } catch (...) {
      logCurrentException();
    }
  }
}

std::shared_ptr<Runnable> ThreadPoolTaskQueue::take() {
  std::unique_lock lock(mutex_);
  while (running_ && queue_.empty()) {
    ++sleepers_;
    changed_.wait(lock);
    --sleepers_;
    isOneWaking_ = false;
  }
  if (queue_.empty()) return nullptr;
  std::shared_ptr<Runnable> unit = std::move(queue_.front());
  queue_.pop_front();
  unlockAndWakeOne(lock);
  return unit;
}

void ThreadPoolTaskQueue::stopAndJoin() {
  {
    // Under the mutex, or a worker between its test and its wait would sleep through the news.
    const std::lock_guard lock(mutex_);
    running_ = false;
  }
  changed_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

}  // namespace gui_objects::taskqueue
