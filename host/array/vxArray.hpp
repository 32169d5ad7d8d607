#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <span>

#include "host/array/class_id.hpp"
#include "host/export.hpp"

/// A column-major array of the host. Only the functions of this folder make, change and destroy one; they take no null
/// unless they say so. Threads may read one array together, and may each do as they like with their own shared copy
/// short of writing to its data.
struct vxArray_tag {
  /// From `vxClassID::Opaque` up, a real host keeps the class with the object system, and the library asks
  /// `_get_class_id_non_trivial` for it.
  vxClassID classID;
  vxComplexity complexity;
  int scope;
  /// At least 2; a last dimension of 1 beyond the second is dropped.
  std::size_t dimensionCount;
  /// The dimensions of a matrix stand here, and those of any other array in `dimensionList`.
  std::size_t matrixDimensions[2];
  std::size_t* dimensionList;
  /// Array memory. Null in a new array without elements.
  void* data;
  /// Of a structure: a cell array of the names of its fields.
  vxArray_tag* fieldNames;

  /// The class of an array whose stored class is `vxClassID::Opaque` or above.
  GUI_HOST_API vxClassID _get_class_id_non_trivial() const noexcept;
};

inline vxClassID vxGetClassID(const vxArray_tag* array) noexcept { return array->classID; }
inline bool vxIsNumeric(const vxArray_tag* array) noexcept { return host::isNumericClass(array->classID); }
inline bool vxIsComplex(const vxArray_tag* array) noexcept { return array->complexity == vxComplexity::Complex; }
inline void* vxGetData(const vxArray_tag* array) noexcept { return array->data; }
inline std::size_t vxGetNumberOfDimensions(const vxArray_tag* array) noexcept { return array->dimensionCount; }

inline const std::size_t* vxGetDimensions(const vxArray_tag* array) noexcept {
  return array->dimensionList ? array->dimensionList : array->matrixDimensions;
}

inline std::size_t vxGetM(const vxArray_tag* array) noexcept { return vxGetDimensions(array)[0]; }

/// The product of all dimensions after the first.
inline std::size_t vxGetN(const vxArray_tag* array) noexcept {
  std::size_t columns = 1;
  for (std::size_t i = 1; i < array->dimensionCount; ++i) columns *= vxGetDimensions(array)[i];
  return columns;
}

inline std::size_t vxGetElementCount(const vxArray_tag* array) noexcept { return vxGetM(array) * vxGetN(array); }
inline bool vxIsEmpty(const vxArray_tag* array) noexcept { return vxGetElementCount(array) == 0; }

/// True for one row or one column, also without elements; false for 0 × 0.
inline bool vxIsVector(const vxArray_tag* array) noexcept {
  return array->dimensionCount == 2 && (vxGetM(array) == 1 || vxGetN(array) == 1);
}

namespace matrix {

/// Frees an array, the arrays in it and its share of its data. Null is ignored.
GUI_HOST_API void destroyArray(vxArray_tag* array) noexcept;

namespace detail {

struct vxDestroy_deleter {
  void operator()(vxArray_tag* array) const noexcept { destroyArray(array); }
};

}  // namespace detail
}  // namespace matrix

namespace host {

using OwnedArray = std::unique_ptr<vxArray_tag, matrix::detail::vxDestroy_deleter>;

inline std::span<const std::size_t> dimensionsOf(const vxArray_tag* array) noexcept {
  return {vxGetDimensions(array), vxGetNumberOfDimensions(array)};
}

}  // namespace host

/// A new array of any class, filled with zeros, that the caller owns. Missing dimensions are 1, and only a numeric
/// class can be complex. Whatever makes an array throws `foundation::core::except::bad_alloc` when memory is exhausted
/// or the size overflows, and leaks nothing.
[[nodiscard]] GUI_HOST_API vxArray_tag* vxCreateNumericArray(std::size_t dimensionCount, const std::size_t* dimensions,
                                                             vxClassID classID, vxComplexity complexity);
[[nodiscard]] GUI_HOST_API vxArray_tag* vxCreateNumericMatrix(std::size_t rows, std::size_t columns, vxClassID classID,
                                                              vxComplexity complexity);
[[nodiscard]] GUI_HOST_API vxArray_tag* vxCreateDoubleMatrix(std::size_t rows, std::size_t columns,
                                                             vxComplexity complexity);

/// A new array over the same data, so that a write to either shows in both. Its shape is its own, and so are the
/// slots of a cell array, whose cells are shared copies in turn. Null gives null.
[[nodiscard]] GUI_HOST_API vxArray_tag* vxCreateSharedDataCopy(const vxArray_tag* array);

/// The embedded host keeps no list of arrays to destroy behind their owners' backs, so every copy is such a copy.
[[nodiscard]] inline vxArray_tag* vxCreateSharedCopyNotOnArrayList(const vxArray_tag* array) {
  return vxCreateSharedDataCopy(array);
}

/// These change the shape and leave the data, which the caller must make large enough before the array is read.
/// `vxSetN` leaves two dimensions. When one throws `foundation::core::except::bad_alloc`, nothing has changed.
GUI_HOST_API void vxSetDimensions(vxArray_tag* array, const std::size_t* dimensions, std::size_t dimensionCount);
GUI_HOST_API void vxSetM(vxArray_tag* array, std::size_t rows);
GUI_HOST_API void vxSetN(vxArray_tag* array, std::size_t columns);

/// Hands array memory, or null, to a numeric, logical or char array. The data that it had is not freed: call `vxFree`
/// on it, before or after. That is also right for shared data, which the other arrays keep.
inline void vxSetData(vxArray_tag* array, void* data) noexcept { array->data = data; }
inline void vxSetPr(vxArray_tag* array, double* data) noexcept { array->data = data; }

/// The scope tells a host how long to keep an array. The embedded one records it, and always leaves that to the owner.
inline void vxSetArrayScope(vxArray_tag* array, int scope) noexcept { array->scope = scope; }
inline int vxGetArrayScope(const vxArray_tag* array) noexcept { return array->scope; }

namespace host {

inline constexpr int kPersistentScope = 0;
/// That of a new array.
inline constexpr int kLocalScope = 1;
inline constexpr int kTemporaryScope = 2;

}  // namespace host

namespace matrix {

/// Gives up ownership of an array to the host.
[[nodiscard]] inline vxArray_tag* to_vorlan(host::OwnedArray array) noexcept { return array.release(); }

namespace detail {

[[nodiscard]] inline host::OwnedArray do_create_numeric(std::initializer_list<std::size_t> dimensions,
                                                        vxClassID classID, vxComplexity complexity) {
  return host::OwnedArray(vxCreateNumericArray(dimensions.size(), dimensions.begin(), classID, complexity));
}

/// Null gives null, here and in `do_deep_copy`.
[[nodiscard]] GUI_HOST_API host::OwnedArray do_shared_copy(const vxArray_tag* array);

/// A copy that shares nothing with `array`, at any depth.
[[nodiscard]] GUI_HOST_API host::OwnedArray do_deep_copy(const vxArray_tag* array);

}  // namespace detail
}  // namespace matrix
