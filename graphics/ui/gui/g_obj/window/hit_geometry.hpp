#pragma once

#include <cstdint>

#include "gui/export.hpp"
#include "gui/geometry/base/legacy_records.hpp"

struct geoPoint {
  std::int32_t x;
  std::int32_t y;
};

struct geoPolygon {
  /// The most that `geoGetMarkerPoly` writes.
  static constexpr int kMaxMarkerPoints = 13;

  geoPoint* points;  ///< The caller's.
  std::int32_t count;
};

/// The closed outline of a filled marker. The types are 5 square, 6 diamond, 7 to 10 the triangles that point toward
/// +y, -y, +x and -x, and 11 and 12 the stars of five and six points. Any other leaves `out` as it is.
GUI_API void geoGetMarkerPoly(int markerType, short size, const geoPoint* centre, geoPolygon* out) noexcept;

/// The bounds, widened by half the line width and one pixel more. `top` is the largest y, not the smallest.
/// They begin as the 16-bit range turned inside out, so those of a polygon wholly beyond that range reach back to it.
GUI_API void geoFindPolyBounds(const geoPolygon* polygon, double lineWidth, zqrect* out) noexcept;

/// A point on the circle is inside.
GUI_API bool geoPtInCircle(const geoPoint* point, const geoPoint* centre, double radius) noexcept;

/// `a` and `b` are the half axes along x and y. A point on the ellipse is outside.
GUI_API bool geoPtInOval(const geoPoint* point, const geoPoint* centre, double a, double b) noexcept;

/// By the even-odd rule, exactly. A polygon whose widened bounds are under 5 pixels across is hit anywhere in them.
GUI_API bool geoPtInPolygon(const geoPoint* point, double lineWidth, const geoPolygon* polygon) noexcept;
