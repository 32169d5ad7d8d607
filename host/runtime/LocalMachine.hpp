#pragma once

#include <atomic>
#include <memory>

#include "host/foundation/singletons.hpp"
#include "host/runtime/Mailbox.hpp"
#include "host/runtime/machines.hpp"
#include "host/utility/interrupts.hpp"

namespace host::detail {

/// What other threads see of a virtual machine. It may outlive its interpreter.
class LocalMachine final : public vrt::VRT {
 public:
  LocalMachine();

  bool isRunning() const noexcept override { return running_; }
  const vlutil::contextmgr::RuntimeID* getVrnID() const noexcept override { return &id_; }
  std::shared_ptr<cmddistributor::CmdDistributor> getCmdDistributor() const override {
    return hasDistributor_ ? distributor_ : nullptr;
  }

  Mailbox& mailbox() const noexcept { return *mailbox_; }
  void removeDistributor() noexcept { hasDistributor_ = false; }
  void markEnded() noexcept { running_ = false; }

 private:
  vlutil::contextmgr::RuntimeID id_;
  std::shared_ptr<Mailbox> mailbox_;
  std::shared_ptr<cmddistributor::CmdDistributor> distributor_;
  std::atomic<bool> hasDistributor_ = true;
  std::atomic<bool> running_ = true;
};

/// Makes the calling thread the interpreter thread of a machine for a scope.
class Interpreter {
 public:
  explicit Interpreter(std::shared_ptr<LocalMachine> machine) noexcept;
  ~Interpreter();
  Interpreter(const Interpreter&) = delete;
  Interpreter& operator=(const Interpreter&) = delete;

  /// That of the calling thread, or null.
  static const Interpreter* current() noexcept;

  const std::shared_ptr<LocalMachine>& machine() const noexcept { return machine_; }

  /// Ends the machine: runs the requests that it has accepted, then destroys its singletons.
  void finish();

 private:
  std::shared_ptr<LocalMachine> machine_;
  const Interpreter* previous_;
  InterpreterThreadScope interpreterThread_;
  foundation::usm::Context singletons_;
  foundation::usm::MachineActivation activation_{singletons_};
};

/// Names the machine of the session that lives, or null.
void setFirstMachine(std::shared_ptr<vrt::VRT> machine);

}  // namespace host::detail
