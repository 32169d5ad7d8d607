#include "host/foundation/singletons.hpp"

#include <atomic>
#include <stdexcept>

namespace foundation::usm {
namespace {

std::atomic<ID> nextID = 0;
thread_local Context* activeMachine = nullptr;

}  // namespace

void* Context::findLocked(ID id, const std::type_info& type) const noexcept {
  for (const Entry& entry : entries_) {
    if (entry.id == id && *entry.type == type) return entry.object.get();
  }
  return nullptr;
}

void* Context::find(ID id, const std::type_info& type) const {
  const std::lock_guard lock(mutex_);
  return findLocked(id, type);
}

void* Context::findOrInsert(ID id, const std::type_info& type, Owner candidate) {
  // Declared before the lock, so that a loser is destroyed after it is released.
  Entry entry{id, &type, std::move(candidate)};
  const std::lock_guard lock(mutex_);
  if (void* const existing = findLocked(id, type)) return existing;
  return entries_.emplace_back(std::move(entry)).object.get();
}

void Context::clear() noexcept {
  std::unique_lock lock(mutex_);
  while (!entries_.empty()) {
    Owner newest = std::move(entries_.back().object);
    entries_.pop_back();
    lock.unlock();
    newest.reset();
    lock.lock();
  }
}

Context* scope::Process::context() noexcept {
  // Made on first use, so that at exit it goes before the static objects of the libraries whose singletons it holds.
  static Context process;
  return &process;
}

Context* scope::Vrt::context() noexcept { return activeMachine; }

MachineActivation::MachineActivation(Context& machine) noexcept : previous_(std::exchange(activeMachine, &machine)) {}

MachineActivation::~MachineActivation() { activeMachine = previous_; }

template <class Scope>
ID Detail<Scope>::getNextID() noexcept {
  return nextID++;
}

template <class Scope>
bool Detail<Scope>::isRequiredContextActive() noexcept {
  return Scope::context() != nullptr;
}

template <class Scope>
void* Detail<Scope>::find(ID id, const std::type_info& type) {
  const Context* const context = Scope::context();
  return context ? context->find(id, type) : nullptr;
}

template <class Scope>
void* Detail<Scope>::findOrInsert(ID id, const std::type_info& type, Owner candidate) {
  Context* const context = Scope::context();
  if (!context) throw std::logic_error("No virtual machine is active on this thread");
  return context->findOrInsert(id, type, std::move(candidate));
}

template class Detail<scope::Process>;
template class Detail<scope::Vrt>;

}  // namespace foundation::usm
