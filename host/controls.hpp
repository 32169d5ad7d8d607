#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/array/class_id.hpp"
#include "host/array/errors.hpp"
#include "host/foundation/log.hpp"
#include "host/runtime/functions.hpp"

/// What a Session reaches in the other folders of the host and no program does.
namespace host::detail {

/// Diverts one kind of output, from any thread, into a list.
template <class Item>
class Capture {
 public:
  /// Keeps `item` if the capture is on. Otherwise answers false, and the caller prints it.
  bool keep(const Item& item) {
    const std::lock_guard lock(mutex_);
    if (on_) items_.push_back(item);
    return on_;
  }

  std::vector<Item> take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(items_, {});
  }

  /// Also drops what was not taken.
  void setOn(bool on) {
    const std::lock_guard lock(mutex_);
    on_ = on;
    items_.clear();
  }

 private:
  std::mutex mutex_;
  bool on_ = false;
  std::vector<Item> items_;
};

extern Capture<std::string> consoleCapture;
extern Capture<Warning> warningCapture;
extern Capture<foundation::log::Record> logCapture;

extern std::atomic<std::size_t> liveBlocks;
extern std::atomic<std::size_t> liveArrays;
/// Unless it is `kClassAsMade`, the class that `vxArray_tag::_get_class_id_non_trivial` gives every array.
inline constexpr int kClassAsMade = -1;
extern std::atomic<int> objectClass;
/// Counts down with every allocation, and the one that takes it to 0 fails. It then stays at 0.
extern std::atomic<std::size_t> allocationsUntilFailure;
/// Counts down in the same way, and the allocation that takes it to 0 raises the interrupt.
extern std::atomic<std::size_t> allocationsUntilInterrupt;

extern std::atomic<bool> interruptPending;

inline constexpr int kAllProcessors = -1;
/// `kAllProcessors` until a session sets them.
extern std::atomic<int> computationalThreads;
extern std::atomic<int> maxComputationalThreads;
extern std::atomic<bool> updateTraversalThreading;
extern std::atomic<std::size_t> graphicsContextIndex;

void setFeature(std::string_view name, int value);
void forgetUnregisteredFeatures();

void registerFunction(std::string name, Function function);
void forgetRegisteredFunctions();
/// Null for an unknown name.
std::shared_ptr<const Function> findFunction(std::string_view name);
Error undefinedFunctionError(std::string_view name);
void callFunction(const Function& function, int outputCount, vxArray_tag** outputs, Inputs inputs);

extern std::atomic<bool> interpreterTerminated;
extern std::atomic<std::size_t> workspacePublications;

void forgetWaitLoopPlugin();

}  // namespace host::detail
