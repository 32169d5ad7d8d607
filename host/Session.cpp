/*
 * Carries the life of the one host session: construction claims a process-wide flag and publishes
 * the machine, and destruction winds the machine down before it resets the settings. Most members
 * only write or read shared state in `detail`, which the rest of the host consults. Because that
 * state outlives the object, whatever a session sets there has to be reset in the destructor, or
 * the next session would start with it.
 */
#include "host/Session.hpp"

#include <atomic>
#include <stdexcept>
#include <utility>

#include "host/controls.hpp"
#include "host/foundation/singletons.hpp"
#include "host/runtime/LocalMachine.hpp"

namespace host {
namespace {

std::atomic<bool> sessionLives = false;

class SoleSession {
 public:
  SoleSession() {
    // `exchange` tests and claims in one step, so two threads cannot both succeed. When this
    // throws, the destructor does not run, and the flag of the living session stays set.
    if (sessionLives.exchange(true)) throw std::logic_error("Only one host session can live at a time");
  }
  ~SoleSession() { sessionLives = false; }
  SoleSession(const SoleSession&) = delete;
  SoleSession& operator=(const SoleSession&) = delete;
};

void setCapturesOn(bool on) {
  detail::consoleCapture.setOn(on);
  detail::warningCapture.setOn(on);
  detail::logCapture.setOn(on);
}

}  // namespace

// The order of the members matters. The claim comes first, so a second session fails before it
// makes a machine, and it is released last, after the interpreter and this reference to the
// machine are gone. `interpreter` is built from `machine`, which must therefore precede it.
struct Session::Machine {
  SoleSession sole;
  std::shared_ptr<detail::LocalMachine> machine = std::make_shared<detail::LocalMachine>();
  detail::Interpreter interpreter{machine};
};

Session::Session() : machine_(std::make_unique<Machine>()) {
  detail::setFirstMachine(machine_->machine);
  detail::interpreterTerminated = false;
}

Session::~Session() {
  // Workers finish their queued tasks here, under the settings that the tasks were queued with.
  foundation::usm::scope::Process::context()->clear();
  // Has to precede the resets below, since work that is still queued runs under the current
  // settings.
  machine_->interpreter.finish();
  detail::setFirstMachine(nullptr);
  detail::interpreterTerminated = true;
  detail::workspacePublications = 0;

  // From here on the setters are reused with their starting values; a new setting needs its own
  // line here.
  failAllocation(0);
  raiseInterruptAtAllocation(0);
  clearInterrupt();
  setThreadCounts(detail::kAllProcessors, detail::kAllProcessors);
  setUpdateTraversalThreading(true);
  setGraphicsContext(0);
  detail::objectClass = detail::kClassAsMade;
  detail::forgetRegisteredFunctions();
  detail::forgetUnregisteredFeatures();
  detail::forgetWaitLoopPlugin();
  setCapturesOn(false);
}

void Session::registerFunction(std::string name, Function function) {
  detail::registerFunction(std::move(name), std::move(function));
}

std::size_t Session::processEvents() { return machine_->machine->mailbox().serve(); }

std::size_t Session::workspacePublicationCount() const noexcept { return detail::workspacePublications; }

void Session::setFeature(std::string_view name, int value) { detail::setFeature(name, value); }

void Session::setThreadCounts(int count, int maximum) noexcept {
  detail::computationalThreads = count;
  detail::maxComputationalThreads = maximum;
}

void Session::setUpdateTraversalThreading(bool supported) noexcept { detail::updateTraversalThreading = supported; }

void Session::setGraphicsContext(std::size_t index) noexcept { detail::graphicsContextIndex = index; }

void Session::setObjectClass(vxClassID classID) noexcept { detail::objectClass = static_cast<int>(classID); }

void Session::raiseInterrupt() noexcept { detail::interruptPending = true; }

void Session::clearInterrupt() noexcept { detail::interruptPending = false; }

void Session::raiseInterruptAtAllocation(std::size_t n) noexcept { detail::allocationsUntilInterrupt = n; }

void Session::captureOutput() { setCapturesOn(true); }

// Joins the captured pieces in the order they were taken, with nothing between them.
std::string Session::takeConsoleOutput() {
  std::string output;
  for (const std::string& piece : detail::consoleCapture.take()) output += piece;
  return output;
}

std::vector<Warning> Session::takeWarnings() { return detail::warningCapture.take(); }

std::vector<foundation::log::Record> Session::takeLogRecords() { return detail::logCapture.take(); }

void Session::failAllocation(std::size_t n) noexcept { detail::allocationsUntilFailure = n; }

bool Session::isAllocationFailurePending() const noexcept { return detail::allocationsUntilFailure != 0; }

std::size_t liveAllocationCount() noexcept { return detail::liveBlocks; }

std::size_t liveArrayCount() noexcept { return detail::liveArrays; }

}  // namespace host
