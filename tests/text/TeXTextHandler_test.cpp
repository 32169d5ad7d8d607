/*
 * Checks how TeX markup is parsed, laid out and drawn, by reading back the calls made to a
 * recording back end. Small helpers replay one markup string and condense the log, either to
 * pieces with their positions or to pieces with their font and colour, so that a case is a pair of
 * strings. Other tests use the plain text handler as the reference for alignment, and make the
 * back end or an allocation fail. In the recorded font a character is half the font size wide,
 * which is 10 pixels at size 20 and 5 at size 10.
 */
#include "gui/text/TeXTextHandler.hpp"

#include <iomanip>
#include <numbers>
#include <set>
#include <sstream>

#include "tests/support/arrays.hpp"
#include "tests/support/text_doubles.hpp"

namespace gui_objects::font {
namespace {

using H = TextHorzAlign;
using V = TextVertAlign;

/// What is drawn, as "text@x,y" for each piece.
std::string piecesOf(const std::vector<UTF16String>& strings, const StringProps& props = {}) {
  // Size 20 gives whole pixel widths in scripts too: 10, then 7, then 5.
  const RecordingFont font(20);
  font.handle(Interpreter::TeX, strings, props)->drawStrings(0, 0);
  std::string pieces;
  std::string name;
  std::string rotation;
  std::string x;
  std::string y;
  for (const std::string& call : font.log.take()) {
    // A piece's position comes from the transform that precedes it, because the draw call holds
    // only the offset within the piece. The four variables therefore live outside the loop.
    if (call.starts_with("transform")) std::istringstream(call) >> name >> rotation >> x >> y;
    // The text starts after the six characters of "draw '" and ends at the last quote, so a quote
    // within it does no harm.
    if (call.starts_with("draw")) pieces += call.substr(6, call.rfind('\'') - 6) + "@" + x + "," + y + " ";
  }
  return pieces;
}

// Two scripts on one base start at the same x, and the wider one decides where the line goes on:
// in "x_{ij}^2y" that is 10 + 14 = 24. A script without braces takes one whole character, even one
// made of two UTF-16 units. In "\!x^{\quad}y" the x starts at -3, the script's space adds 14 to
// its 10 pixels and y lands at 21; moving the leftmost piece to 0 then gives 0 and 24.
TEST(TeXTextHandler, BreaksMarkupIntoPlacedPieces) {
  // Characters are 10 pixels wide, 7 in a script and 5 in a script's script.
  const std::pair<const char16_t*, const char*> cases[] = {
      {u"x^23", "x@0,0 2@10,-8 3@17,0 "},
      {u"x_{ij}^2y", "x@0,0 ij@10,4 2@10,-8 y@24,0 "},
      {u"x^2_{ij}y", "x@0,0 2@10,-8 ij@10,4 y@24,0 "},
      {u"e^{x_i^{a^b}}.", "e@0,0 x@10,-8 i@17,-5 a@17,-14 b@22,-18 .@27,0 "},
      {u"a_b_c", "a@0,0 b@10,4 c@17,4 "},
      {u"90^\\circ", "90@0,0 ∘@20,-8 "},
      {u"x^😀y", "x@0,0 😀@10,-8 y@24,0 "},
      {u"\\alpha \\leq {\\Omega}m\\mu{}s", "α ≤ Ωmμs@0,0 "},
      {uR"(\\\{\}\^\_\%)", R"(\{}^_%@0,0 )"},
      {u"a\\not =b\\not\\in", "a=\u0338b\u2208\u0338@0,0 "},
      {u"a{\\bf b}c", "a@0,0 b@10,0 c@20,0 "},
      {u"\\fontsize{ 40.0 }a^b", "a@0,0 b@20,-17 "},
      {u"{}^{}", ""},
      // Spaces are eighteenths of the font's size, rounded to pixels: 3, 4, 6, -3, 20 and 40 here. A control space is
      // the font's own, and a line starts at its leftmost piece.
      {u"a\\,b\\:c\\;d\\!e\\quad{}f\\qquad{}g\\ h", "a@0,0 b@13,0 c@27,0 d@43,0 e@50,0 f@80,0 g h@130,0 "},
      {u"\\!x^{\\quad}y", "x@0,0 y@24,0 "},
      {u"\\limsup_n", "lim@0,0 sup@33,0 n@63,4 "},
  };
  for (const auto& [markup, pieces] : cases) {
    EXPECT_EQ(piecesOf(lines(markup)), pieces);
    // Zero means that no line is malformed.
    EXPECT_EQ(TeXTextHandler::ValidateStrings(lines(markup)), 0) << pieces;
  }
}

/// A call of the back end as its words, with a quoted text as one word without its quotes.
std::vector<std::string> wordsOf(const std::string& call) {
  // Skipping white space before peeking is what lets a quote be recognised as the start of a text.
  // The quoted text keeps its spaces but ends at the next quote, so it must not hold one itself.
  std::vector<std::string> words;
  std::istringstream in(call);
  for (std::string word; in >> std::ws && !in.eof();) {
    if (in.peek() == '\'') {
      in.get();
      std::getline(in, word, '\'');
    } else {
      in >> word;
    }
    words.push_back(word);
  }
  return words;
}

/// "name size weight angle" of a font call, whose name may hold spaces.
std::string fontOf(const std::vector<std::string>& words) {
  constexpr const char* kWeights[] = {"light", "normal", "demi", "bold"};
  constexpr const char* kAngles[] = {"upright", "italic", "oblique"};
  // Weight, angle and size are the last three words, and what lies between "font" and them is the
  // name. "font Times New Roman 1 0 10" becomes "Times New Roman 10 normal upright".
  const auto last = words.end() - 3;
  std::string font;
  for (auto word = words.begin() + 1; word != last; ++word) font += *word + " ";
  return font + last[2] + " " + kWeights[std::stoi(last[0])] + " " + kAngles[std::stoi(last[1])];
}

// Takes the words of a color call and leaves out the fourth channel: "color 255 128 0 255" becomes
// "#ff8000".
std::string hexOf(const std::vector<std::string>& words) {
  std::ostringstream hex;
  hex << '#' << std::hex << std::setfill('0');
  // The width has to be set for each channel, since a stream forgets it after one output; the fill
  // and the base stay.
  for (int channel = 1; channel <= 3; ++channel) hex << std::setw(2) << std::stoi(words[channel]);
  return hex.str();
}

/// "'text' font colour" for each piece that is drawn, with "unmeasured" after one that was not measured in its font.
std::string drawingOf(const std::u16string& markup) {
  // Font and colour are state of the back end that a draw call does not name, so the loop carries
  // the latest of each along. A piece counts as measured only if the same text was measured while
  // the same font was set; otherwise its width may belong to another weight or size.
  const RecordingFont recording;
  recording.handle(Interpreter::TeX, lines(markup))->drawStrings(0, 0);
  std::string font;
  std::string colour;
  std::set<std::string> measured;
  std::string drawing;
  for (const std::string& call : recording.log.take()) {
    const std::vector<std::string> words = wordsOf(call);
    if (words[0] == "font") font = fontOf(words);
    if (words[0] == "color") colour = hexOf(words);
    if (words[0] == "measure") measured.insert("'" + words[1] + "' " + font);
    if (words[0] == "draw") {
      const std::string piece = "'" + words[1] + "' " + font;
      drawing += (drawing.empty() ? "" : ", ") + piece + " " + colour + (measured.contains(piece) ? "" : " unmeasured");
    }
  }
  return drawing;
}

// Changes made inside braces end with them. \it and \sl keep the weight, while \rm resets weight
// and angle together. A space after such a switch is swallowed, but one after a symbol, an
// operator name or a braced argument is drawn. Neighbouring symbols of one font and colour form a
// single piece. A colour share of 0.5 becomes 127.5, rounded to 128 or hexadecimal 80.
TEST(TeXTextHandler, DrawsEachPieceInItsFontAndColour) {
  const std::pair<const char16_t*, const char*> cases[] = {
      {u"\\fontname{Courier} x", "' x' Courier 10 normal upright #010203"},
      {u"{\\fontname{ Times New Roman }T}x\\fontname{Mono}y",
       "'T' Times New Roman 10 normal upright #010203, 'x' Sans 10 normal upright #010203, "
       "'y' Mono 10 normal upright #010203"},
      {u"\\fontsize{14}\\bf a{\\it b\\sl c\\rm d}e",
       "'a' Sans 14 bold upright #010203, 'b' Sans 14 bold italic #010203, 'c' Sans 14 bold oblique #010203, "
       "'d' Sans 14 normal upright #010203, 'e' Sans 14 bold upright #010203"},
      {u"\\sl x_{\\it i}\\fontname{Mono}^2",
       "'x' Sans 10 normal oblique #010203, 'i' Sans 7 normal italic #010203, '2' Mono 7 normal oblique #010203"},
      {u"\\color{red}x", "'x' Sans 10 normal upright #ff0000"},
      {u"\\color{magenta}a{\\color{ darkGreen }b}c",
       "'a' Sans 10 normal upright #ff00ff, 'b' Sans 10 normal upright #008000, 'c' Sans 10 normal upright #ff00ff"},
      {u"\\color[rgb]{0 0.5 1}x^{\\color{yellow}2}",
       "'x' Sans 10 normal upright #0080ff, '2' Sans 7 normal upright #ffff00"},
      {u"\\bf\\color{blue}\\pm{}1 \\it\\mu{}m", "'±1 ' Sans 10 bold upright #0000ff, 'μm' Sans 10 bold italic #0000ff"},
      {u"\\alpha\\Gamma\\varphi\\varkappa\\Alpha\\Chi\\omicron", "'αΓφϰΑΧο' Sans 10 normal upright #010203"},
      {u"\\copyright\\surd\\diamond\\cong\\ddagger\\asymp\\prec\\nearrow\\sharp\\S\\P\\pounds\\|",
       "'©√⋄≅‡≍≺↗♯§¶£‖' Sans 10 normal upright #010203"},
      {u"\\lambda (\\AA) \\aa\\ss\\o\\O\\ae\\AE\\oe\\OE\\i\\j", "'λ (Å) åßøØæÆœŒıȷ' Sans 10 normal upright #010203"},
      {u"f\\colon A\\hookrightarrow B\\owns b\\hookleftarrow\\smallint\\iff\\bowtie\\rightleftharpoons\\textdegree",
       "'f: A↪ B∋ b↩∫⟺⋈⇌°' Sans 10 normal upright #010203"},
      // Operator names are upright, whatever the shape around them.
      {u"\\it a\\sin b\\bf\\Pr",
       "'a' Sans 10 normal italic #010203, 'sin' Sans 10 normal upright #010203, ' b' Sans 10 normal italic #010203, "
       "'Pr' Sans 10 bold upright #010203"},
  };
  for (const auto& [markup, drawing] : cases) {
    EXPECT_EQ(drawingOf(markup), drawing);
    EXPECT_EQ(TeXTextHandler::ValidateStrings(lines(markup)), 0) << drawing;
  }
}

TEST(TeXTextHandler, ShowsAMalformedLineAsItIsWritten) {
  // The braces balance, yet this depth has to be refused like the malformed lines, and without
  // exhausting the stack.
  const std::u16string deep = std::u16string(100'000, u'{') + std::u16string(100'000, u'}');
  const std::u16string cases[] = {u"{a",
                                  u"a}",
                                  u"a^",
                                  u"a^^b",
                                  u"a\\",
                                  u"\\alphabet",
                                  u"x^\\bf",
                                  u"a\\not",
                                  u"\\fontsize{0}",
                                  u"\\fontsize{1.2.3}",
                                  u"\\fontsize{12",
                                  u"\\color[rgb]{1,0}",
                                  u"\\color[rgb]{2,0,0}",
                                  u"\\color{ochre}",
                                  u"\\color{}",
                                  u"\\color{red",
                                  u"\\fontname{ }",
                                  u"\\fontname{a{b}}",
                                  u"\\fontname{\\bf}",
                                  u"\\fontname Mono",
                                  deep};
  for (const std::u16string& markup : cases) {
    // The bad line comes second here, so a good first line must not end the check early.
    EXPECT_NE(TeXTextHandler::ValidateStrings(lines(u"fine", markup)), 0) << fl::i18n::to_string(markup);
    // One malformed line must not spoil its neighbour: \pi is still translated and stands one line
    // spacing of 30 lower.
    EXPECT_EQ(piecesOf(lines(markup, u"\\pi")), fl::i18n::to_string(markup) + "@0,0 π@0,30 ");
  }
  EXPECT_EQ(TeXTextHandler::ValidateStrings({}), 0);
}

TEST(TeXTextHandler, SetsFontAndColourForEachPiece) {
  // A weight outside the enumeration is expected to reach the back end as 1, the normal one.
  const RecordingFont font(10, FontWeightType{9}, FontAngleType::Oblique);
  font.handle(Interpreter::TeX, lines(u"a{\\color[rgb]{1, .5, 0}b\\bf c\\rm d\\it e}f"))->drawStrings(10.5, -0.5);
  Calls calls = font.log.take();
  // Drops the measuring calls. The font and the colour of the first piece are the two calls just
  // before its save.
  calls.erase(calls.begin(), std::ranges::find(calls, "save") - 2);
  // The anchor is rounded to whole pixels with halves going away from zero: 10.5 to 11 and -0.5 to
  // -1.
  EXPECT_EQ(Calls(calls.begin(), calls.begin() + 6),
            (Calls{"font Sans 1 2 10", "color 1 2 3 4", "save", "transform 0 11 -1", "draw 'a' 0 0", "restore"}));
  std::erase_if(calls, [](const std::string& call) { return !call.starts_with("font") && !call.starts_with("color"); });
  const char* const orange = "color 255 128 0 255";
  // The font is set again only when it changes, so b adds just a colour, but each font call is
  // followed by the colour even if that stays the same. A colour from markup has an alpha of 255,
  // while f returns to the 4 of the default.
  EXPECT_EQ(calls, (Calls{"font Sans 1 2 10", "color 1 2 3 4", orange, "font Sans 3 2 10", orange, "font Sans 1 0 10",
                          orange, "font Sans 1 1 10", orange, "font Sans 1 2 10", "color 1 2 3 4"}));
}

TEST(TeXTextHandler, AlignsLikePlainText) {
  const RecordingFont font;
  for (const H horizontal : {H::Left, H::Center, H::Right, H{9}}) {
    for (const V vertical : {V::Top, V::Cap, V::Middle, V::Baseline, V::Bottom, V{9}}) {
      const StringProps props(0, horizontal, vertical);
      // The braces mark groups and take no room, so both handlers must arrive at the same box.
      EXPECT_EQ(font.handle(Interpreter::TeX, lines(u"{abcd}", u"{}", u"ef", u"gh"), props)->getLogicalBounds(),
                font.handle(Interpreter::None, lines(u"abcd", u"", u"ef", u"gh"), props)->getLogicalBounds());
    }
  }
  EXPECT_EQ(piecesOf(lines(u"{abcd}", u"ef"), {0, H::Center, V::Top}), "abcd@-20,20 ef@-10,50 ");
  // Scripts reach beyond the plain line height, so the second baseline moves from 30 to 34. Both
  // lines are 10 + 7 = 17 wide.
  EXPECT_EQ(piecesOf(lines(u"a_1", u"b^2"), {0, H::Right, V::Baseline}), "a@-17,0 1@-7,4 b@-17,34 2@-7,26 ");
}

TEST(TeXTextHandler, TurnsPixelBoundsAndPiecesButNotLogicalBounds) {
  const RecordingFont font(20);
  const StringProps upward(std::numbers::pi / 2, H::Left, V::Baseline);
  const auto handler = font.handle(Interpreter::TeX, lines(u"ab^2"), upward);
  // A quarter turn takes the point (x, y) to (y, -x). The box from (0, -22) to (27, 6) thus
  // becomes (-22, -27) to (6, 0), and the script moves from (20, -8) to (-8, -20).
  EXPECT_EQ(handler->getLogicalBounds(), Rectangle2d(0, -22, 27, 6));
  EXPECT_EQ(handler->getPixelBounds(), Rectangle2i(-22, -27, 6, 0));
  EXPECT_EQ(piecesOf(lines(u"ab^2"), upward), "ab@0,0 2@-8,-20 ");

  UnusedImage image;
  handler->drawStringsIntoImage(image);
  EXPECT_THAT(font.log.take(), testing::IsSupersetOf({"setupImage 29 28", "transform 1.5708 22 28", "image -22 -27"}));
}

TEST(TeXTextHandler, AsksForAFontsMetricsOnceHoweverOftenItIsUsed) {
  const RecordingFont font;
  font.handle(Interpreter::TeX, lines(u"a^1b^2c^3d^4"))->getLogicalBounds();
  // The line has eight pieces but just two sizes, so asking once per piece would exceed the limit.
  EXPECT_LE(font.log.take("ascent").size(), 3U);
}

TEST(TeXTextHandler, IsTenPointsWithoutAFont) {
  // Declared before the handler because the back end, which the handler comes to own, writes into
  // it.
  CallLog log;
  TeXTextHandler handler(nullptr, {}, ImageType::Rgba, false, 1, {}, lines(u"{ab}"));
  handler.setBackEnd(std::make_unique<RecordingBackEnd>(&handler, log));
  // Two characters 10 pixels wide in all, with 10 above the baseline and 3 below, are what size 10
  // gives.
  EXPECT_EQ(handler.getPixelBounds(), Rectangle2i(0, -10, 10, 3));
}

TEST(TeXTextHandler, LeaksNoPackageWhenDrawingFails) {
  host::Session session;
  const RecordingFont font;
  const auto handler = font.handle(Interpreter::TeX, lines(u"a^b_c"));
  test_support::expectEachAllocationFailureThrows<std::bad_alloc>(session, [&] { handler->drawStrings(0, 0); });

  // Starts after the handler exists, so it covers just the drawing that fails.
  const test_support::LeakCheck leakCheck;
  font.log.failing = "draw";
  EXPECT_THROW(handler->drawStrings(0, 0), std::runtime_error);
}

}  // namespace
}  // namespace gui_objects::font
