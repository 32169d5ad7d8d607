/*
 * Writes the layout log's records: function entry and exit, and labelled values. All go through
 * writeRecord, which swallows exceptions so that logging cannot disturb the layout.
 */
#include "gui/g_util/layout_log.hpp"

#include <exception>
#include <sstream>

namespace gui_objects {
namespace {

using foundation::log::Severity;

template <class... Pieces>
void writeRecord(const LayoutLogger& logger, Severity severity, const Pieces&... pieces) noexcept {
  try {
    std::ostringstream message;
    (message << ... << pieces);
    logger.write(severity, message.view());
  } catch (...) {  // NOLINT(bugprone-empty-catch): a lost diagnostic must not cost the layout.
  }
}

}  // namespace

void FunctionTraceScope::enter(LayoutLogger& logger, const char* signature) noexcept {
  logger_ = &logger;
  signature_ = signature;
  // Kept as a count because the scope may itself begin during unwinding; only a higher count at
  // exit means that this function is throwing.
  exceptionsAtEntry_ = std::uncaught_exceptions();
  writeRecord(logger, Severity::ScopeEntry, signature);
  logger.indent();
}

void FunctionTraceScope::leave() noexcept {
  // Undone before the exit record, so that it lines up with the entry record, which was written
  // before indenting.
  logger_->undent();
  const bool throwing = std::uncaught_exceptions() > exceptionsAtEntry_;
  writeRecord(*logger_, Severity::ScopeExit, signature_, throwing ? " [throw]" : "");
}

void writeValueLine(const LayoutLogger& logger, std::string_view label, int value) noexcept {
  writeRecord(logger, Severity::Debug, label, value);
}

void writeValueLine(const LayoutLogger& logger, std::string_view label, double value) noexcept {
  writeRecord(logger, Severity::Debug, label, value);
}

}  // namespace gui_objects
