#include "gui/geometry/clipping/VertexSet.hpp"

#include <limits>

#include <boost/container/small_vector.hpp>

namespace gui_objects {
namespace {

/// A normal with a smaller squared length is rounding noise.
constexpr double kShortestNormalSquared = 2 * std::numeric_limits<double>::epsilon();
constexpr Vector3d kFallbackNormal(0, 0, 1);

using Corners = boost::container::small_vector<Point3d, 16>;

Vector3d newellNormal(const Corners& corners) {
  Vector3d normal;
  const Point3d* previous = &corners.back();
  for (const Point3d& corner : corners) {
    normal = normal + newell_area(*previous, corner);
    previous = &corner;
  }
  return normal;
}

/// The diagonals of a symmetric bow tie are parallel, and then its first three corners decide.
Vector3d quadrilateralNormal(const Corners& p) {
  const Vector3d normal = (p[2] - p[0]).cross(p[3] - p[1]);
  return normal.lengthSquared() < kShortestNormalSquared ? (p[1] - p[0]).cross(p[2] - p[0]) : normal;
}

}  // namespace

Plane3d fitPlaneThroughPoints(const VertexSet& vertices, const std::size_t* indices, std::size_t count) {
  if (count < 3) return {kFallbackNormal, 0};
  Corners corners;
  Vector3d sum;
  for (std::size_t k = 0; k < count; ++k) sum = sum + Vector3d(corners.emplace_back(vertices.getVertex(indices[k])));

  Vector3d normal = count == 4 ? quadrilateralNormal(corners) : newellNormal(corners);
  if (normal.lengthSquared() > kShortestNormalSquared) {
    normal.normalize();
  } else {
    normal = kFallbackNormal;
  }
  return {normal, normal.dot(sum) / static_cast<double>(count)};
}

}  // namespace gui_objects
