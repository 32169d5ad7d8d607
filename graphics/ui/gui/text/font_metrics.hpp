#pragma once

#include "gui/export.hpp"

class vxFont;

// Text is laid out by Adobe's metrics of the 35 standard PostScript fonts. A metric index, 0 to 43, picks one: it is
// four times the family, plus 1 for bold, plus 2 for slanted. The families are AvantGarde, Bookman, Courier, Helvetica,
// Helvetica-Narrow, NewCenturySchlbk, Palatino, Symbol, Times, ZapfChancery and ZapfDingbats, in that order.

/// Stores the metric index of `font`. Its name may differ from the PostScript one in case, in blanks and by being
/// shorter or longer, or be a platform's name for the same face, such as "Arial".
/// Returns 1, or 0 when the name is unknown and Courier stands in for it.
GUI_API int guiDetermineAFMindex(const vxFont* font, int* index) noexcept;

/// The kerned width of `text` in pixels, truncated toward zero; 0 for an index that does not exist.
/// With `latin1` the bytes are ISO Latin-1 with the Windows punctuation, and otherwise Adobe's standard encoding.
/// Pairs always kern as Latin-1, and Symbol and ZapfDingbats always keep their own encodings.
GUI_API int guiStringWidthDPI(const char* text, bool latin1, int index, double points, double pixelsPerInch) noexcept;
