#include "gui/g_obj/callbacks/error_services.hpp"

#include <utility>

#include <boost/signals2/signal.hpp>

#include "host/foundation/singletons.hpp"

namespace vq::callbackservices {
namespace {

using Zelquor::VException::VExceptionEnvelope;
using ErrorSignal = boost::signals2::signal<void(VExceptionEnvelope)>;

ErrorSignal& errorSignalInstance() {
  return foundation::usm::Singleton<ErrorSignal, foundation::usm::scope::Vrt>::instance();
}

}  // namespace

boost::signals2::connection ErrorLoggingService::connect(const slot_type& slot) {
  return errorSignalInstance().connect(slot);
}

void ErrorLoggingService::notify(const VExceptionEnvelope& envelope) { errorSignalInstance()(envelope); }

void ErrorLogger::start() {
  connection_ = ErrorLoggingService::connect([this](VExceptionEnvelope envelope) { log(std::move(envelope)); });
}

void ErrorLogger::stop() { connection_.disconnect(); }

void ErrorLogger::clear() { log_.clear(); }

std::vector<VExceptionEnvelope> ErrorLogger::getLog() { return log_; }

void ErrorLogger::log(VExceptionEnvelope envelope) { log_.push_back(std::move(envelope)); }

}  // namespace vq::callbackservices
