// Each word must read as `strtod` reads it, and the parsers of one shape must agree with the general one.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "fuzz/require.hpp"
#include "gui/hostarray/array_access.hpp"
#include "gui/hostarray/convert_from_string_utils.hpp"
#include "gui/hostarray/string_arrays.hpp"

using namespace gui_objects;
using namespace gui_objects::convert_from_string_utils;
using fuzz::require;

namespace {

template <class Value>
std::optional<Value> attempt(Value (*parser)(const char*), const std::string& text) {
  // Only a `ParseException` counts as a refusal. Anything else that is thrown leaves the target
  // and ends the run.
  try {
    return parser(text.c_str());
  } catch (const ParseException&) {
    return std::nullopt;
  }
}

ArrayPtr attemptArray(MxN size, vxClassID classID, const std::string& text) {
  try {
    return ArrayPtr(parse_mxn(size.m, size.n, classID, text.c_str()));
  } catch (const ParseException&) {
    return nullptr;
  }
}

// The signs are compared first because 0 == -0 would otherwise hide a lost sign. NaNs must agree
// in sign too.
bool isSame(double a, double b) { return std::signbit(a) == std::signbit(b) && (a == b || (isNaN(a) && isNaN(b))); }

void checkFirstWord(const std::string& text) {
  // Text that starts with a separator gives an empty word, which `strtod` does not read and the
  // parser must therefore refuse.
  const std::string word = text.substr(0, text.find_first_of(" \t,[("));
  char* end = nullptr;
  const double expected = std::strtod(word.c_str(), &end);
  const std::optional<double> value = attempt(parse_double_scalar, word);
  // `strtod` leaves `end` at the start when it reads nothing. Trailing characters do not matter:
  // "1abc" reads as 1, and the parser must accept it as well.
  require(value.has_value() == (end != word.c_str()));
  // glibc rounds some hexadecimal subnormals to the farther of their two neighbours.
  const bool mayBeOff = std::fabs(expected) < 0x1p-1022 && word.find_first_of("xX") != std::string::npos;
  // 0x1p-1074 is the distance between neighbouring subnormals, so the exception allows an error of
  // exactly one step.
  require(!value || isSame(*value, expected) || (mayBeOff && std::fabs(*value - expected) == 0x1p-1074));
}

template <class Point>
void checkPoint(Point (*parser)(const char*), const std::string& text) {
  const std::optional<Point> point = attempt(parser, text);
  // With a semicolon the point parser still runs, but its result is not compared.
  if (text.find(';') != std::string::npos) return;
  const ArrayPtr row = attemptArray({1, Point::kDimension}, vxClassID::Double, text);
  require(point.has_value() == static_cast<bool>(row));
  // The check above ensures that `row` is there whenever `point` is.
  for (std::size_t i = 0; point && i < Point::kDimension; ++i)
    require(isSame((*point)[i], dataOf<double>(row.get())[i]));
}

void checkMatrix(const std::string& text) {
  const std::optional<Matrix4x4d> matrix = attempt(parse_4x4_double, text);
  // The agreement is asked for in one direction only: the general parser may accept text that this
  // one refuses.
  if (!matrix) return;
  const ArrayPtr array = attemptArray({4, 4}, vxClassID::Double, text);
  // Both sides are compared in storage order, so a transposed result would be noticed.
  require(array && std::ranges::equal(dataOf<double>(array.get()), std::span(matrix->getPointer(), 16), isSame));
}

void checkEveryClassAcceptsTheSame(MxN size, const std::string& text) {
  const bool reads = static_cast<bool>(attemptArray(size, vxClassID::Double, text));
  // Double sets the reference. Only acceptance is compared, not the values, which need not fit the
  // other classes.
  for (int id = 7; id <= 15; ++id) require(static_cast<bool>(attemptArray(size, vxClassID{id}, text)) == reads);
}

void checkWords(const std::string& text) {
  const ArrayPtr words(parse_strings(text.c_str()));
  // No array may come back exactly when the text has nothing but braces, quotes and spaces.
  require(static_cast<bool>(words) == (text.find_first_not_of("{}' ") != std::string::npos));
  for (const UTF16String& word : createUTF16StringsFromArray(words.get())) {
    require(word.to_ustring().find_first_of(u"{}' ") == std::u16string::npos);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The parsers take C strings, so the text is cut at the first zero byte. The searches in the
  // checks then see the same characters as the parsers.
  const std::string text(data, std::find(data, data + size, 0));
  checkFirstWord(text);
  checkPoint(parse_1x2_double, text);
  checkPoint(parse_1x3_double, text);
  checkPoint(parse_1x4_double, text);
  checkMatrix(text);
  // Negating the comparison lets a NaN width pass, which `>= 0` would not.
  if (const auto box = attempt(parse_2x3_double, text)) require(box->isValid() && !(box->getXWidth() < 0));
  // The dimensions come from the text itself, so the general parser is asked for a size that fits
  // it.
  if (const auto counted = attempt(parse_array_dimensions, text)) checkEveryClassAcceptsTheSame(*counted, text);
  checkWords(text);
  return 0;
}
