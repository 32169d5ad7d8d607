/*
 * Pins the numeric helpers at the values where they are easiest to get wrong: halves, signed
 * zeros, NaN, infinities and the ends of integer ranges. Most tests are tables of inputs and
 * expected results run through one loop. Where the sign of a zero matters, the comparison goes
 * through identical, since == takes 0 and -0.0 for equal.
 */
#include "gui/geometry/base/numeric.hpp"

#include "gui/geometry/base/elementary_math.hpp"
#include "gui/geometry/base/exceptions.hpp"
#include "gui/geometry/base/narrowing.hpp"
#include "tests/support/testing.hpp"

namespace gui_objects {
namespace {

/// Tells the two zeros apart, and takes every NaN for the same.
bool identical(double a, double b) { return isNaN(a) ? isNaN(b) : a == b && signBitSet(a) == signBitSet(b); }

TEST(Rounding, TakesHalvesAwayFromZeroAndKeepsTheSign) {
  // 0.49999999999999994 is the largest double below one half: adding 0.5 and taking the floor
  // would round the sum up and give 1. 0x1p52 - 0.5 is the last double with a fraction, so its
  // half must still carry into 0x1p52.
  const double cases[][2] = {{2.5, 3},       {-2.5, -3},   {0.49999999999999994, 0}, {-0.49, -0.0},
                             {1e300, 1e300}, {kNaN, kNaN}, {0x1p52 - 0.5, 0x1p52}};
  for (const auto& [x, rounded] : cases) EXPECT_PRED2(identical, roundHalfAway(x), rounded) << x;
  EXPECT_EQ(roundHalfAwayF(8388607.5F), 8388608.0F);
}

TEST(Power, SettlesItsSpecialCases) {
  // Some of these differ from the C library's pow, which gives 1 for both {kNaN, 0} and {1, kNaN},
  // and infinity for {-kInf, 0.5}. Replacing the function with std::pow would fail here.
  const double cases[][3] = {{kNaN, 0, kNaN},    {1, kNaN, kNaN},    {-0.0, 0.5, 0},      {-kInf, 0.5, kNaN},
                             {-8, 1. / 3, kNaN}, {-2, 3, -8},        {-0.0, -3, -kInf},   {-0.0, 2.5, 0},
                             {-1, 0.5, kNaN},    {-kInf, 2.5, kNaN}, {-kInf, -2.5, 0},    {-kInf, 3, -kInf},
                             {0.5, kInf, 0},     {-1, kInf, 1},      {-kInf, kInf, kInf}, {kInf, 0, 1},
                             {10, 22, 1e22},     {10, -1, 0.1}};
  for (const auto& [x, y, power] : cases) EXPECT_PRED2(identical, fdlibmPow(x, y), power) << x << '^' << y;
}

TEST(Spacing, IsTheStepToTheNextDoubleAtEveryMagnitude) {
  // The lowest exponents reach into the subnormals, where the step stays at 0x1p-1074. At the top,
  // 1.75 * 2^1023 still has a finite successor, so the difference below never becomes infinite.
  for (int exponent = -1075; exponent < 1024; ++exponent) {
    for (const double x : {fdlibmScalbn(1, exponent), fdlibmScalbn(1.75, exponent)}) {
      ASSERT_EQ(eps(-x), std::nextafter(x, kInf) - x) << x;
    }
  }
  EXPECT_TRUE(isNaN(eps(kInf)));
  EXPECT_TRUE(isNaN(eps(kNaN)));
}

TEST(Tolerance, DrawsBothLinesStrictly) {
  struct Case {
    double a, b;
    bool equal, nearly;
  };
  // Equality ends just short of 100 steps of 0x1p-52 at 1. The looser test scales with the
  // operands, so 1e8 tolerates a gap of 10 but not 11, yet 1e-9 and 2e-9 pass although one is
  // twice the other.
  const Case cases[] = {{1, 1 + 99 * 0x1p-52, true, true}, {1, 1 + 100 * 0x1p-52, false, true},
                        {1, 1.00000009, false, true},      {1, 1.00000011, false, false},
                        {1e8, 1e8 + 10, false, true},      {1e8, 1e8 + 11, false, false},
                        {1e-9, 2e-9, false, true},         {0, -0.0, true, true},
                        {kInf, kInf, true, true},          {kInf, -kInf, false, false},
                        {kInf, 1e308, false, false},       {kNaN, kNaN, false, false}};
  for (const auto& [a, b, equal, nearly] : cases) {
    SCOPED_TRACE(testing::Message() << a << " and " << b);
    EXPECT_EQ(isEqual(a, b), equal);
    // The complex checks swap the operands and put the difference once in the imaginary and once
    // in the real part, so both symmetry and both parts are covered.
    EXPECT_EQ(isEqual(std::complex(1.0, b), std::complex(1.0, a)), equal);
    EXPECT_EQ(nearlyEqual(a, b), nearly);
    EXPECT_EQ(nearlyEqual(std::complex(b, 1.0), std::complex(a, 1.0)), nearly);
  }
  EXPECT_FALSE(nearlyPositive(1e-6) || nearlyNegative(-1e-6));
  EXPECT_TRUE(nearlyPositive(1.1e-6) && nearlyNegative(-1.1e-6));
}

TEST(Narrowing, RaisesTheSizeErrorJustBeyondTheRange) {
  EXPECT_EQ(checkedSizeToInt(2147483647), kIntMax);
  EXPECT_EQ(checkedToUInt16(65535), 65535);
  EXPECT_THROW(checkedSizeToInt(2147483648), MessageError<VORLAN::legacy_two_part::p64bitsize>);
  // Converted without a check, 65536 would wrap to 0 and -1 to 65535.
  for (const int value : {65536, -1}) EXPECT_EQ(errorIdOf([&] { checkedToUInt16(value); }), "VORLAN:p64bitsize");
}

TEST(Narrowing, TruncateToIntSaturatesAndReportsThroughErrno) {
  struct Case {
    double value;
    int result, error;
  };
  // A value that neither the runtime nor the conversion gives, so that an errno left alone shows.
  constexpr int kLeftAlone = -1;
  // 2147483647.5 counts as out of range although cutting off its fraction would give kIntMax, so
  // only errno tells it from the exact maximum.
  const Case cases[] = {{-2.7, -2, kLeftAlone},          {2147483647.0, kIntMax, kLeftAlone},
                        {2147483647.5, kIntMax, ERANGE}, {-3e9, kIntMin, ERANGE},
                        {kNaN, kIntMax, EDOM},           {-2147483648.0, kIntMin, kLeftAlone}};
  for (const Case& c : cases) {
    errno = kLeftAlone;
    const int result = truncateToInt(c.value);
    // errno is compared first, because reporting a failed result could overwrite it.
    EXPECT_EQ(errno, c.error) << c.value;
    EXPECT_EQ(result, c.result) << c.value;
  }
}

TEST(Narrowing, SaturatingCastIsDefinedAtTheEndsOfEveryWidth) {
  EXPECT_EQ(saturatingCast<std::int8_t>(-128.9), -128);
  EXPECT_EQ(saturatingCast<std::uint8_t>(254.9), 254);
  EXPECT_EQ(saturatingCast<std::uint8_t>(-kInf), 0);
  EXPECT_EQ(saturatingCast<std::int32_t>(kNaN), 0);
  // The largest int64 has no exact double and rounds up to 0x1p63, so a range test against the
  // converted maximum must exclude that value. The lower end, -0x1p63, is exact and in range.
  EXPECT_EQ(saturatingCast<std::int64_t>(0x1p63), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(saturatingCast<std::int64_t>(-0x1p63), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(saturatingCast<std::uint64_t>(0x1p63), 1ULL << 63);
}

}  // namespace
}  // namespace gui_objects
