#include "gui/g_util/tick_positions.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "gui/g_util/tickpick_utils.hpp"
#include "gui/geometry/base/narrowing.hpp"
#include "gui/geometry/base/numeric.hpp"
#include "host/utility/memory.hpp"

namespace gui_objects::tickpicker {
namespace {

/// The share of a step that is put down to rounding.
constexpr double kRoundingShare = 1e-10;

/// `count` evenly spaced values from `first` to `last`.
class Series {
 public:
  Series(int count, double first, double last)
      : count_(count),
        first_(first),
        last_(last),
        relative_(!(last - first <= kLargestDouble)),
        delta_((relative_ ? last / first - 1 : last - first) / (count - 1.0)) {}

  int count() const { return count_; }
  double first() const { return first_; }
  double last() const { return last_; }

  /// Not finite for a single value.
  double step() const { return relative_ ? delta_ * first_ : delta_; }

  double at(double index) const {
    if (index == 0) return first_;
    return relative_ ? (1 + index * delta_) * first_ : first_ + index * delta_;
  }

 private:
  int count_;
  double first_;
  double last_;
  bool relative_;  ///< Whether `delta_` is in units of `first_`, because the distance between the ends overflows.
  double delta_;
};

void append(NReals& ticks, double position) { ticks.values[ticks.count++] = position; }

/// A tick that misses zero by rounding alone would print as 2.8e-17, and one that misses a limit would be cut off.
double withoutRounding(double position, const AxisRange& limits, double step) {
  const auto isAt = [&](double x) { return isFinite(step) && std::fabs(position - x) <= kRoundingShare * step; };
  if (isAt(0) && limits.contains(0)) return 0;
  if (isAt(limits.lower)) return limits.lower;
  if (isAt(limits.upper)) return limits.upper;
  return isAt(0) ? 0 : position;
}

void snapToLimit(double& position, double limit, double step) {
  if (isFinite(position) && isFinite(limit) && isAtLimit(position, limit, isFinite(step) ? step : 0)) position = limit;
}

/// Which limits a linear axis adds to its series, and how many of the series it skips.
struct LinearEnds {
  bool addsLower = false;
  bool addsUpper = false;
  int offset = 0;
};

LinearEnds countEnds(AxisDescriptor& desc, AxisType axis, const Series& series, const AxisRange& limits) {
  LinearEnds ends{.addsLower = limits.lower - series.first() >= series.step(),
                  .addsUpper = limits.upper - series.last() >= series.step() * (1 - kRoundingShare)};
  if (ends.addsLower) {
    desc.incrementNumTicksInRange(axis);
    ends.offset = desc.getOffsetToGoodTick(axis);
  }
  if (ends.addsUpper) desc.incrementNumTicksInRange(axis);
  return ends;
}

void fillLinear(NReals& ticks, const Series& series, const LinearEnds& ends, const AxisRange& limits) {
  if (ends.addsLower) append(ticks, limits.lower);
  for (int i = 0; i < series.count(); ++i) append(ticks, series.at(static_cast<double>(ends.offset) + i));
  if (ticks.count > 0) {
    snapToLimit(ticks.values[0], limits.lower, series.step());
    snapToLimit(ticks.values[ticks.count - 1], limits.upper, series.step());
  }
  if (ends.addsUpper) append(ticks, limits.upper);
  for (double& position : std::span(ticks.values, ticks.count)) {
    position = withoutRounding(position, limits, series.step());
  }
}

/// The exponents `first / scale` to `last / scale`.
struct Fractions {
  std::int64_t first;
  std::int64_t last;
  double scale;
};

/// The exponents with the fewest decimals of which the series spans two; none when it is too narrow or runs backward.
std::optional<Fractions> coarsestFractions(const Series& exponents) {
  constexpr double kLargestNumerator = 0x1p62;
  for (double scale = 10; isFinite(scale); scale *= 10) {
    const double first = std::ceil(scale * exponents.first());
    const double last = std::floor(scale * exponents.last());
    if (std::fabs(first) > kLargestNumerator || std::fabs(last) > kLargestNumerator) break;
    if (first < last) return Fractions{saturatingCast<std::int64_t>(first), saturatingCast<std::int64_t>(last), scale};
  }
  return std::nullopt;
}

/// The stride that crosses `distance` in no more than `count` ticks, and in no fewer than two.
std::int64_t strideFor(std::int64_t distance, int count) {
  if (count <= 2) return distance;
  if (count == 3) return distance % 2 == 0 ? distance / 2 : distance;
  return (distance + count) / count;
}

void appendFractionalDecades(NReals& ticks, const Series& exponents, double sign) {
  const std::optional<Fractions> fractions = coarsestFractions(exponents);
  if (!fractions) return;
  const std::int64_t stride = strideFor(fractions->last - fractions->first, exponents.count());
  for (std::int64_t k = fractions->first; k <= fractions->last; k += stride) {
    append(ticks, sign * powerOfTen(static_cast<double>(k) / fractions->scale));
  }
}

/// A computed power of ten can be the neighbour of the same power written as a limit, as 1e23 is.
double signedPower(double sign, double exponent, const AxisRange& limits) {
  double position = sign * powerOfTen(exponent);
  snapToLimit(position, limits.lower, 0);
  snapToLimit(position, limits.upper, 0);
  return position;
}

void appendPowersWithin(NReals& ticks, const Series& exponents, const AxisRange& limits) {
  const bool negative = limits.lower < 0 && limits.upper < 0;
  for (int i = 0; i < exponents.count(); ++i) {
    const double exponent = exponents.at(negative ? exponents.count() - 1 - i : i);
    const double position = signedPower(negative ? -1 : 1, exponent, limits);
    if (limits.contains(position)) append(ticks, position);
  }
}

void fillLog(NReals& ticks, const Series& exponents, const AxisRange& limits) {
  const double firstWhole = std::ceil(exponents.first());
  const double lastWhole = std::floor(exponents.last());
  const double sign = limits.lower <= 0 && limits.upper <= 0 ? -1 : 1;
  if (std::min(limits.lower, limits.upper) < 0 && std::max(limits.lower, limits.upper) > 0) {
    // Limits on both sides of zero get two negative ticks as well.
    appendPowersWithin(ticks, exponents, limits);
    append(ticks, -powerOfTen(-firstWhole));
    append(ticks, -powerOfTen(-lastWhole));
  } else if (firstWhole == lastWhole) {
    append(ticks, signedPower(sign, firstWhole, limits));
  } else if (firstWhole > lastWhole) {
    appendFractionalDecades(ticks, exponents, sign);
  } else {
    appendPowersWithin(ticks, exponents, limits);
  }
}

}  // namespace

TickDataPtr allocateTicks(int count) {
  const std::int32_t capacity = checkedSizeToInt(static_cast<std::size_t>(std::max(count, 0)) + 2);
  TickDataPtr ticks(host::allocateRecord<NReals>().release());
  ticks->values = host::allocateArray<double>(capacity).release();
  return ticks;
}

void placeTicks(NReals& ticks, AxisDescriptor& desc, AxisType axis, int count, const AxisRange& ends,
                const AxisRange& limits, AxisScale scale) {
  const Series series(count, ends.lower, ends.upper);
  if (scale == AxisScale::Log) {
    fillLog(ticks, series, limits);
    desc.setNumTicksInRange(axis, ticks.count);
  } else {
    const LinearEnds added = countEnds(desc, axis, series, limits);
    if (scale == AxisScale::Linear) fillLinear(ticks, series, added, limits);
    ticks.count = std::clamp(desc.getNumTicksInRange(axis), 0, ticks.count);
  }
}

NReals* calculateTickMarkPos(AxisDescriptor& desc, AxisType axis, int count, double first, double last, double lower,
                             double upper, AxisScale scale) {
  TickDataPtr ticks = allocateTicks(count);
  placeTicks(*ticks, desc, axis, count, {first, last}, {lower, upper}, scale);
  return ticks.release();
}

}  // namespace gui_objects::tickpicker
