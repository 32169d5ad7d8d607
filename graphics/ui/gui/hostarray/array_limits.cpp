#include "gui/hostarray/array_limits.hpp"

#include <algorithm>
#include <array>
#include <concepts>
#include <limits>

#include "gui/hostarray/array_access.hpp"

using gui_objects::DataExtents;

namespace vq::Limits {
namespace {

/// The running extremes of `kCount` interleaved sequences. No lane waits for another and no step branches, so the
/// compiler advances several lanes with each vector instruction. They stay in the type `T`, because the conversion to
/// double keeps the order of values.
template <class T>
class Lanes {
 public:
  static constexpr std::size_t kCount = 32;

  Lanes() noexcept {
    min_.fill(kTop);
    maxNegative_.fill(kBottom);
    minPositive_.fill(kTop);
    max_.fill(kBottom);
  }

  void add(std::size_t lane, T value) noexcept {
    // This turns an infinity into NaN, which loses every comparison below.
    if constexpr (std::floating_point<T>) value += value * 0;
    const T negative = value < 0 ? value : kBottom;
    const T positive = value > 0 ? value : kTop;
    min_[lane] = value < min_[lane] ? value : min_[lane];
    maxNegative_[lane] = negative > maxNegative_[lane] ? negative : maxNegative_[lane];
    minPositive_[lane] = positive < minPositive_[lane] ? positive : minPositive_[lane];
    max_[lane] = value > max_[lane] ? value : max_[lane];
  }

  DataExtents merged() const noexcept {
    const T min = std::ranges::min(min_);
    const T max = std::ranges::max(max_);
    if (min > max) return {};
    DataExtents extents(static_cast<double>(min), static_cast<double>(max));
    if (min < 0) extents.accumulate(static_cast<double>(std::ranges::max(maxNegative_)));
    if (max > 0) extents.accumulate(static_cast<double>(std::ranges::min(minPositive_)));
    return extents;
  }

 private:
  static constexpr T kBottom = std::numeric_limits<T>::lowest();
  static constexpr T kTop = std::numeric_limits<T>::max();

  std::array<T, kCount> min_;
  std::array<T, kCount> maxNegative_;
  std::array<T, kCount> minPositive_;
  std::array<T, kCount> max_;
};

/// A limit of zero has the sign of the first zero among the elements, and the lanes cannot tell which that was.
template <class Elements>
DataExtents withSignOfFirstZero(const DataExtents& extents, Elements elements) noexcept {
  if (!extents.initialized() || (extents.getMinValue() != 0 && extents.getMaxValue() != 0)) return extents;
  std::size_t first = 0;
  while (elements[first] != 0) ++first;
  return DataExtents(elements.asDouble(first), elements.asDouble(first)) + extents;
}

template <class T, std::size_t Stride>
DataExtents scan(gui_objects::Elements<T, Stride> elements) noexcept {
  Lanes<T> lanes;
  for (std::size_t first = 0; first < elements.size(); first += Lanes<T>::kCount) {
    const std::size_t count = std::min(Lanes<T>::kCount, elements.size() - first);
    for (std::size_t lane = 0; lane < count; ++lane) lanes.add(lane, elements[first + lane]);
  }
  return std::floating_point<T> ? withSignOfFirstZero(lanes.merged(), elements) : lanes.merged();
}

bool hasNumbers(const vxArray_tag* array) noexcept {
  return array && isSupportedType(vxGetClassID(array)) && !vxIsEmpty(array);
}

DataExtents scanRange(const vxArray_tag* array, std::size_t first, std::size_t count) noexcept {
  return gui_objects::visitNumeric(array, [&](auto elements) { return scan(elements.slice(first, count)); });
}

}  // namespace

DataExtents computeExtents(const vxArray_tag* array) noexcept {
  return hasNumbers(array) ? scanRange(array, 0, vxGetElementCount(array)) : DataExtents();
}

DataExtents computeExtents(const vxArray_tag* array, std::size_t column) noexcept {
  if (!hasNumbers(array) || vxGetN(array) == 1 || column >= vxGetN(array)) return {};
  return scanRange(array, column * vxGetM(array), vxGetM(array));
}

}  // namespace vq::Limits
