#pragma once

#include <cstdint>
#include <limits>
#include <utility>

#include "host/array/class_id.hpp"

namespace vq {
namespace detail {

inline constexpr const char* kClassNames[] = {"unknown", "cell",   "struct",   "logical", "char",   "void",  "double",
                                              "single",  "int8",   "uint8",    "int16",   "uint16", "int32", "uint32",
                                              "int64",   "uint64", "function", "opaque",  "object"};

template <class T>
struct IntegerTraits {
  static constexpr T minval = std::numeric_limits<T>::min();
  static constexpr T maxval = std::numeric_limits<T>::max();
  static constexpr std::pair<T, T> default_color_range{minval, maxval};
};

template <class T>
struct FloatTraits {
  static constexpr std::pair<T, T> default_color_range{0, 1};
};

template <vxClassID ID>
struct ValueTraits {};

// clang-format off
template <> struct ValueTraits<vxClassID::Logical> : IntegerTraits<bool> {};
template <> struct ValueTraits<vxClassID::Double> : FloatTraits<double> {};
template <> struct ValueTraits<vxClassID::Single> : FloatTraits<float> {};
template <> struct ValueTraits<vxClassID::Int8> : IntegerTraits<std::int8_t> {};
template <> struct ValueTraits<vxClassID::UInt8> : IntegerTraits<std::uint8_t> {};
template <> struct ValueTraits<vxClassID::Int16> : IntegerTraits<std::int16_t> {};
template <> struct ValueTraits<vxClassID::UInt16> : IntegerTraits<std::uint16_t> {};
template <> struct ValueTraits<vxClassID::Int32> : IntegerTraits<std::int32_t> {};
template <> struct ValueTraits<vxClassID::UInt32> : IntegerTraits<std::uint32_t> {};
template <> struct ValueTraits<vxClassID::Int64> : IntegerTraits<std::int64_t> {};
template <> struct ValueTraits<vxClassID::UInt64> : IntegerTraits<std::uint64_t> {};
// clang-format on

}  // namespace detail

/// The facts of an array class. Each has a `name`. Logical and the integers have `minval` and `maxval`; these and the
/// floating-point classes have `default_color_range`, the values that stand for no intensity and for full intensity.
template <vxClassID ID>
struct MatrixTraits : detail::ValueTraits<ID> {
  static constexpr const char* name = detail::kClassNames[static_cast<int>(ID)];
};

}  // namespace vq
