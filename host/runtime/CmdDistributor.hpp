#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "host/export.hpp"
#include "host/runtime/requests.hpp"

namespace host::detail {
class Mailbox;
}

namespace cmddistributor {

/// Takes requests, from any thread, to the interpreter thread of one virtual machine, which runs them in order.
class GUI_HOST_API CmdDistributor {
 public:
  /// A request that is known but not yet submitted.
  struct RequestTracking;

  struct GUI_HOST_API RequestTrackingDeleter {
    void operator()(RequestTracking* tracking) const noexcept;
  };

  using TrackingHandle = std::unique_ptr<RequestTracking, RequestTrackingDeleter>;

  explicit CmdDistributor(std::shared_ptr<host::detail::Mailbox> mailbox) noexcept : mailbox_(std::move(mailbox)) {}

  /// Takes over `delegate` and claims it. With `serveWhileWaiting`, an interpreter thread that waits for the promise
  /// runs the requests of its own machine meanwhile. `onDone`, unless it is empty, is called once the promise is done.
  TrackingHandle track(const boost::shared_ptr<CmdRequest>& request, std::unique_ptr<PromiseDelegate> delegate,
                       const RunOptions& options, RequestID id, bool serveWhileWaiting, std::function<void()> onDone);

  /// Queues a tracked request, once. If the machine has ended, its promise gets a `RuntimeException` instead.
  void submit(RequestTracking& tracking, RequestID id, RunOptions options, int priority);

 private:
  std::shared_ptr<host::detail::Mailbox> mailbox_;
};

}  // namespace cmddistributor
