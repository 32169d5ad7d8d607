#include "host/typeset/latex_parser.hpp"

#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace zqlatex {
namespace {

constexpr double kPoint = 1 << 16;

std::optional<DVI> typeset(const std::vector<std::string>& lines, HAlign alignment = HAlign::Left) {
  std::vector<const unsigned char*> texts;
  for (const std::string& line : lines) texts.push_back(reinterpret_cast<const unsigned char*>(line.c_str()));
  const LaTeXParser parser;
  DVI* page = nullptr;
  const int result = parser.parse(texts.data(), static_cast<int>(texts.size()), &page, alignment);
  EXPECT_EQ(result == 0, page != nullptr);
  if (!page) return std::nullopt;
  DVI copy = *page;
  parser.destroyDVI(page);
  return copy;
}

/// Writes a font as its name, a character as its code and a rule as "rule".
struct Listing final : NullDVICallbacks {
  void defineFont(const char* name, int number, int) override { names[number] = name; }
  void setFont(int number) override { out << names.at(number) << ' '; }
  void drawRule(int, int, int, int) override { out << "rule "; }
  void doSpecial(const unsigned char* data, int length) override {
    out << '[' << std::string(data, data + length) << "] ";
  }

  void drawChar(int h, int v, unsigned char code) override {
    out << +code << ' ';
    codes.push_back(code);
    positions.emplace_back(h / kPoint, v / kPoint);
  }

  explicit Listing(const DVI& page) { DVIParser(*this).process(page); }

