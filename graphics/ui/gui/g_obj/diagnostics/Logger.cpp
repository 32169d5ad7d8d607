/*
 * Keeps a table of named channels and passes each logged line to the outputs that its channel has
 * switched on: a logger of the host, a bounded history in memory, or both. A channel's entry is
 * made when an output is first enabled and erased with the last one, so a failed look-up is how a
 * line for a silent channel gets dropped. One mutex guards the table and its entries for the whole
 * of each write, so both outputs see the lines in the same order.
 */
#include "gui/g_obj/diagnostics/Logger.hpp"

#include <cstdint>
#include <optional>
#include <utility>

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <boost/date_time/posix_time/time_formatters.hpp>

#include "host/foundation/json.hpp"
#include "host/foundation/log.hpp"

namespace vqutils {
namespace {

namespace admin = foundation::log::local::admin;

/// A diagnostic logger, and the rule in the host's filter that switches it on.
class LogLiveOutput {
 public:
  explicit LogLiveOutput(const std::string& loggerName) : rule_(loggerName + ".*=all"), logger_(loggerName) {
    const std::string filter = admin::get();
    if (filter.find(rule_) != std::string::npos) return;
    // The separator becomes part of the rule, so that removal takes it out too: with the filter
    // "a.*=all" and the logger "graphics::b", the rule is ";graphics::b.*=all" and the filter
    // becomes "a.*=all;graphics::b.*=all".
    if (!filter.empty()) rule_.insert(rule_.begin(), ';');
    admin::set(filter + rule_);
  }

  // Searches the filter afresh, since it may have been edited in the meantime. The destructor does
  // not do this, so call it before dropping the object.
  void removeRule() const {
    std::string filter = admin::get();
    const std::size_t start = filter.find(rule_);
    if (start != std::string::npos) admin::set(filter.erase(start, rule_.size()));
  }

  void write(const std::string& line) const {
    constexpr auto kSeverity = foundation::log::Severity::Info;
    // Checked first, so that a line the host would refuse costs no serialization.
    if (!logger_.accepts(kSeverity)) return;
    logger_.write(kSeverity, foundation::json::serialize({{"LogEntry", line}}),
                  foundation::log::Format::PreformattedJson);
  }

 private:
  std::string rule_;
  foundation::log::basic_diagnostic_logger<char> logger_;
};

/// Such as "2024-Mar-09 14:05:00.000250".
std::string timeStampOf(const boost::posix_time::ptime& time) {
  // Boost leaves out a fraction of zero.
  return to_simple_string(time) + (time.time_of_day().fractional_seconds() == 0 ? ".000000" : "");
}

class History {
 public:
  std::size_t maximum() const noexcept { return maximum_; }

  void configure(std::size_t maximum, bool collapseRepeats) noexcept {
    maximum_ = maximum;
    collapseRepeats_ = collapseRepeats;
    dropSurplus();
  }

  // With a maximum of 2 and collapsing on, the lines a, b, b, c leave b with a count of 2, then c:
  // the second b adds no entry, and c makes three, which pushes out a.
  void add(std::string line) {
    if (collapseRepeats_ && !entries_.empty() && entries_.back().line == line) {
      ++entries_.back().count;
    } else if (maximum_ != 0) {
      entries_.push_back({boost::posix_time::microsec_clock::local_time(), std::move(line), 1});
      dropSurplus();
    }
  }

  void clear() noexcept { entries_.clear(); }

  std::deque<std::string> toJson() const {
    std::deque<std::string> texts;
    for (const auto& [time, line, count] : entries_) {
      texts.push_back(foundation::json::serialize(
          {{"TimeStamp", timeStampOf(time)}, {"Count", std::to_string(count)}, {"Log", line}}));
    }
    return texts;
  }

 private:
  struct Entry {
    // When the first of the repeats came; later ones leave it alone.
    boost::posix_time::ptime time;
    std::string line;
    std::uint64_t count;
  };

  void dropSurplus() noexcept {
    while (entries_.size() > maximum_) entries_.pop_front();
  }

  std::deque<Entry> entries_;
  std::size_t maximum_ = 0;
  bool collapseRepeats_ = false;
};

// Made as the library loads, so that it outlasts the worker pool, whose tasks may still log while the process exits.
[[maybe_unused]] const Logger& kMadeEarly = Logger::instance();

}  // namespace

struct Logger::Log {
  std::optional<LogLiveOutput> liveOutput;
  std::optional<History> history;
  std::string indentUnit = "  ";
  std::uint64_t level = 0;

