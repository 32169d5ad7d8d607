#include "gui/g_util/tickpick_utils.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "gui/g_util/axis_range.hpp"
#include "gui/g_util/layout_log.hpp"
#include "gui/g_util/tick_positions.hpp"
#include "gui/geometry/base/numeric.hpp"

namespace gui_objects::tickpicker {
namespace {

LayoutLogger logger(kLayoutLoggerName);

constexpr AxisType kAxes[] = {AxisType::X, AxisType::Y, AxisType::Z};

struct TickCounts {
  int min = 0;
  int max = 0;
};

TickCounts tickCountsOf(AxisDescriptor& desc, AxisType axis) {
  TickCounts counts;
  desc.normalized3ToNumTics(axis, &counts.min, &counts.max);
  return counts;
}

AxisRange limitsOf(const AxisDescriptor& desc, AxisType axis) {
  return {desc.getRenderLimit(axis, OuterLimitIndices::Lower), desc.getRenderLimit(axis, OuterLimitIndices::Upper)};
}

void countUserTicks(AxisDescriptor& desc, AxisType axis) {
  const AxisRange limits = limitsOf(desc, axis);
  desc.setNumTicksInRange(axis, 0);
  bool foundOne = false;
  for (int i = 0; i < desc.getNumTickMarkPos(axis); ++i) {
    if (!limits.contains(desc.getTickMarkPos(axis, i))) continue;
    if (!foundOne) desc.setOffsetToGoodTick(axis, i);
    foundOne = true;
    desc.incrementNumTicksInRange(axis);
  }
}

/// The outer ticks, which on a log axis are exponents, and the number of all.
struct PickedTicks {
  AxisRange ends;
  int count = 2;
};

PickedTicks pickTicks(AxisDescriptor& desc, AxisType axis, int lowBound, int highBound) {
  PickedTicks ticks{limitsOf(desc, axis)};
  AxisRange& ends = ticks.ends;
  const TickCounts counts = tickCountsOf(desc, axis);
  const AxisScale scale = desc.getAxisScale(axis);
  if (scale == AxisScale::Linear) {
    ticks.count = pickBiasedTickAndLimits(axis, &ends.lower, &ends.upper, counts.min, counts.max, lowBound, highBound);
  } else if (scale == AxisScale::Log) {
    // Limits on both sides of zero, or NaN, have no decades to choose.
    if (ends.lower <= 0 && ends.upper < 0) ends = ends.negated();
    if (ends.lower > 0) ticks.count = calculateLogTicks(&ends.lower, &ends.upper, counts.max, LimitType::Exponents);
  }
  return ticks;
}

/// Degenerate limits, and limits only a few doubles apart, give positions that repeat, stray or are no numbers.
void keepDrawable(NReals& ticks, const AxisRange& limits) {
  double* const begin = ticks.values;
  double* const end =
      std::remove_if(begin, begin + ticks.count, [&](double x) { return !isFinite(x) || !limits.contains(x); });
  std::sort(begin, end);
  ticks.count = static_cast<std::int32_t>(std::unique(begin, end) - begin);
}

/// Gives the descriptor a record, and a count that agrees with it.
void handOver(AxisDescriptor& desc, AxisType axis, TickDataPtr ticks) {
  if (desc.getNumTicksInRange(axis) != ticks->count) desc.setNumTicksInRange(axis, ticks->count);
  desc.setAxisTickData(axis, ticks.release());
}

/// The ends at which rounding has moved a limit outward by more than a quarter of the range.
struct Overshoot {
  /// Takes both ranges as the axis draws them, so on a log axis their logarithms.
  Overshoot(const AxisRange& rounded, const AxisRange& data)
      : lower(data.lower - rounded.lower > 0.25 * data.width()),
        upper(rounded.upper - data.upper > 0.25 * data.width()) {}

  AxisRange undo(const AxisRange& rounded, const AxisRange& data) const {
    return {lower ? data.lower : rounded.lower, upper ? data.upper : rounded.upper};
  }

