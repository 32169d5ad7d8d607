/*
 * Checks an axis-aligned 3D box: the ways to build it, the difference between no box and a flat
 * one, containment, inflation and mapping by matrices. Most cases compare against one shared box
 * that spans 0 to 1, 0 to 2 and 0 to 3.
 */
#include "gui/geometry/shapes/BoundingVolume.hpp"

#include "gui/geometry/shapes/Matrix4x4d.hpp"
#include "tests/support/testing.hpp"

namespace gui_objects {
namespace {

// Opposite corners may be given in any mix of low and high coordinates.
const BoundingVolume kBox(Point3d(1, 0, 3), Point3d(0, 2, 0));

TEST(BoundingVolume, IsTheSameBoxHoweverItIsMade) {
  const Point3d points[] = {{0.5, 2, 1}, {0, 1, 3}, {1, 0, 0}};
  EXPECT_NEARLY_EQ(BoundingVolume(points, 3), kBox);
  EXPECT_NEARLY_EQ(BoundingVolume(kBox.getCenter(), 1, 2, 3), kBox);

  BoundingVolume grown(points, 0);
  // Zero points give no box, and growing must then start from the first one added, not from the
  // origin.
  EXPECT_FALSE(grown.isValid());
  for (const Point3d& p : points) grown += BoundingVolume(p, p);
  EXPECT_NEARLY_EQ(grown, kBox);
  EXPECT_THROW(BoundingVolume(Point3d(), 1, 1, -1), InvalidWidthException);
}

TEST(BoundingVolume, TellsNoBoxFromABoxAtTheOrigin) {
  BoundingVolume away(Point3d(5, 5, 5), Point3d(6, 6, 5));
  away += BoundingVolume();
  EXPECT_EQ(away.getXMin(), 5);
  // A box without thickness counts as empty, though it still has a position.
  EXPECT_TRUE(away.isEmpty());
  EXPECT_FALSE(kBox.isEmpty());
  EXPECT_FALSE(BoundingVolume().isInside(Point3d()));
  EXPECT_FALSE(nearlyEqual(BoundingVolume(), BoundingVolume(Point3d(), Point3d())));
}

TEST(BoundingVolume, HoldsItsCornersButNotStrictly) {
  // The order is part of the check: x changes fastest, then y, then z.
  const std::vector<Point4d> corners = kBox.getCorners();
  EXPECT_EQ(corners, (std::vector<Point4d>{{0, 0, 0, 1},
                                           {1, 0, 0, 1},
                                           {0, 2, 0, 1},
                                           {1, 2, 0, 1},
                                           {0, 0, 3, 1},
                                           {1, 0, 3, 1},
                                           {0, 2, 3, 1},
                                           {1, 2, 3, 1}}));
  for (const Point4d& q : corners) EXPECT_TRUE(kBox.isInside(q.project()) && !kBox.isStrictlyInside(q.project())) << q;
  EXPECT_TRUE(kBox.isStrictlyInside(kBox.getCenter()));
  EXPECT_FALSE(kBox.isInside({0.5, 1, kNaN}));
}

TEST(BoundingVolume, InflatesByAtLeastAMillionthOfItsPosition) {
  BoundingVolume box(Point3d(0, 1000, 7), Point3d(10, 1000.001, 7));
  // On x, 0.1 of the width 10 adds 1 at each end. On y that share would be negligible, so a
  // millionth of 1000, 0.001, is added instead. With no width at all, z stays flat.
  box.inflate(0.1, 1e-9, 0.5);
  EXPECT_NEARLY_EQ(box, BoundingVolume(Point3d(-1, 999.999, 7), Point3d(11, 1000.002, 7)));
}

TEST(BoundingVolume, MapsItsCorners) {
  // The scale applies first: x from 0 to 1 becomes 0 to -2, then 1 to -1, so the minimum and
  // maximum must be sorted anew.
  const Matrix4x4d m = Matrix4x4d::createTranslation({1, 1, 1}) * Matrix4x4d::createScale({-2, 1, 1});
  const BoundingVolume moved(Point3d(-1, 1, 1), Point3d(1, 3, 4));
  EXPECT_NEARLY_EQ(transform(m, kBox), moved);
  EXPECT_NEARLY_EQ(untransform(m, moved), kBox);
  EXPECT_FALSE(transform(m, BoundingVolume()).isValid());
  // The box reaches z = 0, where this projection gives w = 0.
  EXPECT_THROW(transform(Matrix4x4d::createFrustum(-1, 1, -1, 1, 1, 9), kBox), InvalidWException);
}

}  // namespace
}  // namespace gui_objects
