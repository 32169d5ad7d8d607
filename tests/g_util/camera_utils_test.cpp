#include "gui/g_util/camera_utils.hpp"

#include <array>
#include <cfloat>
#include <cmath>

#include "gui/geometry/shapes/BoundingVolume.hpp"
#include "tests/support/arrays.hpp"
#include "tests/support/testing.hpp"

namespace gui_objects::camera_utils {
namespace {

struct Camera : test::NullCameraModeProxy {
  explicit Camera(bool xScaleFirst = false) : NullCameraModeProxy(xScaleFirst, false, false) {}

  void setLimits(int axis, double lower, double upper) {
    renderLimits_[axis][0] = lower;
    renderLimits_[axis][1] = upper;
  }

  bool isCameraPositionModeAuto() const override { return positionIsAuto; }
  // Follows the current view, so setView can switch the camera between two and three dimensions.
  bool isCamera2D() const override { return is2D(azimuth, elevation); }
  void setCameraTarget(const Point3d& value) override { target = value; }
  void setCameraPosition(const Point3d& value) override { position = value; }
  void setCameraUpVector(const Vector3d& value) override { up = value; }
  Point3d getCameraPosition() const override { return position; }
  Point3d getCameraTarget() const override { return target; }
  Vector3d getCameraUpVector() const override { return up; }
  Point3d getPlotBoxAspectRatio() const override { return plotBox; }
  void setView(double newAzimuth, double newElevation) override {
    azimuth = newAzimuth;
    elevation = newElevation;
  }
  double getViewAzimuth() const override { return azimuth; }
  double getViewElevation() const override { return elevation; }
  bool isAxisReverse(int axis) const override { return reverse[axis]; }

  bool positionIsAuto = true;
  // Starts away from any expected target, so that a target nobody set is noticed.
  Point3d target{9, 9, 9};
  Point3d position;
  Vector3d up;
  Point3d plotBox{1, 1, 1};
  double azimuth = 0;
  double elevation = 90;
  std::array<bool, 3> reverse{};
};

struct NormalizedCamera : CameraPositionProxy {
  // The setters below are called from within this constructor body. By then the fields exist, so
  // what is stored in them lasts.
  explicit NormalizedCamera(const Camera& camera) { transformCameraParameters(*this, camera); }
  void setPosition(const Point3d& value) override { position = value; }
  void setTarget(const Point3d& value) override { target = value; }
  void setUpVector(const Vector3d& value) override { up = value; }

