#pragma once

#include <cstdint>
#include <type_traits>

/// The class of an array's elements. The numbers are fixed.
enum class vxClassID : std::int32_t {
  Unknown = 0,
  Cell = 1,
  Struct = 2,
  Logical = 3,  ///< One byte, 0 or 1.
  Char = 4,     ///< A UTF-16 code unit.
  Void = 5,
  Double = 6,
  Single = 7,
  Int8 = 8,
  UInt8 = 9,
  Int16 = 10,
  UInt16 = 11,
  Int32 = 12,
  UInt32 = 13,
  Int64 = 14,
  UInt64 = 15,
  Function = 16,
  Opaque = 17,
  Object = 18
};

/// Complex data is stored as (real, imaginary) pairs.
enum class vxComplexity { Real, Complex };

namespace host {

constexpr bool isNumericClass(vxClassID id) noexcept { return id >= vxClassID::Double && id <= vxClassID::UInt64; }

/// Returns `f(std::type_identity<T>())` for the element type `T` of a numeric class. `id` must be one.
template <class F>
constexpr decltype(auto) withNumericType(vxClassID id, F&& f) {
  switch (id) {
    case vxClassID::Single:
      return f(std::type_identity<float>());
    case vxClassID::Int8:
      return f(std::type_identity<std::int8_t>());
    case vxClassID::UInt8:
      return f(std::type_identity<std::uint8_t>());
    case vxClassID::Int16:
      return f(std::type_identity<std::int16_t>());
    case vxClassID::UInt16:
      return f(std::type_identity<std::uint16_t>());
    case vxClassID::Int32:
      return f(std::type_identity<std::int32_t>());
    case vxClassID::UInt32:
      return f(std::type_identity<std::uint32_t>());
    case vxClassID::Int64:
      return f(std::type_identity<std::int64_t>());
    case vxClassID::UInt64:
      return f(std::type_identity<std::uint64_t>());
    default:
      return f(std::type_identity<double>());
  }
}

/// The numeric class whose elements are `T`. Any other type does not compile.
template <class T>
inline constexpr vxClassID kNumericClassOf = [] {
  for (vxClassID id = vxClassID::Double; isNumericClass(id); id = vxClassID{static_cast<std::int32_t>(id) + 1}) {
    if (withNumericType(id, []<class U>(std::type_identity<U>) { return std::is_same_v<T, U>; })) return id;
  }
  throw "not the element type of a numeric class";
}();

}  // namespace host