  std::map<int, std::string> names;
  std::ostringstream out;
  std::vector<int> codes;
  std::vector<std::pair<double, double>> positions;
};

std::string repeated(const std::string& text, int count) {
  std::string all;
  while (count-- > 0) all += text;
  return all;
}

TEST(LaTeXParser, PicksComputerModernFacesAndCodes) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(a\textbf{b\textit{c}}{\it d}e)", "cmr10 97 cmbx10 98 cmbxti10 99 cmti10 100 cmr10 101 "},
      {R"({\tt a\bf b\it c}{\sf d\it e})", "cmtt10 97 cmbx10 98 cmti10 99 cmss10 100 cmti10 101 "},
      {R"(5%\%\$\_<)", "cmr10 53 37 37 36 rule cmmi10 60 "},
      {R"($x-1.5$)", "cmmi10 120 cmsy10 0 cmr10 49 cmmi10 58 cmr10 53 "},
      {R"($\alpha β\Omega\omega$ µ)", "cmmi10 11 12 cmr10 10 cmmi10 33 22 "},
      {R"($\mathbf{x\Gamma\pi}\mathrm d{\rm e}\mathcal{Ox}$)",
       "cmbx10 120 0 cmmi10 25 cmr10 100 101 cmsy10 79 cmmi10 120 "},
      {R"($\neq\ln\text{a}$)", "cmsy10 54 cmr10 61 108 110 97 "},
      {R"($\hat a f''$)", "cmmi10 97 cmr10 94 cmmi10 102 cmsy7 48 48 "},
      {R"($\sum$ $$\sum$$)", "cmex10 80 88 "},
      // The numerator and the denominator of a fraction of text style are set in script style, at 7 points.
      {R"($\sqrt2\sqrt{\frac12}$)", "cmsy10 112 rule cmr10 50 cmex10 113 rule cmr7 49 rule 50 "},
      {R"($\left(1\right\}\left[\frac12\right.$)", "cmr10 40 49 cmsy10 103 cmex10 2 cmr7 49 rule 50 "},
      // Beyond its largest size, the radical sign is built from the top down of a corner, a repeated piece and a hook.
      {R"($\sqrt{\dfrac{\dfrac12}{3}}$)", "cmex10 118 117 117 116 rule cmr10 49 rule 50 rule 51 "},
      {R"(a{\color{red}b\color[rgb]{0, 0.5,1}c}\textcolor{blue}{$d$})",
       "cmr10 97 [color push rgb 1 0 0] 98 [color push rgb 0 0.5 1] 99 [color pop] [color pop] "
       "[color push rgb 0 0 1] cmmi10 100 [color pop] "},
      {R"($x\color{ gray }y$)", "cmmi10 120 [color push rgb 0.5 0.5 0.5] 121 [color pop] "},
      // A colour set within a fence holds for its closing delimiter.
      {R"($\left(\color{red}x\right)$)", "cmr10 40 [color push rgb 1 0 0] cmmi10 120 cmr10 41 [color pop] "},
      {R"(\texttt{x}\textsf{x}$\mathtt{x}\mathsf{x}\mathbb{R}x$)",
       "cmtt10 120 cmss10 120 cmtt10 120 cmss10 120 msbm10 82 cmmi10 120 "},
      {R"(\textsf{\'e\ss\i Å}$\mathsf{\Gamma í}$)", "cmr10 19 cmss10 101 cmr10 25 16 23 cmss10 65 cmr10 0 16 19 "},
      // Sans serif is bold, or else italic, in either order of the commands; it has no bold italic, and sets that bold.
      // An old declaration starts from Roman.
      {R"(\textbf{\textsf{Bo}}\textsf{\textbf{a}{\bf b}}{\sf\textbf{\textit{c}}})",
       "cmssbx10 66 111 97 cmbx10 98 cmssbx10 99 "},
      {R"(\textsf{\textit{Sa}\emph{x\emph{y}}}\textit{\textsf{z}})", "cmssi10 83 97 120 cmss10 121 cmssi10 122 "},
      {R"($\boldsymbol{\mathsf{x1}\sf y}\mathsf{x}$)", "cmssbx10 120 49 121 cmss10 120 "},
      // Their codes below 33 come from the Roman face of their weight and shape.
      {R"(\textsf{\textbf{\"o\ss}\textit{\'e\i}})",
       "cmbx10 127 cmssbx10 111 cmbx10 25 cmti10 19 cmssi10 101 cmti10 16 "},
      {R"($\boldsymbol{x\alpha2\Gamma+\nabla}\mathbb{x}$)", "cmmib10 120 11 cmbx10 50 0 43 cmbsy10 114 cmmi10 120 "},
      // A bold formula takes the bold faces of its alphabets, of its operator names and of their signs.
      {R"($\boldsymbol{\mathrm x\mathcal{A}\mathit\Gamma{\rm y}+\sin\operatorname{d.}}$)",
       "cmbx10 120 cmbsy10 65 cmbxti10 0 cmbx10 121 43 115 105 110 100 cmmib10 58 "},
      {R"($\hookrightarrow\hookleftarrow\smallint\owns\colon$)",
       "cmmi10 44 cmsy10 33 32 cmmi10 45 cmsy10 115 51 cmr10 58 "},
      // The tallest brace but one is built of a top, a middle and a bottom piece, with a repeat on each side of the
      // middle.
      {R"($\left\{\dfrac{\dfrac12}{3}\right.$)", "cmex10 56 62 60 62 58 cmr10 49 rule 50 rule 51 "},
      {"Größe, naïve", "cmr10 71 114 127 111 25 101 44 110 97 127 16 118 101 "},
      {R"(\ss\ae\oe\o\AE\OE\O\i\j\aa\AA)", "cmr10 25 26 27 28 29 30 31 16 17 23 97 23 65 "},
      // Each face makes the ligatures of its own program, but none across a group or beyond the one character that a
      // command takes without braces, and sans serif none that its font cannot draw.
      {R"(office -- --- ``a'' f{}f \textit{ff}\textbf{fl}\textsf{fi--}\texttt{ff?`--})",
       "cmr10 111 14 99 101 123 124 92 97 34 102 102 cmti10 11 cmbx10 13 cmss10 102 105 123 cmtt10 102 102 15 45 45 "},
      {R"(\textbf fi\'ff)", "cmbx10 102 cmr10 105 19 102 102 "},
      {R"(\textsf{\textbf{fi--``}\textit{ff---''}})", "cmssbx10 102 105 123 92 cmssi10 102 102 124 34 "},
      // Typed quotes are characters of the word too, as TeX has them, where the face has them itself.
      {R"(‘‘a’’ \texttt{‘‘})", "cmr10 92 97 34 cmtt10 96 96 "},
      {R"(\'e\"o\`a\^o\~n\c c\=a\.z\u g\v s\H o\r u)",
       "cmr10 19 101 127 111 18 97 94 111 126 110 24 99 22 97 95 122 21 103 20 115 125 111 23 117 "},
      {R"($\check x\mathring aÿ\boldsymbol{\vec xî}$)",
       "cmmi10 120 cmr10 20 cmmi10 97 cmr10 23 cmmi10 121 cmr10 127 cmmib10 120 126 123 cmbx10 94 "},
      {R"($\Pr\gcd\ker\hom\lg\coth$)", "cmr10 80 114 103 99 100 107 101 114 104 111 109 108 103 99 111 116 104 "},
      // An operator name has the quote, the slash, the star and the colon of text, and the full stop as punctuation.
      {R"($\operatorname{a'./*:}$)", "cmr10 97 39 cmmi10 58 cmr10 47 42 58 "},
  };
  for (const auto& [markup, listing] : cases) EXPECT_EQ(Listing(typeset({markup}).value()).out.str(), listing);
}

