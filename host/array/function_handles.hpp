#pragma once

#include <string>

#include "host/array/vxArray.hpp"
#include "host/export.hpp"

/// An element of an array of the class `vxClassID::Function`. It refers to its function by a text: a name ("redraw"),
/// a nested function after its parent ("plot/redraw"), or an anonymous function from its parameters on ("(x) x + 1").
struct vxFunctionHandle;

/// The first element of a function-handle array, which stays the array's; null for any other array.
GUI_HOST_API vxFunctionHandle* vxGetFunctionHandle(const vxArray_tag* array) noexcept;

/// Makes `handle` refer to `text`, which has no "@" in front.
GUI_HOST_API void vxFunctionHandleFromString(vxFunctionHandle* handle, const char* text);

/// The handle's text, with an "@" before that of an anonymous function. Empty for null and for a handle never set.
GUI_HOST_API std::u16string vxFunctionHandleToUString(const vxFunctionHandle* handle);

/// A new 1 × 1 structure with the text in the field "function" and, unless `detail` is 0, one of "simple", "nested"
/// and "anonymous" in the field "type".
[[nodiscard]] GUI_HOST_API vxArray_tag* vxFunctionHandleToStruc(const vxFunctionHandle* handle, int detail);
