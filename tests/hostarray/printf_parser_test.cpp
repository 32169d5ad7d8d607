/*
 * Feeds short formats to the parser and compares what it reports with an expected transcript. The
 * recording callback turns each call into text, with pointers given as offsets into the format.
 * The offset that parse returns closes the transcript, so a single string checks the calls, their
 * order and the place where parsing stopped.
 */
#include "gui/hostarray/printf_parser.hpp"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace gui_objects::printf_parser {
namespace {

/// Writes the calls down, with places as offsets into the format.
class Transcript : public PrintfParserCallbacks {
 public:
  explicit Transcript(const char16_t* format) : format_(format) {}

  void onText(const char16_t* start, std::size_t length) override {
    calls << "text(" << start - format_ << ' ' << length << ") ";
  }
  void onCharacter(std::uint32_t code) override { calls << "char(" << code << ") "; }
  void onConversion(std::int32_t code, std::uint32_t flags, std::int32_t precision, std::int32_t width) override {
    calls << "conversion(" << code << ' ' << flags << ' ' << precision << ' ' << width << ") ";
  }
  void onError(std::int32_t code, const char16_t* start, const char16_t* position) override {
    calls << "error(" << code << ' ' << start - format_ << ' ' << position - format_ << ") ";
  }

  std::ostringstream calls;

 private:
  const char16_t* format_;
};

struct Case {
  std::u16string_view format;
  /// The calls, and then the offset that was returned.
  std::string transcript;
};

void expectTranscripts(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    // The copy has no terminator, so the parser must stop by the length that it is given.
    const std::vector<char16_t> unterminated(c.format.begin(), c.format.end());
    Transcript transcript(unterminated.data());
    const char16_t* const end = parse(unterminated.data(), unterminated.size(), transcript);
    EXPECT_EQ(transcript.calls.str() + std::to_string(end - unterminated.data()), c.transcript);
  }
}

// Hex escapes keep the low 32 bits: 1fffffffe becomes fffffffe, which is 4294967294. An escape
// without digits gives 0.
TEST(PrintfParser, ReportsRunsCharactersAndEscapesInOrder) {
  expectTranscripts({
      {u"", "0"},
      {u"π = %6.2f\n", "text(0 4) conversion(0 0 2 6) char(10) 10"},
      {u"100%%d", "text(0 3) char(37) text(5 1) 6"},
      {{u"a\0b", 3}, "text(0 1) char(0) text(2 1) 3"},
      {u"\\x41B!", "char(1051) text(5 1) 6"},
      {u"\\x1fffffffe\\x", "char(4294967294) char(0) 13"},
      {u"a\\nb", "text(0 1) text(3 1) 4"},
      {u"\\\\\\%\\q\\", "char(92) char(37) char(113) 7"},
  });
}

// An absent width or precision is -1, but a point without digits means precision 0. Flags add up
// as bits: -, + and 0 together give 19, and a repeated comma counts once.
TEST(PrintfParser, ReadsFlagsWidthPrecisionAndLetter) {
  expectTranscripts({
      {u"%-+08.3e", "conversion(1 19 3 8) 8"},
      {u"% ,,d%#i", "conversion(2 36 -1 -1) conversion(2 8 -1 -1) 8"},
      {u"%.g%999999.000001F", "conversion(3 0 0 -1) conversion(4 0 1 999999) 18"},
      {u"%llE%hhG%Lf", "conversion(5 0 -1 -1) conversion(6 0 -1 -1) conversion(0 0 -1 -1) 11"},
  });
}

// An error carries its code, the offset of the percent sign and the offset where parsing ended,
// which is also returned. The low byte of U+0166 equals the letter f, so a parser that narrowed
// the character would wrongly accept it.
TEST(PrintfParser, StopsAtTheFirstMalformedConversion) {
  expectTranscripts({
      {u"50%", "text(0 2) error(0 2 3) 3"},
      {u"%-", "error(1 0 2) 2"},
      {u"%5", "error(1 0 2) 2"},
      {u"%.", "error(1 0 2) 2"},
      {u"%ll", "error(1 0 3) 3"},
      {u"a%sb", "text(0 1) error(2 1 3) 3"},
      {u"%*d", "error(3 0 2) 2"},
      {u"%1.*d", "error(3 0 4) 4"},
      {u"%1234567f", "error(4 0 8) 8"},
      {u"%.99999999999f", "error(4 0 13) 13"},
      {u"%hld", "error(5 0 3) 3"},
      {u"%5%d", "error(5 0 3) 3"},
      {u"%\u0166", "error(5 0 2) 2"},
  });
}

}  // namespace
}  // namespace gui_objects::printf_parser
