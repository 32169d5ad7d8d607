/*
 * Settles a promise of `T` from a request's outcome, but only once the delegate has been claimed.
 * `setResult` and `setException` both go through `accept`, which parks an early outcome in
 * `pending_`. `deliverPending` then claims the delegate and sends the parked outcome through the
 * same path again. The mutex guards the claim, the parked outcome and the settling of the promise,
 * so an outcome that arrives during a claim is either parked before it or delivered after it.
 */
#pragma once

#include <forward_list>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

#include <boost/thread/future.hpp>

#include "host/foundation/exceptions.hpp"
#include "host/runtime/requests.hpp"

namespace cmddistributor {

/// Turns the outcome of a request into that of a promise of `T`.
template <class T>
class PromiseDelegateT final : public PromiseDelegate {
 public:
  using Extractor = T (*)(IIPResult&);

  explicit PromiseDelegateT(Extractor extractor) : extractor_(extractor) {}

  /// Call it once, before the delegate is handed over.
  boost::BOOST_THREAD_FUTURE<T> getFuture() { return promise_.get_future(); }

  // False means that the outcome was only parked and the promise is not settled yet.
  bool setResult(std::unique_ptr<IIPResult> result) override { return accept({std::move(result), {}}); }
  bool setException(boost::exception_ptr exception) override { return accept({nullptr, exception}); }

  void setWaitCallback(std::function<void()> callback) override {
    promise_.set_wait_callback(WaitCallback{std::move(callback)});
  }

  std::optional<ExecutionStatus> deliverPending() override {
    // `claimPending` gives up the lock before it returns. The setters below take it again, and
    // holding a `std::mutex` twice would deadlock.
    std::optional<Outcome> outcome = claimPending();
    if (!outcome) return std::nullopt;
    if (outcome->exception) {
      // The promise is settled first because `statusOf` may throw.
      setException(outcome->exception);
      return statusOf(outcome->exception);
    }
    // The status has to be read before the result is moved away.
    const ExecutionStatus status = requireResult(outcome->result).getExecutionStatus();
    setResult(std::move(outcome->result));
    return status;
  }

  void releasePromise() override {
    const std::lock_guard lock(mutex_);
    keepForEver(std::move(promise_));
    tryRunTask();
  }

 private:
  // An exception takes precedence. Without one there must be a result, or `requireResult` ends the
  // process.
  struct Outcome {
    std::unique_ptr<IIPResult> result;
    boost::exception_ptr exception;
  };

  /// Boost passes the promise, which by then may be gone.
  struct WaitCallback {
    using result_type = void;
    std::function<void()> callback;
    void operator()(boost::promise<T>&) const { callback(); }
  };

  bool accept(Outcome outcome) {
    const std::lock_guard lock(mutex_);
    if (!isClaimed()) {
      pending_ = std::move(outcome);
      return false;
    }
    if (outcome.exception) {
      promise_.set_exception(outcome.exception);
    } else {
      setPromiseValue(requireResult(outcome.result));
    }
    tryRunTask();
    return true;
  }

  std::optional<Outcome> claimPending() {
    const std::lock_guard lock(mutex_);
    // Nothing comes back either when the claim fails or when no outcome has arrived yet.
    return claim() ? std::exchange(pending_, std::nullopt) : std::nullopt;
  }

  void setPromiseValue(IIPResult& result) {
    try {
      if constexpr (std::is_void_v<T>) {
        // There is no value to keep, but the extractor must still run, since what it throws
        // becomes the promise's exception.
        extractor_(result);
        promise_.set_value();
      } else {
        promise_.set_value(extractor_(result));
      }
    } catch (...) {
      promise_.set_exception(boost::current_exception());
    }
  }

  static IIPResult& requireResult(const std::unique_ptr<IIPResult>& result) noexcept {
    if (!result) foundation::core::diag::terminate("result");
    return *result;
  }

  /// Throws any exception that has no status.
  static ExecutionStatus statusOf(const boost::exception_ptr& exception) {
    try {
      boost::rethrow_exception(exception);
    } catch (const RuntimeException& error) {
      return error.getExecutionStatus();
    }
  }

  /// Destroying a promise would break it. A list that is never destroyed keeps it, where a leak checker can see it.
  static void keepForEver(boost::promise<T> promise) {
    // The list is shared by all delegates of this `T`, so a delegate's own mutex would not protect
    // it.
    static std::mutex mutex;
    static auto* const kept = new std::forward_list<boost::promise<T>>;
    const std::lock_guard lock(mutex);
    kept->push_front(std::move(promise));
  }

  std::mutex mutex_;
  std::optional<Outcome> pending_;
  boost::promise<T> promise_;
  Extractor extractor_;
};

}  // namespace cmddistributor
