#include "host/foundation/log.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include <boost/log/attributes/attribute_set.hpp>
#include <boost/log/attributes/constant.hpp>
#include <boost/log/attributes/value_extraction.hpp>
#include <boost/log/core.hpp>
#include <boost/log/sinks/sink.hpp>
#include <boost/smart_ptr/make_shared_object.hpp>

#include "host/controls.hpp"

host::detail::Capture<foundation::log::Record> host::detail::logCapture;

namespace foundation::log {
namespace {

using Logger = basic_diagnostic_logger<char>;

bool matches(std::string_view pattern, std::string_view name) {
  constexpr std::string_view kAnyEnding = ".*";
  if (!pattern.ends_with(kAnyEnding)) return name == pattern;
  pattern.remove_suffix(kAnyEnding.size());
  return name.starts_with(pattern);
}

unsigned parseMask(std::string_view severities) {
  if (severities == "all") return ~0U;
  unsigned mask = 0;
  const char* const end = std::to_address(severities.end());
  return std::from_chars(std::to_address(severities.begin()), end, mask).ptr == end ? mask : 0;
}

unsigned maskFor(std::string_view name, std::string_view filter) {
  unsigned mask = 0;
  while (!filter.empty()) {
    const std::string_view rule = filter.substr(0, filter.find(';'));
    filter.remove_prefix(std::min(rule.size() + 1, filter.size()));
    const std::size_t equals = rule.rfind('=');
    if (equals != std::string_view::npos && matches(rule.substr(0, equals), name)) {
      mask |= parseMask(rule.substr(equals + 1));
    }
  }
  return mask;
}

// Made when the host loads, so that Boost.Log outlives the workers that still log while the process exits.
const boost::log::core_ptr core = boost::log::core::get();
const boost::log::attribute_name kLogger = "DiagnosticLogger";
const boost::log::attribute_name kSeverity = "DiagnosticSeverity";
const boost::log::attribute_name kIndent = "Indent";
const boost::log::attribute_name kIsPreformattedJson = "IsPreformattedJson";
const boost::log::attribute_name kMessage = "Message";

/// Prints or captures the records of diagnostic loggers, and leaves alone those of a program's own loggers.
class Sink final : public boost::log::sinks::sink {
 public:
  Sink() : sink(/*cross_thread=*/false) {}

  bool will_consume(const boost::log::attribute_value_set& values) override { return values.count(kLogger) != 0; }

  void consume(const boost::log::record_view& view) override {
    using boost::log::extract_or_throw;
    const bool isJson = view.attribute_values().count(kIsPreformattedJson) != 0;
    const Record record{.logger = extract_or_throw<std::string>(kLogger, view),
                        .severity = static_cast<Severity>(extract_or_throw<unsigned>(kSeverity, view)),
                        .indent = extract_or_throw<int>(kIndent, view),
                        .format = isJson ? Format::PreformattedJson : Format::Text,
                        .message = extract_or_throw<std::string>(kMessage, view)};
    if (host::detail::logCapture.keep(record)) return;
    std::fprintf(stderr, "[%s] %*s%s\n", record.logger.c_str(), 2 * record.indent, "", record.message.c_str());
  }

  void flush() override { std::fflush(stderr); }
};

/// The way into the logging core. The sink joins the core with the first record, so that a program that switches no
/// logger on keeps Boost.Log as it was.
class Outlet {
 public:
  ~Outlet() {
    if (sink_) core->remove_sink(sink_);
  }

  void push(const boost::log::attribute_set& attributes) {
    const std::lock_guard lock(mutex_);
    if (!sink_) {
      sink_ = boost::make_shared<Sink>();
      core->add_sink(sink_);
    }
    if (boost::log::record record = core->open_record(attributes)) core->push_record(std::move(record));
  }

 private:
  std::mutex mutex_;
  boost::shared_ptr<Sink> sink_;
} outlet;

}  // namespace

/// Keeps the mask of every logger in step with the filter.
class Administration {
 public:
  void add(Logger& logger) {
    const std::lock_guard lock(mutex_);
    loggers_.push_back(&logger);
    logger.mask_ = maskFor(logger.name_, filter_);
  }

  void remove(Logger& logger) {
    const std::lock_guard lock(mutex_);
    std::erase(loggers_, &logger);
  }

  std::string filter() {
    const std::lock_guard lock(mutex_);
    return filter_;
  }

  void setFilter(std::string filter) {
    const std::lock_guard lock(mutex_);
    filter_ = std::move(filter);
    for (Logger* logger : loggers_) logger->mask_ = maskFor(logger->name_, filter_);
  }

 private:
  std::mutex mutex_;
  std::string filter_;
  std::vector<Logger*> loggers_;
};

namespace {

Administration administration;

}  // namespace

basic_diagnostic_logger<char>::basic_diagnostic_logger(std::string name) : name_(std::move(name)) {
  administration.add(*this);
}

basic_diagnostic_logger<char>::~basic_diagnostic_logger() { administration.remove(*this); }

void basic_diagnostic_logger<char>::write(Severity severity, std::string_view message, Format format) const {
  using boost::log::attributes::make_constant;
  if (!accepts(severity)) return;
  boost::log::attribute_set attributes;
  attributes.insert(kLogger, make_constant(name_));
  attributes.insert(kSeverity, make_constant(static_cast<unsigned>(severity)));
  attributes.insert(kIndent, make_constant(indent_.load()));
  attributes.insert(kMessage, make_constant(std::string(message)));
  if (format == Format::PreformattedJson) attributes.insert(kIsPreformattedJson, make_constant(true));
  outlet.push(attributes);
}

std::string local::admin::get() { return administration.filter(); }

void local::admin::set(std::string filter) { administration.setFilter(std::move(filter)); }

}  // namespace foundation::log
