/*
 * Builds arrays of text, numbers and function handles, and turns one of them, or a cell column of
 * several, into a callback for a test.
 */
#pragma once

#include <initializer_list>
#include <memory>

#include "gui/g_obj/callbacks/VCallback.hpp"
#include "host/array/char_arrays.hpp"
#include "host/array/function_handles.hpp"
#include "tests/support/arrays.hpp"

namespace test_support {

using CallbackPtr = std::unique_ptr<VCallback>;

// These three make arrays for `makeCells` or `callbackOf` to take over.

inline vxArray_tag* text(const char* characters) { return vxCreateString(characters); }

inline vxArray_tag* number(double value) { return makeArray({1, 1}, {value}).release(); }

inline vxArray_tag* handle(const char* function) {
  vxArray_tag* const array = vxCreateNumericMatrix(1, 1, vxClassID::Function, vxComplexity::Real);
  vxFunctionHandleFromString(vxGetFunctionHandle(array), function);
  return array;
}

inline CallbackPtr callbackOf(vxArray_tag* value) {
  // The temporary owner destroys the array when this statement ends, even if the conversion
  // throws, so the caller must not use the pointer again.
  return CallbackPtr(MatrixToVCallback(host::OwnedArray(value).get()));
}

inline CallbackPtr callbackOfCells(std::initializer_list<vxArray_tag*> cells) {
  return callbackOf(makeCells(cells).release());
}

}  // namespace test_support
