#pragma once

#include <cstddef>

#include "gui/export.hpp"
#include "gui/geometry/shapes/DataExtents.hpp"
#include "host/array/class_id.hpp"

struct vxArray_tag;

namespace vq::Limits {

constexpr bool isSupportedType(vxClassID id) noexcept { return host::isNumericClass(id); }

/// What accumulating the real parts of the elements in order gives. Not initialized for null, for a class that is not
/// supported, and when no element is finite.
GUI_API gui_objects::DataExtents computeExtents(const vxArray_tag* array) noexcept;

/// The same for one column, counted from 0 through all dimensions after the first. Also not initialized when there is
/// no such column, and when it is the array's only one.
GUI_API gui_objects::DataExtents computeExtents(const vxArray_tag* array, std::size_t column) noexcept;

}  // namespace vq::Limits
