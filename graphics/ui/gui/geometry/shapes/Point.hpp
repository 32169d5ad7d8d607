#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "gui/export.hpp"
#include "gui/geometry/base/exceptions.hpp"
#include "gui/geometry/base/legacy_records.hpp"
#include "gui/geometry/base/narrowing.hpp"
#include "gui/geometry/shapes/Coordinates.hpp"
#include "gui/geometry/shapes/Vector.hpp"

namespace gui_objects {

class Plane3d;
class Point2f;
class Point3f;

namespace detail {

/// What the 2-D and 3-D points share.
template <class Derived, class T, std::size_t N>
class PointBase : public Coordinates<Derived, T, N> {
 public:
  /// Lexicographic. A component that is NaN in either point leaves the decision to the next.
  constexpr bool operator<(const Derived& other) const noexcept {
    for (std::size_t i = 0; i < N; ++i) {
      if ((*this)[i] < other[i]) return true;
      if ((*this)[i] > other[i]) return false;
    }
    return false;
  }

  /// Computed in doubles, whatever the type of the coordinates.
  double distance(const Derived& other) const noexcept {
    using Difference = std::conditional_t<N == 2, Vector2d, Vector3d>;
    return Difference::generate([&](std::size_t i) { return static_cast<double>(other[i]) - (*this)[i]; }).length();
  }

 protected:
  using Coordinates<Derived, T, N>::Coordinates;
};

/// A point that has a vector type to move it by. Integer coordinates wrap at 32 bits.
template <class Derived, class V>
class MovablePoint : public PointBase<Derived, typename V::value_type, V::kDimension> {
 public:
  using Vector = V;

  constexpr Derived& operator+=(const V& v) noexcept {
    return this->self() = Derived::generate([&](std::size_t i) { return sum((*this)[i], v[i]); });
  }

  constexpr Derived& operator-=(const V& v) noexcept {
    return this->self() = Derived::generate([&](std::size_t i) { return difference((*this)[i], v[i]); });
  }

 protected:
  using PointBase<Derived, typename V::value_type, V::kDimension>::PointBase;
};

template <class P>
concept Position = std::derived_from<P, PointBase<P, typename P::value_type, P::kDimension>>;

/// Truncates toward zero. Both bounds are exclusive, and the lower one is -2³¹ - 1 as `Real` rounds it.
template <std::floating_point Real>
constexpr std::int32_t truncateCoordinate(Real value) {
  constexpr auto kBelow = static_cast<Real>(-2147483649.0);
  constexpr auto kAbove = static_cast<Real>(2147483648.0);
  if (!(value > kBelow && value < kAbove)) throwError<IntOverflowException>();
  return static_cast<std::int32_t>(value);
}

}  // namespace detail

class Point2i : public detail::MovablePoint<Point2i, Vector2i> {
 public:
  constexpr Point2i() = default;
  constexpr Point2i(std::int32_t x, std::int32_t y) noexcept : MovablePoint(x, y) {}
  constexpr explicit Point2i(const Spoint2& p) noexcept : Point2i(p.x, p.y) {}
  constexpr explicit Point2i(const zqpoint& p) noexcept : Point2i(p.h, p.v) {}

  constexpr operator Spoint2() const noexcept { return {getX(), getY()}; }

  /// Throws ShortOverflowException for a coordinate beyond 16 bits.
  constexpr operator zqpoint() const {
    if (!std::in_range<std::int16_t>(getX()) || !std::in_range<std::int16_t>(getY())) {
      throwError<ShortOverflowException>();
    }
    return {.v = static_cast<std::int16_t>(getY()), .h = static_cast<std::int16_t>(getX())};
  }

  constexpr Point2d asPoint2d() const noexcept;
  constexpr Point2f asPoint2f() const noexcept;
};

class Point2f : public detail::PointBase<Point2f, float, 2> {
 public:
  constexpr Point2f() = default;
  constexpr Point2f(float x, float y) noexcept : PointBase(x, y) {}

  constexpr Point2d asPoint2d() const noexcept;

  /// Truncates toward zero. Throws IntOverflowException for NaN and from ±2³¹ outward.
  constexpr Point2i asPoint2i() const {
    return {detail::truncateCoordinate(getX()), detail::truncateCoordinate(getY())};
  }
};

class Point2d : public detail::MovablePoint<Point2d, Vector2d> {
 public:
  constexpr Point2d() = default;
  constexpr Point2d(double x, double y) noexcept : MovablePoint(x, y) {}
  constexpr explicit Point2d(const Real_point& p) noexcept : Point2d(p.x, p.y) {}

  constexpr operator Real_point() const noexcept { return {getX(), getY()}; }

  constexpr Point2f asPoint2f() const noexcept { return convertTo<Point2f>(); }

  /// Truncates toward zero. Throws IntOverflowException for NaN and for a result beyond 32 bits.
  constexpr Point2i asPoint2i() const {
    return {detail::truncateCoordinate(getX()), detail::truncateCoordinate(getY())};
  }
};

class Point3f : public detail::PointBase<Point3f, float, 3> {
 public:
  constexpr Point3f() = default;
  constexpr Point3f(float x, float y, float z) noexcept : PointBase(x, y, z) {}

