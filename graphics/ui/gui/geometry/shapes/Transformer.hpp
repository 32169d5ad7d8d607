#pragma once

#include <cstdint>

#include "gui/export.hpp"
#include "gui/geometry/shapes/Matrix4x4d.hpp"

namespace gui_objects {

/// Applies one matrix to many points, in the cheapest way that the matrix allows.
class GUI_API Transformer {
 public:
  enum class TransformMode : std::int32_t { Identity, ScaleAndOffset, Affine, General };

  explicit Transformer(const Matrix4x4d& matrix) noexcept;

  constexpr TransformMode getMode() const noexcept { return mode_; }

  /// A point at or behind the eye of a perspective matrix becomes the origin.
  constexpr Point3d transform(const Point3d& p) const {
    if (mode_ == TransformMode::Affine) {
      return Point3d::generate([&](int axis) { return linearPart(axis, Vector3d(p)) + matrix_.get(axis + 1, 4); });
    }
    if (mode_ == TransformMode::ScaleAndOffset)
      return Point3d::generate([&](int i) { return scale_[i] * p[i]; }) + offset_;
    if (mode_ == TransformMode::Identity) return p;
    const Point4d q = matrix_.transform(Point4d(p));
    return q.getW() <= 0 ? Point3d() : q.project();
  }

  /// Neither translates nor divides by w.
  constexpr Vector3d transformVector(const Vector3d& v) const noexcept {
    if (mode_ == TransformMode::Affine) return Vector3d::generate([&](int axis) { return linearPart(axis, v); });
    if (mode_ == TransformMode::ScaleAndOffset) return Vector3d::generate([&](int i) { return scale_[i] * v[i]; });
    if (mode_ == TransformMode::Identity) return v;
    const Point4d q = matrix_.transform(Point4d(v));
    return {q.getX(), q.getY(), q.getZ()};
  }

 private:
  constexpr double linearPart(int axis, const Vector3d& v) const noexcept {
    const int row = axis + 1;
    return matrix_.get(row, 1) * v.getX() + matrix_.get(row, 2) * v.getY() + matrix_.get(row, 3) * v.getZ();
  }

  Matrix4x4d matrix_;
  TransformMode mode_;
  Vector3d scale_;   ///< Set only for ScaleAndOffset.
  Vector3d offset_;  ///< Set only for ScaleAndOffset.
};

}  // namespace gui_objects
