#pragma once

#include <limits>

/// True when `a` and `b` differ by at most ε times the larger magnitude, or by at most ε².
/// The floor is that low so that data at nanometre scale is not taken for zero.
/// NaN equals nothing, and an infinity equals only itself.
constexpr bool utEqualWithinEps(double a, double b) noexcept {
  constexpr double kEps = std::numeric_limits<double>::epsilon();
  if (a == b) return true;
  const double magnitudeA = a < 0 ? -a : a;
  const double magnitudeB = b < 0 ? -b : b;
  const double larger = magnitudeA < magnitudeB ? magnitudeB : magnitudeA;
  if (larger > std::numeric_limits<double>::max()) return false;
  const double difference = a < b ? b - a : a - b;
  return difference <= kEps * (larger < kEps ? kEps : larger);
}