  constexpr Point3d asPoint3d() const noexcept;
};

class Point3d : public detail::MovablePoint<Point3d, Vector3d> {
 public:
  constexpr Point3d() = default;
  constexpr Point3d(double x, double y, double z) noexcept : MovablePoint(x, y, z) {}
  constexpr explicit Point3d(const Real_point3& p) noexcept : Point3d(p.x, p.y, p.z) {}

  constexpr operator Real_point3() const noexcept { return {getX(), getY(), getZ()}; }

  constexpr Point3f asPoint3f() const noexcept { return convertTo<Point3f>(); }
};

constexpr Point2d Point2i::asPoint2d() const noexcept { return convertTo<Point2d>(); }
constexpr Point2f Point2i::asPoint2f() const noexcept { return convertTo<Point2f>(); }
constexpr Point2d Point2f::asPoint2d() const noexcept { return convertTo<Point2d>(); }
constexpr Point3d Point3f::asPoint3d() const noexcept { return convertTo<Point3d>(); }

/// A homogeneous point. In clip space it is inside the view volume when -w ≤ x, y, z ≤ w.
class Point4d : public detail::Coordinates<Point4d, double, 4> {
 public:
  static constexpr int cNumberOfUserClipPlanes = 6;

  constexpr Point4d() noexcept : Point4d(0, 0, 0, 1) {}
  constexpr Point4d(double x, double y, double z, double w) noexcept : Coordinates(x, y, z, w) {}
  constexpr explicit Point4d(const Point3d& p) noexcept : Point4d(p.getX(), p.getY(), p.getZ(), 1) {}
  constexpr explicit Point4d(const Vector3d& v) noexcept : Point4d(v.getX(), v.getY(), v.getZ(), 0) {}

  /// Divides by w, and stores 1 / w through `inverseW` unless that is null.
  /// Throws InvalidWException when w ≤ 0, which is at or behind the eye.
  constexpr Point3d project(double* inverseW = nullptr) const {
    if (getW() <= 0) throwError<InvalidWException>();
    const double inverse = 1 / getW();
    if (inverseW) *inverseW = inverse;
    return {getX() * inverse, getY() * inverse, getZ() * inverse};
  }

  /// One bit for each plane that cuts this point off. Bits 0 to 5 stand for x < -w, x > w, y < -w, y > w, z < -w and
  /// z > w; bit 6 + k for user plane k, which also cuts off the points that lie on it.
  /// `planes` is null or holds `cNumberOfUserClipPlanes` pointers, each of which may be null.
  std::uint16_t calculateOutcodes(const Plane3d* const* planes) const noexcept {
    unsigned code = planes ? userPlaneOutcodes(planes) : 0;
    for (std::size_t axis = 0; axis < 3; ++axis) {
      code |= (unsigned{(*this)[axis] < -getW()} | unsigned{(*this)[axis] > getW()} << 1) << 2 * axis;
    }
    return static_cast<std::uint16_t>(code);
  }

  /// The outcode with only bit `plane` set. Throws the "p64bitsize" message error from 16 up.
  static constexpr std::uint16_t outCodeForPlane(std::size_t plane) {
    if (plane >= std::numeric_limits<std::uint16_t>::digits) throwP64BitSize();
    return static_cast<std::uint16_t>(1U << plane);
  }

 private:
  GUI_API unsigned userPlaneOutcodes(const Plane3d* const* planes) const noexcept;
};

template <detail::Position P>
constexpr P operator+(P p, const typename P::Vector& v) noexcept {
  return p += v;
}

template <detail::Position P>
constexpr P operator-(P p, const typename P::Vector& v) noexcept {
  return p -= v;
}

constexpr Vector2d operator-(const Point2d& a, const Point2d& b) noexcept { return Vector2d(a - Vector2d(b)); }
constexpr Vector3d operator-(const Point3d& a, const Point3d& b) noexcept { return Vector3d(a - Vector3d(b)); }

/// The smaller of each pair of components. Where they tie or one is NaN, it is `a`'s.
template <detail::Position P>
constexpr P min_point(const P& a, const P& b) noexcept {
  return P::generate([&](std::size_t i) { return std::min(a[i], b[i]); });
}

/// The larger of each pair of components. Where they tie or one is NaN, it is `a`'s.
template <detail::Position P>
constexpr P max_point(const P& a, const P& b) noexcept {
  return P::generate([&](std::size_t i) { return std::max(a[i], b[i]); });
}

/// Newell's term for the edge from `p` to `q`. Summed around a polygon it gives twice the area vector.
constexpr Vector3d newell_area(const Point3d& p, const Point3d& q) noexcept {
  return {(p.getY() - q.getY()) * (p.getZ() + q.getZ()), (p.getZ() - q.getZ()) * (p.getX() + q.getX()),
          (p.getX() - q.getX()) * (p.getY() + q.getY())};
}

}  // namespace gui_objects
