#pragma once

#include "gui/export.hpp"
#include "gui/geometry/base/numeric.hpp"

namespace gui_objects {

/// The range of a set of finite values, with the two values nearest to zero that a logarithmic axis needs.
/// Zero is neither negative nor positive.
class GUI_API DataExtents {
 public:
  /// No values yet: not initialized, with a minimum and a maximum of 0.
  constexpr DataExtents() = default;

  /// The extents of just these two values. Throws InvalidDataExtentsException unless they are finite and in order.
  DataExtents(double min, double max);

  /// NaN stands for an absent `maxNegative` or `minPositive`.
  /// Throws InvalidDataExtentsException when the four contradict each other.
  DataExtents(double min, double maxNegative, double minPositive, double max);

  constexpr double getMinValue() const noexcept { return min_; }
  /// NaN when there is no negative value.
  constexpr double getMaxNegative() const noexcept { return maxNegative_; }
  /// NaN when there is no positive value.
  constexpr double getMinPositive() const noexcept { return minPositive_; }
  constexpr double getMaxValue() const noexcept { return max_; }
  constexpr bool initialized() const noexcept { return initialized_; }

  constexpr bool containsNegatives() const noexcept { return min_ < 0; }
  constexpr bool containsNonNegatives() const noexcept { return max_ >= 0; }
  constexpr bool containsNonPositives() const noexcept { return min_ <= 0; }
  constexpr bool containsPositives() const noexcept { return max_ > 0; }

  /// Also true when the range only ends at zero, but not for zero alone.
  constexpr bool crossesZero() const noexcept {
    return (containsNegatives() && containsNonNegatives()) || (containsPositives() && containsNonPositives());
  }

  /// Whether the range has no width, as with a single value.
  constexpr bool empty() const noexcept { return min_ == max_; }

  /// Ignores infinities and NaN.
  constexpr void accumulate(double value) noexcept {
    if (!isFinite(value)) return;
    if (value < 0 && (!containsNegatives() || value > maxNegative_)) maxNegative_ = value;
    if (value > 0 && (!containsPositives() || value < minPositive_)) minPositive_ = value;
    if (!initialized_ || value < min_) min_ = value;
    if (!initialized_ || value > max_) max_ = value;
    initialized_ = true;
  }

  /// The extents of both sets together.
  DataExtents& operator+=(const DataExtents& other) noexcept;

 private:
  static constexpr double kAbsent = -quietNaN();

  double min_ = 0;
  double maxNegative_ = kAbsent;
  double minPositive_ = kAbsent;
  double max_ = 0;
  bool initialized_ = false;
};

inline DataExtents operator+(DataExtents a, const DataExtents& b) noexcept { return a += b; }

GUI_API bool isEqual(const DataExtents& a, const DataExtents& b) noexcept;
GUI_API bool nearlyEqual(const DataExtents& a, const DataExtents& b) noexcept;

class ColorAlphaDataExtents {
 public:
  constexpr ColorAlphaDataExtents() = default;
  constexpr ColorAlphaDataExtents(const DataExtents& color, const DataExtents& alpha) noexcept
      : color_(color), alpha_(alpha) {}

  constexpr const DataExtents& getColorDataExtents() const noexcept { return color_; }
  constexpr const DataExtents& getAlphaDataExtents() const noexcept { return alpha_; }

  ColorAlphaDataExtents& operator+=(const ColorAlphaDataExtents& other) noexcept {
    return *this = {color_ + other.color_, alpha_ + other.alpha_};
  }

 private:
  DataExtents color_;
  DataExtents alpha_;
};

class XYZDataExtents {
 public:
  constexpr XYZDataExtents() = default;
  constexpr XYZDataExtents(const DataExtents& x, const DataExtents& y, const DataExtents& z) noexcept
      : x_(x), y_(y), z_(z) {}

  constexpr const DataExtents& getXDataExtents() const noexcept { return x_; }
  constexpr const DataExtents& getYDataExtents() const noexcept { return y_; }
  constexpr const DataExtents& getZDataExtents() const noexcept { return z_; }

  XYZDataExtents& operator+=(const XYZDataExtents& other) noexcept {
    return *this = {x_ + other.x_, y_ + other.y_, z_ + other.z_};
  }

 private:
  DataExtents x_;
  DataExtents y_;
  DataExtents z_;
};

}  // namespace gui_objects