  // Indentation is applied with the unit of this moment, so a new unit also changes levels entered
  // earlier: at level 2, the unit "--" turns "x" into "----x".
  void write(const std::string& text) {
    std::string line;
    for (std::uint64_t i = 0; i < level; ++i) line += indentUnit;
    line += text;
    if (liveOutput) liveOutput->write(line);
    if (history) history->add(std::move(line));
  }
};

Logger::Logger() = default;

Logger::~Logger() = default;

Logger& Logger::instance() {
  static Logger logger;
  return logger;
}

// Flattened, because a line for a channel that is off costs little more than this look-up.
[[gnu::flatten]] inline Logger::Log* Logger::find(const std::string& channel) const {
  const auto entry = channels_.find(channel);
  return entry != channels_.end() ? entry->second.get() : nullptr;
}

Logger::Log& Logger::findOrCreate(const std::string& channel) {
  if (Log* const existing = find(channel)) return *existing;
  return *channels_.emplace(channel, std::make_unique<Log>()).first->second;
}

// Erasing destroys `log`, so callers must not use it, or a pointer to it, afterwards.
void Logger::removeIfSilent(const std::string& channel, const Log& log) {
  if (!log.liveOutput && !log.history) channels_.erase(channel);
}

// Takes no lock itself, because both setters do and the mutex is not recursive. Another thread may
// therefore see the channel with only one output on. A maximum of 0 leaves an existing history as
// it is.
void Logger::enable(const std::string& channel, std::size_t maxHistoryEntries, bool collapseRepeats) {
  if (maxHistoryEntries != 0) setHistoryEnabled(channel, true, maxHistoryEntries, collapseRepeats);
  setLiveOutputEnabled(channel, true);
}

void Logger::disable(const std::string& channel) {
  setHistoryEnabled(channel, false, 0, false);
  setLiveOutputEnabled(channel, false);
}

void Logger::setHistoryEnabled(const std::string& channel, bool enabled, std::size_t maxEntries, bool collapseRepeats) {
  const std::lock_guard lock(mutex_);
  if (enabled) {
    std::optional<History>& entries = findOrCreate(channel).history;
    (entries ? *entries : entries.emplace()).configure(maxEntries, collapseRepeats);
  } else if (Log* const log = find(channel)) {
    log->history.reset();
    removeIfSilent(channel, *log);
  }
}

void Logger::setLiveOutputEnabled(const std::string& channel, bool enabled) {
  const std::lock_guard lock(mutex_);
  if (enabled) {
    std::optional<LogLiveOutput>& output = findOrCreate(channel).liveOutput;
    if (!output) output.emplace("graphics::" + channel);
  } else if (Log* const log = find(channel); log && log->liveOutput) {
    // The rule's text lives in the output, so the filter must be edited before the reset.
    log->liveOutput->removeRule();
    log->liveOutput.reset();
    removeIfSilent(channel, *log);
  }
}

bool Logger::isHistoryEnabled(const std::string& channel) const {
  const std::lock_guard lock(mutex_);
  const Log* const log = find(channel);
  return log && log->history;
}

bool Logger::isLiveOutputEnabled(const std::string& channel) const {
  const std::lock_guard lock(mutex_);
  const Log* const log = find(channel);
  return log && log->liveOutput;
}

std::size_t Logger::getMaxHistoryEntries(const std::string& channel) const {
  const std::lock_guard lock(mutex_);
  const Log* const log = find(channel);
  return log && log->history ? log->history->maximum() : 0;
}

void Logger::clearHistory(const std::string& channel) {
  const std::lock_guard lock(mutex_);
  if (Log* const log = find(channel); log && log->history) log->history->clear();
}

std::deque<std::string> Logger::history(const std::string& channel) const {
  const std::lock_guard lock(mutex_);
  const Log* const log = find(channel);
  return log && log->history ? log->history->toJson() : std::deque<std::string>();
}

void Logger::indent(const std::string& channel) {
  const std::lock_guard lock(mutex_);
  if (Log* const log = find(channel)) ++log->level;
}

void Logger::undent(const std::string& channel) {
  const std::lock_guard lock(mutex_);
  // The level is unsigned, so going below 0 would wrap to a huge count. That can be asked for when
  // a channel is enabled inside a scope whose indent it missed.
  if (Log* const log = find(channel); log && log->level > 0) --log->level;
}

void Logger::setIndentString(const std::string& channel, const std::string& unit) {
  const std::lock_guard lock(mutex_);
  if (Log* const log = find(channel)) log->indentUnit = unit;
}

void Logger::log(const std::string& channel, const std::string& text) {
  // The mutex stays held while the host's logger writes, so nothing called from there may use this
  // class on the same thread.
  const std::lock_guard lock(mutex_);
  if (Log* const found = find(channel)) found->write(text);
}

}  // namespace vqutils
