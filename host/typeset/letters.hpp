#pragma once

#include <cstdint>
#include <optional>

#include "host/typeset/formula.hpp"
#include "host/typeset/latex_commands.hpp"

// The letters of text and formulas, whole or built of a letter and an accent, in the faces that hold them.

namespace host::typeset {

constexpr Glyph asciiGlyph(Face face, char16_t c) noexcept { return {face, static_cast<std::uint8_t>(c)}; }

/// `glyph`, or the same glyph from Roman, metrics and all, where its own face cannot give it; for a sans serif face,
/// from the face of Roman's family with its weight and shape.
Glyph drawable(Glyph glyph) noexcept;

/// The code at which `face` has `c` as a character of a word, or null: the ASCII characters that are not markup, the
/// whole letters, and the dashes and quotes that the face itself has.
std::optional<std::uint8_t> wordCode(char16_t c, Face face) noexcept;

/// A letter or a mark of punctuation beyond ASCII that the text faces have whole or build from a letter and an
/// accent, in `face` at `size`.
std::optional<Box> textLetter(char16_t c, Face face, Length size);

/// The digit that a typed ¹, ² or ³ raises, or null for another character.
std::optional<char16_t> superiorDigit(char16_t c) noexcept;

/// `letter` under `accent`, as TeX's `\accent` sets it. Without ink beneath it, the accent stands alone, and what
/// `letter` holds follows.
Box withTextAccent(const Box& letter, const TextAccent& accent, Face face, Length size);

/// The face of a letter, a digit or a Greek capital of a formula: the style's alphabet where that holds it, else
/// `usual`, and in a bold formula the bold face of that, as the bold version of LaTeX's alphabets has it.
Face faceOf(char16_t c, Face usual, const MathStyle& style) noexcept;

/// `face`, or its bold one in a bold formula.
Face weighted(Face face, const MathStyle& style) noexcept;

/// `accent`, bold in a bold formula.
Glyph mathAccentGlyph(Glyph accent, const MathStyle& style) noexcept;

/// A typed letter with an accent in a formula, under the accent command that has that glyph, or null when `c` is no
/// such letter. Throws Fault::UnknownCharacter for a letter whose accent formulas lack.
std::optional<Atom> makeAccentedLetter(char16_t c, const MathStyle& style);

}  // namespace host::typeset
