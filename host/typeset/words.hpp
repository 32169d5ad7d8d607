#pragma once

#include <string_view>

#include "host/typeset/Box.hpp"

namespace host::typeset {

/// Whether the characters of a word may become ligatures, as in text, or only kern, as in the names of functions.
enum class Ligatures : bool { Off, On };

/// Characters that follow one another in one face and size, each at its ASCII code, set as TeX sets a word: where the
/// face's program joins two, their ligature takes their place, and where it kerns them, they stand that much further
/// apart. A ligature that the face cannot draw is left unmade. The width is that of the glyphs and the kerns.
Box setWord(std::u16string_view characters, Face face, Length size, Ligatures ligatures = Ligatures::On);

}  // namespace host::typeset
