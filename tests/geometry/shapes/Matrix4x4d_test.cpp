/*
 * Checks the construction, product, inverse and projection of 4x4 matrices, and then the
 * Transformer that picks a shortcut for simple ones. Elements lie column by column and are read
 * with indices from 1, and a product applies its right factor first. Points go through a
 * homogeneous transform followed by a division by w. Exact comparisons appear where two routes
 * must agree to the last bit, and tolerant ones where rounding may differ.
 */
#include "gui/geometry/shapes/Matrix4x4d.hpp"

#include <numbers>
#include <random>

#include "gui/geometry/shapes/Transformer.hpp"
#include "tests/support/testing.hpp"

namespace gui_objects {
namespace {

using M = Matrix4x4d;

Point3d projected(const M& m, const Point3d& p) { return transform(m, p).project(); }

constexpr double kCounting[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
// Evaluated by the compiler, so these operations must stay constexpr. Row 1 (1, 5, 9, 13) times
// column 1 (1, 2, 3, 4) gives 90.
static_assert(M(kCounting) * M() == M(kCounting) && (M(kCounting) * M(kCounting)).get(1, 1) == 90);

TEST(Matrix, StoresColumnsAndAppliesTheRightFactorFirst) {
  M m = M::createTranslation({1, 2, 3});
  EXPECT_EQ(m.get(2, 4), 2);
  EXPECT_EQ(m.getPointer()[13], 2);
  m *= M::createScale(2);
  EXPECT_EQ(projected(m, {1, 1, 1}), Point3d(3, 4, 5));
  // Source and target are the same object, so the product must not read elements it has already
  // overwritten. Doubling and shifting (3, 4, 5) once more gives (7, 10, 13).
  m *= m;
  EXPECT_EQ(projected(m, {1, 1, 1}), Point3d(7, 10, 13));
}

TEST(Matrix, InverseAndUntransformUndoRandomMatrices) {
  std::mt19937 random(1);
  std::uniform_real_distribution<double> uniform(-1, 1);
  for (int round = 0; round < 200; ++round) {
    // Seventeen values give two different matrices, the second read one element further along.
    double values[17];
    for (double& value : values) value = uniform(random);
    const M m(values);
    const M product = m * M::createFromPointer(values + 1);
    for (int i = 1; i <= 4; ++i) {
      for (int j = 1; j <= 4; ++j) {
        const double sum = m.get(i, 1) * values[1 + 4 * (j - 1)] + m.get(i, 2) * values[2 + 4 * (j - 1)] +
                           m.get(i, 3) * values[3 + 4 * (j - 1)] + m.get(i, 4) * values[4 + 4 * (j - 1)];
        // The comparison is exact, so the product has to add its four terms in the same order as
        // the sum above.
        ASSERT_EQ(product.get(i, j), sum) << i << ", " << j;
      }
    }
    M inverse = m;
    inverse.invert();
    EXPECT_NEARLY_EQ(m * inverse, M());
    EXPECT_EQ(m.createInverseTranspose().get(1, 3), inverse.get(3, 1));
    EXPECT_NEARLY_EQ(m.untransform(m.transform({1, 2, 3, 4})), Point4d(1, 2, 3, 4));
  }
  EXPECT_THROW(untransform(M::createScale({1, 0, 1}), Point3d()), UntransformException);
}

TEST(Matrix, RotatesCounterClockwiseAboutAnyAxis) {
  EXPECT_NEARLY_EQ(projected(M::createZRotation(std::numbers::pi / 2), {1, 0, 0}), Point3d(0, 1, 0));
  // A third of a turn about the diagonal carries x to y, y to z and z to x.
  EXPECT_NEARLY_EQ(projected(M::createRotation({1, 1, 1}, 2 * std::numbers::pi / 3), {1, 2, 3}), Point3d(3, 1, 2));
  EXPECT_NEARLY_EQ(M::createRotation({5, 0, 0}, 0.7), M::createXRotation(0.7));
  EXPECT_NEARLY_EQ(M::createRotation({0, 5, 0}, 0.7), M::createYRotation(0.7));
  EXPECT_THROW(M::createRotation({1e-6, 0, 0}, 1), InvalidAxisException);
}

TEST(Matrix, ProjectsItsVolumeOntoTheUnitCube) {
  const M frustum = M::createFrustum(-1, 2, -3, 5, 2, 10);
  EXPECT_NEARLY_EQ(projected(frustum, {-1, -3, -2}), Point3d(-1, -1, -1));
  // The far plane is 10 / 2 = 5 times as distant as the near one, so the corner (2, 5) grows to
  // (10, 25).
  EXPECT_NEARLY_EQ(projected(frustum, {10, 25, -10}), Point3d(1, 1, 1));
  const M ortho = M::createOrtho(-1, 2, -3, 5, 2, 10);
  EXPECT_NEARLY_EQ(projected(ortho, {-1, -3, -2}), Point3d(-1, -1, -1));
  EXPECT_NEARLY_EQ(projected(ortho, {2, 5, -10}), Point3d(1, 1, 1));

  EXPECT_THROW(M::createFrustum(-1, 1, -1, 1, 5, 5), InvalidBoundsException);
  EXPECT_THROW(M::createOrtho(-1, 1, 1, 1, 1, 5), InvalidBoundsException);
  // Unlike a frustum, an orthographic volume may have no depth; its z scale then becomes minus
  // infinity.
  EXPECT_EQ(M::createOrtho(-1, 1, -1, 1, 5, 5).get(3, 3), -kInf);
}

TEST(Matrix, ChecksFramesAndJacobians) {
  // The three vectors form the rows and keep their lengths: (0, 2, 0) dotted with (1, 2, 3) gives
  // 4.
  EXPECT_EQ(projected(M::createCoordinateFrame({0, 2, 0}, {0, 0, 1}, {1, 0, 0}), {1, 2, 3}), Point3d(4, 3, 1));
  EXPECT_THROW(M::createCoordinateFrame({1, 0, 0}, {0, 1, 0}, {0, 0, -1}), InvalidCoordinateFrameException);
  EXPECT_THROW(M::createCoordinateFrame({1, 0, 0}, {0, 1, 0}, {0.1, 0, 1}), InvalidCoordinateFrameException);
  EXPECT_TRUE(M::createJacobian(M::createTranslation({1, 2, 3})).isIdentity());
  EXPECT_THROW(M::createJacobian(M::createFrustum(-1, 1, -1, 1, 1, 2)), InvalidJacobianException);
}

TEST(Matrix, NormalTransformIsTheInverseTransposeTimesTheDeterminant) {
  // The determinant is 2 * 3 * -4 = -24. Its negative sign marks a mirroring, and the normal
  // transform keeps that sign as well as dropping the translation.
  const M linear = M::createRotation({1, 2, 3}, 1) * M::createScale({2, 3, -4});
  EXPECT_FALSE(linear.isRightHanded());
  EXPECT_NEARLY_EQ((M::createTranslation({5, 6, 7}) * linear).createNormalTransform(),
                   linear.createInverseTranspose() * M::createScale(-24));
}

TEST(Transformer, PicksTheCheapestModeThatAgreesWithTheMatrix) {
  using Mode = Transformer::TransformMode;
  struct Case {
    M matrix;
    Mode mode;
    bool is2D;
  };
  // Scaling z still counts as 2D, as the third case shows, because z = 0 stays at 0. Moving along
  // z does not.
  const Case cases[] = {{M(), Mode::Identity, true},
                        {M::createTranslation({0, 0, 1}), Mode::ScaleAndOffset, false},
                        {M::createTranslation({1, 2, 0}) * M::createScale({2, 3, 4}), Mode::ScaleAndOffset, true},
                        {M::createTranslation({1, 2, 3}) * M::createRotation({1, 2, 3}, 1), Mode::Affine, false},
                        {M::createFrustum(-1, 1, -1, 1, 1, 10), Mode::General, false}};
  for (const auto& [matrix, mode, is2D] : cases) {
    SCOPED_TRACE(testing::PrintToString(matrix));
    const Transformer transformer(matrix);
    EXPECT_EQ(transformer.getMode(), mode);
    EXPECT_EQ(matrix.is2D(), is2D);
    // Relies on the enumerators running from the cheapest mode to the most general.
    EXPECT_EQ(matrix.isScaleAndTranslate(), mode <= Mode::ScaleAndOffset);
    EXPECT_EQ(transformer.transform({1, 2, -3}), projected(matrix, {1, 2, -3}));
    const Point4d direction = matrix.transform({1, 2, -3, 0});
    EXPECT_EQ(transformer.transformVector({1, 2, -3}), Vector3d(direction[0], direction[1], direction[2]));
  }
  // With this frustum z = 3 gives w = -3, behind the eye. The transformer answers with the origin
  // here instead of throwing as project() does.
  EXPECT_EQ(Transformer(cases[4].matrix).transform({1, 2, 3}), Point3d());
}

}  // namespace
}  // namespace gui_objects
