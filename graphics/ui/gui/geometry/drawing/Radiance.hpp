#pragma once

#include "gui/geometry/drawing/Color.hpp"

namespace gui_objects {

class RadianceFilter;

/// An amount of red, green and blue light. Unlike a colour it has no upper bound.
class Radiance {
 public:
  /// Darkness.
  constexpr Radiance() = default;
  /// A negative or NaN channel becomes 0.
  constexpr Radiance(double red, double green, double blue) noexcept
      : red_(clampToNonNegative(red)), green_(clampToNonNegative(green)), blue_(clampToNonNegative(blue)) {}
  constexpr explicit Radiance(const Color3d& color) noexcept
      : red_(color.getRed()), green_(color.getGreen()), blue_(color.getBlue()) {}

  /// Does not clamp, so a negative factor gives negative light.
  constexpr Radiance& operator*=(double factor) noexcept {
    red_ *= factor;
    green_ *= factor;
    blue_ *= factor;
    return *this;
  }

  constexpr Radiance& operator+=(const Radiance& other) noexcept {
    red_ += other.red_;
    green_ += other.green_;
    blue_ += other.blue_;
    return *this;
  }

  /// These three clamp each channel into [0, 1].
  constexpr Color3d asColor3d() const noexcept { return {red_, green_, blue_}; }
  constexpr Color4d asColor4d() const noexcept { return {red_, green_, blue_}; }
  constexpr RadianceFilter asRadianceFilter() const noexcept;

  constexpr bool operator==(const Radiance&) const = default;

 private:
  friend class RadianceFilter;

  double red_ = 0;
  double green_ = 0;
  double blue_ = 0;
};

constexpr Radiance operator*(Radiance light, double factor) noexcept { return light *= factor; }
constexpr Radiance operator+(Radiance a, const Radiance& b) noexcept { return a += b; }

/// The share of red, green and blue light that a surface gives back, each clamped into [0, 1].
class RadianceFilter {
 public:
  /// Gives back everything.
  constexpr RadianceFilter() = default;
  constexpr RadianceFilter(double red, double green, double blue) noexcept : share_(red, green, blue) {}

  constexpr Radiance operator()(const Radiance& light) const noexcept {
    return {share_.getRed() * light.red_, share_.getGreen() * light.green_, share_.getBlue() * light.blue_};
  }

 private:
  Color3d share_{1, 1, 1};
};

constexpr RadianceFilter Radiance::asRadianceFilter() const noexcept { return {red_, green_, blue_}; }

}  // namespace gui_objects
