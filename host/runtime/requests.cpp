/*
 * Turns the outcome of a function, a value or an exception, into a ready future that travels as
 * `std::any`, and signals once that a promise is done with.
 */
#include "host/runtime/requests.hpp"

#include <type_traits>

#include <boost/thread/future.hpp>

namespace cmddistributor {
namespace {

template <class T>
boost::shared_future<T> makeReadyFuture(const std::function<T()>& function) {
  boost::promise<T> promise;
  try {
    if constexpr (std::is_void_v<T>) {
      function();
      promise.set_value();
    } else {
      promise.set_value(function());
    }
  } catch (...) {
    // A throw ends up in the future, so `execute` still reports `Succeeded` for it.
    promise.set_exception(boost::current_exception());
  }
  return promise.get_future().share();
}

}  // namespace

boost::exception_ptr RuntimeException::toExceptionPtr() const {
  return boost::exception_ptr(boost::shared_ptr<const clone_base>(clone()));
}

template <class T>
PackagedTaskIIP::Function PackagedTaskIIP::createFunc(std::function<T()> function) {
  return [function = std::move(function)] { return std::any(makeReadyFuture(function)); };
}

// The template's body is in this file, so another `T` needs its own line here to link.
template PackagedTaskIIP::Function PackagedTaskIIP::createFunc(std::function<bool()>);
template PackagedTaskIIP::Function PackagedTaskIIP::createFunc(std::function<void()>);

std::unique_ptr<IIPResult> PackagedTaskIIP::execute() { return std::make_unique<PackagedTaskResult>(function_()); }

void PromiseDelegate::tryRunTask() {
  if (done_.exchange(true)) return;
  // Waiters wake before the task runs, so they may go on while it is still running.
  done_.notify_all();
  if (task_) task_();
}

}  // namespace cmddistributor
