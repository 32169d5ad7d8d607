#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "host/export.hpp"

namespace foundation::log {

/// The bits of a logger's mask.
enum class Severity : unsigned { Debug = 1, Info = 8, Warning = 16, ScopeEntry = 32, ScopeExit = 64 };

/// `PreformattedJson` gives a record the attribute "IsPreformattedJson".
enum class Format { Text, PreformattedJson };

/// What a logger wrote.
struct Record {
  std::string logger;
  Severity severity;
  int indent;
  Format format;
  std::string message;
};

template <class Char>
class basic_diagnostic_logger;

/// A named source of diagnostics, silent until the administration's filter names it. Any thread may use it, and
/// several may have one name. Records go through Boost.Log to the standard error stream.
template <>
class GUI_HOST_API basic_diagnostic_logger<char> {
 public:
  explicit basic_diagnostic_logger(std::string name);
  ~basic_diagnostic_logger();
  basic_diagnostic_logger(const basic_diagnostic_logger&) = delete;
  basic_diagnostic_logger& operator=(const basic_diagnostic_logger&) = delete;

  /// Ask this before building a message.
  bool accepts(Severity severity) const noexcept {
    return (mask_.load(std::memory_order_relaxed) & static_cast<unsigned>(severity)) != 0;
  }

  /// Writes one record, if the logger accepts its severity and the logging core is enabled.
  void write(Severity severity, std::string_view message, Format format = Format::Text) const;

  /// Change the depth at which later records stand.
  void indent() noexcept { ++indent_; }
  void undent() noexcept { --indent_; }

 private:
  friend class Administration;

  std::string name_;
  std::atomic<unsigned> mask_ = 0;
  std::atomic<int> indent_ = 0;
};

/// The filter that switches loggers on: rules of the form `name=severities`, separated by ";". A name that ends in
/// ".*" stands for all that begin so, and the severities are "all" or a decimal mask. A logger accepts what any of
/// its rules allows, and a malformed rule allows nothing. For example:
/// "graphics::layout.*=all;gui_objects::taskqueue=16".
namespace local::admin {

GUI_HOST_API std::string get();
GUI_HOST_API void set(std::string filter);

}  // namespace local::admin

}  // namespace foundation::log
