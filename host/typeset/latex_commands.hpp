#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "host/typeset/formula.hpp"

// The LaTeX commands that differ only in their data.

namespace host::typeset {

/// Changes the face of its argument or, as a declaration, of the rest of its group.
struct TextFaceCommand {
  std::u16string_view name;
  bool isDeclaration;
  std::optional<bool> bold;
  std::optional<bool> italic;
};

inline constexpr TextFaceCommand kTextFaceCommands[] = {
    {u"textbf", false, true, {}}, {u"textit", false, {}, true}, {u"textrm", false, {}, {}}, {u"text", false, {}, {}},
    {u"mbox", false, {}, {}},     {u"bf", true, true, false},   {u"it", true, false, true}, {u"rm", true, false, false},
};

struct AlphabetCommand {
  std::u16string_view name;
  Face face;
};

inline constexpr AlphabetCommand kAlphabetCommands[] = {
    {u"mathrm", Face::Roman}, {u"mathbf", Face::Bold}, {u"mathit", Face::Italic}, {u"mathcal", Face::Symbols}};

inline constexpr AlphabetCommand kAlphabetDeclarations[] = {
    {u"rm", Face::Roman}, {u"bf", Face::Bold}, {u"it", Face::Italic}};

struct SpaceCommand {
  std::u16string_view name;
  int eighteenthsOfQuad;
};

inline constexpr SpaceCommand kSpaceCommands[] = {{u"!", -3}, {u",", 3},     {u":", 4},     {u";", 5},
                                                  {u" ", 6},  {u"quad", 18}, {u"qquad", 36}};

struct AccentCommand {
  std::u16string_view name;
  Glyph glyph;
};

inline constexpr AccentCommand kAccentCommands[] = {
    {u"bar", {Face::Roman, 22}},    {u"hat", {Face::Roman, 94}},   {u"dot", {Face::Roman, 95}},
    {u"tilde", {Face::Roman, 126}}, {u"ddot", {Face::Roman, 127}}, {u"vec", {Face::MathItalic, 126}},
};

/// Is set as its name, upright.
struct FunctionCommand {
  std::u16string_view name;
  bool takesLimits = false;
};

inline constexpr FunctionCommand kFunctionCommands[] = {
    {u"sin"},       {u"cos"},       {u"tan"},       {u"cot"},       {u"sec"},       {u"csc"},
    {u"arcsin"},    {u"arccos"},    {u"arctan"},    {u"sinh"},      {u"cosh"},      {u"tanh"},
    {u"exp"},       {u"log"},       {u"ln"},        {u"arg"},       {u"deg"},       {u"dim"},
    {u"det", true}, {u"lim", true}, {u"max", true}, {u"min", true}, {u"sup", true}, {u"inf", true},
};

/// The signs that may follow `\left` and `\right`, and the code of their first size in the extension font.
struct DelimiterSign {
  char16_t character;
  std::optional<std::uint8_t> largeCode;
};

inline constexpr DelimiterSign kDelimiterSigns[] = {
    {u'(', 0}, {u')', 1}, {u'[', 2}, {u']', 3},  {u'⌊', 4},  {u'⌋', 5},  {u'⌈', 6},
    {u'⌉', 7}, {u'{', 8}, {u'}', 9}, {u'⟨', 10}, {u'⟩', 11}, {u'|', {}}, {u'‖', {}},
};

}  // namespace host::typeset
