#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include <boost/smart_ptr/make_shared_object.hpp>
#include <boost/thread/future.hpp>

#include "gui/g_obj/callbacks/PromiseDelegateT.hpp"
#include "host/foundation/singletons.hpp"
#include "host/runtime/machines.hpp"
#include "host/utility/interrupts.hpp"

// How the library gets a function run on the interpreter thread of a virtual machine. `T` is bool for callbacks, which
// wait for the answer, and void for the window layer, which does not.

namespace foundation::concurrent {

template <class T>
class future {
 public:
  explicit future(boost::BOOST_THREAD_FUTURE<T> value) noexcept : value_(std::move(value)) {}

  /// Waits for the value, or throws what stands in its place.
  T get() { return value_.get(); }

 private:
  boost::BOOST_THREAD_FUTURE<T> value_;
};

}  // namespace foundation::concurrent

namespace vrt {

/// The outcome of a request. Dropping it neither waits for the request nor cancels it.
template <class T>
class Future : public foundation::concurrent::future<T> {
 public:
  Future(foundation::concurrent::future<T> outcome, boost::shared_ptr<TaskReference> task) noexcept
      : foundation::concurrent::future<T>(std::move(outcome)), task_(std::move(task)) {}

 private:
  boost::shared_ptr<TaskReference> task_;
};

}  // namespace vrt

namespace cmddistributor {

template <class T>
inline constexpr const char* kSourceTag = std::is_void_v<T> ? "g_obj/w_method" : "g_obj/VCallback";

template <class T>
boost::shared_ptr<PackagedTaskIIP> makePackagedTaskIIP(std::function<T()> function, Sink output, Sink error,
                                                       const char* name, const char* sourceTag) {
  if (!function) throw std::invalid_argument("func cannot be empty.");
  return boost::make_shared<PackagedTaskIIP>(PackagedTaskIIP::createFunc(std::move(function)), name, StreamID::Default,
                                             output, error, sourceTag);
}

/// What the packaged function returned; or throws what it threw.
template <class T>
T extractPackagedResult(IIPResult& result) {
  return std::any_cast<boost::shared_future<T>>(dynamic_cast<PackagedTaskResult&>(result).getValue()).get();
}

/// A request to call a function. With an empty function it has no payload.
template <class T>
class FcnCmdRequest final : public CmdRequest {
 public:
  FcnCmdRequest(Sink output, Sink error, std::function<T()> function) : CmdRequest(StreamID::Default, output, error) {
    if (function) payload_ = makePackagedTaskIIP(std::move(function), output, error, "packaged_task", kSourceTag<T>);
  }

  boost::shared_ptr<IIP> getIIP() const override { return payload_; }

 private:
  boost::shared_ptr<PackagedTaskIIP> payload_;
};

template <class T>
boost::shared_ptr<FcnCmdRequest<T>> makeFcnCmdRequest(Sink output, Sink error, std::function<T()> function) {
  return boost::make_shared<FcnCmdRequest<T>>(output, error, std::move(function));
}

template <class T>
foundation::concurrent::future<T> submitCmdRequest(CmdDistributor& distributor,
                                                   const boost::shared_ptr<FcnCmdRequest<T>>& request,
                                                   const RunOptions& options, RequestID id) {
  if (!request) throw std::invalid_argument("request cannot be null.");
  if (!request->getIIP()) throw std::invalid_argument("request must contain an IIP.");

  auto delegate = std::make_unique<PromiseDelegateT<T>>(&extractPackagedResult<T>);
  foundation::concurrent::future<T> outcome(delegate->getFuture());
  const auto tracking = distributor.track(request, std::move(delegate), options, id, /*serveWhileWaiting=*/true, {});
  distributor.submit(*tracking, id, options, /*priority=*/0);
  return outcome;
}

template <class T>
vrt::Future<T> futureWithoutDistributor() {
  boost::promise<T> promise;
  promise.set_exception(RuntimeException(ExecutionStatus::NotRun, "No CmdDistributor available").toExceptionPtr());
  return {foundation::concurrent::future<T>(promise.get_future()),
          boost::make_shared<vrt::detail::NullCmdDistributorTaskReference>()};
}

template <class T>
vrt::Future<T> dispatch(const vrt::MachineVariant& machine, std::function<T()> function, const RunOptions& options,
                        RequestID id) {
  const auto [distributor, output, error] = vrt::detail::getCmdDistributorAndSinks(machine, options);
  if (!distributor) return futureWithoutDistributor<T>();

  const auto request = makeFcnCmdRequest(output, error, std::move(function));
  auto task = boost::make_shared<vrt::detail::CmdDistributorTaskReference>(distributor, id);
  return {submitCmdRequest(*distributor, request, options, id), std::move(task)};
}

/// Queues `functor` for `machine` and returns at once. Without a distributor the future holds a `RuntimeException`.
template <std::invocable Functor>
vrt::Future<void> runOnCmdDistributor(const vrt::MachineVariant& machine, Functor functor, const RunOptions& options,
                                      RequestID id) {
  return dispatch<void>(machine, std::move(functor), options, id);
}

/// The same for a function with an answer.
inline vrt::Future<bool> dispatchToCmdDistributor(const vrt::MachineVariant& machine, std::function<bool()> function,
                                                  const RunOptions& options, RequestID id) {
  if (!function) throw std::runtime_error("got passed an uninitialized std function ");
  return dispatch(machine, std::move(function), options, id);
}

inline bool evalViaCmdDistributor(const std::shared_ptr<vrt::VRT>& machine, std::function<bool()> function,
                                  const RunOptions& options, RequestID id) {
  return dispatchToCmdDistributor(machine, std::move(function), options, id).get();
}

/// Calls `function` on the interpreter thread of `machine`, directly if that is the calling thread, and gives what it
/// returns or throws. The caller must be an interpreter thread itself.
inline bool synchronousFunctorEvalDefaultStreams(const std::shared_ptr<vrt::VRT>& machine,
                                                 std::function<bool()> function) {
  if (!utIsSignalThread()) {
    throw std::runtime_error("Must call synchronousFunctorEvalDefaultStreams from the interpreter thread");
  }
  const bool isCurrent = vlutil::contextmgr::ContextRegistry::getVrnID() == *machine->getVrnID() &&
                         foundation::usm::Detail<foundation::usm::scope::Vrt>::isRequiredContextActive();
  if (isCurrent) return function();
  return evalViaCmdDistributor(machine, std::move(function), RunOptions(), vrt::detail::createID());
}

}  // namespace cmddistributor
