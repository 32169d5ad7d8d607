#include <algorithm>
#include <limits>

#include "gui/g_util/axis_range.hpp"
#include "gui/g_util/tickpick_utils.hpp"
#include "gui/geometry/base/narrowing.hpp"
#include "gui/geometry/base/numeric.hpp"

namespace gui_objects::tickpicker {
namespace {

constexpr int kFewestTicks = 2;

struct LogTicks {
  AxisRange exponents;
  int count;
};

/// A tick at each decade of those that enclose the range to within half a percent. A range that has no such decades of
/// its own is divided evenly.
LogTicks everyDecade(const AxisRange& logs, int maxTicks) {
  AxisRange decades{truncTowardZero(logs.lower), truncTowardZero(logs.upper)};
  if (decades.lower == decades.upper) return {logs, maxTicks > 0 ? maxTicks - 1 : maxTicks};
  if (powerOfTen(decades.lower) > 1.005 * powerOfTen(logs.lower)) decades.lower -= 1;
  if (0.995 * powerOfTen(logs.upper) > powerOfTen(decades.upper)) decades.upper += 1;
  return {decades, truncateToInt(decades.width() + 1.5)};
}

LogTicks searchExponents(AxisRange exponents, int maxTicks, InOut mode) {
  const int count = calculateLinearTicks(&exponents.lower, &exponents.upper, kFewestTicks, maxTicks, mode);
  return {exponents, count};
}

AxisRange powersOf(const AxisRange& exponents) { return {powerOfTen(exponents.lower), powerOfTen(exponents.upper)}; }

/// Brings an end that has underflowed or overflowed back, and keeps the other end apart from it.
AxisRange clampToPositiveDoubles(AxisRange powers) {
  if (powers.lower == 0) {
    powers.lower = std::numeric_limits<double>::denorm_min();
    if (!(powers.lower < powers.upper)) powers.upper = 10 * powers.lower;
  }
  if (powers.upper > kLargestDouble) {
    powers.upper = kLargestDouble;
    if (powers.lower >= kLargestDouble) powers.lower = kLargestDouble / 10;
  }
  return powers;
}

/// Makes up for outer ticks that cannot be shown: those beyond the doubles, and a lone pair around the limits.
LogTicks keepVisible(LogTicks ticks, const AxisRange& decades, const AxisRange& limits, int maxTicks) {
  constexpr int kEnoughToDropFrom = 4;
  const AxisRange powers = powersOf(ticks.exponents);
  const bool underflows = powers.lower == 0;
  const bool overflows = isInfinite(powers.upper);

  if (ticks.count >= kEnoughToDropFrom) {
    if (underflows) ticks.exponents.lower += ticks.exponents.width() / --ticks.count;
    if (overflows) ticks.exponents.upper -= ticks.exponents.width() / --ticks.count;
    return ticks;
  }
  if (underflows || overflows) ticks = searchExponents(decades, maxTicks, InOut::Inside);
  if (powers.lower < limits.lower && powers.upper > limits.upper && ticks.count <= kFewestTicks) {
    ticks = searchExponents(limits.logOfPositive(), maxTicks, InOut::Inside);
  }
  return ticks;
}

}  // namespace

int calculateLogTicks(double* lower, double* upper, int maxTicks, LimitType type) {
  const AxisRange limits{*lower, *upper};
  const LogTicks decades = everyDecade(limits.logOfPositive(), maxTicks);
  LogTicks ticks = decades.count > maxTicks ? searchExponents(decades.exponents, maxTicks, InOut::Enclosing) : decades;
  if (type == LimitType::Exponents) ticks = keepVisible(ticks, decades.exponents, limits, maxTicks);

  const AxisRange result =
      type == LimitType::Powers ? clampToPositiveDoubles(powersOf(ticks.exponents)) : ticks.exponents;
  *lower = result.lower;
  *upper = result.upper;
  return std::max(ticks.count, kFewestTicks);
}

}  // namespace gui_objects::tickpicker
