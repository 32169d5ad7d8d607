#pragma once

#include <algorithm>
#include <string_view>

namespace gui_objects {

/// Only the ASCII letters have a case here, whatever the locale.
constexpr bool equalIgnoringCase(std::string_view a, std::string_view b) noexcept {
  constexpr auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
  return std::ranges::equal(a, b, {}, lower, lower);
}

}  // namespace gui_objects
