/*
 * Checks a 2D box that starts empty and grows by points and boxes, and the function that widens
 * such a box to whole grid cells, coarsening the cells when there are too many.
 */
#include "gui/geometry/shapes/AABB2d.hpp"

#include "gui/geometry/shapes/GriddedBounds.hpp"
#include "tests/support/testing.hpp"

namespace gui_objects {
namespace {

AABB2d box(double xMin, double yMin, double xMax, double yMax) { return AABB2d(Rectangle2d(xMin, yMin, xMax, yMax)); }

TEST(AABB2d, HasNoPlaceUntilItGrows) {
  AABB2d grown;
  EXPECT_THROW(grown.getXMin(), InvalidAxisAlignedBoundingBoxException);
  EXPECT_FALSE(grown.contains({0, 0}));
  EXPECT_EQ(grown.getWidth(), 0);
  EXPECT_TRUE(nearlyEqual(grown, AABB2d()));
  // An empty box is not the same as a box of zero size at the origin.
  EXPECT_FALSE(nearlyEqual(grown, box(0, 0, 0, 0)));

  grown += Point2d(2, 3);
  grown += AABB2d();
  EXPECT_EQ(grown.getBounds(), Rectangle2d(2, 3, 2, 3));
  grown += box(1, 4, 1.5, 5);
  // Upper means larger y.
  EXPECT_EQ(grown.getUpperLeft(), Point2d(1, 5));
  EXPECT_EQ(grown.getLowerRight(), Point2d(2, 3));
  EXPECT_TRUE(grown.contains({1, 3}));
}

TEST(GriddedBounds, WidensToCellsAndCoarsensEachAxisUntilItFits) {
  // 0.45 * 10 = 4.5 widens to cell 5, which moves the upper bound to 0.5.
  const GriddedBounds fine = expand_bounds_to_grid(box(0.1, 0.1, 0.9, 0.45), 10, 10, 100, 100);
  EXPECT_EQ(fine.getGrid(), Rectangle2i(1, 1, 9, 5));
  EXPECT_NEARLY_EQ(fine.getBounds().getBounds(), Rectangle2d(0.1, 0.1, 0.9, 0.5));

  // On x, 1001 cells exceed the limit of 250, so 4 are merged into one and 1001 / 4 counts as 250.
  // The 10 cells on y fit and keep stride 1.
  const GriddedBounds coarse = expand_bounds_to_grid(box(0, 0, 1, 1), 1001, 10, 250, 256);
  EXPECT_EQ(coarse.getGrid(), Rectangle2i(0, 0, 250, 10));
  EXPECT_EQ(coarse.getXStride(), 4U);
  EXPECT_EQ(coarse.getYStride(), 1U);
}

TEST(GriddedBounds, GivesNoCellsWhereNoGridFits) {
  EXPECT_EQ(expand_bounds_to_grid(AABB2d(), 10, 10, 100, 100).getXStride(), 0U);
  const GriddedBounds unscaled = expand_bounds_to_grid(box(0.5, 0.5, 1, 1), 10, 0, 100, 100);
  EXPECT_EQ(unscaled.getGrid(), Rectangle2i());
  EXPECT_EQ(unscaled.getBounds().getXMin(), 0.5);

  // Both ends fit a 32-bit int, but the width of 4e9 does not, so x alone loses its cells and
  // bounds. An end that does not fit itself, such as 1e10, throws.
  const GriddedBounds tooWide = expand_bounds_to_grid(box(-2e9, 0, 2e9, 1), 1, 2, 100, 100);
  EXPECT_EQ(tooWide.getGrid(), Rectangle2i(0, 0, 0, 2));
  EXPECT_TRUE(isNaN(tooWide.getBounds().getXMax()));
  EXPECT_THROW(expand_bounds_to_grid(box(0, 0, 1e10, 1), 1, 1, 100, 100), RectangleOutOfRangeException);
}

}  // namespace
}  // namespace gui_objects
