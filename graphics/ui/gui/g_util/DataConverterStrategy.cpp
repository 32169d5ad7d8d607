/*
 * Turns the ends of a data vector into signed base-10 logarithms in place, and maps single values
 * back by a plain power of ten.
 */
#include "gui/g_util/DataConverterStrategy.hpp"

#include <cmath>

#include "gui/geometry/base/elementary_math.hpp"
#include "host/array/errors.hpp"

namespace gui_objects {
namespace {

double signedLog10(double value) noexcept { return value < 0 ? -fdlibm::log10(-value) : fdlibm::log10(value); }

}  // namespace

void DataConverterStrategy::onError(vxClassID) const { host::raiseError<VORLAN::gui::image_util::UnsupportedClass>(); }

double LogDataConverterStrategy::untransformValue(double value) { return std::pow(10.0, value); }

void LogDataConverterStrategy::transformData() {
  auto& [first, last] = data;
  // A pair that spans or touches zero stays linear: -100 and -10 become -2 and -1, while 0 and 100
  // are kept.
  if (dataCount <= 1) {
    first = signedLog10(first);
  } else if ((first < 0 && last < 0) || (first > 0 && last > 0)) {
    first = signedLog10(first);
    last = signedLog10(last);
  }
}

}  // namespace gui_objects
