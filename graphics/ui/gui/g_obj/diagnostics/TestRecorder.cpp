/*
 * Runs a small state machine around a queue of units: recording appends to the back, and verifying
 * takes one from the front for each unit handed in, so the two passes are matched by position, not
 * by name. A call in the wrong state is reported and leaves both state and queue alone. Texts
 * leave through plain function pointers, which may be null.
 */
#include "gui/g_obj/diagnostics/TestRecorder.hpp"

#include <sstream>
#include <utility>

namespace gui_objects::test {

TestRecorder::~TestRecorder() { releaseUnits(); }

void TestRecorder::record() { advance(State::Start, State::Record, "TestRecorder::record() - NOT in START state"); }

void TestRecorder::verify() { advance(State::Record, State::Verify, "TestRecorder::verify() - NOT in RECORD state"); }

void TestRecorder::finish() {
  // Units left over keep the state at VERIFY, so the missing ones can still be handed in.
  if (state_ == State::Verify && !units_.empty()) {
    reportError("TestRecorder::finish() - mismatch in the number of test units recorded and verified");
  } else {
    advance(State::Verify, State::Finished, "TestRecorder::finish() - NOT in VERIFY state");
  }
}

bool TestRecorder::handle(std::unique_ptr<TestUnit> unit) {
  if (!unit) {
    reportError(std::string("TestRecorder::handle(NULL): ") + getStateName());
    return false;
  }
  // Built before the unit is moved into the queue, as its name is needed.
  const std::string heading = "TestRecorder::handle(" + unit->getName() + "):" + getStateName() + "\n  ";
  if (state_ == State::Verify) return verifyNext(*unit, heading);

  if (state_ == State::Record) {
    units_.push_back(std::move(unit));
  } else {
    reportError(heading + "- invalid state (neither RECORD nor VERIFY state)");
  }
  return false;
}

void TestRecorder::advance(State from, State to, const char* complaint) {
  if (state_ == from) {
    state_ = to;
  } else {
    reportError(complaint);
  }
}

bool TestRecorder::verifyNext(TestUnit& unit, const std::string& heading) {
  if (units_.empty()) {
    reportError(heading + " - there are no test units to verify");
    return false;
  }
  // Taken out before the comparison, so that a mismatch uses up its unit too and the next one
  // meets its own counterpart.
  const std::unique_ptr<TestUnit> recorded = std::move(units_.front());
  units_.pop_front();

  std::ostringstream message;
  message << heading;
  if (!recorded->compare(&unit, message)) reportError(message.str());
  if (logFunction_) logFunction_(message.str().c_str());
  return true;
}

const char* TestRecorder::getStateName() const noexcept {
  if (state_ == State::Record) return "RECORD";
  return state_ == State::Verify ? "VERIFY" : "other";
}

void TestRecorder::reportError(const std::string& text) const {
  if (errorFunction_) errorFunction_(text.c_str());
}

/// The oldest first, which the queue's own destructor does not promise.
void TestRecorder::releaseUnits() noexcept {
  while (!units_.empty()) units_.pop_front();
}

}  // namespace gui_objects::test
