/*
 * Lets one flag, shared by all threads, ask running code to stop, while each thread sets for
 * itself whether it heeds the request.
 */
#include "host/utility/interrupts.hpp"

#include <atomic>
#include <utility>

#include "host/controls.hpp"

std::atomic<bool> host::detail::interruptPending = false;

namespace {

thread_local bool interruptsEnabled = true;
thread_local bool isInterpreterThread = false;

}  // namespace

const char* Zelquor::System::InterruptException::what() const noexcept { return "Interrupted by the user"; }

bool utIsInterruptPending() noexcept { return host::detail::interruptPending && interruptsEnabled; }

bool utSetInterruptEnabled(bool enabled) noexcept { return std::exchange(interruptsEnabled, enabled); }

void utInterruptState::ThrowIfInterruptPending() {
  // A thread with interrupts disabled leaves the request pending. When several threads see it at
  // once, `exchange` lets just one of them throw.
  if (utIsInterruptPending() && host::detail::interruptPending.exchange(false)) {
    throw Zelquor::System::InterruptException();
  }
}

bool utIsSignalThread() noexcept { return isInterpreterThread; }

namespace host {

// Keeps the earlier value, so that the end of a nested scope does not end the outer one.
InterpreterThreadScope::InterpreterThreadScope() noexcept
    : wasInterpreterThread_(std::exchange(isInterpreterThread, true)) {}

InterpreterThreadScope::~InterpreterThreadScope() { isInterpreterThread = wasInterpreterThread_; }

}  // namespace host
