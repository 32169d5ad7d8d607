#pragma once

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "gui/export.hpp"
#include "gui/geometry/shapes/Point.hpp"

namespace gui_objects {

class Matrix4x4d;

/// An axis-aligned box, or the absence of one, which is a box that is not valid.
class GUI_API BoundingVolume {
 public:
  /// Not valid, and all zero.
  constexpr BoundingVolume() = default;

  /// From any two opposite corners.
  BoundingVolume(const Point3d& a, const Point3d& b) noexcept;

  /// Throws InvalidWidthException for a negative size.
  BoundingVolume(const Point3d& center, double width, double height, double depth);

  /// The box around the points; not valid when there are none.
  /// A NaN coordinate hides the points before it on its axis, and is itself replaced by the next point.
  BoundingVolume(const Point3d* points, std::size_t count) noexcept;

  constexpr double getXMin() const noexcept { return axes_[0].min; }
  constexpr double getXMax() const noexcept { return axes_[0].max; }
  constexpr double getYMin() const noexcept { return axes_[1].min; }
  constexpr double getYMax() const noexcept { return axes_[1].max; }
  constexpr double getZMin() const noexcept { return axes_[2].min; }
  constexpr double getZMax() const noexcept { return axes_[2].max; }
  constexpr double getXWidth() const noexcept { return axes_[0].width(); }
  constexpr double getYWidth() const noexcept { return axes_[1].width(); }
  constexpr double getZWidth() const noexcept { return axes_[2].width(); }
  constexpr bool isValid() const noexcept { return valid_; }

  constexpr Point3d getCenter() const noexcept {
    return Point3d::generate([this](std::size_t i) { return (axes_[i].min + axes_[i].max) * 0.5; });
  }

  /// The eight corners with w = 1. Bits 0, 1 and 2 of a corner's index select the maximum of x, y and z.
  std::vector<Point4d> getCorners() const;

  /// True when the box is not valid or is nearly flat along some axis.
  bool isEmpty() const noexcept;

  /// The faces count as inside.
  bool isInside(const Point3d& p) const noexcept;
  bool isStrictlyInside(const Point3d& p) const noexcept;

  /// Grows this box to hold `other`.
  BoundingVolume& operator+=(const BoundingVolume& other) noexcept;

  /// Moves both ends of each axis outward by a fraction of its width, but by at least a millionth of their own
  /// magnitude. An axis whose width or fraction is zero stays as it is.
  void inflate(double xFraction, double yFraction, double zFraction) noexcept;

  void swap(BoundingVolume& other) noexcept { std::swap(*this, other); }

 private:
  struct Interval {
    double min = 0;
    double max = 0;
    constexpr double width() const noexcept { return max - min; }
  };

  std::array<Interval, 3> axes_{};
  bool valid_ = false;
};

GUI_API bool nearlyEqual(const BoundingVolume& a, const BoundingVolume& b) noexcept;

/// The box around the mapped corners; not valid when `box` is not. Both throw InvalidWException when a corner lands at
/// or behind the eye, and `untransform` throws UntransformException for a singular matrix.
GUI_API BoundingVolume transform(const Matrix4x4d& m, const BoundingVolume& box);
GUI_API BoundingVolume untransform(const Matrix4x4d& m, const BoundingVolume& box);

}  // namespace gui_objects
