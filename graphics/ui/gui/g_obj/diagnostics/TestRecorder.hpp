#pragma once

#include <deque>
#include <iosfwd>
#include <memory>
#include <string>

#include "gui/export.hpp"

namespace gui_objects::test {

/// Checks that two passes do the same: it keeps the units that it is handed in the first, and compares them in order
/// with those of the second. Call `record`, `verify` and `finish` in turn. Mismatches and misuse go to the error
/// function, and misuse changes nothing. It is not locked.
class GUI_API TestRecorder {
 public:
  /// A snapshot of something that can be observed.
  class GUI_API TestUnit {
   public:
    virtual ~TestUnit() = default;

    /// Whether this recorded unit matches `other`. It may add details to `message`.
    virtual bool compare(TestUnit* other, std::ostream& message) = 0;
    virtual std::string getName() = 0;
  };

  /// Null drops the texts.
  using TextFunction = void (*)(const char*);

  explicit TestRecorder(TextFunction errorFunction) : errorFunction_(errorFunction) {}
  ~TestRecorder();
  TestRecorder(const TestRecorder&) = delete;
  TestRecorder& operator=(const TestRecorder&) = delete;

  /// `logFunction` hears of every comparison, whatever its result.
  void setLogFunction(TextFunction logFunction) noexcept { logFunction_ = logFunction; }

  void record();
  void verify();
  /// Reports an error if recorded units are left.
  void finish();

  /// Records or verifies `unit`. True when it has been compared, whether or not it matched.
  bool handle(std::unique_ptr<TestUnit> unit);

 private:
  enum class State { Start, Record, Verify, Finished };

  void advance(State from, State to, const char* complaint);
  bool verifyNext(TestUnit& unit, const std::string& heading);
  const char* getStateName() const noexcept;
  void reportError(const std::string& text) const;
  void releaseUnits() noexcept;

  State state_ = State::Start;
  std::deque<std::unique_ptr<TestUnit>> units_;
  TextFunction errorFunction_;
  TextFunction logFunction_ = nullptr;
};

}  // namespace gui_objects::test
