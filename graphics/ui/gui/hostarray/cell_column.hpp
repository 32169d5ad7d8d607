#pragma once

#include <cstddef>

#include "gui/hostarray/AutoPtr.hpp"
#include "host/array/containers.hpp"

namespace gui_objects {

/// A new `count` × 1 cell array whose cell i takes over the new array `createCell(i)`.
template <class CreateCell>
[[nodiscard]] ArrayPtr createCellColumn(std::size_t count, CreateCell createCell) {
  ArrayPtr cells(vxCreateCellMatrix(count, 1));
  for (std::size_t i = 0; i < count; ++i) vxSetCell(cells.get(), i, createCell(i));
  return cells;
}

}  // namespace gui_objects
