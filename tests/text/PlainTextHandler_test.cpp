/*
 * Compares the calls that text without markup sends to a recording back end with expected lists.
 * Bounds are measured on first request and reused by later drawing, so the tests empty the log
 * between steps to tell measuring from drawing. The numbers rest on the recorded font: 5 pixels a
 * character, ascent 10, descent 3 and 15 from baseline to baseline.
 */
#include "gui/text/PlainTextHandler.hpp"

#include "tests/support/text_doubles.hpp"

namespace gui_objects::font {
namespace {

using namespace std::string_literals;

TEST(PlainTextHandler, MeasuresOnceAndDrawsEachLineUpToItsNul) {
  const RecordingFont font;
  const StringProps turned(0.5, TextHorzAlign::Left, TextVertAlign::Baseline);
  // The s suffix keeps the NUL and the "cd" behind it in the string, so it is the handler that has
  // to stop there.
  const auto handler = font.handle(Interpreter::None, lines(u"ab\0cd"s, u""), turned);

  EXPECT_EQ(handler->getPixelBounds(), Rectangle2i(0, -10, 10, 15));
  EXPECT_EQ(font.log.take(), (Calls{"setupLogical", "spacing", "ascent", "descent", "measure 'ab'", "measure ' '",
                                    "adjust", "setupPixels", "pixels 'ab' 0 0", "pixels ' ' 0 15"}));

  // Two lines take 10 + 15 + 3 = 28 pixels, hence -10 to 18. The calls below must add no measuring
  // to the log.
  EXPECT_EQ(handler->getLogicalBounds(), Rectangle2d(0, -10, 10, 18));
  handler->getPixelBounds();
  handler->drawStrings(3, 4);
  EXPECT_EQ(font.log.take(), (Calls{"save", "transform 0.5 3 4", "draw 'ab' 0 0", "draw '' 0 15", "restore"}));
}

TEST(PlainTextHandler, PutsTheAlignedPointOnTheAnchor) {
  using H = TextHorzAlign;
  using V = TextVertAlign;
  // Lines are aligned by their own widths: centred, "abc" starts at -7.5 and "d" at -2.5. Middle
  // puts half of the 28 pixels above the anchor, so the first baseline is at -14 + 10 = -4.
  // Unknown values act as Left and Baseline.
  const struct {
    H horizontal;
    V vertical;
    Calls drawn;
    Point2d corner;
  } cases[] = {
      {H::Left, V::Top, {"draw 'abc' 0 10", "draw 'd' 0 25"}, {0, 0}},
      {H::Center, V::Cap, {"draw 'abc' -7.5 7", "draw 'd' -2.5 22"}, {-7.5, -3}},
      {H::Right, V::Middle, {"draw 'abc' -15 -4", "draw 'd' -5 11"}, {-15, -14}},
      {H::Left, V::Bottom, {"draw 'abc' 0 -18", "draw 'd' 0 -3"}, {0, -28}},
      {H{9}, V{9}, {"draw 'abc' 0 0", "draw 'd' 0 15"}, {0, -10}},
  };
  const RecordingFont font;
  for (const auto& c : cases) {
    const auto handler = font.handle(Interpreter::None, lines(u"abc", u"d"), {0, c.horizontal, c.vertical});
    handler->drawStrings(0, 0);
    EXPECT_EQ(font.log.take("draw"), c.drawn);
    EXPECT_EQ(handler->getLogicalBounds(), Rectangle2d(c.corner, 15, 28));
  }
}

TEST(PlainTextHandler, CountsALineTooLongForIntegersAsEmpty) {
  const RecordingFont font;
  EXPECT_EQ(font.handle(Interpreter::None, lines(u"endless", u"a"))->getLogicalBounds().getWidth(), 5);
}

TEST(PlainTextHandler, MeasuresAgainAfterTheBackEndThrew) {
  const RecordingFont font;
  const auto handler = font.handle(Interpreter::None, lines(u"a"));
  // The second round reaches "pixels" only if the failure at "adjust" left nothing behind that
  // passes for a finished measurement.
  for (const char* failing : {"adjust", "pixels"}) {
    font.log.failing = failing;
    EXPECT_THROW(handler->getPixelBounds(), std::runtime_error);
  }
  font.log = {};
  EXPECT_EQ(handler->getPixelBounds(), Rectangle2i(0, -10, 5, 0));
}

TEST(PlainTextHandler, DrawsIntoAnImageOnlyWhatHasAnArea) {
  const RecordingFont font;
  UnusedImage image;
  const auto handler = font.handle(Interpreter::None, lines(u"ab"), {0, TextHorzAlign::Right, TextVertAlign::Baseline});
  handler->getPixelBounds();
  font.log.take();
  handler->drawStringsIntoImage(image);
  // The image is one pixel larger each way than the 10 by 10 bounds.
  EXPECT_EQ(font.log.take(), (Calls{"setupImage 11 11", "save", "transform 0 10 11", "draw 'ab' -10 0", "restore",
                                    "image -10 -10", "tearDownImage"}));

  font.handle(Interpreter::None, lines(u"\0"s))->drawStringsIntoImage(image);
  EXPECT_EQ(font.log.take("setupImage"), Calls());
}

}  // namespace
}  // namespace gui_objects::font
