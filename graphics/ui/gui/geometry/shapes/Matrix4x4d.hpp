#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>

#include "gui/export.hpp"
#include "gui/geometry/shapes/Point.hpp"

namespace gui_objects {

/// A homogeneous transform of column vectors, stored column by column. Angles are in radians, and a positive one turns
/// counter-clockwise when its axis points at the viewer.
class GUI_API Matrix4x4d {
 public:
  /// The identity.
  constexpr Matrix4x4d() = default;
  /// From 16 values, column by column.
  constexpr explicit Matrix4x4d(const double* values) noexcept { std::copy_n(values, 16, values_.begin()); }
  constexpr Matrix4x4d(const Matrix4x4d&) = default;

  /// Returns a copy, not a reference.
  constexpr const Matrix4x4d operator=(const Matrix4x4d& other) noexcept {
    values_ = other.values_;
    return *this;
  }

  static constexpr Matrix4x4d createFromPointer(const double* values) noexcept { return Matrix4x4d(values); }
  static Matrix4x4d createScale(const Vector3d& factors) noexcept;
  static Matrix4x4d createScale(double factor) noexcept;
  static Matrix4x4d createTranslation(const Vector3d& by) noexcept;
  static Matrix4x4d createXRotation(double angle) noexcept;
  static Matrix4x4d createYRotation(double angle) noexcept;
  static Matrix4x4d createZRotation(double angle) noexcept;

  /// Throws InvalidAxisException for an axis shorter than 1e-5.
  static Matrix4x4d createRotation(const Vector3d& axis, double angle);

  /// The matrix whose rows are `u`, `v` and `w`, as given.
  /// Throws InvalidCoordinateFrameException unless they are orthogonal and right-handed.
  static Matrix4x4d createCoordinateFrame(const Vector3d& u, const Vector3d& v, const Vector3d& w);

  /// The projections of a volume that lies down -z from the eye onto the cube [-1, 1]³. They throw
  /// InvalidBoundsException when it has no width or no height, and the perspective one also when it has no depth.
  static Matrix4x4d createFrustum(double left, double right, double bottom, double top, double zNear, double zFar);
  static Matrix4x4d createOrtho(double left, double right, double bottom, double top, double zNear, double zFar);

  /// `m` without its translation. Throws InvalidJacobianException unless it is affine.
  static Matrix4x4d createJacobian(const Matrix4x4d& m);

  /// Rows and columns count from 1 and are not checked.
  constexpr double get(int row, int column) const noexcept { return at(row - 1, column - 1); }
  constexpr const double* getPointer() const noexcept { return values_.data(); }

  constexpr void setIdentity() noexcept { values_ = Matrix4x4d().values_; }

  /// Makes this matrix the product of itself and `right`, which is then the first to act on a point.
  constexpr Matrix4x4d& operator*=(const Matrix4x4d& right) noexcept;

  constexpr Point4d transform(const Point4d& q) const noexcept {
    return Point4d::generate([&](std::size_t row) { return rowTimes(row, q[0], q[1], q[2], q[3]); });
  }

  /// The point that `transform` takes to `q`, by LU factorization. Throws UntransformException for a singular matrix.
  Point4d untransform(const Point4d& q) const;

  /// A singular matrix becomes infinities and NaN.
  void invert() noexcept;
  Matrix4x4d createInverseTranspose() const noexcept;

  /// The cofactors of the upper-left 3 × 3. They map normals, at some length, even when the matrix is singular.
  Matrix4x4d createNormalTransform() const noexcept;

  /// Whether the plane z = 0 maps into itself.
  constexpr bool is2D() const noexcept { return at(2, 0) == 0 && at(2, 1) == 0 && at(2, 3) == 0; }
  constexpr bool isIdentity() const noexcept { return *this == Matrix4x4d(); }
  bool isAffine() const noexcept;
  bool isScaleAndTranslate() const noexcept;
  bool isRightHanded() const noexcept;

  constexpr bool operator==(const Matrix4x4d&) const = default;

 private:
  friend constexpr Matrix4x4d operator*(const Matrix4x4d& a, const Matrix4x4d& b) noexcept;

  constexpr double at(std::size_t row, std::size_t column) const noexcept { return values_[row + 4 * column]; }
  constexpr double& at(std::size_t row, std::size_t column) noexcept { return values_[row + 4 * column]; }

  constexpr double rowTimes(std::size_t row, double x, double y, double z, double w) const noexcept {
    return at(row, 0) * x + at(row, 1) * y + at(row, 2) * z + at(row, 3) * w;
  }

  /// The rotation that turns axis `from` toward axis `to`.
  static Matrix4x4d createPlaneRotation(std::size_t from, std::size_t to, double angle) noexcept;

  Vector3d basisVector(std::size_t column) const noexcept;
  void setColumn(std::size_t column, const Vector3d& v) noexcept;

  std::array<double, 16> values_{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};

constexpr Matrix4x4d operator*(const Matrix4x4d& a, const Matrix4x4d& b) noexcept {
  Matrix4x4d product;
  if (std::is_constant_evaluated()) {
    for (std::size_t column = 0; column < 4; ++column) {
      for (std::size_t row = 0; row < 4; ++row) {
        product.at(row, column) = a.rowTimes(row, b.at(0, column), b.at(1, column), b.at(2, column), b.at(3, column));
      }
    }
    return product;
  }
  // The same sums, two rows at a time: a column of the product adds up the columns of `a`, each scaled by one value of
  // `b`, which the compiler cannot vectorize as well by itself.
  using Pair [[gnu::vector_size(2 * sizeof(double))]] = double;
  Pair halves[4][2];
  std::memcpy(halves, a.values_.data(), sizeof halves);
  for (std::size_t column = 0; column < 4; ++column) {
    Pair top = halves[0][0] * b.at(0, column);
    Pair bottom = halves[0][1] * b.at(0, column);
    for (std::size_t k = 1; k < 4; ++k) {
      top += halves[k][0] * b.at(k, column);
      bottom += halves[k][1] * b.at(k, column);
    }
    std::memcpy(&product.at(0, column), &top, sizeof top);
    std::memcpy(&product.at(2, column), &bottom, sizeof bottom);
  }
  return product;
}

constexpr Matrix4x4d& Matrix4x4d::operator*=(const Matrix4x4d& right) noexcept {
  values_ = (*this * right).values_;
  return *this;
}

/// In these four a Point3d enters with w = 1, and the result is not projected.
constexpr Point4d transform(const Matrix4x4d& m, const Point4d& q) noexcept { return m.transform(q); }
constexpr Point4d transform(const Matrix4x4d& m, const Point3d& p) noexcept { return m.transform(Point4d(p)); }
inline Point4d untransform(const Matrix4x4d& m, const Point4d& q) { return m.untransform(q); }
inline Point4d untransform(const Matrix4x4d& m, const Point3d& p) { return m.untransform(Point4d(p)); }

GUI_API bool nearlyEqual(const Matrix4x4d& a, const Matrix4x4d& b) noexcept;

}  // namespace gui_objects
