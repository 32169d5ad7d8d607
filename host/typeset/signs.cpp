#include "host/typeset/signs.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "host/typeset/Scanner.hpp"
#include "host/typeset/latex_commands.hpp"
#include "host/typeset/letters.hpp"

namespace host::typeset {
namespace {

Atom makeNamedSign(std::u16string_view name, const MathStyle& style) { return makeSign(*findSymbol(name), style); }

/// Three full stops 4 points apart under 6 points of space, upright and of text size in every style.
Box verticalDots() {
  const Box dot = Box::of(asciiGlyph(Face::Roman, u'.'), MathStyle().size());
  Box box;
  for (int i = 2; i >= 0; --i) box.place(dot, 0, i * 4 * kPoint);
  box.height += 6 * kPoint;
  return box;
}

/// Three full stops from the top left down to the bottom right, 7, 4 and 1 points above the baseline.
Atom diagonalDots(const MathStyle& style) {
  const Box dot = Box::of(asciiGlyph(Face::Roman, u'.'), MathStyle().size());
  constexpr struct {
    int kern;  ///< In mu, before the dot.
    int rise;  ///< In points.
  } kDots[] = {{1, 7}, {2, 4}, {2, 1}};
  Box box;
  for (const auto& [kern, rise] : kDots) {
    box.width += style.mu(kern);
    box.append(dot, rise * kPoint);
  }
  // The top one has as much space above it as it stands above the baseline.
  box.height += 7 * kPoint;
  box.width += style.mu(1);
  return {Role::Inner, std::move(box)};
}

Atom makeJoinedArrow(const JoinedArrow& arrow, const MathStyle& style) {
  constexpr Glyph kMapsBar{Face::Symbols, 55};
  const auto piece = [&style](Glyph glyph) {
    Atom atom = makeCharacter(Role::Relation, glyph, style);
    if (glyph == kArrowBar) atom.box.height = atom.box.depth = 0;
    return atom;
  };
  std::vector<Atom> atoms;
  if (arrow.hasMapsBar) atoms.push_back(piece(kMapsBar));
  if (arrow.left) {
    atoms.push_back(piece(*arrow.left));
    atoms.push_back({Role::Space, Box::space(-style.mu(3))});
  }
  atoms.push_back(piece(arrow.right));
  return {Role::Relation, join(std::move(atoms), style)};
}

/// `\in` with a slash over it, 1 mu right of centre.
Atom makeNotIn(const MathStyle& style) {
  const Box sign = join({makeNamedSign(u"in", style)}, style);
  Box slash = Box::space(style.mu(1));
  slash.append(join({makeSign(*findSymbol(u'/'), style)}, style));
  const Length width = std::max(sign.width, slash.width);
  Box box = Box::space(width);
  box.place(slash, (width - slash.width) / 2, 0);
  box.place(sign, 0, 0);
  return {Role::Relation, std::move(box)};
}

/// Integral signs 6 mu into each other, 9 mu in display style, with the space that parts two operators.
Atom makeMultipleIntegral(int count, const MathStyle& style) {
  const Atom integral = makeNamedSign(u"int", style);
  std::vector<Atom> atoms{integral};
  for (int i = 1; i < count; ++i) {
    atoms.push_back({Role::Space, Box::space(-style.mu(style.isDisplay() ? 9 : 6))});
    atoms.push_back(integral);
  }
  // Like those of one sign, scripts go after the last, a subscript tucked in under its lean.
  Atom signs{
      .role = Role::Operator, .box = join(std::move(atoms), style), .italicCorrection = integral.italicCorrection};
  signs.box.width -= integral.italicCorrection;
  return signs;
}

/// The slash of `\not` over a rule of 0.34 points, 14 mu wide and in script style whatever the style around it.
Atom makeAngle(const MathStyle& style) {
  constexpr Length kRuleHeight = 34 * kPoint / 100;
  const MathStyle script = style.at(MathStyle::Level::Script);
  const Box slash = makeNamedSign(u"not", script).box;
  const Length margin = script.mu(5) / 2;
  Box box = Box::space(slash.width + script.mu(14));
  box.place(slash, 0, kRuleHeight + slash.depth);
  box.place(Box::of(Rule{box.width - 2 * margin, kRuleHeight}), margin, 0);
  return {.box = std::move(box)};
}

/// ⇀ raised 2 points over ↽, the two centred on the axis.
Atom makeRightLeftHarpoons(const MathStyle& style) {
  Box box;
  box.place(join({makeNamedSign(u"rightharpoonup", style)}, style), 0, 2 * kPoint);
  box.place(join({makeNamedSign(u"leftharpoondown", style)}, style), 0, 0);
  return {Role::Relation, centeredOnAxis(box, style)};
}

/// The signs that LaTeX builds of others.
Atom makeBuiltSign(const Symbol& symbol, const MathStyle& style) {
  if (const auto* const arrow = findByName(kJoinedArrows, symbol.name)) return makeJoinedArrow(*arrow, style);
  if (symbol.name == u"notin") return makeNotIn(style);
  if (symbol.name == u"iint") return makeMultipleIntegral(2, style);
  if (symbol.name == u"iiint") return makeMultipleIntegral(3, style);
  if (symbol.name == u"vdots") return {.box = verticalDots()};
  if (symbol.name == u"ddots") return diagonalDots(style);
  if (symbol.name == u"angle") return makeAngle(style);
  if (symbol.name == u"rightleftharpoons") return makeRightLeftHarpoons(style);
  throw Fault::UnknownCharacter;
}

}  // namespace

Atom makeSign(const Symbol& symbol, const MathStyle& style) {
  if (!symbol.glyph) return makeBuiltSign(symbol, style);
  Glyph glyph = *symbol.glyph;
  const bool isGreekCapital = symbol.character >= u'Α' && symbol.character <= u'Ω';
  if (isGreekCapital) {
    glyph = drawable({faceOf(symbol.character, glyph.face, style), glyph.code});
  } else {
    glyph.face = weighted(glyph.face, style);
  }
  if (symbol.role == Role::Operator) return makeLargeOperator(glyph, style);
  return makeCharacter(symbol.role, glyph, style);
}

Box underscore(const MathStyle& style) {
  Box box = Box::space(style.mu(1));
  box.append(Box::of(Rule{style.mu(6), style(kExtensionParameters.ruleThickness)}));
  return box;
}

}  // namespace host::typeset
