#pragma once

#include <cmath>

#include "gui/export.hpp"

namespace gui_objects {

/// The functions whose last bit depends on who implements them. The library calls them through this namespace, so
/// that a host which needs the same bits on every platform has one place to change. Here they are the C runtime's.
namespace fdlibm {
using std::acos;
using std::asin;
using std::atan;
using std::atan2;
using std::cos;
using std::hypot;
using std::log;
using std::log10;
using std::sin;
}  // namespace fdlibm

/// `x` to the power `y`. Unlike std::pow it lets every NaN through (NaN⁰ and 1^NaN are NaN), and -∞ has no positive
/// fractional power.
GUI_API double fdlibmPow(double x, double y) noexcept;

/// `x` times 2 to the power `exponent`.
inline double fdlibmScalbn(double x, int exponent) noexcept { return std::scalbn(x, exponent); }
inline float fdlibmScalbnf(float x, int exponent) noexcept { return std::scalbn(x, exponent); }

}  // namespace gui_objects