TEST(LaTeXParser, SetsBoxesOfTheSizesThatTheFontsAndRulesGive) {
  // Worked out by hand from the fonts' published metrics: x is 5.715 by 4.306, a digit 5 by 6.444, + - = are 7.778
  // wide, and a medium and a thick space 2.222 and 2.778. Scripts take the designs of their sizes: a digit of cmr7 is
  // 3.986 by 4.511 and its + 6.139 wide, a digit of cmr5 3.403 by 3.222, and cmsy7 raises a superscript of script
  // style by 3.018.
  const struct {
    const char* markup;
    double width;
    double height;
    double depth;
  } cases[] = {
      {"Hg  1", 7.5 + 5 + 3.333 + 5, 6.833, 1.944},
      {"$1+1=2$", 15 + 2 * 7.778 + 2 * 2.222 + 2 * 2.778, 6.444, 0.833},
      {"$-1=-1$", 10 + 3 * 7.778 + 2 * 2.778, 6.444, 0.833},
      {"$1\\,1\\quad1\\!1$", 30, 6.444, 0},
      {"$x^{1+1}$", 5.715 + 2 * 3.986 + 6.139 + 0.5, 3.629 + 4.511, 0},
      {"$x_1$", 5.715 + 3.986 + 0.5, 4.306, 1.5},
      {"$x_1^2$", 5.715 + 3.986 + 0.5, 3.629 + 4.511, 2.482},
      {"$x^{1^1}$", 5.715 + 3.986 + 3.403 + 1, 3.629 + 3.018 + 3.222, 0},
      {"$\\frac{1}{22}$", 2 * 3.986 + 2.4, 3.937 + 4.511, 3.448},
      {"$$\\frac12$$", 5 + 2.4, 6.765 + 6.444, 6.860},
      {"$\\sqrt{x}$", 8.333 + 5.715, 8.003, 2.397},
      {"$\\sin x$", 12.278 + 1.667 + 5.715, 6.679, 0},
      // A typed ⟺ is the long arrow, and only \iff adds a thick space on each side.
      {"$a⟺b$", 5.286 + 2 * 2.778 + 10 - 1.667 + 10 + 4.29, 6.944, 0},
      {"$a\\iff b$", 5.286 + 4 * 2.778 + 10 - 1.667 + 10 + 4.29, 6.944, 0},
      {"$\\bowtie$", 5 - 1.667 + 5, 4.653, 0},
      {"$\\limsup$", 13.889 + 1.667 + 15.056, 6.944, 1.944},
      // Spaces of text are those of the face: a quad of bold is 11.5 wide, and a space of the typewriter 5.25.
      {"\\textbf{a\\quad b}\\texttt{\\ }", 5.590 + 11.5 + 6.389 + 5.25, 6.944, 0},
      {"m²", 8.333 + 3.986 + 0.5, 3.629 + 4.511, 0},
      {"$\\rightleftharpoons$", 10, 2.5 + (3.669 + 2) / 2, (3.669 + 2) / 2 - 2.5},
      // Roman kerns A and V 1.111 closer, and T and o 0.833; the name of a function too, as k and e by 0.278.
      {"AV To", 7.5 + 7.5 - 1.111 + 3.333 + 7.222 + 5 - 0.833, 6.833, 0},
      {"$\\ker$", 5.278 - 0.278 + 4.444 + 3.917, 6.944, 0},
      // Italic kerns n 1.022 closer to a typed ’, after which it adds the lean of the ’.
      {"\\textit{n’}", 5.622 - 1.022 + 3.067 + 1.242, 6.944, 0},
      // V leans 2.222 beyond its width, and its font kerns it 1.667 closer to a comma.
      {"$V,$", 5.833 + 2.222 - 1.667 + 2.778, 6.833, 1.944},
      // A font of text drops the lean of f, 0.778, before the next character of its own, as the parenthesis, but
      // keeps it before the x of another font.
      {"$\\mathrm{f}(x)$", 3.056 + 3.889 + 5.715 + 3.889, 7.5, 2.5},
      {"$\\mathrm fx$", 3.056 + 0.778 + 5.715, 6.944, 0},
      // Bold sans serif has A and V 7.333 wide and kerns them 1.222 closer, a space of 3.667, T 7.333 and o 5.5 wide
      // with a kern of 0.917, and an em dash of 11.
      {"\\textbf{\\textsf{AV To---}}", 7.333 + 7.333 - 1.222 + 3.667 + 7.333 - 0.917 + 5.5 + 11, 6.944, 0},
      // Sans serif italic kerns T, 6.806 wide, 0.833 closer to o, 5 wide, and after the en dash of 5 adds its lean of
      // 0.862.
      {"\\textsf{\\textit{To--}}", 6.806 - 0.833 + 5 + 5 + 0.862, 6.944, 0},
  };
  for (const auto& c : cases) {
    const TexRect extents = typeset({c.markup}).value().extents;
    EXPECT_NEAR(extents.right / kPoint, c.width, 0.003) << c.markup;
    EXPECT_NEAR(-extents.top / kPoint, c.height, 0.003) << c.markup;
    EXPECT_NEAR(extents.bottom / kPoint, c.depth, 0.003) << c.markup;
  }
}

