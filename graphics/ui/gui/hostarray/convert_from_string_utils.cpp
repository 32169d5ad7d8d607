#include "gui/hostarray/convert_from_string_utils.hpp"

#include <algorithm>
#include <array>
#include <concepts>
#include <string_view>
#include <vector>

#include <boost/tokenizer.hpp>

#include "gui/hostarray/array_builders.hpp"
#include "gui/hostarray/read_number.hpp"
#include "host/array/char_arrays.hpp"

namespace gui_objects::convert_from_string_utils {
namespace {

constexpr char kRowSeparator = ';';
constexpr std::size_t kNotFound = std::string_view::npos;

void require(bool wellFormed) {
  if (!wellFormed) throwError<ParseException>();
}

constexpr bool isValueSeparator(char c) noexcept { return c == ' ' || c == '\t' || c == ','; }

/// The white space that separates nothing, but may stand before a number.
constexpr bool isLineBreak(char c) noexcept { return c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

template <class Predicate>
void skipWhile(std::string_view& text, Predicate predicate) noexcept {
  while (!text.empty() && predicate(text.front())) text.remove_prefix(1);
}

std::string_view trimBracketsAndBlanks(const char* text) {
  require(text != nullptr);
  const std::string_view whole = text;
  const std::size_t first = whole.find_first_not_of(" \t[(");
  const std::size_t last = whole.find_last_not_of(" \t])");
  require(first != kNotFound && last != kNotFound);
  return first <= last ? whole.substr(first, last - first + 1) : std::string_view();
}

/// Takes the next word of a row, which ends at a value separator, and returns the number that it begins with after
/// any white space. The rest of the word is ignored, so that "2abc" is 2, as users have always been able to write.
double parseDoubleToken(std::string_view& row) {
  skipWhile(row, isLineBreak);
  const std::optional<double> value = readNumber(row);
  if (!value) throwError<ParseException>();
  skipWhile(row, [](char c) { return !isValueSeparator(c); });
  return *value;
}

/// Calls `store(column, value)` for each of the `count` values of a row, and tells whether the row has just these.
/// A word that is no number throws ParseException.
template <class Store>
bool parseRowValues(std::string_view row, std::size_t count, Store store) {
  for (std::size_t column = 0; column < count; ++column) {
    skipWhile(row, isValueSeparator);
    if (row.empty()) return false;
    store(column, parseDoubleToken(row));
  }
  skipWhile(row, isValueSeparator);
  return row.empty();
}

template <class Point>
Point parsePoint(std::string_view row) {
  Point point;
  require(parseRowValues(row, Point::kDimension, [&](std::size_t axis, double value) { point[axis] = value; }));
  return point;
}

/// Takes the text up to the first row separator, and that too. Without one it takes all.
std::string_view takeRow(std::string_view& text) noexcept {
  const std::string_view row = text.substr(0, text.find(kRowSeparator));
  text.remove_prefix(std::min(row.size() + 1, text.size()));
  return row;
}

/// Where the first delimiter stands, or the size of the text. A single delimiter is found by the C library's fast
/// search; the member `find_first_of` of a string view would make a call for each character.
std::size_t endOfPiece(std::string_view text, std::string_view delimiters) noexcept {
  if (delimiters.size() == 1) return std::min(text.find(delimiters.front()), text.size());
  return static_cast<std::size_t>(std::ranges::find_first_of(text, delimiters) - text.begin());
}

/// The pieces between the delimiters, leaving out empty ones.
std::vector<std::string_view> splitOnAnyOf(std::string_view text, std::string_view delimiters) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    const std::string_view piece = text.substr(0, endOfPiece(text, delimiters));
    if (!piece.empty()) pieces.push_back(piece);
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
  }
  return pieces;
}

template <class T>
T toElement(double value) noexcept {
  if constexpr (std::integral<T>) {
    return saturatingCast<T>(value);
  } else {
    return static_cast<T>(value);
  }
}

template <class T>
ArrayPtr parse_mxn_typed(std::size_t m, std::size_t n, const char* text) {
  const std::vector<std::string_view> rows = splitOnAnyOf(trimBracketsAndBlanks(text), ";");
  require(rows.size() == m);
  ArrayPtr array = createMatrix<T>(m, n);
  const std::span<T> data = dataOf<T>(array.get());
  for (std::size_t row = 0; row < m; ++row) {
    require(parseRowValues(rows[row], n,
                           [&](std::size_t column, double value) { data[column * m + row] = toElement<T>(value); }));
  }
  return array;
}

/// Follows a matrix text character by character.
class DimensionCounter {
 public:
  void take(char c) {
    if (kValueCharacters.find(c) != kNotFound) {
      inValue_ = true;
      afterSemicolon_ = false;
      return;
    }
    if (c == kRowSeparator || (c == '\n' && !afterSemicolon_)) {
      endRow();
      afterSemicolon_ = c == kRowSeparator;
    } else if (inValue_ && (isValueSeparator(c) || c == ']')) {
      endValue();
    }
    inValue_ = false;
  }

