#pragma once

#include <iosfwd>

#include "gui/export.hpp"

namespace gui_objects {

class Color3d;
class Color4b;
class Color4d;
class ColorAlphaDataExtents;
class DataExtents;
class LineSegment3d;
class Matrix4x4d;
class Point2d;
class Point2f;
class Point2i;
class Point3d;
class Point3f;
class Point4d;
class Rectangle2d;
class Rectangle2i;
class Vector2d;
class Vector2i;
class Vector3d;
class XYZDataExtents;

/// The value types as text such as "[ 1, 2.5]", for logs and test failures. Numbers follow the stream's own format.
/// Say `using namespace gui_objects::io_utils` to have the operators found.
namespace io_utils {

/// Writes "nan", "inf" or "-inf" on every platform, and a finite value as the stream does.
GUI_API std::ostream& printNonFinite(std::ostream& out, double value);

GUI_API std::ostream& operator<<(std::ostream& out, const Point2d& point);
GUI_API std::ostream& operator<<(std::ostream& out, const Point2f& point);
GUI_API std::ostream& operator<<(std::ostream& out, const Point2i& point);
GUI_API std::ostream& operator<<(std::ostream& out, const Point3d& point);
GUI_API std::ostream& operator<<(std::ostream& out, const Point3f& point);
GUI_API std::ostream& operator<<(std::ostream& out, const Point4d& point);
GUI_API std::ostream& operator<<(std::ostream& out, const Vector2d& vector);
GUI_API std::ostream& operator<<(std::ostream& out, const Vector2i& vector);
GUI_API std::ostream& operator<<(std::ostream& out, const Vector3d& vector);
GUI_API std::ostream& operator<<(std::ostream& out, const Color3d& color);
GUI_API std::ostream& operator<<(std::ostream& out, const Color4d& color);
GUI_API std::ostream& operator<<(std::ostream& out, const Color4b& color);
GUI_API std::ostream& operator<<(std::ostream& out, const Rectangle2d& rectangle);
GUI_API std::ostream& operator<<(std::ostream& out, const Rectangle2i& rectangle);
GUI_API std::ostream& operator<<(std::ostream& out, const LineSegment3d& segment);
GUI_API std::ostream& operator<<(std::ostream& out, const Matrix4x4d& matrix);

/// Extents are written as their two ends, or as all four values when any member crosses zero.
GUI_API std::ostream& operator<<(std::ostream& out, const DataExtents& extents);
GUI_API std::ostream& operator<<(std::ostream& out, const ColorAlphaDataExtents& extents);
GUI_API std::ostream& operator<<(std::ostream& out, const XYZDataExtents& extents);

}  // namespace io_utils
}  // namespace gui_objects
