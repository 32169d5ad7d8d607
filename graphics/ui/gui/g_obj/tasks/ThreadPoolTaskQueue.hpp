#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "gui/g_obj/tasks/Runnable.hpp"

namespace gui_objects::taskqueue {

/// Workers that start units in the order of their queueing. There are as many as the host has computational threads,
/// and at least two. An exception that escapes a unit is logged, and its worker goes on.
class ThreadPoolTaskQueue {
 public:
  using ThreadStarter = std::function<std::thread(std::function<void()>)>;

  /// The pool of the process. The host destroys it when its session ends, or else at exit.
  static ThreadPoolTaskQueue& instance();

  /// Throws std::system_error when a thread cannot be started, and then leaves none running.
  ThreadPoolTaskQueue();
  explicit ThreadPoolTaskQueue(const ThreadStarter& startThread);
  /// Waits for every queued unit, so no unit may call it.
  ~ThreadPoolTaskQueue();
  ThreadPoolTaskQueue(const ThreadPoolTaskQueue&) = delete;
  ThreadPoolTaskQueue& operator=(const ThreadPoolTaskQueue&) = delete;

  void enqueue(std::shared_ptr<Runnable> work);

 private:
  void work();
  /// Waits for a unit. Null once the pool is stopped and the queue is empty.
  std::shared_ptr<Runnable> take();
  void unlockAndWakeOne(std::unique_lock<std::mutex>& lock);
  void stopAndJoin();

  std::mutex mutex_;
  std::vector<std::thread> workers_;
  std::condition_variable changed_;
  std::deque<std::shared_ptr<Runnable>> queue_;
  bool running_ = true;
  int sleepers_ = 0;
  bool isOneWaking_ = false;
};

/// For a handler on a worker, where there is nobody else to tell.
void logCurrentException();

}  // namespace gui_objects::taskqueue
