#pragma once

#include "gui/export.hpp"
#include "gui/geometry/shapes/Point.hpp"

namespace gui_objects {

class Line3d;
class Matrix4x4d;

/// The points p with normal · p = offset. The normal has unit length and points to the plane's positive side.
/// A constructor that finds no direction for it throws ZeroLengthException.
class GUI_API Plane3d {
 public:
  /// Seen from the positive side, the points run counter-clockwise.
  Plane3d(const Point3d& p0, const Point3d& p1, const Point3d& p2);
  Plane3d(const Point3d& point, const Vector3d& normal);
  /// Both arguments are divided by the length of `normal`.
  Plane3d(const Vector3d& normal, double offset);

  constexpr const Vector3d& getNormal() const noexcept { return normal_; }
  constexpr double getOffset() const noexcept { return offset_; }

  /// The signed distance of `q`, times its w.
  constexpr double evaluate(const Point4d& q) const noexcept {
    return normal_.getX() * q.getX() + normal_.getY() * q.getY() + normal_.getZ() * q.getZ() - offset_ * q.getW();
  }

  /// Signed.
  constexpr double distance(const Point3d& p) const noexcept { return normal_.dot(Vector3d(p)) - offset_; }

  constexpr Point3d nearestPointOnPlane(const Point3d& p) const noexcept { return p - distance(p) * normal_; }

  /// Where `line` meets the plane, as an argument for its `evaluate`. This and `intersect` throw ParallelException.
  double intersectionParameter(const Line3d& line) const;
  Point3d intersect(const Line3d& line) const;

  /// The same plane, facing the other way.
  Plane3d negate() const { return {-normal_, -offset_}; }

  /// The parallel plane `delta` further along the normal.
  Plane3d offset(double delta) const { return {normal_, offset_ + delta}; }

 private:
  void normalize();

  Vector3d normal_;
  double offset_;
};

/// The plane that holds the points of `plane` after `m` has moved them.
GUI_API Plane3d transform(const Matrix4x4d& m, const Plane3d& plane);

inline bool nearlyEqual(const Plane3d& a, const Plane3d& b) noexcept {
  return nearlyEqual(a.getOffset(), b.getOffset()) && nearlyEqual(a.getNormal(), b.getNormal());
}

}  // namespace gui_objects
