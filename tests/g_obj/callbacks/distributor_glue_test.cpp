#include "gui/g_obj/callbacks/distributor_glue.hpp"

#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/Session.hpp"
#include "host/runtime/VirtualMachine.hpp"

namespace cmddistributor {
namespace {

using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;
using MachinePtr = std::shared_ptr<vrt::VRT>;

struct Unlisted {};

MachinePtr machineOf(host::VirtualMachine& machine) {
  MachinePtr inside;
  machine.run([&] { inside = vrt::Factory::getCurrentLocalVRT(); });
  return inside;
}

template <class Functor>
vrt::Future<void> post(const MachinePtr& machine, Functor functor) {
  return runOnCmdDistributor(machine, functor, {}, vrt::detail::createID());
}

TEST(DistributorGlue, PostedWorkWaitsForItsMachineAndRunsInOrder) {
  std::vector<int> ran;
  {
    host::Session session;
    const MachinePtr own = vrt::Factory::getCurrentLocalVRT();
    post(own, [&] { ran.push_back(1); });
    std::thread([&] { post(vrt::Factory::getCurrentLocalVRT(), [&] { ran.push_back(2); }); }).join();
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(session.processEvents(), 2U);

    post(own, [&] { ran.push_back(3); }).get();
    post(own, [&] { ran.push_back(4); });
    EXPECT_EQ(ran.size(), 3U);
  }
  EXPECT_THAT(ran, testing::ElementsAre(1, 2, 3, 4));
}

TEST(DistributorGlue, AnswerOrExceptionComesBackFromTheOtherThread) {
  const host::Session session;
  host::VirtualMachine second;
  const MachinePtr other = machineOf(second);
  const auto caller = std::this_thread::get_id();

  EXPECT_TRUE(synchronousFunctorEvalDefaultStreams(other, [&] { return std::this_thread::get_id() != caller; }));
  EXPECT_FALSE(synchronousFunctorEvalDefaultStreams(other, [] { return false; }));
  EXPECT_THROW(synchronousFunctorEvalDefaultStreams(other, []() -> bool { throw Unlisted(); }), Unlisted);
  EXPECT_THROW(post(other, [] { vxErrMsg(host::Error::kOutOfMemory); }).get(), host::Error);
}

TEST(DistributorGlue, MachinesThatCallEachOtherDoNotDeadlock) {
  const host::Session session;
  host::VirtualMachine second;
  const MachinePtr machines[] = {vrt::Factory::getCurrentLocalVRT(), machineOf(second)};
  std::function<bool(int)> bounce = [&](int left) {
    EXPECT_EQ(vrt::Factory::getCurrentLocalVRT(), machines[left % 2]);
    return left == 0 || synchronousFunctorEvalDefaultStreams(machines[1 - left % 2], [&] { return bounce(left - 1); });
  };
  EXPECT_TRUE(bounce(10));
}

TEST(DistributorGlue, MachineWithoutDistributorFailsOnlyThoseWhoWaitFromOutside) {
  const host::Session session;
  host::VirtualMachine second;
  const MachinePtr other = machineOf(second);
  second.removeDistributor();

  post(other, [] { FAIL(); });
  post(nullptr, [] { FAIL(); });
  second.run([&] { EXPECT_TRUE(synchronousFunctorEvalDefaultStreams(other, [] { return true; })); });
  EXPECT_THAT([&] { synchronousFunctorEvalDefaultStreams(other, [] { return true; }); },
              testing::Throws<RuntimeException>(testing::AllOf(
                  testing::Property(&RuntimeException::what, StrEq("No CmdDistributor available")),
                  testing::Property(&RuntimeException::getExecutionStatus, static_cast<ExecutionStatus>(2)))));
}

TEST(DistributorGlue, MachineThatHasEndedRefusesInsteadOfHanging) {
  const host::Session session;
  MachinePtr ended;
  {
    host::VirtualMachine second;
    ended = machineOf(second);
  }
  EXPECT_THAT([&] { post(ended, [] {}).get(); }, ThrowsMessage<RuntimeException>(HasSubstr("g_obj/w_method")));
  EXPECT_THAT([&] { synchronousFunctorEvalDefaultStreams(ended, [] { return true; }); },
              ThrowsMessage<RuntimeException>(HasSubstr("packaged_task of g_obj/VCallback")));
}

TEST(DistributorGlue, RejectsWhatCannotRun) {
  host::Session session;
  const MachinePtr own = vrt::Factory::getCurrentLocalVRT();
  const auto submit = [&](const boost::shared_ptr<FcnCmdRequest<bool>>& request) {
    submitCmdRequest(*own->getCmdDistributor(), request, {}, {});
  };
  EXPECT_THAT([&] { dispatchToCmdDistributor(own, {}, {}, {}); },
              ThrowsMessage<std::runtime_error>(StrEq("got passed an uninitialized std function ")));
  EXPECT_THAT([] { makePackagedTaskIIP<bool>({}, Sink::Output, Sink::Error, "", ""); },
              ThrowsMessage<std::invalid_argument>(StrEq("func cannot be empty.")));
  EXPECT_THAT([&] { submit(nullptr); }, ThrowsMessage<std::invalid_argument>(StrEq("request cannot be null.")));
  EXPECT_THAT([&] { submit(makeFcnCmdRequest<bool>(Sink::Output, Sink::Error, {})); },
              ThrowsMessage<std::invalid_argument>(StrEq("request must contain an IIP.")));
  EXPECT_EQ(session.processEvents(), 0U);
}

class PromiseDelegateTest : public testing::Test {
 protected:
  static std::unique_ptr<IIPResult> failedResult() { return std::make_unique<IIPResult>(ExecutionStatus::Failed); }

