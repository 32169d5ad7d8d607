/*
 * Checks, compares and merges ranges that also carry their values nearest to zero. An absent side
 * is NaN, and whether a side exists is read from the minimum and maximum, so these have to agree
 * with the inner values. The constructors reject contradictory input, and merging relies on the
 * order in which members are updated.
 */
#include "gui/geometry/shapes/DataExtents.hpp"

#include <algorithm>

#include "gui/geometry/base/exceptions.hpp"

namespace gui_objects {
namespace {

/// For a range that has no negative values. It may begin at zero without naming a smallest positive one.
bool isConsistentAboveZero(double min, double maxNegative, double minPositive, double max) {
  // With a minimum of 0, a NaN `minPositive` passes both tests, as each comparison with NaN comes
  // out in its favour.
  return isNaN(maxNegative) && (min > 0 ? minPositive == min : minPositive != 0) && !(minPositive > max);
}

bool isConsistent(double min, double maxNegative, double minPositive, double max) {
  // Without the order test, a range from 0 down to a negative maximum would pass the tests of its sides below.
  if (!isFinite(min) || !isFinite(max) || min > max) return false;
  if (min >= 0) return isConsistentAboveZero(min, maxNegative, minPositive, max);
  // Mirrors the range about zero: -5 to -2 with a largest negative of -2 is tested as 2 to 5 with
  // a smallest positive of 2.
  if (max <= 0) return isConsistentAboveZero(-max, -minPositive, -maxNegative, -min);
  // A range with values on both sides needs both inner values, because a NaN fails these
  // comparisons.
  return min <= maxNegative && maxNegative <= minPositive && minPositive <= max;
}

bool matches(const DataExtents& a, const DataExtents& b, ToleranceTest same) {
  if (!a.initialized() || !b.initialized()) return a.initialized() == b.initialized();
  if (a.containsPositives() != b.containsPositives() || a.containsNegatives() != b.containsNegatives()) return false;
  if (a.containsPositives() && !same(a.getMinPositive(), b.getMinPositive())) return false;
  if (a.containsNegatives() && !same(a.getMaxNegative(), b.getMaxNegative())) return false;
  return same(a.getMinValue(), b.getMinValue()) && same(a.getMaxValue(), b.getMaxValue());
}

}  // namespace

DataExtents::DataExtents(double min, double max) {
  // Tested first because `accumulate` silently skips values that are not finite.
  if (!isFinite(min) || !isFinite(max) || min > max) throw InvalidDataExtentsException();
  accumulate(min);
  accumulate(max);
}

DataExtents::DataExtents(double min, double maxNegative, double minPositive, double max)
    : min_(min), maxNegative_(maxNegative), minPositive_(minPositive), max_(max), initialized_(true) {
  if (!isConsistent(min, maxNegative, minPositive, max)) throw InvalidDataExtentsException();
}

DataExtents& DataExtents::operator+=(const DataExtents& other) noexcept {
  // An empty side must not take part, or its placeholder zeros would widen the range.
  if (!initialized_) return *this = other;
  if (!other.initialized_) return *this;
  if (other.containsNegatives()) {
    maxNegative_ = containsNegatives() ? std::max(maxNegative_, other.maxNegative_) : other.maxNegative_;
  }
  if (other.containsPositives()) {
    minPositive_ = containsPositives() ? std::min(minPositive_, other.minPositive_) : other.minPositive_;
  }
  // The outer ends come last, since `containsNegatives` and `containsPositives` read them. Merging
  // -3 to -1 into 2 to 5 with `min_` lowered first would compare against a NaN `maxNegative_` and
  // keep it.
  min_ = std::min(min_, other.min_);
  max_ = std::max(max_, other.max_);
  return *this;
}

bool isEqual(const DataExtents& a, const DataExtents& b) noexcept { return matches(a, b, isEqual); }

bool nearlyEqual(const DataExtents& a, const DataExtents& b) noexcept { return matches(a, b, nearlyEqual); }

}  // namespace gui_objects
