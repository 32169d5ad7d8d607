#include "gui/g_obj/tasks/asynctask.hpp"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <utility>
#include <vector>

#include "gui/g_obj/tasks/ThreadPoolTaskQueue.hpp"
#include "host/runtime/settings.hpp"

namespace gui_objects::asynctask {
namespace {

using host::OwnedArray;
using matrix::detail::do_deep_copy;
using matrix::detail::do_shared_copy;

constexpr int kFewestThreadsForBackgroundWork = 3;

bool hostAllowsBackgroundWork() {
  return GraphicsState::isUpdateTraversalThreadingSupported() &&
         services::threading::getMaxNumComputationalThreads() >= kFewestThreadsForBackgroundWork;
}

OwnedArray share(const OwnedArray& array) { return array ? do_shared_copy(array.get()) : nullptr; }

class TaskRunnableTaskFuture final : public TaskFuture, public taskqueue::Runnable {
 public:
  explicit TaskRunnableTaskFuture(std::unique_ptr<Task> task) noexcept : task_(std::move(task)) {}

  void run() override {
    OwnedArray stored;
    try {
      // The result may share its data with arrays that the task's owner goes on to change, so every function is
      // handed a share of the copy instead.
      if (const OwnedArray result = task_->execute()) stored = do_deep_copy(result.get());
    } catch (...) {
      complete(nullptr, std::current_exception());
      throw;
    }
    for (const ReadyFunction& function : complete(std::move(stored), nullptr)) {
      try {
        function(share(value_));
      } catch (...) {
        taskqueue::logCurrentException();
      }
    }
  }

  void whenReady(ReadyFunction function) override {
    {
      const std::lock_guard lock(mutex_);
      if (!isComplete_) return readyFunctions_.push_back(std::move(function));
    }
    if (!error_) function(share(value_));
  }

  OwnedArray get() override {
    {
      std::unique_lock lock(mutex_);
      completed_.wait(lock, [this] { return isComplete_; });
    }
    if (error_) std::rethrow_exception(error_);
    return share(value_);
  }

 private:
  /// Returns the functions that have been waiting, to be called and destroyed outside the mutex.
  std::vector<ReadyFunction> complete(OwnedArray value, std::exception_ptr error) {
    const std::lock_guard lock(mutex_);
    value_ = std::move(value);
    error_ = std::move(error);
    isComplete_ = true;
    completed_.notify_all();
    return std::move(readyFunctions_);
  }

  std::mutex mutex_;
  std::condition_variable completed_;
  bool isComplete_ = false;
  /// These two never change once it is complete, and so are read without the mutex.
  OwnedArray value_;
  std::exception_ptr error_;
  std::unique_ptr<Task> task_;
  std::vector<ReadyFunction> readyFunctions_;
};

}  // namespace

std::shared_ptr<TaskFuture> run(std::unique_ptr<Task> task) {
  const bool inBackground = task->canRunInBackground() && hostAllowsBackgroundWork();
  auto future = std::make_shared<TaskRunnableTaskFuture>(std::move(task));
  if (inBackground) {
    taskqueue::ThreadPoolTaskQueue::instance().enqueue(future);
  } else {
    future->run();
  }
  return future;
}

}  // namespace gui_objects::asynctask
