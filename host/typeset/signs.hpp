#pragma once

#include "host/typeset/formula.hpp"
#include "host/typeset/symbols.hpp"

// The signs of formulas that have a glyph, and those that LaTeX builds of others.

namespace host::typeset {

/// A sign that has no formula: its glyph in the face that the style gives it (a Greek capital takes the alphabet, and
/// a bold formula has bold signs), or else built of other glyphs. Throws Fault::UnknownCharacter for a sign that is
/// neither.
Atom makeSign(const Symbol& symbol, const MathStyle& style);

/// `\_`, which the fonts lack.
Box underscore(const MathStyle& style);

}  // namespace host::typeset
