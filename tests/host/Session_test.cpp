/*
 * Checks the session object that plays the interpreter for the other host tests. While it lives,
 * its thread is the interpreter thread, and it holds the settings, registered functions, captured
 * output and planned failures. Its destruction restores the defaults, so tests can't influence one
 * another. Allocation counting and failure by number are checked here too.
 */
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/host.hpp"
#include "tests/support/arrays.hpp"

namespace {

using host::OwnedArray;
using testing::ElementsAre;

TEST(Session, MakesOnlyItsOwnThreadTheInterpreterThread) {
  {
    const host::Session session;
    EXPECT_THROW(host::Session(), std::logic_error);
    EXPECT_TRUE(utIsSignalThread());
    // The join has to come before the session ends, so that the other thread asks while a session
    // exists.
    std::thread([] { EXPECT_FALSE(utIsSignalThread()); }).join();
  }
  EXPECT_FALSE(utIsSignalThread());
}

TEST(Session, SettingsEndWithIt) {
  const int processors = services::threading::getNumComputationalThreads();
  {
    host::Session session;
    session.setThreadCounts(0, 1000);
    session.setUpdateTraversalThreading(false);
    session.setGraphicsContext(3);
    session.setFeature("Unregistered", 2);
    session.registerFunction("nothing", [](host::Outputs, host::Inputs) {});
    session.raiseInterrupt();
    // This failure and the interrupts are left armed on purpose: the checks after the block show
    // that they end with the session.
    session.failAllocation(1);
    session.raiseInterruptAtAllocation(1);
    session.setObjectClass(vxClassID::Char);
    EXPECT_EQ(services::threading::getNumComputationalThreads(), 0);
    EXPECT_EQ(services::threading::getMaxNumComputationalThreads(), 1000);
    EXPECT_FALSE(GraphicsState::isUpdateTraversalThreadingSupported());
    EXPECT_EQ(graphics_util::getContextIndex(), 3U);
    EXPECT_EQ(svIsFeatureEnabled("Unregistered"), 2);
  }
  EXPECT_EQ(services::threading::getNumComputationalThreads(), processors);
  EXPECT_EQ(services::threading::getMaxNumComputationalThreads(), processors);
  EXPECT_TRUE(GraphicsState::isUpdateTraversalThreadingSupported());
  EXPECT_EQ(graphics_util::getContextIndex(), 0U);
  EXPECT_EQ(svIsFeatureEnabled("Unregistered"), 0);
  EXPECT_THROW(inCallFcn(0, nullptr, 0, nullptr, "nothing"), host::Error);
  EXPECT_FALSE(utIsInterruptPending());
  EXPECT_NE(host::UtPtr<void>(utMalloc(1)), nullptr);
  EXPECT_FALSE(utIsInterruptPending());
  const OwnedArray object(vxCreateNumericMatrix(1, 1, vxClassID::Object, vxComplexity::Real));
  EXPECT_EQ(object->_get_class_id_non_trivial(), vxClassID::Object);
}

TEST(Session, FeatureOwnerHearsEverySettingInEverySession) {
  // Both variables are static so that the callback can use them without a capture, which it needs
  // to convert to a plain function pointer.
  static std::vector<int> heard;
  heard.clear();
  // A registration lasts for the process, so a repeated run needs a name of its own.
  static std::string name = "Owned";
  name += '+';
  {
    host::Session session;
    session.setFeature(name, 5);
    svRegisterFeature(name.c_str(), 0, [](int) { heard.push_back(svIsFeatureEnabled(name.c_str())); });
    session.setFeature(name, 5);
  }
  host::Session().setFeature(name, 0);
  // The first 5 arrives on registration, since the value was set earlier; the second shows that an
  // unchanged value is reported again. The end of the first session is not heard.
  EXPECT_THAT(heard, ElementsAre(5, 5, 0));
}

TEST(Session, RegisteredFunctionGetsInputsAndHandsOverOutputs) {
  // Declared first and so destroyed last, after the session and the arrays have released what they
  // hold.
  const test_support::LeakCheck leakCheck;
  host::Session session;
  session.registerFunction("last", [](host::Outputs outputs, host::Inputs inputs) {
    // The output is stored before the exception, so the failing call leaves a finished array that
    // has to be released.
    outputs[0] = matrix::detail::do_deep_copy(inputs.back());
    if (inputs.size() < 2) throw std::invalid_argument("too few");
  });
  const OwnedArray a = host::createCharRow(u"a");
  const OwnedArray b = host::createCharRow(u"b");
  const vxArray_tag* const inputs[] = {a.get(), b.get()};
  // Both slots start with a known pointer, to show what a call overwrites: nothing when it throws,
  // and a null for an output the function didn't set.
  vxArray_tag* outputs[] = {a.get(), a.get()};

  EXPECT_THROW(inCallFcn(2, outputs, 1, inputs, "last"), std::invalid_argument);
  EXPECT_EQ(outputs[0], a.get());
  inCallFcn(2, outputs, 2, inputs, "last");
  EXPECT_EQ(host::textOf(OwnedArray(outputs[0]).get()), u"b");
  EXPECT_EQ(outputs[1], nullptr);
}

TEST(Session, CapturesConsoleTextAndWarningsFromAnyThread) {
  host::Session session;
  session.captureOutput();
  // Long enough to expose a small fixed formatting buffer.
  const std::string longText(5000, 'x');
  std::thread([] { utPrintf("%3d|%.1f|", 7, 2.5); }).join();
  utPrintf("%s", longText.c_str());
  EXPECT_EQ(session.takeConsoleOutput(), "  7|2.5|" + longText);
  EXPECT_EQ(session.takeConsoleOutput(), "");

  vxWarningMsgId(resource_core::makeMsgID<VORLAN::gui::handle::OutOfUniqueHandles>());
  EXPECT_THAT(session.takeWarnings(),
              ElementsAre(testing::FieldsAre("VORLAN:gui:handle:OutOfUniqueHandles", testing::HasSubstr(" "))));
}

TEST(Session, FailsOrInterruptsAtExactlyTheChosenAllocationAndCountsTheRest) {
  host::Session session;
  const std::size_t before = host::liveAllocationCount();
  // Counting starts at the next allocation and covers both the ut and the vx functions. The second
  // call returns null and disarms the failure, so the third succeeds.
  session.failAllocation(2);
  const host::UtPtr<void> first(utMalloc(1));
  EXPECT_TRUE(session.isAllocationFailurePending());
  EXPECT_EQ(utCalloc(1, 1), nullptr);
  EXPECT_FALSE(session.isAllocationFailurePending());
  const host::VxPtr<void> third(vxMalloc(1));
  EXPECT_EQ(host::liveAllocationCount(), before + 2);

  session.raiseInterruptAtAllocation(2);
  const host::UtPtr<void> fourth(utMalloc(1));
  EXPECT_FALSE(utIsInterruptPending());
  const host::UtPtr<void> fifth(utMalloc(1));
  // An interrupt, unlike a failure, lets its allocation succeed.
  EXPECT_TRUE(fifth && utIsInterruptPending());

  const std::size_t arraysBefore = host::liveArrayCount();
  const OwnedArray cells = test_support::makeCells({vxCreateString("a")});
  // The cell array and the string inside it count separately.
  EXPECT_EQ(host::liveArrayCount(), arraysBefore + 2);
}

}  // namespace
