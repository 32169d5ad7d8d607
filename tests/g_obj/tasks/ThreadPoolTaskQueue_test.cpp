#include "gui/g_obj/tasks/ThreadPoolTaskQueue.hpp"

#include <atomic>
#include <barrier>
#include <latch>
#include <numeric>
#include <system_error>
#include <utility>

#include <gtest/gtest.h>

#include "host/Session.hpp"

namespace gui_objects::taskqueue {
namespace {

std::shared_ptr<Runnable> unitOf(std::function<void()> body) {
  struct Unit final : Runnable {
    void run() override { function(); }
    std::function<void()> function;
  };
  auto unit = std::make_shared<Unit>();
  unit->function = std::move(body);
  return unit;
}

TEST(ThreadPool, HasAWorkerForEachComputationalThreadAndAtLeastTwo) {
  host::Session session;
  for (const auto& [threads, workers] : {std::pair(0, 2), {1, 2}, {8, 8}}) {
    session.setThreadCounts(threads, 100);
    int started = 0;
    std::latch allAtOnce(workers);
    ThreadPoolTaskQueue pool([&](std::function<void()> body) {
      ++started;
      return std::thread(std::move(body));
    });
    for (int i = 0; i < workers; ++i) pool.enqueue(unitOf([&] { allAtOnce.arrive_and_wait(); }));
    EXPECT_EQ(started, workers);
  }
}

TEST(ThreadPool, BurstOfUnitsWakesEveryWorker) {
  constexpr int kWorkers = 4;
  host::Session session;
  session.setThreadCounts(kWorkers, kWorkers);
  std::barrier allAtOnce(kWorkers + 1);
  ThreadPoolTaskQueue pool;
  for (int burst = 0; burst < 200; ++burst) {
    for (int i = 0; i < kWorkers; ++i) pool.enqueue(unitOf([&] { allAtOnce.arrive_and_wait(); }));
    allAtOnce.arrive_and_wait();
  }
}

TEST(ThreadPool, RunsEveryUnitInOrderPastExceptionsBeforeItEnds) {
  host::Session session;
  session.setThreadCounts(2, 2);
  std::vector<int> expected(500);
  std::iota(expected.begin(), expected.end(), 0);
  std::vector<int> ran;
  std::latch allRan(std::ssize(expected));
  {
    ThreadPoolTaskQueue pool;
    // With one worker held up, the order of starting is that of running.
    pool.enqueue(unitOf([&] { allRan.wait(); }));
    for (const int i : expected) {
      pool.enqueue(unitOf([&, i] {
        ran.push_back(i);
        allRan.count_down();
        if (i % 100 == 0) throw i;
      }));
    }
  }
  EXPECT_EQ(ran, expected);
}

TEST(ThreadPool, StopReachesWorkersThatAreJustGoingToSleep) {
  host::Session session;
  session.setThreadCounts(2, 2);
  for (int i = 0; i < 500; ++i) const ThreadPoolTaskQueue pool;
}

TEST(ThreadPool, JoinsItsWorkersWhenAnotherCannotStart) {
  host::Session session;
  session.setThreadCounts(8, 8);
  int started = 0;
  std::atomic<int> ended = 0;
  const auto startThree = [&](const std::function<void()>& body) {
    if (++started > 3) throw std::system_error(make_error_code(std::errc::resource_unavailable_try_again));
    return std::thread([&ended, body] {
      body();
      ++ended;
    });
  };
  EXPECT_THROW(ThreadPoolTaskQueue{startThree}, std::system_error);
  EXPECT_EQ(ended, 3);
}

}  // namespace
}  // namespace gui_objects::taskqueue
