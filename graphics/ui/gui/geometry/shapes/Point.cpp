/*
 * Tests a homogeneous point against the user clip planes and packs the results above the six
 * view-volume bits.
 */
#include "gui/geometry/shapes/Point.hpp"

#include "gui/geometry/shapes/Plane3d.hpp"

namespace gui_objects {

unsigned Point4d::userPlaneOutcodes(const Plane3d* const* planes) const noexcept {
  constexpr unsigned kFirstUserPlaneBit = 1U << 6;
  unsigned code = 0;
  for (int k = 0; k < cNumberOfUserClipPlanes; ++k) {
    // A null slot leaves its bit clear; k = 2 sets bit 8.
    if (planes[k] && planes[k]->evaluate(*this) <= 0) code |= kFirstUserPlaneBit << k;
  }
  return code;
}

}  // namespace gui_objects
