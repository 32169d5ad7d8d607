#pragma once

#include <memory>

#include "host/array/vxArray.hpp"
#include "host/export.hpp"

namespace vobs {

class GUI_HOST_API TerminatingCondition {
 public:
  virtual ~TerminatingCondition() = default;
  /// True when the wait is over. It may also end the wait by throwing.
  virtual bool shouldTerminate() = 0;
};

/// A wait during which an interpreter thread goes on running the requests of its machine.
class GUI_HOST_API BlockingOperation {
 public:
  virtual ~BlockingOperation() = default;

  /// Asks `condition` at once, and then at least every millisecond that the thread is idle, until it is met.
  virtual void executeWaitLoop(TerminatingCondition& condition);

  /// Has the wait loop of `plugin` stand in for the host's own, until the session ends.
  static void registerMethodPlugin(std::unique_ptr<BlockingOperation> plugin);
};

}  // namespace vobs

/// Whether `array` is an object of the host's class system.
inline bool omIsVOBS(const vxArray_tag* array) noexcept { return vxGetClassID(array) == vxClassID::Object; }
