#pragma once

#include <vector>

#include "gui/export.hpp"
#include "gui/geometry/drawing/Color.hpp"
#include "gui/geometry/shapes/Point.hpp"
#include "gui/hostarray/AutoPtr.hpp"

/// Standard vectors to and from host arrays.
namespace vq::stlConvert {

/// The real parts of a numeric row or column; none for null.
/// Throws InvalidArrayClassException or, for a numeric array, InvalidArrayShapeException.
GUI_API std::vector<double> createDoubleVectorFromVxArray(const vxArray_tag* array);

/// A uint32 row, which is 1 × 0 when there are no indices.
GUI_API gui_objects::ArrayPtr createVxArrayFromIndexVector(const std::vector<unsigned int>& indices);

/// These four give one column for each entry, in the entry's own number type, and null when there are no entries.
GUI_API gui_objects::ArrayPtr createVxArrayFromDoubleVector(const std::vector<double>& values);
GUI_API gui_objects::ArrayPtr createVxArrayFromColorVector(const std::vector<gui_objects::Color4b>& colors);
GUI_API gui_objects::ArrayPtr createVxArrayFromPoint2fVector(const std::vector<gui_objects::Point2f>& points);
GUI_API gui_objects::ArrayPtr createVxArrayFromPoint3fVector(const std::vector<gui_objects::Point3f>& points);

}  // namespace vq::stlConvert
