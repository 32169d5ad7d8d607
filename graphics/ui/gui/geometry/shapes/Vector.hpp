#pragma once

#include <cmath>
#include <cstdint>

#include "gui/geometry/base/elementary_math.hpp"
#include "gui/geometry/base/exceptions.hpp"
#include "gui/geometry/shapes/Coordinates.hpp"

namespace gui_objects {

class Point2d;
class Point2i;
class Point3d;

namespace detail {

/// What the vectors share. Integer arithmetic wraps at 32 bits.
template <class Derived, class T, std::size_t N>
class VectorBase : public Coordinates<Derived, T, N> {
 public:
  constexpr Derived operator-() const noexcept {
    return Derived::generate([this](std::size_t i) { return -wrapping((*this)[i]); });
  }

  constexpr Derived& operator*=(T factor) noexcept {
    return this->self() = Derived::generate([&](std::size_t i) { return product((*this)[i], factor); });
  }

  constexpr T dot(const Derived& other) const noexcept {
    T total = 0;
    for (std::size_t i = 0; i < N; ++i) total = sum(total, product((*this)[i], other[i]));
    return total;
  }

  constexpr T lengthSquared() const noexcept { return dot(this->self()); }

  /// Positive when `other` lies counter-clockwise of this vector.
  constexpr T cross(const Derived& other) const noexcept
    requires(N == 2)
  {
    return difference(product(this->getX(), other.getY()), product(this->getY(), other.getX()));
  }

  /// This vector turned a quarter counter-clockwise.
  constexpr Derived perpDot() const noexcept
    requires(N == 2)
  {
    return Derived((-*this).getY(), this->getX());
  }

  /// Throws ZeroLengthException for the zero vector.
  void normalize()
    requires std::floating_point<T>
  {
    const double length = this->self().length();
    if (length <= 0) throwError<ZeroLengthException>();
    *this *= 1 / length;
  }

  /// `v` mirrored about the direction of this vector. Throws ZeroLengthException for the zero vector.
  Derived reflect(const Derived& v) const
    requires std::floating_point<T>
  {
    Derived axis = this->self();
    axis.normalize();
    return 2 * v.dot(axis) * axis - v;
  }

 protected:
  using Coordinates<Derived, T, N>::Coordinates;
};

template <class V>
concept RealVector = std::derived_from<V, VectorBase<V, double, V::kDimension>>;

}  // namespace detail

template <detail::RealVector V>
constexpr V operator+(const V& a, const V& b) noexcept {
  return V::generate([&](std::size_t i) { return a[i] + b[i]; });
}

template <detail::RealVector V>
constexpr V operator-(const V& a, const V& b) noexcept {
  return V::generate([&](std::size_t i) { return a[i] - b[i]; });
}

template <detail::RealVector V>
constexpr V operator*(V v, double factor) noexcept {
  return v *= factor;
}

template <detail::RealVector V>
constexpr V operator*(double factor, V v) noexcept {
  return v *= factor;
}

/// Multiplies by the reciprocal, so a component can differ from the quotient in its last bit.
template <detail::RealVector V>
constexpr V operator/(V v, double divisor) noexcept {
  return v *= 1 / divisor;
}

class Vector2d : public detail::VectorBase<Vector2d, double, 2> {
 public:
  constexpr Vector2d() = default;
  constexpr Vector2d(double x, double y) noexcept : VectorBase(x, y) {}
  constexpr explicit Vector2d(const detail::Coordinates<Point2d, double, 2>& p) noexcept : VectorBase(p[0], p[1]) {}

  /// Does not overflow before the length itself does.
  double length() const noexcept { return fdlibm::hypot(getX(), getY()); }
};

class Vector2i : public detail::VectorBase<Vector2i, std::int32_t, 2> {
 public:
  constexpr Vector2i() = default;
  constexpr Vector2i(std::int32_t x, std::int32_t y) noexcept : VectorBase(x, y) {}
  constexpr explicit Vector2i(const detail::Coordinates<Point2i, std::int32_t, 2>& p) noexcept
      : VectorBase(p[0], p[1]) {}

  /// Right also where `lengthSquared` wraps.
  double length() const noexcept { return std::sqrt(convertTo<Vector2d>().lengthSquared()); }
};

class Vector3d : public detail::VectorBase<Vector3d, double, 3> {
 public:
  constexpr Vector3d() = default;
  constexpr Vector3d(double x, double y, double z) noexcept : VectorBase(x, y, z) {}
  constexpr explicit Vector3d(const detail::Coordinates<Point3d, double, 3>& p) noexcept
      : VectorBase(p[0], p[1], p[2]) {}

  /// Infinite once the square overflows, at a length of about 1e154.
  double length() const noexcept { return std::sqrt(lengthSquared()); }

  constexpr Vector3d cross(const Vector3d& v) const noexcept {
    return {getY() * v.getZ() - getZ() * v.getY(), getZ() * v.getX() - getX() * v.getZ(),
            getX() * v.getY() - getY() * v.getX()};
  }

  /// `normalize` for vectors whose squared length overflows or underflows.
  void normalize_carefully() {
    const double safeLength = fdlibm::hypot(fdlibm::hypot(getX(), getY()), getZ());
    if (safeLength <= 0) throwError<ZeroLengthException>();
    *this = generate([&](std::size_t i) { return (*this)[i] / safeLength; });
  }

  /// Leaves the zero vector, and a vector of nearly unit length, exactly as it is.
  void normalize_noexception() noexcept {
    const double squared = lengthSquared();
    if (squared > 0 && !nearlyEqual(squared, 1.0)) *this *= 1 / std::sqrt(squared);
  }
};

}  // namespace gui_objects
