#pragma once

#include <cstdint>
#include <limits>

namespace gui_objects {

/// True for the pointer with every bit set, which the host stores to mark a place that has no object.
inline bool isMarker(const void* pointer) noexcept {
  return reinterpret_cast<std::uintptr_t>(pointer) == std::numeric_limits<std::uintptr_t>::max();
}

}  // namespace gui_objects
