#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "host/typeset/computer_modern.hpp"

namespace host::typeset {

/// The part that something plays in a formula, which decides the space around it.
enum class Role : std::uint8_t { Ordinary, Operator, Binary, Relation, Opening, Closing, Punctuation, Inner, Space };

/// A Greek letter or a mathematical sign. The TeX parser sets its character and the LaTeX parser its glyph.
struct Symbol {
  std::u16string_view name;
  char16_t character;
  Role role;
  std::optional<Glyph> glyph;
  /// For a sign that Computer Modern has no glyph for, the formula that builds it, if any does.
  std::u16string_view formula = {};
};

/// One of plain TeX's letters beyond ASCII, which both parsers know by name in text. The LaTeX parser sets it as it
/// sets the letter typed.
struct NamedLetter {
  std::u16string_view name;
  char16_t character;
};

/// A space that both parsers know, in eighteenths of a quad. The LaTeX parser takes the quad of the symbol face in
/// formulas and that of the current face in text, where `\ ` is the face's own space. The TeX parser takes the font's
/// size for its quad and sets `\ ` as a space of the font.
struct SpaceCommand {
  std::u16string_view name;
  int eighteenthsOfQuad;
};

inline constexpr SpaceCommand kSpaceCommands[] = {{u"!", -3}, {u",", 3},     {u":", 4},     {u";", 5},
                                                  {u" ", 6},  {u"quad", 18}, {u"qquad", 36}};

/// An operator name of plain TeX and LaTeX, set upright as its letters, with a thin space where they have a space.
struct FunctionCommand {
  static constexpr int kThinSpace = 3;  ///< In eighteenths of a quad.

  std::u16string_view letters() const noexcept { return spelling.empty() ? name : spelling; }

  /// Calls `word` with each word of its letters in turn, and `thinSpace` between two.
  template <class Word, class ThinSpace>
  void forEachWord(Word word, ThinSpace thinSpace) const {
    std::u16string_view rest = letters();
    for (std::size_t end; (end = rest.find(u' ')) != std::u16string_view::npos; rest.remove_prefix(end + 1)) {
      word(rest.substr(0, end));
      thinSpace();
    }
    word(rest);
  }

  std::u16string_view name;
  bool takesLimits = false;           ///< In display style, in a formula.
  std::u16string_view spelling = {};  ///< Where it differs from the name.
};

inline constexpr FunctionCommand kFunctionCommands[] = {
    {u"sin"},
    {u"cos"},
    {u"tan"},
    {u"cot"},
    {u"sec"},
    {u"csc"},
    {u"arcsin"},
    {u"arccos"},
    {u"arctan"},
    {u"sinh"},
    {u"cosh"},
    {u"tanh"},
    {u"coth"},
    {u"exp"},
    {u"log"},
    {u"lg"},
    {u"ln"},
    {u"arg"},
    {u"deg"},
    {u"dim"},
    {u"hom"},
    {u"ker"},
    {u"det", true},
    {u"gcd", true},
    {u"Pr", true},
    {u"lim", true},
    {u"limsup", true, u"lim sup"},
    {u"liminf", true, u"lim inf"},
    {u"max", true},
    {u"min", true},
    {u"sup", true},
    {u"inf", true},
};

/// Null when there is none. Every printable ASCII character that is neither a letter, a digit nor markup has one.
const Symbol* findSymbol(char16_t character) noexcept;
const Symbol* findSymbol(std::u16string_view name) noexcept;
const NamedLetter* findNamedLetter(std::u16string_view name) noexcept;

/// The tables that those search, for whoever lists what the parsers know.
std::span<const Symbol> allSymbols() noexcept;
std::span<const NamedLetter> allNamedLetters() noexcept;

}  // namespace host::typeset
