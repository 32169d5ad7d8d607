/*
 * Tests how a font picks and equips a text handler, and how handlers behave with empty sets,
 * failing back ends, exhausted memory and oversized images. Most tests create a handler through
 * RecordingFont, run it and compare the logged calls. Taking the log also empties it, so each
 * check sees only what happened since the one before. The last tests cover NullFont's layout and
 * the measuring proxy for HTML text.
 */
#include "gui/text/Font.hpp"

#include <algorithm>
#include <typeinfo>

#include "gui/text/HTMLTextExtentsProxy.hpp"
#include "gui/text/LaTeXTextHandler.hpp"
#include "gui/text/PaintText.hpp"
#include "gui/text/PlainTextHandler.hpp"
#include "gui/text/TeXTextHandler.hpp"
#include "tests/support/arrays.hpp"
#include "tests/support/text_doubles.hpp"

namespace gui_objects::font {
namespace {

using namespace std::string_literals;

// The first line is plain in each case, so the markup of the second alone must decide. Only TeX
// depends on markup: LaTeX gets its handler even with an empty line, and an unknown interpreter
// such as 7 falls back to plain text.
TEST(Font, ChoosesTheHandlerByInterpreterAndMarkup) {
  const struct {
    Interpreter interpreter;
    // A string object rather than a pointer, so that the case with a null character keeps the `^`
    // after it. That markup must not count.
    std::u16string secondLine;
    const std::type_info& handler;
  } cases[] = {
      {{}, u"x^2", typeid(PlainTextHandler)},
      {static_cast<Interpreter::value>(7), u"x^2", typeid(PlainTextHandler)},
      {Interpreter::TeX, u"$5 & 10%", typeid(PlainTextHandler)},
      {Interpreter::TeX, u"x\0^2"s, typeid(PlainTextHandler)},
      {Interpreter::TeX, u"{", typeid(TeXTextHandler)},
      {Interpreter::TeX, u"}", typeid(TeXTextHandler)},
      {Interpreter::TeX, u"\\", typeid(TeXTextHandler)},
      {Interpreter::TeX, u"^", typeid(TeXTextHandler)},
      {Interpreter::TeX, u"a_", typeid(TeXTextHandler)},
      {Interpreter::LaTeX, u"", typeid(LaTeXTextHandler)},
  };
  const RecordingFont font;
  for (const auto& c : cases) {
    const auto handler = font.handle(c.interpreter, lines(u"first", c.secondLine));
    // typeid of a reference to a polymorphic class gives the type of the object itself, here the
    // handler that the font chose.
    const TextHandler& chosen = *handler;
    EXPECT_STREQ(typeid(chosen).name(), c.handler.name()) << fl::i18n::to_string(c.secondLine);
  }
}

TEST(Font, IsPreparedOnceAndThenGivesTheHandlerItsBackEnd) {
  struct Paint final : PaintText {
    void beginText() override {}
    void endText() override {}
  } paint;
  const RecordingFont font;
  for (const auto interpreter : {Interpreter::None, Interpreter::TeX, Interpreter::LaTeX}) {
    const auto handler = font.createTextHandler(interpreter, {0.5, TextHorzAlign::Right, TextVertAlign::Cap},
                                                ImageType::Alpha, true, 1.5F, {9, 8, 7, 6}, lines(u"{a}"), &paint);
    // An exact match: one `init` with the pixels per point, then one back end, which gets the
    // PaintText. A second `init` would fail here.
    EXPECT_EQ(font.log.take(), (Calls{"init 1.5", "backEnd painting"}));
    EXPECT_EQ(handler->getFont(), &font);
    EXPECT_EQ(handler->getStringProps().rotation, 0.5);
    EXPECT_EQ(handler->getImageType(), ImageType::Alpha);
    EXPECT_TRUE(handler->getSmoothing());
    EXPECT_EQ(handler->getColor(), Color4b(9, 8, 7, 6));
    EXPECT_NE(handler->getBackEnd(), nullptr);
  }
}

TEST(Font, GivesAnEmptySetZeroBoundsAndDrawsNothingOfIt) {
  const RecordingFont font;
  UnusedImage image;
  // Built by hand, because an empty set has no markup that would make the font choose this
  // handler.
  TeXTextHandler tex(&font, {}, ImageType::Rgba, false, 1, {}, {});
  tex.setBackEnd(std::make_unique<RecordingBackEnd>(&tex, font.log));
  const auto plain = font.handle(Interpreter::None, {});
  const auto latex = font.handle(Interpreter::LaTeX, {});
  for (TextHandler* handler : {plain.get(), static_cast<TextHandler*>(&tex), latex.get()}) {
    EXPECT_EQ(handler->getLogicalBounds(), Rectangle2d());
    EXPECT_EQ(handler->getPixelBounds(), Rectangle2i());
    handler->drawStrings(1, 2);
    // Also discards whatever measuring logged, so the check after the image call sees that call's
    // own entries alone, and not even `setupImage` may be among them.
    EXPECT_EQ(font.log.take("draw"), Calls());
    handler->drawStringsIntoImage(image);
    EXPECT_EQ(font.log.take(), Calls());
  }
}

// Fails the drawing at three different points. Each time the transform must be restored before the
// image is torn down, the reverse of their setup, and the exception must still reach the caller.
TEST(TextHandler, LeavesItsBackEndAsItWasWhenDrawingFails) {
  const RecordingFont font;
  UnusedImage image;
  for (const auto interpreter : {Interpreter::None, Interpreter::TeX, Interpreter::LaTeX}) {
    for (const char* failing : {"transform", "draw", "image"}) {
      const auto handler = font.handle(interpreter, lines(u"{a}"));
      font.log.failing = failing;
      EXPECT_THROW(handler->drawStringsIntoImage(image), std::runtime_error);
      const Calls calls = font.log.take();
      EXPECT_EQ(Calls(calls.end() - 2, calls.end()), (Calls{"restore", "tearDownImage"})) << failing;
    }
  }
}

TEST(TextHandler, DrawsAsBeforeAfterMemoryRanOut) {
  host::Session session;
  const RecordingFont font;
  UnusedImage image;
  for (const auto interpreter : {Interpreter::TeX, Interpreter::LaTeX}) {
    const auto handler = font.handle(interpreter, lines(u"a$b^c_d$"));
    handler->drawStringsIntoImage(image);
    const Calls undisturbed = font.log.take();

    // Drawings that broke off may be in the log along with whole ones. Hence the counts must pair
    // each `save` with a `restore` and each `setupImage` with a `tearDownImage`, and only the tail
    // is compared with the undisturbed drawing.
    test_support::expectEachAllocationFailureThrows<std::bad_alloc>(session,
                                                                    [&] { handler->drawStringsIntoImage(image); });
    const Calls calls = font.log.take();
    EXPECT_EQ(std::ranges::count(calls, "save"), std::ranges::count(calls, "restore"));
    // Matched by its beginning, as the entry also holds the width and height.
    EXPECT_EQ(std::ranges::count_if(calls, [](const std::string& call) { return call.starts_with("setupImage"); }),
              std::ranges::count(calls, "tearDownImage"));
    EXPECT_EQ(Calls(calls.end() - std::ssize(undisturbed), calls.end()), undisturbed);
  }
}

TEST(TextHandler, RefusesAnImageWhoseSideWouldOverflow) {
  struct WideBackEnd final : test::NullTextHandlerBackEnd {
    using NullTextHandlerBackEnd::NullTextHandlerBackEnd;
    // In the LaTeX handler's tests, bounds 17 wide need an image 18 wide. One pixel more than
    // kIntMax does not fit an int.
    Rectangle2i doGetStringPixelBounds(const std::u16string&, float, float) override { return {0, 0, kIntMax, 1}; }
  };
  PlainTextHandler handler(nullptr, {}, ImageType::Rgba, false, 1, {}, lines(u"a"));
  handler.setBackEnd(std::make_unique<WideBackEnd>(&handler));
  UnusedImage image;
  // errorIdOf returns an empty string when nothing is thrown, so a missing error fails the
  // comparison too.
  EXPECT_EQ(errorIdOf([&] { handler.drawStringsIntoImage(image); }), "VORLAN:p64bitsize");
}

TEST(NullFont, LaysOutWithItsFixedMetrics) {
  const test::NullFont font;
  EXPECT_EQ(font.getName(), u"MyFont");
  EXPECT_EQ(font.getSize(), 15);
  const auto handler = font.createTextHandler({}, {}, ImageType::Rgba, false, 1, {}, lines(u"a", u"bcd"), nullptr);
  // The width stays 1 although the second line has three characters: the numbers are NullFont's
  // own and do not follow the text.
  EXPECT_EQ(handler->getLogicalBounds(), Rectangle2d(0, -12, 1, 22));
  EXPECT_EQ(handler->getPixelBounds(), Rectangle2i(0, 0, 10, 10));
}

TEST(HTMLTextExtentsProxy, MeasuresWithTheCallersCurrentPropertiesAndSurvivesFailure) {
  RecordingFont font;
  StringProps props;
  const Interpreter interpreter;
  html::HTMLTextExtentsProxy proxy(&font, props, interpreter, false, 2, lines(u"ab"));

  for (const char* failing : {"init", "backEnd", "measure"}) {
    font.log.failing = failing;
    // Must swallow the failure, as an exception leaving it would fail the test, and must leave the
    // extents uncalculated so that a later call can succeed.
    proxy.calculateExtents();
    EXPECT_FALSE(proxy.isExtentsCalculated());
  }

  // Clears `failing` as well as the calls. The alignment then changes after the proxy was built,
  // and the result must follow it.
  font.log = {};
  props.horizontal = TextHorzAlign::Right;
  proxy.calculateExtents();
  EXPECT_EQ(font.log.take("init"), Calls{"init 2"});
  font.log.failing = "adjust";
  proxy.calculateExtents();
  EXPECT_TRUE(proxy.isExtentsCalculated());
  // Two characters of 5 pixels end at 0 because of the right alignment, so x runs from -10. The
  // ascent of 10 and the descent of 3 give the y range. The failing second call has not disturbed
  // this result.
  EXPECT_EQ(proxy.getCalculatedExtents(), Rectangle2d(-10, -10, 0, 3));

  html::HTMLTextExtentsProxy fontless(nullptr, props, interpreter, false, 1, lines(u"ab"));
  fontless.calculateExtents();
  EXPECT_FALSE(fontless.isExtentsCalculated());
}

}  // namespace
}  // namespace gui_objects::font
