#include "gui/g_obj/window/hit_geometry.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <span>

#include "gui/geometry/base/narrowing.hpp"

using gui_objects::saturatingCast;

namespace {

enum class Marker { Square = 5, Diamond, TowardPlusY, TowardMinusY, TowardPlusX, TowardMinusX, FiveStar, SixStar };

/// Exact: a double holds the difference of any two 32-bit integers.
Real_point offsetOf(geoPoint point, geoPoint origin) {
  return {static_cast<double>(point.x) - origin.x, static_cast<double>(point.y) - origin.y};
}

double square(double x) { return x * x; }

std::span<const geoPoint> pointsOf(const geoPolygon& polygon) {
  return {polygon.points, static_cast<std::size_t>(std::max(polygon.count, 0))};
}

/// Writes a polygon whose corners are given from a centre.
struct Outline {
  geoPoint centre;
  geoPolygon& polygon;

  void through(std::initializer_list<Real_point> corners) const {
    polygon.count = 0;
    for (const Real_point& corner : corners) {
      polygon.points[polygon.count++] = {saturatingCast<int>(centre.x + corner.x),
                                         saturatingCast<int>(centre.y + corner.y)};
    }
    polygon.points[polygon.count++] = polygon.points[0];
  }
};

void drawFiveStar(const Outline& outline, double size) {
  const Real_point arm{0.95106 * size, -0.30902 * size};
  const Real_point shoulder{0.235116 * size, arm.y};
  const Real_point waist{0.380424 * size, 0.123608 * size};
  const Real_point foot{0.58779 * size, 0.80902 * size};
  const auto mirrored = [](Real_point p) { return Real_point{-p.x, p.y}; };
  outline.through({mirrored(arm),
                   mirrored(shoulder),
                   {0, -size},
                   shoulder,
                   arm,
                   waist,
                   foot,
                   {0, 0.4 * size},
                   mirrored(foot),
                   mirrored(waist)});
}

void drawSixStar(const Outline& outline, double size) {
  const double tip = std::trunc(size * 0.8660254);
  const double half = std::trunc(size * 0.5);
  const double notch = std::trunc(size * 0.288675);
  // clang-format off
  outline.through({{-tip, -half}, {-notch, -half}, {0, -size}, {notch, -half}, {tip, -half}, {half, 0},
                   {tip, half}, {notch, half}, {0, size}, {-notch, half}, {-tip, half}, {-half, 0}});
  // clang-format on
}

/// Whether the edge crosses the ray from `point` toward +x.
bool crossesRay(geoPoint from, geoPoint to, geoPoint point) {
  if ((from.y > point.y) == (to.y > point.y)) return false;
  // The differences need 33 bits, so their products do not fit in 64.
  __extension__ using Wide = __int128;
  const Wide cross =
      (Wide{from.x} - point.x) * (Wide{to.y} - point.y) - (Wide{to.x} - point.x) * (Wide{from.y} - point.y);
  return to.y > from.y ? cross > 0 : cross < 0;
}

bool geoPtInPolygonCrossings(geoPoint point, std::span<const geoPoint> corners) {
  bool inside = false;
  for (std::size_t i = 0, previous = corners.size() - 1; i < corners.size(); previous = i++) {
    inside ^= crossesRay(corners[previous], corners[i], point);
  }
  return inside;
}

}  // namespace

void geoGetMarkerPoly(int markerType, short size, const geoPoint* centre, geoPolygon* out) noexcept {
  const Outline outline{*centre, *out};
  const double radius = size;
  const double side = std::ceil(radius * 0.78);
  // From the centre of a triangle to its apex and to its base, and half the length of that base.
  const double apex = std::trunc(radius * 1.333);
  const double base = std::ceil(apex * 0.5);
  const double wing = std::ceil(apex * 0.866);

  switch (Marker{markerType}) {
    case Marker::Square:
      return outline.through({{-side, -side}, {side, -side}, {side, side}, {-side, side}});
    case Marker::Diamond:
      return outline.through({{0, apex}, {radius, 0}, {0, -apex}, {-radius, 0}});
    case Marker::TowardPlusY:
      return outline.through({{0, apex}, {wing, -base}, {-wing, -base}});
    case Marker::TowardMinusY:
      return outline.through({{-wing, base}, {wing, base}, {0, -apex}});
    case Marker::TowardPlusX:
      return outline.through({{-base, wing}, {apex, 0}, {-base, -wing}});
    case Marker::TowardMinusX:
      return outline.through({{-apex, 0}, {base, wing}, {base, -wing}});
    case Marker::FiveStar:
      return drawFiveStar(outline, radius);
    case Marker::SixStar:
      return drawSixStar(outline, radius);
  }
}

void geoFindPolyBounds(const geoPolygon* polygon, double lineWidth, zqrect* out) noexcept {
  using Limits = std::numeric_limits<std::int16_t>;
  geoPoint low{Limits::max(), Limits::max()};
  geoPoint high{Limits::min(), Limits::min()};
  for (const geoPoint& point : pointsOf(*polygon)) {
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
  }
  const double pad = 1.0 + saturatingCast<int>(lineWidth / 2);
  *out = {.top = saturatingCast<int>(high.y + pad),
          .left = saturatingCast<int>(low.x - pad),
          .bottom = saturatingCast<int>(low.y - pad),
          .right = saturatingCast<int>(high.x + pad)};
}

bool geoPtInCircle(const geoPoint* point, const geoPoint* centre, double radius) noexcept {
  const auto [dx, dy] = offsetOf(*point, *centre);
  return square(dx) + square(dy) <= square(radius);
}

bool geoPtInOval(const geoPoint* point, const geoPoint* centre, double a, double b) noexcept {
  const auto [dx, dy] = offsetOf(*point, *centre);
  return square(dx / a) + square(dy / b) < 1;
}

bool geoPtInPolygon(const geoPoint* point, double lineWidth, const geoPolygon* polygon) noexcept {
  constexpr double kThin = 5;
  zqrect bounds;
  geoFindPolyBounds(polygon, lineWidth, &bounds);
  if (point->x < bounds.left || point->x > bounds.right || point->y < bounds.bottom || point->y > bounds.top) {
    return false;
  }
  const auto [width, height] = offsetOf({bounds.right, bounds.top}, {bounds.left, bounds.bottom});
  return width < kThin || height < kThin || geoPtInPolygonCrossings(*point, pointsOf(*polygon));
}
