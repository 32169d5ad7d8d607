#pragma once

#include <vector>

#include <boost/signals2/connection.hpp>
#include <boost/signals2/slot.hpp>

#include "gui/export.hpp"
#include "host/runtime/language_errors.hpp"

namespace vq::callbackservices {

/// Tells listeners of every error of a callback, before anything else is done with it. Each virtual machine has its own
/// listeners, so call it on an interpreter thread.
class GUI_API ErrorLoggingService {
 public:
  using slot_type = boost::signals2::slot<void(Zelquor::VException::VExceptionEnvelope)>;

  static boost::signals2::connection connect(const slot_type& slot);

  /// Gives each listener a copy, in the order in which they connected. What one throws goes to the caller.
  static void notify(const Zelquor::VException::VExceptionEnvelope& envelope);
};

/// Collects the errors of callbacks while it is started. It is not locked.
class GUI_API ErrorLogger {
 public:
  ErrorLogger() = default;
  virtual ~ErrorLogger() = default;
  ErrorLogger(const ErrorLogger&) = delete;
  ErrorLogger& operator=(const ErrorLogger&) = delete;

  /// Listens to the current machine, in place of whichever it listened to before.
  virtual void start();
  /// Keeps what has been collected.
  virtual void stop();
  virtual void clear();
  /// The oldest first.
  virtual std::vector<Zelquor::VException::VExceptionEnvelope> getLog();

 private:
  void log(Zelquor::VException::VExceptionEnvelope envelope);

  boost::signals2::scoped_connection connection_;
  std::vector<Zelquor::VException::VExceptionEnvelope> log_;
};

}  // namespace vq::callbackservices
