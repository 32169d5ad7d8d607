#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "host/typeset/Scanner.hpp"

namespace host::typeset {

/// Red, green and blue, each from 0 to 1.
using Rgb = std::array<double, 3>;

struct NamedColor {
  std::u16string_view name;
  Rgb rgb;
};

/// The colour of that name, or null when there is none.
const Rgb* findNamedColor(std::u16string_view name) noexcept;

/// The table that it searches, for whoever lists the names.
std::span<const NamedColor> allNamedColors() noexcept;

/// The argument of `\color`: `{name}` or `[rgb]{red,green,blue}`, with spaces around the name and the numbers. Throws
/// Fault::BadArgument for anything else. The two parsers' grammars differ in two points: the TeX parser asks its
/// caller what a space is, and parts the numbers by commas or by spaces alone, while `isSpace` of the LaTeX parser is
/// its own and `needsCommas` is true for it.
template <class IsSpace>
Rgb readColor(Scanner& in, IsSpace isSpace, bool needsCommas) {
  const bool isRgb = in.skip(u"[rgb]");
  in.expect(u"{", Fault::BadArgument);
  in.takeWhile(isSpace);
  Rgb rgb{};
  if (isRgb) {
    for (std::size_t i = 0; i < rgb.size(); ++i) {
      if (i > 0 && !in.skip(u",") && needsCommas) throw Fault::BadArgument;
      in.takeWhile(isSpace);
      rgb[i] = toNumber(in.takeWhile([](char16_t c) { return isDigit(c) || c == u'.'; }), 0, 1);
      in.takeWhile(isSpace);
    }
  } else {
    const auto isInName = [&isSpace](char16_t c) { return !isSpace(c) && c != u'{' && c != u'}' && c != u'\\'; };
    const Rgb* const named = findNamedColor(in.takeWhile(isInName));
    if (!named) throw Fault::BadArgument;
    rgb = *named;
    in.takeWhile(isSpace);
  }
  in.expect(u"}", Fault::BadArgument);
  return rgb;
}

}  // namespace host::typeset
