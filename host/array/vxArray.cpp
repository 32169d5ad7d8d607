#include "host/array/vxArray.hpp"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <utility>

#include "host/array/array_memory.hpp"
#include "host/array/storage.hpp"
#include "host/controls.hpp"
#include "host/foundation/exceptions.hpp"
#include "host/utility/memory.hpp"

using host::OwnedArray;
using host::detail::blockSize;
using host::detail::heldArrays;
using host::detail::holdsArrays;

std::atomic<std::size_t> host::detail::liveArrays = 0;
std::atomic<int> host::detail::objectClass = host::detail::kClassAsMade;

namespace {

using Dimensions = std::span<const std::size_t>;

/// In bytes. A structure gets its slots with its fields, and the classes without data have none.
std::size_t elementSize(vxClassID classID, vxComplexity complexity) noexcept {
  if (host::isNumericClass(classID)) {
    const std::size_t size = host::withNumericType(classID, []<class T>(std::type_identity<T>) { return sizeof(T); });
    return complexity == vxComplexity::Complex ? 2 * size : size;
  }
  if (classID == vxClassID::Logical) return 1;
  if (classID == vxClassID::Char) return sizeof(char16_t);
  if (classID == vxClassID::Cell || classID == vxClassID::Function) return sizeof(vxArray_tag*);
  return 0;
}

/// The accessors multiply without a check, so no product of dimensions may overflow, even beside a zero.
void requireCountable(Dimensions dimensions) {
  std::size_t product = 1;
  for (const std::size_t length : dimensions) {
    if (length != 0) product = host::saturatingProduct(product, length);
  }
  if (product == std::numeric_limits<std::size_t>::max()) throw foundation::core::except::bad_alloc();
}

/// `dimensions` may be the array's own.
void reshape(vxArray_tag& array, Dimensions dimensions) {
  while (dimensions.size() > 2 && dimensions.back() == 1) dimensions = dimensions.first(dimensions.size() - 1);
  requireCountable(dimensions);

  host::UtPtr<std::size_t[]> list;
  if (dimensions.size() > 2) {
    list = host::allocateArray<std::size_t>(dimensions.size());
    std::copy(dimensions.begin(), dimensions.end(), list.get());
  } else {
    const std::size_t rows = dimensions.empty() ? 1 : dimensions[0];
    array.matrixDimensions[1] = dimensions.size() < 2 ? 1 : dimensions[1];
    array.matrixDimensions[0] = rows;
  }
  array.dimensionCount = std::max<std::size_t>(dimensions.size(), 2);
  utFree(std::exchange(array.dimensionList, list.release()));
}

OwnedArray createWithoutData(Dimensions dimensions, vxClassID classID, vxComplexity complexity) {
  OwnedArray array(host::allocateRecord<vxArray_tag>().release());
  host::detail::liveArrays.fetch_add(1, std::memory_order_relaxed);
  array->classID = classID;
  array->complexity = host::isNumericClass(classID) ? complexity : vxComplexity::Real;
  array->scope = host::kLocalScope;
  reshape(*array, dimensions);
  return array;
}

enum class Depth { Shared, Deep };

OwnedArray copyOf(const vxArray_tag* source, Depth depth) {
  if (!source) return nullptr;
  OwnedArray copy = createWithoutData(host::dimensionsOf(source), source->classID, source->complexity);
  copy->fieldNames = copyOf(source->fieldNames, depth).release();
  if (!source->data) return copy;

  const std::size_t size = blockSize(source->data);
  if (holdsArrays(source->classID)) {
    copy->data = vxCalloc(size, 1);
    auto slot = heldArrays(copy.get()).begin();
    for (const vxArray_tag* held : heldArrays(source)) *slot++ = copyOf(held, depth).release();
  } else if (depth == Depth::Shared) {
    copy->data = host::detail::shareBlock(source->data);
  } else {
    copy->data = std::memcpy(vxMallocEx(size), source->data, size);
  }
  return copy;
}

}  // namespace

// The embedded host has no object system, so an object or an opaque value is of the class that it was made with,
// unless a session says otherwise.
vxClassID vxArray_tag::_get_class_id_non_trivial() const noexcept {
  const int answer = host::detail::objectClass;
  return answer == host::detail::kClassAsMade ? classID : vxClassID{answer};
}

void matrix::destroyArray(vxArray_tag* array) noexcept {
  if (!array) return;
  for (vxArray_tag* held : heldArrays(array)) destroyArray(held);
  destroyArray(array->fieldNames);
  vxFree(array->data);
  utFree(array->dimensionList);
  utFree(array);
  host::detail::liveArrays.fetch_sub(1, std::memory_order_relaxed);
}

vxArray_tag* vxCreateNumericArray(std::size_t dimensionCount, const std::size_t* dimensions, vxClassID classID,
                                  vxComplexity complexity) {
  OwnedArray array = createWithoutData({dimensions, dimensionCount}, classID, complexity);
  const std::size_t size = elementSize(classID, complexity);
  if (size != 0 && !vxIsEmpty(array.get())) array->data = vxCalloc(vxGetElementCount(array.get()), size);
  return array.release();
}

vxArray_tag* vxCreateNumericMatrix(std::size_t rows, std::size_t columns, vxClassID classID, vxComplexity complexity) {
  return matrix::detail::do_create_numeric({rows, columns}, classID, complexity).release();
}

vxArray_tag* vxCreateDoubleMatrix(std::size_t rows, std::size_t columns, vxComplexity complexity) {
  return vxCreateNumericMatrix(rows, columns, vxClassID::Double, complexity);
}

vxArray_tag* vxCreateSharedDataCopy(const vxArray_tag* array) { return copyOf(array, Depth::Shared).release(); }

OwnedArray matrix::detail::do_shared_copy(const vxArray_tag* array) { return copyOf(array, Depth::Shared); }

OwnedArray matrix::detail::do_deep_copy(const vxArray_tag* array) { return copyOf(array, Depth::Deep); }

void vxSetDimensions(vxArray_tag* array, const std::size_t* dimensions, std::size_t dimensionCount) {
  reshape(*array, {dimensions, dimensionCount});
}

void vxSetM(vxArray_tag* array, std::size_t rows) {
  const std::size_t asMatrix[] = {rows, vxGetN(array)};
  requireCountable(asMatrix);
  (array->dimensionList ? array->dimensionList : array->matrixDimensions)[0] = rows;
}

void vxSetN(vxArray_tag* array, std::size_t columns) {
  const std::size_t dimensions[] = {vxGetM(array), columns};
  reshape(*array, dimensions);
}
