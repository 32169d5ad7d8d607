#pragma once

#include "host/array/vxArray.hpp"
#include "host/export.hpp"

/// `array` itself when it has the class `classID`; otherwise a converted copy of the same shape and complexity, which
/// the caller destroys. Numeric, logical and char arrays convert to double, and anything else throws `host::Error`.
[[nodiscard]] GUI_HOST_API vxArray_tag* vxMustBe(const vxArray_tag* array, vxClassID classID);

/// True for arrays of one class, complexity and shape whose elements are equal, at any depth. Null equals only null,
/// and NaN equals NaN only when `nansAreEqual`.
GUI_HOST_API bool vxAreMatricesEqualNanOptional(const vxArray_tag* a, const vxArray_tag* b, bool nansAreEqual) noexcept;
