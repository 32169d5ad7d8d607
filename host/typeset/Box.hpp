#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "host/typeset/colors.hpp"
#include "host/typeset/computer_modern.hpp"

namespace host::typeset {

/// In 2⁻¹⁶ point.
using Length = std::int64_t;

inline constexpr Length kPoint = 1 << 16;

/// `units` of a font of that size.
constexpr Length scaled(FontUnits units, Length size) noexcept { return units * size >> 20; }

struct SizedGlyph {
  Glyph glyph;
  Length size;
};

struct Rule {
  Length width;
  Length height;
};

/// What follows is drawn in `rgb`, up to the change without one, which gives back the colour before.
struct ColorChange {
  std::optional<Rgb> rgb;
};

/// Ink, or a change of colour, with the left end of its baseline relative to that of its box. A rule stands on its
/// baseline.
struct Mark {
  Length x;
  Length rise;
  std::variant<SizedGlyph, Rule, ColorChange> shape;
};

/// Typeset material. It reaches `height` above its baseline and `depth` below; neither is negative.
struct Box {
  static Box of(Glyph glyph, Length size);
  static Box of(const Rule& rule);
  static Box of(const ColorChange& change) { return {.marks = {{0, 0, change}}}; }
  static Box space(Length width) { return {.width = width}; }

  /// Adds the ink of `other` and grows to hold it. This and `append` throw Fault::TooLarge at 16,384 points.
  void place(const Box& other, Length x, Length rise);

  /// Adds `other` at the right end, which moves by its width even when that is negative.
  void append(const Box& other, Length rise = 0);

  Length width = 0;
  Length height = 0;
  Length depth = 0;
  std::vector<Mark> marks = {};
};

}  // namespace host::typeset
