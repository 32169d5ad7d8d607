/*
 * Validates, compares and transforms rectangles given by an origin, two orthogonal basis vectors
 * and a range along each.
 */
#include "gui/geometry/shapes/Quad3d.hpp"

#include "gui/geometry/shapes/Matrix4x4d.hpp"

namespace gui_objects {
namespace {

bool areOrthogonal(const Vector3d& u, const Vector3d& v) { return nearlyEqual(0.0, u.dot(v)); }

}  // namespace

Quad3d::Quad3d(const Point3d& origin, const Vector3d& u, const Vector3d& v, const Point2d& uRange,
               const Point2d& vRange)
    : origin_(origin), uBasis_(u), vBasis_(v), uRange_(uRange), vRange_(vRange), valid_(true) {
  // Each range holds its low end in x and its high end in y; equal ends are allowed.
  if (!areOrthogonal(u, v) || uRange.getX() > uRange.getY() || vRange.getX() > vRange.getY()) {
    throw InvalidQuadException();
  }
}

bool nearlyEqual(const Quad3d& a, const Quad3d& b) {
  return nearlyEqual(a.getOrigin(), b.getOrigin()) && nearlyEqual(a.getUVector(), b.getUVector()) &&
         nearlyEqual(a.getVVector(), b.getVVector()) && nearlyEqual(a.getURange(), b.getURange()) &&
         nearlyEqual(a.getVRange(), b.getVRange());
}

Quad3d transform(const Matrix4x4d& m, const Quad3d& quad) {
  const Point2d uRange = quad.getURange();
  const Point2d vRange = quad.getVRange();
  const Point4d corner = transform(m, quad.getRawOrigin());
  const Point4d uEnd = transform(m, quad.getRawOrigin() + quad.getUBasis());
  const Point4d vEnd = transform(m, quad.getRawOrigin() + quad.getVBasis());
  // project throws for w ≤ 0, so such a quad becomes a default one first.
  if (corner.getW() <= 0 || uEnd.getW() <= 0 || vEnd.getW() <= 0) return {};

  const Point3d origin = corner.project();
  const Vector3d u = uEnd.project() - origin;
  const Vector3d v = vEnd.project() - origin;
  // A shear or perspective can spoil the right angle. Checking here returns a default quad where
  // the constructor would throw. The ranges carry over unchanged because the new basis vectors
  // absorb the scaling.
  return areOrthogonal(u, v) ? Quad3d(origin, u, v, uRange, vRange) : Quad3d();
}

}  // namespace gui_objects
