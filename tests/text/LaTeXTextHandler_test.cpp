#include "gui/text/LaTeXTextHandler.hpp"

#include <numbers>
#include <sstream>
#include <string>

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

/// The fonts that the back end is asked for, each where it changes, and the characters drawn in each.
std::string piecesOf(const std::u16string& label) {
  const RecordingFont font;
  font.handle(Interpreter::LaTeX, lines(label))->drawStrings(0, 0);
  std::string pieces;
  std::string selected;
  std::string drawnIn;
  for (const std::string& call : font.log.take()) {
    std::istringstream words(call);
    std::string name;
    std::string argument;
    words >> name >> argument;
    if (name == "font") selected = argument;
    if (name == "fill") pieces += "rule ";
    if (name != "draw") continue;
    if (selected != drawnIn) pieces += (drawnIn = selected) + ' ';
    pieces += argument.substr(1, argument.size() - 2) + ' ';
  }
  return pieces;
}

TEST(LaTeXTextHandler, DrawsTheLabelsThatPeopleWrite) {
  // An accent comes before its letter. Codes below 33 are drawn 33 higher in the second font of a Computer Modern
  // face, and in the font itself otherwise: the accents ´ and ¨ at 19 and 127, ß at 25, ı at 16 and the ring at 23.
  const std::pair<const char16_t*, const char*> cases[] = {
      {u"Température", "zqa_cmr10 T e m p zqb_cmr10 4 zqa_cmr10 e r a t u r e "},
      {u"Größe", "zqa_cmr10 G r zqb_cmr10 B zqa_cmr10 o zqb_cmr10 : zqa_cmr10 e "},
      {u"naïve", "zqa_cmr10 n a zqb_cmr10 B 1 zqa_cmr10 v e "},
      {u"Ångström", "zqb_cmr10 8 zqa_cmr10 A n g s t r zqb_cmr10 B zqa_cmr10 o m "},
      {u"São Paulo", "zqa_cmr10 S ~ a o P a u l o "},
      {uR"(\"o\ss\c c)", "zqb_cmr10 B zqa_cmr10 o zqb_cmr10 : 9 zqa_cmr10 c "},
      {uR"(\textsf{Größe})", "cmss10 G r B o : e "},
      {uR"(\texttt{x} $\mathbb{R}^n\boldsymbol{\nabla}\phi$)",
       "zqa_cmtt10 x msbm10 R zqa_cmmi10 n zqa_cmbsy10 r zqb_cmmi10 ? "},
  };
  for (const auto& [label, pieces] : cases) EXPECT_EQ(piecesOf(label), pieces) << fl::i18n::to_string(label);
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
  EXPECT_EQ(fonts, (std::vector<std::string>{"cmss10", "msbm10", "cmss10"}));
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