TEST(LaTeXParser, JoinsCharactersOfAFormulaIntoTheLigaturesOfTheirFont) {
  // TeX's rule for an ordinary character without scripts: where the program of its font joins it to the next
  // character of that font, their ligature takes the place of both and the scripts of the second, and without scripts
  // it may join the next character again. In a font of text it drops its italic correction before a character of its
  // own, as a letter of a word, and keeps it at the end. From the TFM files, at 10 points and at 7 for a script:
  // cmr10 o 5, d 5.556, i 2.778, c 4.444, e 4.444, a 5, b 5.556, ff 5.833 with a lean of 0.778, ffi 8.333 and the en
  // dash 5; cmr7 e 3.556, ff 4.743 with a lean of 0.559 and the digit 2 3.986; cmmi10 T 5.844; cmti10 ff 6.133 with a
  // lean of 2.119; cmss10 f 3.056 and i 2.389. None of these pairs kerns, and a script adds 0.5.
  const struct {
    const char* markup;
    const char* listing;
    std::vector<double> x;
    double width;
  } cases[] = {
      {R"($\mathrm{office}$)", "cmr10 111 14 99 101 ", {0, 5, 5 + 8.333, 5 + 8.333 + 4.444}, 5 + 8.333 + 2 * 4.444},
      {R"($\operatorname{diff}$)", "cmr10 100 105 11 ", {0, 5.556, 5.556 + 2.778}, 5.556 + 2.778 + 5.833 + 0.778},
      {R"($\mathit{ff}$)", "cmti10 11 ", {0}, 6.133 + 2.119},
      // The subscript stands at the width of T, without its lean.
      {R"($T_{\mathrm{eff}}$)",
       "cmmi10 84 cmr7 101 11 ",
       {0, 5.844, 5.844 + 3.556},
       5.844 + 3.556 + 4.743 + 0.559 + 0.5},
      // The ligature takes the superscript of the second f, after its lean, and with it joins no further.
      {R"($\mathrm f\mathrm f^2\mathrm i$)",
       "cmr10 11 cmr7 50 cmr10 105 ",
       {0, 5.833 + 0.778, 5.833 + 0.778 + 3.986 + 0.5},
       5.833 + 0.778 + 3.986 + 0.5 + 2.778},
      // Braces keep a ligature of what they hold, which then joins nothing after them and keeps its lean.
      {R"($\mathrm{ff}\mathrm{i}$)", "cmr10 11 105 ", {0, 5.833 + 0.778}, 5.833 + 0.778 + 2.778},
      // An operator name has the hyphen of text, and two make a dash.
      {R"($\operatorname{a--b}$)", "cmr10 97 123 98 ", {0, 5, 5 + 5}, 5 + 5 + 5.556},
      // Sans serif lacks the second font that draws its ligatures.
      {R"($\mathsf{fi}$)", "cmss10 102 105 ", {0, 3.056}, 3.056 + 2.389},
  };
  for (const auto& c : cases) {
    const DVI page = typeset({c.markup}).value();
    const Listing listing(page);
    EXPECT_EQ(listing.out.str(), c.listing) << c.markup;
    EXPECT_NEAR(page.extents.right / kPoint, c.width, 0.003) << c.markup;
    if (listing.positions.size() != c.x.size()) {
      ADD_FAILURE() << c.markup << " draws " << listing.positions.size() << " characters";
      continue;
    }
    for (std::size_t i = 0; i < c.x.size(); ++i) EXPECT_NEAR(listing.positions[i].first, c.x[i], 0.003) << c.markup;
  }
}

