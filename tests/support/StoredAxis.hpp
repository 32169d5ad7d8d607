/*
 * Plays the axis while ticks are picked: getters answer from plain fields that a test can set, and
 * setters store what they are told for the test to read afterwards. The axis argument is ignored
 * throughout. Render limits are changed in place, whereas limits given to setAxisLimitsData go to
 * chosenLimits, which stays empty until that call. hasDrawableTicks judges the ticks and the count
 * that have been stored.
 */
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "gui/g_util/AxisDescriptor.hpp"

namespace gui_objects::tickpicker {

/// One axis that remembers what the tick picker tells it, and answers for all three.
struct StoredAxis : test::NullAxisDescriptor {
  StoredAxis(double lowerLimit, double upperLimit, AxisScale axisScale = AxisScale::Linear)
      : limits(lowerLimit, upperLimit), scale(axisScale) {}

  bool isAxisLimitModeAuto(AxisType) const override { return limitsAreAuto; }
  AxisScale getAxisScale(AxisType) override { return scale; }
  bool isPbarDarInManual(AxisType) const override { return ratiosAreManual; }
  double getRenderLimit(AxisType, OuterLimitIndices which) const override {
    return which == OuterLimitIndices::Lower ? limits.first : limits.second;
  }
  void normalized3ToNumTics(AxisType, int* least, int* most) override {
    *least = minTicks;
    *most = maxTicks;
  }
  double getInnerLimit(AxisType, InnerLimitIndices side) const override {
    return side == InnerLimitIndices::Negative ? -innermost : innermost;
  }
  void setRenderLimit(AxisType, OuterLimitIndices which, double limit) override {
    (which == OuterLimitIndices::Lower ? limits.first : limits.second) = limit;
  }
  void setAxisLimitsData(AxisType, double lower, double upper) override { chosenLimits = {lower, upper}; }
  void setNumTicksInRange(AxisType, int value) override { count = value; }
  void setOffsetToGoodTick(AxisType, int index) override { offset = index; }
  void setAxisTickData(AxisType, NReals* record) override {
    // Takes over the record and frees it on return, after its values have been copied.
    const TickDataPtr owner(record);
    ticks.assign(record->values, record->values + record->count);
  }
  void reservedOperation() override {}
  bool isAxisTickModeAuto(AxisType) const override { return ticksAreAuto; }
  // A negative index becomes a huge unsigned one, so at throws for it as it does for one past the
  // end.
  double getTickMarkPos(AxisType, int index) override { return ticks.at(static_cast<std::size_t>(index)); }
  int getNumTickMarkPos(AxisType) override { return static_cast<int>(ticks.size()); }
  int getOffsetToGoodTick(AxisType) const override { return offset; }
  void incrementNumTicksInRange(AxisType) override { ++count; }
  int getNumTicksInRange(AxisType) const override { return count; }

  /// Whether the ticks are as many as counted, finite, within the limits and strictly ascending.
  bool hasDrawableTicks() const {
    double previous = -std::numeric_limits<double>::infinity();
    for (const double tick : ticks) {
      // Written as a negation so that NaN, which fails the comparisons, is refused. Equal
      // neighbours are refused too.
      if (!(tick > previous && tick >= limits.first && tick <= limits.second)) return false;
      previous = tick;
    }
    // Catches an infinite last tick, which passes the loop if the upper limit is infinite. No
    // ticks with a count of 0 are accepted, and cmp_equal keeps a negative count from matching
    // through conversion to unsigned.
    return previous < std::numeric_limits<double>::infinity() && std::cmp_equal(count, ticks.size());
  }

  std::pair<double, double> limits;
  AxisScale scale;
  bool limitsAreAuto = true;
  bool ticksAreAuto = true;
  bool ratiosAreManual = false;
  int minTicks = 3;
  int maxTicks = 7;
  double innermost = std::numeric_limits<double>::max();  ///< The magnitude of both inner limits.

  std::optional<std::pair<double, double>> chosenLimits;
  std::vector<double> ticks;
  int count = 0;
  int offset = 0;
};

}  // namespace gui_objects::tickpicker
