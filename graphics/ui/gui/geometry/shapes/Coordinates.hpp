#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "gui/geometry/base/numeric.hpp"

namespace gui_objects {
namespace detail {

/// `value` in a type whose arithmetic is always defined: an integer becomes unsigned, and so wraps.
template <class T>
constexpr auto wrapping(T value) noexcept {
  if constexpr (std::integral<T>) {
    return static_cast<std::make_unsigned_t<T>>(value);
  } else {
    return value;
  }
}

template <class T>
constexpr T sum(T a, T b) noexcept {
  return static_cast<T>(wrapping(a) + wrapping(b));
}

template <class T>
constexpr T difference(T a, T b) noexcept {
  return static_cast<T>(wrapping(a) - wrapping(b));
}

template <class T>
constexpr T product(T a, T b) noexcept {
  return static_cast<T>(wrapping(a) * wrapping(b));
}

/// The `N` components that a point or a vector of class `Derived` consists of, and nothing else.
template <class Derived, class T, std::size_t N>
class Coordinates {
 public:
  using value_type = T;
  static constexpr std::size_t kDimension = N;

  /// The value whose component i is `component(i)`.
  template <class Function>
  static constexpr Derived generate(Function component) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
      return Derived(static_cast<T>(component(I))...);
    }(std::make_index_sequence<N>());
  }

  constexpr T getX() const noexcept { return values_[0]; }
  constexpr T getY() const noexcept { return values_[1]; }
  constexpr T getZ() const noexcept
    requires(N > 2)
  {
    return values_[2];
  }
  constexpr T getW() const noexcept
    requires(N > 3)
  {
    return values_[3];
  }

  constexpr void setX(T x) noexcept { values_[0] = x; }
  constexpr void setY(T y) noexcept { values_[1] = y; }
  constexpr void setZ(T z) noexcept
    requires(N > 2)
  {
    values_[2] = z;
  }
  constexpr void setW(T w) noexcept
    requires(N > 3)
  {
    values_[3] = w;
  }

  /// Axes 0 to 3 are x, y, z and w. The index is not checked.
  constexpr T operator[](std::size_t axis) const noexcept { return values_[axis]; }
  constexpr T& operator[](std::size_t axis) noexcept { return values_[axis]; }

  constexpr bool operator==(const Coordinates&) const = default;

 protected:
  constexpr Coordinates() = default;

  template <std::same_as<T>... Values>
    requires(sizeof...(Values) == N)
  constexpr explicit Coordinates(Values... values) noexcept : values_{values...} {}

  constexpr Derived& self() noexcept { return static_cast<Derived&>(*this); }
  constexpr const Derived& self() const noexcept { return static_cast<const Derived&>(*this); }

  template <class Other>
  constexpr Other convertTo() const noexcept {
    return Other::generate([this](std::size_t i) { return values_[i]; });
  }

 private:
  T values_[N]{};
};

/// Any point or vector.
template <class C>
concept Tuple = std::derived_from<C, Coordinates<C, typename C::value_type, C::kDimension>>;

template <class C>
concept RealTuple = Tuple<C> && std::floating_point<typename C::value_type>;

}  // namespace detail

/// a + t (b - a). A `t` outside [0, 1] extrapolates.
template <detail::RealTuple C>
constexpr C interpolate(double t, const C& a, const C& b) noexcept {
  return C::generate([&](std::size_t i) { return (b[i] - a[i]) * t + a[i]; });
}

template <detail::RealTuple C>
bool nearlyEqual(const C& a, const C& b) noexcept {
  for (std::size_t i = 0; i < C::kDimension; ++i) {
    if (!nearlyEqual(a[i], b[i])) return false;
  }
  return true;
}

}  // namespace gui_objects
