#include "host/runtime/LocalMachine.hpp"

#include <cstdint>
#include <utility>

namespace host::detail {
namespace {

std::atomic<std::uint32_t> machineCount = 0;
thread_local const Interpreter* currentInterpreter = nullptr;

}  // namespace

LocalMachine::LocalMachine()
    : id_{++machineCount},
      mailbox_(std::make_shared<Mailbox>()),
      distributor_(std::make_shared<cmddistributor::CmdDistributor>(mailbox_)) {}

Interpreter::Interpreter(std::shared_ptr<LocalMachine> machine) noexcept
    : machine_(std::move(machine)), previous_(std::exchange(currentInterpreter, this)) {}

Interpreter::~Interpreter() { currentInterpreter = previous_; }

const Interpreter* Interpreter::current() noexcept { return currentInterpreter; }

void Interpreter::finish() {
  machine_->mailbox().close();
  machine_->mailbox().serve();
  machine_->markEnded();
  singletons_.clear();
}

Mailbox* ownMailbox() noexcept { return currentInterpreter ? &currentInterpreter->machine()->mailbox() : nullptr; }

}  // namespace host::detail
