#pragma once

#include <cstdint>

#include "gui/export.hpp"
#include "gui/geometry/base/legacy_records.hpp"

struct vxArray_tag;

/// A polyline of the host's older window code. The record and its points are two blocks of the host's utility
/// allocator: the functions that make one throw its `bad_alloc`, and the caller ends it with `free_NPoints`.
struct NPoints {
  std::int32_t count;
  zqpoint* points;
};

/// From an N × 2 array of x and y, which must not be null. A coordinate is truncated toward zero, held within 32 bits
/// and then wrapped into 16, so that 40000 becomes -25536; NaN becomes 0.
/// Raises the host error "MustBeNumeric" for a char array, and "MustHave2Columns".
[[nodiscard]] GUI_API NPoints* Matrix_to_NPoints(const vxArray_tag* matrix);

/// `count` points at the origin. A negative count throws `bad_alloc`, as for memory that cannot be had.
[[nodiscard]] GUI_API NPoints* create_NPoints(int count);

/// `source` must not be null.
[[nodiscard]] GUI_API NPoints* copy_NPoints(const NPoints* source);

/// Null is ignored.
GUI_API void free_NPoints(NPoints* list) noexcept;
