/*
 * Checks how a pixel becomes a point or a line in data space, how that line is clipped to the axes
 * box, and at which ends of the box each axis is drawn. ScaleInfo supplies the inverse render
 * transform, offset and scale that the conversions read, and intersect wraps the clipping so that
 * the tables can compare whole segments. The expected values assume matrices stored column by
 * column.
 */
#include "gui/g_util/axes_box.hpp"

#include <array>
#include <cmath>

#include "tests/support/testing.hpp"

namespace gui_objects {
namespace {

struct ScaleInfo : test::NullAxesScaleInfo {
  const double* getInvRenderTransform() const override { return matrix.data(); }
  const double* getRenderOffset() const override { return offset.data(); }
  const double* getRenderScale() const override { return scale.data(); }

  // Element 4 * column + row. The tests change 8, 10 and 11, which let depth act on x, z and the
  // divisor w.
  std::array<double, 16> matrix{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  std::array<double, 3> offset{0, 0, 0};
  std::array<double, 3> scale{1, 1, 1};
};

LineSegment3d intersect(const AxesBounds& bounds, const Point2i& pixel, const AxesScaleInfo& info) {
  Point3d nearPoint;
  Point3d farPoint;
  // Success is required for a line that misses the box as well.
  EXPECT_TRUE(intersectWithAxesBounds(nearPoint, farPoint, bounds, pixel, info));
  return {nearPoint, farPoint};
}

TEST(PixelToData, MapsTheCentreOfThePixel) {
  const test::NullAxesScaleInfo identity;
  // The fraction of x and y is cut off and 0.5 added, so 3.9 becomes 3.5, while depth passes
  // unchanged.
  EXPECT_EQ(pixelToData(identity, Point3d(3.9, 4.2, 0.25)), Point3d(3.5, 4.5, 0.25));
  // An x too low for an int stops at the smallest one, and a NaN depth turns into -100.
  EXPECT_EQ(pixelToData(identity, Point3d(-1e300, 4, kNaN)), Point3d(kIntMin + 0.5, 4.5, -100));
  EXPECT_NEARLY_EQ(pixelToData(identity, Point2d(3, 4)), LineSegment3d({3.5, 4.5, -100}, {3.5, 4.5, 101}));

  ScaleInfo perspective;
  perspective.matrix[11] = 1;
  perspective.offset = {1, 2, 3};
  perspective.scale = {10, 100, 1000};
  // The centre (1.5, 2.5, 1) gets w = 1 + 1 = 2 and becomes (0.75, 1.25, 0.5). The offset is added
  // before scaling: (0.75 + 1) * 10 = 17.5.
  EXPECT_EQ(pixelToData(perspective, Point3d(1, 2, 1)), Point3d(17.5, 325, 3500));
}

TEST(AxesBox, ClipsTheLineUnderAPixelToTheBoxOrElseToTheCamera) {
  struct Case {
    Point2i pixel;
    double xPerDepth, zPerDepth;
    LineSegment3d expected;
  };
  // In the third case x = 0.5 + depth and z = depth, so the line enters at z 0 and leaves at x 1,
  // where z is 0.5. The last two miss the box; their ends are then the points at depth 1 and depth
  // 0, in that order.
  const Case cases[] = {{{0, 0}, 0, 1, {{0.5, 0.5, 0}, {0.5, 0.5, 1}}}, {{0, 0}, 0, -1, {{0.5, 0.5, 1}, {0.5, 0.5, 0}}},
                        {{0, 0}, 1, 1, {{0.5, 0.5, 0}, {1, 0.5, 0.5}}}, {{1, 0}, -1, 1, {{1, 0.5, 0.5}, {0.5, 0.5, 1}}},
                        {{5, 0}, 0, 1, {{5.5, 0.5, 1}, {5.5, 0.5, 0}}}, {{1, 0}, 1, 1, {{2.5, 0.5, 1}, {1.5, 0.5, 0}}}};
  for (const Case& c : cases) {
    ScaleInfo info;
    info.matrix[8] = c.xPerDepth;
    info.matrix[10] = c.zPerDepth;
    EXPECT_NEARLY_EQ(intersect(test::NullAxesBounds(), c.pixel, info), c.expected) << c.pixel << c.xPerDepth;
  }
}

TEST(AxesBox, AnswersInDataUnitsOnLogAxesOfEitherSign) {
  struct LogBounds : test::NullAxesBounds {
    double getRenderLimit(int axis, int index) const override {
      constexpr double kLimits[3][2] = {{1, 1000}, {0, 1}, {-1000, -10}};
      return kLimits[axis][index];
    }
    bool isLog(int axis) const override { return axis != 1; }
  };
  // Limits of 1 and 1000 span 0 to 3 in powers of ten, and the centre of pixel 2 is at 2.5.
  const double x = std::pow(10, 2.5);
  EXPECT_NEARLY_EQ(intersect(LogBounds(), {2, 0}, ScaleInfo()), LineSegment3d({x, 0.5, -1000}, {x, 0.5, -10}));
}

TEST(AxesBox, DrawsEachAxisOnTheSideThatTheViewShows) {
  using Ends = std::array<int, 3>;
  struct Case {
    double azimuth, elevation;
    Ends flat, x, y, z;
  };
  const Case cases[] = {
      {-37.5, 30, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 1, 0}}, {180, 90, {1, 1, 0}, {0, 1, 1}, {0, 0, 1}, {1, 1, 0}},
      {90, 90, {1, 0, 0}, {0, 1, 1}, {1, 0, 1}, {1, 0, 0}},    {-90, -90, {1, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 0}},
      {0, -90, {0, 1, 0}, {0, 1, 1}, {1, 0, 1}, {0, 1, 0}},    {0, 180, {0, 0, 1}, {0, 0, 1}, {1, 0, 1}, {0, 0, 0}},
      {-120, 0, {0, 0, 0}, {0, 1, 0}, {0, 0, 0}, {1, 1, 0}},   {90, -10, {0, 0, 0}, {0, 1, 0}, {0, 0, 0}, {0, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.azimuth << ", " << c.elevation);
    const auto endsOf = [&](int axis, int mode) {
      // No expected value is 7, so an output left unwritten shows up.
      Ends ends{7, 7, 7};
      computeMainAxesIntercepts(ends[0], ends[1], ends[2], axis, c.azimuth, c.elevation, mode);
      return ends;
    };
    // The last argument is 2 for this column and 3 for the others, where an axis always gets 0 in
    // its own place.
    EXPECT_EQ(endsOf(1, 2), c.flat);
    EXPECT_EQ(endsOf(0, 3), c.x);
    EXPECT_EQ(endsOf(1, 3), c.y);
    EXPECT_EQ(endsOf(2, 3), c.z);
    // There is no axis 3, yet all three outputs must be set to 0.
    EXPECT_EQ(endsOf(3, 3), Ends());
  }
}

}  // namespace
}  // namespace gui_objects
