#include "gui/geometry/shapes/Matrix4x4d.hpp"

#include <cmath>
#include <utility>

#include "host/utility/tolerance.hpp"

// LAPACK, by Fortran's convention: everything by reference, and the length of each string at the end.
extern "C" {
void dgetrf_(const int* rows, const int* columns, double* a, const int* strideA, int* pivots, int* info);
void dgetrs_(const char* transpose, const int* order, const int* rightHandSides, const double* a, const int* strideA,
             const int* pivots, double* b, const int* strideB, int* info, std::size_t transposeLength);
}

namespace gui_objects {

Matrix4x4d Matrix4x4d::createScale(const Vector3d& factors) noexcept {
  Matrix4x4d m;
  for (std::size_t axis = 0; axis < 3; ++axis) m.at(axis, axis) = factors[axis];
  return m;
}

Matrix4x4d Matrix4x4d::createScale(double factor) noexcept { return createScale(Vector3d(factor, factor, factor)); }

Matrix4x4d Matrix4x4d::createTranslation(const Vector3d& by) noexcept {
  Matrix4x4d m;
  m.setColumn(3, by);
  return m;
}

Matrix4x4d Matrix4x4d::createPlaneRotation(std::size_t from, std::size_t to, double angle) noexcept {
  Matrix4x4d m;
  m.at(from, from) = m.at(to, to) = std::cos(angle);
  m.at(to, from) = std::sin(angle);
  m.at(from, to) = -m.at(to, from);
  return m;
}

Matrix4x4d Matrix4x4d::createXRotation(double angle) noexcept { return createPlaneRotation(1, 2, angle); }

Matrix4x4d Matrix4x4d::createYRotation(double angle) noexcept { return createPlaneRotation(2, 0, angle); }

Matrix4x4d Matrix4x4d::createZRotation(double angle) noexcept { return createPlaneRotation(0, 1, angle); }

Matrix4x4d Matrix4x4d::createRotation(const Vector3d& axis, double angle) {
  constexpr double kShortestAxisSquared = 1e-10;
  if (axis.lengthSquared() < kShortestAxisSquared) throw InvalidAxisException();
  Vector3d unit = axis;
  unit.normalize();

  // Rodrigues' formula, applied to each basis vector.
  const double cosine = std::cos(angle);
  const double sine = std::sin(angle);
  Matrix4x4d m;
  for (std::size_t column = 0; column < 3; ++column) {
    const Vector3d basis = m.basisVector(column);
    m.setColumn(column, cosine * basis + (1 - cosine) * (unit[column] * unit) + sine * unit.cross(basis));
  }
  return m;
}

Matrix4x4d Matrix4x4d::createCoordinateFrame(const Vector3d& u, const Vector3d& v, const Vector3d& w) {
  const bool orthogonal = nearlyEqual(u.dot(v), 0.0) && nearlyEqual(v.dot(w), 0.0) && nearlyEqual(w.dot(u), 0.0);
  if (!orthogonal || w.dot(u.cross(v)) < 0) throw InvalidCoordinateFrameException();
  Matrix4x4d m;
  for (std::size_t column = 0; column < 3; ++column) m.setColumn(column, {u[column], v[column], w[column]});
  return m;
}

Matrix4x4d Matrix4x4d::createFrustum(double left, double right, double bottom, double top, double zNear, double zFar) {
  if (left >= right || bottom >= top || zNear >= zFar) throw InvalidBoundsException();
  const double width = right - left;
  const double height = top - bottom;
  const double depth = zFar - zNear;
  Matrix4x4d m = createScale({2 * zNear / width, 2 * zNear / height, 1});
  m.setColumn(2, {(right + left) / width, (top + bottom) / height, -(zFar + zNear) / depth});
  m.at(2, 3) = -2 * zFar * zNear / depth;
  m.at(3, 2) = -1;
  m.at(3, 3) = 0;
  return m;
}

Matrix4x4d Matrix4x4d::createOrtho(double left, double right, double bottom, double top, double zNear, double zFar) {
  if (left >= right || bottom >= top) throw InvalidBoundsException();
  const double width = right - left;
  const double height = top - bottom;
  const double depth = zFar - zNear;
  Matrix4x4d m = createScale({2 / width, 2 / height, -2 / depth});
  m.setColumn(3, {-(right + left) / width, -(top + bottom) / height, -(zFar + zNear) / depth});
  return m;
}

Matrix4x4d Matrix4x4d::createJacobian(const Matrix4x4d& m) {
  if (!m.isAffine()) throw InvalidJacobianException();
  Matrix4x4d jacobian = m;
  jacobian.setColumn(3, Vector3d());
  return jacobian;
}

Point4d Matrix4x4d::untransform(const Point4d& q) const {
  constexpr int kOrder = 4;
  constexpr int kRightHandSides = 1;
  std::array<double, 16> factors = values_;
  int pivots[kOrder];
  int info = 0;
  dgetrf_(&kOrder, &kOrder, factors.data(), &kOrder, pivots, &info);
  if (info != 0) throw UntransformException();

  Point4d solution = q;
  dgetrs_("N", &kOrder, &kRightHandSides, factors.data(), &kOrder, pivots, &solution[0], &kOrder, &info, 1);
  return solution;
}

void Matrix4x4d::invert() noexcept {
  // Every cofactor is a sum of three elements times 2 × 2 minors, and the sixteen cofactors share twelve of those:
  // the minors of the first two and of the last two columns, named here after their rows.
  const Matrix4x4d m = *this;
  const auto minorOf = [&m](std::size_t column, std::size_t i, std::size_t j) {
    return m.at(i, column) * m.at(j, column + 1) - m.at(j, column) * m.at(i, column + 1);
  };
  const auto cofactors = [&](std::size_t column, std::size_t minorColumn) {
    const double m01 = minorOf(minorColumn, 0, 1), m02 = minorOf(minorColumn, 0, 2), m03 = minorOf(minorColumn, 0, 3);
    const double m12 = minorOf(minorColumn, 1, 2), m13 = minorOf(minorColumn, 1, 3), m23 = minorOf(minorColumn, 2, 3);
    const double x = m.at(0, column), y = m.at(1, column), z = m.at(2, column), w = m.at(3, column);
    return Point4d(y * m23 - z * m13 + w * m12, z * m03 - x * m23 - w * m02, x * m13 - y * m03 + w * m01,
                   y * m02 - x * m12 - z * m01);
  };
  const Point4d rows[] = {cofactors(1, 2), cofactors(0, 2), cofactors(3, 0), cofactors(2, 0)};

  const double determinant =
      m.at(0, 0) * rows[0][0] + m.at(1, 0) * rows[0][1] + m.at(2, 0) * rows[0][2] + m.at(3, 0) * rows[0][3];
  const double scale = 1 / determinant;
  for (std::size_t column = 0; column < 4; ++column) {
    for (std::size_t row = 0; row < 4; ++row) at(row, column) = rows[row][column] * (row % 2 == 0 ? scale : -scale);
  }
}

Matrix4x4d Matrix4x4d::createInverseTranspose() const noexcept {
  Matrix4x4d m = *this;
  m.invert();
  for (std::size_t i = 1; i < 4; ++i) {
    for (std::size_t j = 0; j < i; ++j) std::swap(m.at(i, j), m.at(j, i));
  }
  return m;
}

Matrix4x4d Matrix4x4d::createNormalTransform() const noexcept {
  Matrix4x4d m;
  for (std::size_t column = 0; column < 3; ++column) {
    m.setColumn(column, basisVector((column + 1) % 3).cross(basisVector((column + 2) % 3)));
  }
  return m;
}

bool Matrix4x4d::isAffine() const noexcept {
  return utEqualWithinEps(at(3, 0), 0) && utEqualWithinEps(at(3, 1), 0) && utEqualWithinEps(at(3, 2), 0) &&
         utEqualWithinEps(at(3, 3), 1);
}

bool Matrix4x4d::isScaleAndTranslate() const noexcept {
  for (std::size_t column = 0; column < 3; ++column) {
    for (std::size_t row = 0; row < 4; ++row) {
      if (row != column && at(row, column) != 0) return false;
    }
  }
  return utEqualWithinEps(at(3, 3), 1);
}

bool Matrix4x4d::isRightHanded() const noexcept { return basisVector(0).cross(basisVector(1)).dot(basisVector(2)) > 0; }

Vector3d Matrix4x4d::basisVector(std::size_t column) const noexcept {
  return {at(0, column), at(1, column), at(2, column)};
}

void Matrix4x4d::setColumn(std::size_t column, const Vector3d& v) noexcept {
  for (std::size_t row = 0; row < 3; ++row) at(row, column) = v[row];
}

bool nearlyEqual(const Matrix4x4d& a, const Matrix4x4d& b) noexcept {
  return std::equal(a.getPointer(), a.getPointer() + 16, b.getPointer(), ToleranceTest{nearlyEqual});
}

}  // namespace gui_objects
