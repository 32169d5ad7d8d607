#include "host/runtime/Mailbox.hpp"

#include <condition_variable>
#include <utility>

namespace host::detail {
namespace {

// One pair serves all mailboxes and flags, because a thread waits for its mailbox and a flag at once.
std::mutex mutex;
std::condition_variable changed;

}  // namespace

void Flag::raise() {
  const std::lock_guard lock(mutex);
  raised_ = true;
  changed.notify_all();
}

void Flag::await() const {
  if (Mailbox* const mailbox = ownMailbox()) return mailbox->serveUntil(*this);
  std::unique_lock lock(mutex);
  changed.wait(lock, [&] { return raised_; });
}

bool Mailbox::post(Work work) {
  const std::lock_guard lock(mutex);
  if (closed_) return false;
  queue_.push_back(std::move(work));
  changed.notify_all();
  return true;
}

void Mailbox::close() {
  const std::lock_guard lock(mutex);
  closed_ = true;
}

std::size_t Mailbox::serve(std::chrono::milliseconds patience) {
  std::unique_lock lock(mutex);
  changed.wait_for(lock, patience, [&] { return !queue_.empty(); });
  // Work that posts more must not keep the caller here for ever.
  const std::size_t waiting = queue_.size();
  std::size_t served = 0;
  for (; served < waiting && !queue_.empty(); ++served) runFront(lock);
  return served;
}

void Mailbox::serveUntil(const Flag& flag) {
  std::unique_lock lock(mutex);
  while (true) {
    changed.wait(lock, [&] { return flag.raised_ || !queue_.empty(); });
    if (flag.raised_) return;
    runFront(lock);
  }
}

void Mailbox::runFront(std::unique_lock<std::mutex>& lock) {
  Work work = std::move(queue_.front());
  queue_.pop_front();
  lock.unlock();
  work();
  work = nullptr;
  lock.lock();
}

}  // namespace host::detail
