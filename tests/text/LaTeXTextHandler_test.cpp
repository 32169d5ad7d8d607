#include "gui/text/LaTeXTextHandler.hpp"

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/arrays.hpp"
#include "tests/support/text_doubles.hpp"

namespace gui_objects::font {
namespace {

TEST(LaTeXTextHandler, DrawsThePageAtTheFontsSizeOnItsBaseline) {
  const RecordingFont font(20);
  const StringProps props(0.5, TextHorzAlign::Left, TextVertAlign::Baseline);
  font.handle(Interpreter::LaTeX, lines(u"1$\\alpha$"), props, 2)->drawStrings(3, 4);
  EXPECT_EQ(font.log.take(), (Calls{"save", "transform 0.5 3 4", "color 1 2 3 4", "font zqa_cmr10 1 0 20",
                                    "draw '1' 0 0", "font zqa_cmmi10 1 0 20", "font zqb_cmmi10 1 0 20",
                                    "draw ',' 20.0001 0", "font zqa_cmmi10 1 0 20", "restore"}));
}

/// The calls of the back end that draw a page at (0, 0): a font as its name and size, a character as itself and its
/// position, and a rule as its corner, width and height, all rounded to thousandths of a pixel.
std::string drawingOf(const std::u16string& markup) {
  const RecordingFont font;
  font.handle(Interpreter::LaTeX, lines(markup))->drawStrings(0, 0);
  Calls calls = font.log.take();
  const Calls frame{"save", "transform 0 0 0", "color 1 2 3 4"};
  if (calls.size() < frame.size() + 1 || !std::equal(frame.begin(), frame.end(), calls.begin()) ||
      calls.back() != "restore") {
    return "unexpected calls";
  }

  std::ostringstream drawing;
  for (auto call = calls.begin() + static_cast<std::ptrdiff_t>(frame.size()); call + 1 != calls.end(); ++call) {
    std::istringstream in(*call);
    std::string name;
    in >> name;
    if (call != calls.begin() + static_cast<std::ptrdiff_t>(frame.size())) drawing << ", ";
    if (name == "font") {
      std::string face;
      int weight = 0;
      int angle = 0;
      float size = 0;
      in >> face >> weight >> angle >> size;
      drawing << face << ' ' << size << (weight == 1 && angle == 0 ? "" : " styled");
      continue;
    }
    if (name == "draw") {
      drawing << call->substr(5, 3);
      in.ignore(4);
    } else if (name == "fill") {
      drawing << "rule";
    } else {
      drawing << *call;
      continue;
    }
    for (double number = 0; in >> number;) drawing << ' ' << std::round(number * 1000) / 1000 + 0.0;
  }
  return drawing.str();
}

TEST(LaTeXTextHandler, DrawsTheLabelsThatPeopleWrite) {
  // Lengths come from the fonts' metrics, in points at 10 points. A rule is 0.4 thick, and 3 mu are 1.667. Scripts are
  // set in the designs of their sizes, which the back end draws with the 10-point ones: a 2 of cmr7 is 3.986 wide.
  const struct {
    const char16_t* markup;
    const char* drawing;
    std::vector<std::string> otherFonts = {};
  } cases[] = {
      {u"$\\overline{x}$", "zqa_cmmi10 10, 'x' 0 0, rule 0 -5.905 5.715 0.4"},
      {u"\\underline{ab}", "zqa_cmr10 10, 'a' 0 0, 'b' 5 0, rule 0 1.2 10.556 0.4"},
      {u"$\\widehat{x}\\widetilde{xyz}$",
       "zqa_cmmi10 10, 'x' 0 0, zqa_cmex10 10, 'b' 0.358 0, zqa_cmmi10 10, 'x' 5.715 0, 'y' 11.431 0, 'z' 16.692 0, "
       "zqa_cmex10 10, 'g' 6.527 0"},
      {u"$\\dfrac{1}{2}\\tfrac12$",
       "zqa_cmr10 10, '1' 1.2 -6.765, rule 1.2 -2.7 5 0.4, '2' 1.2 6.86, zqa_cmr10 7, '1' 8.6 -3.937, rule 8.6 -2.7 "
       "3.986 0.4, '2' 8.6 3.448"},
      // In cmmi7, n is 4.943 wide and k 4.251 with an italic correction of 0.169; both are centred in the wider.
      {u"$\\binom{n}{k}$",
       "zqa_cmex10 10, zqb_cmex10 10, '!' 0 -8.1, zqa_cmex10 10, zqa_cmmi10 7, 'n' 4.583 -4.437, 'k' 4.845 3.448, "
       "zqa_cmex10 10, zqb_cmex10 10, '\"' 9.527 -8.1, zqa_cmex10 10"},
      {u"$$\\binom{n}{k}$$",
       "zqa_cmex10 10, zqb_cmex10 10, '3' 0 -14.1, zqa_cmex10 10, zqa_cmmi10 10, 'n' 7.361 -6.765, 'k' 7.602 6.86, "
       "zqa_cmex10 10, zqb_cmex10 10, '4' 13.364 -14.1, zqa_cmex10 10"},
      // The subscript's depth and the accent's height bring the two within 3 rule thicknesses of each other, and within
      // 7 in display style: 0.177 apart at 4.437 - 1 and 3.448 - 6.708, and 2.542 apart at 6.765 - 1.5 and 6.86
      // - 9.583. Each moves away by half of what is missing. A lone subscript of script style drops by the 1 of cmsy7,
      // and n₁ is 4.943 + 3.403 + 0.5 wide in cmmi7 and cmr5, 6.002 + 3.986 + 0.5 in cmmi10 and cmr7. The accent of
      // cmr7 moves by half of the 4.251 + 0.169 of cmmi7's k less its own 3.986.
      {u"$\\binom{n_1}{\\hat k}$",
       "zqa_cmex10 10, zqb_cmex10 10, '!' 0 -8.1, zqa_cmex10 10, zqa_cmmi10 7, 'n' 4.583 -4.949, zqa_cmr10 5, '1' "
       "9.527 -3.949, zqa_cmmi10 7, 'k' 6.796 3.96, zqa_cmr10 7, '^' 7.013 2.112, zqa_cmex10 10, zqb_cmex10 10, "
       "'\"' 13.43 -8.1, zqa_cmex10 10"},
      {u"$$\\binom{n_1}{\\hat k}$$",
       "zqa_cmex10 10, zqb_cmex10 10, '3' 0 -14.1, zqa_cmex10 10, zqa_cmmi10 10, 'n' 7.361 -6.894, zqa_cmr10 7, '1' "
       "13.364 -5.394, zqa_cmmi10 10, 'k' 9.845 6.989, zqa_cmr10 10, '^' 10.105 4.35, zqa_cmex10 10, zqb_cmex10 10, "
       "'4' "
       "17.85 -14.1, zqa_cmex10 10"},
      {u"\\emph{a\\emph{b}}", "zqa_cmti10 10, 'a' 0 0, zqa_cmr10 10, 'b' 5.111 0"},
      {u"$x\\mapsto y\\longrightarrow z$",
       "zqa_cmmi10 10, 'x' 0 0, zqa_cmsy10 10, '7' 8.493 0, '!' 8.493 0, zqa_cmmi10 10, 'y' 21.271 0, zqa_cmsy10 10, "
       "zqb_cmsy10 10, '!' 29.31 0, zqa_cmsy10 10, '!' 35.421 0, zqa_cmmi10 10, 'z' 48.199 0"},
      {u"$\\longleftarrow\\Longrightarrow\\longmapsto$",
       "zqa_cmsy10 10, zqb_cmsy10 10, 'A' 0 0, zqa_cmsy10 10, zqb_cmsy10 10, '!' 8.333 0, zqa_cmsy10 10, zqa_cmr10 10, "
       "'=' 16.111 0, zqa_cmsy10 10, ')' 22.222 0, '7' 32.222 0, zqb_cmsy10 10, '!' 32.222 0, zqa_cmsy10 10, '!' "
       "38.334 0"},
      {u"$\\vdots\\ddots$", "zqa_cmr10 10, '.' 0 -8, '.' 0 -4, '.' 0 0, '.' 5 -7, '.' 8.889 -4, '.' 12.778 -1"},
      {u"$x\\notin\\emptyset$", "zqa_cmmi10 10, 'x' 0 0, '=' 9.604 0, zqa_cmsy10 10, '2' 8.493 0, ';' 17.937 0"},
      {u"$\\lbrace x\\rbrace$", "zqa_cmsy10 10, 'f' 0 0, zqa_cmmi10 10, 'x' 5 0, zqa_cmsy10 10, 'g' 10.715 0"},
      // Bars have no larger sizes but are built of pieces 6 points tall, as many as reach the span: \bigg asks
      // for 21.624.
      {u"$\\bigl(\\Big\\lbrace\\biggm|\\Biggr)$",
       "zqa_cmex10 10, zqb_cmex10 10, '!' 0 -8.1, zqa_cmex10 10, 'n' 4.583 -11.1, zqb_cmex10 10, '-' 14.028 -14.5, "
       "zqa_cmex10 10, zqb_cmex10 10, '-' 14.028 -8.5, zqa_cmex10 10, zqb_cmex10 10, '-' 14.028 -2.5, zqa_cmex10 10, "
       "zqb_cmex10 10, '-' 14.028 3.5, zqa_cmex10 10, '!' 17.361 -17.1"},
      // Beyond 30 points a parenthesis is built of a top and a bottom of 18 points each, with pieces of 6 between them.
      {u"$\\left(\\dfrac{\\dfrac12}{3}\\right)\\big\\|$",
       "zqa_cmex10 10, '0' 0 -23.1, 'B' 0 -5.5, '@' 0 0.9, zqa_cmr10 10, '1' 11.15 -17.525, rule 11.15 -13.459 5 0.4, "
       "'2' 11.15 -3.9, rule 9.95 -2.7 7.4 0.4, '3' 11.15 6.86, zqa_cmex10 10, '1' 18.55 -23.1, 'C' 18.55 -5.5, 'A' "
       "18.55 0.9, zqb_cmex10 10, '.' 28.967 -8.5, zqa_cmex10 10, zqb_cmex10 10, '.' 28.967 -2.5, zqa_cmex10 10"},
      {u"\\[\\sum\\]", "zqa_cmex10 10, 'X' 0 -9.5"},
      {u"\\color{red}x\\textcolor{blue}{y}$\\color[rgb]{0,0.5,1}z$",
       "zqa_cmr10 10, 'x' 0 0, 'y' 5.278 0, zqa_cmmi10 10, 'z' 10.556 0"},
      // A change of colour is no letter. The italic correction of 2.123 after the f of 3.063 keeps the x clear of its
      // hook, and an accent over a group without ink stands alone, as over an empty one, before what the group holds:
      // a colour, or a space of 3.333.
      {u"\\textit{\\color{red}f}x\\textit{f\\color{red}}x",
       "zqa_cmti10 10, 'f' 0 0, zqa_cmr10 10, 'x' 5.186 0, zqa_cmti10 10, 'f' 10.464 0, zqa_cmr10 10, 'x' 15.65 0"},
      {u"\\'{\\color{red}}x\\'{~}x",
       "zqa_cmr10 10, zqb_cmr10 10, '4' 0 0, zqa_cmr10 10, 'x' 5 0, zqb_cmr10 10, '4' 10.278 0, "
       "zqa_cmr10 10, 'x' 18.611 0"},
      {u"a\\textbackslash b", "zqa_cmr10 10, 'a' 0 0, zqa_cmsy10 10, 'n' 5 0, zqa_cmr10 10, 'b' 10 0"},
      {u"$\\imath\\jmath\\top\\bot$", "zqa_cmmi10 10, '{' 0 0, '|' 3.225 0, zqa_cmsy10 10, '>' 7.065 0, '?' 14.843 0"},
      // Below signs that are no character, a subscript drops by the 0.5 of cmsy7 for scripts of its size. D of cmmi7 is
      // 6.538 wide with an italic correction of 0.215.
      {u"$\\iint_D\\iiint$",
       "zqa_cmex10 10, 'R' 0 -8.056, 'R' 5 -8.056, zqa_cmmi10 7, 'D' 9.722 3.556, zqa_cmex10 10, 'R' 18.643 -8.056, "
       "'R' 23.643 -8.056, 'R' 28.643 -8.056"},
      {u"$\\textrm{d}\\mathbf{\\Gamma\\gamma}$",
       "zqa_cmr10 10, 'd' 0 0, zqa_cmbx10 10, zqb_cmbx10 10, '!' 5.556 0, zqa_cmbx10 10, zqa_cmmi10 10, zqb_cmmi10 10, "
       "'.' 12.472 0, zqa_cmmi10 10"},
      // An accent comes before its letter. Codes below 33 are drawn 33 higher and 127 as 66, in the second font of a
      // Computer Modern face: the accents ´ and ¨ at 19 and 127, ß at 25, ı at 16 and the ring at 23. Sans serif, whose
      // font has no second one, takes them from Roman; Roman's x-height of 4.306 lifts the ¨ over the o by 0.139. The
      // kerns of Roman bring e 0.833 closer to T, e 0.278 closer to v, and a as much closer to P.
      {u"Température",
       "zqa_cmr10 10, 'T' 0 0, 'e' 6.389 0, 'm' 10.833 0, 'p' 19.167 0, zqb_cmr10 10, '4' 24.445 0, zqa_cmr10 10, 'e' "
       "24.722 0, 'r' 29.167 0, 'a' 33.083 0, 't' 38.083 0, 'u' 41.972 0, 'r' 47.528 0, 'e' 51.445 0"},
      {u"Größe",
       "zqa_cmr10 10, 'G' 0 0, 'r' 7.847 0, zqb_cmr10 10, 'B' 11.764 0, zqa_cmr10 10, 'o' 11.764 0, zqb_cmr10 10, ':' "
       "16.764 0, zqa_cmr10 10, 'e' 21.764 0"},
      {u"naïve",
       "zqa_cmr10 10, 'n' 0 0, 'a' 5.556 0, zqb_cmr10 10, 'B' 9.444 0, zqa_cmr10 10, zqb_cmr10 10, '1' 10.556 0, "
       "zqa_cmr10 10, 'v' 13.333 0, 'e' 18.333 0"},
      {u"Ångström",
       "zqa_cmr10 10, zqb_cmr10 10, '8' 0 -1.768, zqa_cmr10 10, 'A' 0 0, 'n' 7.5 0, 'g' 13.056 0, 's' 18.056 0, 't' 22 "
       "0, 'r' 25.889 0, zqb_cmr10 10, 'B' 29.806 0, zqa_cmr10 10, 'o' 29.806 0, 'm' 34.806 0"},
      {u"São Paulo",
       "zqa_cmr10 10, 'S' 0 0, '~' 5.556 0, 'a' 5.556 0, 'o' 10.556 0, 'P' 18.889 0, 'a' 25.417 0, 'u' 30.417 0, 'l' "
       "35.972 0, 'o' 38.75 0"},
      {uR"(\"o\ss\c c)",
       "zqa_cmr10 10, zqb_cmr10 10, 'B' 0 0, zqa_cmr10 10, 'o' 0 0, zqb_cmr10 10, ':' 5 0, zqa_cmr10 10, zqb_cmr10 10, "
       "'9' 10 0, zqa_cmr10 10, 'c' 10 0"},
      {uR"(\textsf{Größe})",
       "cmss10 10, 'G' 0 0, 'r' 6.667 0, zqa_cmr10 10, zqb_cmr10 10, 'B' 10.083 -0.139, zqa_cmr10 10, cmss10 10, 'o' "
       "10.083 0, zqa_cmr10 10, zqb_cmr10 10, ':' 15.083 0, zqa_cmr10 10, cmss10 10, 'e' 20.083 0",
       {"cmss10"}},
      // The n of cmmi7 is 4.943 wide.
      {uR"(\texttt{x} $\mathbb{R}^n\boldsymbol{\nabla}\phi$)",
       "zqa_cmtt10 10, 'x' 0 0, msbm10 10, 'R' 8.583 0, zqa_cmmi10 7, 'n' 15.806 -3.629, zqa_cmbsy10 10, 'r' 21.249 0, "
       "zqa_cmmi10 10, zqb_cmmi10 10, '?' 30.832 0, zqa_cmmi10 10",
       {"msbm10"}},
      // Text takes the ligatures and kerns of its face's program: ffi at 14, fi at 12 and ff at 11, which are drawn 33
      // higher from the second font, the dashes at 123 and 124 and the quotes at 92 and 34; A and V 1.111 closer in
      // Roman and 1.278 in bold, T and o 0.767 in italic and 0.833 in sans serif. Sans serif leaves fi unmade, as its
      // font cannot draw it, and the typewriter face makes only ¡ and ¿, at 14 and 15, and kerns nothing.
      {u"office AV",
       "zqa_cmr10 10, 'o' 0 0, zqb_cmr10 10, '/' 5 0, zqa_cmr10 10, 'c' 13.333 0, 'e' 17.778 0, 'A' 25.556 0, 'V' "
       "31.945 0"},
      {u"1990--2020 ---",
       "zqa_cmr10 10, '1' 0 0, '9' 5 0, '9' 10 0, '0' 15 0, '{' 20 0, '2' 25 0, '0' 30 0, '2' 35 0, '0' 40 0, '|' "
       "48.334 0"},
      {u"``quote''",
       "zqa_cmr10 10, '\\' 0 0, 'q' 5 0, 'u' 10.278 0, 'o' 15.833 0, 't' 20.833 0, 'e' 24.722 0, '\"' 29.167 0"},
      {u"\\textit{fi To}", "zqa_cmti10 10, zqb_cmti10 10, '-' 0 0, zqa_cmti10 10, 'T' 9.2 0, 'o' 15.589 0"},
      {u"\\textbf{ff AV}", "zqa_cmbx10 10, zqb_cmbx10 10, ',' 0 0, zqa_cmbx10 10, 'A' 10.542 0, 'V' 17.958 0"},
      {u"\\textsf{fi -- To}", "cmss10 10, 'f' 0 0, 'i' 3.056 0, '{' 8.778 0, 'T' 17.111 0, 'o' 23.083 0", {"cmss10"}},
      // Bold sans serif kerns A and V, each 7.333 wide, 1.222 closer; the sans serif italic after it makes no fi
      // either, and its f is 3.056 wide.
      {u"\\textsf{\\textbf{AV}\\textit{fi}}",
       "cmssbx10 10, 'A' 0 0, 'V' 6.111 0, cmssi10 10, 'f' 13.445 0, 'i' 16.5 0",
       {"cmssbx10", "cmssi10"}},
      {u"\\texttt{!`--AV}",
       "zqa_cmtt10 10, zqb_cmtt10 10, '/' 0 0, zqa_cmtt10 10, '-' 5.25 0, '-' 10.5 0, 'A' 15.75 0, 'V' 21 0"},
      // A formula's characters take the kerns of their font: an ordinary one without scripts before the next of the
      // same font, whatever its role and scripts, as V 1.667 before a comma and a slash 0.556 before N.
      {u"$V,1/N_i$",
       "zqa_cmmi10 10, 'V' 0 0, ';' 6.389 0, zqa_cmr10 10, '1' 10.833 0, zqa_cmmi10 10, '=' 15.833 0, 'N' 20.278 0, "
       "zqa_cmmi10 7, 'i' 28.313 1.5"},
      // Signs that are built of others, Greek capitals that are Latin ones, and a variant from outside Computer Modern.
      {u"\\copyright $\\Alpha\\cong\\mathit{\\Chi}\\varkappa$",
       "zqa_cmsy10 10, zqb_cmsy10 10, '.' 0 0, zqa_cmsy10 10, zqa_cmr10 10, 'c' 2.778 0, 'A' 10 0, '=' 20.278 0, '~' "
       "21.667 0, zqa_cmti10 10, 'X' 30.833 0, msbm10 10, '{' 39.847 0",
       {"msbm10"}},
      // Limits are centred on the operator with its lean, 1.944 for the integral, half of which moves the upper one
      // right and the lower one left. The i of cmmi7 is 2.829 wide and 4.632 tall, which with the gap of 1.667 below
      // the sum's depth of 2.5 is more than the least drop of 6; a digit of cmr7 is 3.986 wide, under an integral of
      // 4.722 and its lean.
      {u"$\\sum\\limits_i\\int\\limits_0^1$",
       "zqa_cmex10 10, 'P' 0 -7.5, zqa_cmmi10 7, 'i' 3.863 8.799, zqa_cmex10 10, 'R' 12.222 -8.056, zqa_cmr10 7, '1' "
       "14.535 -10.056, '0' 12.59 9.233"},
      // As in TeX, a limit control may come after a script of the operator too, and the last one decides.
      {u"$\\sum_i\\limits\\int_0\\nolimits\\limits^1$",
       "zqa_cmex10 10, 'P' 0 -7.5, zqa_cmmi10 7, 'i' 3.863 8.799, zqa_cmex10 10, 'R' 12.222 -8.056, zqa_cmr10 7, '1' "
       "14.535 -10.056, '0' 12.59 9.233"},
      // A thin space of 1.667 parts lim and sup. The subscript of the sum drops by 0.5, cmsy7's for scripts of its
      // size, below the sum's depth of 5.5; x and n of cmmi7 are 4.535 and 4.943 wide.
      {u"$$\\sum\\nolimits_i\\lim\\nolimits_x\\limsup_{n}$$",
       "zqa_cmex10 10, 'X' 0 -9.5, zqa_cmmi10 7, 'i' 14.445 6, zqa_cmr10 10, 'l' 19.44 0, 'i' 22.218 0, 'm' 24.996 "
       "0, zqa_cmmi10 7, 'x' 33.329 1.5, zqa_cmr10 10, 'l' 40.031 0, 'i' 42.809 0, 'm' 45.586 0, 's' 55.586 0, 'u' "
       "59.531 0, 'p' 65.086 0, zqa_cmmi10 7, 'n' 52.865 7.944"},
      // In an operator name a hyphen is a hyphen, and a quote after it is a prime, 2.306 wide in cmsy7 and raised to
      // 2.472 below the top of the name, cmsy7's drop for superscripts of its size; the g before a space keeps its
      // italic correction of 0.139.
      {u"$\\operatorname{sgn}x\\operatorname{d-log}'$ $$\\operatorname*{arg\\,max}_\\theta$$",
       "zqa_cmr10 10, 's' 0 0, 'g' 3.944 0, 'n' 8.944 0, zqa_cmmi10 10, 'x' 16.167 0, zqa_cmr10 10, 'd' 23.549 0, '-' "
       "29.104 0, 'l' 32.438 0, 'o' 35.215 0, 'g' 40.215 0, zqa_cmsy10 7, '0' 45.354 -4.472, zqa_cmr10 10, 'a' 51.493 "
       "0, 'r' 56.493 0, 'g' 60.41 0, 'm' 67.215 0, 'a' 75.549 0, 'x' 80.549 0, zqa_cmmi10 7, zqb_cmmi10 7, '3' "
       "66.648 8.472, zqa_cmmi10 7"},
      // The degree is a raised circle, 4.097 wide in cmsy7. The angle is the slash of \not, 1.361 deep at 7 points,
      // over a rule 0.34 thick and 9 mu long, 2.5 mu in from each end of its 14 mu, all in script style, where cmsy7's
      // quad of 8.194 makes a mu 0.455; the harpoons, 3.669 tall, stand 2 points apart about the axis at 2.5.
      {u"\\textdegree $\\angle\\rightleftharpoons$",
       "zqa_cmsy10 7, zqb_cmsy10 7, '/' 0 -3.629, zqa_cmsy10 7, '6' 4.597 -1.701, rule 5.735 -0.34 4.097 0.34, "
       "zqa_cmmi10 10, '*' 13.748 -1.666, ')' 13.748 0.334"},
      // The dashes and quotes are those of the ligatures -- --- ` ' `` '', of which the typewriter face has only the
      // single quotes. A superscript two stands 3.629 high, at 7 points.
      {u"–—‘’“” \\texttt{–“’} m²",
       "zqa_cmr10 10, '{' 0 0, '|' 5 0, '`' 15 0, ''' 17.778 0, '\\' 20.556 0, '\"' 25.556 0, '{' 33.889 0, '\\' "
       "38.889 0, zqa_cmtt10 10, ''' 43.889 0, zqa_cmr10 10, 'm' 52.472 0, zqa_cmr10 7, '2' 60.806 -3.629"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(drawingOf(c.markup), c.drawing) << fl::i18n::to_string(c.markup);
    std::vector<std::string> fonts;
    EXPECT_EQ(LaTeXTextHandler::ValidateStrings(lines(c.markup), fonts), 1) << fl::i18n::to_string(c.markup);
    EXPECT_EQ(fonts, c.otherFonts) << fl::i18n::to_string(c.markup);
  }
}

TEST(LaTeXTextHandler, AlignsItsLinesAndTurnsOnlyItsPixelBounds) {
  // A digit is 5 points wide and 6.44 high.
  const RecordingFont font;
  const StringProps props(std::numbers::pi / 2, TextHorzAlign::Right, TextVertAlign::Bottom);
  const auto handler = font.handle(Interpreter::LaTeX, lines(u"111", u"2"), props, 0.9F);
  const Rectangle2d logical = handler->getLogicalBounds();
  EXPECT_NEAR(logical.getXMin(), -13.5, 1e-3);
  EXPECT_NEAR(logical.getYMin(), -16.6, 1e-3);
  EXPECT_EQ(Point2d(logical.getXMax(), logical.getYMax()), Point2d());
  EXPECT_EQ(handler->getPixelBounds(), Rectangle2i(-17, 0, 0, 14));

  UnusedImage image;
  handler->drawStringsIntoImage(image);
  EXPECT_THAT(font.log.take(), testing::IsSupersetOf({"setupImage 18 15", "transform 1.5708 17 1",
                                                      "draw '2' -4.50001 0", "image -17 0"}));
}

TEST(LaTeXTextHandler, MeasuresZeroAndDrawsNothingOfMalformedText) {
  const RecordingFont font;
  const auto handler = font.handle(Interpreter::LaTeX, lines(u"fine", u"$x"));
  handler->drawStrings(0, 0);
  EXPECT_EQ(font.log.take(), Calls());
  EXPECT_EQ(handler->getLogicalBounds(), Rectangle2d());
  EXPECT_EQ(handler->getPixelBounds(), Rectangle2i());
}

TEST(LaTeXTextHandler, IsTenPointsWithoutAFont) {
  LaTeXTextHandler handler(nullptr, {}, ImageType::Rgba, false, 1, {}, lines(u"1"));
  EXPECT_EQ(handler.getPixelBounds(), Rectangle2i(0, -7, 6, 0));
}

TEST(LaTeXTextHandler, ValidatesWithOneForSuccess) {
  std::vector<std::string> fonts{"old"};
  EXPECT_EQ(LaTeXTextHandler::ValidateStrings({}, fonts), 0);
  EXPECT_EQ(fonts.size(), 1U);
  EXPECT_EQ(LaTeXTextHandler::ValidateStrings(lines(u"$x"), fonts), 0);
  EXPECT_TRUE(fonts.empty());
  EXPECT_EQ(LaTeXTextHandler::ValidateStrings(lines(uR"(a\bf b\it c\textbf{d}$x\pm\sum$)"), fonts), 1);
  EXPECT_TRUE(fonts.empty());
}

TEST(LaTeXTextHandler, ValidationReportsEachDefinitionOfAFaceOutsideComputerModern) {
  std::vector<std::string> fonts;
  const auto label = lines(uR"(\textsf{a}\texttt{b}$\mathbb{R}^{\mathsf{x}}\boldsymbol{x}$)");
  EXPECT_EQ(LaTeXTextHandler::ValidateStrings(label, fonts), 1);
  EXPECT_EQ(fonts, (std::vector<std::string>{"cmss10", "msbm10", "cmss8"}));
}

TEST(LaTeXTextHandler, LeaksNothingWhenMemoryRunsOut) {
  host::Session session;
  const RecordingFont font;
  test_support::expectEachAllocationFailureThrows<std::bad_alloc>(
      session, [&] { font.handle(Interpreter::LaTeX, lines(u"a", u"$b$"))->drawStrings(0, 0); });

  std::vector<std::string> fonts;
  test_support::expectEachAllocationFailureThrows<std::bad_alloc>(
      session, [&] { LaTeXTextHandler::ValidateStrings(lines(u"a", u"$b$"), fonts); });
}

}  // namespace
}  // namespace gui_objects::font
