/*
 * Brings planes to unit-normal form, intersects them with lines and moves them by matrices. The
 * constructors all end in normalize, which rejects a normal without direction, so distance can
 * rely on unit length.
 */
#include "gui/geometry/shapes/Plane3d.hpp"

#include "gui/geometry/shapes/Line.hpp"
#include "gui/geometry/shapes/Matrix4x4d.hpp"
#include "host/utility/tolerance.hpp"

namespace gui_objects {
namespace {

Vector3d nonZero(const Vector3d& v) {
  if (utEqualWithinEps(v.lengthSquared(), 0)) throw ZeroLengthException();
  return v;
}

}  // namespace

Plane3d::Plane3d(const Point3d& p0, const Point3d& p1, const Point3d& p2)
    : normal_(nonZero(p1 - p0).cross(nonZero(p2 - p0))), offset_(normal_.dot(Vector3d(p0))) {
  normalize();
}

Plane3d::Plane3d(const Point3d& point, const Vector3d& normal) : normal_(normal) {
  normal_.normalize();
  offset_ = normal_.dot(Vector3d(point));
  normalize();
}

Plane3d::Plane3d(const Vector3d& normal, double offset) : normal_(normal), offset_(offset) { normalize(); }

void Plane3d::normalize() {
  // The offset must be divided first, while the normal still has its old length: (0, 0, 2) with 6
  // becomes (0, 0, 1) with 3.
  offset_ /= nonZero(normal_).length();
  normal_.normalize();
}

double Plane3d::intersectionParameter(const Line3d& line) const {
  const double approach = normal_.dot(line.getTangent());
  if (utEqualWithinEps(approach, 0)) throw ParallelException();
  return -distance(line.getPoint()) / approach;
}

Point3d Plane3d::intersect(const Line3d& line) const { return line.evaluate(intersectionParameter(line)); }

Plane3d transform(const Matrix4x4d& m, const Plane3d& plane) {
  Point4d coefficients(plane.getNormal());
  // As (normal, -offset), the plane is a row whose product with a point on it is zero. The inverse
  // transpose keeps that product unchanged when points move by `m`.
  coefficients.setW(-plane.getOffset());
  const Point4d moved = m.createInverseTranspose().transform(coefficients);
  return {Vector3d(moved.getX(), moved.getY(), moved.getZ()), -moved.getW()};
}

}  // namespace gui_objects
