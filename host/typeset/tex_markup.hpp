#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/typeset/tex_parser.hpp"

namespace host::typeset {

/// What markup can change of a font.
struct RunFont {
  std::u16string name;
  double size;
  zqtex::TexFontWeight weight;
  zqtex::TexFontAngle angle;

  static RunFont of(const zqtex::FontInfoTemplate& font) { return {font.name, font.size, font.weight, font.angle}; }

  zqtex::FontInfoTemplate info() const { return {name, size, weight, angle}; }

  // A total order, also when the caller's size is NaN, because fonts are the keys of a map.
  std::strong_ordering operator<=>(const RunFont& other) const noexcept {
    if (weight != other.weight) return weight <=> other.weight;
    if (angle != other.angle) return angle <=> other.angle;
    if (const auto bySize = std::strong_order(size, other.size); bySize != 0) return bySize;
    return name <=> other.name;
  }
  bool operator==(const RunFont& other) const noexcept { return std::is_eq(*this <=> other); }
};

struct RunStyle {
  RunFont font;
  double rise = 0;  ///< Above the line's baseline, in points.
  std::optional<std::array<double, 3>> color = {};

  bool operator==(const RunStyle&) const = default;
};

/// Text in one style. The layout fills in its place, in pixels.
struct Run {
  std::u16string text;
  RunStyle style;
  double x = 0;
  double y = 0;
  double width = 0;
  double ascent = 0;
  double descent = 0;
  double capHeight = 0;
};

/// These bracket the scripts of one base. The second script starts where the first did, and what follows them starts
/// after the longer.
enum class ScriptMark { Begin, Second, End };

using RunList = std::vector<std::variant<Run, ScriptMark>>;

/// The runs of one line whose text starts in `font`. Throws a `Fault`.
RunList readTexMarkup(std::u16string_view line, const RunFont& font, zqtex::TexStrUtilTemplate& strings);

}  // namespace host::typeset
