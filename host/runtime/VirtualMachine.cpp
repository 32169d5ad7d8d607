#include "host/runtime/VirtualMachine.hpp"

#include <exception>
#include <thread>

#include "host/runtime/LocalMachine.hpp"

namespace host {

struct VirtualMachine::State {
  std::shared_ptr<detail::LocalMachine> machine = std::make_shared<detail::LocalMachine>();
  detail::Flag stop;
  detail::Flag finished;
  std::thread thread{[this] {
    detail::Interpreter interpreter(machine);
    machine->mailbox().serveUntil(stop);
    interpreter.finish();
    finished.raise();
  }};
};

VirtualMachine::VirtualMachine() : state_(std::make_unique<State>()) {}

VirtualMachine::~VirtualMachine() {
  state_->stop.raise();
  state_->finished.await();
  state_->thread.join();
}

void VirtualMachine::run(const std::function<void()>& work) {
  std::exception_ptr error;
  detail::Flag done;
  state_->machine->mailbox().post([&] {
    try {
      work();
    } catch (...) {
      error = std::current_exception();
    }
    done.raise();
  });
  done.await();
  if (error) std::rethrow_exception(error);
}

void VirtualMachine::removeDistributor() noexcept { state_->machine->removeDistributor(); }

}  // namespace host
