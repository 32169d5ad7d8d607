#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "gui/export.hpp"
#include "gui/geometry/base/exceptions.hpp"
#include "gui/geometry/base/legacy_records.hpp"
#include "gui/geometry/shapes/Point.hpp"

namespace gui_objects {
namespace detail {

/// An axis-aligned rectangle whose corners are of type `Point`. It is crossed when a minimum lies above its maximum.
/// Integer sizes and translations wrap at 32 bits.
template <class Derived, class Point>
class RectangleBase {
 public:
  using value_type = typename Point::value_type;
  using Vector = typename Point::Vector;

  constexpr RectangleBase() = default;

  /// Throws RectangleCrossedPointsException.
  constexpr RectangleBase(value_type xMin, value_type yMin, value_type xMax, value_type yMax)
      : yMin_(yMin), xMin_(xMin), yMax_(yMax), xMax_(xMax) {
    if (xMin > xMax || yMin > yMax) throwError<RectangleCrossedPointsException>();
  }

  /// From any two opposite corners.
  constexpr RectangleBase(const Point& a, const Point& b) noexcept { setCorners(min_point(a, b), max_point(a, b)); }

  /// A negative size gives a crossed rectangle.
  constexpr RectangleBase(const Point& origin, value_type width, value_type height) noexcept {
    setCorners(origin, origin + Vector(width, height));
  }

  constexpr value_type getXMin() const noexcept { return xMin_; }
  constexpr value_type getYMin() const noexcept { return yMin_; }
  constexpr value_type getXMax() const noexcept { return xMax_; }
  constexpr value_type getYMax() const noexcept { return yMax_; }
  constexpr value_type getWidth() const noexcept { return difference(xMax_, xMin_); }
  constexpr value_type getHeight() const noexcept { return difference(yMax_, yMin_); }

  /// An integer centre is truncated toward zero.
  constexpr Point getCenter() const noexcept {
    return Point(static_cast<value_type>((Wide{xMin_} + xMax_) / 2),
                 static_cast<value_type>((Wide{yMin_} + yMax_) / 2));
  }

  /// True only for a single point: a rectangle with just one zero side is not empty.
  constexpr bool isEmpty() const noexcept { return xMin_ == xMax_ && yMin_ == yMax_; }

  /// The edges count as inside, and so does a NaN coordinate.
  constexpr bool isInside(const Point& p) const noexcept {
    return !(p.getX() < xMin_ || p.getX() > xMax_ || p.getY() < yMin_ || p.getY() > yMax_);
  }

  constexpr bool sameSize(const Derived& other) const noexcept {
    return getWidth() == other.getWidth() && getHeight() == other.getHeight();
  }

  /// These two move every edge. They change nothing and throw RectangleCrossedPointsException when the edges would
  /// cross, or RectangleOutOfRangeException when an integer edge would leave 32 bits.
  constexpr void inset(const Vector& by) { moveEdgesInward(by.getX(), by.getY()); }
  constexpr void outset(const Vector& by) { moveEdgesInward(-Wide{by.getX()}, -Wide{by.getY()}); }

  constexpr Derived& operator+=(const Vector& v) noexcept {
    setCorners(Point(xMin_, yMin_) + v, Point(xMax_, yMax_) + v);
    return static_cast<Derived&>(*this);
  }

  constexpr Derived& operator-=(const Vector& v) noexcept { return *this += -v; }

  constexpr bool operator==(const RectangleBase&) const = default;

 private:
  using Wide = std::conditional_t<std::integral<value_type>, std::int64_t, double>;

  static constexpr value_type narrow(Wide edge) {
    if constexpr (std::integral<value_type>) {
      if (!std::in_range<value_type>(edge)) throwError<RectangleOutOfRangeException>();
    }
    return static_cast<value_type>(edge);
  }

  constexpr void setCorners(const Point& minimum, const Point& maximum) noexcept {
    yMin_ = minimum.getY();
    xMin_ = minimum.getX();
    yMax_ = maximum.getY();
    xMax_ = maximum.getX();
  }

  constexpr void moveEdgesInward(Wide dx, Wide dy) {
    if (xMin_ + dx > xMax_ - dx || yMin_ + dy > yMax_ - dy) throwError<RectangleCrossedPointsException>();
    setCorners(Point(narrow(xMin_ + dx), narrow(yMin_ + dy)), Point(narrow(xMax_ - dx), narrow(yMax_ - dy)));
  }

  // In the order of zqrect.
  value_type yMin_ = 0;
  value_type xMin_ = 0;
  value_type yMax_ = 0;
  value_type xMax_ = 0;
};

template <class R>
concept Rectangle = std::derived_from<R, RectangleBase<R, Point2d>> || std::derived_from<R, RectangleBase<R, Point2i>>;

}  // namespace detail

class Rectangle2i;

class GUI_API Rectangle2d : public detail::RectangleBase<Rectangle2d, Point2d> {
 public:
  using RectangleBase::RectangleBase;
  constexpr explicit Rectangle2d(const Real_rect& r) : RectangleBase(r.xMin, r.yMin, r.xMax, r.yMax) {}

  constexpr operator Real_rect() const noexcept { return {getXMin(), getYMin(), getXMax(), getYMax()}; }

  /// The enclosing integer rectangle, except that an edge within two spacings of an integer snaps to it.
  /// This and the two below throw RectangleOutOfRangeException for an edge that is NaN or beyond 32 bits, and
  /// RectangleCrossedPointsException for a crossed result.
  Rectangle2i asRectangle2i() const;

  /// Rounds each edge, and then widens a side of zero to 1.
  Rectangle2i asNearestRectangle2i() const;
  Rectangle2i asNearestRectangle2iWithZeroSizeAllowed() const;
};

class Rectangle2i : public detail::RectangleBase<Rectangle2i, Point2i> {
 public:
  using RectangleBase::RectangleBase;
  constexpr explicit Rectangle2i(const zqrect& r) : RectangleBase(r.left, r.top, r.right, r.bottom) {}

  constexpr operator zqrect() const noexcept { return {getYMin(), getXMin(), getYMax(), getXMax()}; }

  /// Throws RectangleCrossedPointsException.
  constexpr Rectangle2d asRectangle2d() const { return Rectangle2d(getXMin(), getYMin(), getXMax(), getYMax()); }
};

template <detail::Rectangle R>
constexpr R operator+(R rectangle, const typename R::Vector& v) noexcept {
  return rectangle += v;
}

template <detail::Rectangle R>
constexpr R operator-(R rectangle, const typename R::Vector& v) noexcept {
  return rectangle -= v;
}

/// The smallest rectangle that holds both, or the default one when crossed input would make it crossed.
template <detail::Rectangle R>
constexpr R unionRect(const R& a, const R& b) {
  const auto xMin = std::min(a.getXMin(), b.getXMin());
  const auto yMin = std::min(a.getYMin(), b.getYMin());
  const auto xMax = std::max(a.getXMax(), b.getXMax());
  const auto yMax = std::max(a.getYMax(), b.getYMax());
  return xMin > xMax || yMin > yMax ? R() : R(xMin, yMin, xMax, yMax);
}

/// These two compare the sizes as well as the edges, so that small rectangles far from the origin are told apart.
GUI_API bool isEqual(const Rectangle2d& a, const Rectangle2d& b) noexcept;
GUI_API bool nearlyEqual(const Rectangle2d& a, const Rectangle2d& b) noexcept;

}  // namespace gui_objects
