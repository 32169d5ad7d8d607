#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <complex>
#include <cstdint>
#include <limits>

namespace gui_objects {

constexpr double quietNaN() noexcept { return std::numeric_limits<double>::quiet_NaN(); }
constexpr double positiveInfinity() noexcept { return std::numeric_limits<double>::infinity(); }

constexpr bool isNaN(double x) noexcept { return x != x; }
constexpr bool isInfinite(double x) noexcept { return x == positiveInfinity() || x == -positiveInfinity(); }
constexpr bool isFinite(double x) noexcept { return x > -positiveInfinity() && x < positiveInfinity(); }

/// Also true for -0 and for a NaN with its sign set.
constexpr bool signBitSet(double x) noexcept { return std::bit_cast<std::int64_t>(x) < 0; }

inline float absF(float x) noexcept { return std::fabs(x); }

/// These three keep the sign of a result of zero, and give infinities and NaN back as they are.
inline double truncTowardZero(double x) noexcept { return std::trunc(x); }
inline double roundHalfAway(double x) noexcept { return std::round(x); }
inline float roundHalfAwayF(float x) noexcept { return std::round(x); }

/// The distance from |x| to the next larger double; NaN when `x` is not finite.
constexpr double eps(double x) noexcept {
  using Limits = std::numeric_limits<double>;
  if (!isFinite(x)) return quietNaN();
  constexpr auto kExponentBits = std::bit_cast<std::uint64_t>(Limits::infinity());
  const auto powerOfTwoBelow = std::bit_cast<double>(std::bit_cast<std::uint64_t>(x) & kExponentBits);
  return std::max(powerOfTwoBelow * Limits::epsilon(), Limits::denorm_min());
}

/// Equal within 100 spacings of doubles at the larger magnitude. NaN equals nothing, an infinity only itself.
inline bool isEqual(double a, double b) noexcept {
  constexpr double kSpacings = 100;
  return a == b || std::fabs(a - b) < kSpacings * std::max(eps(a), eps(b));
}

/// Equal within 1e-7 of the larger magnitude, or of 1 if both are smaller. NaN equals nothing, an infinity only itself.
inline bool nearlyEqual(double a, double b) noexcept {
  constexpr double kTolerance = 1e-7;
  return a == b || std::fabs(a - b) / std::max({1.0, std::fabs(a), std::fabs(b)}) < kTolerance;
}

/// `isEqual` or `nearlyEqual`, for comparisons that exist in both forms.
using ToleranceTest = bool (*)(double, double) noexcept;

inline bool isEqual(const std::complex<double>& a, const std::complex<double>& b) noexcept {
  return isEqual(a.real(), b.real()) && isEqual(a.imag(), b.imag());
}

inline bool nearlyEqual(const std::complex<double>& a, const std::complex<double>& b) noexcept {
  return nearlyEqual(a.real(), b.real()) && nearlyEqual(a.imag(), b.imag());
}

/// How far from zero a value must be before its sign is more than noise.
inline constexpr double kSignTolerance = 1e-6;

constexpr bool nearlyNegative(double x) noexcept { return x < -kSignTolerance; }
constexpr bool nearlyPositive(double x) noexcept { return x > kSignTolerance; }

/// `x` clamped into [0, 1]; NaN becomes 0.
constexpr double clampToUnit(double x) noexcept { return x > 1 ? 1 : x > 0 ? x : 0; }

/// `x`, or 0 when it is negative or NaN.
constexpr double clampToNonNegative(double x) noexcept { return x > 0 ? x : 0; }

}  // namespace gui_objects
