/*
 * Times the overhead of running background tasks and of logging to a channel that is off. Tasks
 * that do nothing are started in bulk and awaited, once through the library's own runner and once
 * through a Boost.Asio pool with the same thread count. The log call is compared with a hash map
 * lookup under a mutex, where the name looked up is likewise absent.
 */
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>

#include "bench/harness.hpp"
#include "gui/g_obj/diagnostics/Logger.hpp"
#include "gui/g_obj/tasks/asynctask.hpp"
#include "host/Session.hpp"

namespace gui_objects {
namespace {

constexpr int kTaskCount = 100'000;
constexpr int kThreadCount = 4;

// The task does no work, so the time measured is that of queueing, waking and handing back
// results.
struct TrivialTask final : asynctask::Task {
  host::OwnedArray execute() override { return nullptr; }
  bool canRunInBackground() override { return true; }
};

/// Times starting all the tasks and then waiting for each through `await`.
template <class Start, class Await>
void startAndAwait(benchmark::State& state, Start start, Await await) {
  std::vector<decltype(start())> futures;
  futures.reserve(kTaskCount);
  // The threads are running before the clock is.
  await(futures.emplace_back(start()));
  for (auto _ : state) {
    // Clearing keeps the reserved capacity, so the timed loop never reallocates the vector.
    futures.clear();
    for (int i = 0; i < kTaskCount; ++i) futures.push_back(start());
    // Waiting in starting order is enough: the loop ends only when the slowest task is done,
    // whatever order they finish in.
    for (auto& future : futures) benchmark::DoNotOptimize(await(future));
  }
}

void runTasks(benchmark::State& state) {
  host::Session session;
  session.setThreadCounts(kThreadCount, kThreadCount);
  startAndAwait(
      state, [] { return asynctask::run(std::make_unique<TrivialTask>()); },
      [](auto& future) { return future->get(); });
}

void runTasksWithAsio(benchmark::State& state) {
  boost::asio::thread_pool pool(kThreadCount);
  const auto start = [&] {
    // The future must be taken before the task is moved into the lambda, because a moved-from task
    // has no shared state left. The lambda is mutable because calling the task changes it.
    std::packaged_task<host::OwnedArray()> task([] { return TrivialTask().execute(); });
    auto future = task.get_future();
    post(pool, [task = std::move(task)]() mutable { task(); });
    return future;
  };
  startAndAwait(state, start, [](auto& future) { return future.get(); });
}

// The channel that is timed is not among these, so the logger has other channels enabled while it
// turns the line away.
const std::string kChannelsOn[] = {"layout", "paint", "picking"};
const std::string kChannelOff = "graphicsSyncCommand";

/// A mutex is cheaper until the process starts its first thread, which must not favour the side that is timed first.
void becomeMultithreaded() {
  std::thread([] {}).join();
}

void logToDisabledChannel(benchmark::State& state) {
  becomeMultithreaded();
  const std::string line = "paint: TerminatingCondition created";
  // The logger is shared by the whole process, so the channels are switched off again after the
  // loop. Otherwise they would stay on for later benchmarks.
  for (const std::string& channel : kChannelsOn) vqutils::Logger::instance().setHistoryEnabled(channel, true, 1, false);
  for (auto _ : state) vqutils::Logger::instance().log(kChannelOff, line);
  for (const std::string& channel : kChannelsOn) vqutils::Logger::instance().disable(channel);
}

void lookUpUnderMutex(benchmark::State& state) {
  becomeMultithreaded();
  std::mutex mutex;
  std::unordered_map<std::string, int> channels;
  for (const std::string& channel : kChannelsOn) channels[channel] = 1;
  for (auto _ : state) {
    // The lock is taken and released on each iteration, as a logger guarded by a mutex would do
    // for each line.
    const std::lock_guard lock(mutex);
    benchmark::DoNotOptimize(channels.find(kChannelOff));
  }
}

const bench::Comparison kPoolTasks("pool_tasks", 1.5, runTasks, runTasksWithAsio);
const bench::Comparison kLogDisabled("log_disabled", 1.5, logToDisabledChannel, lookUpUnderMutex);

}  // namespace
}  // namespace gui_objects
