#include "host/runtime/machines.hpp"

#include <atomic>
#include <mutex>

#include "host/runtime/LocalMachine.hpp"

using cmddistributor::Sink;
using vlutil::contextmgr::RuntimeID;

namespace {

std::mutex mutex;
std::shared_ptr<vrt::VRT> firstMachine;

std::shared_ptr<vrt::VRT> getFirstMachine() {
  const std::lock_guard lock(mutex);
  return firstMachine;
}

}  // namespace

void host::detail::setFirstMachine(std::shared_ptr<vrt::VRT> machine) {
  const std::lock_guard lock(mutex);
  firstMachine = std::move(machine);
}

RuntimeID vlutil::contextmgr::ContextRegistry::getVrnID() noexcept {
  const auto* const interpreter = host::detail::Interpreter::current();
  return interpreter ? *interpreter->machine()->getVrnID() : RuntimeID::None;
}

namespace vrt {

const ProcessSession* ProcessSession::session() {
  static constexpr ProcessSession kSession;
  return getFirstMachine() ? &kSession : nullptr;
}

std::shared_ptr<VRT> Factory::getCurrentLocalVRT() {
  if (const auto* const interpreter = host::detail::Interpreter::current()) return interpreter->machine();
  return getFirstMachine();
}

cmddistributor::RequestID detail::createID() noexcept {
  static std::atomic<std::uint64_t> count = 0;
  return cmddistributor::RequestID{++count};
}

std::tuple<std::shared_ptr<cmddistributor::CmdDistributor>, Sink, Sink> detail::getCmdDistributorAndSinks(
    const MachineVariant& machine, const cmddistributor::RunOptions&) {
  const auto& local = std::get<std::shared_ptr<VRT>>(machine);
  return {local ? local->getCmdDistributor() : nullptr, Sink::Output, Sink::Error};
}

}  // namespace vrt
