#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace host::typeset {

/// `value` truncated toward zero. Beyond 32 bits it gives the nearer end, and NaN gives 0.
inline std::int32_t toCoordinate(double value) noexcept {
  using Limits = std::numeric_limits<std::int32_t>;
  return std::isnan(value) ? 0 : static_cast<std::int32_t>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace host::typeset
