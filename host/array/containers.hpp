#pragma once

#include <cstddef>
#include <initializer_list>

#include "host/array/vxArray.hpp"
#include "host/export.hpp"

/// A cell array whose cells are all unset. Its data is its cells, as pointers to arrays.
[[nodiscard]] GUI_HOST_API vxArray_tag* vxCreateCellMatrix(std::size_t rows, std::size_t columns);

/// The array in a cell, which stays the cell array's; null when the cell is unset. `index` must be in range.
inline vxArray_tag* vxGetCell(const vxArray_tag* cells, std::size_t index) noexcept {
  return static_cast<vxArray_tag**>(vxGetData(cells))[index];
}

/// Hands `value`, or null, to a cell and destroys what it held.
GUI_HOST_API void vxSetCell(vxArray_tag* cells, std::size_t index, vxArray_tag* value) noexcept;

/// A field of one element of a structure, which stays the structure's; null when there is no such field or element.
GUI_HOST_API vxArray_tag* vxGetField(const vxArray_tag* structure, std::size_t index, const char* name);

namespace host {

struct Field {
  const char* name;
  const vxArray_tag* value;
};

/// A 1 × 1 structure of shared copies of the values.
[[nodiscard]] GUI_HOST_API OwnedArray createStruct(std::initializer_list<Field> fields);

}  // namespace host
