/*
 * Waits until a predicate holds, by handing a condition to the host's wait loop. Each time the
 * loop asks, the condition looks for errors, a stall and a pending interrupt before it tries the
 * predicate, and it ends the wait early by throwing. Its progress is logged to a channel of the
 * `Logger`. A simple polling loop can be registered for tests.
 */
#include "gui/g_obj/tasks/blocking_wait.hpp"

#include <cstdlib>
#include <utility>

#include "gui/g_obj/diagnostics/Logger.hpp"
#include "gui/hostarray/AutoPtr.hpp"
#include "host/array/char_arrays.hpp"
#include "host/foundation/exceptions.hpp"
#include "host/foundation/message_ids.hpp"
#include "host/utility/interrupts.hpp"

namespace vqutils {
namespace {

using Clock = std::chrono::steady_clock;
using StallKey = component_VORLAN::catalog_graphics::key_stallTimeout;
using StallError = foundation::core::except::Exception<StallKey, TerminatingConditionException, void>;

constexpr std::chrono::minutes kDefaultTimeout{20};

class TestBlockingOperation final : public vobs::BlockingOperation {
 public:
  void executeWaitLoop(vobs::TerminatingCondition& condition) override {
    while (!condition.shouldTerminate()) utInterruptState::ThrowIfInterruptPending();
  }
};

}  // namespace

VQTerminatingCondition::VQTerminatingCondition(const std::string& name, std::function<bool()> predicate,
                                               std::chrono::seconds timeout)
    : name_(name), predicate_(std::move(predicate)), timeout_(timeout) {
  log("TerminatingCondition created");
}

bool VQTerminatingCondition::shouldTerminate() {
  // Comes first, so an error or interrupt wins even if the predicate would now be true.
  throwIfError();
  const bool isOver = predicate_();
  if (isOver) log("success");
  return isOver;
}

void VQTerminatingCondition::log(const std::string& text) {
  Logger::instance().log("graphicsSyncCommand", name_ + ": " + text);
}

bool VQTerminatingCondition::isStalled() {
  // Without this variable in the environment, no wait counts as stalled.
  if (!std::getenv("ZQE_INSTALL")) return false;
  // The time runs from the first check, not from construction, so a wait that starts late loses
  // none of it.
  if (!start_) start_ = Clock::now();
  // Whole seconds are compared: with a timeout of 1200, an elapsed 1200.9 s is cut to 1200 and
  // passes, and 1201 is a stall.
  return getElapsedTime() > timeout_;
}

std::chrono::seconds VQTerminatingCondition::getElapsedTime() const {
  return start_ ? duration_cast<std::chrono::seconds>(Clock::now() - *start_) : std::chrono::seconds::zero();
}

void VQTerminatingCondition::throwIfError() {
  doThrowIfError();
  if (isStalled()) {
    const auto id = resource_core::makeMsgID<StallKey>(name_, std::to_string(getElapsedTime().count()));
    log("stall");
    throw StallError(id);
  }
  utInterruptState::ThrowIfInterruptPending();
}

namespace VQBlockingOperation {

// NOLINTNEXTLINE(performance-unnecessary-value-param): an event during the wait may destroy the caller's handler.
void waitOrThrow(std::unique_ptr<VQTerminatingCondition> condition, std::function<void()> onError) {
  vobs::BlockingOperation operation;
  try {
    operation.executeWaitLoop(*condition);
  } catch (...) {
    // Runs before the caller sees the exception. The bare throw then passes the original on,
    // unless the handler throws one itself.
    if (onError) onError();
    throw;
  }
}

void waitOrThrow(const std::string& name, std::function<bool()> predicate, std::function<void()> onError) {
  waitOrThrow(std::make_unique<VQTerminatingCondition>(name, std::move(predicate), kDefaultTimeout),
              std::move(onError));
}

void test::enableTestingBlockingOperation() {
  // Any question makes a host start its class system, which must be there to take the plug-in.
  const gui_objects::ArrayPtr anything(vxCreateString("temp"));
  omIsVOBS(anything.get());
  vobs::BlockingOperation::registerMethodPlugin(std::make_unique<TestBlockingOperation>());
}

}  // namespace VQBlockingOperation
}  // namespace vqutils