TEST(LaTeXParser, SetsScriptsInTheDesignsOfTheirSizesWithTheParametersOfThoseSizes) {
  // Each character's left end and baseline, from those of the formula. By the TFM files: x of cmmi10 is 5.715 wide, a
  // digit of cmr10 5, of cmr7 3.986 and of cmr5 3.403; text style raises a superscript by the 3.629 of cmsy10, and
  // script style by the 3.018 of cmsy7; a lone subscript drops by the 1.5 of cmsy10; 0.5 follows each script.
  const struct {
    const char* markup;
    std::vector<std::pair<double, double>> positions;
  } cases[] = {
      // y at 5.715 + 2 × 3.986 + 0.5.
      {"$x^{22}y$", {{0, 0}, {5.715, 3.629}, {9.701, 3.629}, {14.188, 0}}},
      // The minus of cmsy7 is 6.25 wide.
      {"$10^{-3}$", {{0, 0}, {5, 0}, {10, 3.629}, {16.25, 3.629}}},
      // m of cmr7 is 6.569 wide and a 3.986, with no kern between them.
      {"$x_{\\max}$", {{0, 0}, {5.715, -1.5}, {12.285, -1.5}, {16.271, -1.5}}},
      // A of cmr7 is 5.903 wide, and its program kerns V 0.861 closer.
      {"$x_{\\mathrm{AV}}$", {{0, 0}, {5.715, -1.5}, {5.715 + 5.903 - 0.861, -1.5}}},
      // y of cmmi7 is 4.056 wide with an italic correction of 0.251, after which its superscript goes.
      {"$x^{y^2}$", {{0, 0}, {5.715, 3.629}, {5.715 + 4.056 + 0.251, 3.629 + 3.018}}},
      // Above and below a fraction of display style, which is no character, 6.765 + 6.444 tall, 6.86 deep and 5 + 2.4
      // wide, scripts of 7 points stand by cmsy7's drops for them: 2.472 below its top and 0.5 below its bottom.
      {"${\\dfrac12}^2_1$", {{1.2, 6.765}, {1.2, -6.86}, {7.4, 6.765 + 6.444 - 2.472}, {7.4, -6.86 - 0.5}}},
      // The digits of cmr7 in a fraction of text style, by cmsy10's rise of 3.937 and drop of 3.448, 1.2 in from each
      // side.
      {"$\\frac{1}{22}$", {{1.2 + 3.986 / 2, 3.937}, {1.2, -3.448}, {1.2 + 3.986, -3.448}}},
      // A fraction of script style takes cmsy7's rise of 2.687 and drop of 2.41, and its digits are of cmr5. As a
      // superscript, it is 2.41 deep, so that it rises no more than 3.629.
      {"$x^{\\frac12}$", {{0, 0}, {5.715 + 1.2, 3.629 + 2.687}, {5.715 + 1.2, 3.629 - 2.41}}},
      // A bold formula takes cmbsy10's rise of 4.239 and drop of 3.75, its digits are of cmbx7, and a mu is an
      // eighteenth of cmbsy10's quad of 11.5: the medium spaces around the + of 8.944 are 2.556. a of cmmib10 is 6.329.
      {"$\\boldsymbol{\\frac12}$", {{1.2, 4.239}, {1.2, -3.75}}},
      {"$\\boldsymbol{a+b}$", {{0, 0}, {6.329 + 2.556, 0}, {6.329 + 2 * 2.556 + 8.944, 0}}},
      // Its delimiters take their usual sizes from the bold faces: the parenthesis of cmbx7 is 3.536 wide and the brace
      // of cmbsy7 4.586, both 7 tall and centred on cmbsy7's axis at 1.75. a of cmmib7 is 5.055 wide and x of cmmib10
      // 6.59, and cmbsy10 raises a superscript by 3.629 too.
      {"$x^{\\boldsymbol{\\left(a\\right)}}$",
       {{0, 0}, {5.715, 3.629}, {5.715 + 3.536, 3.629}, {9.251 + 5.055, 3.629}}},
      {"$\\boldsymbol{x^{\\left\\{a\\right.}}$", {{0, 0}, {6.59, 3.629}, {6.59 + 4.586, 3.629}}},
      // The sum of cmex10 at 10 points, 10 deep, stands on the axis of cmsy7 at 1.75, 3.25 below it: a superscript
      // rises a quarter of the x-height of 4.306 beyond that.
      {"$x^\\sum$", {{0, 0}, {5.715, 3.25 + 4.306 / 4 + 6.75}}},
      // A thin space of 3 mu stays between a and sin in script style, where cmsy7's quad of 8.194 makes a mu 0.455.
      // a of cmmi7 is 4.338; s, i and n of cmr7 are 3.168, 2.264 and 4.417.
      {"$x^{a\\sin b}$",
       {{0, 0},
        {5.715, 3.629},
        {5.715 + 4.338 + 1.366, 3.629},
        {11.419 + 3.168, 3.629},
        {14.587 + 2.264, 3.629},
        {16.851 + 4.417 + 1.366, 3.629}}},
      // Text in a script is set in cmr7 at 7 points, with its interword space of 2.694; a typed ² is a script too,
      // after the m of cmr10, 8.333 wide.
      {"$x^{\\text{a b}}$", {{0, 0}, {5.715, 3.629}, {5.715 + 3.986 + 2.694, 3.629}}},
      {"m²n", {{0, 0}, {8.333, 3.629}, {8.333 + 3.986 + 0.5, 0}}},
  };
  for (const auto& c : cases) {
    const DVI page = typeset({c.markup}).value();
    const Listing listing(page);
    ASSERT_EQ(listing.positions.size(), c.positions.size()) << c.markup;
    const double baseline = -page.extents.top / kPoint;
    for (std::size_t i = 0; i < c.positions.size(); ++i) {
      EXPECT_NEAR(listing.positions[i].first, c.positions[i].first, 0.002) << c.markup << " at " << i;
      EXPECT_NEAR(baseline - listing.positions[i].second, c.positions[i].second, 0.002) << c.markup << " at " << i;
    }
  }
}