  Point3d position;
  Point3d target;
  Vector3d up;
};

TEST(AutoCamera, LooksStraightDownOnA2DView) {
  Camera camera;
  setAutoCameraModes(camera);
  EXPECT_EQ(camera.target, Point3d());
  // The diagonal of the unit plot box is √3. Five of them, at two data units to one plot box unit,
  // make 10√3.
  EXPECT_EQ(camera.position, Point3d(0, 0, 10 * std::sqrt(3)));
  EXPECT_EQ(camera.up, Vector3d(0, 1, 0));
}

TEST(AutoCamera, StandsFiveDiagonalsFromThePlotBoxWhateverTheLimits) {
  Camera camera;
  camera.setLimits(0, 10, 30);
  camera.setLimits(2, -5, 0);
  camera.plotBox = {1, 2, 2};
  camera.reverse = {true, false, false};
  camera.setView(-37.5, 30);
  setAutoCameraModes(camera);
  const NormalizedCamera normalized(camera);
  EXPECT_EQ(normalized.target, Point3d(0.5, 1, 1));
  // The plot box of 1 by 2 by 2 has a diagonal of √(1 + 4 + 4) = 3, and five of those are 15.
  EXPECT_NEARLY_EQ(normalized.position - normalized.target, 15 * convertAnglesToDirection(-37.5, 30));
  // The up vector is scaled like the z axis, 2 plot box units for 5 data units, hence 0.4.
  EXPECT_EQ(normalized.up, Vector3d(0, 0, 0.4));
  // The normalized x lies below the box; as x is reversed, that is beyond the upper limit in data
  // units.
  EXPECT_GT(camera.position.getX(), 30);
}

TEST(AutoCamera, TakesHugeLimitsUntilThePositionOverflows) {
  Camera camera(true);
  // The sum of these limits, 2.5 * 2^1023, exceeds the largest double, so the middle cannot be
  // found by adding them first.
  camera.setLimits(0, 0x1p1023, 0x1.8p1023);
  camera.reverse = {true, false, false};
  setAutoCameraModes(camera);
  const NormalizedCamera normalized(camera);
  EXPECT_EQ(normalized.target, Point3d(0.5, 0.5, 0.5));
  EXPECT_EQ(normalized.up, Vector3d(0, 0.5e8, 0));

  // Now the distance runs along x: 5√3 times the range of 0.5 * 2^1023 is more than 4 * 2^1023,
  // which no double can hold.
  camera.setView(90, 0);
  EXPECT_THROW(setAutoCameraModes(camera), BadLimitsException);
  camera.setView(0, 90);
  camera.setLimits(1, -kInf, kInf);
  EXPECT_THROW(setAutoCameraModes(camera), BadLimitsException);
}

TEST(AutoCamera, AManualPositionSetsTheView) {
  struct Case {
    Point3d position;
    bool xReverse;
    Point2d view;
    Vector3d up;
  };
  // From (1, -1, √2) the horizontal distance is √2 as well, hence 45° of elevation. Reversing x
  // turns azimuth 90 into -90. A position on the target gives no direction and falls back to view
  // (0, 0).
  const Case cases[] = {{{1, -1, std::sqrt(2)}, false, {45, 45}, {0, 0, 1}},
                        {{4, 0, 0}, true, {-90, 0}, {0, 0, 1}},
                        {{0, 0, 0}, false, {0, 0}, {0, 0, 1}},
                        {{0, 0, 98}, false, {0, 90}, {0, 1, 0}},
                        {{0, 0, -3}, false, {0, -90}, {0, -1, 0}}};
  for (const Case& c : cases) {
    Camera camera;
    camera.positionIsAuto = false;
    camera.position = c.position;
    camera.reverse[0] = c.xReverse;
    setAutoCameraModes(camera);
    EXPECT_LT(c.view.distance({camera.azimuth, camera.elevation}), 1e-13) << c.position;
    EXPECT_EQ(camera.up, c.up) << c.position;
    // Only the view and the up vector follow from a manual position; the position itself must come
    // through untouched.
    EXPECT_EQ(camera.position, c.position);
  }
}

TEST(UpVector, FollowsTheIntegerPartsOfA2DView) {
  struct Case {
    double azimuth, elevation;
    bool flat;
    Vector3d up;
  };
  // Fractions are cut off towards zero: -0.5 counts as 0 and 90.9 as 90, but 89.9 becomes 89,
  // which is not a flat view. 450 is a full turn past 90. Elevation 0 gives z up whatever the
  // azimuth, and an angle with no answer gives the zero vector.
  const Case cases[] = {{-0.5, 90, true, {0, 1, 0}},  {-90, 90, true, {1, 0, 0}},        {450, 90.9, true, {-1, 0, 0}},
                        {180, -90, true, {0, 1, 0}},  {90, 270, true, {1, 0, 0}},        {30, 0, false, {0, 0, 1}},
                        {0, -180, true, {0, 0, -1}},  {89.9, 90, false, {0, 0, 0}},      {0, 45, false, {0, 0, 0}},
                        {kNaN, 90, false, {0, 0, 0}}, {-1e300, -1e300, false, {0, 0, 0}}};
  for (const Case& c : cases) {
    EXPECT_EQ(is2D(c.azimuth, c.elevation), c.flat) << c.azimuth << ", " << c.elevation;
    EXPECT_EQ(chooseUpVector2D(c.azimuth, c.elevation), c.up) << c.azimuth << ", " << c.elevation;
  }
}

TEST(UpVector, IsZExceptInAViewAlongIt) {
  // The tiny y is enough for the view not to run exactly along z, so z remains usable as up.
  EXPECT_EQ(chooseUpVector3D({0, 1e-300, -1}, false, 30), Vector3d(0, 0, 1));
  EXPECT_EQ(chooseUpVector3D({0, 0, 0}, false, 30), Vector3d(0, 0, 1));
  EXPECT_EQ(chooseUpVector3D({0, 0, 1}, false, 0), Vector3d(0, -1, 0));
  EXPECT_EQ(chooseUpVector3D({0, 0, 1}, true, 90), Vector3d(-1, 0, 0));

  Camera camera;
  camera.setLimits(0, 0, 10);
  camera.setView(30, 90);
  setAutoCameraModes(camera);
  // At azimuth 30 the up vector is (-1/2, √3/2). It is stretched by the x range of 10 and a y
  // range of 2.
  EXPECT_EQ(camera.up, Vector3d(-5, std::sqrt(3), 0));
}

// Sides of 2, 4 and 6 around the centre (2, 4, 6).
const BoundingVolume kBox(Point3d(1, 2, 3), Point3d(3, 6, 9));
const Rectangle2d kViewport(10, 20, 110, 70);

TEST(CameraFit, MeasuresTheBoxAcrossTheView) {
  // The arguments are up, right, half the size of the box and the aspect ratio. Up needs 2 * 2 =
  // 4, but right needs 2 * 1 / 0.25 = 8, and the larger wins.
  EXPECT_EQ(computeHeight({0, 3, 0}, {1, 0, 0}, {1, 2, 0}, 0.25), 8);
  // Normalized, up is (0, 0.6, -0.8), so the height is 2 * (0.6 * 2 + 0.8 * 1) = 4.
  EXPECT_DOUBLE_EQ(computeHeight({0, 3, -4}, {1, 0, 0}, {1, 2, 1}, 1), 4);
  EXPECT_EQ(computeHeight({0, 1, 0}, {}, {1, 2, 1}, 1), 0);

  // The view runs along y, so only the z part of the up vector counts. The box is 6 high, but its
  // width of 2 asks for 2 / 0.25 = 8. Its y from 2 to 6 appears negated as -6 to -2.
  const OrthographicBounds front = fitOrthographicCamera(kBox, {}, {0, 2, 0}, {0, 1, 1}, 0.25);
  EXPECT_NEARLY_EQ(Point3d(front.height, front.zMin, front.zMax), Point3d(8, -6, -2));

  // At 90° the front face, 4 high, fills the view from 2 away.
  const PerspectiveBounds top = fitPerspectiveCameraByPosition(kBox, kBox.getCenter(), {0, 0, -5}, {0, 1, 0}, 90, 1);
  EXPECT_NEARLY_EQ(top.position, Point3d(2, 4, 11));
  EXPECT_EQ(Point2d(top.nearPlane, top.farPlane), Point2d(0.1, 10));
}

TEST(CameraFit, GivesUpOnADegenerateView) {
  const Vector3d down(0, 0, -1);
  const Vector3d up(0, 1, 0);
  // Direction and up are the same vector here, which leaves no sideways axis.
  EXPECT_THROW(fitOrthographicCamera(kBox, {}, up, up, 1), CouldNotFitCameraException);
  EXPECT_THROW(fitPerspectiveCameraByPosition(kBox, {}, up, up, 30, 1), CouldNotFitCameraException);
  EXPECT_THROW(fitPerspectiveCameraByPosition(kBox, {}, down, up, 0, 1), CouldNotFitCameraException);
  EXPECT_THROW(fitPerspectiveCameraByPosition(kBox, {0, 0, -95}, down, up, 30, 1), CouldNotFitCameraException);
}

TEST(ScaleAndOffset, MakesTheBoxFillTheViewportDespiteMissingRank) {
  Vector3d scale;
  Vector3d offset;
  ASSERT_TRUE(computeScaleAndOffset(&scale, &offset, kViewport, Matrix4x4d(), kBox));
  // The 100 by 50 viewport over sides of 2 and 4 gives 50 and 12.5. The offset then follows from
  // the lower corner: 10 - 50 * 1 = -40 and 20 - 12.5 * 2 = -5. Nothing in the viewport constrains
  // depth, so both z values come out as 0.
  EXPECT_NEARLY_EQ(scale, Vector3d(50, 12.5, 0));
  EXPECT_NEARLY_EQ(offset, Vector3d(-40, -5, 0));

  // In a viewport of the picture's own shape, a tilted view and a perspective one can be filled exactly too.
  const Matrix4x4d tilted = Matrix4x4d::createXRotation(-1) * Matrix4x4d::createZRotation(0.6);
  const Matrix4x4d perspective =
      Matrix4x4d::createFrustum(-1, 1, -1, 1, 1, 50) * Matrix4x4d::createTranslation({0, 0, -20});
  for (const Matrix4x4d& view : {tilted, perspective}) {
    const BoundingVolume before = transform(view, kBox);
    const Rectangle2d viewport(3 * before.getXMin(), 3 * before.getYMin(), 3 * before.getXMax(), 3 * before.getYMax());
    ASSERT_TRUE(computeScaleAndOffset(&scale, &offset, viewport, view, kBox));
    const BoundingVolume after =
        transform(view * Matrix4x4d::createTranslation(offset) * Matrix4x4d::createScale(scale), kBox);
    EXPECT_NEARLY_EQ(Rectangle2d(after.getXMin(), after.getYMin(), after.getXMax(), after.getYMax()), viewport);
  }
}

TEST(ScaleAndOffset, FailsWithoutLeakingOrWriting) {
  host::Session session;
  const test_support::LeakCheck leakCheck;
  Vector3d scale;
  Vector3d offset;
  const auto fit = [&](const Matrix4x4d& view) {
    return computeScaleAndOffset(&scale, &offset, kViewport, view, kBox);
  };
  test_support::expectEachAllocationFailureThrows<foundation::core::except::bad_alloc>(session, [&] { fit({}); });

  // The successful fit above has written to both, so they are cleared for the checks at the end to
  // mean anything.
  scale = offset = {};
  EXPECT_FALSE(computeScaleAndOffset(&scale, nullptr, kViewport, {}, kBox));
  // The view flattens y, so no scale can give the picture a height.
  EXPECT_THROW(fit(Matrix4x4d::createScale({1, 0, 1})), CouldNotFitCameraException);
  // Without a translation the box lies at z 3 to 9, behind an eye that looks along negative z.
  EXPECT_THROW(fit(Matrix4x4d::createFrustum(-1, 1, -1, 1, 1, 50)), CouldNotFitCameraException);
  EXPECT_THROW(fit(Matrix4x4d::createScale({kNaN, 1, 1})), CouldNotFitCameraException);

  // Unusable answers from the solver: none at all, one of the wrong size, and one of single
  // precision. Each must end in the exception and not be copied into scale and offset.
  const host::OwnedArray answers[] = {nullptr, test_support::makeArray({1, 1}, {1.}),
                                      test_support::makeArray<float>({6, 1}, {1, 2, 3, 4, 5, 6})};
  for (const host::OwnedArray& answer : answers) {
    session.registerFunction("mldivide", [&](host::Outputs outputs, host::Inputs) {
      outputs[0] = matrix::detail::do_shared_copy(answer.get());
    });
    EXPECT_THROW(fit({}), CouldNotFitCameraException);
  }
  EXPECT_EQ(scale, Vector3d());
  EXPECT_EQ(offset, Vector3d());
}

TEST(ViewTransform, LooksAlongPositiveZForAnUpVectorOfAnySize) {
  // The eye is at (1, 2, 10), looking at the second point, z 0. Depth is 10 - 4z and so grows away
  // from the eye.
  const Matrix4x4d expected = Matrix4x4d::createTranslation({-1, -2, 10}) * Matrix4x4d::createScale({2, 3, -4});
  const Matrix4x4d upsideDown = Matrix4x4d::createScale({-1, -1, 1}) * expected;
  // Squaring the smallest of these gives 0 and the largest infinity, so a plain normalization
  // would lose the direction. The z part of the up vector lies along the line of sight and drops
  // out, leaving negative y: upside down.
  for (const double size : {1.0, DBL_TRUE_MIN, 1e153, DBL_MAX}) {
    EXPECT_NEARLY_EQ(makeViewTransform({1, 2, 0}, {1, 2, 10}, {0, -size, size}, {2, 3, 4}), upsideDown) << size;
  }
  for (const Vector3d& useless : {Vector3d(1, 0, 0), Vector3d()}) {
    // An up vector along the line of sight, or of no length, gives no orientation, and the result
    // is the same as for looking down z, although the sight runs along x here.
    EXPECT_EQ(makeViewTransform({5, 2, 10}, {1, 2, 10}, useless, {2, 3, 4}), expected) << useless;
  }
  // Scaling comes first and gives (2, 3, 4). With z up, 4 becomes the height, and the depth is the
  // distance in y from the eye, 3 + 5 = 8.
  EXPECT_NEARLY_EQ(transform(makeViewTransform({}, {0, -5, 0}, {0, 0, 1}, {2, 3, 4}), Point3d(1, 1, 1)),
                   Point4d(2, 4, 8, 1));
}

// The defaults describe a viewport 100 wide and 50 high with identity transforms; each test
// changes just the fields it is about.
struct Viewport : test::NullViewPortTransformProxy {
  Rectangle2d getPosition() const override { return position; }
  Matrix4x4d getProjectionTransform() const override { return projection; }
  Matrix4x4d getViewTransform() const override { return view; }
  bool isWarpToFillOff() const override { return keepsShape; }
  bool isCameraViewAngleModeAuto() const override { return angleIsAuto; }
  bool isXConstraint() const override { return xConstraint; }

