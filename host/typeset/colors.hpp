#pragma once

#include <array>
#include <string_view>

namespace host::typeset {

/// Red, green and blue, each from 0 to 1.
using Rgb = std::array<double, 3>;

/// The colour of that name, or null when there is none.
const Rgb* findNamedColor(std::u16string_view name) noexcept;

}  // namespace host::typeset