TEST(LaTeXParser, SetsTheIndexAndTheSignOfARootWhereLaTeXsRootMacroPutsThem) {
  // In scaled points, each character's left end and height above the baseline, and the page's width, height and depth.
  // From the TFM files at 10 points: cmmi10 a is 346416 wide, and b 281258 wide and 455111 high; the radical sign of
  // cmsy10 is 546135 wide, 26213 high and 629146 deep; the rule thickness of cmex10 is 26213, and cmsy10's quad of
  // 655361 makes a mu of 36408. Text style leaves 26213 + 26213 / 4 = 32766 above b, and the sign, 629146 - 455111 -
  // 32766 = 141269 deeper than that, lowers itself by TeX's half, which rounds up: the bar stands at 455111 + 32766 +
  // 70635 = 558512, and the box that LaTeX measures is 558512 + 2 × 26213 = 610938 high and 629146 - 558512 = 70634
  // deep. Its macro raises the index by .6 of the difference, which TeX reads as 39322/65536 and truncates: 540304 ×
  // 39322 / 65536 = 324185. The index starts 5 mu = 182040 in, and the sign goes back 10 mu = 364080 from its end,
  // beyond its start where it is narrow: n of cmmi5 is 288620 wide, i 174840 and the full stop 150188.
  const struct {
    const char* markup;
    std::vector<std::pair<int, int>> positions;
    int width;
    int height;
    int depth;
  } cases[] = {
      {R"(a\sqrt[n]{b})",
       {{0, 0}, {346416 + 182040, 324185}, {346416 + 288620 - 182040, 558512}, {452996 + 546135, 0}},
       999131 + 281258,
       610938,
       70634},
      {R"(a\sqrt[i]{b})",
       {{0, 0}, {346416 + 182040, 324185}, {346416 + 174840 - 182040, 558512}, {339216 + 546135, 0}},
       885351 + 281258,
       610938,
       70634},
      // The sign reaches out of the root at its left, as it does in LaTeX, and the page keeps the root's extents.
      {R"(\sqrt[.]{b})",
       {{182040, 324185}, {150188 - 182040, 558512}, {-31852 + 546135, 0}},
       514283 + 281258,
       610938,
       70634},
      // A bold formula takes the sign of cmbsy10, 628050 wide, 39321 high and 616038 deep, and its bar as thick as the
      // sign is high. x of cmmib10 is 431900 wide and 291271 high, so that the sign is 616038 - 291271 - 32766 = 292001
      // deeper than needed: the bar stands at 291271 + 32766 + 146001 = 470038.
      {R"(\boldsymbol{\sqrt{x}})", {{0, 470038}, {628050, 0}}, 628050 + 431900, 470038 + 2 * 39321, 616038 - 470038},
      // A bar over b of cmmib10, 341331 wide, makes it 455111 + 5 × 26213 = 586176 high. The sign then reaches 2904
      // above the bottom of the gap of 32766 and is not lowered, so that the root is as deep as the bar, 0, and
      // 586176 + 32766 + 2 × 39321 = 697584 high, which raises the index by 697584 × 39322 / 65536 = 418554. A mu is
      // cmbsy10's quad of 753660 / 18 = 41870, and n of cmmib5 is 327373 wide.
      {R"(\boldsymbol{\sqrt[n]{\overline{b}}})",
       {{209350, 418554}, {209350 + 327373 - 418700, 618942}, {118023 + 628050, 0}},
       746073 + 341331,
       697584,
       0},
  };
  for (const auto& c : cases) {
    const DVI page = typeset({std::string("$") + c.markup + "$"}).value();
    const Listing listing(page);
    ASSERT_EQ(listing.positions.size(), c.positions.size()) << c.markup;
    for (std::size_t i = 0; i < c.positions.size(); ++i) {
      EXPECT_EQ(listing.positions[i].first * kPoint, c.positions[i].first) << c.markup << " at " << i;
      EXPECT_EQ(-page.extents.top - listing.positions[i].second * kPoint, c.positions[i].second)
          << c.markup << " at " << i;
    }
    EXPECT_EQ(page.extents.right, c.width) << c.markup;
    EXPECT_EQ(-page.extents.top, c.height) << c.markup;
    EXPECT_EQ(page.extents.bottom, c.depth) << c.markup;
  }
}

TEST(LaTeXParser, EndsItalicTextWithTheItalicCorrectionOfACharacterOfTextOnly) {
  // In scaled points, the left end of each character and the page's width. As TeX's italic correction has it, it
  // follows only a character or ligature at the end of the text: a formula there, even one without ink, keeps its own
  // correction, a typed ² is set as a formula, as LaTeX sets a superscript of text, and a correction made within ends
  // the text in a kern. A change of colour is passed over. From the TFM files: f of cmti10 is 200976 wide with a
  // correction of 138900, and of cmbxti10 262145 with 142723; f of cmmi10 is 320855 wide with 70543; m of cmssi10 is
  // 520648 wide and of cmbxti10 618945; the 2 of cmti7 is 276710 wide, of cmssi8 at 7 points 243715 and of cmbxti10 at
  // 7 points 271170, and a script adds 32768; a thin space of a formula is 3 mu of 36408, eighteenths of cmsy10's quad
  // of 655361; x of cmr10 is 345886 wide.
  const struct {
    const char* markup;
    std::vector<int> x;
    int width;
  } cases[] = {
      {R"(\textit{f}x)", {0, 200976 + 138900}, 339876 + 345886},
      {R"(\textit{f\color{red}}x)", {0, 200976 + 138900}, 339876 + 345886},
      {R"(\textit{f²}x)", {0, 200976, 200976 + 276710 + 32768}, 510454 + 345886},
      {R"(\textsf{\textit{m²}}x)", {0, 520648, 520648 + 243715 + 32768}, 797131 + 345886},
      {R"(\textbf{\textit{m²}}x)", {0, 618945, 618945 + 271170 + 32768}, 922883 + 345886},
      {R"(\textit{$f$}x)", {0, 320855 + 70543}, 391398 + 345886},
      {R"(\textit{$f$f}x)", {0, 391398, 391398 + 200976 + 138900}, 731274 + 345886},
      {R"(\textit{f$\,$}x)", {0, 200976 + 3 * 36408}, 310200 + 345886},
      {R"(\textit{\textbf{f}}x)", {0, 262145 + 142723}, 404868 + 345886},
  };
  for (const auto& c : cases) {
    const DVI page = typeset({c.markup}).value();
    const Listing listing(page);
    ASSERT_EQ(listing.positions.size(), c.x.size()) << c.markup;
    for (std::size_t i = 0; i < c.x.size(); ++i) EXPECT_EQ(listing.positions[i].first * kPoint, c.x[i]) << c.markup;
    EXPECT_EQ(page.extents.right, c.width) << c.markup;
  }
}

