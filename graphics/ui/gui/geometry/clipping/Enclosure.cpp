/*
 * Tests points and loops for containment by winding number, reading just the edges filed under the
 * point's horizontal band. The constructor completes the bounds before it files an edge, because
 * the band arithmetic scales by them. Filing and lookup share that arithmetic, so a point meets
 * the edges at its height.
 */
#include "gui/geometry/clipping/Enclosure.hpp"

#include <algorithm>
#include <cmath>

#include "gui/geometry/base/narrowing.hpp"

namespace gui_objects {

Enclosure::Enclosure(std::span<const Point2f> loop)
    : bands_(saturatingCast<std::size_t>(std::sqrt(static_cast<double>(loop.size())))) {
  for (const Point2f& p : loop) bounds_ += p.asPoint2d();
  Point2f from = loop.back();
  for (const Point2f& to : loop) {
    const std::size_t top = bandOf(std::max(from.getY(), to.getY()));
    for (std::size_t band = bandOf(std::min(from.getY(), to.getY())); band <= top; ++band) {
      bands_[band].push_back({from, to});
    }
    from = to;
  }
}

bool Enclosure::encloses(std::span<const Point2f> loop) const {
  Point2d previous = loop.back().asPoint2d();
  for (const Point2f& point : loop) {
    const Point2d corner = point.asPoint2d();
    if (!encloses(corner) || !encloses(interpolate(0.5, previous, corner))) return false;
    previous = corner;
  }
  return true;
}

bool Enclosure::encloses(const Point2d& p) const {
  if (!bounds_.contains(p)) return false;
  int winding = 0;
  for (const Edge& edge : bands_[bandOf(p.getY())]) {
    const Point2d from = edge.from.asPoint2d();
    const Point2d to = edge.to.asPoint2d();
    const double leftness = (to - from).cross(p - from);
    // Zero leftness means collinear, so the box test decides whether the point lies on the edge
    // itself.
    if (leftness == 0 && Rectangle2d(from, to).isInside(p)) return true;
    // Half-open in y, so a corner shared by two rising edges counts once.
    if (from.getY() <= p.getY() && p.getY() < to.getY() && leftness > 0) ++winding;
    if (to.getY() <= p.getY() && p.getY() < from.getY() && leftness < 0) --winding;
  }
  return winding != 0;
}

std::size_t Enclosure::bandOf(double y) const {
  // A flat loop gives 0/0 here, and the cast turns that NaN into band 0. The top edge gives 1,
  // hence the clamp to the last band.
  const double fraction = (y - bounds_.getYMin()) / bounds_.getHeight();
  return std::min(saturatingCast<std::size_t>(fraction * static_cast<double>(bands_.size())), bands_.size() - 1);
}

}  // namespace gui_objects
