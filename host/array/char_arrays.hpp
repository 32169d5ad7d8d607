#pragma once

#include <cstddef>
#include <string_view>

#include "host/array/vxArray.hpp"
#include "host/export.hpp"

// Narrow strings are UTF-8. A char matrix holds one string in each row, and rows are read as they stand: the blanks
// that pad them stay.

namespace host {

using Allocate = void* (*)(std::size_t);
using Deallocate = void (*)(void*);

/// A 1 × n char array; 0 × 0 for the empty text.
[[nodiscard]] GUI_HOST_API OwnedArray createCharRow(std::u16string_view text);

/// A view of the units of a char array in storage order; empty for any other class.
GUI_HOST_API std::u16string_view textOf(const vxArray_tag* array) noexcept;

}  // namespace host

/// A char array of NULs.
[[nodiscard]] GUI_HOST_API vxArray_tag* vxCreateCharArray(std::size_t dimensionCount, const std::size_t* dimensions);

/// A row of the text up to its NUL; 0 × 0 for null or the empty text.
[[nodiscard]] GUI_HOST_API vxArray_tag* vxCreateString(const char* text);
[[nodiscard]] GUI_HOST_API vxArray_tag* vxCreateString_UTF16(const char16_t* text);

/// One row for each string, padded with NULs to the longest. A null string is an empty one.
[[nodiscard]] GUI_HOST_API vxArray_tag* vxCreateCharMatrixFromStrings(std::size_t count, const char* const* strings);

/// The units of a char array, in storage order, as one string from `allocate`. Null when that answers null, and for any
/// other class.
[[nodiscard]] GUI_HOST_API char* vxCreateUTF8CStrFromArray(const vxArray_tag* array, host::Allocate allocate);

/// The same, since the host's narrow encoding is UTF-8.
[[nodiscard]] inline char* vxCreateCStrFromArray(const vxArray_tag* array, host::Allocate allocate) {
  return vxCreateUTF8CStrFromArray(array, allocate);
}

/// The rows of a char array as a list that ends with a null. The list and each string come from `allocate` and are the
/// caller's. Null for any other class, and when `allocate` answers null; what was made by then goes to `deallocate`.
[[nodiscard]] GUI_HOST_API char** vxCreateUTF8CStrArrayFromMatrix(const vxArray_tag* array, host::Allocate allocate,
                                                                  host::Deallocate deallocate);

/// The same in UTF-16, from `vxMallocEx`: free each string and then the list with `vxFreeEx`.
[[nodiscard]] GUI_HOST_API char16_t** vxCharMatrixToStrings_UTF16(const vxArray_tag* array);
