/*
 * Checks points and vectors of float, double and int, together with homogeneous points and their
 * clipping codes. Conversions to narrower integers are range-checked and throw, while plain
 * integer arithmetic wraps. Lengths are computed in floating point and so don't wrap. The cases
 * sit mostly at the edges: NaN, the ends of the int range, w at or below zero, and vectors too
 * long or too short to normalize.
 */
#include "gui/geometry/shapes/Point.hpp"

#include "gui/geometry/shapes/Plane3d.hpp"
#include "tests/support/testing.hpp"

namespace gui_objects {
namespace {

static_assert(sizeof(Point3f) == 3 * sizeof(float) && std::is_trivially_copyable_v<Point3f>);
static_assert(sizeof(Vector3d) == 3 * sizeof(double) && std::is_standard_layout_v<Vector3d>);
static_assert(Point3d(4, 6, 8) - Point3d(1, 2, 3) == Vector3d(3, 4, 5));

TEST(Point, LetsNaNLoseEveryComparison) {
  EXPECT_NE(Point2d(1, kNaN), Point2d(1, kNaN));
  EXPECT_FALSE(Point2d(1, kNaN) < Point2d(1, 2));
  // NaN is neither less nor greater than 0, so the order falls through to y, where 1 < 2.
  EXPECT_TRUE(Point2d(kNaN, 1) < Point2d(0, 2));
  EXPECT_FALSE(Point3d(1, 2, 0) < Point3d(1, 1, 9));
  // When a comparison with NaN fails, the first argument's coordinate is kept, so the result
  // depends on the argument order.
  EXPECT_TRUE(isNaN(max_point(Point2d(kNaN, 0), Point2d(1, 1)).getX()));
  EXPECT_EQ(min_point(Point2d(1, 1), Point2d(kNaN, 0)), Point2d(1, 0));
}

TEST(Point, InterpolatesFloatsFromTheirSinglePrecisionDifference) {
  EXPECT_EQ(interpolate(2, Point2d(0, 0), Point2d(2, 4)), Point2d(4, 8));
  EXPECT_EQ(interpolate(0.5, Point4d(0, 0, 0, 1), Point4d(2, 4, 6, 3)), Point4d(1, 2, 3, 2));
  // Near 1e8 floats are 8 apart, so 1 - 1e8 rounds to -1e8 and the end point comes out as 0
  // instead of 1.
  EXPECT_EQ(interpolate(1, Point2f(1e8F, 0), Point2f(1, 0)), Point2f(0, 0));
}

TEST(Point, BecomesIntegerOnlyWithinRange) {
  // Fractions are cut off toward zero before they matter, so values less than one beyond either
  // int limit still fit.
  EXPECT_EQ(Point2d(2147483647.9, -2147483648.9).asPoint2i(), Point2i(kIntMax, kIntMin));
  EXPECT_EQ(Point2f(-2.7F, 2.7F).asPoint2i(), Point2i(-2, 2));
  for (const double y : {2147483648.0, -2147483649.0, kNaN}) {
    EXPECT_THROW(Point2d(0, y).asPoint2i(), IntOverflowException) << y;
  }
  EXPECT_THROW(Point2f(-2147483648.0F, 0).asPoint2i(), IntOverflowException);
}

TEST(Point, SwapsItsCoordinatesInTheLegacyRecord) {
  const zqpoint legacy = Point2i(32767, -32768);
  EXPECT_EQ(legacy.h, 32767);
  EXPECT_EQ(legacy.v, -32768);
  EXPECT_EQ(Point2i(legacy), Point2i(32767, -32768));
  EXPECT_THROW(static_cast<void>(zqpoint(Point2i(0, 32768))), ShortOverflowException);
}

TEST(Point, IntegerArithmeticWrapsButLengthsDoNot) {
  EXPECT_EQ(Point2i(kIntMax, kIntMin) + Vector2i(1, -1), Point2i(kIntMin, kIntMax));
  EXPECT_EQ(Vector2i(1, kIntMin).perpDot(), Vector2i(kIntMin, 1));
  // Each square is 2^62, a multiple of 2^32, and wraps to 0.
  EXPECT_EQ(Vector2i(kIntMin, kIntMin).lengthSquared(), 0);
  // 65536 * 65536 wraps to 0, which leaves 0 - 1 * 2.
  EXPECT_EQ(Vector2i(65536, 1).cross({2, 65536}), -2);
  EXPECT_EQ(Vector2i(300000, 400000).length(), 500000);
  EXPECT_EQ(Point2i(kIntMin, 0).distance({kIntMax, 0}), 4294967295.0);
}

TEST(Point4d, ProjectsOnlyInFrontOfTheEye) {
  double inverseW = 0;
  EXPECT_EQ(Point4d(2, 4, 6, 2).project(&inverseW), Point3d(1, 2, 3));
  EXPECT_EQ(inverseW, 0.5);
  EXPECT_THROW(Point4d(Vector3d(1, 1, 1)).project(), InvalidWException);
  EXPECT_THROW(Point4d(1, 1, 1, -1).project(), InvalidWException);
}

TEST(Point4d, HasOneOutcodeBitForEachPlane) {
  EXPECT_EQ(Point4d(1, -1, 1, 1).calculateOutcodes(nullptr), 0);
  // Two bits serve each axis, the lower for below -w and the higher for above w. Values equal to w
  // or -w count as inside.
  EXPECT_EQ(Point4d(2, -2, 2, 1).calculateOutcodes(nullptr), 2 | 4 | 32);
  EXPECT_EQ(Point4d(-2, 2, -5, 1).calculateOutcodes(nullptr), 1 | 8 | 16);
  EXPECT_EQ(Point4d(0, 0, 0, -1).calculateOutcodes(nullptr), 63);

  const Plane3d touching(Vector3d(1, 0, 0), 0);
  const Plane3d clear(Vector3d(1, 0, 0), -1);
  const Plane3d* const planes[] = {&clear, &touching, nullptr, nullptr, nullptr, &touching};
  // Plane i owns bit 64 << i, so entries 1 and 5 give 128 and 2048. Touching a plane sets its bit,
  // and null entries are skipped.
  EXPECT_EQ(Point4d().calculateOutcodes(planes), 128 | 2048);

  EXPECT_EQ(Point4d::outCodeForPlane(15), 0x8000);
  for (const std::size_t k : {16, 32, 64, 1000}) {
    EXPECT_EQ(errorIdOf([&] { Point4d::outCodeForPlane(k); }), "VORLAN:p64bitsize") << k;
  }
}

TEST(Vector, NormalizesInThreeWays) {
  Vector3d huge(1e300, 1e300, 0);
  EXPECT_EQ(huge.length(), kInf);
  EXPECT_DOUBLE_EQ(Vector2d(3e300, 4e300).length(), 5e300);
  huge.normalize_carefully();
  EXPECT_NEARLY_EQ(huge, Vector3d(std::sqrt(0.5), std::sqrt(0.5), 0));

  Vector3d zero;
  EXPECT_THROW(zero.normalize(), ZeroLengthException);
  EXPECT_THROW(zero.normalize_carefully(), ZeroLengthException);
  zero.normalize_noexception();
  EXPECT_EQ(zero, Vector3d());

  Vector3d nearlyUnit(1 + 1e-9, 0, 0);
  nearlyUnit.normalize_noexception();
  // A length this close to 1 is left untouched, bit for bit.
  EXPECT_EQ(nearlyUnit.getX(), 1 + 1e-9);
}

TEST(Vector, FollowsTheRightHandRule) {
  EXPECT_EQ(Vector3d(1, 2, 3).cross({4, 5, 6}), Vector3d(-3, 6, -3));
  EXPECT_EQ(Vector2d(1, 0).cross({0, 1}), 1);
  // The receiver is the axis of the mirror: the part of (1, 1) along it stays and the rest flips.
  EXPECT_EQ(Vector2d(5, 0).reflect({1, 1}), Vector2d(1, -1));
  EXPECT_THROW(Vector3d().reflect({1, 1, 1}), ZeroLengthException);

  const Point3d a(1, 2, 3), b(4, 0, 1), c(-2, 5, 7);
  // Only the sum around a closed loop has a meaning: the normal with twice the triangle's area as
  // its length.
  EXPECT_EQ(newell_area(a, b) + newell_area(b, c) + newell_area(c, a), (b - a).cross(c - a));
}

}  // namespace
}  // namespace gui_objects
