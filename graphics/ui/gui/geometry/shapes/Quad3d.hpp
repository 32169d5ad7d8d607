#pragma once

#include "gui/export.hpp"
#include "gui/geometry/shapes/AABB2d.hpp"
#include "gui/geometry/shapes/Point.hpp"

namespace gui_objects {

class Matrix4x4d;

/// A rectangle in space: the points origin + u · uBasis + v · vBasis whose parameters lie in a window. A range of the
/// window travels as a Point2d, with the minimum in x and the maximum in y.
class GUI_API Quad3d {
 public:
  /// The unit square of the xy plane, but not valid.
  constexpr Quad3d() = default;

  /// These two throw InvalidQuadException unless `u` and `v` are orthogonal and the ranges ascend.
  Quad3d(const Point3d& origin, const Vector3d& u, const Vector3d& v) : Quad3d(origin, u, v, {0, 1}, {0, 1}) {}
  Quad3d(const Point3d& origin, const Vector3d& u, const Vector3d& v, const Point2d& uRange, const Point2d& vRange);

  /// `other` with another window. The ranges are not checked here: whatever reads a crossed window later throws
  /// RectangleCrossedPointsException.
  constexpr Quad3d(const Quad3d& other, const Point2d& uRange, const Point2d& vRange) noexcept : Quad3d(other) {
    uRange_ = uRange;
    vRange_ = vRange;
  }

  constexpr Quad3d(const Quad3d&) = default;

  constexpr const Quad3d& operator=(const Quad3d& other) noexcept {
    origin_ = other.origin_;
    uBasis_ = other.uBasis_;
    vBasis_ = other.vBasis_;
    uRange_ = other.uRange_;
    vRange_ = other.vRange_;
    valid_ = other.valid_;
    return *this;
  }

  constexpr bool isValid() const noexcept { return valid_; }

  /// These four ignore the window.
  constexpr const Point3d& getRawOrigin() const noexcept { return origin_; }
  constexpr const Vector3d& getUBasis() const noexcept { return uBasis_; }
  constexpr const Vector3d& getVBasis() const noexcept { return vBasis_; }
  constexpr Point3d evaluate(double u, double v) const noexcept { return origin_ + u * uBasis_ + v * vBasis_; }

  constexpr AABB2d getUVBounds() const { return AABB2d(window()); }
  constexpr Point2d getURange() const { return {window().getXMin(), window().getXMax()}; }
  constexpr Point2d getVRange() const { return {window().getYMin(), window().getYMax()}; }

  /// The corner and the edges of the window.
  constexpr Point3d getOrigin() const { return evaluate(window().getXMin(), window().getYMin()); }
  constexpr Vector3d getUVector() const { return window().getWidth() * uBasis_; }
  constexpr Vector3d getVVector() const { return window().getHeight() * vBasis_; }

  /// The same points, with the unit square for a window.
  Quad3d reparameterize() const { return {getOrigin(), getUVector(), getVVector()}; }

 private:
  constexpr Rectangle2d window() const { return {uRange_.getX(), vRange_.getX(), uRange_.getY(), vRange_.getY()}; }

  Point3d origin_;
  Vector3d uBasis_{1, 0, 0};
  Vector3d vBasis_{0, 1, 0};
  Point2d uRange_{0, 1};
  Point2d vRange_{0, 1};
  bool valid_ = false;
};

/// Compares the windows and the points in them, but not whether the quads are valid.
GUI_API bool nearlyEqual(const Quad3d& a, const Quad3d& b);

/// Not valid when a corner lands at or behind the eye, or when the edges do not stay orthogonal. Otherwise valid, even
/// if `quad` is not.
GUI_API Quad3d transform(const Matrix4x4d& m, const Quad3d& quad);

}  // namespace gui_objects
