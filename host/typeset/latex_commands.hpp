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
  bool isDeclaration = false;
  std::optional<bool> bold = {};
  std::optional<bool> italic = {};
  /// Roman, Typewriter or SansSerif. Typewriter has one face, whatever the weight and shape.
  std::optional<Face> family = {};
  bool turnsItalic = false;  ///< Sets italic text upright and upright text italic.
};

inline constexpr TextFaceCommand kTextFaceCommands[] = {
    {.name = u"textbf", .bold = true},
    {.name = u"textit", .italic = true},
    {.name = u"textrm", .family = Face::Roman},
    {.name = u"texttt", .family = Face::Typewriter},
    {.name = u"textsf", .family = Face::SansSerif},
    {.name = u"text"},
    {.name = u"mbox"},
    {.name = u"emph", .turnsItalic = true},
    // The old declarations start from the normal font.
    {.name = u"bf", .isDeclaration = true, .bold = true, .italic = false, .family = Face::Roman},
    {.name = u"it", .isDeclaration = true, .bold = false, .italic = true, .family = Face::Roman},
    {.name = u"rm", .isDeclaration = true, .bold = false, .italic = false, .family = Face::Roman},
    {.name = u"tt", .isDeclaration = true, .bold = false, .italic = false, .family = Face::Typewriter},
    {.name = u"sf", .isDeclaration = true, .bold = false, .italic = false, .family = Face::SansSerif},
};

struct AlphabetCommand {
  std::u16string_view name;
  Face face;
};

inline constexpr AlphabetCommand kAlphabetCommands[] = {
    {u"mathrm", Face::Roman},      {u"mathbf", Face::Bold},       {u"mathit", Face::Italic},
    {u"mathcal", Face::Symbols},   {u"mathtt", Face::Typewriter}, {u"mathsf", Face::SansSerif},
    {u"mathbb", Face::Blackboard},
};

inline constexpr AlphabetCommand kAlphabetDeclarations[] = {
    {u"rm", Face::Roman},      {u"bf", Face::Bold},      {u"it", Face::Italic},
    {u"tt", Face::Typewriter}, {u"sf", Face::SansSerif},
};

struct AccentCommand {
  std::u16string_view name;
  Glyph glyph;
};

inline constexpr AccentCommand kAccentCommands[] = {
    {u"bar", {Face::Roman, 22}},
    {u"hat", {Face::Roman, 94}},
    {u"dot", {Face::Roman, 95}},
    {u"tilde", {Face::Roman, 126}},
    {u"ddot", {Face::Roman, 127}},
    {u"vec", {Face::MathItalic, 126}},
    {u"acute", {Face::Roman, 19}},
    {u"grave", {Face::Roman, 18}},
    {u"breve", {Face::Roman, 21}},
    {u"check", {Face::Roman, 20}},
    {u"mathring", {Face::Roman, 23}},
    {u"widehat", {Face::Extension, 98}},
    {u"widetilde", {Face::Extension, 101}},
};

/// A fraction in a style of its own or in that of its place, with a bar or, as a binomial, in parentheses.
struct FractionCommand {
  std::u16string_view name;
  std::optional<MathStyle::Level> level;
  bool isBinomial;
};

inline constexpr FractionCommand kFractionCommands[] = {
    {u"frac", {}, false}, {u"dfrac", MathStyle::Level::Display, false}, {u"tfrac", MathStyle::Level::Text, false},
    {u"binom", {}, true}, {u"dbinom", MathStyle::Level::Display, true}, {u"tbinom", MathStyle::Level::Text, true},
};

/// A delimiter of a fixed size, as `\big`, which takes the role of its suffix: `l` opening, `r` closing, `m` relation.
struct FixedDelimiterCommand {
  std::u16string_view name;
  int tenthsOfPoint;  ///< The height of the empty formula that it would enclose as `\left`.
};

inline constexpr FixedDelimiterCommand kFixedDelimiterCommands[] = {
    {u"big", 85}, {u"Big", 115}, {u"bigg", 145}, {u"Bigg", 175}};

struct FixedDelimiterSuffix {
  std::u16string_view name;
  Role role;
};

inline constexpr FixedDelimiterSuffix kFixedDelimiterSuffixes[] = {
    {u"", Role::Ordinary}, {u"l", Role::Opening}, {u"r", Role::Closing}, {u"m", Role::Relation}};

/// An arrow that LaTeX joins of two relations 3 mu into each other, after the bar of `\mapsto` where it has one.
struct JoinedArrow {
  std::u16string_view name;
  bool hasMapsBar;
  std::optional<Glyph> left;
  Glyph right;
};

/// A minus sign, which is set without its height and depth where it lengthens an arrow.
inline constexpr Glyph kArrowBar{Face::Symbols, 0};

