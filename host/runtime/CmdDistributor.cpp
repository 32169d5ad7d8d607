#include "host/runtime/CmdDistributor.hpp"

#include <string>

#include <boost/exception_ptr.hpp>

#include "host/runtime/Mailbox.hpp"

namespace cmddistributor {

struct CmdDistributor::RequestTracking {
  boost::shared_ptr<IIP> payload;
  std::shared_ptr<PromiseDelegate> delegate;

  void execute() const {
    try {
      delegate->setResult(payload->execute());
    } catch (...) {
      delegate->setException(boost::current_exception());
    }
  }

  void refuse() const {
    const std::string reason =
        "The virtual machine ended before it could run the " + payload->getName() + " of " + payload->getSourceTag();
    delegate->setException(RuntimeException(ExecutionStatus::NotRun, reason).toExceptionPtr());
  }
};

void CmdDistributor::RequestTrackingDeleter::operator()(RequestTracking* tracking) const noexcept { delete tracking; }

CmdDistributor::TrackingHandle CmdDistributor::track(const boost::shared_ptr<CmdRequest>& request,
                                                     std::unique_ptr<PromiseDelegate> delegate, const RunOptions&,
                                                     RequestID, bool serveWhileWaiting, std::function<void()> onDone) {
  const auto done = std::make_shared<host::detail::Flag>();
  delegate->setTask([done, onDone = std::move(onDone)] {
    done->raise();
    if (onDone) onDone();
  });
  if (serveWhileWaiting) delegate->setWaitCallback([done] { done->await(); });
  delegate->deliverPending();
  return TrackingHandle(new RequestTracking{request->getIIP(), std::move(delegate)});
}

void CmdDistributor::submit(RequestTracking& tracking, RequestID, RunOptions, int) {
  if (!mailbox_->post([tracking] { tracking.execute(); })) tracking.refuse();
}

}  // namespace cmddistributor
