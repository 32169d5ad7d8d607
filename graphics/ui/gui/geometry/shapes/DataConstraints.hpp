#pragma once

#include <array>

#include "gui/export.hpp"

namespace gui_objects {

class DataExtents;
class Point3d;

/// The optional limits of the values that one axis can show, such as the positive half of a logarithmic one.
class GUI_API DataConstraints {
 public:
  constexpr DataConstraints() = default;
  constexpr explicit DataConstraints(bool allowZeroCrossing) noexcept : allowZeroCrossing_(allowZeroCrossing) {}

  constexpr double getMin() const noexcept { return min_; }
  constexpr double getMax() const noexcept { return max_; }
  constexpr bool allowZeroCrossing() const noexcept { return allowZeroCrossing_; }
  constexpr bool hasConstraint() const noexcept { return hasConstraint_; }

  constexpr void setConstraint(double min, double max) noexcept {
    min_ = min;
    max_ = max;
    hasConstraint_ = true;
  }

  constexpr bool outOfBounds(double value) const noexcept { return hasConstraint_ && (value < min_ || value > max_); }

  /// Whether a limit lies strictly between `a` and `b`. False when the way between them meets a forbidden zero.
  bool spansBounds(double a, double b) const noexcept;

  /// The fraction of the way from `a` to `b` at which it enters the limits; 0 when they are the same.
  constexpr double interpolate(double a, double b) const noexcept {
    if (b > a) return (min_ - a) / (b - a);
    if (a > b) return (a - max_) / (a - b);
    return 0;
  }

  /// When `extents` cross a forbidden zero, keeps the axis to their positive side, or to the negative one if they have
  /// no other, and returns true.
  bool updateConstraintForZeroCrossing(const DataExtents& extents) noexcept;

 private:
  double min_ = 0;
  double max_ = 1;
  bool allowZeroCrossing_ = true;
  bool hasConstraint_ = false;
};

class GUI_API XYZDataConstraints {
 public:
  constexpr XYZDataConstraints() = default;
  constexpr XYZDataConstraints(const DataConstraints& x, const DataConstraints& y, const DataConstraints& z) noexcept
      : axes_{x, y, z} {}

  constexpr const DataConstraints& getXDataConstraints() const noexcept { return axes_[0]; }
  constexpr const DataConstraints& getYDataConstraints() const noexcept { return axes_[1]; }
  constexpr const DataConstraints& getZDataConstraints() const noexcept { return axes_[2]; }

  constexpr bool hasConstraint() const noexcept {
    return axes_[0].hasConstraint() || axes_[1].hasConstraint() || axes_[2].hasConstraint();
  }

  /// Moves each end of a segment in to where the segment enters the limits.
  void intersectSegment(Point3d& p0, Point3d& p1) const noexcept;

  /// Updates every axis for its extents. When that constrains any, it returns true and the caller has to gather its
  /// data again: the extents of a constrained axis restart from -1 if they held negatives, else from 0, and the others
  /// from nothing.
  bool updateConstraintForZeroCrossingAndResetExtents(DataExtents& x, DataExtents& y, DataExtents& z) noexcept;

 private:
  double entryFraction(const Point3d& from, const Point3d& to) const noexcept;

  std::array<DataConstraints, 3> axes_{};
};

GUI_API bool isEqual(const DataConstraints& a, const DataConstraints& b) noexcept;
GUI_API bool nearlyEqual(const DataConstraints& a, const DataConstraints& b) noexcept;
GUI_API bool isEqual(const XYZDataConstraints& a, const XYZDataConstraints& b) noexcept;
GUI_API bool nearlyEqual(const XYZDataConstraints& a, const XYZDataConstraints& b) noexcept;

}  // namespace gui_objects
