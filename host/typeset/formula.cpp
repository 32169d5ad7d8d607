#include "host/typeset/formula.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

#include "host/typeset/Scanner.hpp"
#include "host/typeset/letters.hpp"
#include "host/typeset/words.hpp"

namespace host::typeset {
namespace {

constexpr Length kSpaceAfterScript = kPoint / 2;
constexpr Length kMissingDelimiterWidth = 12 * kPoint / 10;

/// A length of the extension font, whose parameters set rules and the spacing of limits alike in every style.
Length ofExtension(FontUnits units) { return MathStyle().font(Face::Extension)(units); }
Length ruleThickness() { return ofExtension(kExtensionParameters.ruleThickness); }

Length xHeight(const MathStyle& style) {
  const Font symbols = style.symbolFont();
  return symbols(symbols.metrics->xHeight);
}

const ExtensibleRecipe* recipeOf(Glyph glyph) {
  return glyph.face == Face::Extension ? findBy(kExtensibleRecipes, &ExtensibleRecipe::code, glyph.code) : nullptr;
}

/// Reaches at least `span` from the top piece down to the bottom one, with as many repeated pieces above a middle
/// piece as below it. The pieces touch, and the top one stands on the baseline.
Box stacked(const ExtensibleRecipe& recipe, Length span) {
  const Length size = MathStyle().size();
  const auto piece = [size](std::uint8_t code) { return Box::of(Glyph{Face::Extension, code}, size); };
  const auto extent = [&piece](std::uint8_t code) {
    const Box box = piece(code);
    return box.height + box.depth;
  };

  Length fixed = 0;
  for (const std::uint8_t code : {recipe.top, recipe.middle, recipe.bottom}) {
    if (code != 0) fixed += extent(code);
  }
  const Length step = (recipe.middle != 0 ? 2 : 1) * extent(recipe.repeat);
  const Length repeats = span > fixed && step > 0 ? (span - fixed + step - 1) / step : 0;

  Box box;
  Length bottom = 0;
  const auto stack = [&](std::uint8_t code) {
    const Box part = piece(code);
    const Length rise = box.marks.empty() ? 0 : bottom - part.height;
    box.place(part, 0, rise);
    bottom = rise - part.depth;
  };
  const auto stackRepeats = [&] {
    for (Length i = 0; i < repeats; ++i) stack(recipe.repeat);
  };
  if (recipe.top != 0) stack(recipe.top);
  stackRepeats();
  if (recipe.middle != 0) {
    stack(recipe.middle);
    stackRepeats();
  }
  if (recipe.bottom != 0) stack(recipe.bottom);
  const Font font = fontOf(Face::Extension, size);
  box.width += font(font[recipe.repeat].italicCorrection);
  return box;
}

/// The first size of `delimiter` that spans `span`, as TeX looks for it: its usual size in the font of the style's size
/// and then in those of the larger sizes up to text size, or else one of its larger sizes, which it builds of pieces at
/// the end of their chain. A chain without pieces ends in its largest size. A bold formula takes the usual size from
/// the bold faces, and the larger sizes from the one extension font.
Box sizeToSpan(const Delimiter& delimiter, Length span, const MathStyle& style) {
  const auto spanOf = [](Glyph glyph, Length size) {
    const Font font = fontOf(glyph.face, size);
    return font(font[glyph.code].height + font[glyph.code].depth);
  };
  const Glyph small{weighted(delimiter.small.face, style), delimiter.small.code};
  using Level = MathStyle::Level;
  for (Level level = std::max(style.level, Level::Text);; level = static_cast<Level>(static_cast<int>(level) - 1)) {
    const Length size = style.at(level).size();
    if (spanOf(small, size) >= span) return Box::of(small, size);
    if (level == Level::Text) break;
  }

  const Length textSize = MathStyle().size();
  const Font extension = fontOf(delimiter.large.face, textSize);
  for (Glyph glyph = delimiter.large;; glyph.code = extension[glyph.code].larger) {
    if (const ExtensibleRecipe* const recipe = recipeOf(glyph)) return stacked(*recipe, span);
    if (spanOf(glyph, textSize) >= span || extension[glyph.code].larger == glyph.code) {
      return Box::of(glyph, textSize);
    }
  }
}

/// How tall the delimiters around `inner` must be. They may fall a tenth short of it, but no more than five points.
/// TeX takes 901 for each 500th of the taller half, which the division truncates.
Length spanAround(const Box& inner, const MathStyle& style) {
  const Length axis = style(style.parameters().axisHeight);
  const Length half = std::max(inner.height - axis, inner.depth + axis);
  return std::max(half / 500 * 901, 2 * half - 5 * kPoint);
}

/// From the top and the bottom of a base that is not a character, TeX takes the drops of the script's own size.
Length superscriptRise(const Atom& base, const Box& script, const MathStyle& style) {
  const SymbolParameters& parameters = style.parameters();
  FontUnits least = style.isDisplay() ? parameters.displaySuperscriptRise : parameters.superscriptRise;
  if (style.isCramped) least = parameters.crampedSuperscriptRise;
  const MathStyle scripts = style.superscript();
  const Length fromTop = base.isCharacter ? 0 : base.box.height - scripts(scripts.parameters().superscriptBelowTop);
  return std::max({fromTop, style(least), script.depth + xHeight(style) / 4});
}

Length subscriptDrop(const Atom& base, const Box& script, bool isAlone, const MathStyle& style) {
  const SymbolParameters& parameters = style.parameters();
  const MathStyle scripts = style.subscript();
  const Length fromBottom = base.isCharacter ? 0 : base.box.depth + scripts(scripts.parameters().subscriptBelowBottom);
  if (!isAlone) return std::max(fromBottom, style(parameters.subscriptDrop));
  return std::max({fromBottom, style(parameters.loneSubscriptDrop), script.height - xHeight(style) * 4 / 5});
}

Box withSideScripts(const Atom& base, const std::optional<Box>& superscript, const std::optional<Box>& subscript,
                    const MathStyle& style) {
  Length rise = superscript ? superscriptRise(base, *superscript, style) : 0;
  Length drop = subscript ? subscriptDrop(base, *subscript, !superscript, style) : 0;
  if (superscript && subscript) {
    const Length bottom = rise - superscript->depth;
    const Length missingGap = 4 * ruleThickness() - (bottom - (subscript->height - drop));
    if (missingGap > 0) {
      const Length lift = std::max<Length>(xHeight(style) * 4 / 5 - bottom, 0);
      rise += lift;
      drop += missingGap - lift;
    }
  }

  Box box = base.box;
  if (superscript) box.place(*superscript, base.box.width + base.italicCorrection, rise);
  if (subscript) box.place(*subscript, base.box.width, -drop);
  box.width += kSpaceAfterScript;
  return box;
}

/// The operator keeps its lean, and the limits move apart along it, the upper one right by half of it and the lower one
/// left by as much, beyond the width when they are the widest.
Box withLimits(const Atom& base, const std::optional<Box>& upper, const std::optional<Box>& lower) {
  const Length lean = base.italicCorrection;
  const Length shift = (lean + 1) / 2;  // TeX's half, which rounds up.
  const Length width = base.box.width + lean;
  const Length widest = std::max({width, upper ? upper->width : 0, lower ? lower->width : 0});
  Box box = Box::space(widest);
  const auto placeCentered = [&box](const Box& part, Length partWidth, Length x, Length rise) {
    box.place(part, (box.width - partWidth) / 2 + x, rise);
  };
  placeCentered(base.box, width, 0, 0);
  if (upper) {
    const Length clear = ofExtension(kExtensionParameters.upperLimitGap) + upper->depth;
    const Length rise = std::max(clear, ofExtension(kExtensionParameters.upperLimitRise));
    placeCentered(*upper, upper->width, shift, base.box.height + rise);
    box.height += ofExtension(kExtensionParameters.limitPadding);
  }
  if (lower) {
    const Length clear = ofExtension(kExtensionParameters.lowerLimitGap) + lower->height;
    const Length drop = std::max(clear, ofExtension(kExtensionParameters.lowerLimitDrop));
    placeCentered(*lower, lower->width, -shift, -base.box.depth - drop);
    box.depth += ofExtension(kExtensionParameters.limitPadding);
  }
  box.width = widest;
  return box;
}

/// A binary operator that lacks an operand on either side is a sign, as in -1.
void demoteSigns(std::vector<Atom>& atoms) {
  using enum Role;
  Atom* previous = nullptr;
  const auto demotePrevious = [&previous] {
    if (previous && previous->role == Binary) previous->role = Ordinary;
  };
  for (Atom& atom : atoms) {
    if (atom.role == Space) continue;
    const bool followsOperand =
        previous && (previous->role == Ordinary || previous->role == Closing || previous->role == Inner);
    if (atom.role == Binary && !followsOperand) atom.role = Ordinary;
    if (atom.role == Relation || atom.role == Closing || atom.role == Punctuation) demotePrevious();
    previous = &atom;
  }
  demotePrevious();
}

/// Two characters that TeX takes for a word of their font: an ordinary character without scripts and the next
/// character of the same font and size, whatever its role and scripts.
struct WordPair {
  SizedGlyph left;
  std::uint8_t next;
};

std::optional<WordPair> wordPairOf(const Atom& left, const Atom& right) {
  if (left.role != Role::Ordinary || !left.isCharacter || right.role >= Role::Inner) return std::nullopt;
  if (!left.nucleus || !right.nucleus) return std::nullopt;
  const SizedGlyph& first = *left.nucleus;
  const SizedGlyph& second = *right.nucleus;
  if (first.glyph.face != second.glyph.face || first.size != second.size) return std::nullopt;
  return WordPair{first, second.glyph.code};
}

/// `nucleus` at the size of its font, as `fontOf` gives it.
Atom characterOf(Role role, const SizedGlyph& nucleus) {
  const Font font = nucleus.font();
  const GlyphMetrics& metrics = font[nucleus.glyph.code];
  return {.role = role,
          .box = Box::of(nucleus.glyph, nucleus.size),
          .italicCorrection = font(metrics.italicCorrection),
          .skew = font(metrics.skew),
          .isCharacter = true,
          .nucleus = nucleus};
}

/// What follows the box of `left`, before `right` or at the end: its italic correction, and where the two are a word
/// of their font that makes no ligature, the kern of that font; in a font of text, which has an interword space, the
/// word leaves the italic correction out.
Length gapAfter(const Atom& left, const Atom* right) {
  const std::optional<WordPair> pair = right ? wordPairOf(left, *right) : std::nullopt;
  if (!pair) return left.italicCorrection;
  const Font font = pair->left.font();
  const Length lean = font.metrics->space == 0 ? left.italicCorrection : 0;
  const LigKernStep* const step = findLigKern(font[pair->left.glyph.code], pair->next);
  return lean + (step && !step->ligature ? font(step->kern) : 0);
}

Length spaceBetween(Role left, Role right, const MathStyle& style) {
  // In eighteenths of a quad. The rows are the left role and the columns the right one, both in the order of `Role`.
  constexpr std::uint8_t kSpaces[8][8] = {
      {0, 3, 4, 5, 0, 0, 0, 3},  // Ordinary
      {3, 3, 0, 5, 0, 0, 0, 3},  // Operator
      {4, 4, 0, 0, 4, 0, 0, 4},  // Binary
      {5, 5, 0, 0, 5, 0, 0, 5},  // Relation
      {0, 0, 0, 0, 0, 0, 0, 0},  // Opening
      {0, 3, 4, 5, 0, 0, 0, 3},  // Closing
      {3, 3, 0, 3, 3, 3, 3, 3},  // Punctuation
      {3, 3, 4, 5, 3, 0, 3, 3},  // Inner
  };
  using enum Role;
  const bool keptInScripts = (left == Operator && right == Ordinary) ||
                             (right == Operator && left != Binary && left != Relation && left != Punctuation);
  if (style.isScript() && !keptInScripts) return 0;
  return style.mu(kSpaces[static_cast<std::size_t>(left)][static_cast<std::size_t>(right)]);
}

}  // namespace

Box centeredOnAxis(const Box& box, const MathStyle& style) {
  Box centered;
  centered.append(box, style(style.parameters().axisHeight) - (box.height - box.depth) / 2);
  return centered;
}

Atom makeCharacter(Role role, Glyph glyph, const MathStyle& style) {
  return characterOf(role, {glyph, style.font(glyph.face).size});
}

std::optional<Atom> makeLigature(const Atom& left, const Atom& right) {
  const std::optional<WordPair> pair = wordPairOf(left, right);
  if (!pair) return std::nullopt;
  const std::optional<Glyph> glyph = ligatureOf(pair->left, pair->next);
  if (!glyph) return std::nullopt;
  Atom ligature = characterOf(left.role, {*glyph, pair->left.size});
  ligature.isLigature = true;
  return ligature;
}

Atom makeLargeOperator(Glyph glyph, const MathStyle& style) {
  const Font font = style.font(glyph.face);
  if (style.isDisplay()) glyph.code = font[glyph.code].larger;
  // Only the integral signs lean, and they keep their limits at the side.
  const Length lean = font(font[glyph.code].italicCorrection);
  return {.role = Role::Operator,
          .box = centeredOnAxis(Box::of(glyph, style.size()), style),
          .italicCorrection = lean,
          .takesLimits = style.isDisplay() && lean == 0};
}

Atom makeScripts(const Atom& base, const std::optional<Box>& superscript, const std::optional<Box>& subscript,
                 const MathStyle& style) {
  return {.role = base.role,
          .box = base.takesLimits ? withLimits(base, superscript, subscript)
                                  : withSideScripts(base, superscript, subscript, style),
          .nucleus = base.nucleus};
}

Atom makeFraction(const Box& numerator, const Box& denominator, const MathStyle& style) {
  const bool display = style.isDisplay();
  const Length thickness = ruleThickness();
  const Length gap = display ? 3 * thickness : thickness;
  const SymbolParameters& parameters = style.parameters();
  const Length barBottom = style(parameters.axisHeight) - thickness / 2;
  const Length rise = std::max(style(display ? parameters.displayNumeratorRise : parameters.numeratorRise),
                               barBottom + thickness + gap + numerator.depth);
  const Length drop = std::max(style(display ? parameters.displayDenominatorDrop : parameters.denominatorDrop),
                               denominator.height + gap - barBottom);
  const Length width = std::max(numerator.width, denominator.width);

  Box box = Box::space(width + 2 * kMissingDelimiterWidth);
  box.place(numerator, kMissingDelimiterWidth + (width - numerator.width) / 2, rise);
  box.place(Box::of(Rule{width, thickness}), kMissingDelimiterWidth, barBottom);
  box.place(denominator, kMissingDelimiterWidth + (width - denominator.width) / 2, -drop);
  return {.box = std::move(box)};
}

Atom makeBinomial(const Box& numerator, const Box& denominator, const MathStyle& style) {
  constexpr Delimiter kLeft{{Face::Roman, 40}, Glyph{Face::Extension, 0}};
  constexpr Delimiter kRight{{Face::Roman, 41}, Glyph{Face::Extension, 1}};
  const bool display = style.isDisplay();
  const SymbolParameters& parameters = style.parameters();
  Length rise = style(display ? parameters.displayNumeratorRise : parameters.barlessNumeratorRise);
  Length drop = style(display ? parameters.displayDenominatorDrop : parameters.denominatorDrop);
  const Length missingGap =
      (display ? 7 : 3) * ruleThickness() - (rise - numerator.depth - (denominator.height - drop));
  if (missingGap > 0) {
    rise += (missingGap + 1) / 2;
    drop += (missingGap + 1) / 2;
  }

  const Length span = style(display ? parameters.displayFractionDelimiterSpan : parameters.fractionDelimiterSpan);
  Box box = centeredOnAxis(sizeToSpan(kLeft, span, style), style);
  const Length x = box.width;
  const Length width = std::max(numerator.width, denominator.width);
  box.place(numerator, x + (width - numerator.width) / 2, rise);
  box.place(denominator, x + (width - denominator.width) / 2, -drop);
  box.width = x + width;
  box.append(centeredOnAxis(sizeToSpan(kRight, span, style), style));
  return {.box = std::move(box)};
}

Atom makeRoot(const Box& radicand, const std::optional<Box>& index, const MathStyle& style) {
  constexpr Delimiter kRadical{{Face::Symbols, 112}, Glyph{Face::Extension, 112}};
  const Length leastGap = ruleThickness() + (style.isDisplay() ? xHeight(style) : ruleThickness()) / 4;
  const Length span = radicand.height + radicand.depth + leastGap;

  // The sign hangs below its baseline, and its height is the thickness of the bar that goes on from it.
  const Box sign = sizeToSpan(kRadical, span + ruleThickness(), style);
  // TeX's half of a sign deeper than needed, which rounds up.
  const Length barBottom = radicand.height + leastGap + (std::max<Length>(sign.depth - span, 0) + 1) / 2;
  const Length height = barBottom + 2 * sign.height;
  // A sign that needs no lowering may end above the radicand's bottom.
  const Length depth = std::max(sign.depth - barBottom, radicand.depth);

  Box box;
  if (index) {
    // LaTeX raises it by .6 of the height less the depth, a factor that TeX reads in 65536ths and truncates by.
    constexpr Length kIndexRise = 39'322;
    box.place(*index, style.mu(5), (height - depth) * kIndexRise / kPoint);
    // The sign goes back over the index, and out of the root to the left of a narrow one.
    box.width -= style.mu(10);
  }
  box.append(sign, barBottom);
  const Length x = box.width;
  box.place(Box::of(Rule{radicand.width, sign.height}), x, barBottom);
  box.place(radicand, x, 0);
  box.height = std::max(box.height, height);
  return {.box = std::move(box)};
}

Atom makeAccent(Glyph accent, const Atom& base, const MathStyle& style) {
  const Length width = base.box.width + base.italicCorrection;
  const Font font = style.font(accent.face);
  for (Glyph wider{accent.face, font[accent.code].larger};
       wider.code != accent.code && font(font[wider.code].width) <= width; wider.code = font[wider.code].larger) {
    accent = wider;
  }

  // An accent is drawn for a letter of x-height.
  const Atom mark = makeCharacter(Role::Ordinary, accent, style);
  const Length slack = base.box.width + base.italicCorrection - mark.box.width - mark.italicCorrection;
  const Length rise = std::max<Length>(base.box.height - font(font.metrics->xHeight), 0);

  Atom accented = base;
  accented.role = Role::Ordinary;
  accented.nucleus.reset();
  accented.box.place(mark.box, base.skew + slack / 2, rise);
  accented.box.width = base.box.width;
  return accented;
}

Box withBarAbove(const Box& base) {
  Box box = base;
  box.place(Box::of(Rule{base.width, ruleThickness()}), 0, base.height + 3 * ruleThickness());
  box.height += ruleThickness();
  return box;
}

Box withBarBelow(const Box& base) {
  Box box = base;
  box.place(Box::of(Rule{base.width, ruleThickness()}), 0, -base.depth - 4 * ruleThickness());
  box.depth += ruleThickness();
  return box;
}

Atom makeFence(const std::optional<Delimiter>& left, const Box& inner, const std::optional<Delimiter>& right,
               const MathStyle& style) {
  const Length span = spanAround(inner, style);
  const auto sized = [&](const std::optional<Delimiter>& delimiter) {
    return delimiter ? centeredOnAxis(sizeToSpan(*delimiter, span, style), style) : Box::space(kMissingDelimiterWidth);
  };

  Box box = sized(left);
  box.append(inner);
  box.append(sized(right));
  return {Role::Inner, std::move(box)};
}

Atom makeFixedDelimiter(const std::optional<Delimiter>& delimiter, Length height, Role role) {
  const MathStyle text;
  if (!delimiter) return {role};
  return {role, centeredOnAxis(sizeToSpan(*delimiter, spanAround(Box{.height = height}, text), text), text)};
}

Box join(std::vector<Atom> atoms, const MathStyle& style) {
  demoteSigns(atoms);
  Box box;
  std::optional<Role> previous;
  for (auto atom = atoms.begin(); atom != atoms.end(); ++atom) {
    if (atom->role != Role::Space) {
      if (previous) box.width += spaceBetween(*previous, atom->role, style);
      previous = atom->role;
    }
    box.append(atom->box);
    const auto next = std::next(atom);
    box.width += gapAfter(*atom, next == atoms.end() ? nullptr : &*next);
  }
  return box;
}

}  // namespace host::typeset
