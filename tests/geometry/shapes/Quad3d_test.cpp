/*
 * Checks a rectangle in space given by an origin, two perpendicular edges and a window of u and v
 * ranges. Bad edges or ranges throw at construction, whereas a transform that spoils the rectangle
 * returns an invalid quad for the caller to test.
 */
#include "gui/geometry/shapes/Quad3d.hpp"

#include "gui/geometry/shapes/Matrix4x4d.hpp"
#include "tests/support/testing.hpp"

namespace gui_objects {
namespace {

Quad3d windowedQuad() { return {{1, 2, 3}, {2, 0, 0}, {0, 4, 0}, {0.25, 0.75}, {0.5, 1}}; }

TEST(Quad3d, NeedsOrthogonalEdgesAndAscendingRanges) {
  EXPECT_TRUE(Quad3d({}, {1, 0, 0}, {1e-8, 1, 0}).isValid());
  EXPECT_THROW(Quad3d({}, {1, 0, 0}, {0.1, 1, 0}), InvalidQuadException);
  EXPECT_THROW(Quad3d({}, {1, 0, 0}, {0, 1, 0}, {0, 1}, {1, 0}), InvalidQuadException);

  // This constructor accepts a u range running from 1 down to 0; the error surfaces on use, even
  // when only the v range is asked for.
  const Quad3d crossed(windowedQuad(), Point2d(1, 0), Point2d(0, 1));
  EXPECT_THROW(crossed.getVRange(), RectangleCrossedPointsException);
  EXPECT_THROW(transform(Matrix4x4d(), crossed), RectangleCrossedPointsException);
}

TEST(Quad3d, ReparameterizesToItsWindow) {
  Quad3d whole;
  whole = windowedQuad().reparameterize();
  EXPECT_TRUE(whole.isValid());
  // The window starts at u = 0.25 and v = 0.5, so the origin moves by 0.25 * 2 and 0.5 * 4.
  EXPECT_EQ(whole.getRawOrigin(), Point3d(1.5, 4, 3));
  EXPECT_EQ(whole.evaluate(1, 1), windowedQuad().evaluate(0.75, 1));
  EXPECT_EQ(whole.getUVBounds().getBounds(), Rectangle2d(0, 0, 1, 1));
  EXPECT_FALSE(nearlyEqual(whole, windowedQuad()));
}

TEST(Quad3d, TransformsToAValidQuadOnlyIfItStaysARectangleInView) {
  const Quad3d moved = transform(Matrix4x4d::createScale({2, 3, -1}), windowedQuad());
  EXPECT_NEARLY_EQ(moved, Quad3d({2, 6, -3}, {4, 0, 0}, {0, 12, 0}, {0.25, 0.75}, {0.5, 1}));
  EXPECT_TRUE(transform(Matrix4x4d(), Quad3d()).isValid());

  // The rotation acts first, so the uneven stretch hits slanted edges and they lose their right
  // angle.
  const Matrix4x4d shear = Matrix4x4d::createScale({2, 1, 1}) * Matrix4x4d::createZRotation(0.5);
  EXPECT_FALSE(transform(shear, windowedQuad()).isValid());
  EXPECT_FALSE(transform(Matrix4x4d::createFrustum(-1, 1, -1, 1, 1, 10), windowedQuad()).isValid());
}

}  // namespace
}  // namespace gui_objects
