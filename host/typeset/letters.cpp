#include "host/typeset/letters.hpp"

#include <cstddef>
#include <string_view>

#include "host/typeset/Scanner.hpp"

namespace host::typeset {
namespace {

/// Where the text faces have the dot accent and the double acute, the typewriter face has ASCII signs.
constexpr std::uint8_t kDotAccent = 95;
constexpr std::uint8_t kDoubleAcute = 125;

/// The replay draws these codes from a second font, which faces outside Computer Modern lack.
bool isDrawnFromSecondFont(std::uint8_t code) { return code < 33 || code == 127; }

/// For a sans serif face, which has the layout of Roman but is outside Computer Modern as the replay knows it, the face
/// of Roman's family with its weight and shape; else null.
std::optional<Face> romanStandIn(Face face) {
  switch (face) {
    case Face::SansSerif:
      return Face::Roman;
    case Face::BoldSansSerif:
      return Face::Bold;
    case Face::SansSerifItalic:
      return Face::Italic;
    default:
      return std::nullopt;
  }
}

Box wholeLetter(const TextLetter& letter, Face face, Length size) {
  return Box::of(drawable({face, letter.code}), size);
}

const TextLetter* findTextLetter(char16_t c) { return findBy(kTextLetters, &TextLetter::character, c); }

struct AccentedLetter {
  const TextAccent& accent;
  char16_t base;
};

std::optional<AccentedLetter> findAccentedLetter(char16_t c) {
  if (c < u'À') return std::nullopt;  // Every letter of the table lies beyond it.
  for (const TextAccent& accent : kTextAccents) {
    for (std::size_t i = 0; i + 1 < accent.letters.size(); i += 2) {
      if (accent.letters[i] == c) return AccentedLetter{accent, accent.letters[i + 1]};
    }
  }
  return std::nullopt;
}

/// `mark` over `letter`, taking no width of its own. The letter comes last, for the italic correction.
Box overlaid(const Box& letter, const Box& mark, Length x, Length rise) {
  Box box;
  box.place(mark, x, rise);
  box.place(letter, 0, 0);
  box.width = letter.width;
  return box;
}

/// Plain TeX's Å, whose ring rests lower than an accent would.
Box ringedCapitalA(Face face, Length size) {
  const Font font = fontOf(face, size);
  const Length lift = font(font[u'h'].height - font.metrics->xHeight) * 67 / 100;
  return overlaid(Box::of(asciiGlyph(face, u'A'), size), Box::of(drawable({face, 23}), size), 0, lift);
}

/// The face of the bold version of formulas.
Face emboldened(Face face) {
  switch (face) {
    case Face::Roman:
      return Face::Bold;
    case Face::Italic:
      return Face::BoldItalic;
    case Face::SansSerif:
      return Face::BoldSansSerif;
    case Face::MathItalic:
      return Face::BoldMathItalic;
    case Face::Symbols:
      return Face::BoldSymbols;
    default:
      return face;
  }
}

/// A letter of a formula. The math faces have their dotless i and j at other codes than the text faces.
Glyph mathLetter(char16_t c, const MathStyle& style) {
  if (isLetter(c)) return asciiGlyph(faceOf(c, Face::MathItalic, style), c);
  const Face face = faceOf(u'i', Face::MathItalic, style);
  const bool isText = face < Face::MathItalic;
  const std::uint8_t code = c == u'ı' ? (isText ? 16 : 123) : (isText ? 17 : 124);
  return drawable({face, code});
}

}  // namespace

// The typewriter face has ASCII signs at the codes of two accents, and sans serif lacks the second font that draws its
// lowest codes.
Glyph drawable(Glyph glyph) noexcept {
  if (glyph.face == Face::Typewriter && (glyph.code == kDotAccent || glyph.code == kDoubleAcute)) {
    glyph.face = Face::Roman;
  } else if (const std::optional<Face> standIn = romanStandIn(glyph.face);
             standIn && isDrawnFromSecondFont(glyph.code)) {
    glyph.face = *standIn;
  }
  return glyph;
}

std::optional<std::uint8_t> wordCode(char16_t c, Face face) noexcept {
  const bool isAscii = c > u' ' && c <= u'z' && std::u16string_view(u"$<>\\^_").find(c) == std::u16string_view::npos;
  if (isAscii) return static_cast<std::uint8_t>(c);
  if (const TextLetter* const whole = findTextLetter(c)) return whole->code;
  const auto* const mark = findBy(kTextPunctuation, &TextPunctuation::character, c);
  if (mark && (face != Face::Typewriter || mark->isInTypewriter)) return mark->code;
  return std::nullopt;
}

std::optional<Box> textLetter(char16_t c, Face face, Length size) {
  if (const TextLetter* const whole = findTextLetter(c)) return wholeLetter(*whole, face, size);
  if (const auto* const mark = findBy(kTextPunctuation, &TextPunctuation::character, c)) {
    const bool isFromRoman = face == Face::Typewriter && !mark->isInTypewriter;
    return Box::of({isFromRoman ? Face::Roman : face, mark->code}, size);
  }
  if (c == u'Å') return ringedCapitalA(face, size);
  const std::optional<AccentedLetter> accented = findAccentedLetter(c);
  if (!accented) return std::nullopt;
  const TextLetter* const base = findTextLetter(accented->base);
  const Box letter = base ? wholeLetter(*base, face, size) : Box::of(asciiGlyph(face, accented->base), size);
  return withTextAccent(letter, accented->accent, face, size);
}

std::optional<char16_t> superiorDigit(char16_t c) noexcept {
  switch (c) {
    case u'¹':
      return u'1';
    case u'²':
      return u'2';
    case u'³':
      return u'3';
    default:
      return std::nullopt;
  }
}

// Centred on the letter, raised by as much as the letter stands above the x-height, and moved along the slant by as
// much. Where the accent comes from a face of another slant, TeX moves it by the letter's slant over the letter's
// height less the accent's own slant over its x-height.
Box withTextAccent(const Box& letter, const TextAccent& accent, Face face, Length size) {
  const Glyph glyph = drawable({face, accent.code});
  Box mark = Box::of(glyph, size);
  if (!letter.marks.hasInk()) {
    mark.append(letter);
    return mark;
  }

  const FontMetrics& metrics = *fontOf(glyph.face, size).metrics;
  const SizedGlyph* const base = letter.marks.lastGlyph();
  const FontUnits baseSlant = (base ? base->font() : fontOf(face, size)).metrics->slant;
  const Length xHeight = scaled(metrics.xHeight, size);
  const Length rise = accent.hangsBelow ? 0 : letter.height - xHeight;
  const Length lean = accent.hangsBelow ? 0 : scaled(baseSlant, rise) + scaled(baseSlant - metrics.slant, xHeight);
  return overlaid(letter, mark, (letter.width - mark.width) / 2 + lean, rise);
}

Face faceOf(char16_t c, Face usual, const MathStyle& style) noexcept {
  const bool holdsOnlyCapitals = style.alphabet == Face::Symbols || style.alphabet == Face::Blackboard;
  return weighted(holdsOnlyCapitals && !isUpperCase(c) ? usual : style.alphabet.value_or(usual), style);
}

Face weighted(Face face, const MathStyle& style) noexcept { return style.isBold ? emboldened(face) : face; }

Glyph mathAccentGlyph(Glyph accent, const MathStyle& style) noexcept {
  return {weighted(accent.face, style), accent.code};
}

std::optional<Atom> makeAccentedLetter(char16_t c, const MathStyle& style) {
  const std::optional<AccentedLetter> letter = findAccentedLetter(c);
  if (!letter) return std::nullopt;
  const Glyph accent{Face::Roman, letter->accent.code};
  if (!findBy(kAccentCommands, &AccentCommand::glyph, accent)) throw Fault::UnknownCharacter;
  const Atom base = makeCharacter(Role::Ordinary, mathLetter(letter->base, style), style);
  return makeAccent(mathAccentGlyph(accent, style), base, style);
}

}  // namespace host::typeset