TEST(LaTeXParser, NamesEachFontOnThePageByItsDesignAndSize) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"$10^{-3}$", {"cmr10 10", "cmsy7 7", "cmr7 7"}},
      {"$x^{y^{z\\nabla\\sum}}$", {"cmmi10 10", "cmmi7 7", "cmmi5 5", "cmsy5 5", "cmex10 10"}},
      {"$\\mathit{a}^{\\mathit{b}^{\\mathit{c}}}\\boldsymbol{\\mathit{a}^{\\mathit{b}^{\\mathit{c}}}}$",
       {"cmti10 10", "cmti7 7", "cmti7 5", "cmbxti10 10", "cmbxti10 7", "cmbxti10 5"}},
      {"$\\boldsymbol{x^{1^\\nabla}}$", {"cmmib10 10", "cmbx7 7", "cmbsy5 5"}},
      // A delimiter takes the first design, from its style's size up to text size, that spans what it encloses: around
      // the y of cmmi5 and its subscript, 0.972 + 1 deep below cmsy5's axis at 1.25, a parenthesis must span 3.222 /
      // 500 × 901 = 5.806, more than cmr5's 5 and less than cmr7's 7.
      {"$x^{y^{\\left(y_y\\right)}}$", {"cmmi10 10", "cmmi7 7", "cmr7 7", "cmmi5 5"}},
      // So does the radical sign: cmsy7's, 0.34 + 6.66 tall, spans the 3.014 + 1.361 of the y of cmmi7, the gap of 0.4
      // + 0.4 / 4 that script style leaves above it, and the rule of 0.4.
      {"$x^{\\sqrt{y}}$", {"cmmi10 10", "cmsy7 7", "cmmi7 7"}},
      {"$\\mathsf{a}^{\\mathtt{b}^{\\mathbb{C}}}\\mathbb{C}^{\\mathsf{a}^{\\mathtt{b}}}$",
       {"cmss10 10", "cmtt8 7", "msbm5 5", "msbm10 10", "cmss8 7", "cmtt8 5"}},
      {"$x^{\\text{\\textsf{\\textit{a}}}\\boldsymbol{\\mathsf{b}^{\\mathsf{c}}}}$",
       {"cmmi10 10", "cmssi8 7", "cmssbx10 7", "cmssbx10 5"}},
  };
  for (const auto& [markup, fonts] : cases) {
    const DVI page = typeset({markup}).value();
    std::vector<std::string> defined;
    for (const auto& operation : page.operations) {
      if (const auto* const font = std::get_if<DVI::DefineFont>(&operation)) {
        defined.push_back(font->name + ' ' + std::to_string(font->size / (1 << 16)));
      }
    }
    EXPECT_EQ(defined, fonts) << markup;
  }
}

