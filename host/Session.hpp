#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/array/class_id.hpp"
#include "host/array/errors.hpp"
#include "host/export.hpp"
#include "host/foundation/log.hpp"
#include "host/runtime/functions.hpp"

namespace host {

/// Runs the embedded host for as long as it lives. The thread that makes it is the interpreter thread and must also
/// destroy it; its other members may be called from any thread. Arrays and the allocators work without one.
class GUI_HOST_API Session {
 public:
  /// Throws std::logic_error while another session lives.
  Session();
  /// Destroys the singletons of the process and then those of the machine, and undoes every setting made below.
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  /// Makes `function` callable by name, in place of an earlier or a built-in one of that name.
  void registerFunction(std::string name, Function function);

  /// Runs the requests that wait for the session's machine and returns their number. Call it on the interpreter
  /// thread, which otherwise gets to them only when it waits and when the session ends.
  std::size_t processEvents();

  /// How often `inPublishWSEvents` has been called.
  std::size_t workspacePublicationCount() const noexcept;

  /// Sets a feature and calls its owner, if it has been registered. The value of a registered feature belongs to its
  /// owner and outlasts the session.
  void setFeature(std::string_view name, int value);

  /// The computational threads in use and the most allowed. Both start as the number of processors.
  void setThreadCounts(int count, int maximum) noexcept;
  /// Starts as true.
  void setUpdateTraversalThreading(bool supported) noexcept;
  /// Makes another graphics context current. The first is 0.
  void setGraphicsContext(std::size_t index) noexcept;

  /// Makes `vxArray_tag::_get_class_id_non_trivial` answer `classID` for every array, as a host whose object system
  /// knows better than the stored class would; until then it answers the class that the array was made with.
  void setObjectClass(vxClassID classID) noexcept;

  /// Acts as the user's break key. The interrupt stays pending until it is thrown or cleared.
  void raiseInterrupt() noexcept;
  void clearInterrupt() noexcept;
  /// Raises the interrupt at the `n`-th host allocation from now, as a break key pressed in the middle of work would:
  /// 1 is the next, and 0 calls it off. Allocations count as for `failAllocation`. The interrupt does not refuse that
  /// allocation, which fails only as any other would: when `failAllocation` chose it too, when it asks for more than
  /// any block can hold, or when memory is exhausted.
  void raiseInterruptAtAllocation(std::size_t n) noexcept;

  /// From now on console text, warnings and log records are kept for the three functions below, and not printed.
  void captureOutput();
  /// Each gives what has arrived since its last call.
  std::string takeConsoleOutput();
  std::vector<Warning> takeWarnings();
  std::vector<foundation::log::Record> takeLogRecords();

  /// Makes the `n`-th host allocation from now fail, and only that one: 1 is the next, and 0 calls the failure off.
  /// Arrays, array memory and the utility allocators count; `operator new` does not.
  void failAllocation(std::size_t n) noexcept;
  /// True until the allocation chosen by `failAllocation` has been reached, which tells a sweep when to end.
  bool isAllocationFailurePending() const noexcept;

 private:
  struct Machine;
  std::unique_ptr<Machine> machine_;
};

/// The blocks of host memory not yet freed, those of arrays included.
GUI_HOST_API std::size_t liveAllocationCount() noexcept;

/// The arrays not yet destroyed, those inside other arrays included.
GUI_HOST_API std::size_t liveArrayCount() noexcept;

}  // namespace host
