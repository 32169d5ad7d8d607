/*
 * Ties log calls to the lifetime of local objects, so that a line, an indentation or a scope's
 * exit is logged even when an exception leaves the scope.
 */
#include "gui/g_obj/diagnostics/log_scopes.hpp"

#include <utility>

#include "gui/g_obj/diagnostics/Logger.hpp"

namespace vqutils {

using foundation::log::Severity;

LogStream::~LogStream() { Logger::instance().log(channel_, std::move(stream_).str()); }

LogIndenter::LogIndenter(const std::string& channel, const std::string& entryText, const std::string& exitText)
    : channel_(channel), exitText_(exitText) {
  // Logged before the indent, as the exit text is after the undent, so both stand at the outer
  // level.
  if (!entryText.empty()) Logger::instance().log(channel_, entryText);
  Logger::instance().indent(channel_);
}

LogIndenter::~LogIndenter() {
  Logger::instance().undent(channel_);
  if (!exitText_.empty()) Logger::instance().log(channel_, exitText_);
}

LogScopeGuard::LogScopeGuard(foundation::log::basic_diagnostic_logger<char>& logger, std::string text)
    : logger_(&logger), text_(std::move(text)) {
  logger_->write(Severity::ScopeEntry, text_);
}

LogScopeGuard::~LogScopeGuard() { logger_->write(Severity::ScopeExit, text_); }

}  // namespace vqutils
