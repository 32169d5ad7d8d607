/*
 * Builds the matrix from world space to the eye's frame, and the scale and translation from
 * projected coordinates to pixels. The latter comes from sending the unit cube's corners through
 * view and projection and measuring their extent in x and y and their greatest depth. A corner
 * behind the eye switches to a measure that clips, because dividing by its w would mislead.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "gui/g_util/camera_utils.hpp"

namespace gui_objects::camera_utils {
namespace {

bool hasUsableSquare(const Vector3d& v) { return v.lengthSquared() > 0 && isFinite(v.lengthSquared()); }

/// `up` at a length that can be squared.
Vector3d rescaled(const Vector3d& up) {
  // A square that underflows to 0 or overflows is cured by making the largest component 1: (0,
  // 1e-200, 0) becomes (0, 1, 0).
  if (up.lengthSquared() != 0 && !isInfinite(up.lengthSquared())) return up;
  const double largest = std::max({std::fabs(up.getX()), std::fabs(up.getY()), std::fabs(up.getZ())});
  const Vector3d scaled = Vector3d::generate([&](int axis) { return up[axis] / largest; });
  // An infinite component has become NaN above, so each non-zero one counts as 1: (∞, 5, 0) gives
  // (1, 1, 0). A zero vector stays zero.
  return hasUsableSquare(scaled) ? scaled : Vector3d::generate([&](int axis) { return up[axis] != 0; });
}

/// The unit vectors to the right, upward and forward.
using ViewFrame = std::array<Vector3d, 3>;

ViewFrame viewFrame(const Vector3d& forward, const Vector3d& up) {
  // The part of `up` at right angles to `forward`, times |forward|². Forward (0, 0, -2) and up (0,
  // 1, 0) give (0, 4, 0), and the cross product then points along +x.
  const Vector3d upright = forward.dot(forward) * up - forward.dot(up) * forward;
  ViewFrame frame{forward.cross(upright), upright, forward};
  for (Vector3d& direction : frame) {
    // Reached when the eye is on the target or `up` is parallel to `forward`. The whole frame is
    // replaced, so that it stays orthogonal.
    if (direction == Vector3d()) return {{{1, 0, 0}, {0, 1, 0}, {0, 0, -1}}};
    if (hasUsableSquare(direction)) {
      direction.normalize();
    } else {
      direction.normalize_carefully();
    }
  }
  return frame;
}

/// A corner of the unit cube in clip space.
struct Corner {
  Point4d clip;
  unsigned outcode;

  bool isBehindEye() const { return clip.getW() <= 0; }
  bool isInside() const { return outcode == 0; }
  // Each axis has two neighbouring bits, min side first: 1 and 2 for x, 4 and 8 for y.
  bool isBeyondMin(std::size_t axis) const { return (outcode & 1U << 2 * axis) != 0; }
  bool isBeyondMax(std::size_t axis) const { return (outcode & 2U << 2 * axis) != 0; }

  /// Compares without dividing, and so also holds for a corner behind the eye.
  double excessOver(std::size_t axis, double bound) const { return clip[axis] - clip.getW() * bound; }
};

using Corners = std::array<Corner, 8>;

Corners unitCubeThrough(const Matrix4x4d& transform) {
  Corners corners;
  for (unsigned i = 0; i < corners.size(); ++i) {
    const Point4d clip = transform.transform(Point4d(i & 1, i >> 1 & 1, i >> 2, 1));
    corners[i] = {clip, clip.calculateOutcodes(nullptr)};
  }
  return corners;
}

/// An extent along x or y. It starts as the clip square's turned inside out.
struct Extent {
  double min = 1;
  double max = -1;
};

// Because of the starting values, min never exceeds 1 and max never falls below -1: a cube from 2
// to 3 gives 1 to 3.
Extent projectedExtent(const Corners& corners, std::size_t axis) {
  Extent extent;
  for (const Corner& corner : corners) {
    const double projected = corner.clip.project()[axis];
    extent = {std::min(extent.min, projected), std::max(extent.max, projected)};
  }
  return extent;
}

/// For a cube that reaches behind the eye: the corners in view, and each side of the clip square that another passes.
Extent clippedExtent(const Corners& corners, std::size_t axis) {
  unsigned sharedOutcode = ~0U;
  for (const Corner& corner : corners) sharedOutcode &= corner.outcode;
  if (sharedOutcode != 0) return {0, 0};
  // The cube may still cross the square without a corner in it, so the whole square is assumed.
  if (std::ranges::none_of(corners, &Corner::isInside)) return {-1, 1};

  Extent extent;
  for (const Corner& corner : corners) {
    if (!corner.isInside()) continue;
    if (corner.excessOver(axis, extent.min) < 0) extent.min = corner.clip[axis] / corner.clip.getW();
    if (corner.excessOver(axis, extent.max) > 0) extent.max = corner.clip[axis] / corner.clip.getW();
  }
  // Must follow the loop above, whose extent it compares with. If that is 0.3 to 0.3, a corner at
  // x = 0.5, w = -1 has an excess of 0.8 over both ends, so it can only push max to 1.
  for (const Corner& corner : corners) {
    if (corner.isBeyondMin(axis) && corner.excessOver(axis, extent.min) < 0) extent.min = -1;
    if (corner.isBeyondMax(axis) && corner.excessOver(axis, extent.max) > 0) extent.max = 1;
  }
  return extent;
}

/// Where the unit cube lands: projected in x and y, while the depth stays that of clip space.
struct BoxExtent {
  Rectangle2d area;
  double maxDepth;
};

BoxExtent computeProjectedBoxExtent(const Matrix4x4d& transform) {
  const Corners corners = unitCubeThrough(transform);
  // A w of 0 counts as behind, so `projectedExtent` never divides by it.
  const auto measure = std::ranges::any_of(corners, &Corner::isBehindEye) ? clippedExtent : projectedExtent;
  const Extent x = measure(corners, 0);
  const Extent y = measure(corners, 1);
  double maxDepth = -1e16;
  for (const Corner& corner : corners) maxDepth = std::max(maxDepth, corner.clip.getZ());
  return {Rectangle2d(Point2d(x.min, y.min), Point2d(x.max, y.max)), maxDepth};
}

Matrix4x4d makeViewportMatrix(const ViewPortTransformProxy& proxy, const Rectangle2d& viewport, const BoxExtent& box) {
  constexpr double kDepthRange = (1 << 24) - 1;
  const double width = std::max(viewport.getWidth(), 1.0);
  const double height = std::max(viewport.getHeight(), 1.0);
  const bool stretches = !proxy.isWarpToFillOff();
  const bool viewAngleIsAuto = proxy.isCameraViewAngleModeAuto();
  const double constrainedSize = proxy.isXConstraint() ? width : height;

  const double size = viewAngleIsAuto ? constrainedSize : std::min(width, height);
  // Stretching gives the box the viewport's width and height; otherwise x and y share one size.
  // The minus turns y downward, as pixel rows run. The greatest depth lands on `kDepthRange`, and
  // fabs keeps the depth order when it is negative.
  const Vector3d scale(stretches ? width / box.area.getWidth() : size,
                       -(stretches ? height / box.area.getHeight() : size), std::fabs(kDepthRange / box.maxDepth));
  const Vector3d center(viewport.getXMin() + width * 0.5, viewport.getYMax() - height * 0.5, 0);
  return Matrix4x4d::createTranslation(center) * Matrix4x4d::createScale(scale);
}

Point2i toPixel(const Matrix4x4d& m, double x, double y) {
  // Reading the diagonal and the translation is enough, as the matrix has no rotation or shear.
  return {truncateToInt(m.get(1, 4) + m.get(1, 1) * x), truncateToInt(m.get(2, 4) + m.get(2, 2) * y)};
}

}  // namespace

Matrix4x4d makeViewTransform(const Point3d& target, const Point3d& eye, const Vector3d& up, const Point3d& axisScale) {
  const ViewFrame frame = viewFrame(target - eye, rescaled(up));
  double columns[16]{};
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      columns[row + 4 * column] = axisScale[column] * frame[row][column];
    }
    // `eye` is not multiplied by `axisScale`, so eye and target must already be in scaled
    // coordinates.
    columns[row + 12] = -frame[row].dot(Vector3d(eye));
  }
  columns[15] = 1;
  return Matrix4x4d(columns);
}

bool makeViewPortTransform(Matrix4x4d* viewport, Rectangle2i* pixelBounds, const ViewPortTransformProxy& proxy) {
  if (!viewport || !pixelBounds) return false;
  const Rectangle2d position = proxy.getPosition();
  const Matrix4x4d projection = proxy.getProjectionTransform();
  const BoxExtent box = computeProjectedBoxExtent(projection * proxy.getViewTransform());

  *viewport = makeViewportMatrix(proxy, position, box);
  *pixelBounds = Rectangle2i(toPixel(*viewport, box.area.getXMin(), box.area.getYMin()),
                             toPixel(*viewport, box.area.getXMax(), box.area.getYMax()));
  return true;
}

}  // namespace gui_objects::camera_utils
