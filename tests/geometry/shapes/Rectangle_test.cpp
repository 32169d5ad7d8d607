/*
 * Checks integer and floating-point rectangles, and the insets that shrink or grow them. Four
 * given edges must be in order, whereas two corner points are sorted. Conversions and insets throw
 * when the result would cross or leave the int range. Edges belong to the rectangle, so one
 * without width still contains points.
 */
#include "gui/geometry/shapes/Rectangle.hpp"

#include "gui/geometry/shapes/Inset2d.hpp"
#include "tests/support/testing.hpp"

namespace gui_objects {
namespace {

TEST(Rectangle, RefusesCrossedEdgesButSortsCorners) {
  EXPECT_THROW(Rectangle2d(3, 0, 2, 1), RectangleCrossedPointsException);
  EXPECT_THROW(Rectangle2i(zqrect{5, 0, 4, 1}), RectangleCrossedPointsException);
  EXPECT_EQ(Rectangle2d(Point2d(3, 0), Point2d(2, 1)), Rectangle2d(2, 0, 3, 1));

  // A negative width passes this constructor unchecked. Conversion then throws, while a union
  // ignores the crossed rectangle.
  const Rectangle2i crossed(Point2i(5, 5), -1, 1);
  EXPECT_THROW(crossed.asRectangle2d(), RectangleCrossedPointsException);
  EXPECT_EQ(unionRect(crossed, crossed), Rectangle2i());
  EXPECT_EQ(unionRect(Rectangle2d(0, 2, 1, 3), Rectangle2d(4, 1, 5, 2)), Rectangle2d(0, 1, 5, 3));
}

TEST(Rectangle, KeepsTheFieldOrderOfEachLegacyRecord) {
  const zqrect legacy = Rectangle2i(1, 2, 3, 4);
  EXPECT_EQ(std::tuple(legacy.top, legacy.left, legacy.bottom, legacy.right), std::tuple(2, 1, 4, 3));
  EXPECT_EQ(Rectangle2i(legacy), Rectangle2i(1, 2, 3, 4));
  // The bitwise cast works only while both types store their four ints in the same order, top
  // before left.
  EXPECT_EQ(std::bit_cast<Rectangle2i>(legacy), Rectangle2i(1, 2, 3, 4));
  EXPECT_EQ(Rectangle2d(Real_rect(Rectangle2d(1, 2, 3, 4))), Rectangle2d(Real_rect{1, 2, 3, 4}));
}

TEST(Rectangle, CountsItsEdgesAsInsideAndOnlyAPointAsEmpty) {
  EXPECT_TRUE(Rectangle2d(1, 0, 1, 3).isInside({1, 3}));
  EXPECT_FALSE(Rectangle2d(1, 0, 1, 3).isInside({1, 3.1}));
  EXPECT_FALSE(Rectangle2d(1, 0, 1, 3).isEmpty());
  EXPECT_TRUE(Rectangle2d(1, 2, 1, 2).isEmpty());
}

TEST(Rectangle, BecomesIntegerByEnclosingOrRounding) {
  EXPECT_EQ(Rectangle2d(0.5, -1.5, 2.4, -0.2).asRectangle2i(), Rectangle2i(0, -2, 3, 0));
  // 2^-51 is the spacing of doubles just above 2, so an edge one step away from 3 snaps to 3. Two
  // steps away, the rectangle grows to enclose it.
  EXPECT_EQ(Rectangle2d(3 - 0x1p-51, 0, 3 + 0x1p-51, 0).asRectangle2i(), Rectangle2i(3, 0, 3, 0));
  EXPECT_EQ(Rectangle2d(3 - 0x1p-50, 0, 3 + 0x1p-50, 0).asRectangle2i(), Rectangle2i(2, 0, 4, 0));
  // Both x edges round to 1, so the right one is pushed out to 2 to keep some width.
  EXPECT_EQ(Rectangle2d(1.2, 0, 1.4, 2.5).asNearestRectangle2i(), Rectangle2i(1, 0, 2, 3));
  EXPECT_EQ(Rectangle2d(1.2, 0, 1.4, 2.5).asNearestRectangle2iWithZeroSizeAllowed(), Rectangle2i(1, 0, 1, 3));
  for (const double edge : {3e9, kInf, kNaN}) {
    EXPECT_THROW(Rectangle2d(0, 0, edge, 1).asRectangle2i(), RectangleOutOfRangeException) << edge;
  }
  // Widening the empty rounded width would need kIntMax + 1.
  EXPECT_THROW(Rectangle2d(kIntMax, 0, kIntMax, 1).asNearestRectangle2i(), RectangleOutOfRangeException);
}

TEST(Rectangle, StaysAsItWasWhenAnInsetFails) {
  Rectangle2i r(0, 0, 6, 5);
  EXPECT_THROW(r.inset({1, 3}), RectangleCrossedPointsException);
  EXPECT_THROW(r.outset({kIntMin, 0}), RectangleCrossedPointsException);
  EXPECT_THROW(r.outset({1, kIntMax}), RectangleOutOfRangeException);
  r.inset({3, -1});
  // Holds only if the three failed calls left r at (0, 0, 6, 5): the inset gives (3, -1, 3, 6),
  // and zero width is allowed.
  EXPECT_EQ(r - Vector2i(1, 2), Rectangle2i(2, -3, 2, 4));
}

TEST(Rectangle, FindsItsCentreAtTheEndsOfTheIntegerRange) {
  // The exact centre is (2.5, -2.5), and halves are cut toward zero.
  EXPECT_EQ(Rectangle2i(1, -4, 4, -1).getCenter(), Point2i(2, -2));
  EXPECT_EQ(Rectangle2i(kIntMax - 2, kIntMin, kIntMax, kIntMin + 2).getCenter(), Point2i(kIntMax - 1, kIntMin + 1));
  EXPECT_EQ(Rectangle2i(kIntMin, 0, kIntMax, 0).getWidth(), -1);
}

TEST(Rectangle, ComparesItsSizeAsWellAsItsEdges) {
  const Rectangle2d far(1e9, 0, 1e9 + 1, 1);
  // At 1e9 an edge difference of 1 is lost in the relative tolerance; the widths 1 and 2 tell the
  // two apart.
  EXPECT_FALSE(nearlyEqual(far, Rectangle2d(1e9, 0, 1e9 + 2, 1)));
  EXPECT_TRUE(nearlyEqual(far, far + Vector2d(1, 0)));
  EXPECT_FALSE(isEqual(far, far + Vector2d(1, 0)));
}

TEST(Inset, ShrinksAndGrowsEachSideByItsOwnMargin) {
  const Inset2d margins(1, 2, 3, 4);
  EXPECT_EQ(margins.apply({0, 0, 10, 20}), Rectangle2d(1, 2, 7, 16));
  EXPECT_EQ(margins.unapply({1, 2, 7, 16}), Rectangle2d(0, 0, 10, 20));
  EXPECT_THROW(margins.apply({0, 0, 10, 5}), InvalidInsetException);
  // The left and top margins go first, and top stops at the far edge, 1. The opposite sides then
  // shrink no further than that.
  EXPECT_EQ(margins.applyWithClip({0, 0, 1.5, 1}), Rectangle2d(1, 1, 1, 1));
  EXPECT_EQ(margins.max({2, 1, 5, 0}), Inset2d(2, 2, 5, 4));
  EXPECT_EQ(interpolate(0.5, margins, Inset2d(3, 0, 3, 8)), Inset2d(2, 1, 3, 6));
}

TEST(Inset, NeverBecomesNegative) {
  EXPECT_THROW(Inset2d(0, 0, 0, -1), InvalidInsetException);
  EXPECT_THROW(interpolate(2, Inset2d(1, 1, 1, 1), Inset2d()), InvalidInsetException);
  // The factor itself is refused, although -1 times a zero margin would still be zero.
  EXPECT_THROW(Inset2d().scaleby(1, -1), InvalidInsetException);
  EXPECT_THROW(Inset2d(0.5, 0, 0.5, 0).renormalize(1, 1), InvalidInsetException);

  Inset2d fractions(0.25, 0.75, 0.25, 0);
  fractions.renormalize(100, 10);
  // The horizontal margins take half of the total, so 100 remaining units mean a total of 200 and
  // margins of 50. Vertically 10 is a quarter of 40, and 0.75 * 40 = 30.
  EXPECT_EQ(fractions, Inset2d(50, 30, 50, 0));
}

}  // namespace
}  // namespace gui_objects
