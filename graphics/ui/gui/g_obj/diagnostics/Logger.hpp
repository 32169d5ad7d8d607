#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "gui/export.hpp"

namespace vqutils {

/// The diagnostic channels of the process, by name. A channel can send its lines to the host's diagnostic log as they
/// come (live output), and can keep the latest (history). It exists, with its indentation, only while it does one of
/// these, and operations on any other name do nothing. Any thread may use it.
class GUI_API Logger {
 public:
  static Logger& instance();

  Logger(const Logger&) = delete;
  Logger& operator=(const Logger&) = delete;

  /// Turns on live output and, unless `maxHistoryEntries` is 0, the history.
  void enable(const std::string& channel, std::size_t maxHistoryEntries, bool collapseRepeats);
  void disable(const std::string& channel);

  /// A lower maximum drops the oldest entries at once. With `collapseRepeats`, a line that equals the newest entry only
  /// raises its count.
  void setHistoryEnabled(const std::string& channel, bool enabled, std::size_t maxEntries, bool collapseRepeats);
  /// Live lines go to the diagnostic logger "graphics::" + `channel`, for which this edits the host's filter.
  void setLiveOutputEnabled(const std::string& channel, bool enabled);

  bool isHistoryEnabled(const std::string& channel) const;
  bool isLiveOutputEnabled(const std::string& channel) const;
  /// 0 without a history.
  std::size_t getMaxHistoryEntries(const std::string& channel) const;

  void clearHistory(const std::string& channel);
  /// The entries, the oldest first, each a JSON object with the strings "TimeStamp", "Count" and "Log".
  std::deque<std::string> history(const std::string& channel) const;

  void indent(const std::string& channel);
  /// Stops at no indentation.
  void undent(const std::string& channel);
  /// What one level of indentation puts before a line; two blanks at first.
  void setIndentString(const std::string& channel, const std::string& unit);

  void log(const std::string& channel, const std::string& text);

 private:
  struct Log;

  Logger();
  ~Logger();

  /// These three need the mutex held.
  Log* find(const std::string& channel) const;
  Log& findOrCreate(const std::string& channel);
  void removeIfSilent(const std::string& channel, const Log& log);

  mutable std::mutex mutex_;
  std::unordered_map<std::string, std::unique_ptr<Log>> channels_;
};

}  // namespace vqutils