  std::optional<PromiseDelegateT<bool>> delegate{[](IIPResult&) { return true; }};
  boost::BOOST_THREAD_FUTURE<bool> future = delegate->getFuture();
};

TEST_F(PromiseDelegateTest, HoldsAResultUntilItIsClaimed) {
  EXPECT_FALSE(delegate->setResult(failedResult()));
  EXPECT_FALSE(future.is_ready() || delegate->isPromiseDone());
  EXPECT_EQ(delegate->deliverPending(), ExecutionStatus::Failed);
  EXPECT_TRUE(future.get() && delegate->isPromiseDone());
  EXPECT_EQ(delegate->deliverPending(), std::nullopt);
}

TEST_F(PromiseDelegateTest, PassesAResultOnAtOnceWhenClaimed) {
  EXPECT_EQ(delegate->deliverPending(), std::nullopt);
  const std::jthread distributor([&] { EXPECT_TRUE(delegate->setResult(failedResult())); });
  delegate->waitTillReady();
  EXPECT_TRUE(future.has_value());
}

TEST_F(PromiseDelegateTest, HeldRuntimeExceptionGivesItsStatus) {
  EXPECT_FALSE(delegate->setException(RuntimeException(ExecutionStatus::NotRun, "").toExceptionPtr()));
  EXPECT_EQ(delegate->deliverPending(), ExecutionStatus::NotRun);
  EXPECT_THROW(future.get(), RuntimeException);
}

TEST_F(PromiseDelegateTest, AnyOtherHeldExceptionIsDeliveredAndThrown) {
  delegate->setException(boost::copy_exception(Unlisted()));
  EXPECT_THROW(delegate->deliverPending(), Unlisted);
  EXPECT_THROW(future.get(), Unlisted);
}

TEST_F(PromiseDelegateTest, ReleasedPromiseIsNeitherKeptNorBroken) {
  delegate->releasePromise();
  EXPECT_TRUE(delegate->isPromiseDone());
  delegate.reset();
  EXPECT_FALSE(future.is_ready());
}

TEST_F(PromiseDelegateTest, MissingResultIsFatal) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  delegate->deliverPending();
  EXPECT_DEATH(delegate->setResult(nullptr), "\"result\"");
}

}  // namespace
}  // namespace cmddistributor
