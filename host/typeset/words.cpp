#include "host/typeset/words.hpp"

#include <cstdint>
#include <optional>

#include "host/typeset/letters.hpp"

namespace host::typeset {
namespace {

/// The ligature that `step` makes, where ligatures are on and `face` can draw it.
std::optional<Glyph> ligatureOf(const LigKernStep* step, Face face, Ligatures ligatures) {
  if (ligatures == Ligatures::Off || !step || !step->ligature) return std::nullopt;
  const Glyph ligature{face, *step->ligature};
  return drawable(ligature) == ligature ? std::optional(ligature) : std::nullopt;
}

}  // namespace

Box setWord(std::u16string_view characters, Face face, Length size, Ligatures ligatures) {
  Box word;
  if (characters.empty()) return word;
  Glyph left = asciiGlyph(face, characters.front());
  for (const char16_t next : characters.substr(1)) {
    const LigKernStep* const step = findLigKern(left, static_cast<std::uint8_t>(next));
    if (const std::optional<Glyph> ligature = ligatureOf(step, face, ligatures)) {
      left = *ligature;
      continue;
    }
    word.append(Box::of(drawable(left), size));
    if (step && !step->ligature) word.width += scaled(step->kern, size);
    left = asciiGlyph(face, next);
  }
  word.append(Box::of(drawable(left), size));
  return word;
}

}  // namespace host::typeset
