#pragma once

#include <cstddef>

#include "gui/hostarray/array_access.hpp"
#include "host/array/values.hpp"

namespace gui_objects {

/// The real parts of an array as doubles. It owns the copy that the host makes of an array of another class, and throws
/// the host's error for a class that has no such copy.
class DoubleView {
 public:
  explicit DoubleView(const vxArray_tag* array) {
    vxArray_tag* const doubles = vxMustBe(array, vxClassID::Double);
    if (doubles != array) copy_.reset(doubles);
    data_ = static_cast<const double*>(vxGetData(doubles));
    stride_ = elementStride(doubles);
  }

  double operator[](std::size_t index) const noexcept { return data_[index * stride_]; }

 private:
  ArrayPtr copy_;
  const double* data_;
  std::size_t stride_;
};

}  // namespace gui_objects
