/*
 * Builds, inverts and classifies homogeneous 4 × 4 matrices. Most factories start from the
 * identity and overwrite just the entries that differ, mostly through setColumn, which leaves the
 * bottom row alone, so results stay affine unless that row is written directly, as createFrustum
 * does. There are two ways back through a matrix: untransform solves for one point with LAPACK and
 * throws when it cannot, while invert works from cofactors without a check and also serves
 * createInverseTranspose.
 */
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
namespace {

/// Two doubles that are computed at once.
using Pair [[gnu::vector_size(2 * sizeof(double))]] = double;
using TwoColumns = std::array<Pair, 4>;

/// The 2 × 2 minors of two columns, named after their rows.
struct Minors {
  Pair m01, m02, m03, m12, m13, m23;
};

/// The minors of both pairs of columns, each in the place of the other.
Minors swappedMinors(const TwoColumns& a, const TwoColumns& b) {
  const auto ofRows = [&](std::size_t i, std::size_t j) {
    const Pair both = a[i] * b[j] - a[j] * b[i];
    // With columns 0 and 2 in `a`, and 1 and 3 in `b`, the first lane now holds the minors of
    // columns 2 and 3, and the second those of columns 0 and 1.
    return Pair{both[1], both[0]};
  };
  return {ofRows(0, 1), ofRows(0, 2), ofRows(0, 3), ofRows(1, 2), ofRows(1, 3), ofRows(2, 3)};
}

/// The signed 3 × 3 minors of `column` and the two columns behind `m`, leaving out each row in turn.
TwoColumns cofactors(const TwoColumns& column, const Minors& m) {
  const auto& [x, y, z, w] = column;
  return {y * m.m23 - z * m.m13 + w * m.m12, z * m.m03 - x * m.m23 - w * m.m02, x * m.m13 - y * m.m03 + w * m.m01,
          y * m.m02 - x * m.m12 - z * m.m01};
}

}  // namespace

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

// Column `from` becomes the image of that axis. With from = 0, to = 1 and a quarter turn it is (0,
// 1, 0), so x goes to y. The order of the two axes sets the sense of the turn, which is why the y
// rotation passes 2 before 0.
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
  // Compared with the squared length, so this is the square of 1e-5. It must come before the
  // normalization, which has no usable direction for a shorter axis.
  constexpr double kShortestAxisSquared = 1e-10;
  if (axis.lengthSquared() < kShortestAxisSquared) throw InvalidAxisException();
  Vector3d unit = axis;
  unit.normalize();

  // Rodrigues' formula, applied to each basis vector.
  const double cosine = std::cos(angle);
  const double sine = std::sin(angle);
  Matrix4x4d m;
  for (std::size_t column = 0; column < 3; ++column) {
    // Column `column` is still that of the identity here, since each pass writes just its own. For
    // the axis (0, 0, 2) and a quarter turn, `unit` is (0, 0, 1) and column 0 becomes unit × (1,
    // 0, 0) = (0, 1, 0).
    const Vector3d basis = m.basisVector(column);
    m.setColumn(column, cosine * basis + (1 - cosine) * (unit[column] * unit) + sine * unit.cross(basis));
  }
  return m;
}

Matrix4x4d Matrix4x4d::createCoordinateFrame(const Vector3d& u, const Vector3d& v, const Vector3d& w) {
  const bool orthogonal = nearlyEqual(u.dot(v), 0.0) && nearlyEqual(v.dot(w), 0.0) && nearlyEqual(w.dot(u), 0.0);
  if (!orthogonal || w.dot(u.cross(v)) < 0) throw InvalidCoordinateFrameException();
  Matrix4x4d m;
  // Filling column by column with one component of each vector puts the vectors in the rows. The
  // matrix then takes u to (u·u, 0, 0), which is the x axis itself only when u has unit length.
  for (std::size_t column = 0; column < 3; ++column) m.setColumn(column, {u[column], v[column], w[column]});
  return m;
}

