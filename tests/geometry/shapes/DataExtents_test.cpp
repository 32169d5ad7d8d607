/*
 * Checks data ranges that also remember the values nearest zero on either side, and the
 * constraints that use them. Ranges are built value by value, merged, or given outright;
 * constraints keep an axis from crossing zero, which a logarithmic axis needs, and cut segments to
 * their limits.
 */
#include "gui/geometry/shapes/DataExtents.hpp"

#include "gui/geometry/shapes/DataConstraints.hpp"
#include "gui/geometry/shapes/Point.hpp"
#include "tests/support/testing.hpp"

namespace gui_objects {
namespace {

DataExtents extentsOf(auto first, auto last) {
  DataExtents extents;
  for (; first != last; ++first) extents.accumulate(*first);
  return extents;
}

DataConstraints limitedTo(double min, double max, bool allowZeroCrossing = true) {
  DataConstraints constraints(allowZeroCrossing);
  constraints.setConstraint(min, max);
  return constraints;
}

TEST(DataExtents, DependNeitherOnOrderNorOnGrouping) {
  // Must start sorted, or next_permutation would skip orders; all 720 are visited. The infinity is
  // ignored, and 0 lies within the range without becoming a nearest value.
  std::array values{-kInf, -5.0, -1.0, 0.0, 2.0, 3.0};
  do {
    for (auto middle = values.begin(); middle != values.end(); ++middle) {
      ASSERT_PRED2(NearlyEqual(), extentsOf(values.begin(), middle) + extentsOf(middle, values.end()),
                   DataExtents(-5, -1, 2, 3));
    }
  } while (std::next_permutation(values.begin(), values.end()));
}

TEST(DataExtents, CountZeroAsNeitherSign) {
  // Given two ends only, they are taken as the sole known values, so the smallest positive one
  // here is 10.
  EXPECT_NEARLY_EQ(DataExtents(0, 10), DataExtents(0, kNaN, 10, 10));
  EXPECT_NEARLY_EQ(DataExtents(-5, 0), DataExtents(-5, -5, kNaN, 0));
  EXPECT_NEARLY_EQ(DataExtents(-5, -2), DataExtents(-5, -2, kNaN, -2));
  EXPECT_TRUE(isNaN(DataExtents(-5, 0).getMinPositive()) && signBitSet(DataExtents().getMaxNegative()));
  // Touching zero from one side counts as crossing, but a range of zero alone does not.
  EXPECT_TRUE(DataExtents(0, 1).crossesZero());
  EXPECT_FALSE(DataExtents(0, 0).crossesZero());
  EXPECT_FALSE(isEqual(DataExtents(0, 0), DataExtents()));
  EXPECT_FALSE(nearlyEqual(DataExtents(-1, -0.5, 0.5, 1), DataExtents(-1, -0.5, 0.6, 1)));
}

TEST(DataExtents, RefuseValuesThatContradictEachOther) {
  // The inner values must agree with the ends. A minimum of -1 needs a largest negative value of
  // at least -1, and a minimum of 1 must itself be the smallest positive value, so 2 is refused.
  const double cases[][4] = {{-1, kNaN, 0.5, 1}, {-1, -2, 0.5, 1}, {1, kNaN, 2, 3},    {1, -1, 1, 3},
                             {0, kNaN, 0, 3},    {0, kNaN, 4, 3},  {-3, -2, kNaN, -1}, {-3, 0, kNaN, 0},
                             {-3, -4, kNaN, 0},  {-3, -1, 1, 0},   {1, kNaN, 1, kInf}, {0, kNaN, kNaN, -1}};
  for (const auto& [min, maxNegative, minPositive, max] : cases) {
    EXPECT_THROW(DataExtents(min, maxNegative, minPositive, max), InvalidDataExtentsException)
        << min << ' ' << maxNegative << ' ' << minPositive << ' ' << max;
  }
  EXPECT_THROW(DataExtents(2, 1), InvalidDataExtentsException);
  EXPECT_THROW(DataExtents(0, kInf), InvalidDataExtentsException);
}

TEST(DataConstraints, KeepALogAxisToOneSideOfZero) {
  // The smallest positive normal number, not the lowest double.
  constexpr double kTiny = std::numeric_limits<double>::min();
  XYZDataConstraints axes(DataConstraints(false), limitedTo(-9, 9, false), DataConstraints(false));
  DataExtents x(1, 5), y(1, 5), z(1, 5);
  EXPECT_FALSE(axes.updateConstraintForZeroCrossingAndResetExtents(x, y, z));
  EXPECT_NEARLY_EQ(z, DataExtents(1, 5));

  x = {0, 5};
  y = {-2, 0};
  // Each offending axis is limited to the side its data lie on, keeping a tighter limit it already
  // had, such as -9. One such axis is enough to reset all three extents: z is emptied although its
  // own constraint stays as it was.
  EXPECT_TRUE(axes.updateConstraintForZeroCrossingAndResetExtents(x, y, z));
  EXPECT_TRUE(isEqual(axes, {limitedTo(kTiny, kInf, false), limitedTo(-9, -kTiny, false), DataConstraints(false)}));
  EXPECT_NEARLY_EQ(x, DataExtents(0, 0));
  EXPECT_NEARLY_EQ(y, DataExtents(-1, -1));
  EXPECT_FALSE(z.initialized());
  EXPECT_FALSE(DataConstraints().updateConstraintForZeroCrossing({-1, 1}));
}

TEST(DataConstraints, ShortenASegmentToTheirLimits) {
  // The bounds may come in either order, but must reach past the limits, not just meet them.
  EXPECT_TRUE(limitedTo(0, 2).spansBounds(3, -1));
  EXPECT_FALSE(limitedTo(0, 2).spansBounds(0, 2));
  EXPECT_FALSE(limitedTo(0, 2, false).spansBounds(-1, 3));

  Point3d start(-1, 8, 0), end(3, 0, 4);
  // With t running from 0 to 1, x = -1 + 4t stays in its limits for t from 0.25 to 0.75, and y = 8
  // - 8t needs t >= 0.5. What remains is 0.5 to 0.75, and z is cut along with the others, to 2 and
  // 3.
  XYZDataConstraints(limitedTo(0, 2), limitedTo(-50, 4), DataConstraints()).intersectSegment(start, end);
  EXPECT_EQ(start, Point3d(1, 4, 2));
  EXPECT_EQ(end, Point3d(2, 2, 3));
}

}  // namespace
}  // namespace gui_objects
