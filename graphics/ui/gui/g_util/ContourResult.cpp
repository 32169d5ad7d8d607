#include "gui/g_util/ContourResult.hpp"

#include <algorithm>
#include <span>

#include "gui/geometry/base/narrowing.hpp"
#include "gui/hostarray/array_access.hpp"
#include "host/array/array_memory.hpp"

namespace gui_objects {
namespace {

constexpr std::size_t kRows = 2;
constexpr std::size_t kFirstCapacity = 128;

}  // namespace

ContourResult::ContourResult() : matrix_(createMatrix<double>(kRows, 0)) {}

void ContourResult::append(double level, int count, const Real_point* points) {
  if (!matrix_ || count == 0) return;
  const std::span line(points, checkedCast<std::size_t>(count));
  reserve(1 + line.size());

  const std::size_t header = vxGetN(matrix_.get());
  double* out = static_cast<double*>(vxGetData(matrix_.get())) + kRows * header;
  *out++ = level;
  *out++ = count;
  for (const Real_point& point : line) {
    *out++ = point.x;
    *out++ = point.y;
  }
  vxSetN(matrix_.get(), header + 1 + line.size());
}

void ContourResult::reserve(std::size_t columns) {
  if (!matrix_ || columns <= capacity_ - vxGetN(matrix_.get())) return;
  const std::size_t capacity = std::max({vxGetN(matrix_.get()) + columns, 2 * capacity_, kFirstCapacity});
  auto* const block = static_cast<double*>(vxCalloc(capacity, kRows * sizeof(double)));
  const std::span<double> contents = dataOf<double>(matrix_.get());
  std::ranges::copy(contents, block);
  vxFree(contents.data());
  vxSetPr(matrix_.get(), block);
  capacity_ = capacity;
}

}  // namespace gui_objects