Matrix4x4d Matrix4x4d::createFrustum(double left, double right, double bottom, double top, double zNear, double zFar) {
  if (left >= right || bottom >= top || zNear >= zFar) throw InvalidBoundsException();
  const double width = right - left;
  const double height = top - bottom;
  const double depth = zFar - zNear;
  Matrix4x4d m = createScale({2 * zNear / width, 2 * zNear / height, 1});
  // This replaces the 1 that the scale left in row 2. With zNear = 1 and zFar = 3, row 2 gives -2z
  // - 3 and w is -z: z = -1 yields -1 / 1 = -1, and z = -3 yields 3 / 3 = 1.
  m.setColumn(2, {(right + left) / width, (top + bottom) / height, -(zFar + zNear) / depth});
  m.at(2, 3) = -2 * zFar * zNear / depth;
  // These two make w equal to -z, so the later division by w produces the perspective.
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
  // With left = 0 and right = 800, x is scaled by 1/400 and moved by -1, so 0 lands on -1 and 800
  // on 1.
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
  // dgetrf_ overwrites its input with the factors, so it gets a copy. The column-by-column storage
  // is already the layout that Fortran expects.
  std::array<double, 16> factors = values_;
  int pivots[kOrder];
  int info = 0;
  dgetrf_(&kOrder, &kOrder, factors.data(), &kOrder, pivots, &info);
  // A positive `info` reports a pivot that is exactly zero. A nearly singular matrix passes and
  // gives a solution of low accuracy.
  if (info != 0) throw UntransformException();

  // dgetrs_ reads the right-hand side from this buffer and leaves the solution in it.
  Point4d solution = q;
  dgetrs_("N", &kOrder, &kRightHandSides, factors.data(), &kOrder, pivots, &solution[0], &kOrder, &info, 1);
  return solution;
}

void Matrix4x4d::invert() noexcept {
  // The cofactors of a column in one half of the matrix come from its neighbour and the 2 × 2 minors of the other half.
  // The two halves take the same steps, so they go side by side.
  const auto columns = [this](std::size_t first, std::size_t second) {
    return TwoColumns{Pair{at(0, first), at(0, second)}, Pair{at(1, first), at(1, second)},
                      Pair{at(2, first), at(2, second)}, Pair{at(3, first), at(3, second)}};
  };
  // Pairing 0 with 2 and 1 with 3 puts neighbours in the same lane of `even` and `odd`. These are
  // copies, so the matrix can be overwritten below.
  const TwoColumns even = columns(0, 2);
  const TwoColumns odd = columns(1, 3);
  const Minors minors = swappedMinors(even, odd);
  const TwoColumns evenCofactors = cofactors(odd, minors);
  // Here column 0 stands in the place of column 1, and column 2 in that of column 3. Each exchange
  // of two columns flips the sign, which `-scale` undoes.
  const TwoColumns oddCofactorsNegated = cofactors(even, minors);

  const Pair determinant =
      even[0] * evenCofactors[0] + even[1] * evenCofactors[1] + even[2] * evenCofactors[2] + even[3] * evenCofactors[3];
  // The lanes expand the same determinant along column 0 and along column 2, so either would do.
  const double scale = 1 / determinant[0];
  for (std::size_t column = 0; column < 4; ++column) {
    const Pair evenRows = evenCofactors[column] * scale;
    const Pair oddRows = oddCofactorsNegated[column] * -scale;
    // The inverse is the transposed cofactor matrix over the determinant: the cofactors of column
    // 0 fill row 0, and those of column 2 fill row 2.
    at(0, column) = evenRows[0];
    at(1, column) = oddRows[0];
    at(2, column) = evenRows[1];
    at(3, column) = oddRows[1];
  }
}

Matrix4x4d Matrix4x4d::createInverseTranspose() const noexcept {
  Matrix4x4d m = *this;
  m.invert();
  for (std::size_t i = 1; i < 4; ++i) {
    // Visits just the entries below the diagonal; going over all of them would swap each pair
    // back.
    for (std::size_t j = 0; j < i; ++j) std::swap(m.at(i, j), m.at(j, i));
  }
  return m;
}

Matrix4x4d Matrix4x4d::createNormalTransform() const noexcept {
  Matrix4x4d m;
  for (std::size_t column = 0; column < 3; ++column) {
    // The cyclic order keeps the signs right. The result is the determinant times the inverse
    // transpose: a scale by (2, 3, 4) gives the diagonal (12, 8, 6), and a mirroring matrix turns
    // the normals around.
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
      // Off the diagonal the test is exact and includes the bottom row, so a rotation by a tiny
      // angle fails. Column 3 is skipped because its upper entries may hold any translation.
      if (row != column && at(row, column) != 0) return false;
    }
  }
  return utEqualWithinEps(at(3, 3), 1);
}

// The triple product is the determinant of the upper-left 3 × 3, so a singular one counts as not
// right-handed.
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