  MxN dimensions() const noexcept { return dimensions_; }

 private:
  static constexpr std::string_view kValueCharacters = "0123456789.-afinAFIN";

  void endValue() noexcept {
    ++valuesInRow_;
    if (dimensions_.m == 1) ++dimensions_.n;
  }

  void endRow() {
    if (inValue_) {
      endValue();
      require(valuesInRow_ == dimensions_.n);
    }
    ++dimensions_.m;
    valuesInRow_ = 0;
  }

  MxN dimensions_{.m = 1, .n = 0};
  std::size_t valuesInRow_ = 0;
  bool inValue_ = false;
  bool afterSemicolon_ = false;
};

/// A token that stays where it is in the text.
struct Word {
  char* begin = nullptr;
  char* end = nullptr;

  void assign(char* first, char* last) noexcept { *this = {first, last}; }
};

}  // namespace

double parse_double_scalar(const char* text) {
  double scalar = 0;
  require(parseRowValues(trimBracketsAndBlanks(text), 1, [&](std::size_t, double value) { scalar = value; }));
  return scalar;
}

Point2d parse_1x2_double(const char* text) { return parsePoint<Point2d>(trimBracketsAndBlanks(text)); }

Point3d parse_1x3_double(const char* text) { return parsePoint<Point3d>(trimBracketsAndBlanks(text)); }

Point4d parse_1x4_double(const char* text) { return parsePoint<Point4d>(trimBracketsAndBlanks(text)); }

BoundingVolume parse_2x3_double(const char* text) {
  std::string_view rest = trimBracketsAndBlanks(text);
  const auto first = parsePoint<Point3d>(takeRow(rest));
  return {first, parsePoint<Point3d>(rest)};
}

Matrix4x4d parse_4x4_double(const char* text) {
  constexpr std::size_t kSize = 4;
  std::string_view rest = trimBracketsAndBlanks(text);
  require(std::ranges::count(rest, kRowSeparator) == kSize - 1);
  std::array<double, kSize * kSize> values;
  for (std::size_t row = 0; row < kSize; ++row) {
    require(parseRowValues(takeRow(rest), kSize,
                           [&](std::size_t column, double value) { values[column * kSize + row] = value; }));
  }
  return Matrix4x4d(values.data());
}

vxArray_tag* parse_mxn(std::size_t m, std::size_t n, vxClassID classID, const char* text) {
  require(isNumericClass(classID));
  return visitNumericClass(classID,
                           [&]<class T>(std::type_identity<T>) { return parse_mxn_typed<T>(m, n, text).release(); });
}

vxArray_tag* parse_mxn_double(std::size_t m, std::size_t n, const char* text) {
  return parse_mxn(m, n, vxClassID::Double, text);
}

vxArray_tag* parse_mxn_float(std::size_t m, std::size_t n, const char* text) {
  return parse_mxn(m, n, vxClassID::Single, text);
}

MxN parse_array_dimensions(const char* text) {
  const std::string_view matrix = text ? text : "";
  require(matrix.starts_with('[') && matrix.ends_with(']'));
  DimensionCounter counter;
  for (const char c : matrix) counter.take(c);
  return counter.dimensions();
}

vxArray_tag* parse_strings(const char* text) {
  if (!text) return nullptr;
  // The host takes strings that end with a NUL. In one copy of the text, each word's delimiter can become that.
  std::string copy = text;
  using Separator = boost::char_separator<char>;
  const boost::tokenizer<Separator, char*, Word> tokens(copy.data(), copy.data() + copy.size(), Separator("{}' "));
  const std::vector<Word> words(tokens.begin(), tokens.end());
  const auto createString = [&](std::size_t i) {
    *words[i].end = '\0';
    return vxCreateString(words[i].begin);
  };

  if (words.empty()) return nullptr;
  return words.size() == 1 ? createString(0) : createCellColumn(words.size(), createString).release();
}

}  // namespace gui_objects::convert_from_string_utils
