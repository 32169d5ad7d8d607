#include "gui/geometry/clipping/Projector.hpp"

#include <cmath>
#include <limits>

#include "gui/geometry/clipping/VertexSet.hpp"
#include "gui/geometry/shapes/Plane3d.hpp"

namespace gui_objects {
namespace {

double roundingOf(double a, double b) {
  constexpr double kTolerance = 2 * std::numeric_limits<double>::epsilon();
  return (std::fabs(a) + std::fabs(b) + 1) * kTolerance;
}

bool differBeyondRounding(double a, double b) { return std::fabs(a - b) > roundingOf(a, b); }

/// Neither this nor `differBeyondRounding` holds where a coordinate is NaN.
bool tieByRounding(double a, double b) { return std::fabs(a - b) <= roundingOf(a, b); }

}  // namespace

void Projector::setProjection(const Plane3d& plane) {
  constexpr double kAlongXAxis = 0.9999;
  Vector3d normal = plane.getNormal();
  if (normal.lengthSquared() == 0) return;
  normal.normalize();
  vAxis_ = normal.cross(std::fabs(normal.getX()) > kAlongXAxis ? Vector3d(0, 1, 0) : Vector3d(1, 0, 0));
  vAxis_.normalize();
  uAxis_ = vAxis_.cross(normal);
  origin_ = plane.nearestPointOnPlane(Point3d());
}

bool Point2dFuzzyLess::operator()(const Point2d& a, const Point2d& b) const noexcept {
  if (differBeyondRounding(a.getX(), b.getX())) return a.getX() < b.getX();
  return tieByRounding(a.getX(), b.getX()) && differBeyondRounding(a.getY(), b.getY()) && a.getY() < b.getY();
}

Point2d ProjectedVertexSet::addVertex(std::size_t index, bool snap) {
  const Point2d p = projector_.project(vertexSet_->getVertex(index));
  // A point that is not finite ties with every other, so in the set it would swallow all that came after it.
  return snap && isFinite(p.getX()) && isFinite(p.getY()) ? *snapped_.insert(p).first : p;
}

}  // namespace gui_objects