  bool lower;
  bool upper;
};

/// Also tells the descriptor the number of ticks.
AxisRange roundLinearLimits(AxisDescriptor& desc, AxisType axis, const AxisRange& data, const TickCounts& counts) {
  AxisRange rounded = data;
  int count = calculateLinearTicks(&rounded.lower, &rounded.upper, counts.min, counts.max, InOut::Enclosing);
  if (const Overshoot overshoot(rounded, data); overshoot.lower || overshoot.upper) {
    rounded = overshoot.undo(rounded, data);
    count = calculateLinearTicks(&rounded.lower, &rounded.upper, counts.min, counts.max, InOut::Inside);
  }
  desc.setNumTicksInRange(axis, count);
  desc.setOffsetToGoodTick(axis, 0);
  return rounded.widenedTo(data);
}

AxisRange roundPositiveLogLimits(const AxisRange& data, int maxTicks) {
  AxisRange rounded = data;
  calculateLogTicks(&rounded.lower, &rounded.upper, maxTicks, LimitType::Powers);
  return Overshoot(rounded.logOfPositive(), data.logOfPositive()).undo(rounded, data).widenedTo(data);
}

AxisRange roundLogLimits(const AxisRange& data, int maxTicks) {
  if (data.lower > 0) return roundPositiveLogLimits(data, maxTicks);
  if (data.upper < 0) return roundPositiveLogLimits(data.negated(), maxTicks).negated();
  return data;
}

/// Positive limits that start at `innermost`, the smallest positive data value, and end at `upper` if they can.
/// They replace the old limits for good: rounding that fell back on `upper` could leave the axis empty or reversed.
AxisRange positiveLimits(double innermost, double upper, bool automatic) {
  if (!(innermost < kLargestDouble)) return {upper > 1 ? 1 : upper / 10, upper};
  if (innermost < upper) return {innermost, upper};
  return automatic ? AxisRange{innermost, std::min(10 * innermost, kLargestDouble)} : AxisRange{upper / 10, upper};
}

/// Limits that cross zero keep their positive side.
AxisRange awayFromZero(const AxisDescriptor& desc, AxisType axis, const AxisRange& limits, bool automatic) {
  if (limits.lower <= 0 && limits.upper > 0) {
    return positiveLimits(desc.getInnerLimit(axis, InnerLimitIndices::Positive), limits.upper, automatic);
  }
  if (limits.lower < 0 && limits.upper == 0) {
    return positiveLimits(-desc.getInnerLimit(axis, InnerLimitIndices::Negative), -limits.lower, automatic).negated();
  }
  return limits;
}

}  // namespace

void findNiceLinearLimits(AxisDescriptor& desc, AxisType axis, double& lower, double& upper) {
  const TickCounts counts = tickCountsOf(desc, axis);
  const AxisRange limits = limitsOf(desc, axis);
  AxisRange rounded = limits;
  calculateLinearTicks(&rounded.lower, &rounded.upper, counts.min, counts.max, InOut::Enclosing);
  const AxisRange nice = limits.widenedTo(rounded);
  lower = nice.lower;
  upper = nice.upper;
}

void computeAxisTicks(AxisDescriptor& desc, AxisType axis, int lowBound, int highBound) {
  if (!desc.isAxisTickModeAuto(axis)) {
    countUserTicks(desc, axis);
    return;
  }
  const PickedTicks picked = pickTicks(desc, axis, lowBound, highBound);
  // Allocated first, so that a failure leaves the descriptor its old count beside its old record.
  TickDataPtr ticks = allocateTicks(picked.count);
  desc.setNumTicksInRange(axis, picked.count);
  desc.setOffsetToGoodTick(axis, 0);

  // The descriptor has the last word on what it was just told, and may have changed more in answer.
  const AxisScale scale = desc.getAxisScale(axis);
  const double upper = desc.getRenderLimit(axis, OuterLimitIndices::Upper);
  const double lower = desc.getRenderLimit(axis, OuterLimitIndices::Lower);
  const int count = desc.getNumTicksInRange(axis);
  if (count > picked.count) {
    try {
      ticks = allocateTicks(count);
    } catch (...) {
      handOver(desc, axis, std::move(ticks));  // The old count is gone, so the axis goes without ticks.
      throw;
    }
  }
  placeTicks(*ticks, desc, axis, count, picked.ends, {lower, upper}, scale);
  keepDrawable(*ticks, {lower, upper});
  handOver(desc, axis, std::move(ticks));
}

void computeAxisTicks(AxisDescriptor& desc, int lowBound, int highBound) {
  for (const AxisType axis : kAxes) computeAxisTicks(desc, axis, lowBound, highBound);
}

void nicefyLimits(AxisDescriptor& desc, AxisType axis) {
  const FunctionTraceScope trace(logger);
  const bool automatic = desc.isAxisLimitModeAuto(axis);
  const AxisScale scale = desc.getAxisScale(axis);
  const bool dictated = desc.isPbarDarInManual(axis);
  if (scale != AxisScale::Log && (!automatic || dictated)) return;

  AxisRange limits = limitsOf(desc, axis);
  const TickCounts counts = tickCountsOf(desc, axis);
  logValue(logger, " mintics=", counts.min);
  logValue(logger, " maxtics=", counts.max);

  if (scale == AxisScale::Linear) {
    limits = roundLinearLimits(desc, axis, limits, counts);
  } else if (scale == AxisScale::Log) {
    limits = awayFromZero(desc, axis, limits, automatic);
    if (automatic) limits = roundLogLimits(limits, counts.max);
  }

  logValue(logger, " niceMin=", limits.lower);
  logValue(logger, " niceMax=", limits.upper);
  desc.setRenderLimit(axis, OuterLimitIndices::Lower, limits.lower);
  desc.setRenderLimit(axis, OuterLimitIndices::Upper, limits.upper);
  if (automatic) desc.setAxisLimitsData(axis, limits.lower, limits.upper);
}

void nicefyLimits(AxisDescriptor& desc) {
  for (const AxisType axis : kAxes) nicefyLimits(desc, axis);
}

}  // namespace gui_objects::tickpicker
