/*
 * Builds, grows, tests and maps axis-aligned boxes held as one interval per axis and a valid flag.
 * Unions and mapped boxes are made through the constructors, which find the least and greatest
 * value on each axis. An invalid box contains no point and is the neutral start of a union.
 */
#include "gui/geometry/shapes/BoundingVolume.hpp"

#include <algorithm>
#include <cmath>
#include <span>

#include "gui/geometry/shapes/Matrix4x4d.hpp"

namespace gui_objects {
namespace {

constexpr std::size_t kCornerCount = 8;

Point3d minCorner(const BoundingVolume& box) { return {box.getXMin(), box.getYMin(), box.getZMin()}; }

Point3d maxCorner(const BoundingVolume& box) { return {box.getXMax(), box.getYMax(), box.getZMax()}; }

// Bits 0, 1 and 2 of the index choose the greater x, y and z: index 5 is max x, min y, max z. The
// fourth coordinate of 1 lets a matrix translate the corner.
Point4d corner(const BoundingVolume& box, std::size_t index) {
  return {index & 1 ? box.getXMax() : box.getXMin(), index & 2 ? box.getYMax() : box.getYMin(),
          index & 4 ? box.getZMax() : box.getZMin(), 1};
}

// The result encloses the mapped corners, so it can be larger than the mapped shape: a unit square
// turned by 45 degrees in its plane gets sides of about 1.414. An invalid box stays invalid.
template <class Map>
BoundingVolume aroundMappedCorners(const BoundingVolume& box, Map map) {
  if (!box.isValid()) return {};
  Point3d corners[kCornerCount];
  for (std::size_t i = 0; i < kCornerCount; ++i) corners[i] = map(corner(box, i)).project();
  return {corners, kCornerCount};
}

}  // namespace

BoundingVolume::BoundingVolume(const Point3d& a, const Point3d& b) noexcept : valid_(true) {
  for (std::size_t i = 0; i < 3; ++i) axes_[i] = {std::min(a[i], b[i]), std::max(a[i], b[i])};
}

// A size of 0 is allowed and gives a flat box. A centre of 5 and a width of 4 give 3 to 7.
BoundingVolume::BoundingVolume(const Point3d& center, double width, double height, double depth) : valid_(true) {
  if (width < 0 || height < 0 || depth < 0) throw InvalidWidthException();
  const Vector3d half = Vector3d(width, height, depth) * 0.5;
  for (std::size_t i = 0; i < 3; ++i) axes_[i] = {center[i] - half[i], center[i] + half[i]};
}

BoundingVolume::BoundingVolume(const Point3d* points, std::size_t count) noexcept {
  // With no points the box stays invalid, and `points` is not read.
  if (count == 0) return;
  *this = {points[0], points[0]};
  for (const Point3d& p : std::span(points + 1, count - 1)) {
    for (std::size_t i = 0; i < 3; ++i) axes_[i] = {std::min(p[i], axes_[i].min), std::max(p[i], axes_[i].max)};
  }
}

std::vector<Point4d> BoundingVolume::getCorners() const {
  std::vector<Point4d> corners(kCornerCount);
  for (std::size_t i = 0; i < kCornerCount; ++i) corners[i] = corner(*this, i);
  return corners;
}

// A valid box is still empty when it is flat along one axis, as one around a single point is.
bool BoundingVolume::isEmpty() const noexcept {
  return !valid_ || std::ranges::any_of(axes_, [](const Interval& axis) { return nearlyEqual(axis.width(), 0.0); });
}

bool BoundingVolume::isInside(const Point3d& p) const noexcept {
  const auto within = [&](std::size_t i) { return axes_[i].min <= p[i] && p[i] <= axes_[i].max; };
  return valid_ && within(0) && within(1) && within(2);
}

// Unlike `isInside`, this leaves out the faces, so a flat box has no point strictly inside.
bool BoundingVolume::isStrictlyInside(const Point3d& p) const noexcept {
  const auto within = [&](std::size_t i) { return axes_[i].min < p[i] && p[i] < axes_[i].max; };
  return valid_ && within(0) && within(1) && within(2);
}

BoundingVolume& BoundingVolume::operator+=(const BoundingVolume& other) noexcept {
  if (!valid_) {
    *this = other;
  } else if (other.valid_) {
    *this = {min_point(minCorner(*this), minCorner(other)), max_point(maxCorner(*this), maxCorner(other))};
  }
  return *this;
}

// Each fraction is applied at both ends: a width of 10 and a fraction of 0.1 add 1 on either side,
// making 12.
void BoundingVolume::inflate(double xFraction, double yFraction, double zFraction) noexcept {
  // Without a least step, a thin box far from the origin would not grow at all in single precision.
  constexpr double kLeastRelativeStep = 1e-6;
  const double fractions[] = {xFraction, yFraction, zFraction};
  for (std::size_t i = 0; i < 3; ++i) {
    Interval& axis = axes_[i];
    const double step = axis.width() * fractions[i];
    // Without this, an axis with a zero fraction or no width would still grow by the least step.
    if (step == 0) continue;
    // For an axis from 1000 to 1000.001 and a fraction of 0.1, the step of 0.0001 is raised to
    // 0.001.
    axis.min -= std::max(step, kLeastRelativeStep * std::fabs(axis.min));
    axis.max += std::max(step, kLeastRelativeStep * std::fabs(axis.max));
  }
}

bool nearlyEqual(const BoundingVolume& a, const BoundingVolume& b) noexcept {
  return a.isValid() == b.isValid() && nearlyEqual(minCorner(a), minCorner(b)) &&
         nearlyEqual(maxCorner(a), maxCorner(b));
}

BoundingVolume transform(const Matrix4x4d& m, const BoundingVolume& box) {
  return aroundMappedCorners(box, [&](const Point4d& q) { return m.transform(q); });
}

// Undoing `transform` this way need not restore the first box: the 1.414 square turned back by 45
// degrees gets sides of 2.
BoundingVolume untransform(const Matrix4x4d& m, const BoundingVolume& box) {
  return aroundMappedCorners(box, [&](const Point4d& q) { return m.untransform(q); });
}

}  // namespace gui_objects
