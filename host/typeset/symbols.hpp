#pragma once

#include <cstdint>
#include <optional>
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

/// Null when there is none. Every printable ASCII character that is neither a letter, a digit nor markup has one.
const Symbol* findSymbol(char16_t character) noexcept;
const Symbol* findSymbol(std::u16string_view name) noexcept;
const NamedLetter* findNamedLetter(std::u16string_view name) noexcept;

}  // namespace host::typeset
