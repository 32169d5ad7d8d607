#include "gui/g_obj/tasks/blocking_wait.hpp"

#include <cstdlib>
#include <string>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gui/g_obj/callbacks/VCallback.hpp"
#include "gui/g_obj/callbacks/distributor_glue.hpp"
#include "gui/g_obj/diagnostics/Logger.hpp"
#include "host/Session.hpp"
#include "host/runtime/VirtualMachine.hpp"

namespace vqutils {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using VQBlockingOperation::waitOrThrow;

class BlockingWait : public testing::Test {
 protected:
  BlockingWait() {
    unsetenv("ZQE_INSTALL");
    Logger::instance().setHistoryEnabled("graphicsSyncCommand", true, 10, false);
  }
  ~BlockingWait() override {
    unsetenv("ZQE_INSTALL");
    Logger::instance().disable("graphicsSyncCommand");
  }

  static void expectLoggedEnding(const std::string& ending) {
    EXPECT_THAT(
        Logger::instance().history("graphicsSyncCommand"),
        ElementsAre(HasSubstr("\"paint: TerminatingCondition created\""), HasSubstr("\"paint: " + ending + '"')));
  }

  void waitFor(std::function<bool()> predicate, std::chrono::seconds timeout) {
    waitOrThrow(std::make_unique<VQTerminatingCondition>("paint", std::move(predicate), timeout), countError);
  }

  host::Session session;
  int errors = 0;
  std::function<void()> countError = [this] { ++errors; };
};

TEST_F(BlockingWait, ProcessesEventsUntilThePredicateIsTrue) {
  bool answered = false;
  session.registerFunction("answer", [&](host::Outputs, host::Inputs) { answered = true; });
  const VCallback answer("answer");
  const std::jthread renderer([&] { host::VirtualMachine().run([&] { answer.execute(nullptr, nullptr); }); });

  waitOrThrow("paint", [&] { return answered; }, countError);
  EXPECT_TRUE(answered);
  EXPECT_EQ(errors, 0);
  expectLoggedEnding("success");
}

TEST_F(BlockingWait, StallsOnceAWholeSecondHasPassedBeyondTheTimeout) {
  setenv("ZQE_INSTALL", "", 1);
  const auto start = std::chrono::steady_clock::now();
  try {
    waitFor([] { return false; }, 0s);
    FAIL();
  } catch (const TerminatingConditionException& stall) {
    const auto& error = dynamic_cast<const foundation::core::except::IMsgIDException&>(stall);
    EXPECT_EQ(error.GetID(), "VORLAN:graphics:stallTimeout");
    EXPECT_THAT(error.getMsgID().getArguments(),
                ElementsAre(testing::VariantWith<std::string>("paint"),
                            testing::VariantWith<std::string>(testing::MatchesRegex("[1-9][0-9]*"))));
  }
  EXPECT_GE(std::chrono::steady_clock::now() - start, 1s);
  EXPECT_EQ(errors, 1);
  expectLoggedEnding("stall");
}

TEST_F(BlockingWait, NeverStallsWithoutTheEnvironmentVariable) {
  int checks = 0;
  waitFor([&] { return ++checks == 3; }, -1s);
  EXPECT_EQ(checks, 3);
}

TEST_F(BlockingWait, EveryExceptionPassesThroughTheHandler) {
  struct Failing : VQTerminatingCondition {
    using VQTerminatingCondition::VQTerminatingCondition;
    void doThrowIfError() override { throw std::range_error("lost"); }
  };
  session.raiseInterrupt();
  EXPECT_THROW(waitOrThrow(std::make_unique<Failing>("paint", nullptr, 1s), countError), std::range_error);
  EXPECT_THROW(waitFor([] { return true; }, 1s), Zelquor::System::InterruptException);
  EXPECT_THROW(waitFor(nullptr, 1s), std::bad_function_call);
  EXPECT_THROW(waitOrThrow("paint", nullptr, nullptr), std::bad_function_call);
  EXPECT_EQ(errors, 3);
}

TEST_F(BlockingWait, TestingLoopLeavesEventsAlone) {
  VQBlockingOperation::test::enableTestingBlockingOperation();
  cmddistributor::runOnCmdDistributor(vrt::Factory::getCurrentLocalVRT(), [] {}, {}, {});
  int checks = 0;
  waitFor([&] { return ++checks == 3; }, 1s);
  EXPECT_EQ(checks, 3);
  EXPECT_EQ(session.processEvents(), 1U);
}

}  // namespace
}  // namespace vqutils
