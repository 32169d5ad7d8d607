#pragma once

#include "gui/geometry/base/legacy_records.hpp"

namespace gui_objects::font {

/// How a set of strings lies about its anchor.
struct StringProps {
  constexpr StringProps() = default;
  constexpr StringProps(double radians, TextHorzAlign horizontalAlignment, TextVertAlign verticalAlignment) noexcept
      : rotation(radians), horizontal(horizontalAlignment), vertical(verticalAlignment) {}

  double rotation = 0;  ///< In radians, counterclockwise as the reader sees it.
  TextHorzAlign horizontal = TextHorzAlign::Left;
  TextVertAlign vertical = TextVertAlign::Baseline;
};

}  // namespace gui_objects::font
