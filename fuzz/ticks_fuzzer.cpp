// Rounds the limits of an arbitrary axis and picks its ticks, before and after.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "fuzz/require.hpp"
#include "gui/g_util/tickpick_utils.hpp"
#include "host/Session.hpp"
#include "tests/support/StoredAxis.hpp"

namespace {

using namespace gui_objects::tickpicker;
using fuzz::require;

// The input's bytes are copied straight over this struct, so the order and size of the fields
// decide what a stored input means.
struct Input {
  double lower;
  double upper;
  double innermost;
  std::int8_t minTicks;
  std::int8_t maxTicks;
  std::int8_t lowBound;
  std::int8_t highBound;
  std::uint8_t scale;
  std::uint8_t manualLimits;
  std::uint8_t manualRatios;
  /// Unless it is 0, the upper limit lies this many doubles above the lower one, which chance would never bring about.
  std::uint8_t zoom;
};

StoredAxis makeAxis(const Input& input) {
  double upper = input.zoom == 0 ? input.upper : input.lower;
  // From a lower limit of 1, a zoom of 2 gives 1 + 2^-51. Infinity and NaN stay as they are.
  for (int i = 0; i < input.zoom; ++i) upper = std::nextafter(upper, HUGE_VAL);
  StoredAxis axis(input.lower, upper, static_cast<AxisScale>(input.scale % 3));
  axis.limitsAreAuto = input.manualLimits % 2 == 0;
  axis.ratiosAreManual = input.manualRatios % 2 != 0;
  axis.minTicks = input.minTicks;
  axis.maxTicks = input.maxTicks;
  axis.innermost = std::fabs(input.innermost);
  return axis;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input input{};
  // A short input leaves the remaining fields 0, and bytes beyond the struct are ignored.
  std::copy_n(data, std::min(size, sizeof input), reinterpret_cast<std::uint8_t*>(&input));
  StoredAxis axis = makeAxis(input);

  computeAxisTicks(axis, AxisType::X, input.lowBound, input.highBound);
  require(axis.hasDrawableTicks());

  // This copies the limits, which the next call changes.
  const auto [lower, upper] = axis.limits;
  nicefyLimits(axis, AxisType::X);
  // A logarithmic axis cannot show 0, so limits that touch or span it need not be contained in the
  // rounded ones. They must still be in order, as the last check asks.
  const bool touchesZero = axis.scale == AxisScale::Log && lower <= 0 && upper >= 0;
  // Comparisons with NaN are false, so such limits skip both checks.
  if (lower < upper && !touchesZero) require(axis.limits.first <= lower && axis.limits.second >= upper);
  if (lower < upper) require(axis.limits.first <= axis.limits.second);

  computeAxisTicks(axis, AxisType::X, input.lowBound, input.highBound);
  require(axis.hasDrawableTicks());
  // The axis is still alive here, so it must not hold any of the host's memory either.
  require(host::liveAllocationCount() == 0);
  return 0;
}
