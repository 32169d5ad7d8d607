#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "gui/export.hpp"
#include "host/runtime/wait_loop.hpp"

namespace vqutils {

/// What the error of a stalled wait, "VORLAN:graphics:stallTimeout", can also be caught as.
class GUI_API TerminatingConditionException : public std::runtime_error {
 public:
  TerminatingConditionException() : std::runtime_error("Error occurred while waiting for response") {}
};

/// Ends a wait when a predicate comes true, when the user interrupts it, or when it has stalled. It writes what happens
/// to the channel "graphicsSyncCommand".
class GUI_API VQTerminatingCondition : public vobs::TerminatingCondition {
 public:
  /// A wait has stalled when more than `timeout` whole seconds have passed since its first check. That is looked at
  /// only while the environment variable "ZQE_INSTALL" is set.
  VQTerminatingCondition(const std::string& name, std::function<bool()> predicate, std::chrono::seconds timeout);

  /// The answer of the predicate, unless there is an error, a stall or an interrupt to throw.
  bool shouldTerminate() override;

 protected:
  /// For a subclass to throw errors of its own, before any other check.
  virtual void doThrowIfError() {}

  void log(const std::string& text);

 private:
  bool isStalled();
  std::chrono::seconds getElapsedTime() const;
  void throwIfError();

  std::string name_;
  std::function<bool()> predicate_;
  std::optional<std::chrono::steady_clock::time_point> start_;
  std::chrono::seconds timeout_;
};

namespace VQBlockingOperation {

/// Waits for `condition`, which is not null, while the host goes on with its events. If the wait ends in an exception,
/// `onError` is called first, unless it is empty.
GUI_API void waitOrThrow(std::unique_ptr<VQTerminatingCondition> condition, std::function<void()> onError);

/// The same with a timeout of twenty minutes.
GUI_API void waitOrThrow(const std::string& name, std::function<bool()> predicate, std::function<void()> onError);

namespace test {

/// From now on the host's waits only poll, and process no events.
GUI_API void enableTestingBlockingOperation();

}  // namespace test
}  // namespace VQBlockingOperation
}  // namespace vqutils
