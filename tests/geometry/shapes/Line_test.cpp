/*
 * Checks lines in two and three dimensions, and planes, from construction to distances,
 * projections and intersections. A line keeps its direction at the given length, so parameters and
 * offsets count in direction lengths while distances stay in plain units. A plane is brought to a
 * unit normal when it is made. Degenerate input and nearly parallel pairs must throw.
 */
#include "gui/geometry/shapes/Line.hpp"

#include "gui/geometry/shapes/Matrix4x4d.hpp"
#include "gui/geometry/shapes/Plane3d.hpp"
#include "tests/support/testing.hpp"

namespace gui_objects {
namespace {

TEST(Line, MeasuresInTangentLengths) {
  Line2d line(Point2d(1, 1), Point2d(3, 1));
  EXPECT_EQ(line.evaluate(0.5), Point2d(2, 1));
  EXPECT_EQ(line.distance({2, 4}), 3);
  EXPECT_EQ(line.nearestPointOnLine({5, 7}), Point2d(5, 1));
  // The direction is (2, 0), so an offset of 1 moves the line by the perpendicular (0, 2), from y
  // = 1 to y = 3.
  EXPECT_EQ(line.offset(1.0).getPoint(), Point2d(1, 3));
  line.normalize();
  EXPECT_EQ(line.evaluate(1), Point2d(2, 1));
}

TEST(Line, NeedsADirectionButWorksAtNanometreScale) {
  EXPECT_THROW(Line2d(Point2d(1, 1), Point2d(1, 1)), ZeroLengthException);
  EXPECT_THROW(LineSegment3d().asLine3d(), ZeroLengthException);
  EXPECT_THROW(LineSegment3d().getDirection(), ZeroLengthException);
  EXPECT_DOUBLE_EQ(Line3d(Point3d(), Vector3d(1e-9, 0, 0)).distance({0, 2e-9, 0}), 2e-9);
}

TEST(Line, DistanceIsANumberForAllFiniteInput) {
  const Line3d line(Point3d(0.1, 0.2, 0.3), Vector3d(0.7, 1.1, 1.3));
  // Rounding can turn a difference of squares slightly negative here. Its root would be NaN, and
  // EXPECT_NEAR fails on NaN.
  for (int i = 0; i < 100; ++i) EXPECT_NEAR(line.distance(line.evaluate(i * 0.37)), 0, 1e-5) << i;

  EXPECT_DOUBLE_EQ(Line2d(Point2d(), Vector2d(1, 0)).distance({3e200, 4e200}), 4e200);
  EXPECT_DOUBLE_EQ(Line2d(Point2d(), Vector2d(1e200, 0)).distance({3e-100, 4e-100}), 4e-100);
  // The x coordinates differ by 2e308, which overflows a double to infinity.
  EXPECT_NEAR(Line2d(Point2d(-1e308, 0), Point2d(1e308, 0)).distance({1e308, 1e308}), 1e308, 1e294);
}

TEST(Line, IntersectsUnlessNearlyParallel) {
  const Line2d axis(Point2d(), Vector2d(2, 0));
  EXPECT_NEARLY_EQ(axis.intersect({Point2d(0, -1), Vector2d(1, 0.002)}), Point2d(500, 0));
  EXPECT_THROW(axis.intersect({Point2d(0, -1), Vector2d(1, 0.0005)}), ParallelException);
}

TEST(Plane, IsNormalizedHoweverItIsMade) {
  // The first entry divides its normal and its offset 4 by the length 2. The last flips to offset
  // 1 and then moves by 1.
  const Plane3d planes[] = {{Vector3d(0, 0, 2), 4},
                            {Point3d(7, 8, 2), Vector3d(0, 0, 8)},
                            {Point3d(0, 0, 2), Point3d(4, 0, 2), Point3d(0, 4, 2)},
                            Plane3d(Vector3d(0, 0, -1), -1).negate().offset(1)};
  for (const Plane3d& plane : planes) {
    EXPECT_EQ(plane.getNormal(), Vector3d(0, 0, 1));
    EXPECT_EQ(plane.getOffset(), 2);
  }
  EXPECT_THROW(Plane3d(Vector3d(), 1), ZeroLengthException);
  EXPECT_THROW(Plane3d(Point3d(), Point3d(1, 1, 1), Point3d(2, 2, 2)), ZeroLengthException);
}

TEST(Plane, MeasuresProjectsAndIntersects) {
  const Plane3d plane(Vector3d(0, 0, 1), 2);
  EXPECT_EQ(plane.distance({0, 0, -1}), -3);
  EXPECT_EQ(plane.evaluate({0, 0, 5, 2}), 1);
  EXPECT_EQ(plane.nearestPointOnPlane({1, 2, 9}), Point3d(1, 2, 2));
  EXPECT_EQ(plane.intersect({Point3d(0, 0, 1), Vector3d(4, 0, 4)}), Point3d(1, 0, 2));
  EXPECT_THROW(plane.intersect({Point3d(0, 0, 2), Vector3d(1, 0, 0)}), ParallelException);
}

TEST(Plane, TransformsWithItsPoints) {
  const Matrix4x4d m =
      Matrix4x4d::createTranslation({1, 2, 3}) * Matrix4x4d::createXRotation(1) * Matrix4x4d::createScale({1, 2, 5});
  const auto moved = [&](const Point3d& p) { return transform(m, p).project(); };
  const Point3d a(1, 0, 0), b(0, 2, 0), c(0, 0, 3);
  // The scale is uneven, so a normal can't be moved like a direction. The determinant 10 is
  // positive, which keeps both normals on the same side.
  EXPECT_NEARLY_EQ(transform(m, Plane3d(a, b, c)), Plane3d(moved(a), moved(b), moved(c)));
}

}  // namespace
}  // namespace gui_objects
