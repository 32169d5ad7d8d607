#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace host::detail {

/// Lets one thread tell others that something has happened.
class Flag {
 public:
  void raise();
  /// Waits until it is raised. An interpreter thread serves its own mailbox meanwhile, so that two machines that call
  /// each other both get on.
  void await() const;

 private:
  friend class Mailbox;
  bool raised_ = false;
};

/// The work that waits for one interpreter thread. Any thread may post, and only that one serves.
class Mailbox {
 public:
  /// Must not throw.
  using Work = std::function<void()>;

  /// False once the mailbox is closed.
  bool post(Work work);
  /// Refuses further work. What was posted can still be served.
  void close();

  /// Runs the work that is there, after waiting up to `patience` for some, and returns how much it ran.
  std::size_t serve(std::chrono::milliseconds patience = {});
  void serveUntil(const Flag& flag);

 private:
  void runFront(std::unique_lock<std::mutex>& lock);

  std::deque<Work> queue_;
  bool closed_ = false;
};

/// That of the machine whose interpreter thread the caller is, or null.
Mailbox* ownMailbox() noexcept;

}  // namespace host::detail
