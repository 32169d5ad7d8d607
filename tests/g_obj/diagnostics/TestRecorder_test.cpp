#include "gui/g_obj/diagnostics/TestRecorder.hpp"

#include <ostream>
#include <type_traits>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace gui_objects::test {
namespace {

using testing::ElementsAre;

static_assert(!std::is_copy_constructible_v<TestRecorder>);

class Named final : public TestRecorder::TestUnit {
 public:
  explicit Named(std::string name) : name_(std::move(name)) {}

  bool compare(TestUnit* other, std::ostream& message) override {
    message << "was " << name_;
    return other->getName() == name_;
  }
  std::string getName() override { return name_; }

 private:
  std::string name_;
};

std::vector<std::string> errors;
std::vector<std::string> logged;

class Recorder : public testing::Test {
 protected:
  Recorder() {
    errors.clear();
    logged.clear();
  }

  static void keepLogged(const char* text) { logged.emplace_back(text); }
  bool handle(const char* name) { return recorder.handle(std::make_unique<Named>(name)); }

  TestRecorder recorder{[](const char* text) { errors.emplace_back(text); }};
};

TEST_F(Recorder, ComparesInOrderAndReportsMismatches) {
  recorder.setLogFunction(keepLogged);
  recorder.record();
  EXPECT_FALSE(handle("a") || handle("b"));
  recorder.verify();
  EXPECT_TRUE(handle("a") && handle("c"));
  recorder.finish();
  EXPECT_THAT(logged,
              ElementsAre("TestRecorder::handle(a):VERIFY\n  was a", "TestRecorder::handle(c):VERIFY\n  was b"));
  EXPECT_THAT(errors, ElementsAre(logged.back()));
}

TEST_F(Recorder, MisuseIsReportedAndChangesNothing) {
  recorder.finish();
  recorder.record();
  recorder.record();
  EXPECT_FALSE(recorder.handle(nullptr));
  handle("a");
  recorder.verify();
  recorder.verify();
  recorder.finish();
  EXPECT_TRUE(handle("a"));
  EXPECT_FALSE(handle("b"));
  recorder.finish();
  EXPECT_FALSE(handle("c"));
  EXPECT_THAT(errors,
              ElementsAre("TestRecorder::finish() - NOT in VERIFY state", "TestRecorder::record() - NOT in START state",
                          "TestRecorder::handle(NULL): RECORD", "TestRecorder::verify() - NOT in RECORD state",
                          "TestRecorder::finish() - mismatch in the number of test units recorded and verified",
                          "TestRecorder::handle(b):VERIFY\n   - there are no test units to verify",
                          "TestRecorder::handle(c):other\n  - invalid state (neither RECORD nor VERIFY state)"));
}

TEST_F(Recorder, MismatchIsStillLoggedWithoutAnErrorFunction) {
  TestRecorder silent(nullptr);
  silent.setLogFunction(keepLogged);
  silent.record();
  silent.handle(std::make_unique<Named>("a"));
  silent.verify();
  silent.handle(std::make_unique<Named>("b"));
  EXPECT_EQ(logged.size(), 1U);
}

}  // namespace
}  // namespace gui_objects::test
