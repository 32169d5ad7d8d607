#include "gui/g_obj/tasks/asynctask.hpp"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <latch>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gui/g_obj/diagnostics/Logger.hpp"
#include "gui/g_obj/tasks/asyncdataprovider.hpp"
#include "host/foundation/singletons.hpp"
#include "host/runtime/settings.hpp"
#include "tests/support/arrays.hpp"

namespace gui_objects::asynctask {
namespace {

using host::OwnedArray;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr bool kBackground = true;
constexpr bool kInline = false;

std::unique_ptr<Task> taskOf(bool inBackground, std::function<OwnedArray()> body) {
  struct FunctionTask final : Task {
    OwnedArray execute() override { return function(); }
    bool canRunInBackground() override { return background; }
    std::function<OwnedArray()> function;
    bool background = false;
  };
  auto task = std::make_unique<FunctionTask>();
  task->function = std::move(body);
  task->background = inBackground;
  return task;
}

OwnedArray scalar(double value) { return test_support::makeArray({1, 1}, {value}); }
double& valueOf(const OwnedArray& array) { return *static_cast<double*>(vxGetData(array.get())); }

class AsyncTask : public testing::Test {
 protected:
  AsyncTask() {
    session.setThreadCounts(3, 3);
    session.captureOutput();
    foundation::log::local::admin::set("gui_objects::taskqueue=16");
  }
  ~AsyncTask() override { foundation::log::local::admin::set(""); }

  /// A task that is held up on a worker until `finishTasks`.
  std::unique_ptr<Task> heldTask(const std::function<OwnedArray()>& body) {
    return taskOf(kBackground, [this, body] {
      gate.wait();
      return body();
    });
  }

  /// Ends the pool, and so waits for all that its workers do.
  void finishTasks() {
    gate.count_down();
    foundation::usm::scope::Process::context()->clear();
  }

  void expectLogged(const char* text) {
    EXPECT_THAT(session.takeLogRecords(),
                ElementsAre(testing::FieldsAre("gui_objects::taskqueue", foundation::log::Severity::Warning, 0,
                                               foundation::log::Format::Text,
                                               AllOf(testing::StartsWith("Exception caught: "), HasSubstr(text)))));
  }

