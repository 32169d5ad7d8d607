#include "gui/hostarray/printf_parser.hpp"

#include <algorithm>
#include <optional>
#include <string_view>

namespace gui_objects::printf_parser {
namespace {

/// A conversion is malformed just before `position`. It never leaves `parse`.
struct ParseException {
  ErrorCode code;
  const char16_t* position;
};

constexpr bool isPlain(char16_t unit) noexcept { return unit >= u' ' && unit != u'%' && unit != u'\\'; }

constexpr bool isDigit(char16_t unit) noexcept { return unit >= u'0' && unit <= u'9'; }

constexpr bool isOneOf(char16_t unit, std::u16string_view set) noexcept {
  return set.find(unit) != std::u16string_view::npos;
}

constexpr std::optional<std::uint32_t> hexDigitValue(char16_t unit) noexcept {
  if (isDigit(unit)) return unit - u'0';
  if (unit >= u'a' && unit <= u'f') return unit - u'a' + 10;
  if (unit >= u'A' && unit <= u'F') return unit - u'A' + 10;
  return std::nullopt;
}

/// 0 for a character that is no flag.
constexpr std::uint32_t flagOf(char16_t unit) noexcept {
  constexpr std::u16string_view kFlagsByBit = u"-+ #0,";
  const std::size_t bit = kFlagsByBit.find(unit);
  return bit == std::u16string_view::npos ? 0 : 1U << bit;
}

class Parser {
 public:
  Parser(std::u16string_view format, PrintfParserCallbacks& callbacks) noexcept
      : rest_(format), callbacks_(callbacks) {}

  const char16_t* run() {
    while (!rest_.empty()) {
      const char16_t* const start = position();
      try {
        readPiece();
      } catch (const ParseException& error) {
        callbacks_.onError(error.code, start, error.position);
        return error.position;
      }
    }
    return position();
  }

 private:
  void readPiece() {
    if (const std::u16string_view text = takeWhile(isPlain); !text.empty()) {
      callbacks_.onText(text.data(), text.size());
    } else if (skip(u"%%")) {
      callbacks_.onCharacter(u'%');
    } else if (skip(u"%")) {
      readConversion();
    } else if (skip(u"\\x")) {
      callbacks_.onCharacter(readHexCode());
    } else if (skip(u"\\")) {
      readEscapedCharacter();
    } else {
      callbacks_.onCharacter(take());
    }
  }

  std::uint32_t readHexCode() noexcept {
    std::uint32_t code = 0;
    for (const char16_t digit : takeWhile(hexDigitValue)) code = 16 * code + hexDigitValue(digit).value_or(0);
    return code;
  }

  void readEscapedCharacter() {
    if (rest_.empty()) return;
    const char16_t unit = take();
    if (!isOneOf(unit, u"abfnrtv")) callbacks_.onCharacter(unit);
  }

  void readConversion() {
    if (rest_.empty()) fail(kLonePercent);
    std::uint32_t flags = 0;
    for (const char16_t flag : takeWhile(flagOf)) flags |= flagOf(flag);
    const std::int32_t width = readCount(kNotGiven);
    const std::int32_t precision = skip(u".") ? readCount(0) : kNotGiven;
    skipLengthModifier();
    callbacks_.onConversion(readConversionCode(), flags, precision, width);
  }

  /// A width or a precision.
  std::int32_t readCount(std::int32_t withoutDigits) {
    constexpr std::size_t kMaxDigits = 6;
    if (skip(u"*")) fail(kStarNotSupported);
    const std::u16string_view digits = takeWhile(isDigit);
    if (digits.empty()) return withoutDigits;
    if (digits.size() > kMaxDigits) fail(kTooManyDigits);
    std::int32_t count = 0;
    for (const char16_t digit : digits) count = 10 * count + (digit - u'0');
    return count;
  }

  void skipLengthModifier() noexcept {
    if (skip(u"hh") || skip(u"ll")) return;
    if (!rest_.empty() && isOneOf(rest_.front(), u"hljztL")) take();
  }

  ConversionCode readConversionCode() {
    constexpr std::u16string_view kLettersByCode = u"fedgFEG";
    if (rest_.empty()) fail(kUnfinishedConversion);
    const char16_t letter = take();
    if (letter == u'i') return kInteger;
    if (isOneOf(letter, kLettersByCode)) return static_cast<ConversionCode>(kLettersByCode.find(letter));
    fail(isOneOf(letter, u"ouxXaAcspn") ? kUnsupportedConversion : kUnknownConversion);
  }

  const char16_t* position() const noexcept { return rest_.data(); }

  char16_t take() noexcept {
    const char16_t unit = rest_.front();
    rest_.remove_prefix(1);
    return unit;
  }

  template <class Predicate>
  std::u16string_view takeWhile(Predicate predicate) noexcept {
    const std::u16string_view taken(rest_.begin(), std::find_if_not(rest_.begin(), rest_.end(), predicate));
    rest_.remove_prefix(taken.size());
    return taken;
  }

  bool skip(std::u16string_view prefix) noexcept {
    if (!rest_.starts_with(prefix)) return false;
    rest_.remove_prefix(prefix.size());
    return true;
  }

  [[noreturn]] void fail(ErrorCode code) const { throw ParseException{code, position()}; }

  std::u16string_view rest_;
  PrintfParserCallbacks& callbacks_;
};

}  // namespace

PrintfParserCallbacks::~PrintfParserCallbacks() = default;

const char16_t* parse(const char16_t* format, std::size_t length, PrintfParserCallbacks& callbacks) {
  return Parser({format, length}, callbacks).run();
}

}  // namespace gui_objects::printf_parser
