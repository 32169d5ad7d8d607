#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

// The designs that set each face at 10, 7 and 5 points, and the parameters of formulas at those sizes. Renderers may
// draw every design of a font with its 10-point one, but the widths and positions are those of its own.

namespace host::typeset {

/// In 2⁻¹⁶ point.
using Length = std::int64_t;

inline constexpr Length kPoint = 1 << 16;

/// The text faces come first. Of Blackboard, the alphabet `\mathbb` takes only the capitals, at their ASCII codes.
enum class Face : std::uint8_t {
  Roman,
  Bold,
  Italic,
  BoldItalic,
  Typewriter,
  SansSerif,
  BoldSansSerif,
  SansSerifItalic,
  MathItalic,
  BoldMathItalic,
  Symbols,
  BoldSymbols,
  Extension,
  Blackboard,
};

struct Glyph {
  friend bool operator==(Glyph, Glyph) = default;

  Face face;
  std::uint8_t code;
};

/// A length in 2⁻²⁰ of a font's size.
using FontUnits = std::int32_t;

/// `units` of a font of that size.
constexpr Length scaled(FontUnits units, Length size) noexcept { return units * size >> 20; }

struct GlyphMetrics {
  FontUnits width;
  FontUnits height;
  FontUnits depth;
  FontUnits italicCorrection;  ///< How far the ink leans out beyond the width.
  FontUnits skew;              ///< How far right of the centre an accent belongs.
  std::uint8_t larger;         ///< The code of the next size of this shape; its own when there is none.
  std::int16_t ligKernStart;   ///< Its first step in `kLigKernSteps`, or `kNoLigKern`.
};

inline constexpr std::int16_t kNoLigKern = -1;

/// A step of a character's ligature and kern program, as its font has it: where `next` follows the character, the
/// two become `ligature` or, without one, stand `kern` apart. The first step that names the character that follows is
/// the one that counts. These fonts have no other kind of ligature and no boundary character.
struct LigKernStep {
  static constexpr std::uint8_t kLast = 128;

  std::uint8_t skip;  ///< How many steps lie before the next of the program; from `kLast` on, the program ends.
  std::uint8_t next;
  std::optional<std::uint8_t> ligature;  ///< Takes the place of both, and is the first of the next pair.
  FontUnits kern;
};

/// One TFM file.
struct FontMetrics {
  char name[9];     ///< An array, so that the table needs no relocation when the library is loaded.
  FontUnits slant;  ///< How far the letters lean, per unit of height.
  FontUnits space;
  FontUnits xHeight;
  FontUnits quad;
  GlyphMetrics glyphs[128];
};

/// How the extension face builds the delimiter at `code` to any size: its repeated piece stacked as often as it takes,
/// between the top, middle and bottom pieces that are not 0.
struct ExtensibleRecipe {
  std::uint8_t code;
  std::uint8_t top;
  std::uint8_t middle;
  std::uint8_t bottom;
  std::uint8_t repeat;
};

/// Where the pieces of a formula go, as a symbol font gives it for its size. A rise or a drop leads from baseline to
/// baseline, and is a minimum.
struct SymbolParameters {
  FontUnits axisHeight;
  FontUnits displayNumeratorRise;
  FontUnits numeratorRise;
  FontUnits barlessNumeratorRise;  ///< In text style, where no bar parts numerator and denominator.
  FontUnits displayDenominatorDrop;
  FontUnits denominatorDrop;
  FontUnits displaySuperscriptRise;
  FontUnits superscriptRise;
  FontUnits crampedSuperscriptRise;
  FontUnits loneSubscriptDrop;
  FontUnits subscriptDrop;
  /// Of a superscript of this size, below the top of a base that is no character; TeX takes the script's size here.
  FontUnits superscriptBelowTop;
  FontUnits subscriptBelowBottom;          ///< Of a subscript of this size, below the bottom of such a base.
  FontUnits displayFractionDelimiterSpan;  ///< Of the delimiters around a fraction, as those of `\binom`.
  FontUnits fractionDelimiterSpan;
};

/// The rules and the spacing of limits, as the extension font gives them in every style.
struct ExtensionParameters {
  FontUnits ruleThickness;
  FontUnits upperLimitGap;
  FontUnits lowerLimitGap;
  FontUnits upperLimitRise;  ///< From the top of the operator.
  FontUnits lowerLimitDrop;  ///< From the bottom of the operator.
  FontUnits limitPadding;
};

/// The sizes that have designs of their own, in the order of the columns of `kDesigns`.
enum class DesignSize : std::uint8_t { Text, Script, ScriptScript };

extern const FontMetrics kFonts[32];
/// For each face, the index in `kFonts` of the font that sets it at each `DesignSize`.
extern const std::uint8_t kDesigns[14][3];
extern const LigKernStep kLigKernSteps[1528];
extern const ExtensibleRecipe kExtensibleRecipes[28];  ///< In the order of their codes.
/// Of normal formulas and of bold ones, at each `DesignSize`.
extern const SymbolParameters kSymbolParameters[2][3];
extern const ExtensionParameters kExtensionParameters;

/// 10, 7 and 5 points have designs of their own; any other size takes the 10-point one.
constexpr DesignSize designSizeOf(Length size) noexcept {
  if (size == 7 * kPoint) return DesignSize::Script;
  return size == 5 * kPoint ? DesignSize::ScriptScript : DesignSize::Text;
}

/// A face at a size, in the design that sets it there.
struct Font {
  const GlyphMetrics& operator[](std::uint8_t code) const noexcept { return metrics->glyphs[code]; }

  /// `units` of this font.
  Length operator()(FontUnits units) const noexcept { return scaled(units, size); }

  const FontMetrics* metrics;
  Length size;
};

/// The font that LaTeX's standard font definitions choose for `face` at `size`. The extension face stays at 10 points
/// whatever the size asked for, so that a large operator or a built delimiter in a script is as large as in text.
inline Font fontOf(Face face, Length size) noexcept {
  if (face == Face::Extension) size = 10 * kPoint;
  const std::uint8_t index = kDesigns[static_cast<std::size_t>(face)][static_cast<std::size_t>(designSizeOf(size))];
  return {&kFonts[index], size};
}

/// What the program of the character of `left` does where the code `next` of its font follows it, or null for
/// nothing. The generator refuses a font whose program leads outside its own steps, so the walk needs no bound.
inline const LigKernStep* findLigKern(const GlyphMetrics& left, std::uint8_t next) noexcept {
  const std::int16_t start = left.ligKernStart;
  if (start == kNoLigKern) return nullptr;
  for (const LigKernStep* step = &kLigKernSteps[start];; step += step->skip + 1) {
    if (step->next == next && step->skip <= LigKernStep::kLast) return step;
    if (step->skip >= LigKernStep::kLast) return nullptr;
  }
}

}  // namespace host::typeset
