#pragma once

#include <source_location>
#include <string_view>

#include "host/foundation/log.hpp"

namespace gui_objects {

using LayoutLogger = foundation::log::basic_diagnostic_logger<char>;

inline constexpr const char* kLayoutLoggerName = "graphics::layout::Axes";

/// Logs the signature of the function that it stands in on entry and on exit, and indents what is logged between.
/// An exit by exception is marked " [throw]". Switched off, it costs a test of the logger's mask.
class FunctionTraceScope {
 public:
  explicit FunctionTraceScope(LayoutLogger& logger,
                              std::source_location where = std::source_location::current()) noexcept {
    if (logger.accepts(foundation::log::Severity::ScopeEntry)) enter(logger, where.function_name());
  }
  ~FunctionTraceScope() {
    if (logger_) leave();
  }
  FunctionTraceScope(const FunctionTraceScope&) = delete;
  FunctionTraceScope& operator=(const FunctionTraceScope&) = delete;

 private:
  [[gnu::cold]] void enter(LayoutLogger& logger, const char* signature) noexcept;
  [[gnu::cold]] void leave() noexcept;

  LayoutLogger* logger_ = nullptr;  ///< Null while switched off.
  const char* signature_ = nullptr;
  int exceptionsAtEntry_ = 0;
};

[[gnu::cold]] void writeValueLine(const LayoutLogger& logger, std::string_view label, int value) noexcept;
[[gnu::cold]] void writeValueLine(const LayoutLogger& logger, std::string_view label, double value) noexcept;

/// Logs `label` and `value` as one debug record, if the logger wants those.
template <class Number>
void logValue(const LayoutLogger& logger, std::string_view label, Number value) noexcept {
  if (logger.accepts(foundation::log::Severity::Debug)) writeValueLine(logger, label, value);
}

}  // namespace gui_objects
