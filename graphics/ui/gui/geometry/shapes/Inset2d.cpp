/*
 * Applies margins to rectangles, takes them off again, and scales or blends them. Results that are
 * margins go through the checking constructor, so a negative one throws before anything is
 * assigned.
 */
#include "gui/geometry/shapes/Inset2d.hpp"

#include <algorithm>

namespace gui_objects {

Rectangle2d Inset2d::apply(const Rectangle2d& outer) const {
  // Margins that fill the rectangle exactly are accepted and leave it with no width or height.
  if (left_ + right_ > outer.getWidth() || bottom_ + top_ > outer.getHeight()) throw InvalidInsetException();
  return {outer.getXMin() + left_, outer.getYMin() + bottom_, outer.getXMax() - right_, outer.getYMax() - top_};
}

Rectangle2d Inset2d::applyWithClip(const Rectangle2d& outer) const {
  // Not std::clamp, which is undefined for the bounds of a crossed rectangle.
  const auto clamp = [](double edge, double low, double high) { return std::max(std::min(edge, high), low); };
  const double xMin = clamp(outer.getXMin() + left_, outer.getXMin(), outer.getXMax());
  const double yMin = clamp(outer.getYMin() + bottom_, outer.getYMin(), outer.getYMax());
  // The far edges are held at or above the near ones already found. In an outer range of 0 to 10,
  // margins of 8 and 5 give 8 to 8.
  return {xMin, yMin, clamp(outer.getXMax() - right_, xMin, outer.getXMax()),
          clamp(outer.getYMax() - top_, yMin, outer.getYMax())};
}

Rectangle2d Inset2d::unapply(const Rectangle2d& inner) const {
  return {inner.getXMin() - left_, inner.getYMin() - bottom_, inner.getXMax() + right_, inner.getYMax() + top_};
}

Inset2d Inset2d::max(const Inset2d& other) const {
  return {std::max(left_, other.left_), std::max(bottom_, other.bottom_), std::max(right_, other.right_),
          std::max(top_, other.top_)};
}

void Inset2d::scaleby(double sx, double sy) {
  // A negative factor is refused even when the margins are zero and the products would not be
  // negative.
  if (sx < 0 || sy < 0) throw InvalidInsetException();
  *this = {left_ * sx, bottom_ * sy, right_ * sx, top_ * sy};
}

void Inset2d::renormalize(double width, double height) {
  // The `eps(1)` term also refuses sums just short of 1, which would make the divisors below
  // vanishingly small.
  if (left_ + right_ + eps(1) >= 1 || bottom_ + top_ + eps(1) >= 1) throw InvalidInsetException();
  // The quotient is the outer size. Fractions 0.1 and 0.3 around a width of 60 give 60 / 0.6 =
  // 100, so margins of 10 and 30.
  scaleby(width / (1 - left_ - right_), height / (1 - bottom_ - top_));
}

Inset2d interpolate(double t, const Inset2d& a, const Inset2d& b) {
  const auto blend = [t](double from, double to) { return (to - from) * t + from; };
  // A `t` outside 0 to 1 can throw: from 2 to 1 at 3 gives -1.
  return {blend(a.getXMin(), b.getXMin()), blend(a.getYMin(), b.getYMin()), blend(a.getXMax(), b.getXMax()),
          blend(a.getYMax(), b.getYMax())};
}

bool nearlyEqual(const Inset2d& a, const Inset2d& b) noexcept {
  return nearlyEqual(a.getXMin(), b.getXMin()) && nearlyEqual(a.getYMin(), b.getYMin()) &&
         nearlyEqual(a.getXMax(), b.getXMax()) && nearlyEqual(a.getYMax(), b.getYMax());
}

}  // namespace gui_objects
