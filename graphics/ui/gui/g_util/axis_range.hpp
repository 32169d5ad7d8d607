#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "gui/geometry/base/elementary_math.hpp"
#include "gui/geometry/base/numeric.hpp"

namespace gui_objects {

inline constexpr int kAxisCount = 3;

inline constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
inline constexpr double kLargestDouble = std::numeric_limits<double>::max();

inline double powerOfTen(double exponent) noexcept { return fdlibmPow(10, exponent); }

/// Two limits on one axis. They come from the host, so they can be equal, reversed or not finite.
struct AxisRange {
  double lower;
  double upper;

  constexpr double width() const noexcept { return upper - lower; }
  constexpr bool contains(double x) const noexcept { return lower <= x && x <= upper; }
  constexpr AxisRange negated() const noexcept { return {-upper, -lower}; }

  constexpr double center() const noexcept { return (lower + upper) * 0.5; }
  /// For limits whose sum may overflow.
  constexpr double centerOfHalves() const noexcept { return lower * 0.5 + upper * 0.5; }
  /// For limits whose difference may overflow.
  constexpr double halfWidth() const noexcept { return upper * 0.5 - lower * 0.5; }

  constexpr AxisRange widenedTo(const AxisRange& other) const noexcept {
    return {std::min(lower, other.lower), std::max(upper, other.upper)};
  }

  AxisRange logOfPositive() const noexcept { return {fdlibm::log10(lower), fdlibm::log10(upper)}; }
  /// A negative log axis is the mirror image of a positive one.
  AxisRange logOfNegative() const noexcept { return negated().logOfPositive().negated(); }
};

/// The render limits of an axis, from any of the host's interfaces that number them 0 and 1.
template <class Axes>
AxisRange renderLimitsOf(const Axes& axes, int axis) {
  return {axes.getRenderLimit(axis, 0), axes.getRenderLimit(axis, 1)};
}

/// Whether `tick`, one of a series at `step`, misses `limit` by rounding alone. A tick beyond the doubles misses it.
inline bool isAtLimit(double tick, double limit, double step) noexcept {
  // The share of a step within which a tick lies on a zero limit. It is formed before it meets the step, since ten
  // steps near the largest double would overflow.
  constexpr double kZeroLimitShareOfStep = 10 * kEpsilon;
  if (!isFinite(tick)) return false;
  if (limit == 0 && std::fabs(tick) < kZeroLimitShareOfStep * step) return true;
  return std::fabs(tick - limit) <= kEpsilon * std::max(std::fabs(limit), std::fabs(tick));
}

}  // namespace gui_objects
