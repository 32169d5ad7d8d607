/*
 * Checks how a typeset DVI page is measured, aligned and painted. Page extents become logical and
 * pixel bounds, and a replay of page commands through a painter shows the fonts, characters and
 * rules that reach the back end. A separate callback class collects the names of fonts that are
 * not Computer Modern.
 */
#include "gui/text/dvi_page.hpp"

#include <numbers>

#include "tests/support/text_doubles.hpp"

namespace gui_objects::font {
namespace {

using zqlatex::DVI;

// One point in the units of these pages.
constexpr int kPoint = 1 << 16;

/// Draws at 2 pixels per point, magnified 1.5 times.
Calls replay(const DVI& page, const Point2f& corner = {}) {
  // One point becomes 2 * 1.5 = 3 pixels, while font sizes stay in points and are only magnified.
  CallLog log;
  RecordingBackEnd backEnd(nullptr, log);
  MyDVICallbacks painter(backEnd, 2, 1.5, corner);
  zqlatex::DVIParser(painter).process(page);
  return log.take();
}

TEST(DviPage, AlignsInWholePageUnits) {
  using H = TextHorzAlign;
  using V = TextVertAlign;
  const struct {
    H horizontal;
    V vertical;
    Point2d corner;
  } cases[] = {{H::Left, V::Top, {0, 0}},
               {H::Center, V::Middle, {-3, -2}},
               {H::Right, V::Bottom, {-7, -5}},
               {H::Left, V::Baseline, {0, -4}},
               {H{9}, V::Cap, {2, 0}}};
  for (const auto& c : cases) {
    // The extents are top, left, bottom and right, so this page is 7 wide and 5 high. Halves are
    // cut toward zero: centring gives -3 and -2. An unknown horizontal value keeps the page's own
    // left edge of 2.
    const PageBounds bounds = boundsOfPage({-4, 2, 1, 9}, {0, c.horizontal, c.vertical}, kPoint);
    EXPECT_EQ(bounds.logical, Rectangle2d(c.corner, 7, 5));
    EXPECT_EQ(bounds.pixels.asRectangle2d(), bounds.logical);
  }
}

TEST(DviPage, MeasuresAndTurnsExtentsBeyond32Bits) {
  const StringProps props(std::numbers::pi / 4, TextHorzAlign::Left, TextVertAlign::Top);
  // The scale counts in 65536ths, so a span of nearly 2^32 units becomes 65536, though the span
  // itself overflows an int. Turned by 45 degrees, the square reaches 65536 / sqrt(2) = 46341 up
  // and down and twice that to the right.
  const PageBounds bounds = boundsOfPage({kIntMin, kIntMin, kIntMax, kIntMax}, props, 1);
  EXPECT_EQ(bounds.logical, Rectangle2d(0, 0, 65536, 65536));
  EXPECT_EQ(bounds.pixels, Rectangle2i(0, -46341, 92682, 46341));
}

TEST(DviPage, MovesUnprintableCodesToTheSecondFont) {
  const DVI page{{},
                 {DVI::Character{0, 0, 32}, DVI::DefineFont{"cmbx12", 0, 12 * kPoint}, DVI::SetFont{0},
                  DVI::Character{kPoint, 2 * kPoint, 33}, DVI::Character{0, 0, 0}, DVI::Character{0, 0, 127},
                  DVI::Rule{kPoint, 2 * kPoint, 3 * kPoint, 4 * kPoint}}};
  const char* const first = "font zqa_cmbx10 1 0 18";
  const char* const second = "font zqb_cmbx10 1 0 18";
  // Code 0 becomes '!' and 127 becomes 'B' in the second font, and the first font is set again
  // after each. The rule gives its height before its width and stands on its y: its bottom is 30 +
  // 6 = 36, so with a height of 9 its top is 27.
  EXPECT_EQ(replay(page, {-6, 30}), (Calls{"draw ' ' -6 30", first, "draw '!' -3 36", second, "draw '!' -6 30", first,
                                           second, "draw 'B' -6 30", first, "fill -3 27 12 9"}));
}

TEST(DviPage, TakesAnyFontNumberAndIgnoresAnUndefinedOne) {
  const DVI page{
      {},
      {DVI::DefineFont{"cmr7", -1, kPoint}, DVI::DefineFont{"cmr7", kIntMax, kPoint}, DVI::SetFont{-1}, DVI::SetFont{5},
       DVI::SetFont{kIntMax}, DVI::DefineFont{"ptmr7t", kIntMax, 2 * kPoint}, DVI::Character{0, 0, 1}}};
  // Numbers run from negative to the largest int, so they cannot serve as plain indexes. Selecting
  // 5 leaves no call, and redefining the font in use takes effect at the next character.
  EXPECT_EQ(replay(page), (Calls{"font zqa_cmr10 1 0 1.5", "font zqa_cmr10 1 0 1.5", "font ptmr7t 1 0 3",
                                 "draw '\"' 0 0", "font ptmr7t 1 0 3"}));
}

TEST(DviPage, ReportsEachDefinitionOfAFontThatIsNotComputerModern) {
  CheckFontsCallbacks check;
  // A known family must be followed by a digit: "cmr" is reported, "cmb5x" is not. Repeated names
  // are reported again.
  for (const char* name : {"cmmib10", "ptmr7t", "cmsltt10", "cmr", "cmss10", "cmb5x", "cm10", "", "ptmr7t"}) {
    check.defineFont(name, 0, 0);
  }
  EXPECT_EQ(check.otherFonts, (std::vector<std::string>{"ptmr7t", "cmr", "cmss10", "cm10", "", "ptmr7t"}));
}

}  // namespace
}  // namespace gui_objects::font
