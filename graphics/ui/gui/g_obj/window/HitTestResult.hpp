#pragma once

#include <cstddef>

#include "gui/g_obj/window/Cookie.hpp"
#include "gui/geometry/shapes/Point.hpp"

namespace gui_objects {

/// The object that a pick hit, and where. It holds at most one hit, which every index names.
class HitTestResult {
 public:
  /// Replaces the hit. The cookie 0 counts as none.
  constexpr void addHit(const Cookie& cookie, const Point3d& point) noexcept {
    cookie_ = cookie;
    point_ = point;
  }

  constexpr std::size_t getNumHits() const noexcept { return cookie_ != 0 ? 1 : 0; }
  constexpr Cookie getHit(std::size_t /*index*/) const noexcept { return cookie_; }
  constexpr Point3d getIntersectionPoint(std::size_t /*index*/) const noexcept { return point_; }

 private:
  Cookie cookie_;
  Point3d point_;
};

}  // namespace gui_objects
