#pragma once

#include <cstddef>
#include <cstdint>

#include "gui/export.hpp"
#include "gui/geometry/shapes/BoundingVolume.hpp"
#include "gui/geometry/shapes/Line.hpp"
#include "gui/geometry/shapes/Matrix4x4d.hpp"
#include "gui/geometry/shapes/Point.hpp"
#include "gui/geometry/shapes/Rectangle.hpp"
#include "gui/hostarray/AutoPtr.hpp"

/// Geometry values to and from host arrays. Unless it says otherwise a reader takes any numeric class, uses the real
/// parts of complex data, and throws NullArrayException, InvalidArrayClassException or InvalidArrayShapeException,
/// tested in that order.
namespace vq::objConvert {

/// From a 2 × 3 array of the minima above the maxima. Throws InvalidWidthException when a pair is out of order.
GUI_API gui_objects::BoundingVolume toBoundingVolume(const vxArray_tag* array);

/// From a 2 × 3 array with one point in each row. An empty numeric array counts as null.
/// A line through two equal points throws ZeroLengthException.
GUI_API gui_objects::Line3d toLine3d(const vxArray_tag* array);
GUI_API gui_objects::LineSegment3d toLineSegment3d(const vxArray_tag* array);

/// From a row or a column of three.
GUI_API gui_objects::Point3d toPoint3d(const vxArray_tag* array);

/// From a 4 × 4 array, of doubles only. Null and an empty array of any class give the identity.
GUI_API gui_objects::Matrix4x4d toMatrix4x4d(const vxArray_tag* array);

/// Arrays of doubles, laid out as the readers take them. A point is a row.
GUI_API gui_objects::ArrayPtr toVxArray(const gui_objects::BoundingVolume& box);
GUI_API gui_objects::ArrayPtr toVxArray(const gui_objects::Matrix4x4d& matrix);
GUI_API gui_objects::ArrayPtr toVxArray(const gui_objects::Point2d& point);
GUI_API gui_objects::ArrayPtr toVxArray(const gui_objects::Point3d& point);
GUI_API gui_objects::ArrayPtr toVxArray(const gui_objects::Point3d& first, const gui_objects::Point3d& second);
GUI_API gui_objects::ArrayPtr toVxArray(double value);

/// An int32 row of x-min, y-min, width and height.
GUI_API gui_objects::ArrayPtr toVxArray(const gui_objects::Rectangle2i& rectangle);

/// A char row of the text up to its NUL.
GUI_API gui_objects::ArrayPtr toVxArray(const char16_t* text);

/// These five give a uint32 row of their values, in order.
GUI_API gui_objects::ArrayPtr createStripData(std::uint32_t a, std::uint32_t b);
GUI_API gui_objects::ArrayPtr createStripData(std::uint32_t a, std::uint32_t b, std::uint32_t c);
GUI_API gui_objects::ArrayPtr createStripData(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
GUI_API gui_objects::ArrayPtr createVertexIndices(std::uint32_t a, std::uint32_t b, std::uint32_t c);
GUI_API gui_objects::ArrayPtr createVertexIndices(std::size_t count, const std::uint32_t* indices);

/// An array of singles with one point in each column.
GUI_API gui_objects::ArrayPtr createVertexData(const gui_objects::Point3f& a);
GUI_API gui_objects::ArrayPtr createVertexData(const gui_objects::Point3f& a, const gui_objects::Point3f& b);
GUI_API gui_objects::ArrayPtr createVertexData(const gui_objects::Point3f& a, const gui_objects::Point3f& b,
                                               const gui_objects::Point3f& c);
GUI_API gui_objects::ArrayPtr createVertexData(const gui_objects::Point3f& a, const gui_objects::Point3f& b,
                                               const gui_objects::Point3f& c, const gui_objects::Point3f& d);

}  // namespace vq::objConvert
