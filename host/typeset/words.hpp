#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "host/typeset/Box.hpp"

namespace host::typeset {

/// Whether the characters of a word may become ligatures, as in text, or only kern, as in the names of functions.
enum class Ligatures : bool { Off, On };

/// A word in one face and size, set as TeX sets one while its characters come: where the face's program joins the
/// last character and the next, their ligature takes their place, and where it kerns them, they stand that much
/// further apart. A ligature that the face cannot draw is left unmade.
class Word {
 public:
  explicit Word(Face face, Length size, Ligatures ligatures = Ligatures::On) noexcept
      : face_(face), size_(size), ligatures_(ligatures) {}

  /// Adds the face's character at `code`.
  void add(std::uint8_t code);

  /// The glyphs and the kerns between them, which make up its width.
  Box finish() &&;

 private:
  Box box_;
  std::optional<Glyph> last_;  ///< Not yet in the box, because the next character may join it.
  Face face_;
  Length size_;
  Ligatures ligatures_;
};

/// The ligature that the program of `left`'s font makes of it and the code `next` of its face, where the face can draw
/// it.
std::optional<Glyph> ligatureOf(const SizedGlyph& left, std::uint8_t next) noexcept;

/// A word of characters that the face has at their ASCII codes.
Box setWord(std::u16string_view characters, Face face, Length size, Ligatures ligatures = Ligatures::On);

}  // namespace host::typeset
