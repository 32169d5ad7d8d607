// The pieces must lie in the format in order, and an error must be the last call and give the result.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "fuzz/require.hpp"
#include "gui/hostarray/printf_parser.hpp"

using namespace gui_objects::printf_parser;
using fuzz::require;

namespace {

// Follows the parser with `reached_`, the end of the last piece that came with a position. Pieces
// may leave gaps but not overlap, and nothing may follow an error.
class Checker : public PrintfParserCallbacks {
 public:
  Checker(const char16_t* begin, const char16_t* end) : reached_(begin), end_(end) {}

  void onText(const char16_t* start, std::size_t length) override {
    cover(start, start + length);
    require(std::all_of(start, reached_, isPlain));
    // Text must be reported as far as it goes: it stops only at the end of the format or before a
    // unit that is not plain.
    require(reached_ == end_ || !isPlain(*reached_));
  }

  void onCharacter(std::uint32_t) override { require(!failed_); }

  void onConversion(std::int32_t code, std::uint32_t flags, std::int32_t precision, std::int32_t width) override {
    require(!failed_ && code >= kFixed && code <= kUpperGeneral && flags < 2 * kGroupThousands);
    // A precision of 0 is valid but a width of 0 is not.
    require(precision >= kNotGiven && precision <= 999'999 && width >= kNotGiven && width != 0 && width <= 999'999);
  }

  void onError(std::int32_t code, const char16_t* start, const char16_t* position) override {
    cover(start, position);
    // Codes up to `kUnfinishedConversion` are allowed only when the error reaches the end of the
    // format.
    require(*start == u'%' && (code > kUnfinishedConversion || position == end_));
    failed_ = true;
  }

  const char16_t* expectedResult() const { return failed_ ? reached_ : end_; }

 private:
  static bool isPlain(char16_t unit) { return unit >= 32 && unit != u'%' && unit != u'\\'; }

  void cover(const char16_t* first, const char16_t* last) {
    require(!failed_ && reached_ <= first && first < last && last <= end_);
    reached_ = last;
  }

  const char16_t* reached_;
  const char16_t* end_;
  bool failed_ = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A byte beyond ASCII becomes a wide unit that would look like ASCII if it were narrowed.
  std::vector<char16_t> format(size);
  // Byte 0xA5 becomes 0x125, whose low byte is 0x25, a percent sign. The parser must treat it as
  // plain text.
  std::transform(data, data + size, format.begin(), [](std::uint8_t byte) { return byte < 0x80 ? byte : byte + 0x80; });
  Checker checker(format.data(), format.data() + size);
  const char16_t* const result = parse(format.data(), size, checker);
  require(result == checker.expectedResult());
  return 0;
}
