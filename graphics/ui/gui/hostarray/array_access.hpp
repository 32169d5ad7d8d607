#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

#include "gui/export.hpp"
#include "gui/hostarray/AutoPtr.hpp"
#include "host/array/class_id.hpp"
#include "host/array/vxArray.hpp"

namespace gui_objects {

using host::isNumericClass;

constexpr bool isNumericOrLogicalClass(vxClassID id) noexcept { return isNumericClass(id) || id == vxClassID::Logical; }

/// The numbers from one element to the next: 2 in complex data, whose real parts the library reads, and otherwise 1.
inline std::size_t elementStride(const vxArray_tag* array) noexcept { return vxIsComplex(array) ? 2 : 1; }

/// A view of the real parts of an array's elements. The stride is part of the type, so that a loop over real data
/// compiles as one over a plain pointer.
template <class T, std::size_t Stride>
class Elements {
 public:
  using value_type = T;
  static constexpr std::size_t kStride = Stride;

  constexpr Elements(const T* data, std::size_t size) noexcept : data_(data), size_(size) {}

  constexpr std::size_t size() const noexcept { return size_; }
  constexpr const T* data() const noexcept { return data_; }
  constexpr T operator[](std::size_t index) const noexcept { return data_[index * Stride]; }

  /// Exact, except that a 64-bit integer beyond 2⁵³ becomes the nearest double.
  constexpr double asDouble(std::size_t index) const noexcept { return static_cast<double>((*this)[index]); }

  constexpr Elements slice(std::size_t first, std::size_t count) const noexcept {
    return {data_ + first * Stride, count};
  }

 private:
  const T* data_;
  std::size_t size_;
};

namespace detail {

[[noreturn]] GUI_API void throwInvalidArrayClass();

}  // namespace detail

/// Returns `f(std::type_identity<T>())` for the element type `T` of a numeric class, as is needed to make an array of a
/// class chosen at run time. Any other class throws `InvalidArrayClassException`.
template <class F>
decltype(auto) visitNumericClass(vxClassID id, F&& f) {
  if (!isNumericClass(id)) detail::throwInvalidArrayClass();
  return host::withNumericType(id, f);
}

}  // namespace gui_objects

namespace vq::TL::detail {

/// The base of whatever chooses its code by an array's class.
class ArrayDispatcherBase {
 protected:
  /// The class that the array stores, unless only the host knows it. The array must not be null.
  static vxClassID getClassID(const vxArray_tag* array) noexcept {
    return array->classID < vxClassID::Opaque ? array->classID : array->_get_class_id_non_trivial();
  }
};

class ElementDispatcher : ArrayDispatcherBase {
 public:
  template <class F>
  static decltype(auto) numeric(const vxArray_tag* array, F& f) {
    return gui_objects::visitNumericClass(getClassID(array), [&]<class T>(std::type_identity<T>) -> decltype(auto) {
      return vxIsComplex(array) ? f(elementsOf<T, 2>(array)) : f(elementsOf<T, 1>(array));
    });
  }

  template <class F>
  static decltype(auto) numericOrLogical(const vxArray_tag* array, F& f) {
    return getClassID(array) == vxClassID::Logical ? f(elementsOf<std::uint8_t, 1>(array)) : numeric(array, f);
  }

 private:
  template <class T, std::size_t Stride>
  static gui_objects::Elements<T, Stride> elementsOf(const vxArray_tag* array) noexcept {
    return {static_cast<const T*>(vxGetData(array)), vxGetElementCount(array)};
  }
};

}  // namespace vq::TL::detail

namespace gui_objects {

/// Returns `f(elements)`, with the `Elements` of a numeric array in their own type; `f` must return one type for all.
/// Any other class throws `InvalidArrayClassException`. The array must not be null.
///
///     const double sum = visitNumeric(array, [](auto elements) {
///       double total = 0;
///       for (std::size_t i = 0; i < elements.size(); ++i) total += elements.asDouble(i);
///       return total;
///     });
template <class F>
decltype(auto) visitNumeric(const vxArray_tag* array, F&& f) {
  return vq::TL::detail::ElementDispatcher::numeric(array, f);
}

/// The same, and a logical array is seen as unsigned bytes.
template <class F>
decltype(auto) visitNumericOrLogical(const vxArray_tag* array, F&& f) {
  return vq::TL::detail::ElementDispatcher::numericOrLogical(array, f);
}

/// A new real matrix of zeros, of the numeric class whose elements are `T`.
template <class T>
[[nodiscard]] ArrayPtr createMatrix(std::size_t rows, std::size_t columns) {
  return ArrayPtr(vxCreateNumericMatrix(rows, columns, host::kNumericClassOf<T>, vxComplexity::Real));
}

/// The elements, in column-major order, of an array that is known to be real and to hold `T`.
template <class T>
std::span<T> dataOf(vxArray_tag* array) noexcept {
  return {static_cast<T*>(vxGetData(array)), vxGetElementCount(array)};
}

template <class T>
std::span<const T> dataOf(const vxArray_tag* array) noexcept {
  return {static_cast<const T*>(vxGetData(array)), vxGetElementCount(array)};
}

}  // namespace gui_objects
