/*
 * Makes, copies and frees point lists for the host's older window code. Conversion and copying
 * both get their blocks from create_NPoints, so one free function fits every list.
 */
#include "gui/hostarray/NPoints.hpp"

#include <algorithm>

#include "gui/geometry/base/exceptions.hpp"
#include "gui/geometry/base/narrowing.hpp"
#include "gui/hostarray/DoubleView.hpp"
#include "host/array/errors.hpp"
#include "host/utility/memory.hpp"

using namespace gui_objects;

namespace {

std::int16_t toCoordinate(double value) noexcept {
  // Saturating first keeps the conversion defined: 1e12 becomes 2147483647, whose low 16 bits read
  // as -1.
  return static_cast<std::int16_t>(saturatingCast<std::int32_t>(value));
}

}  // namespace

NPoints* Matrix_to_NPoints(const vxArray_tag* matrix) {
  if (vxGetClassID(matrix) == vxClassID::Char) host::raiseError<VORLAN::gui::npoints::MustBeNumeric>();
  if (vxGetN(matrix) != 2) host::raiseError<VORLAN::gui::npoints::MustHave2Columns>();

  // Built before the list, because it can raise a host error while nothing would yet free a raw
  // list.
  const DoubleView values(matrix);
  const std::size_t rows = vxGetM(matrix);
  NPoints* const list = create_NPoints(checkedSizeToInt(rows));
  for (std::size_t row = 0; row < rows; ++row) {
    // The columns lie one after the other: with 3 rows, point 0 takes x from element 0 and y from
    // element 3.
    list->points[row] = {.v = toCoordinate(values[rows + row]), .h = toCoordinate(values[row])};
  }
  return list;
}

NPoints* create_NPoints(int count) {
  if (count < 0) throwError<foundation::core::except::bad_alloc>();
  // Owned here until the points exist, so that a failed second allocation releases the record.
  host::UtPtr<NPoints> list = host::allocateRecord<NPoints>();
  *list = {.count = count, .points = host::allocateZeroedArray<zqpoint>(count).release()};
  return list.release();
}

NPoints* copy_NPoints(const NPoints* source) {
  NPoints* const copy = create_NPoints(source->count);
  std::copy_n(source->points, source->count, copy->points);
  return copy;
}

void free_NPoints(NPoints* list) noexcept {
  if (!list) return;
  utFree(list->points);
  utFree(list);
}
