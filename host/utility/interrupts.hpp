#pragma once

#include "host/export.hpp"
#include "host/foundation/exceptions.hpp"

namespace Zelquor::System {

/// The user has asked to stop. It is no std::exception, so that handlers for errors let it through.
class GUI_HOST_API InterruptException final
    : public foundation::core::except::Cloneable<InterruptException, foundation::core::except::IException> {
 public:
  const char* what() const noexcept override;
};

}  // namespace Zelquor::System

/// True when the user has asked to stop and the calling thread has interrupts enabled. The request stays pending.
GUI_HOST_API bool utIsInterruptPending() noexcept;

/// Switches interrupts for the calling thread, which starts with them enabled, and returns the previous state.
/// An interrupt that comes while they are off waits.
GUI_HOST_API bool utSetInterruptEnabled(bool enabled) noexcept;

class GUI_HOST_API utInterruptState {
 public:
  /// Takes up an interrupt that `utIsInterruptPending` would report and throws `InterruptException`.
  static void ThrowIfInterruptPending();
};

/// Switches the calling thread's interrupts for a scope.
class utInterruptMode {
 public:
  enum Mode { Off, On };

  [[nodiscard]] explicit utInterruptMode(Mode mode) noexcept : wasEnabled_(utSetInterruptEnabled(mode == On)) {}
  ~utInterruptMode() { utSetInterruptEnabled(wasEnabled_); }
  utInterruptMode(const utInterruptMode&) = delete;
  utInterruptMode& operator=(const utInterruptMode&) = delete;

 private:
  bool wasEnabled_;
};

/// True on an interpreter thread.
GUI_HOST_API bool utIsSignalThread() noexcept;

namespace host {

/// Makes the calling thread an interpreter thread for a scope.
class GUI_HOST_API InterpreterThreadScope {
 public:
  InterpreterThreadScope() noexcept;
  ~InterpreterThreadScope();
  InterpreterThreadScope(const InterpreterThreadScope&) = delete;
  InterpreterThreadScope& operator=(const InterpreterThreadScope&) = delete;

 private:
  bool wasInterpreterThread_;
};

}  // namespace host
