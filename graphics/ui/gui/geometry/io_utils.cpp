/*
 * Turns the value types into bracketed text on a stream. The public operators pick the numbers and
 * their order, and most hand them to a few private writers that share one layout: "[ " first, ", "
 * between numbers and "]" last. Nothing is kept between calls, and each operator returns the
 * stream so that output can be chained.
 */
#include "gui/geometry/io_utils.hpp"

#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <utility>

#include "gui/geometry/drawing/Color.hpp"
#include "gui/geometry/shapes/DataExtents.hpp"
#include "gui/geometry/shapes/Line.hpp"
#include "gui/geometry/shapes/Matrix4x4d.hpp"
#include "gui/geometry/shapes/Rectangle.hpp"

namespace gui_objects::io_utils {
namespace {

// Writing the first value alone lets the fold put a separator before each of the rest, so 1, 2 and
// 3 give "1, 2, 3" with no trailing comma.
template <class First, class... Rest>
std::ostream& writeValues(std::ostream& out, First first, Rest... rest) {
  out << first;
  return ((out << ", " << rest), ...);
}

template <class... Values>
std::ostream& writeRow(std::ostream& out, Values... values) {
  return writeValues(out << "[ ", values...) << ']';
}

// The first element is written outside the loop, so a type needs a dimension of at least 1.
template <detail::Tuple C>
std::ostream& writeTuple(std::ostream& out, const C& tuple) {
  out << "[ " << tuple[0];
  for (std::size_t i = 1; i < C::kDimension; ++i) out << ", " << tuple[i];
  return out << ']';
}

template <detail::Rectangle R>
std::ostream& writeRectangle(std::ostream& out, const R& r) {
  return writeRow(out, r.getXMin(), r.getYMin(), r.getXMax(), r.getYMax());
}

// One member that crosses zero puts all of them in the long form, so every group has the same
// count of values. In the short form, members 1 to 5 and 2 to 3 give "[ 1, 5; 2, 3]".
std::ostream& writeExtents(std::ostream& out, std::initializer_list<DataExtents> members) {
  const bool longForm = std::ranges::any_of(members, &DataExtents::crossesZero);
  const char* separator = "[ ";
  for (const DataExtents& member : members) {
    // The exchange yields "[ " for the first member and "; " for each later one.
    out << std::exchange(separator, "; ") << member.getMinValue() << ", ";
    if (longForm) {
      printNonFinite(out, member.getMaxNegative()) << ", ";
      printNonFinite(out, member.getMinPositive()) << ", ";
    }
    out << member.getMaxValue();
  }
  return out << ']';
}

}  // namespace

std::ostream& printNonFinite(std::ostream& out, double value) {
  if (isNaN(value)) return out << "nan";
  // The sign test sees only infinities, as NaN has already returned.
  if (isInfinite(value)) return out << (value < 0 ? "-inf" : "inf");
  return out << value;
}

std::ostream& operator<<(std::ostream& out, const Point2d& point) { return writeTuple(out, point); }
std::ostream& operator<<(std::ostream& out, const Point2f& point) { return writeTuple(out, point); }
std::ostream& operator<<(std::ostream& out, const Point2i& point) { return writeTuple(out, point); }
std::ostream& operator<<(std::ostream& out, const Point3d& point) { return writeTuple(out, point); }
std::ostream& operator<<(std::ostream& out, const Point3f& point) { return writeTuple(out, point); }
std::ostream& operator<<(std::ostream& out, const Point4d& point) { return writeTuple(out, point); }
std::ostream& operator<<(std::ostream& out, const Vector2d& vector) { return writeTuple(out, vector); }
std::ostream& operator<<(std::ostream& out, const Vector2i& vector) { return writeTuple(out, vector); }
std::ostream& operator<<(std::ostream& out, const Vector3d& vector) { return writeTuple(out, vector); }
std::ostream& operator<<(std::ostream& out, const Rectangle2d& rectangle) { return writeRectangle(out, rectangle); }
std::ostream& operator<<(std::ostream& out, const Rectangle2i& rectangle) { return writeRectangle(out, rectangle); }

std::ostream& operator<<(std::ostream& out, const Color3d& color) {
  return writeRow(out, color.getRed(), color.getGreen(), color.getBlue());
}

std::ostream& operator<<(std::ostream& out, const Color4d& color) {
  return writeRow(out, color.getRed(), color.getGreen(), color.getBlue(), color.getAlpha());
}

// The channels are bytes, which a stream would print as characters, so each is widened to int: 65
// appears as 65 and not as A.
std::ostream& operator<<(std::ostream& out, const Color4b& color) {
  return writeRow(out, int{color.getRed()}, int{color.getGreen()}, int{color.getBlue()}, int{color.getAlpha()});
}

// A semicolon follows each point, the last one too: (1, 2, 3) to (4, 5, 6) gives "[ 1, 2, 3;4, 5,
// 6;]".
std::ostream& operator<<(std::ostream& out, const LineSegment3d& segment) {
  out << "[ ";
  for (const Point3d& p : {segment.getStart(), segment.getEnd()}) writeValues(out, p.getX(), p.getY(), p.getZ()) << ';';
  return out << ']';
}

std::ostream& operator<<(std::ostream& out, const Matrix4x4d& matrix) {
  // Rows and columns count from 1 in `get`, and the row number also picks the opening bracket or
  // the separator.
  for (int row = 1; row <= 4; ++row) {
    out << (row == 1 ? "[ " : "; ");
    writeValues(out, matrix.get(row, 1), matrix.get(row, 2), matrix.get(row, 3), matrix.get(row, 4));
  }
  return out << ']';
}

std::ostream& operator<<(std::ostream& out, const DataExtents& extents) { return writeExtents(out, {extents}); }

std::ostream& operator<<(std::ostream& out, const ColorAlphaDataExtents& extents) {
  return writeExtents(out, {extents.getColorDataExtents(), extents.getAlphaDataExtents()});
}

std::ostream& operator<<(std::ostream& out, const XYZDataExtents& extents) {
  return writeExtents(out, {extents.getXDataExtents(), extents.getYDataExtents(), extents.getZDataExtents()});
}

}  // namespace gui_objects::io_utils
