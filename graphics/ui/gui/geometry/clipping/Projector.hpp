#pragma once

#include <cstddef>
#include <set>

#include "gui/export.hpp"
#include "gui/geometry/shapes/Point.hpp"

namespace gui_objects {

class VertexSet;

/// For the host to throw: a Projector finds axes for any plane.
class GUI_API BadVertexProjectionAxes{};

/// Maps between space and orthonormal coordinates within a plane, which is z = 0 at first.
class GUI_API Projector {
 public:
  /// Chooses axes that are right-handed about the normal, with their origin at the point nearest to (0, 0, 0).
  /// A plane whose normal has vanished changes nothing.
  void setProjection(const Plane3d& plane);

  constexpr Point2d project(const Point3d& p) const noexcept {
    const Vector3d fromOrigin = p - origin_;
    return {fromOrigin.dot(uAxis_), fromOrigin.dot(vAxis_)};
  }

  constexpr Point3d unproject(const Point2d& q) const noexcept {
    return origin_ + (q.getX() * uAxis_ + q.getY() * vAxis_);
  }

 private:
  Vector3d uAxis_{1, 0, 0};
  Vector3d vAxis_{0, 1, 0};
  Point3d origin_;
};

/// Orders by x and then by y, where coordinates that differ by rounding alone tie.
struct GUI_API Point2dFuzzyLess {
  bool operator()(const Point2d& a, const Point2d& b) const noexcept;
};

/// Flattens the vertices of a set one by one, so that those which coincide can get identical coordinates.
class GUI_API ProjectedVertexSet {
 public:
  /// `vertices` must outlive this object and its copies.
  ProjectedVertexSet(const VertexSet& vertices, const Projector& projector)
      : vertexSet_(&vertices), projector_(projector) {}

  /// The projection of a vertex. With `snap` it is the first of the snapped projections that tie with it under
  /// Point2dFuzzyLess. One that is not finite never snaps.
  Point2d addVertex(std::size_t index, bool snap);

 private:
  const VertexSet* vertexSet_;
  Projector projector_;
  std::set<Point2d, Point2dFuzzyLess> snapped_;
};

}  // namespace gui_objects
