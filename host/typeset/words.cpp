/*
 * Builds a word one character at a time, holding the newest glyph back until its successor shows
 * whether the two join or kern. `finish` must come last, since it puts the held glyph in the box.
 * `setWord` runs the whole sequence for a string.
 */
#include "host/typeset/words.hpp"

#include <utility>

#include "host/typeset/letters.hpp"

namespace host::typeset {
namespace {

/// The ligature that `step` makes, where ligatures are on and `face` can draw it.
std::optional<Glyph> ligatureOfStep(const LigKernStep* step, Face face, Ligatures ligatures) noexcept {
  if (ligatures == Ligatures::Off || !step || !step->ligature) return std::nullopt;
  const Glyph ligature{face, *step->ligature};
  return drawable(ligature) == ligature ? std::optional(ligature) : std::nullopt;
}

}  // namespace

void Word::add(std::uint8_t code) {
  const Glyph next{face_, code};
  if (!last_) {
    last_ = next;
    return;
  }
  const LigKernStep* const step = findLigKern(fontOf(face_, size_)[last_->code], code);
  if (const std::optional<Glyph> ligature = ligatureOfStep(step, face_, ligatures_)) {
    // The ligature is held back in turn, so it can join the next character too.
    last_ = ligature;
    return;
  }
  box_.append(Box::of(drawable(*last_), size_));
  // A ligature step that was not used adds no kern.
  if (step && !step->ligature) box_.width += scaled(step->kern, size_);
  last_ = next;
}

Box Word::finish() && {
  // Without any character the box stays as it was created.
  if (last_) box_.append(Box::of(drawable(*last_), size_));
  return std::move(box_);
}

std::optional<Glyph> ligatureOf(const SizedGlyph& left, std::uint8_t next) noexcept {
  return ligatureOfStep(findLigKern(left.metrics(), next), left.glyph.face, Ligatures::On);
}

Box setWord(std::u16string_view characters, Face face, Length size, Ligatures ligatures) {
  Word word(face, size, ligatures);
  for (const char16_t c : characters) word.add(asciiGlyph(face, c).code);
  return std::move(word).finish();
}

}  // namespace host::typeset
