/*
 * Turns real rectangles into integer ones and compares real rectangles within a tolerance. Each
 * conversion rounds the four edges while they are still doubles and hands them to one helper,
 * which checks the range of each before the integer rectangle checks for crossing. The two
 * comparisons differ only in the test they pass on.
 */
#include "gui/geometry/shapes/Rectangle.hpp"

#include <limits>

namespace gui_objects {
namespace {

/// Rounds down, except that a value less than two spacings below an integer is taken to be that integer.
double snappedFloor(double edge) {
  // Rounding first settles both cases: 2.3 gives 2 and stays, while 2.7 gives 3, lies clearly
  // below it and drops to 2.
  const double nearest = roundHalfAway(edge);
  return edge <= nearest - 2 * eps(edge) ? nearest - 1 : nearest;
}

double snappedCeiling(double edge) { return -snappedFloor(-edge); }

std::int32_t toInteger(double edge) {
  using Limits = std::numeric_limits<std::int32_t>;
  // Negated so that NaN, which fails both comparisons, throws as well; casting it would be
  // undefined.
  if (!(edge >= Limits::min() && edge <= Limits::max())) throw RectangleOutOfRangeException();
  return static_cast<std::int32_t>(edge);
}

Rectangle2i toIntegers(double xMin, double yMin, double xMax, double yMax) {
  return {toInteger(xMin), toInteger(yMin), toInteger(xMax), toInteger(yMax)};
}

bool matches(const Rectangle2d& a, const Rectangle2d& b, ToleranceTest same) {
  return same(a.getWidth(), b.getWidth()) && same(a.getHeight(), b.getHeight()) && same(a.getXMin(), b.getXMin()) &&
         same(a.getYMin(), b.getYMin()) && same(a.getXMax(), b.getXMax()) && same(a.getYMax(), b.getYMax());
}

}  // namespace

Rectangle2i Rectangle2d::asRectangle2i() const {
  return toIntegers(snappedFloor(getXMin()), snappedFloor(getYMin()), snappedCeiling(getXMax()),
                    snappedCeiling(getYMax()));
}

Rectangle2i Rectangle2d::asNearestRectangle2i() const {
  const double xMin = roundHalfAway(getXMin());
  const double yMin = roundHalfAway(getYMin());
  const double xMax = roundHalfAway(getXMax());
  const double yMax = roundHalfAway(getYMax());
  // Edges 0.2 and 0.4 both round to 0, so the maximum becomes 1.
  return toIntegers(xMin, yMin, xMax == xMin ? xMin + 1 : xMax, yMax == yMin ? yMin + 1 : yMax);
}

Rectangle2i Rectangle2d::asNearestRectangle2iWithZeroSizeAllowed() const {
  return toIntegers(roundHalfAway(getXMin()), roundHalfAway(getYMin()), roundHalfAway(getXMax()),
                    roundHalfAway(getYMax()));
}

bool isEqual(const Rectangle2d& a, const Rectangle2d& b) noexcept { return matches(a, b, isEqual); }

bool nearlyEqual(const Rectangle2d& a, const Rectangle2d& b) noexcept { return matches(a, b, nearlyEqual); }

}  // namespace gui_objects
