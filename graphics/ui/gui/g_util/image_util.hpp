#pragma once

#include "gui/export.hpp"

struct vxArray_tag;

namespace gui_objects {

class DataConverterStrategy;

/// The x range that an image covers, from the outer edge of its first column to that of its last, as a new 1 × 2 double
/// array that the caller owns. Pixels are evenly spaced in the converted space of `strategy`.
///
/// The first and the last element of `xData` are the centres of those columns; a single centre, or two equal ones, puts
/// the columns one unit apart. Null or empty `xData` stands for the centres 1 and the number of columns. These count as
/// already converted, also on a logarithmic axis, which stays so because callers may rely on it.
///
/// Null or empty `cData` gives a temporary copy of `xData`, or null for null. Otherwise raises "UnsupportedClass" when
/// `xData` is neither numeric nor logical, and "NullData" when its elements are missing.
[[nodiscard]] GUI_API vxArray_tag* getImageXExtents(const vxArray_tag* xData, const vxArray_tag* cData,
                                                    DataConverterStrategy& strategy);

/// The same for the rows.
[[nodiscard]] GUI_API vxArray_tag* getImageYExtents(const vxArray_tag* yData, const vxArray_tag* cData,
                                                    DataConverterStrategy& strategy);

}  // namespace gui_objects
