/*
 * Answers common exponents directly and leaves the rest to std::pow, except where the two must
 * differ.
 */
#include "gui/geometry/base/elementary_math.hpp"

#include "gui/geometry/base/numeric.hpp"

namespace gui_objects {

double fdlibmPow(double x, double y) noexcept {
  if (y == 2) return x * x;
  if (y == 1) return x;
  if (y == -1) return 1 / x;
  if (y == 0.5) return std::sqrt(x + 0.0);  // The sum turns -0 into +0.
  if (isNaN(x) || isNaN(y)) return quietNaN();
  // std::pow would give +∞, for example for y = 2.5.
  if (x == -positiveInfinity() && y > 0 && truncTowardZero(y) != y) return quietNaN();
  return std::pow(x, y);
}

}  // namespace gui_objects
