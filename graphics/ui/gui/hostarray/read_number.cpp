#include "gui/hostarray/read_number.hpp"

#include <algorithm>
#include <charconv>

#include "gui/geometry/base/numeric.hpp"

namespace gui_objects {
namespace {

struct Notation {
  std::chars_format format;
  std::string_view exponentLetters;
  /// How much one digit of the significand is worth in the exponent.
  int exponentPerDigit;
};

constexpr Notation kDecimal{std::chars_format::general, "eE", 1};
constexpr Notation kHexadecimal{std::chars_format::hex, "pP", 4};

bool startsWithSign(std::string_view text) noexcept { return text.starts_with('-') || text.starts_with('+'); }

/// Takes a sign if there is one, and tells whether it was a minus.
bool takeSign(std::string_view& text) noexcept {
  const bool negative = text.starts_with('-');
  text.remove_prefix(startsWithSign(text) ? 1 : 0);
  return negative;
}

/// Takes "0x" if a significand follows. Otherwise the number is the decimal 0.
bool takeHexadecimalPrefix(std::string_view& text) noexcept {
  if (!text.starts_with("0x") && !text.starts_with("0X")) return false;
  const std::string_view digits = text.substr(text.substr(2).starts_with('.') ? 3 : 2, 1);
  if (digits.find_first_of("0123456789abcdefABCDEF") == std::string_view::npos) return false;
  text.remove_prefix(2);
  return true;
}

/// `text` up to the plus sign of an exponent such as "p+-3", which libstdc++ 12 would take for "p-3".
std::string_view withoutDoubleSign(std::string_view text) noexcept {
  const std::size_t end = text.find_first_not_of("0123456789abcdefABCDEF.pP");
  return end != std::string_view::npos && text.substr(end).starts_with("+-") ? text.substr(0, end) : text;
}

/// As a double, which no count of digits can overflow into the wrong sign.
double exponentValue(std::string_view text) noexcept {
  const bool negative = takeSign(text);
  double value = 0;
  for (const char digit : text) value = 10 * value + (digit - '0');
  return negative ? -value : value;
}

/// Whether a number that no double can hold is too large rather than too small, which `from_chars` does not say.
/// It is hundreds of digits away from 1 on either side, so the rough place of its first digit decides.
bool isTooLarge(std::string_view number, const Notation& notation) noexcept {
  const std::string_view significand = number.substr(0, number.find_first_of(notation.exponentLetters));
  const auto point = static_cast<double>(std::min(significand.find('.'), significand.size()));
  const auto firstDigit = static_cast<double>(significand.find_first_not_of("0."));
  const double exponent = exponentValue(number.substr(std::min(significand.size() + 1, number.size())));
  return (point - firstDigit) * notation.exponentPerDigit + exponent > 0;
}

}  // namespace

std::optional<double> readNumber(std::string_view& text) noexcept {
  std::string_view rest = text;
  const bool negative = takeSign(rest);
  if (startsWithSign(rest)) return std::nullopt;
  const bool hexadecimal = takeHexadecimalPrefix(rest);
  const Notation& notation = hexadecimal ? kHexadecimal : kDecimal;
  const std::string_view input = hexadecimal ? withoutDoubleSign(rest) : rest;

  double magnitude = 0;
  const auto [end, error] = std::from_chars(input.data(), input.data() + input.size(), magnitude, notation.format);
  if (error == std::errc::invalid_argument) return std::nullopt;
  const std::string_view number = input.substr(0, end - input.data());
  if (error == std::errc::result_out_of_range) magnitude = isTooLarge(number, notation) ? positiveInfinity() : 0;

  text = rest.substr(number.size());
  return negative ? -magnitude : magnitude;
}

}  // namespace gui_objects