TEST(LaTeXParser, PlacesAccentsOverTheirLettersAsComputerModernDoes) {
  // From the fonts' published metrics. In text an accent is centred on its letter, raised by the letter's height
  // above the x-height of 4.306 and moved along the slant by a quarter of that; in a formula it moves by the skew of
  // the letter instead, 0.556 for e. Plain TeX rests the ring of Å only 0.67 of the height of h above the x-height.
  const struct {
    const char* markup;
    int accentCode;
    double dx;
    double rise;
    double width;
  } cases[] = {
      {R"(\'e)", 19, (4.444 - 5) / 2, 0, 4.444},
      {R"(\'E)", 19, (6.806 - 5) / 2, 6.833 - 4.306, 6.806},
      {"É", 19, (6.806 - 5) / 2, 6.833 - 4.306, 6.806},
      {R"(\textit{\'E})", 19, (6.783 - 5.111) / 2 + (6.833 - 4.306) / 4, 6.833 - 4.306, 6.783 + 1.203},
      {R"(\c C)", 24, (7.222 - 4.444) / 2, 0, 7.222},
      {R"(\^\i)", 94, (2.778 - 5) / 2, 0, 2.778},
      {"Å", 23, 0, 0.67 * (6.944 - 4.306), 7.5},
      {R"(\texttt{\.z})", 95, (5.25 - 2.778) / 2, 0, 5.25},
      {"$é$", 19, 0.556 + (4.656 - 5) / 2, 0, 4.656},
      // The sans serif faces take these accents from Roman's family: a ¨ of bold, 5.75 wide with an x-height of 4.444,
      // over a bold sans o 5.5 wide and 4.583 high; an ´ of italic, 5.111 wide with a slant of 0.25 and an x-height of
      // 4.306, over a sans italic e 4.444 wide and high with a slant of 0.2126 and a lean of 0.678. As TeX has it, the
      // accent moves by the letter's slant over the letter's height, less its own slant over its own x-height.
      {R"(\textbf{\textsf{\"o}})", 127, (5.5 - 5.75) / 2, 4.583 - 4.444, 5.5},
      {R"(\textsf{\textit{\'e}})", 19, (4.444 - 5.111) / 2 + 0.2126 * 4.444 - 0.25 * 4.306, 4.444 - 4.306,
       4.444 + 0.678},
      // The same rule holds between Roman's faces: an upright ´ over an italic e 4.6 wide and 4.306 high moves by the
      // e's slant of 0.25 over its height.
      {R"(\'{\it e})", 19, (4.6 - 5) / 2 + 0.25 * 4.306, 0, 4.6},
  };
  for (const auto& c : cases) {
    const DVI page = typeset({c.markup}).value();
    const Listing listing(page);
    ASSERT_EQ(listing.positions.size(), 2U) << c.markup;
    const std::size_t first = listing.codes[0] == c.accentCode ? 0 : 1;
    const auto [accent, letter] = std::pair(listing.positions[first], listing.positions[1 - first]);
    EXPECT_NEAR(accent.first - letter.first, c.dx, 0.003) << c.markup;
    EXPECT_NEAR(letter.second - accent.second, c.rise, 0.003) << c.markup;
    EXPECT_NEAR(page.extents.right / kPoint, c.width, 0.003) << c.markup;
  }
}

TEST(LaTeXParser, StacksAndAlignsLines) {
  for (const auto& [alignment, indent] : {std::pair(HAlign::Left, 0), {HAlign::Center, 5}, {HAlign::Right, 10}}) {
    const Listing listing(typeset({"111", "", "2"}, alignment).value());
    EXPECT_NEAR(listing.positions.back().first, indent, 0.001);
    EXPECT_NEAR(listing.positions.back().second, 6.444 + 24, 0.001);
  }
  const Listing tall(typeset({"$$\\frac12$$", "2"}).value());
  EXPECT_NEAR(tall.positions[2].second - tall.positions[1].second, 1 + 6.444, 0.001);
}

TEST(LaTeXParser, RefusesMalformedAndOversizedMarkup) {
  const std::string cases[] = {
      "{",
      "}",
      "$x",
      "$$x$",
      "$x}$",
      "x^2",
      "\\",
      "\\nonsense",
      "\\textbf",
      "$x^$",
      "$x_1_2$",
      "$\\frac1$",
      "$\\sqrt[3{x}$",
      "$\\left(x$",
      "$x\\right)$",
      "$\\left x\\right)$",
      "\\color{ochre}x",
      "\\color red",
      "\\color{dark gray}x",
      "\\color[rgb]{1,0}x",
      "\\color[rgb]{1,0,0,0}x",
      "\\color[rgb]{1,0,-1}x",
      "\\textcolor{red}",
      "$x^\\color{red}2$",
      "\\overline{x}",
      "$\\overline$",
      "$\\binom1$",
      "$\\big$",
      "$\\bigl{$",
      "$\\biggx($",
      "\\[x",
      "\\[x$",
      "$x\\]$",
      "$\\widehat$",
      "$x\\limits$",
      "${\\sum}\\nolimits$",
      "\\sum\\limits",
      "$\\operatorname$",
      "$–$",
      "漢",
      "ð",
      "\\'",
      "$ç$",
      "$\\'e$",
      "$\\ss$",
      repeated("{", 100'000) + repeated("}", 100'000),
      "$" + repeated("\\sqrt", 100'000) + " x$",
      repeated("\\text{$", 100'000),
      repeated("m", 2'000),
      "$" + repeated("\\left(\\frac{", 30) + repeated("}1\\right)", 30) + "$",
      // Less than 12,400 points tall, but the 80 braces around the fraction are built of more than 300,000 pieces.
      "$" + repeated("\\left\\{", 40) + repeated("\\left(\\frac{", 11) + "x" + repeated("}1\\right)", 11) +
          repeated("\\right\\}", 40) + "$",
  };
  for (const std::string& markup : cases) EXPECT_FALSE(typeset({"fine", markup})) << markup.substr(0, 40);
}

TEST(LaTeXParser, RefusesAPageOfMoreThanAHundredThousandMarks) {
  const std::vector<std::string> full(1'000, repeated("x", 100));
  EXPECT_TRUE(typeset(full));
  std::vector<std::string> beyond = full;
  beyond.back() += "x";
  EXPECT_FALSE(typeset(beyond));
}

}  // namespace
}  // namespace zqlatex
