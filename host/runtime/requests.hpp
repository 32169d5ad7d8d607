#pragma once

#include <any>
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <boost/smart_ptr/shared_ptr.hpp>

#include "host/export.hpp"
#include "host/foundation/exceptions.hpp"

namespace boost {
class exception_ptr;
}

/// What travels to the command distributor of a virtual machine, and what comes back.
namespace cmddistributor {

enum class RequestID : std::uint64_t {};
enum class StreamID : std::int32_t { Default = -2 };
enum class ExecutionStatus { Succeeded = 0, Failed = 1, NotRun = 2 };

/// Where a request's text is meant to go. The embedded host has one console for all of it.
enum class Sink { Output, Error };

/// The embedded distributor runs every request alike.
struct RunOptions {};

/// A request has failed for a reason that lies with the host.
class GUI_HOST_API RuntimeException final
    : public foundation::core::except::Cloneable<RuntimeException, foundation::core::except::IInternalException> {
 public:
  RuntimeException(ExecutionStatus status, std::string message) : status_(status), message_(std::move(message)) {}

  ExecutionStatus getExecutionStatus() const noexcept { return status_; }
  const char* what() const noexcept override { return message_.c_str(); }
  /// A copy to store in a promise.
  boost::exception_ptr toExceptionPtr() const;

 private:
  ExecutionStatus status_;
  std::string message_;
};

/// What a payload has produced.
class GUI_HOST_API IIPResult {
 public:
  explicit IIPResult(ExecutionStatus status) noexcept : status_(status) {}
  virtual ~IIPResult() = default;

  ExecutionStatus getExecutionStatus() const noexcept { return status_; }

 private:
  ExecutionStatus status_;
};

/// The payload of a request: work for an interpreter thread.
class GUI_HOST_API IIP {
 public:
  /// `name` and `sourceTag` say what the work is and who asked for it, should the distributor have to refuse it.
  IIP(std::string name, StreamID /*stream*/, Sink /*output*/, Sink /*error*/, std::string sourceTag)
      : name_(std::move(name)), sourceTag_(std::move(sourceTag)) {}
  virtual ~IIP() = default;

  virtual std::unique_ptr<IIPResult> execute() = 0;

  const std::string& getName() const noexcept { return name_; }
  const std::string& getSourceTag() const noexcept { return sourceTag_; }

 private:
  std::string name_;
  std::string sourceTag_;
};

class GUI_HOST_API PackagedTaskResult final : public IIPResult {
 public:
  explicit PackagedTaskResult(std::any value) noexcept
      : IIPResult(ExecutionStatus::Succeeded), value_(std::move(value)) {}

  const std::any& getValue() const noexcept { return value_; }

 private:
  std::any value_;
};

/// A payload that calls a function and answers with a `PackagedTaskResult`.
class GUI_HOST_API PackagedTaskIIP final : public IIP {
 public:
  using Function = std::function<std::any()>;

  PackagedTaskIIP(Function function, std::string name, StreamID stream, Sink output, Sink error, std::string sourceTag)
      : IIP(std::move(name), stream, output, error, std::move(sourceTag)), function_(std::move(function)) {}

  /// For bool and void. The packaged function answers with a ready `boost::shared_future<T>`, which holds what
  /// `function` returned or threw.
  template <class T>
  static Function createFunc(std::function<T()> function);

  std::unique_ptr<IIPResult> execute() override;

 private:
  Function function_;
};

class GUI_HOST_API CmdRequest {
 public:
  virtual ~CmdRequest() = default;
  virtual boost::shared_ptr<IIP> getIIP() const = 0;

 protected:
  CmdRequest(StreamID /*stream*/, Sink /*output*/, Sink /*error*/) noexcept {}
};

/// The way by which the outcome of a request reaches the promise of whoever made it. An outcome is held back until the
/// delegate has been claimed by `deliverPending`. Any thread may call it.
class GUI_HOST_API PromiseDelegate {
 public:
  virtual ~PromiseDelegate() = default;

  /// Each answers whether the delegate was claimed, and so whether the promise now has the outcome.
  virtual bool setResult(std::unique_ptr<IIPResult> result) = 0;
  virtual bool setException(boost::exception_ptr exception) = 0;

  /// `callback` runs on a thread that is about to wait for the promise.
  virtual void setWaitCallback(std::function<void()> callback) = 0;
  virtual void waitTillReady() const { done_.wait(false); }
  virtual bool isPromiseDone() const { return done_; }

  /// Claims the delegate, and gives the status of the outcome that it held, if any. A held exception other than a
  /// `RuntimeException` is also thrown.
  virtual std::optional<ExecutionStatus> deliverPending() = 0;

  /// Lets go of the promise, whose future then waits for ever.
  virtual void releasePromise() = 0;

  /// `task` runs when the delegate is done with its promise, and must not call the delegate. Set it before an outcome
  /// can arrive.
  void setTask(std::function<void()> task) { task_ = std::move(task); }

 protected:
  bool isClaimed() const noexcept { return claimed_; }
  /// True for the first caller only.
  bool claim() noexcept { return !claimed_.exchange(true); }
  /// Marks the promise as done and, the first time, runs the task.
  void tryRunTask();

 private:
  std::atomic<bool> claimed_ = false;
  std::atomic<bool> done_ = false;
  std::function<void()> task_;
};

}  // namespace cmddistributor
