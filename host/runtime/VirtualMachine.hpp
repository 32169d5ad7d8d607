#pragma once

#include <functional>
#include <memory>

#include "host/export.hpp"

namespace host {

/// A further virtual machine, with an interpreter thread and a command distributor of its own. It shares the functions
/// and the settings of the session, which should outlive it.
class GUI_HOST_API VirtualMachine {
 public:
  VirtualMachine();
  /// Waits for the requests that it has accepted, and destroys its singletons on its own thread.
  ~VirtualMachine();
  VirtualMachine(const VirtualMachine&) = delete;
  VirtualMachine& operator=(const VirtualMachine&) = delete;

  /// Calls `work` on the machine's thread, waits for it and throws what it threw.
  void run(const std::function<void()>& work);

  /// From now on only `run` reaches the machine.
  void removeDistributor() noexcept;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace host
