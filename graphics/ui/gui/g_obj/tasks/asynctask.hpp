#pragma once

#include <functional>
#include <memory>

#include "gui/export.hpp"
#include "host/array/vxArray.hpp"

namespace gui_objects::asynctask {

/// The computation of an array.
class GUI_API Task {
 public:
  virtual ~Task() = default;

  /// The result may be null.
  virtual host::OwnedArray execute() = 0;
  virtual bool canRunInBackground() = 0;
};

/// The result of a task, which any thread may ask for any number of times. Each gets an array of its own, but these
/// share their data.
class GUI_API TaskFuture {
 public:
  using ReadyFunction = std::function<void(host::OwnedArray)>;

  virtual ~TaskFuture() = default;

  /// Calls `function` with the result: at once if it is there, and otherwise on the task's thread, in the order of
  /// registration, where an exception from it is logged. If the task throws, `function` is never called.
  virtual void whenReady(ReadyFunction function) = 0;

  /// Waits for the result, or throws what the task threw.
  virtual host::OwnedArray get() = 0;
};

/// Queues `task` for the worker pool if it allows that, the host's update traversal may use threads, and the host
/// allows three computational threads or more. Otherwise runs it before returning, and lets its exception through. The
/// task, which is not null, lives as long as the future. Dropping the future does not cancel it.
GUI_API std::shared_ptr<TaskFuture> run(std::unique_ptr<Task> task);

}  // namespace gui_objects::asynctask
