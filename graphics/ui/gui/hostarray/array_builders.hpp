#pragma once

#include <algorithm>
#include <cstddef>
#include <span>

#include "gui/hostarray/array_access.hpp"
#include "host/array/containers.hpp"

namespace gui_objects {

/// A new matrix of a copy of `values`, which are in column-major order.
template <class T>
[[nodiscard]] ArrayPtr createMatrixOf(std::size_t rows, std::size_t columns, const T* values) {
  ArrayPtr array = createMatrix<T>(rows, columns);
  std::copy_n(values, rows * columns, dataOf<T>(array.get()).begin());
  return array;
}

/// A new matrix with one of the points in each column.
template <class Point>
[[nodiscard]] ArrayPtr createPointColumns(std::span<const Point> points) {
  using T = typename Point::value_type;
  ArrayPtr array = createMatrix<T>(Point::kDimension, points.size());
  T* next = dataOf<T>(array.get()).data();
  for (const Point& point : points) {
    for (std::size_t axis = 0; axis < Point::kDimension; ++axis) *next++ = point[axis];
  }
  return array;
}

/// A new `count` × 1 cell array whose cell i takes over the new array `createCell(i)`.
template <class CreateCell>
[[nodiscard]] ArrayPtr createCellColumn(std::size_t count, CreateCell createCell) {
  ArrayPtr cells(vxCreateCellMatrix(count, 1));
  for (std::size_t i = 0; i < count; ++i) vxSetCell(cells.get(), i, createCell(i));
  return cells;
}

}  // namespace gui_objects
