/*
 * Waits by asking a condition over and over, serving the calling thread's mailbox in between, or
 * sleeping if it has none. A registered plug-in takes over the whole wait; the mutex guards only
 * the pointer to it and is not held while waiting.
 */
#include "host/runtime/wait_loop.hpp"

#include <chrono>
#include <mutex>
#include <thread>
#include <utility>

#include "host/controls.hpp"
#include "host/runtime/Mailbox.hpp"

namespace vobs {
namespace {

constexpr std::chrono::milliseconds kPollingInterval{1};

std::mutex mutex;
// Shared, so that a plug-in outlives being replaced while it waits.
std::shared_ptr<BlockingOperation> registeredPlugin;

std::shared_ptr<BlockingOperation> currentPlugin() {
  const std::lock_guard lock(mutex);
  return registeredPlugin;
}

void processEvents() {
  if (host::detail::Mailbox* const mailbox = host::detail::ownMailbox()) {
    mailbox->serve(kPollingInterval);
  } else {
    std::this_thread::sleep_for(kPollingInterval);
  }
}

}  // namespace

void BlockingOperation::executeWaitLoop(TerminatingCondition& condition) {
  // A plug-in that calls this base version on itself gets the host's loop below instead of endless
  // recursion.
  if (const auto plugin = currentPlugin(); plugin && plugin.get() != this) return plugin->executeWaitLoop(condition);
  while (!condition.shouldTerminate()) processEvents();
}

void BlockingOperation::registerMethodPlugin(std::unique_ptr<BlockingOperation> plugin) {
  // Declared before the lock, so the old plug-in's reference is dropped after the mutex is
  // released, and its destructor may use these functions without a deadlock.
  std::shared_ptr<BlockingOperation> replacement = std::move(plugin);
  const std::lock_guard lock(mutex);
  registeredPlugin.swap(replacement);
}

}  // namespace vobs

void host::detail::forgetWaitLoopPlugin() { vobs::BlockingOperation::registerMethodPlugin(nullptr); }
