/*
 * Works out the range an image covers along one axis, from the centres of its outer pixels and its
 * pixel count. The x and y entry points differ only in which dimension of the colour data supplies
 * the count. Centres pass through the strategy into converted space, are widened there to the
 * pixel edges, and are converted back for the result. The strategy is overwritten on the way, so
 * its earlier data is lost.
 */
#include "gui/g_util/image_util.hpp"

#include <cstddef>
#include <span>

#include "gui/g_util/DataConverterStrategy.hpp"
#include "gui/geometry/base/narrowing.hpp"
#include "gui/hostarray/array_access.hpp"
#include "host/array/errors.hpp"

namespace gui_objects {

/// `array` must have elements.
void fillStrategyFromArray(const vxArray_tag* array, DataConverterStrategy& strategy) {
  strategy.dataCount = checkedSizeToInt(vxGetElementCount(array));
  if (!vxGetData(array)) host::raiseError<VORLAN::gui::image_util::NullData>();
  if (!isNumericOrLogicalClass(vxGetClassID(array))) strategy.onError(vxGetClassID(array));
  visitNumericOrLogical(array, [&](auto elements) {
    // Only the two ends are stored. For a single element the second slot is not written, so
    // callers must check the element count before relying on it.
    strategy.data[0] = elements.asDouble(0);
    if (elements.size() > 1) strategy.data[1] = elements.asDouble(elements.size() - 1);
  });
  strategy.transformData();
}

namespace {

constexpr std::size_t kRowDimension = 0;
constexpr std::size_t kColumnDimension = 1;

struct Interval {
  double first;
  double last;
};

bool isMissing(const vxArray_tag* array) noexcept { return !array || vxIsEmpty(array); }

vxArray_tag* temporaryCopyOf(const vxArray_tag* array) {
  if (!array) return nullptr;
  // An array without element storage has nothing to share, so a new real one of the same class and
  // dimensions stands in.
  vxArray_tag* const copy = vxGetData(array)
                                ? vxCreateSharedDataCopy(array)
                                : vxCreateNumericArray(vxGetNumberOfDimensions(array), vxGetDimensions(array),
                                                       vxGetClassID(array), vxComplexity::Real);
  vxSetArrayScope(copy, host::kTemporaryScope);
  return copy;
}

/// From the centre of the first pixel to that of the last. Only `first` is given when `hasLast` is false.
Interval widenToPixelEdges(Interval centres, bool hasLast, double pixelCount) noexcept {
  const bool hasSpacing = hasLast && centres.first != centres.last;
  const double last = hasSpacing ? centres.last : centres.first + pixelCount - 1;
  const double span = last - centres.first;
  const double singlePixelMargin = hasSpacing ? span : 0.5;
  // Centres 1 and 3 of three pixels have a margin of 2 / 4, which gives 0.5 to 3.5. Descending
  // centres give a negative margin, which still widens outward. A lone pixel with two distinct
  // centres is widened by their whole distance on both sides.
  const double margin = pixelCount > 1 ? span / (2 * (pixelCount - 1)) : singlePixelMargin;
  return {centres.first - margin, last + margin};
}

Interval convertedExtents(const vxArray_tag* data, double pixelCount, DataConverterStrategy& strategy) {
  if (isMissing(data)) return widenToPixelEdges({1, pixelCount}, true, pixelCount);
  fillStrategyFromArray(data, strategy);
  return widenToPixelEdges({strategy.getData(0), strategy.getData(1)}, vxGetElementCount(data) > 1, pixelCount);
}

vxArray_tag* getImageExtents(const vxArray_tag* data, std::size_t dimension, const vxArray_tag* cData,
                             DataConverterStrategy& strategy) {
  if (isMissing(cData)) return temporaryCopyOf(data);
  const Interval extents = convertedExtents(data, static_cast<double>(vxGetDimensions(cData)[dimension]), strategy);

  ArrayPtr result = createMatrix<double>(1, 2);
  const std::span<double> limits = dataOf<double>(result.get());
  limits[0] = strategy.untransformValue(extents.first);
  limits[1] = strategy.untransformValue(extents.last);
  // Ownership passes to the caller here; until then an exception frees the array.
  return result.release();
}

}  // namespace

vxArray_tag* getImageXExtents(const vxArray_tag* xData, const vxArray_tag* cData, DataConverterStrategy& strategy) {
  return getImageExtents(xData, kColumnDimension, cData, strategy);
}

vxArray_tag* getImageYExtents(const vxArray_tag* yData, const vxArray_tag* cData, DataConverterStrategy& strategy) {
  return getImageExtents(yData, kRowDimension, cData, strategy);
}

}  // namespace gui_objects