inline constexpr JoinedArrow kJoinedArrows[] = {
    {u"mapsto", true, {}, {Face::Symbols, 33}},
    {u"longmapsto", true, kArrowBar, {Face::Symbols, 33}},
    {u"longrightarrow", false, kArrowBar, {Face::Symbols, 33}},
    {u"longleftarrow", false, Glyph{Face::Symbols, 32}, kArrowBar},
    {u"longleftrightarrow", false, Glyph{Face::Symbols, 32}, {Face::Symbols, 33}},
    {u"Longrightarrow", false, Glyph{Face::Roman, 61}, {Face::Symbols, 41}},
    {u"Longleftarrow", false, Glyph{Face::Symbols, 40}, {Face::Roman, 61}},
    {u"Longleftrightarrow", false, Glyph{Face::Symbols, 40}, {Face::Symbols, 41}},
    {u"hookrightarrow", false, Glyph{Face::MathItalic, 44}, {Face::Symbols, 33}},
    {u"hookleftarrow", false, Glyph{Face::Symbols, 32}, {Face::MathItalic, 45}},
};

/// A letter that the text faces have whole, at the same code in each.
struct TextLetter {
  char16_t character;
  std::uint8_t code;
};

inline constexpr TextLetter kTextLetters[] = {
    {u'ı', 16}, {u'ȷ', 17}, {u'ß', 25}, {u'æ', 26}, {u'œ', 27}, {u'ø', 28}, {u'Æ', 29}, {u'Œ', 30}, {u'Ø', 31},
};

/// An accent of the text faces. A formula has it too when `kAccentCommands` holds its glyph.
struct TextAccent {
  std::u16string_view name;
  std::uint8_t code;
  /// The letters that carry it, each followed by the letter beneath. Typed Å is plain TeX's `\AA` instead.
  std::u16string_view letters;
  bool hangsBelow = false;
};

inline constexpr TextAccent kTextAccents[] = {
    {u"`", 18, u"ÀAÈEÌIÒOÙUàaèeìıòoùu"},
    {u"'", 19, u"ÁAÉEÍIÓOÚUÝYáaéeíıóoúuýyĆCćcĹLĺlŃNńnŔRŕrŚSśsŹZźz"},
    {u"^", 94, u"ÂAÊEÎIÔOÛUâaêeîıôoûuĈCĉcĜGĝgĤHĥhĴJĵȷŜSŝsŴWŵwŶYŷy"},
    {u"~", 126, u"ÃAÑNÕOãañnõoĨIĩıŨUũu"},
    {u"\"", 127, u"ÄAËEÏIÖOÜUäaëeïıöoüuÿyŸY"},
    {u"=", 22, u"ĀAāaĒEēeĪIīıŌOōoŪUūu"},
    {u".", 95, u"ĊCċcĖEėeĠGġgİIŻZżz"},
    {u"u", 21, u"ĂAăaĔEĕeĞGğgĬIĭıŎOŏoŬUŭu"},
    {u"v", 20, u"ČCčcĎDďdĚEěeĽLľlŇNňnŘRřrŠSšsŤTťtŽZžz"},
    {u"H", 125, u"ŐOőoŰUűu"},
    {u"r", 23, u"åaŮUůu"},
    {u"c", 24, u"ÇCçcĢGĶKķkĻLļlŅNņnŖRŗrŞSşsŢTţt", true},
};

/// Within `\operatorname`, these typed signs are those of text, or punctuation: a hyphen rather than a minus sign, a
/// quote rather than a prime, and a colon that is no relation.
struct OperatorNameSign {
  char16_t character;
  Role role;
  Glyph glyph;
};

inline constexpr OperatorNameSign kOperatorNameSigns[] = {
    {u'-', Role::Ordinary, {Face::Roman, 45}},         {u'*', Role::Ordinary, {Face::Roman, 42}},
    {u'\'', Role::Ordinary, {Face::Roman, 39}},        {u'/', Role::Ordinary, {Face::Roman, 47}},
    {u'.', Role::Punctuation, {Face::MathItalic, 58}}, {u':', Role::Punctuation, {Face::Roman, 58}},
};

/// Typed dashes and quotes, at the codes of the ligatures that make them in the text faces. The typewriter face has
/// the single quotes alone, and takes the others from Roman.
struct TextPunctuation {
  char16_t character;
  std::uint8_t code;
  bool isInTypewriter = false;
};

inline constexpr TextPunctuation kTextPunctuation[] = {
    {u'–', 123}, {u'—', 124}, {u'‘', 96, true}, {u'’', 39, true}, {u'“', 92}, {u'”', 34},
};

/// The signs that may follow `\left` and `\right`, and the code of their first size in the extension font.
struct DelimiterSign {
  char16_t character;
  std::uint8_t largeCode;
};

inline constexpr DelimiterSign kDelimiterSigns[] = {
    {u'(', 0}, {u')', 1}, {u'[', 2}, {u']', 3},  {u'⌊', 4},  {u'⌋', 5},  {u'⌈', 6},
    {u'⌉', 7}, {u'{', 8}, {u'}', 9}, {u'⟨', 10}, {u'⟩', 11}, {u'|', 12}, {u'‖', 13},
};

}  // namespace host::typeset
