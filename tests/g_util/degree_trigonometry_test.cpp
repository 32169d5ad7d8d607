/*
 * Checks degree-based sine and cosine against a wider reference, along with the reduction of an
 * angle to a code and a small rest. The reduction is tested by itself first; the functions are
 * then swept over whole degrees and tried on signed zeros, a huge angle and values that are not
 * finite. The ByQuadrant variants are held to a looser bound than sind and cosd.
 */
#include "gui/g_util/degree_trigonometry.hpp"

#include <cmath>
#include <numbers>

#include <gmock/gmock.h>

#include "tests/support/testing.hpp"

namespace gui_objects::camera_utils {
namespace {

/// Rounded once. Wide numbers miss the zeros by less than 1e-17, so those are set.
double referenceSine(long double degrees) {
  return std::fmod(degrees, 180) == 0 ? 0
                                      : static_cast<double>(std::sin(degrees * std::numbers::pi_v<long double> / 180));
}

TEST(DegreeTrigonometry, ReducesExactlyToQuartersAndMultiplesOf15) {
  struct Case {
    double degrees;
    int code;
    double rest;
  };
  // After whole turns are removed, a multiple of 15 gets the code 100 plus its multiple: -540
  // becomes -180, which is -12 times 15, hence 88. Other angles get the number of the nearest
  // quarter turn and the signed rest, so 135.5 is 2 quarters less 44.5. NaN gets code 0.
  const Case cases[] = {{370, 0, 10},     {100, 1, 10},  {-170, -2, 10},    {-100, -1, -10}, {135.5, 2, -44.5},
                        {-540, 88, -180}, {15, 101, 15}, {-0.0, 100, -0.0}, {kNaN, 0, kNaN}};
  for (const Case& c : cases) {
    double pair[2];
    EXPECT_EQ(reduceDegrees(c.degrees, pair), c.code) << c.degrees;
    EXPECT_THAT(pair, testing::ElementsAre(testing::NanSensitiveDoubleEq(c.rest * 0.017453292519943295),
                                           testing::NanSensitiveDoubleEq(c.rest * 2.9486522708701687e-19)))
        << c.degrees;
  }
}

TEST(DegreeTrigonometry, IsCorrectlyRoundedAtMultiplesOf15AndCloseBetween) {
  for (int degrees = -400; degrees <= 400; ++degrees) {
    const double sine = referenceSine(degrees);
    // Uses cos(d) = sin(90 - d), where the whole-degree subtraction is exact and adds no error.
    const double cosine = referenceSine(90 - degrees);
    // A tolerance of zero demands the exact double at multiples of 15; elsewhere one spacing of
    // the result is allowed.
    const double spacings = degrees % 15 == 0 ? 0 : 1;
    EXPECT_NEAR(sind(degrees), sine, spacings * eps(sine)) << degrees;
    EXPECT_NEAR(cosd(degrees), cosine, spacings * eps(cosine)) << degrees;
    EXPECT_NEAR(sindByQuadrant(degrees), sine, degrees % 90 == 0 ? 0 : 3e-16) << degrees;
    EXPECT_NEAR(cosdByQuadrant(degrees), cosine, degrees % 90 == 0 ? 0 : 3e-16) << degrees;
  }
}

TEST(DegreeTrigonometry, KeepsTheSignOfZeroAndTakesAnyDouble) {
  for (const double degrees : {0.0, 180.0}) {
    EXPECT_FALSE(std::signbit(sind(degrees)));
    EXPECT_TRUE(std::signbit(sind(-degrees)));
  }
  // 1e22 is exactly a double and leaves 280 after whole turns of 360, so a reduction that rounds
  // would show here.
  EXPECT_EQ(sind(1e22), sind(280));
  for (const double degrees : {kNaN, kInf}) {
    for (const auto function : {sind, cosd, sindByQuadrant, cosdByQuadrant}) EXPECT_TRUE(isNaN(function(degrees)));
  }
}

}  // namespace
}  // namespace gui_objects::camera_utils
