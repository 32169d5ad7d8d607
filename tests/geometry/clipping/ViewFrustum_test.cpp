/*
 * Checks where a frustum lies and what it cuts away. The tests read a constructed frustum back as
 * outward planes and by probing points, then clip segments and quads with it and move it by
 * matrices. The default one looks along +z from the origin and is as wide to each side as it is
 * deep: 5 at z = 5.
 */
#include "gui/geometry/clipping/ViewFrustum.hpp"

#include "gui/geometry/shapes/Matrix4x4d.hpp"
#include "tests/support/testing.hpp"

namespace gui_objects {
namespace {

/// Like the default frustum, whose right axis is -x.
ViewFrustum alongZ(const Point3d& offset, bool orthographic = false, bool depthUnbounded = false) {
  return {{}, {0, 0, 1}, {0, 1, 0}, offset, 1, 1, 1, 10, orthographic, depthUnbounded};
}

TEST(ViewFrustum, NeedsAVolume) {
  const auto make = [](Vector3d up, double halfWidth, double halfHeight, double nearDistance, double farDistance) {
    return ViewFrustum({}, {0, 0, 1}, up, halfWidth, halfHeight, nearDistance, farDistance, true, false);
  };
  // An up vector parallel to the direction leaves no right axis. Near must be positive even
  // without perspective, yet it may equal far.
  EXPECT_THROW(make({0, 0, 2}, 1, 1, 1, 2), InvalidFrustumException);
  EXPECT_THROW(make({0, 1, 0}, 0, 1, 1, 2), InvalidFrustumException);
  EXPECT_THROW(make({0, 1, 0}, 1, -1, 1, 2), InvalidFrustumException);
  EXPECT_THROW(make({0, 1, 0}, 1, 1, 0, 2), InvalidFrustumException);
  EXPECT_THROW(make({0, 1, 0}, 1, 1, 5, 4), InvalidFrustumException);
  EXPECT_TRUE(make({0, 1, 0}, 1, 1, 4, 4).isOrthographic());
}

TEST(ViewFrustum, ListsItsPlanesFacingOutward) {
  // Only the part of up that is perpendicular to the direction counts, here +y, so right is -x.
  // Near lies at z = 1 + 4 = 5. The offset 0.5 moves the centre to x = -0.5, which puts the left
  // plane at -0.5 + 2 = 1.5.
  const ViewFrustum box({0, 0, 1}, {0, 0, 3}, {0, 2, 5}, {0.5, 1, 0}, 2, 3, 4, 9, true, false);
  const Plane3d expected[] = {{{0, 0, -1}, -5},  {{0, 0, 1}, 10}, {{1, 0, 0}, 1.5},
                              {{-1, 0, 0}, 2.5}, {{0, 1, 0}, 4},  {{0, -1, 0}, 2}};
  const std::vector<Plane3d> planes = box.getPlanes();
  ASSERT_EQ(planes.size(), 6U);
  for (std::size_t i = 0; i < 6; ++i) EXPECT_NEARLY_EQ(planes[i], expected[i]) << i;

  // Without depth bounds, perspective keeps just the four sides, while an orthographic frustum
  // also keeps a plane through the eye, so z = 0 is inside.
  EXPECT_EQ(alongZ({}, false, true).getPlanes().size(), 4U);
  EXPECT_EQ(alongZ({}, true, true).getPlanes().size(), 5U);
  EXPECT_TRUE(alongZ({}, true, true).isPointInside({1, 1, 0}));
  EXPECT_FALSE(alongZ({}, true, true).isPointInside({0, 0, -0.1}));
}

TEST(ViewFrustum, WidensFromTheEyeThroughItsWindow) {
  // The offset shifts the window to x from -2 to 0 at distance 1, hence -10 to 0 at z = 5.
  const ViewFrustum shifted = alongZ({1, 0, 0});
  for (const Point3d p : {Point3d(-9.9, 4.9, 5), Point3d(-0.1, -4.9, 5), Point3d(-1, 0, 10)}) {
    EXPECT_TRUE(shifted.isPointInside(p)) << p;
  }
  for (const Point3d p : {Point3d(-10.1, 0, 5), Point3d(0.1, 0, 5), Point3d(-1, 5.1, 5), Point3d(-1, -5.1, 5),
                          Point3d(-0.5, 0, 0.9), Point3d(-1, 0, 11)}) {
    EXPECT_FALSE(shifted.isPointInside(p)) << p;
  }
  EXPECT_TRUE(ViewFrustum().isPointInside({1, 1, 1}));
}

TEST(ViewFrustum, ClipsSegments) {
  const ViewFrustum frustum;
  EXPECT_NEARLY_EQ(frustum.clipLineSegment({{0, 0, -5}, {0, 0, 20}}), LineSegment3d({0, 0, 1}, {0, 0, 10}));
  EXPECT_NEARLY_EQ(frustum.clipLineSegment({{9, 0, 5}, {1, 0, 5}}), LineSegment3d({5, 0, 5}, {1, 0, 5}));
  EXPECT_FALSE(frustum.clipLineSegment({{0, 0, -5}, {1, 0, -5}}).isValid());
  // This segment crosses the planes x = 5 and y = 5 but still misses: x + y is 11 along it and at
  // most 10 inside.
  EXPECT_FALSE(frustum.clipLineSegment({{11, 0, 5}, {0, 11, 5}}).isValid());
  EXPECT_THROW(frustum.clipLineSegment({{0, 0, 5}, {0, 0, 5}}), ZeroLengthException);
}

TEST(ViewFrustum, NarrowsTheWindowOfAQuad) {
  const ViewFrustum frustum;
  // Here x = 10u and y = -20 + 20v, so the bound of 5 at this depth means u <= 0.5 and v >= 0.75.
  // Results stay in the parameters of the full quad.
  const Quad3d half({0, -20, 5}, {10, 0, 0}, {0, 20, 0});
  const auto windowed = [&](Point2d u, Point2d v) { return Quad3d(half, u, v); };
  EXPECT_NEARLY_EQ(frustum.clipQuad(half), windowed({0, 0.5}, {0.75, 1}));
  EXPECT_NEARLY_EQ(frustum.clipQuad(windowed({0.25, 1}, {0, 0.8})), windowed({0.25, 0.5}, {0.75, 0.8}));
  EXPECT_TRUE(frustum.clipQuad(half).isValid());
  EXPECT_FALSE(frustum.clipQuad(windowed({0.6, 1}, {0, 1})).isValid());
  EXPECT_FALSE(frustum.clipQuad({{0, 0, 11}, {1, 0, 0}, {0, 1, 0}}).isValid());
}

TEST(ViewFrustum, TransformKeepsTheWindowOffsetInItsOwnAxes) {
  const ViewFrustum frustum = alongZ({0.5, -0.25, 0});
  EXPECT_FALSE(nearlyEqual(frustum, alongZ({})));
  EXPECT_NEARLY_EQ(transform(Matrix4x4d(), frustum), frustum);

  // Scaling by -2 reverses direction and up, but not their cross product, the right axis. The
  // offset along it must therefore change sign to keep the same volume.
  const Matrix4x4d mirroring =
      Matrix4x4d::createTranslation({1, 2, 3}) * Matrix4x4d::createRotation({1, 2, 3}, 1) * Matrix4x4d::createScale(-2);
  const std::vector<Plane3d> moved = frustum.transformBy(mirroring).getPlanes();
  const std::size_t counterpart[] = {0, 1, 3, 2, 4, 5};  // A mirror exchanges left and right.
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_NEARLY_EQ(moved[counterpart[i]], transform(mirroring, frustum.getPlanes()[i])) << i;
  }

  EXPECT_NEARLY_EQ(frustum.transformBy(Matrix4x4d::createFrustum(-1, 1, -1, 1, 1, 2)), ViewFrustum());
  EXPECT_THROW(frustum.transformBy(Matrix4x4d::createScale({0, 1, 1})), InvalidFrustumException);
}

}  // namespace
}  // namespace gui_objects
