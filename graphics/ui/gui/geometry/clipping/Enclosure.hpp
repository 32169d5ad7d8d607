#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "gui/geometry/shapes/AABB2d.hpp"
#include "gui/geometry/shapes/Point.hpp"

namespace gui_objects {

/// The area that a loop of finite points winds around, the loop included. Its edges are sorted into horizontal bands,
/// so that a long outline can be asked about many holes.
class Enclosure {
 public:
  /// `loop` must not be empty.
  explicit Enclosure(std::span<const Point2f> loop);

  const AABB2d& bounds() const noexcept { return bounds_; }

  /// Whether every corner of `loop` and the middle of its every edge is enclosed. The middles tell the two sides apart
  /// for a loop that touches this one at all its corners.
  bool encloses(std::span<const Point2f> loop) const;

 private:
  struct Edge {
    Point2f from;
    Point2f to;
  };

  bool encloses(const Point2d& p) const;
  std::size_t bandOf(double y) const;

  AABB2d bounds_;
  std::vector<std::vector<Edge>> bands_;
};

}  // namespace gui_objects
