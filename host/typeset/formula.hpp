#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "host/typeset/Box.hpp"
#include "host/typeset/symbols.hpp"

// How the parts of a formula are put together, by the rules of TeX.

namespace host::typeset {

struct MathStyle {
  enum class Level { Display, Text, Script, ScriptScript };

  bool isDisplay() const noexcept { return level == Level::Display; }
  bool isScript() const noexcept { return level >= Level::Script; }

  Length size() const noexcept { return (level == Level::ScriptScript ? 5 : isScript() ? 7 : 10) * kPoint; }
  Length operator()(FontUnits units) const noexcept { return scaled(units, size()); }

  Font font(Face face) const noexcept { return fontOf(face, size()); }

  /// The symbol font of the style's size, bold in a bold formula. It gives the x-height and the quad of formulas.
  Font symbolFont() const noexcept { return font(isBold ? Face::BoldSymbols : Face::Symbols); }

  /// Those of `symbolFont`, which apply at the style's size.
  const SymbolParameters& parameters() const noexcept {
    return kSymbolParameters[isBold ? 1 : 0][static_cast<std::size_t>(designSizeOf(size()))];
  }

  /// That many eighteenths of the quad of the symbol font, as TeX's math unit has it.
  Length mu(int count) const noexcept {
    const Font symbols = symbolFont();
    return count * (symbols(symbols.metrics->quad) / 18);
  }

  MathStyle at(Level other) const noexcept { return {other, isCramped, alphabet, isBold}; }
  MathStyle cramped() const noexcept { return {level, true, alphabet, isBold}; }
  MathStyle superscript() const noexcept { return at(isScript() ? Level::ScriptScript : Level::Script); }
  MathStyle subscript() const noexcept { return superscript().cramped(); }
  MathStyle numerator() const noexcept { return isDisplay() ? at(Level::Text) : superscript(); }
  MathStyle denominator() const noexcept { return numerator().cramped(); }

  Level level = Level::Text;
  bool isCramped = false;             ///< Something lies above, so superscripts stay low.
  std::optional<Face> alphabet = {};  ///< Takes the place of the usual face of letters and digits.
  bool isBold = false;                ///< Takes every face to its bold one, an alphabet's too, as `\boldsymbol` does.
};

/// One item of a formula.
struct Atom {
  Role role = Role::Ordinary;
  Box box = {};
  Length italicCorrection = 0;  ///< Not yet in the width, because a subscript tucks in under it.
  Length skew = 0;
  bool isCharacter = false;  ///< Scripts then sit at the same heights, whatever its own.
  bool takesLimits = false;  ///< Scripts go above and below it.
  /// The one character that it is, with scripts or without, but not under an accent. After an ordinary character
  /// without scripts, the kern of their font goes between it and the next character of the same font and size, and a
  /// font of text drops the italic correction there.
  std::optional<SizedGlyph> nucleus = {};
  bool isLigature = false;  ///< Of several characters, so that braces around it alone still make a group.
};

Atom makeCharacter(Role role, Glyph glyph, const MathStyle& style);

/// The ligature that the font of `left`, an ordinary character without scripts, makes of it and `right`, the next
/// character of that font and size, before `right` takes its scripts: as TeX's rule for an ordinary character has it,
/// the ligature keeps the role of `left` and takes the scripts of `right`, and without scripts may join the next
/// character again, as f, f and i make ffi.
std::optional<Atom> makeLigature(const Atom& left, const Atom& right);

/// `box` moved up or down so that it stands as far above the axis as it reaches below it, as `\vcenter` sets it.
Box centeredOnAxis(const Box& box, const MathStyle& style);

/// A sum or an integral sign, centred on the axis.
Atom makeLargeOperator(Glyph glyph, const MathStyle& style);

Atom makeScripts(const Atom& base, const std::optional<Box>& superscript, const std::optional<Box>& subscript,
                 const MathStyle& style);
Atom makeFraction(const Box& numerator, const Box& denominator, const MathStyle& style);
Atom makeRoot(const Box& radicand, const std::optional<Box>& index, const MathStyle& style);

/// Of the sizes of a wide accent, the widest that is no wider than `base`.
Atom makeAccent(Glyph accent, const Atom& base, const MathStyle& style);

/// The numerator over the denominator in parentheses, with no bar between them, as `\binom`.
Atom makeBinomial(const Box& numerator, const Box& denominator, const MathStyle& style);

/// A bar three rule thicknesses above `base`, and one more of space over it, as `\overline`.
Box withBarAbove(const Box& base);

/// A bar three rule thicknesses below `base`, and one more of space under it, as `\underline`.
Box withBarBelow(const Box& base);

/// A bracket in its usual size, and the first of its larger sizes.
struct Delimiter {
  Glyph small;
  Glyph large;
};

/// `inner` between delimiters that are tall enough for it.
Atom makeFence(const std::optional<Delimiter>& left, const Box& inner, const std::optional<Delimiter>& right,
               const MathStyle& style);

/// A delimiter as tall as `\left` makes it for an empty formula of that height, set in text style, as `\big(`.
Atom makeFixedDelimiter(const std::optional<Delimiter>& delimiter, Length height, Role role);

/// The atoms side by side, with the kerns of their fonts and the spaces that their roles call for.
Box join(std::vector<Atom> atoms, const MathStyle& style);

}  // namespace host::typeset
