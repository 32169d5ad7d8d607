#pragma once

#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "gui/geometry/base/elementary_math.hpp"
#include "gui/geometry/base/narrowing.hpp"
#include "gui/geometry/base/numeric.hpp"

// Sines and cosines of angles in degrees. A view along an axis must give a vector exactly along it, which the same
// angle in radians cannot.
namespace gui_objects::camera_utils {

constexpr double toRadians(double degrees) noexcept { return degrees * std::numbers::pi / 180; }
constexpr double toDegrees(double radians) noexcept { return radians * 180 / std::numbers::pi; }

/// The code of `reduceDegrees` for 0°. That of k times 15° lies k above it.
inline constexpr int kExactAngleCode = 100;

constexpr bool isQuadrantCode(int code) noexcept { return code <= kExactAngleCode / 2; }

/// Brings an angle into [-180°, 180°] without rounding. For a multiple of 15° it returns an exact code; any other it
/// brings to within 45° of zero, and returns the quarter turns taken off, from -2 to 2. `pair` receives what is left,
/// in radians, as a leading and a trailing part.
inline int reduceDegrees(double degrees, double pair[2]) noexcept {
  constexpr double kRadiansPerDegree[] = {0.017453292519943295, 2.9486522708701687e-19};
  double rest = std::fabs(degrees) < 360 ? degrees : std::fmod(degrees, 360);
  if (std::fabs(rest) > 180) rest -= std::copysign(360, rest);

  int code = 0;
  if (const int steps = truncateToInt(rest / 15); rest / 15 == steps) {
    code = kExactAngleCode + steps;
  } else if (std::fabs(rest) >= 45) {
    code = (std::fabs(rest) < 135 ? 1 : 2) * (rest > 0 ? 1 : -1);
    rest -= 90 * code;
  }
  pair[0] = rest * kRadiansPerDegree[0];
  pair[1] = rest * kRadiansPerDegree[1];
  return code;
}

/// The correctly rounded cosine for an exact code.
inline double cosdExact(int code) noexcept {
  static constexpr std::array kFirstQuadrant{
      1.0, 0.9659258262890683, 0.8660254037844386, 0.7071067811865476, 0.5, 0.25881904510252074, 0.0};
  const int steps = std::abs(code - kExactAngleCode);
  if (steps >= 12) return -1;
  return steps <= 6 ? kFirstQuadrant[steps] : -kFirstQuadrant[12 - steps];
}

/// The correctly rounded sine for an exact code. A zero has the sign of the angle, which `radians` supplies.
inline double sindExact(int code, double radians) noexcept {
  const int steps = code - kExactAngleCode;
  if (steps == 0 || std::abs(steps) >= 12) return 0.0 * radians;
  return std::copysign(cosdExact(kExactAngleCode + 6 - std::abs(steps)), steps);
}

/// The sine of an angle plus `quarterTurns` right angles, from the sine and cosine of the angle itself.
constexpr double turnedSine(int quarterTurns, double sine, double cosine) noexcept {
  const double result = quarterTurns & 1 ? cosine : sine;
  return quarterTurns & 2 ? -result : result;
}

/// The same from the two parts of an angle in radians. The trailing one is so small that its first order is enough.
inline double turnedSine(int quarterTurns, const double pair[2]) noexcept {
  const double sine = fdlibm::sin(pair[0]);
  const double cosine = fdlibm::cos(pair[0]);
  return turnedSine(quarterTurns, sine + pair[1] * cosine, cosine - pair[1] * sine);
}

/// These two are correctly rounded at every multiple of 15°.
inline double sind(double degrees) noexcept {
  double pair[2];
  const int code = reduceDegrees(degrees, pair);
  return isQuadrantCode(code) ? turnedSine(code, pair) : sindExact(code, pair[0]);
}

inline double cosd(double degrees) noexcept {
  double pair[2];
  const int code = reduceDegrees(degrees, pair);
  return isQuadrantCode(code) ? turnedSine(code + 1, pair) : cosdExact(code);
}

/// The sine of `degrees` plus `quarterTurns` right angles, measured from the nearest right angle.
inline double sineFromRightAngle(double degrees, int quarterTurns) noexcept {
  const double quadrant = roundHalfAway(degrees / 90);
  const double rest = toRadians(degrees - quadrant * 90);
  // A turn counts only by its lowest two bits. Without the others, the sum cannot overflow for NaN.
  const int turns = truncateToInt(std::fmod(quadrant, 4)) & 3;
  return turnedSine(turns + quarterTurns, fdlibm::sin(rest), fdlibm::cos(rest));
}

/// These two are exact only at the multiples of 90°.
inline double sindByQuadrant(double degrees) noexcept { return sineFromRightAngle(degrees, 0); }
inline double cosdByQuadrant(double degrees) noexcept { return sineFromRightAngle(degrees, 1); }

}  // namespace gui_objects::camera_utils
