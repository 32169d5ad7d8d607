#pragma once

#include "gui/geometry/base/exceptions.hpp"
#include "gui/geometry/shapes/Rectangle.hpp"

namespace gui_objects {

/// An axis-aligned box in the plane, or the absence of one, which is a box that is not valid.
class AABB2d {
 public:
  /// Not valid.
  constexpr AABB2d() = default;
  constexpr explicit AABB2d(const Rectangle2d& bounds) noexcept : bounds_(bounds), valid_(true) {}

  constexpr bool isValid() const noexcept { return valid_; }

  /// This and every edge and corner throw InvalidAxisAlignedBoundingBoxException when the box is not valid.
  constexpr const Rectangle2d& getBounds() const {
    if (!valid_) throwError<InvalidAxisAlignedBoundingBoxException>();
    return bounds_;
  }

  constexpr double getXMin() const { return getBounds().getXMin(); }
  constexpr double getXMax() const { return getBounds().getXMax(); }
  constexpr double getYMin() const { return getBounds().getYMin(); }
  constexpr double getYMax() const { return getBounds().getYMax(); }
  constexpr Point2d getLowerLeft() const { return {getXMin(), getYMin()}; }
  constexpr Point2d getLowerRight() const { return {getXMax(), getYMin()}; }
  constexpr Point2d getUpperLeft() const { return {getXMin(), getYMax()}; }
  constexpr Point2d getUpperRight() const { return {getXMax(), getYMax()}; }

  /// Both are 0 when the box is not valid.
  constexpr double getWidth() const noexcept { return bounds_.getWidth(); }
  constexpr double getHeight() const noexcept { return bounds_.getHeight(); }

  /// The edges count as inside.
  constexpr bool contains(const Point2d& p) const noexcept { return valid_ && bounds_.isInside(p); }

  /// These two grow the box to hold their argument.
  constexpr AABB2d& operator+=(const AABB2d& other) {
    if (other.valid_) *this = valid_ ? AABB2d(unionRect(bounds_, other.bounds_)) : other;
    return *this;
  }

  constexpr AABB2d& operator+=(const Point2d& p) { return *this += AABB2d(Rectangle2d(p, p)); }

 private:
  Rectangle2d bounds_;  ///< All zero while the box is not valid.
  bool valid_ = false;
};

inline bool nearlyEqual(const AABB2d& a, const AABB2d& b) {
  return a.isValid() && b.isValid() ? nearlyEqual(a.getBounds(), b.getBounds()) : a.isValid() == b.isValid();
}

}  // namespace gui_objects
