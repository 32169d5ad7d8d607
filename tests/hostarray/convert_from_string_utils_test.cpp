/*
 * Parses the text forms of property values: single numbers, points, boxes, matrices, arrays of a
 * chosen class, lists of words and line specifications. Number parsers cut the text into rows and
 * words, read the number that a word begins with and throw ParseException when the count or layout
 * does not fit. The line specification parser instead returns false and keeps the parts it had
 * recognised. Functions that return a raw array pass ownership to the caller, so the tests wrap
 * each result at once.
 */
#include "gui/hostarray/convert_from_string_utils.hpp"

#include <cmath>
#include <tuple>

#include "host/array/char_arrays.hpp"
#include "host/array/values.hpp"
#include "tests/support/arrays.hpp"
#include "tests/support/testing.hpp"

namespace gui_objects::convert_from_string_utils {
namespace {

using host::OwnedArray;
using test_support::makeArray;

bool areEqual(vxArray_tag* parsed, const OwnedArray& expected) {
  return vxAreMatricesEqualNanOptional(OwnedArray(parsed).get(), expected.get(), true);
}

TEST(PropertyText, ReadsTheNumberThatAWordBeginsWith) {
  const std::string zeros(400, '0');
  // An incomplete tail is dropped: "0x" is the 0 before the x, and "0x1p+-3" is 1 because its
  // exponent has no digits after the sign. Range is judged on the whole number: 1 with 400 zeros
  // and e-50 is 1e350, still infinite; 0x1 with 400 zeros and p-500 is 2^1100, beyond the largest
  // double; 1e-401 times 1e50 is 1e-351, below the smallest one, so it gives 0.
  const std::pair<std::string, double> cases[] = {
      {"[[ 0.1)", 0.1},
      {"+.5e1", 5},
      {"2abc", 2},
      {"6;", 6},
      {"1e+", 1},
      {",\r\n7,", 7},
      {"-0", -0.0},
      {"  -inf ", -kInf},
      {"+Infinity", kInf},
      {"0x1.8p1", 3},
      {"-0X.8", -0.5},
      {"0x", 0},
      {"0x-1", 0},
      {"0xinf", 0},
      {"0x1p+-3", 1},
      {"4.9e-324", 0x1p-1074},
      {"1e999", kInf},
      {"-1e-999", -0.0},
      {"-0x1p9999", -kInf},
      {"0x1p-9999", 0},
      {"1" + zeros, kInf},
      {"0." + zeros + "1", 0},
      {"1e1" + zeros, kInf},
      {"1e-1" + zeros, 0},
      {"0e999", 0},
      {"1" + zeros + "e-50", kInf},
      {"0x1" + zeros + "p-500", kInf},
      {"0." + zeros + "1e50", 0},
  };
  for (const auto& [text, expected] : cases) {
    const double value = parse_double_scalar(text.c_str());
    EXPECT_EQ(value, expected) << text;
    // 0 and -0 compare equal, so the sign needs a check of its own.
    EXPECT_EQ(std::signbit(value), std::signbit(expected)) << text;
  }
  // Kept out of the table because NaN never equals itself.
  EXPECT_TRUE(std::isnan(parse_double_scalar("NaN")));

  EXPECT_THROW(parse_double_scalar(nullptr), ParseException);
  for (const char* text : {"", " ", "[]", "[ ]", "][", "abc", ".", "-", "+-1", "--1", "- 1", "e5", "\n 1", "1 2"}) {
    EXPECT_THROW(parse_double_scalar(text), ParseException) << text;
  }
}

TEST(PropertyText, APointHasJustItsOwnNumberOfValues) {
  EXPECT_EQ(parse_1x2_double("(1, 2)"), Point2d(1, 2));
  // A run of blanks, tabs and commas separates two values just once, and a comma after the last
  // value adds none.
  EXPECT_EQ(parse_1x3_double("[1\t2,,3 ,]"), Point3d(1, 2, 3));
  EXPECT_EQ(parse_1x4_double("1 2; 3 4"), Point4d(1, 2, 3, 4));
  for (const char* text : {"1", "1,", "1 2 3", "1;2", "1 [2"}) {
    EXPECT_THROW(parse_1x2_double(text), ParseException) << text;
  }
}

TEST(PropertyText, ABoxIsTwoCornersInEitherOrder) {
  // The corners (4, 2, 6) and (1, 5, 3) are sorted coordinate by coordinate, giving (1, 2, 3) and
  // (4, 5, 6).
  EXPECT_NEARLY_EQ(parse_2x3_double("[4 2 6; 1 5 3;]"), BoundingVolume({1, 2, 3}, {4, 5, 6}));
  for (const char* text : {"1 2 3", "1 2 3;", ";1 2 3", "1 2 3 4 5 6", "1 2;3 4 5 6", "1 2 3;4 5 6;7 8 9"}) {
    EXPECT_THROW(parse_2x3_double(text), ParseException) << text;
  }
}

TEST(PropertyText, AMatrixIsFourRowsOfFour) {
  // Written by rows, so the offsets 5, 6 and 7 each end a row. The fourth row is appended by the
  // tests, which lets the loop vary the ending alone.
  const std::string three = "1 0 0 5;0 1 0 6;\n0 0 1 7";
  EXPECT_EQ(parse_4x4_double((three + ";0 0 0 1").c_str()), Matrix4x4d::createTranslation({5, 6, 7}));
  // Unlike the box, a matrix may not end in a semicolon, nor may a row be left empty.
  for (const char* end : {"", ";", ";0 0 1", ";0 0 0 1;", ";;0 0 0 1", ";0 0 0 1;0 0 0 1"}) {
    EXPECT_THROW(parse_4x4_double((three + end).c_str()), ParseException) << end;
  }
}

TEST(PropertyText, FillsAnArrayOfAnyNumericClassRowByRow) {
  // The text runs by rows but storage runs by columns, hence 1, 4, 2, 5, 3, NaN. Empty rows at the
  // start, middle and end are skipped.
  EXPECT_TRUE(areEqual(parse_mxn_double(2, 3, "[;1 2 3;;4,5,nan;]"), makeArray<double>({2, 3}, {1, 4, 2, 5, 3, kNaN})));
  EXPECT_TRUE(areEqual(parse_mxn_double(0, 0, "[]"), makeArray<double>({0, 0}, {})));
  EXPECT_TRUE(areEqual(parse_mxn_float(1, 2, "0.1 1e300"), makeArray<float>({1, 2}, {0.1F, HUGE_VALF})));
  // Integer classes cut fractions towards zero and clamp to their range: 1.9 gives 1, -1.9 gives
  // -1, 40000 gives 32767 and -inf the minimum.
  EXPECT_TRUE(areEqual(parse_mxn(2, 2, vxClassID::Int16, "[1.9 -1.9; 40000 -inf]"),
                       makeArray<std::int16_t>({2, 2}, {1, 32767, -1, -32768})));
  // For an unsigned class -1 and NaN both become 0; 2^63 is exact, and 2^64 is clamped to the
  // maximum.
  EXPECT_TRUE(areEqual(parse_mxn(1, 4, vxClassID::UInt64, "-1 nan 0x1p63 0x1p64"),
                       makeArray<std::uint64_t>({1, 4}, {0, 0, 1ULL << 63, UINT64_MAX})));
}

TEST(PropertyText, AnArrayThatDoesNotReadIsDestroyed) {
  const test_support::LeakCheck leakCheck;
  // When the parser throws, no OwnedArray is ever constructed, so the parser itself must free an
  // array it has begun. A row holding just a blank is refused, although a wholly empty one is
  // skipped.
  for (const char* text : {"1 2", "1 2;3 4;5 6", "1 2;3", "1 2;3 4 5", "1 2;3 x", "1 2; ;3 4", ""}) {
    EXPECT_THROW(OwnedArray(parse_mxn_double(2, 2, text)), ParseException) << text;
  }
  EXPECT_THROW(OwnedArray(parse_mxn(1, 1, vxClassID::Logical, "1")), ParseException);
}

TEST(PropertyText, CountsRowsAndTheValuesOfTheFirst) {
  // Rows are counted from the separators and columns from the first row alone. A semicolon
  // followed by a line feed ends one row, but ";;" adds an empty row to the count, which the array
  // parser would skip. A last row may be short, and counting values stops at a word such as 1x
  // that is no clean number.
  const std::tuple<const char*, std::size_t, std::size_t> cases[] = {
      {"[1 2 3;4 5 6]", 2, 3}, {"[1,2,3]", 1, 3},    {"[1\t2, 3;4,5,6;7]", 3, 3}, {"[NaN 2 Inf]", 1, 3},
      {"[NAN INF nan]", 1, 3}, {"[1e+5 -.5]", 1, 2}, {"[1 2;\n3 4]", 2, 2},       {"[1 2\n3 4]", 2, 2},
      {"[1 2;;3 4]", 3, 2},    {"[]", 1, 0},         {"[1 2;3]", 2, 2},           {"[1 2;3 ;4 5]", 3, 2},
      {"[1x 2]", 1, 1},
  };
  for (const auto& [text, m, n] : cases) {
    const MxN size = parse_array_dimensions(text);
    EXPECT_EQ(std::pair(size.m, size.n), std::pair(m, n)) << text;
  }
  EXPECT_THROW(parse_array_dimensions(nullptr), ParseException);
  // The brackets must be the very first and last characters; even a blank outside them is refused.
  for (const char* text : {"", "[", "1 2", " [1]", "[1] ", "[1 2;3;4 5]", "[1;2,3\n4]"}) {
    EXPECT_THROW(parse_array_dimensions(text), ParseException) << text;
  }
}

TEST(PropertyText, WordsBecomeNullARowOrCells) {
  // The cast gives the braced list a single element type; a bare nullptr beside string literals
  // would not compile.
  for (const char* text : {static_cast<const char*>(nullptr), "", "{'' }"}) EXPECT_EQ(parse_strings(text), nullptr);
  EXPECT_TRUE(areEqual(parse_strings("'blü'"), OwnedArray(vxCreateString("blü"))));
  EXPECT_TRUE(
      areEqual(parse_strings("{'a b','c\td"), test_support::makeCells({vxCreateString("a"), vxCreateString("b"),
                                                                       vxCreateString(","), vxCreateString("c\td")})));
}

TEST(LineSpec, SplitsColourStyleAndMarkerInAnyOrder) {
  using Result = std::tuple<std::string, std::string, std::string, bool>;
  // Longer matches go first, so "-.." is the style "-." and the marker ".". Colour names may be
  // shortened: "bl" counts as blue, "bla" as black. "wh" reads as white with marker h, but in
  // "owh" the marker is already taken, so wh is the colour. On failure the parts found so far
  // remain, as in "rg-", which keeps r.
  const std::pair<const char*, Result> cases[] = {
      {"", {"", "", "", true}},
      {"r--o", {"r", "--", "o", true}},
      {"RED:", {"r", ":", "", true}},
      {"-..", {"", "-.", ".", true}},
      {".-", {"", "-", ".", true}},
      {"Pentagram -- magenta", {"m", "--", "p", true}},
      {"hexagramyellow", {"y", "", "h", true}},
      {"cyandiamond", {"c", "", "d", true}},
      {"grx", {"g", "", "x", true}},
      {"k|", {"k", "", "|", true}},
      {"b", {"b", "", "", true}},
      {"bl", {"b", "", "", true}},
      {"blue", {"b", "", "", true}},
      {"bla", {"k", "", "", true}},
      {"black", {"k", "", "", true}},
      {"w", {"w", "", "", true}},
      {"wh", {"w", "", "h", true}},
      {"white", {"w", "", "", true}},
      {"owh", {"w", "", "o", true}},
      {"b-a", {"k", "-", "", false}},
      {"squarex", {"", "", "s", false}},
      {"rg-", {"r", "", "", false}},
      {"---", {"", "--", "", false}},
      {"r1", {"r", "", "", false}},
      {"o\t", {"", "", "o", false}},
  };
  const test_support::LeakCheck leakCheck;
  for (const auto& [text, expected] : cases) {
    // Starting from "old" shows that parts absent from the text are cleared, not left alone.
    Result result{"old", "old", "old", false};
    // The names are bound by reference, so writing to them fills `result` itself.
    auto& [color, lineStyle, marker, ok] = result;
    ok = stringToColorMarkerLineStyle(text, color, lineStyle, marker);
    EXPECT_EQ(result, expected) << text;
  }
}

TEST(PropertyText, ExhaustedMemoryLeaksNothing) {
  host::Session session;
  test_support::expectEachAllocationFailureThrows<foundation::core::except::bad_alloc>(session, [] {
    // The owners are locals, so a failure in a later step frees the arrays made before it.
    const OwnedArray numbers(parse_mxn_double(1, 2, "1 2"));
    const OwnedArray words(parse_strings("a b"));
    std::string color, lineStyle, marker;
    stringToColorMarkerLineStyle("r", color, lineStyle, marker);
  });
}

}  // namespace
}  // namespace gui_objects::convert_from_string_utils
