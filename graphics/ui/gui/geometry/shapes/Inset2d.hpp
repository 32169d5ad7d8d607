#pragma once

#include "gui/export.hpp"
#include "gui/geometry/shapes/Rectangle.hpp"

namespace gui_objects {

/// The margins on the four sides of a rectangle. None is ever negative: an operation that would make one so throws
/// InvalidInsetException and changes nothing.
class GUI_API Inset2d {
 public:
  constexpr Inset2d() = default;
  constexpr Inset2d(double left, double bottom, double right, double top)
      : left_(left), bottom_(bottom), right_(right), top_(top) {
    if (left < 0 || bottom < 0 || right < 0 || top < 0) throwError<InvalidInsetException>();
  }

  constexpr double getXMin() const noexcept { return left_; }
  constexpr double getYMin() const noexcept { return bottom_; }
  constexpr double getXMax() const noexcept { return right_; }
  constexpr double getYMax() const noexcept { return top_; }

  /// `outer` less the margins. Throws InvalidInsetException when they do not fit into it.
  Rectangle2d apply(const Rectangle2d& outer) const;

  /// `outer` less as much of the margins as fits, the left and the bottom one first.
  Rectangle2d applyWithClip(const Rectangle2d& outer) const;

  /// `inner` with the margins around it.
  Rectangle2d unapply(const Rectangle2d& inner) const;

  /// The larger margin on each side.
  Inset2d max(const Inset2d& other) const;

  void scaleby(double sx, double sy);

  /// Turns fractions of an outer rectangle into the absolute margins around an inner one of the given size.
  /// Throws InvalidInsetException when the fractions leave no room for it.
  void renormalize(double width, double height);

  constexpr bool operator==(const Inset2d&) const = default;

 private:
  double left_ = 0;
  double bottom_ = 0;
  double right_ = 0;
  double top_ = 0;
};

/// a + t (b - a) on each side.
GUI_API Inset2d interpolate(double t, const Inset2d& a, const Inset2d& b);

GUI_API bool nearlyEqual(const Inset2d& a, const Inset2d& b) noexcept;

}  // namespace gui_objects
