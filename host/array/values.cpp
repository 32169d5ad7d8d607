#include "host/array/values.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

#include "host/array/errors.hpp"
#include "host/array/storage.hpp"

namespace {

bool holdsNumbers(const vxArray_tag* array) noexcept {
  return vxIsNumeric(array) || array->classID == vxClassID::Logical || array->classID == vxClassID::Char;
}

/// Every number of the data, imaginary parts included.
template <class T>
std::span<T> numbersOf(const vxArray_tag* array) noexcept {
  if (!array->data) return {};
  return {static_cast<T*>(array->data), vxGetElementCount(array) * (vxIsComplex(array) ? 2 : 1)};
}

template <class F>
auto withStoredType(const vxArray_tag* array, F f) {
  if (array->classID == vxClassID::Logical) return f(std::type_identity<std::uint8_t>());
  if (array->classID == vxClassID::Char) return f(std::type_identity<char16_t>());
  return host::withNumericType(array->classID, f);
}

bool haveEqualNumbers(const vxArray_tag* a, const vxArray_tag* b, bool nansAreEqual) noexcept {
  return withStoredType(a, [&]<class T>(std::type_identity<T>) {
    return std::ranges::equal(numbersOf<T>(a), numbersOf<T>(b),
                              [&](T x, T y) { return x == y || (nansAreEqual && std::isnan(x) && std::isnan(y)); });
  });
}

}  // namespace

vxArray_tag* vxMustBe(const vxArray_tag* array, vxClassID classID) {
  if (array->classID == classID) return const_cast<vxArray_tag*>(array);
  if (classID != vxClassID::Double || !holdsNumbers(array)) {
    throw host::Error(host::Error::kNotConvertible, "An array of this class cannot be converted to the class needed.");
  }
  vxArray_tag* const copy =
      vxCreateNumericArray(array->dimensionCount, vxGetDimensions(array), vxClassID::Double, array->complexity);
  withStoredType(array, [&]<class T>(std::type_identity<T>) {
    std::ranges::transform(numbersOf<T>(array), numbersOf<double>(copy).begin(),
                           [](T number) { return static_cast<double>(number); });
  });
  return copy;
}

bool vxAreMatricesEqualNanOptional(const vxArray_tag* a, const vxArray_tag* b, bool nansAreEqual) noexcept {
  if (!a || !b) return a == b;
  if (a->classID != b->classID || a->complexity != b->complexity) return false;
  if (!std::ranges::equal(host::dimensionsOf(a), host::dimensionsOf(b))) return false;
  if (holdsNumbers(a)) return haveEqualNumbers(a, b, nansAreEqual);

  const auto areEqual = [&](const vxArray_tag* x, const vxArray_tag* y) {
    return vxAreMatricesEqualNanOptional(x, y, nansAreEqual);
  };
  return areEqual(a->fieldNames, b->fieldNames) &&
         std::ranges::equal(host::detail::heldArrays(a), host::detail::heldArrays(b), areEqual);
}
