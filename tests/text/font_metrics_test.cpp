/*
 * Checks font selection and text measurement against fixed numbers. A font's name, weight and
 * angle become an index from 0 to 43, four consecutive styles for each of eleven families, and
 * that index picks the metrics a string is measured with. Most width tests go through units(),
 * whose size and resolution make the result read directly in font units, and kerning() builds on
 * it to isolate the adjustment between two characters.
 */
#include "gui/text/font_metrics.hpp"

#include <string>

#include "gui/text/vxFont.hpp"
#include "tests/support/testing.hpp"

namespace gui_objects {
namespace {

// Each constant is the plain style of its family; the next three indices are bold (+1), italic
// (+2) and both (+3).
constexpr int kAvantGarde = 0;
constexpr int kCourier = 8;
constexpr int kHelvetica = 12;
constexpr int kHelveticaNarrow = 16;
constexpr int kSymbol = 28;
constexpr int kTimes = 32;
constexpr int kZapfChancery = 36;
constexpr int kZapfDingbats = 40;

/// In thousandths of an em.
int units(const std::string& text, int index, bool latin1 = true) {
  // At 72 dpi a point is one pixel, so at size 1000 the result equals the sum in font units and
  // truncation loses nothing: a Courier letter gives 600.
  return guiStringWidthDPI(text.c_str(), latin1, index, 1000, 72);
}

// Subtracts the widths of the two characters measured alone, which leaves the adjustment:
// Helvetica "AV" gives 1264 - 667 - 667 = -70. The pair must hold two characters.
int kerning(const std::string& pair, int index, bool latin1 = true) {
  return units(pair, index, latin1) - units({pair[0]}, index, latin1) - units({pair[1]}, index, latin1);
}

// Matching ignores case and accepts an abbreviation such as "HELV"; the empty name yields index 0.
// Extra text after a name is not accepted everywhere: "Helvetica Neue" is still Helvetica, but
// "Arial Black" and "Times-Bold" fall back to Courier.
TEST(FontMetrics, FindsTheFamilyByItsNameOrAnAlias) {
  const struct {
    std::string name;
    int index;
    // Rows that omit this expect a return of 1; an unrecognized name returns 0.
    int recognized = 1;
  } cases[] = {{"helvetica", kHelvetica},
               {"HELV", kHelvetica},
               {"Helvetica Neue", kHelvetica},
               {"Helvetica-N", kHelvetica},
               {"Helvetica Narrow", kHelveticaNarrow},
               {"helvetica-narrow", kHelveticaNarrow},
               {"Helvetica-Narrow-Bold", kHelveticaNarrow},
               {"Helvetica Narrow Bold", kHelveticaNarrow},
               {"HelveticaNarr", kHelvetica},
               {"", kAvantGarde},
               {"Bookman", 4},
               {"Courier New", kCourier},
               {"Palatino", 24},
               {"Symbol", kSymbol},
               {"Times", kTimes},
               {"Zapf", kZapfChancery},
               {"Zapf Dingbats", kZapfDingbats},
               {"arial", kHelvetica},
               {"Times New Roman", kTimes},
               {"New Century Schoolbook", 20},
               {"Arial Black", kCourier, 0},
               {"Times-Bold", kCourier, 0},
               {std::string(500, 'x'), kCourier, 0},
               {std::string(500, ' ') + "Symbol" + std::string(500, 'x'), kSymbol}};
  for (const auto& [name, expected, recognized] : cases) {
    vxFont font;
    font.setName(name.c_str());
    // Not a valid index, so the test also proves that an unrecognized name still stores the
    // Courier fallback.
    int index = -1;
    EXPECT_EQ(guiDetermineAFMindex(&font, &index), recognized) << name;
    EXPECT_EQ(index, expected) << name;
  }
}

// Light and Normal add nothing, Demi counts as bold and Oblique as italic. An unknown family adds
// its style to the Courier fallback: 8 + 1 = 9 for Demi.
TEST(FontMetrics, AddsTheStyleToKnownAndUnknownFamilies) {
  using enum FontWeightType;
  const struct {
    const char* name;
    FontWeightType weight;
    FontAngleType angle;
    int index;
  } cases[] = {{"helvetica", Light, FontAngleType::Normal, 12},
               {"helvetica", Bold, FontAngleType::Italic, 15},
               {"Arial", Normal, FontAngleType::Oblique, 14},
               {"unheard of", Demi, FontAngleType::Normal, 9}};
  for (const auto& [name, weight, angle, expected] : cases) {
    vxFont font;
    font.setName(name);
    font.setWeight(weight);
    font.setAngle(angle);
    int index = -1;
    guiDetermineAFMindex(&font, &index);
    EXPECT_EQ(index, expected) << name;
  }
}

TEST(FontMetrics, EveryIndexHasItsOwnFont) {
  // The widths and the kerning pairs of this text, summed from Adobe's files.
  const std::string text = "WAVE To you, AT Fay's.";
  // Rows follow the family order, columns the four styles. Courier, for instance, gives 22
  // characters * 600 = 13200 in every style.
  const int expected[11][4] = {{10614, 10646, 10614, 10646}, {11636, 12304, 11551, 12401}, {13200, 13200, 13200, 13200},
                               {10484, 10983, 10484, 10983}, {8609, 9016, 8494, 8903},     {11012, 11938, 10824, 11715},
                               {10774, 10915, 10167, 10707}, {11466, 11466, 11466, 11466}, {10076, 10432, 9665, 10087},
                               {9265, 9265, 9265, 9265},     {13927, 13927, 13927, 13927}};
  for (int index = 0; index < 44; ++index) {
    EXPECT_EQ(units(text, index, true), expected[index / 4][index % 4]) << index;
    // The text avoids characters such as "-" whose width depends on the encoding, so both runs can
    // share one table.
    EXPECT_EQ(units(text, index, false), expected[index / 4][index % 4]) << index;
  }
}

// A code without a glyph counts as 1000, which stands out in Courier, where glyphs are 600 wide:
// "\n" has none in either encoding, "\xA0" has one only in Latin-1. Helvetica "-" is the 333
// hyphen in the standard encoding but the 584 minus in Latin-1. The Symbol and Zapf Dingbats rows
// ignore the flag.
TEST(FontMetrics, TheEncodingChoosesTheGlyph) {
  const struct {
    int index;
    const char* code;
    int standard;
    int latin1;
  } cases[] = {{kHelvetica, "W", 944, 944},     {kAvantGarde, "A", 740, 740},    {kTimes, " ", 250, 250},
               {kHelvetica, "-", 333, 584},     {kHelvetica, "\xAD", 333, 333},  {kHelvetica, "\xC1", 333, 667},
               {kHelvetica, "\xE1", 1000, 556}, {kHelvetica, "\xFF", 1000, 500}, {kHelvetica, "\x95", 1000, 350},
               {kTimes, "\x99", 1000, 980},     {kTimes, "\x9F", 1000, 722},     {kCourier, "\x80", 1000, 1000},
               {kCourier, "\xA0", 1000, 600},   {kCourier, "\n", 1000, 1000},    {kSymbol, "\xA5", 713, 713},
               {kZapfDingbats, "!", 974, 974}};
  for (const auto& [index, code, standard, latin1] : cases) {
    EXPECT_EQ(units(code, index, false), standard) << index << ' ' << testing::PrintToString(code);
    EXPECT_EQ(units(code, index, true), latin1) << index << ' ' << testing::PrintToString(code);
  }
}

// The flag changes widths but not the pair lookup, so "T\xAD", with the Latin-1 hyphen, gets -140
// even when latin1 is false, while "T-" stays at 0. "\xA0" kerns like a space.
TEST(FontMetrics, PairsKernAsLatin1InBothEncodings) {
  const struct {
    int index;
    const char* pair;
    int adjustment;
  } cases[] = {{kHelvetica, "AT", -120},   {kHelvetica, "AV", -70},   {kHelvetica, "P,", -180},
               {kHelvetica, "f'", 50},     {kHelvetica, "f\x92", 50}, {kHelvetica, " Y", -90},
               {kHelvetica, "\xA0Y", -90}, {kHelvetica, "T-", 0},     {kHelvetica, "T\xAD", -140},
               {kHelvetica, " \x93", -30}, {kHelvetica, "AA", 0},     {kHelvetica, "\xF8x", -85},
               {kTimes, "AV", -135},       {kTimes, "''", -74},       {kTimes, " A", -55},
               {kCourier, "AV", 0},        {kSymbol, "AV", 0}};
  for (const auto& [index, pair, adjustment] : cases) {
    EXPECT_EQ(kerning(pair, index, true), adjustment) << index << ' ' << testing::PrintToString(pair);
    EXPECT_EQ(kerning(pair, index, false), adjustment) << index << ' ' << testing::PrintToString(pair);
  }
}

TEST(FontMetrics, ScalesTheWidthAndThenTruncatesIt) {
  // The pair is 1264 units wide, so 12.64 at size 10 becomes 12, and 25.28 at 144 dpi becomes 25.
  // Truncation goes toward zero, hence -12 and not -13 for the negative size.
  EXPECT_EQ(guiStringWidthDPI("AV", true, kHelvetica, 10, 72), 12);
  EXPECT_EQ(guiStringWidthDPI("AV", true, kHelvetica, 10, 144), 25);
  EXPECT_EQ(guiStringWidthDPI("AV", true, kHelvetica, -10, 72), -12);
  EXPECT_EQ(guiStringWidthDPI("", true, kHelvetica, 10, 72), 0);
  EXPECT_EQ(guiStringWidthDPI("AV", true, kHelvetica, kNaN, 72), 0);
  EXPECT_EQ(guiStringWidthDPI("AV", true, kHelvetica, 1e300, 72), kIntMax);
  // The unscaled sum, 8,000,000 * 600 = 4.8 billion units, exceeds a 32-bit int although the
  // scaled width fits.
  EXPECT_EQ(guiStringWidthDPI(std::string(8'000'000, 'm').c_str(), true, kCourier, 1, 72), 4'800'000);
  for (const int index : {-1, 44, kIntMin, kIntMax}) EXPECT_EQ(units("AV", index), 0);
}

}  // namespace
}  // namespace gui_objects
