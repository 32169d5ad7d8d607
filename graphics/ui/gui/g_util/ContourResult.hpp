#pragma once

#include <cstddef>

#include "gui/export.hpp"
#include "gui/geometry/base/legacy_records.hpp"
#include "gui/hostarray/AutoPtr.hpp"

namespace gui_objects {

/// Builds the host's contour matrix. It has two rows, and for each line a header column (level, number of points)
/// followed by a column (x, y) for each point.
class GUI_API ContourResult {
 public:
  /// A matrix without columns.
  ContourResult();

  /// Adds a line, in amortized time linear in `count`. Does nothing for a count of 0 or after `release`, and raises
  /// "p64bitsize" for a negative one. When memory is exhausted the matrix stays as it was.
  void append(double level, int count, const Real_point* points);

  /// True when there is no line, also after `release`.
  bool isEmpty() const noexcept { return !matrix_ || vxIsEmpty(matrix_.get()); }

  /// Hands the matrix to the caller, without the room that was kept for more lines; null from the second call on.
  [[nodiscard]] vxArray_tag* release() noexcept;

 private:
  void setCapacity(std::size_t columns);

  ArrayPtr matrix_;
  /// The columns that the matrix's data block has room for.
  std::size_t capacity_ = 0;
};

}  // namespace gui_objects
