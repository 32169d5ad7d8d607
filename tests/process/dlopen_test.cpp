// Opens the library at run time, as a host that loads its graphics on demand would, and closes it again.

#include <memory>
#include <thread>
#include <utility>

#include <dlfcn.h>
#include <gtest/gtest.h>

#include "gui/g_obj/tasks/asynctask.hpp"
#include "gui/g_obj/window/method_table.hpp"
#include "gui/g_util/tickpick_utils.hpp"
#include "host/Session.hpp"

namespace {

using gui_objects::asynctask::Task;
using gui_objects::asynctask::TaskFuture;
using gui_objects::tickpicker::InOut;

using TickPicker = int(double*, double*, int, int, InOut);
using TaskRunner = std::shared_ptr<TaskFuture>(std::unique_ptr<Task>);

/// The library, open until `close` or the end of its scope.
class Library {
 public:
  Library() : handle_(dlopen(GUI_OBJECTS_LIBRARY, RTLD_NOW | RTLD_LOCAL)) {}
  ~Library() { close(); }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  explicit operator bool() const noexcept { return handle_ != nullptr; }

  /// Null where the library does not export `name`.
  template <class Function>
  Function* find(const char* name) const {
    return reinterpret_cast<Function*>(dlsym(handle_, name));
  }

  /// What `dlclose` answers.
  int close() noexcept { return handle_ ? dlclose(std::exchange(handle_, nullptr)) : 0; }

 private:
  void* handle_;
};

/// Answers which thread it ran on: 1 for another than its caller's.
class ThreadTask final : public Task {
 public:
  host::OwnedArray execute() override {
    host::OwnedArray answer(vxCreateDoubleMatrix(1, 1, vxComplexity::Real));
    *static_cast<double*>(vxGetData(answer.get())) = std::this_thread::get_id() != caller_;
    return answer;
  }
  bool canRunInBackground() override { return true; }

 private:
  std::thread::id caller_ = std::this_thread::get_id();
};

// The worker pool and the handlers of the features that window tables declare are the library's code, which the host
// goes on to call after the library has been closed.
TEST(Dlopen, ClosingLeavesWhatTheHostKeepsWorking) {
  host::Session session;
  session.setThreadCounts(3, 3);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Library library;
    ASSERT_TRUE(library) << dlerror();
    const auto pickTicks =
        library.find<TickPicker>("_ZN11gui_objects10tickpicker20calculateLinearTicksEPdS1_iiNS0_5InOutE");
    const auto run =
        library.find<TaskRunner>("_ZN11gui_objects9asynctask3runESt10unique_ptrINS0_4TaskESt14default_deleteIS2_EE");
    const auto createTable = library.find<winMethods_tag*()>("_Z9wm_Createv");
    const auto destroyTable = library.find<void(winMethods_tag*)>("_Z10wm_DestroyP14winMethods_tag");
    ASSERT_TRUE(pickTicks && run && createTable && destroyTable) << dlerror();

    double lower = 0.13, upper = 0.87;
    EXPECT_EQ(pickTicks(&lower, &upper, 3, 7, InOut::Enclosing), 6);
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, 1);
    const host::OwnedArray onWorker = run(std::make_unique<ThreadTask>())->get();
    EXPECT_EQ(*static_cast<const double*>(vxGetData(onWorker.get())), 1);
    destroyTable(createTable());

    EXPECT_EQ(library.close(), 0) << dlerror();
  }
  session.setFeature("WMProfileEnable", 1);
  session.setFeature("WMProfileReport", 1);
  session.setFeature("WMProfileEnable", 0);
}

}  // namespace
