#include "gui/g_util/ContourResult.hpp"

#include <algorithm>
#include <new>
#include <span>

#include "gui/geometry/base/narrowing.hpp"
#include "gui/hostarray/array_access.hpp"
#include "host/array/array_memory.hpp"
#include "host/utility/memory.hpp"

namespace gui_objects {
namespace {

constexpr std::size_t kRows = 2;
constexpr std::size_t kFirstCapacity = 128;

}  // namespace

ContourResult::ContourResult() : matrix_(createMatrix<double>(kRows, 0)) {}

void ContourResult::append(double level, int count, const Real_point* points) {
  if (!matrix_ || count == 0) return;
  const std::span line(points, checkedCast<std::size_t>(count));
  const std::size_t header = vxGetN(matrix_.get());
  const std::size_t columns = header + 1 + line.size();
  if (columns > capacity_) setCapacity(std::max({columns, capacity_ + capacity_ / 2, kFirstCapacity}));

  double* out = static_cast<double*>(vxGetData(matrix_.get())) + kRows * header;
  *out++ = level;
  *out++ = count;
  for (const Real_point& point : line) {
    *out++ = point.x;
    *out++ = point.y;
  }
  vxSetN(matrix_.get(), columns);
}

vxArray_tag* ContourResult::release() noexcept {
  try {
    if (!isEmpty()) setCapacity(vxGetN(matrix_.get()));
  } catch (const std::bad_alloc&) {  // NOLINT(bugprone-empty-catch): the larger block holds the same matrix.
  }
  return matrix_.release();
}

// Copying a large matrix to a new block would cost more than tracing it, and hold it twice. The allocator can usually
// resize the block without either.
void ContourResult::setCapacity(std::size_t columns) {
  void* const block = vxRealloc(vxGetData(matrix_.get()), host::saturatingProduct(columns, kRows * sizeof(double)));
  vxSetPr(matrix_.get(), static_cast<double*>(block));
  capacity_ = columns;
}

}  // namespace gui_objects
