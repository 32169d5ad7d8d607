#include "gui/g_obj/window/method_profile.hpp"

#include <limits>
#include <utility>

#include "host/runtime/features.hpp"
#include "host/utility/console.hpp"
#include "host/utility/cpu_time.hpp"

namespace gui_objects {
namespace {

void wmProfileClear(int) { wmProfile.clear(); }
void wmProfileEnable(int value) { wmProfile.setEnabled(value != 0); }
void wmProfileReport(int) { wmProfile.report(); }

class ProfileFeatures {
 public:
  ProfileFeatures() {
    for (const auto& [name, onSet] : kFeatures) svRegisterFeature(name, 0, onSet);
  }

  /// The host outlives the library, and must not call into it once it is unloaded.
  ~ProfileFeatures() {
    for (const auto& [name, onSet] : kFeatures) svRegisterFeature(name, 0, nullptr);
  }

 private:
  static constexpr std::pair<const char*, void (*)(int)> kFeatures[] = {
      {"WMProfileClear", wmProfileClear}, {"WMProfileEnable", wmProfileEnable}, {"WMProfileReport", wmProfileReport}};
};

}  // namespace

constinit WMProfileTable wmProfile;

bool WMProfileTable::start(WMProfileRow row) noexcept {
  Method& method = methods_[row.index];
  if (method.start) return false;
  if (method.count < std::numeric_limits<std::int32_t>::max()) ++method.count;
  method.start = utCPUtime();
  return true;
}

void WMProfileTable::stop(WMProfileRow row) noexcept {
  Method& method = methods_[row.index];
  if (method.start) method.time += utCPUtime() - *method.start;
  method.start.reset();
}

void WMProfileTable::report() const {
  if (std::ranges::none_of(methods_, &Method::count)) return;
  utPrintf("       count     time  name\n");
  utPrintf("===================================\n");
  for (std::size_t row = 0; row < methods_.size(); ++row) {
    const Method& method = methods_[row];
    if (method.count > 0) utPrintf(" %10d %8.4g %s\n", method.count, method.time, kProfileRowNames[row]);
  }
}

void registerProfileFeatures() { static const ProfileFeatures features; }

}  // namespace gui_objects
