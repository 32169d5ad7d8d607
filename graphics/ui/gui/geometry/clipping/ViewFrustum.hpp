#pragma once

#include <vector>

#include "gui/export.hpp"
#include "gui/geometry/shapes/Line.hpp"
#include "gui/geometry/shapes/Plane3d.hpp"
#include "gui/geometry/shapes/Quad3d.hpp"

namespace gui_objects {

/// What a camera sees, in world space: the volume behind a window on the near plane.
class GUI_API ViewFrustum {
 public:
  /// In perspective from the origin along +z with +y up, through a 2 × 2 window at distance 1, as far as 10.
  ViewFrustum() = default;

  /// `direction` and `up` need be neither of unit length nor orthogonal; the right axis is their cross product. The x
  /// and y of `windowOffset` move the window along the right and up axes. With `depthUnbounded` the volume reaches from
  /// the eye to infinity.
  /// Both throw InvalidFrustumException unless the two vectors span a plane, the window has an area, and
  /// 0 < `nearDistance` ≤ `farDistance`.
  ViewFrustum(const Point3d& eye, const Vector3d& direction, const Vector3d& up, const Point3d& windowOffset,
              double halfWidth, double halfHeight, double nearDistance, double farDistance, bool orthographic,
              bool depthUnbounded);
  ViewFrustum(const Point3d& eye, const Vector3d& direction, const Vector3d& up, double halfWidth, double halfHeight,
              double nearDistance, double farDistance, bool orthographic, bool depthUnbounded)
      : ViewFrustum(eye, direction, up, Point3d(), halfWidth, halfHeight, nearDistance, farDistance, orthographic,
                    depthUnbounded) {}

  bool isOrthographic() const noexcept { return orthographic_; }

  /// Near, far, left, right, top and bottom, all facing outward. Unbounded depth drops the first two, and an
  /// orthographic frustum then begins with the plane of the eye instead.
  std::vector<Plane3d> getPlanes() const;

  /// The faces count as inside.
  bool isPointInside(const Point3d& p) const;

  /// Not valid when nothing is left. Throws ZeroLengthException when the ends of `segment` coincide.
  LineSegment3d clipLineSegment(const LineSegment3d& segment) const;

  /// `quad` with its window narrowed to the bounds of the visible part of its unit square. Not valid when nothing is
  /// left.
  Quad3d clipQuad(const Quad3d& quad) const;

  /// The default frustum when `m` takes a part of this one to or behind its eye. A matrix that collapses the frustum
  /// throws ZeroLengthException or InvalidFrustumException.
  ViewFrustum transformBy(const Matrix4x4d& m) const;

  /// Compares what the frusta were made from, so vectors of different lengths differ.
  bool isNearlyEqual(const ViewFrustum& other) const noexcept;

 private:
  struct Frame;

  Point3d eye_;
  Vector3d direction_{0, 0, 1};
  Vector3d up_{0, 1, 0};
  Point2d windowOffset_;
  double halfWidth_ = 1;
  double halfHeight_ = 1;
  double nearDistance_ = 1;
  double farDistance_ = 10;
  bool orthographic_ = false;
  bool depthUnbounded_ = false;
};

inline bool nearlyEqual(const ViewFrustum& a, const ViewFrustum& b) noexcept { return a.isNearlyEqual(b); }

inline ViewFrustum transform(const Matrix4x4d& m, const ViewFrustum& frustum) { return frustum.transformBy(m); }

}  // namespace gui_objects
