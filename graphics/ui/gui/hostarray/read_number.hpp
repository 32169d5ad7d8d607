#pragma once

#include <optional>
#include <string_view>

namespace gui_objects {

/// Takes from the front of `text` the longest number in any form that `strtod` reads in the C locale: with a sign, in
/// decimal or hexadecimal, an infinity or NaN. What is too large for a double is infinite, and what is too small is
/// zero. It skips no white space, and leaves `text` alone when no number begins there.
std::optional<double> readNumber(std::string_view& text) noexcept;

}  // namespace gui_objects
