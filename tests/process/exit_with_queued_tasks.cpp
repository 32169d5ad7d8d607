// Queues slow tasks on the worker pool and returns from main while most of them still wait, with the host's session
// ending on the way out. The pool has to finish them all before the process ends, and end without a fault.

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include "gui/g_obj/tasks/asynctask.hpp"
#include "host/Session.hpp"

namespace {

using gui_objects::asynctask::Task;

constexpr int kTasks = 40;

std::atomic<int> finished = 0;
const std::thread::id mainThread = std::this_thread::get_id();

/// Made before main, and so destroyed after everything that main made, the pool included.
struct FinishCheck {
  ~FinishCheck() {
    if (finished != kTasks) {
      std::fprintf(stderr, "%d of %d tasks finished\n", finished.load(), kTasks);
      std::_Exit(EXIT_FAILURE);
    }
  }
} finishCheck;

/// Takes a while, and queues a further task of its own on the way, which counts for it.
class SlowTask final : public Task {
 public:
  explicit SlowTask(bool isLast) : isLast_(isLast) {}

  host::OwnedArray execute() override {
    if (std::this_thread::get_id() == mainThread) {
      std::fprintf(stderr, "The host allowed no background work\n");
      std::_Exit(EXIT_FAILURE);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (isLast_) {
      ++finished;
    } else {
      gui_objects::asynctask::run(std::make_unique<SlowTask>(true));
    }
    return host::OwnedArray(vxCreateDoubleMatrix(2, 2, vxComplexity::Real));
  }
  bool canRunInBackground() override { return true; }

 private:
  bool isLast_;
};

}  // namespace

int main() {
  host::Session session;
  session.setThreadCounts(3, 3);
  for (int i = 0; i < kTasks; ++i) gui_objects::asynctask::run(std::make_unique<SlowTask>(false));
}
