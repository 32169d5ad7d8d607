#pragma once

#include <sstream>
#include <string>

#include "gui/export.hpp"
#include "host/foundation/log.hpp"

namespace vqutils {

/// Gathers one line for a channel of the `Logger`, and logs it at the end of its scope.
class GUI_API LogStream {
 public:
  explicit LogStream(const std::string& channel) : channel_(channel) {}
  ~LogStream();

  std::ostringstream& log() noexcept { return stream_; }

 private:
  std::string channel_;
  std::ostringstream stream_;
};

/// Indents a channel of the `Logger` for a scope, between two lines. A line that is empty is left out.
class GUI_API LogIndenter {
 public:
  [[nodiscard]] LogIndenter(const std::string& channel, const std::string& entryText, const std::string& exitText);
  ~LogIndenter();

  /// A copy does not indent, but ends as its original does.
  LogIndenter(const LogIndenter&) = default;
  LogIndenter& operator=(const LogIndenter&) = default;

 private:
  std::string channel_;
  std::string exitText_;
};

/// Writes a text to one of the host's diagnostic loggers when a scope is entered, and again when it is left.
class GUI_API LogScopeGuard {
 public:
  [[nodiscard]] LogScopeGuard(foundation::log::basic_diagnostic_logger<char>& logger, std::string text);
  ~LogScopeGuard();

  /// A copy writes only at its end.
  LogScopeGuard(const LogScopeGuard&) = default;
  LogScopeGuard& operator=(const LogScopeGuard&) = default;

 private:
  foundation::log::basic_diagnostic_logger<char>* logger_;
  std::string text_;
};

}  // namespace vqutils
