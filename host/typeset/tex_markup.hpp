#pragma once

#include <array>
#include <compare>
#include <forward_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/typeset/tex_parser.hpp"

namespace host::typeset {

/// What markup can change of a font. The name lies in the caller's font or in the `FontNames` of the lines, so that a
/// run's style is copied without an allocation.
struct RunFont {
  std::u16string_view name;
  double size;
  zqtex::TexFontWeight weight;
  zqtex::TexFontAngle angle;

  static RunFont of(const zqtex::FontInfoTemplate& font) noexcept {
    return {font.name, font.size, font.weight, font.angle};
  }

  zqtex::FontInfoTemplate info() const { return {std::u16string(name), size, weight, angle}; }

  // A total order, also when the caller's size is NaN, because fonts are the keys of a map.
  std::strong_ordering operator<=>(const RunFont& other) const noexcept {
    if (weight != other.weight) return weight <=> other.weight;
    if (angle != other.angle) return angle <=> other.angle;
    if (const auto bySize = std::strong_order(size, other.size); bySize != 0) return bySize;
    // Runs in one font point to the same name, so comparing addresses usually settles it.
    if (name.data() == other.name.data() && name.size() == other.name.size()) return std::strong_ordering::equal;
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

/// Space between runs, in points. A negative one moves back.
struct Kern {
  double width;
};

using RunList = std::vector<std::variant<Run, ScriptMark, Kern>>;

/// The names that `\fontname` gives, kept while the runs that point to them are laid out.
using FontNames = std::forward_list<std::u16string>;

/// The runs of one line whose text starts in `font`. Throws a `Fault`.
RunList readTexMarkup(std::u16string_view line, const RunFont& font, FontNames& names,
                      zqtex::TexStrUtilTemplate& strings);

}  // namespace host::typeset
