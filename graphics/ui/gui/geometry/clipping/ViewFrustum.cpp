/*
 * Turns an eye, a viewing direction and a window into planes whose normals point outward, and
 * tests points or clips segments and quads against them. These queries build a Frame from the
 * stored fields and drop it again, so no plane is cached. A positive distance means outside, and a
 * point on a plane counts as inside. A matrix is not applied to the planes: it moves points of the
 * Frame, and a new frustum is measured from them.
 */
#include "gui/geometry/clipping/ViewFrustum.hpp"

#include <algorithm>

#include <boost/container/small_vector.hpp>
#include <boost/container/static_vector.hpp>

#include "gui/geometry/shapes/Matrix4x4d.hpp"
#include "host/utility/tolerance.hpp"

namespace gui_objects {
namespace {

constexpr std::size_t kMostPlanes = 6;

using Planes = boost::container::static_vector<Plane3d, kMostPlanes>;

/// A convex polygon of a quad's parameters. It starts as a square, and each plane can add a corner.
using ParameterPolygon = boost::container::small_vector<Point2d, 4 + kMostPlanes>;

Vector3d normalized(Vector3d v) {
  v.normalize();
  return v;
}

/// The part of `polygon` whose points on `quad` are not beyond `plane`.
ParameterPolygon cut(const ParameterPolygon& polygon, const Quad3d& quad, const Plane3d& plane) {
  // The polygon lives in the quad's parameters, but the distance is taken at the point in space
  // that they stand for.
  const auto distanceOf = [&](const Point2d& uv) { return plane.distance(quad.evaluate(uv.getX(), uv.getY())); };
  ParameterPolygon kept;
  // Starting from the last corner includes the closing edge. The polygon must not be empty here,
  // which clipQuad ensures.
  Point2d previous = polygon.back();
  double previousDistance = distanceOf(previous);
  for (const Point2d& current : polygon) {
    const double distance = distanceOf(current);
    const bool outside = distance > 0;
    // The two distances lie on different sides, so their difference is not zero. Distances of -1
    // and 3 put the new corner at 1 / 4 = 0.25 of the edge. An edge that comes from outside and
    // ends on the plane adds its end twice, which does not alter the bounds taken later.
    if (outside != (previousDistance > 0)) {
      kept.push_back(interpolate((0 - previousDistance) / (distance - previousDistance), previous, current));
    }
    if (!outside) kept.push_back(current);
    previous = current;
    previousDistance = distance;
  }
  return kept;
}

/// `quad` with the part of its window that lies within `bounds`.
Quad3d narrowed(const Quad3d& quad, const AABB2d& bounds) {
  // Intersects two boxes: 0.2 to 0.9 and a window of 0.5 to 1 leave 0.5 to 0.9. Boxes that merely
  // touch still count as overlapping.
  const AABB2d window = quad.getUVBounds();
  const Point2d low = max_point(bounds.getLowerLeft(), window.getLowerLeft());
  const Point2d high = min_point(bounds.getUpperRight(), window.getUpperRight());
  const bool overlap = high.getX() >= low.getX() && high.getY() >= low.getY();
  return overlap ? Quad3d(quad, {low.getX(), high.getX()}, {low.getY(), high.getY()}) : Quad3d();
}

}  // namespace

/// The orthonormal axes of a frustum, and the points that its planes pass through.
struct [[gnu::visibility("hidden")]] ViewFrustum::Frame {
  // `up_` need not be perpendicular to the direction, because the double cross product keeps just
  // its perpendicular part: with direction (0, 0, -1), an up of (0, 1, 1) becomes (0, 1, 0), and
  // right is (1, 0, 0).
  explicit Frame(const ViewFrustum& of)
      : frustum(of),
        forward(normalized(of.direction_)),
        right(normalized(of.direction_.cross(of.up_))),
        up(normalized(of.direction_.cross(of.up_).cross(of.direction_))),
        nearCenter(of.eye_ + of.nearDistance_ * forward),
        farCenter(of.eye_ + of.farDistance_ * forward),
        windowCenter(nearCenter + of.windowOffset_.getX() * right + of.windowOffset_.getY() * up),
        leftEdge(windowCenter - of.halfWidth_ * right),
        rightEdge(windowCenter + of.halfWidth_ * right),
        topEdge(windowCenter + of.halfHeight_ * up),
        bottomEdge(windowCenter - of.halfHeight_ * up) {}

  Planes planes() const {
    const Point3d& eye = frustum.eye_;
    const bool parallel = frustum.orthographic_;
    Planes all;
    if (!frustum.depthUnbounded_) {
      all.emplace_back(nearCenter, -forward);
      all.emplace_back(farCenter, forward);
    } else if (parallel) {
      // Without depth limits a parallel frustum still ends at the eye. In perspective the four
      // sides meet there and already exclude what lies behind it.
      all.emplace_back(eye, -forward);
    }
    // The order of the operands turns each normal outward; swapping them would make the inside
    // count as outside.
    all.emplace_back(leftEdge, parallel ? -right : up.cross(leftEdge - eye));
    all.emplace_back(rightEdge, parallel ? right : (rightEdge - eye).cross(up));
    all.emplace_back(topEdge, parallel ? up : right.cross(topEdge - eye));
    all.emplace_back(bottomEdge, parallel ? -up : (bottomEdge - eye).cross(right));
    return all;
  }

