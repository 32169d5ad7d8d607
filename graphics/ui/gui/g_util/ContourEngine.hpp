#pragma once

#include <cstddef>

#include "gui/export.hpp"
#include "gui/geometry/base/legacy_records.hpp"
#include "host/utility/memory.hpp"

namespace gui_objects {

class ContourResult;

namespace detail {

/// A grid of `m` rows and `n` columns, over the caller's data.
struct ContourGrid {
  const double* z = nullptr;
  const double* x = nullptr;
  const double* y = nullptr;
  std::ptrdiff_t m = 0;
  std::ptrdiff_t n = 0;
};

/// Holds the points of the line being traced.
struct ContourWorkSpace {
  host::UtPtr<Real_point[]> points;
  std::size_t capacity = 0;
};

struct ContourRun;

}  // namespace detail

/// Traces the iso-lines of a rectangular grid. It needs one byte for each grid point, and room for the longest line.
///
///     ContourEngine engine(rows, columns);
///     engine.allocWorkSpace(1024);
///     engine.setXYZPtrsAndZMinMax(x, y, z, zMin, zMax);
///     ContourResult result;
///     engine.plotContours(levels, levelCount, result);
///
/// Whatever allocates throws `foundation::core::except::bad_alloc` when memory is exhausted; the engine stays usable.
class GUI_API ContourEngine {
 public:
  /// For a grid of `m` rows and `n` columns. A negative size, or a product beyond 32 bits, raises "p64bitsize".
  ContourEngine(int m, int n);
  ContourEngine(const ContourEngine&) = delete;
  ContourEngine& operator=(const ContourEngine&) = delete;

  /// Makes room for a line of `capacity` points; a longer line enlarges it. A negative one raises "p64bitsize".
  void allocWorkSpace(int capacity);

  /// Borrows the data, which must outlive the tracing. `z` is column-major, with NaN where data is missing. `x` has a
  /// value for each column, and `y` one for each row in reverse: row 0 lies at `y[m - 1]`.
  void setXYZPtrsAndZMinMax(const double* x, const double* y, const double* z, double zmin, double zmax) noexcept;

  /// Appends the lines of each level in turn, skipping a level outside [zmin, zmax] or equal to the one before it.
  /// Within a level, lines that start at missing data come first, then those from the first and the last row, then
  /// the rest, column by column from both sides inward. Every point is finite, and a closed line repeats its first.
  ///
  /// Does nothing without the data and a work space, or on a grid without cells. A user interrupt ends the tracing
  /// with the lines completed so far, and stays pending.
  void plotContours(const double* levels, int count, ContourResult& result);

 private:
  detail::ContourGrid grid_;
  host::UtPtr<detail::ContourRun[]> runs_;
  detail::ContourWorkSpace workSpace_;
  double zMin_ = 0;
  double zMax_ = 0;
};

}  // namespace gui_objects
