/*
 * Works out how the limits of an axis meet the data: whether a span passes a limit, where a
 * segment enters the limits, and which limit keeps an axis off a forbidden zero. Extents gathered
 * from the data drive the last of these, which then clears them for another pass. The comparisons
 * share one routine that takes the tolerance test as an argument.
 */
#include "gui/geometry/shapes/DataConstraints.hpp"

#include <algorithm>
#include <limits>

#include "gui/geometry/shapes/DataExtents.hpp"
#include "gui/geometry/shapes/Point.hpp"

namespace gui_objects {
namespace {

bool matches(const DataConstraints& a, const DataConstraints& b, ToleranceTest same) {
  if (a.allowZeroCrossing() != b.allowZeroCrossing() || a.hasConstraint() != b.hasConstraint()) return false;
  // Without a constraint the stored limits mean nothing, so they may differ.
  return !a.hasConstraint() || (same(a.getMin(), b.getMin()) && same(a.getMax(), b.getMax()));
}

bool matches(const XYZDataConstraints& a, const XYZDataConstraints& b, ToleranceTest same) {
  return matches(a.getXDataConstraints(), b.getXDataConstraints(), same) &&
         matches(a.getYDataConstraints(), b.getYDataConstraints(), same) &&
         matches(a.getZDataConstraints(), b.getZDataConstraints(), same);
}

void restart(DataExtents& extents, bool constrained) {
  // The seed has to be read before the reset, which forgets the negatives.
  const double seed = extents.containsNegatives() ? -1 : 0;
  extents = DataExtents();
  if (constrained) extents.accumulate(seed);
}

}  // namespace

bool DataConstraints::spansBounds(double a, double b) const noexcept {
  const double low = std::min(a, b);
  const double high = std::max(a, b);
  if (!hasConstraint_ || (!allowZeroCrossing_ && low <= 0 && 0 <= high)) return false;
  // With limits 1 and 10, the span 0.5 to 3 passes 1 and counts, but 1 to 3 only touches it and
  // does not.
  return (low < min_ && min_ < high) || (low < max_ && max_ < high);
}

bool DataConstraints::updateConstraintForZeroCrossing(const DataExtents& extents) noexcept {
  if (allowZeroCrossing_ || !extents.crossesZero()) return false;
  // This is the smallest positive normal double, not the most negative value.
  constexpr double kNearestToZero = std::numeric_limits<double>::min();
  if (extents.containsPositives()) {
    // Only the side facing zero is replaced; a limit already set on the far side stays.
    setConstraint(kNearestToZero, hasConstraint_ ? max_ : positiveInfinity());
  } else {
    setConstraint(hasConstraint_ ? min_ : -positiveInfinity(), -kNearestToZero);
  }
  return true;
}

double XYZDataConstraints::entryFraction(const Point3d& from, const Point3d& to) const noexcept {
  double latest = 0;
  for (std::size_t i = 0; i < axes_.size(); ++i) {
    if (!axes_[i].hasConstraint()) continue;
    const double fraction = axes_[i].interpolate(from[i], to[i]);
    // A segment is inside only once it has entered on every constrained axis, so the latest entry
    // counts. A negative fraction means it starts past that limit, and one above 1 that it ends
    // before reaching it; neither moves the end.
    if (fraction > latest && fraction <= 1) latest = fraction;
  }
  return latest;
}

void XYZDataConstraints::intersectSegment(Point3d& p0, Point3d& p1) const noexcept {
  // Kept aside because the second call still needs the old p0. With x limited to 0 and 10, a
  // segment from -5 to 15 enters at 0.25 from either end and becomes 0 to 10.
  const Point3d start = interpolate(entryFraction(p0, p1), p0, p1);
  p1 = interpolate(entryFraction(p1, p0), p1, p0);
  p0 = start;
}

bool XYZDataConstraints::updateConstraintForZeroCrossingAndResetExtents(DataExtents& x, DataExtents& y,
                                                                        DataExtents& z) noexcept {
  // Each axis is updated before the test, since a short-circuiting condition would skip the later
  // ones.
  const bool xChanged = axes_[0].updateConstraintForZeroCrossing(x);
  const bool yChanged = axes_[1].updateConstraintForZeroCrossing(y);
  const bool zChanged = axes_[2].updateConstraintForZeroCrossing(z);
  if (!xChanged && !yChanged && !zChanged) return false;
  restart(x, xChanged);
  restart(y, yChanged);
  restart(z, zChanged);
  return true;
}

bool isEqual(const DataConstraints& a, const DataConstraints& b) noexcept { return matches(a, b, isEqual); }

bool nearlyEqual(const DataConstraints& a, const DataConstraints& b) noexcept { return matches(a, b, nearlyEqual); }

bool isEqual(const XYZDataConstraints& a, const XYZDataConstraints& b) noexcept { return matches(a, b, isEqual); }

bool nearlyEqual(const XYZDataConstraints& a, const XYZDataConstraints& b) noexcept {
  return matches(a, b, nearlyEqual);
}

}  // namespace gui_objects
