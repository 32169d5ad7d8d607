#pragma once

#include <cerrno>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

#include "gui/export.hpp"

namespace gui_objects {

/// Throws the "p64bitsize" message error.
[[noreturn]] GUI_API void throwP64BitSize();

/// `value` as a `Target`, or the "p64bitsize" message error when it does not fit.
template <std::integral Target, std::integral Source>
constexpr Target checkedCast(Source value) {
  if (!std::in_range<Target>(value)) throwP64BitSize();
  return static_cast<Target>(value);
}

constexpr std::int32_t checkedSizeToInt(const std::size_t& size) { return checkedCast<std::int32_t>(size); }
constexpr std::uint16_t checkedToUInt16(const std::int32_t& value) { return checkedCast<std::uint16_t>(value); }

/// `value` truncated toward zero. Beyond the range of `Target` it gives the nearer end, and NaN gives 0.
template <std::integral Target>
constexpr Target saturatingCast(double value) noexcept {
  using Limits = std::numeric_limits<Target>;
  // As a double a 64-bit maximum rounds up to the first value that does not fit, which is where saturation begins.
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value > static_cast<double>(Limits::min())) return static_cast<Target>(value);
  return value < 0 ? Limits::min() : 0;
}

/// `value` truncated toward zero. Beyond 32 bits it gives the nearer end and sets errno to ERANGE; NaN gives the
/// largest integer and EDOM. Otherwise errno is left alone.
inline std::int32_t truncateToInt(double value) noexcept {
  using Limits = std::numeric_limits<std::int32_t>;
  if (value >= Limits::min() && value <= Limits::max()) return static_cast<std::int32_t>(value);
  errno = value != value ? EDOM : ERANGE;
  return value < 0 ? Limits::min() : Limits::max();
}

}  // namespace gui_objects
