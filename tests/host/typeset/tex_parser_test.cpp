/*
 * Runs the TeX parser over malformed markup with its warning and interpretation flags off and on,
 * and checks the number reader on its own. One fake object serves as font metrics, string helpers
 * and warning sink, and its sizes let the expected extents tell one way of measuring from another.
 */
#include "host/typeset/tex_parser.hpp"

#include <string>

#include <gtest/gtest.h>

#include "host/typeset/Scanner.hpp"
#include "host/utility/strings.hpp"

namespace zqtex {
namespace {

// The markup and its layout are tested through the library's handler. This covers the settings that it never varies.

struct Adapters final : AbstractFontMetricsTemplate, TexStrUtilTemplate, WarnerTemplate {
  void setFontInfo(const FontInfoTemplate*) override {}
  double pixelsPerPoint() override { return 1; }
  int ascent() override { return 8; }
  int descent() override { return 2; }
  // The constant 1 makes widths non-additive: two characters measured singly give 4, but together
  // 3.
  int stringWidth(const std::u16string& text) override { return 1 + static_cast<int>(text.size()); }
  int height() override { return 8; }
  int lineSpacing() override { return 15; }
  bool useTightLineSpacing() override { return true; }

  const char16_t* passThrough(const char16_t* text) override { return text; }
  const char16_t* findChar(const char16_t* text, char16_t unit) override { return utf16_strchr(text, unit); }
  bool isSpace(char16_t unit) override { return zqu_isspace(unit); }

  void warnBadNesting(const char16_t*) override { warnings += "nesting "; }
  void warnUnknownCommand(const char16_t*) override { warnings += "command "; }
  void warnBadArgument(const char16_t*) override { warnings += "argument "; }

  std::string warnings;
};

// An unclosed group, an unknown command and a superscript without its argument; the expected
// warnings follow this order.
constexpr const char16_t* kMalformed[] = {u"{", u"\\what", u"x^"};

TEST(TexParser, WarnsOfEachMalformedLineWhenAskedTo) {
  Adapters adapters;
  for (const bool warn : {false, true}) {
    EXPECT_NE(ZQTexParserTemplate(&adapters, &adapters, warn).ValidateStrings(kMalformed, 3), 0);
  }
  // The adapters outlive both passes, so a single set of three warnings shows that the pass with
  // false added none.
  EXPECT_EQ(adapters.warnings, "nesting command argument ");
}

TEST(TexParser, MeasuresLiteralTextCharacterByCharacterInTightLines) {
  Adapters adapters;
  const ZQTexParserTemplate parser(&adapters, &adapters, false);
  const FontInfoTemplate font;
  for (const bool interpret : {false, true}) {
    bool malformed = false;
    TexRect extent{};
    parser.GetZQTexExtent(&adapters, kMalformed, 3, interpret, &font, TexTextHorzAlign::Left, TexTextVertAlign::Top,
                          &malformed, 0, &extent);
    EXPECT_EQ(malformed, interpret);
    // The widest line, \what, has five characters of width 2 each; measured as one string it would
    // be 6.
    EXPECT_EQ(extent.right, 10);
    // Three lines of ascent 8 plus descent 2; lineSpacing would give 45.
    EXPECT_EQ(extent.bottom, 30);
  }
}

TEST(TexParser, ReadsOnlyPlainDecimalNumbersWithinTheirRange) {
  using host::typeset::Fault;
  using host::typeset::toNumber;
  EXPECT_EQ(toNumber(u"12", 1, 100), 12);
  EXPECT_EQ(toNumber(u"0.25", 0, 1), 0.25);
  EXPECT_EQ(toNumber(u".5", 0, 1), 0.5);
  EXPECT_EQ(toNumber(u"1.", 0, 1), 1);
  EXPECT_THROW(toNumber(u"0.009", 0.01, 100), Fault);
  // The last is 1 and İ, whose low byte is the digit 0.
  const std::u16string_view malformed[] = {u"",    u".",  u"1.2.3", u"1e2", u"1E-1", u"nan", u"NaN",
                                           u"inf", u"-0", u"+1",    u"0x1", u" 1",   u"101", u"1\u0130"};
  // Read as numbers, 1e2 and -0 would lie within 0 to 100, so it is their form that is refused,
  // whereas 101 fails on range.
  for (const std::u16string_view number : malformed) {
    EXPECT_THROW(toNumber(number, 0, 100), Fault) << testing::PrintToString(number);
  }
}

}  // namespace
}  // namespace zqtex
