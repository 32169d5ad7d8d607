/*
 * Checks the text form of geometry and colour types by streaming them at three significant digits,
 * so that the caller's precision must carry through to the numbers inside the brackets.
 */
#include "gui/geometry/io_utils.hpp"

#include <iomanip>
#include <sstream>

#include "gui/geometry/drawing/Color.hpp"
#include "gui/geometry/shapes/DataExtents.hpp"
#include "gui/geometry/shapes/Line.hpp"
#include "gui/geometry/shapes/Matrix4x4d.hpp"
#include "gui/geometry/shapes/Rectangle.hpp"
#include "tests/support/testing.hpp"

namespace gui_objects {
namespace {

std::string text(const auto& value) {
  std::ostringstream out;
  out << std::setprecision(3) << value;
  return out.str();
}

TEST(TextOutput, BracketsValuesInTheStreamsOwnFormat) {
  EXPECT_EQ(text(Point2d(1, 2.71828)), "[ 1, 2.72]");
  EXPECT_EQ(text(Point4d()), "[ 0, 0, 0, 1]");
  // Channels must print as numbers; written as characters, 65 would appear as A.
  EXPECT_EQ(text(Color4b(65, 0, 1, 255)), "[ 65, 0, 1, 255]");
  EXPECT_EQ(text(Rectangle2i(1, 2, 3, 4)), "[ 1, 2, 3, 4]");
  EXPECT_EQ(text(LineSegment3d({1, 2, 3}, {4, 5, 6})), "[ 1, 2, 3;4, 5, 6;]");
  EXPECT_EQ(text(Matrix4x4d::createTranslation({7, 8, 9})), "[ 1, 0, 0, 7; 0, 1, 0, 8; 0, 0, 1, 9; 0, 0, 0, 1]");
}

TEST(TextOutput, WritesAllExtentsInFullWhenAnyCrossesZero) {
  EXPECT_EQ(text(DataExtents()), "[ 0, 0]");
  EXPECT_EQ(text(ColorAlphaDataExtents({1, 2}, {3, 4})), "[ 1, 2; 3, 4]");
  // Only z crosses zero, yet x and y switch to four values too: minimum, largest negative,
  // smallest positive, maximum, with nan where no value has that sign.
  EXPECT_EQ(text(XYZDataExtents({1, 2}, {-4, -3}, {-1, 2})), "[ 1, nan, 1, 2; -4, -3, nan, -3; -1, -1, 2, 2]");
}

}  // namespace
}  // namespace gui_objects
