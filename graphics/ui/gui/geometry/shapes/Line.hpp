#pragma once

#include <algorithm>
#include <cmath>

#include "gui/geometry/shapes/Point.hpp"
#include "host/utility/tolerance.hpp"

namespace gui_objects {
namespace detail {

/// The point at `s` on the way from `start` to `end`. Unlike `interpolate` it is exact at both 0 and 1.
template <RealTuple P>
constexpr P weightedMean(double s, const P& start, const P& end) noexcept {
  return P::generate([&](std::size_t i) { return start[i] * (1 - s) + end[i] * s; });
}

/// An infinite line through points of type `Point`. Making one with a zero tangent throws ZeroLengthException.
template <class Derived, class Point>
class LineBase {
 public:
  using Vector = typename Point::Vector;

  constexpr LineBase(const Point& a, const Point& b) : LineBase(a, b - a, b) {}
  constexpr LineBase(const Point& point, const Vector& tangent) : LineBase(point, tangent, point + tangent) {}

  constexpr const Point& getPoint() const noexcept { return point_; }
  constexpr const Vector& getTangent() const noexcept { return tangent_; }

  /// The point at `s` tangents from the line's own.
  constexpr Point evaluate(double s) const noexcept { return weightedMean(s, point_, end_); }

  /// Never negative, and never NaN for finite coordinates.
  double distance(const Point& p) const noexcept {
    const double squared = squaredDistance(p - point_, tangent_);
    return isFinite(squared) && isFinite(tangent_.lengthSquared()) ? root(squared) : rescaledDistance(p);
  }

  constexpr Point nearestPointOnLine(const Point& p) const noexcept {
    return point_ + -tangent_.dot(point_ - p) / tangent_.lengthSquared() * tangent_;
  }

  /// Makes the tangent unit length.
  void normalize() {
    tangent_.normalize();
    end_ = point_ + tangent_;
  }

  constexpr Derived offset(const Vector& by) const { return Derived(point_ + by, tangent_); }

 private:
  constexpr LineBase(const Point& point, const Vector& tangent, const Point& end)
      : point_(point), tangent_(tangent), end_(end) {
    if (utEqualWithinEps(tangent.lengthSquared(), 0)) throwError<ZeroLengthException>();
  }

  static constexpr double squaredDistance(const Vector& toPoint, const Vector& tangent) noexcept {
    const double along = tangent.dot(toPoint);
    return toPoint.lengthSquared() - along * along / tangent.lengthSquared();
  }

  /// For a point on the line the squared distance can round to less than zero.
  static double root(double squared) noexcept { return squared < 0 ? 0 : std::sqrt(squared); }

  static Vector halfDifference(const Point& a, const Point& b) noexcept {
    return Vector::generate([&](std::size_t i) { return a[i] / 2 - b[i] / 2; });
  }

  static double largestMagnitude(const Vector& v) noexcept {
    double largest = 0;
    for (std::size_t i = 0; i < Vector::kDimension; ++i) largest = std::max(largest, std::fabs(v[i]));
    return largest;
  }

  /// `distance` for coordinates whose squares, or even whose differences, overflow.
  double rescaledDistance(const Point& p) const noexcept {
    const Vector halfway = halfDifference(p, point_);
    const Vector direction = isFinite(largestMagnitude(tangent_)) ? tangent_ : halfDifference(end_, point_);
    const double scale = std::max(largestMagnitude(halfway), 1.0);
    return root(squaredDistance(halfway / scale, direction / largestMagnitude(direction))) * scale * 2;
  }

  Point point_;
  Vector tangent_;
  Point end_;  ///< The point plus the tangent, or exactly the second point that the line was made from.
};

}  // namespace detail

class Line2d : public detail::LineBase<Line2d, Point2d> {
 public:
  using LineBase::LineBase;
  using LineBase::offset;

  /// The parallel line `distance` tangent lengths to the left.
  constexpr Line2d offset(double distance) const { return offset(distance * getTangent().perpDot()); }

  /// Throws ParallelException when the lines meet at a thousandth of a radian or less.
  constexpr Point2d intersect(const Line2d& other) const {
    constexpr double kParallelSineSquared = 1e-6;
    const Vector2d& ours = getTangent();
    const Vector2d& theirs = other.getTangent();
    const double cross = ours.cross(theirs);
    if (!(cross * cross > kParallelSineSquared * ours.lengthSquared() * theirs.lengthSquared())) {
      throwError<ParallelException>();
    }
    return getPoint() + (other.getPoint() - getPoint()).cross(theirs) / cross * ours;
  }
};

class Line3d : public detail::LineBase<Line3d, Point3d> {
 public:
  using LineBase::LineBase;
};

class LineSegment3d {
 public:
  /// Not valid, with both ends at the origin.
  constexpr LineSegment3d() = default;
  constexpr LineSegment3d(const Point3d& start, const Point3d& end) noexcept : start_(start), end_(end), valid_(true) {}

  constexpr const Point3d& getStart() const noexcept { return start_; }
  constexpr const Point3d& getEnd() const noexcept { return end_; }
  constexpr bool isValid() const noexcept { return valid_; }

  /// The start at 0 and the end at 1.
  constexpr Point3d evaluate(double s) const noexcept { return detail::weightedMean(s, start_, end_); }

  double getLength() const noexcept { return (end_ - start_).length(); }

  /// Of unit length. This and `asLine3d` throw ZeroLengthException when the ends coincide.
  Vector3d getDirection() const {
    Vector3d direction = end_ - start_;
    direction.normalize();
    return direction;
  }

  constexpr Line3d asLine3d() const { return {start_, end_}; }

 private:
  Point3d start_;
  Point3d end_;
  bool valid_ = false;
};

inline bool nearlyEqual(const LineSegment3d& a, const LineSegment3d& b) noexcept {
  return nearlyEqual(a.getStart(), b.getStart()) && nearlyEqual(a.getEnd(), b.getEnd());
}

}  // namespace gui_objects