  test_support::LeakCheck leakCheck;
  std::latch gate{1};
  host::Session session;
};

TEST_F(AsyncTask, GoesToThePoolOnlyWhenTaskAndHostAllowIt) {
  const struct {
    bool taskAllows;
    bool traversalAllows;
    int maximumThreads;
    bool onWorker;
  } cases[] = {{true, true, 3, true}, {false, true, 3, false}, {true, false, 3, false}, {true, true, 2, false}};
  const auto caller = std::this_thread::get_id();
  for (const auto& c : cases) {
    session.setUpdateTraversalThreading(c.traversalAllows);
    session.setThreadCounts(1, c.maximumThreads);
    const auto future = run(taskOf(c.taskAllows, [&] { return scalar(std::this_thread::get_id() != caller); }));
    EXPECT_EQ(valueOf(future->get()), c.onWorker) << &c - cases;
  }
}

TEST_F(AsyncTask, ReadyFunctionsRunInOrderEvenAfterOneThrows) {
  std::vector<OwnedArray> received;
  std::vector<int> order;
  const auto future = run(heldTask([] { return scalar(5); }));
  for (const int i : {1, 2, 3}) {
    future->whenReady([&, i](OwnedArray array) {
      order.push_back(i);
      received.push_back(std::move(array));
      if (i == 1) throw std::runtime_error("first");
    });
  }
  EXPECT_TRUE(order.empty());
  finishTasks();
  EXPECT_THAT(order, ElementsAre(1, 2, 3));
  for (const OwnedArray& array : received) EXPECT_EQ(valueOf(array), 5);
  expectLogged("first");
}

TEST_F(AsyncTask, ReadyFunctionMayUseItsOwnFuture) {
  int calls = 0;
  const auto future = run(heldTask([] { return nullptr; }));
  const auto reenter = [&](OwnedArray) {
    EXPECT_EQ(future->get(), nullptr);
    future->whenReady([&](OwnedArray array) { calls += array == nullptr; });
  };
  future->whenReady(reenter);
  finishTasks();
  future->whenReady(reenter);
  EXPECT_EQ(calls, 2);
}

TEST_F(AsyncTask, EachFunctionIsCalledOnceHoweverItRacesWithTheTask) {
  constexpr int kTasks = 2000;
  std::atomic<int> calls = 0;
  for (int i = 0; i < kTasks; ++i) {
    run(taskOf(kBackground, [] { return scalar(1); }))->whenReady([&](OwnedArray) { ++calls; });
  }
  finishTasks();
  EXPECT_EQ(calls, kTasks);
}

TEST_F(AsyncTask, ExceptionReachesGetAndNoReadyFunction) {
  const auto fail = []() -> OwnedArray { throw std::range_error("no result"); };
  EXPECT_THROW(run(taskOf(kInline, fail)), std::range_error);

  const auto future = run(heldTask(fail));
  // Were the function kept, it would keep the future.
  future->whenReady([future](OwnedArray) { FAIL(); });
  std::jthread waiter([&] { EXPECT_THROW(future->get(), std::range_error); });
  finishTasks();
  waiter.join();
  future->whenReady([future](OwnedArray) { FAIL(); });
  EXPECT_THROW(future->get(), std::range_error);
  EXPECT_EQ(future.use_count(), 1);
  expectLogged("no result");
}

TEST_F(AsyncTask, ResultIsCutOffFromTheDataOfTheTask) {
  const OwnedArray original = scalar(1);
  const auto future = run(taskOf(kInline, [&] { return matrix::detail::do_shared_copy(original.get()); }));
  valueOf(original) = 2;
  EXPECT_EQ(valueOf(future->get()), 1);
}

TEST_F(AsyncTask, ProviderHandsOutWhatTheTaskReturnedWhateverItsOwnerChangesLater) {
  const OwnedArray original = scalar(1);
  const auto provider =
      asyncdataprovider::create(heldTask([&] { return matrix::detail::do_shared_copy(original.get()); }));
  std::vector<OwnedArray> handedOut;
  const auto keep = [&](OwnedArray array) { handedOut.push_back(std::move(array)); };
  provider->requestData(keep);
  finishTasks();
  valueOf(original) = 2;
  provider->requestData(keep);
  handedOut.push_back(provider->getData());
  ASSERT_EQ(handedOut.size(), 3U);
  for (const OwnedArray& array : handedOut) EXPECT_EQ(valueOf(array), 1) << &array - handedOut.data();
}

TEST_F(AsyncTask, FailedAllocationReachesTheCaller) {
  test_support::expectEachAllocationFailureThrows<std::bad_alloc>(session, [] {
    const auto provider = asyncdataprovider::create(taskOf(kInline, [] { return scalar(1); }));
    provider->requestData([](OwnedArray) {});
    EXPECT_EQ(valueOf(provider->getData()), 1);
  });
}

TEST_F(AsyncTask, ProviderFiltersEveryCopyThatItHandsOut) {
  int filtered = 0;
  const auto addCount = [&](OwnedArray array) { return scalar(valueOf(array) + ++filtered); };
  std::vector<double> accepted;
  const auto accept = [&](OwnedArray array) { accepted.push_back(valueOf(array)); };

  const auto future = run(heldTask([] { return scalar(10); }));
  asyncdataprovider::create_from_running_task(future, addCount)->requestData(accept);
  asyncdataprovider::create_from_running_task(future)->requestData(accept);
  finishTasks();
  const auto provider = asyncdataprovider::create(taskOf(kInline, [] { return scalar(20); }), addCount);
  accept(provider->getData());
  accept(provider->getData());
  EXPECT_THAT(accepted, ElementsAre(11, 10, 22, 23));

  EXPECT_THROW(provider->requestData({}), std::bad_function_call);
  EXPECT_THROW(asyncdataprovider::create_from_running_task(future, {})->getData(), std::bad_function_call);
}

/// Leaves tasks in the queue that only start once the process is exiting, and that use all that a task may use.
[[noreturn]] void exitWithQueuedTasks(bool inSession) {
  static std::atomic<int> finished = 0;
  static std::latch exiting(1);
  std::atexit([] { std::fprintf(stderr, "%d tasks finished\n", finished.load()); });

  std::optional<host::Session> session;
  if (inSession) session.emplace().setThreadCounts(3, 3);
  // Without a session the host allows as many threads as there are processors.
  const bool isPooled = services::threading::getMaxNumComputationalThreads() >= 3;
  foundation::log::local::admin::set("gui_objects::taskqueue=16");
  for (int i = 0; i < 50; ++i) {
    run(taskOf(kBackground, [i, isPooled] {
      if (isPooled) exiting.wait();
      vqutils::Logger::instance().log("exit", "still here");
      run(taskOf(kBackground, [] { return scalar(++finished); }));
      if (isPooled && i == 49) throw std::runtime_error("late");
      return scalar(i);
    }));
  }
  vqutils::Logger::instance().setHistoryEnabled("exit", true, 5, false);
  std::atexit([] { exiting.count_down(); });
  std::exit(0);
}

TEST(AsyncTaskDeathTest, ProcessFinishesItsQueuedTasksAndExitsCleanly) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(exitWithQueuedTasks(true), testing::ExitedWithCode(0), "Exception caught: .*late.*50 tasks finished");
  EXPECT_EXIT(exitWithQueuedTasks(false), testing::ExitedWithCode(0), "50 tasks finished");
}

}  // namespace
}  // namespace gui_objects::asynctask
