#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

// Only the 10-point designs are here. Renderers draw every size with those, so scripts are set in them too.

namespace host::typeset {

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

struct FaceMetrics {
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

/// Where the pieces of a formula go. A rise or a drop leads from baseline to baseline, and is a minimum.
struct MathParameters {
  FontUnits axisHeight;
  FontUnits ruleThickness;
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
  FontUnits superscriptBelowTop;
  FontUnits subscriptBelowBottom;
  FontUnits upperLimitGap;
  FontUnits lowerLimitGap;
  FontUnits upperLimitRise;  ///< From the top of the operator.
  FontUnits lowerLimitDrop;  ///< From the bottom of the operator.
  FontUnits limitPadding;
  FontUnits displayFractionDelimiterSpan;  ///< Of the delimiters around a fraction, as those of `\binom`.
  FontUnits fractionDelimiterSpan;
};

extern const FaceMetrics kFaces[14];
extern const LigKernStep kLigKernSteps[696];
extern const ExtensibleRecipe kExtensibleRecipes[28];  ///< In the order of their codes.
extern const MathParameters kMath;

inline const FaceMetrics& metricsOf(Face face) noexcept { return kFaces[static_cast<std::size_t>(face)]; }
inline const GlyphMetrics& metricsOf(Glyph glyph) noexcept { return metricsOf(glyph.face).glyphs[glyph.code]; }

/// What `left`'s program does where the code `next` of its face follows it, or null for nothing. The generator refuses
/// a font whose program leads outside its own steps, so the walk needs no bound.
inline const LigKernStep* findLigKern(Glyph left, std::uint8_t next) noexcept {
  const std::int16_t start = metricsOf(left).ligKernStart;
  if (start == kNoLigKern) return nullptr;
  for (const LigKernStep* step = &kLigKernSteps[start];; step += step->skip + 1) {
    if (step->next == next && step->skip <= LigKernStep::kLast) return step;
    if (step->skip >= LigKernStep::kLast) return nullptr;
  }
}

}  // namespace host::typeset