  // The members are initialized in this order, and each point is computed from axes and points
  // declared before it.
  const ViewFrustum& frustum;
  Vector3d forward, right, up;
  Point3d nearCenter, farCenter, windowCenter;
  Point3d leftEdge, rightEdge, topEdge, bottomEdge;
};

ViewFrustum::ViewFrustum(const Point3d& eye, const Vector3d& direction, const Vector3d& up, const Point3d& windowOffset,
                         double halfWidth, double halfHeight, double nearDistance, double farDistance,
                         bool orthographic, bool depthUnbounded)
    : eye_(eye),
      direction_(direction),
      up_(up),
      windowOffset_(windowOffset.getX(), windowOffset.getY()),
      halfWidth_(halfWidth),
      halfHeight_(halfHeight),
      nearDistance_(nearDistance),
      farDistance_(farDistance),
      orthographic_(orthographic),
      depthUnbounded_(depthUnbounded) {
  // Frame normalizes the cross product of direction and up, so neither may be zero nor may they be
  // parallel. Near and far may be equal.
  if (nearlyEqual(0.0, direction.cross(up).lengthSquared()) || halfWidth <= 0 || halfHeight <= 0 || nearDistance <= 0 ||
      nearDistance > farDistance) {
    throw InvalidFrustumException();
  }
}

// The depth planes come first, so the left plane has index 2 with depth limits, 1 in a parallel
// frustum without them and 0 in a perspective one without them.
std::vector<Plane3d> ViewFrustum::getPlanes() const {
  const Planes planes = Frame(*this).planes();
  return {planes.begin(), planes.end()};
}

bool ViewFrustum::isPointInside(const Point3d& p) const {
  return std::ranges::none_of(Frame(*this).planes(), [&](const Plane3d& plane) { return plane.distance(p) > 0; });
}

LineSegment3d ViewFrustum::clipLineSegment(const LineSegment3d& segment) const {
  const Line3d line = segment.asLine3d();
  // The visible part as parameters of the line, where 0 and 1 have to stand for the ends of the
  // segment. Each plane can only shrink it.
  double enter = 0;
  double leave = 1;
  for (const Plane3d& plane : Frame(*this).planes()) {
    if (plane.distance(segment.getStart()) > 0 && plane.distance(segment.getEnd()) > 0) return {};
    const double outward = plane.getNormal().dot(line.getTangent());
    // A segment along the plane has no usable crossing. If both its ends were outside, the test
    // above has already dropped it.
    if (utEqualWithinEps(outward, 0)) continue;
    const double t = plane.intersectionParameter(line);
    // A line that runs with the normal leaves through this plane, and one against it enters.
    // Entering at 0.25 and leaving at 0.75 keeps the middle half.
    if (outward > 0) {
      leave = std::min(leave, t);
    } else {
      enter = std::max(enter, t);
    }
  }
  return leave > enter ? LineSegment3d(line.evaluate(enter), line.evaluate(leave)) : LineSegment3d();
}

Quad3d ViewFrustum::clipQuad(const Quad3d& quad) const {
  if (!quad.isValid()) return quad;
  ParameterPolygon polygon{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (const Plane3d& plane : Frame(*this).planes()) {
    // Fewer than three corners enclose no area, and cut() cannot take an empty polygon.
    if (polygon.size() < 3) break;
    polygon = cut(polygon, quad, plane);
  }
  // The result has to be a quad again, so it spans the box around what is left and may reach
  // outside the frustum. A remaining triangle (0, 0), (1, 0), (0, 1) keeps the whole unit square.
  AABB2d bounds;
  for (const Point2d& uv : polygon) bounds += uv;
  return bounds.isValid() ? narrowed(quad, bounds) : Quad3d();
}

ViewFrustum ViewFrustum::transformBy(const Matrix4x4d& m) const try {
  const Frame frame(*this);
  const auto moved = [&m](const Point3d& p) { return transform(m, p).project(); };
  const Point3d eye = moved(eye_);
  const Point3d nearCenter = moved(frame.nearCenter);
  const Vector3d toNear = nearCenter - eye;
  const Vector3d toFar = moved(frame.farCenter) - eye;
  const Vector3d up = moved(frame.nearCenter + halfHeight_ * frame.up) - nearCenter;
  // Sizes are measured between moved points, so scaling carries over: edges 6 apart under a scale
  // of 2 become 12 apart, which gives a half width of 6.
  const Vector3d width = moved(frame.rightEdge) - moved(frame.leftEdge);
  const Vector3d height = moved(frame.topEdge) - moved(frame.bottomEdge);
  const Vector3d offset = moved(frame.windowCenter) - nearCenter;

  ViewFrustum result(eye, normalized(toNear), normalized(up), width.length() * 0.5, height.length() * 0.5,
                     toNear.length(), toFar.length(), orthographic_, depthUnbounded_);
  // The offset is stored along the axes of the new frustum, so these must exist first. Just
  // `right` and `up` are used from this Frame, as its window points precede the offset.
  const Frame axes(result);
  result.windowOffset_ = {offset.dot(axes.right), offset.dot(axes.up)};
  return result;
} catch (const InvalidWException&) {
  return {};
}

// Compares the stored fields, not the planes. Two frustums that differ just in how far `up_` leans
// along the direction have the same planes but are unequal here.
bool ViewFrustum::isNearlyEqual(const ViewFrustum& other) const noexcept {
  return nearlyEqual(eye_, other.eye_) && nearlyEqual(direction_, other.direction_) && nearlyEqual(up_, other.up_) &&
         nearlyEqual(windowOffset_, other.windowOffset_) && nearlyEqual(halfWidth_, other.halfWidth_) &&
         nearlyEqual(halfHeight_, other.halfHeight_) && nearlyEqual(nearDistance_, other.nearDistance_) &&
         nearlyEqual(farDistance_, other.farDistance_) && orthographic_ == other.orthographic_ &&
         depthUnbounded_ == other.depthUnbounded_;
}

}  // namespace gui_objects
