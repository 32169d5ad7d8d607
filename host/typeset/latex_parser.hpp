#pragma once

#include <cstdint>

#include "host/export.hpp"
#include "host/typeset/dvi.hpp"

namespace zqlatex {

enum class HAlign : std::int32_t { Left, Center, Right };

/// Sets the LaTeX of plot labels in Computer Modern at 10 points, in the fonts that LaTeX's standard font definitions
/// choose there: cmr10, cmbx10, cmti10, cmbxti10, cmtt10, cmss10, cmssbx10, cmssi10, cmmi10, cmmib10, cmsy10, cmbsy10
/// and cmex10, and the blackboard capitals of msbm10. Scripts are set at 7 points and their scripts at 5, in the
/// designs of those sizes: cmr7 and cmr5, cmbx7 and cmbx5, cmmi7 and cmmi5, cmmib7 and cmmib5, cmsy7 and cmsy5, cmbsy7
/// and cmbsy5, msbm7 and msbm5, cmti7, cmtt8, cmss8 and cmssi8 at both, and cmbxti10 and cmssbx10 scaled; cmex10 stays
/// at 10 points in every style. Each style takes the parameters of the symbol font of its size, bold in a bold formula,
/// and rules and limits take those of cmex10. Bold sans serif italic is set in cmssbx10. Delimiters taller than their
/// largest size are built of pieces. Pages name the fonts by these names and sizes. Words of text take the ligatures
/// and kerns of their font, which make "--", "---", "``" and "''" dashes and quotes, but not the ligatures below code
/// 33 of the sans serif fonts, which lack the second font that draws such codes; their other letters and accents below
/// code 33 come from Roman of the same weight, shape and size. Formulas take them too, between an ordinary character
/// without scripts and the next character of its font, as TeX takes them.
///
/// Text knows braces, escapes, `\textbf`, `\textit`, `\textrm`, `\texttt`, `\textsf`, `\text`, `\mbox`, `\emph`, `\bf`,
/// `\it`, `\rm`, `\tt`, `\sf`, `\underline`, `\color`, `\textcolor`, `\textbackslash`, `\textdegree` and the spacing
/// commands, which take the quad and the space of the face; the accents `` \` ``, `\'`, `\^`, `\"`, `\~`, `\=`, `\.`,
/// `\u`, `\v`, `\H`, `\r` and `\c`; the letters `\ss`, `\ae`, `\AE`, `\oe`, `\OE`, `\o`, `\O`, `\aa`, `\AA`, `\i` and
/// `\j`; and the letters of Latin-1 (but Ð, ð, Þ and þ, which Computer Modern lacks) and those of Latin Extended-A that
/// these accents make, the dashes and quotes – — ‘ ’ “ ” and the raised digits ¹ ² ³, typed as themselves. Formulas
/// stand in `$…$` or, in display style, in `$$…$$` or `\[…\]`. They add scripts and primes, `\frac`, `\dfrac`,
/// `\tfrac`, `\binom`, `\sqrt`, `\left` and `\right`, `\big` and its kin, accents, `\overline`, `\underline`, typed
/// letters with an accent that formulas have, Greek letters, `\imath` and `\jmath`, operators with `\iint` and
/// `\iiint`, `\limits` and `\nolimits` after them, relations with `\notin`, arrows with the long ones, the hooked ones
/// and `\mapsto`, `\iff`, `\bowtie`, `\rightleftharpoons`, `\angle`, `\smallint`, `\owns`, `\colon`, `\vdots`,
/// `\ddots`, LaTeX's operator names from `\arccos` to `\tanh`, `\operatorname` and `\operatorname*`, `\mathrm`,
/// `\mathbf`, `\mathit`, `\mathcal`, `\mathtt`, `\mathsf`, `\mathbb`, `\boldsymbol` and `\displaystyle`. A colour, by
/// name or as `[rgb]{r,g,b}`, holds to the end of its group and is left on the page as a special. There are no
/// comments: a bare `%` is set as itself.
class GUI_HOST_API LaTeXParser {
 public:
  /// Sets the UTF-8 strings as the lines of one page and returns 0. For malformed markup, a character that the fonts
  /// lack, or a page beyond 16,384 points or of more than 100,000 marks, it returns another number and leaves `*page`
  /// alone.
  int parse(const unsigned char** strings, int count, DVI** page, HAlign alignment) const;

  TexRect getExtents(const DVI& page) const noexcept { return page.extents; }

  /// Null is ignored.
  void destroyDVI(DVI* page) const noexcept;
};

}  // namespace zqlatex