  Rectangle2d position{0, 0, 100, 50};
  Matrix4x4d projection;
  Matrix4x4d view;
  bool keepsShape = false;
  bool angleIsAuto = true;
  bool xConstraint = true;
};

TEST(ViewportTransform, StretchesOrKeepsTheShape) {
  struct Case {
    double width;
    bool keepsShape, angleIsAuto, xConstraint;
    double xScale, yScale;
    Rectangle2i pixels;
  };
  // The first case stretches, with a scale for each side. A width below 1 counts as 1. When the
  // shape is kept, one scale serves both sides: the width with the x constraint, the height
  // without it, and the shorter side, 50, once the view angle is manual. The y scale is negative
  // because pixels are counted downwards.
  const Case cases[] = {{100, false, true, true, 100, -50, {50, -25, 150, 25}},
                        {0.1, false, true, true, 1, -50, {0, -25, 1, 25}},
                        {100, true, true, true, 100, -100, {50, -75, 150, 25}},
                        {20, true, true, false, 50, -50, {10, -25, 60, 25}},
                        {100, true, false, true, 50, -50, {50, -25, 100, 25}}};
  Matrix4x4d m;
  Rectangle2i pixels;
  for (const Case& c : cases) {
    Viewport viewport;
    viewport.position = {0, 0, c.width, 50};
    viewport.keepsShape = c.keepsShape;
    viewport.angleIsAuto = c.angleIsAuto;
    viewport.xConstraint = c.xConstraint;
    ASSERT_TRUE(makeViewPortTransform(&m, &pixels, viewport));
    EXPECT_EQ(m, Matrix4x4d::createTranslation({std::fmax(c.width, 1) / 2, 25, 0}) *
                     Matrix4x4d::createScale({c.xScale, c.yScale, 16777215}));
    // In the first case x runs from 50 to 50 + 100 * 1 = 150 and y from 25 to 25 - 50 = -25.
    EXPECT_EQ(pixels, c.pixels);
  }
  EXPECT_FALSE(makeViewPortTransform(&m, nullptr, Viewport()));
  EXPECT_FALSE(makeViewPortTransform(nullptr, &pixels, Viewport()));
}

TEST(ViewportTransform, BoundsACubeThatReachesBehindTheEye) {
  struct Case {
    Vector3d corner;
    Rectangle2i pixels;
  };
  // A point lands at 50 + 100 * x / -z and 25 - 100 * y / -z. In the first case the face at z -16
  // reaches x = 8, a ratio of 0.5, hence 100 and -25. Nearer the eye the ratio is cut off at 1,
  // which gives 150 and -75. With the cube wholly behind, only the centre (50, 25) remains.
  const Case cases[] = {{{0, 0, -24}, {50, -25, 100, 25}},     // wholly in front
                        {{0, 0, -4}, {50, -75, 150, 25}},      // seen at the axis, and past two sides
                        {{-6, -6, -1}, {-50, -75, 150, 125}},  // all around the eye
                        {{0, 0, 1}, {50, 25, 50, 25}}};        // wholly behind
  Viewport viewport;
  viewport.keepsShape = true;
  viewport.projection = Matrix4x4d::createFrustum(-0.5, 0.5, -0.5, 0.5, 0.5, 100);
  Matrix4x4d m;
  Rectangle2i pixels;
  for (const Case& c : cases) {
    viewport.view = Matrix4x4d::createTranslation(c.corner) * Matrix4x4d::createScale(8);
    ASSERT_TRUE(makeViewPortTransform(&m, &pixels, viewport));
    EXPECT_EQ(pixels, c.pixels) << c.corner;
  }
  viewport.keepsShape = false;
  ASSERT_TRUE(makeViewPortTransform(&m, &pixels, viewport));
  // The cube is still behind the eye from the last round, but when the shape is not kept all four
  // sides become the largest int.
  EXPECT_EQ(pixels, Rectangle2i(kIntMax, kIntMax, kIntMax, kIntMax));
}

}  // namespace
}  // namespace gui_objects::camera_utils
