/*
 * Finds cameras and scalings that make a box fill its view. Two functions fit a camera: the
 * orthographic one measures the box along the camera's own axes, while the perspective one
 * projects it from a trial distance and derives the real distance from the size seen there.
 * computeScaleAndOffset keeps the camera as it is and solves linear equations, two for each
 * corner, for a scale and an offset of the box. The exception types that a fit lists reach its
 * caller as CouldNotFitCameraException.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "gui/g_util/axis_range.hpp"
#include "gui/g_util/camera_utils.hpp"
#include "gui/g_util/degree_trigonometry.hpp"
#include "gui/geometry/shapes/BoundingVolume.hpp"
#include "gui/hostarray/array_access.hpp"
#include "host/runtime/functions.hpp"

namespace gui_objects::camera_utils {
namespace {

Vector3d unit(Vector3d v) {
  v.normalize();
  return v;
}

/// The length of the shadow that a box casts on a unit vector.
double extentAlong(const Vector3d& direction, const Vector3d& halfSize) {
  // The corners carry both signs of each half size, so the farthest one takes the absolute value
  // of every term. Half sizes (1, 2, 3) along (0, 0.6, 0.8) give 2 × (0 + 1.2 + 2.4) = 7.2.
  const auto reach = [&](int axis) { return std::fabs(halfSize[axis] * direction[axis]); };
  return clampToNonNegative(2 * (reach(0) + reach(1) + reach(2)));
}

/// Runs `fit`, and turns each of the `Errors` that it throws into CouldNotFitCameraException.
template <class Error, class... Errors>
auto fitOrGiveUp(const auto& fit) {
  // Each level of the recursion adds one catch clause, the first type being the outermost. An
  // exception that matches none of the types passes through unchanged.
  try {
    if constexpr (sizeof...(Errors) == 0) {
      return fit();
    } else {
      return fitOrGiveUp<Errors...>(fit);
    }
  } catch (const Error&) {
    throw CouldNotFitCameraException();
  }
}

/// The extent of the corners that lie in front of the eye. Throws CouldNotFitCameraException when it has no area.
Rectangle2d projectedExtent(std::span<const Point4d> corners, const Matrix4x4d& transform) {
  std::optional<Rectangle2d> extent;
  for (const Point4d& corner : corners) {
    const Point4d clip = transform.transform(corner);
    // With w at or below 0 the division would fail or mirror the corner through the eye, and spoil
    // the extent.
    if (clip.getW() <= 0) continue;
    const Point3d projected = clip.project();
    const Rectangle2d point(Point2d(projected.getX(), projected.getY()), 0, 0);
    extent = extent ? unionRect(*extent, point) : point;
  }
  // targetPixel divides by both sides of this rectangle, so an empty or flat extent has to stop
  // here.
  if (!extent || nearlyEqual(extent->getXMin(), extent->getXMax()) ||
      nearlyEqual(extent->getYMin(), extent->getYMax())) {
    throw CouldNotFitCameraException();
  }
  return *extent;
}

/// Where a corner belongs when `extent` is stretched over `viewport`. One behind the eye counts as the origin.
Point2d targetPixel(const Point4d& clip, const Rectangle2d& extent, const Rectangle2d& viewport) {
  const Point3d p = clip.getW() <= 0 ? Point3d() : clip.project();
  // With an extent from -0.5 to 0.5 in x and a viewport from 100 to 500, a projected x of 0.25
  // goes to 0.75 × 400 / 1 + 100 = 400.
  return {(p.getX() - extent.getXMin()) * viewport.getWidth() / extent.getWidth() + viewport.getXMin(),
          (p.getY() - extent.getYMin()) * viewport.getHeight() / extent.getHeight() + viewport.getYMin()};
}

/// Linear equations in the scale and the offset of x, then of y, then of z.
class FillEquations {
 public:
  explicit FillEquations(std::size_t count)
      : coefficients_(createMatrix<double>(count, kUnknowns)), rightSide_(createMatrix<double>(count, 1)) {}

  /// Asks that `corner`, once scaled and offset, be projected to `pixel` by one row of `m`.
  void add(const Matrix4x4d& m, int row, const Point4d& corner, double pixel) {
    // The demand is (n · q + n4) / (d · q + d4) = pixel, where q is scale × corner + offset, and n
    // and d are the chosen row and row 4 of `m`. Multiplied by the denominator it is linear: a
    // scale gets (n - d × pixel) × corner, an offset gets n - d × pixel, and the constants move to
    // the right side.
    for (int axis = 0; axis < kAxisCount; ++axis) {
      const double numerator = m.get(row, axis + 1);
      const double denominator = m.get(4, axis + 1);
      coefficient(2 * axis) = numerator * corner[axis] - denominator * corner[axis] * pixel;
      coefficient(2 * axis + 1) = numerator - denominator * pixel;
    }
    // The count may go up only now, because coefficient() writes to row `added_`. Callers must not
    // add more equations than they announced to the constructor.
    dataOf<double>(rightSide_.get())[added_++] = m.get(4, 4) * pixel - m.get(row, 4);
  }

  /// Leaves the outputs alone when it throws.
  void solve(Vector3d& scale, Vector3d& offset) const {
    const vxArray_tag* const inputs[] = {coefficients_.get(), rightSide_.get()};
    vxArray_tag* output = nullptr;
    // The corners of a box give more equations than there are unknowns, so mldivide returns the
    // least-squares solution.
    inCallFcn(1, &output, 2, inputs, "mldivide");
    // Takes ownership before the checks, so that the array is released when one of them throws.
    const ArrayPtr solution(output);
    if (!output || vxGetClassID(output) != vxClassID::Double || vxGetElementCount(output) != kUnknowns) {
      throw CouldNotFitCameraException();
    }

    const auto unknown = [&](std::size_t index) {
      const double value = static_cast<const double*>(vxGetData(output))[index * elementStride(output)];
      if (!isFinite(value)) throw CouldNotFitCameraException();
      return value;
    };
    // All six values are read and checked before the first assignment, which keeps both outputs
    // intact on a throw.
    const Vector3d scales(unknown(0), unknown(2), unknown(4));
    offset = {unknown(1), unknown(3), unknown(5)};
    scale = scales;
  }

 private:
  static constexpr std::size_t kUnknowns = 6;

  double& coefficient(std::size_t unknown) {
    // The matrix is stored column by column: one column for each unknown, one row for each
    // equation.
    return dataOf<double>(coefficients_.get())[added_ + unknown * vxGetM(coefficients_.get())];
  }

  ArrayPtr coefficients_;
  ArrayPtr rightSide_;
  std::size_t added_ = 0;
};

}  // namespace

// The height a view needs to hold the box both ways; dividing by `aspect` turns a width into a
// height. Extents of 4 across and 1.5 up at an aspect of 2 give max(2, 1.5) = 2. A zero vector
// gives no direction to measure along, hence the 0.
double computeHeight(const Vector3d& up, const Vector3d& right, const Vector3d& halfSize, double aspect) {
  if (up.length() == 0 || right.length() == 0) return 0;
  return std::max(extentAlong(unit(right), halfSize) / aspect, extentAlong(unit(up), halfSize));
}

bool computeScaleAndOffset(Vector3d* scale, Vector3d* offset, const Rectangle2d& viewport, const Matrix4x4d& transform,
                           const BoundingVolume& box) {
  if (!scale || !offset) return false;
  const std::vector<Point4d> corners = box.getCorners();
  const Rectangle2d extent = projectedExtent(corners, transform);

  FillEquations equations(2 * corners.size());
  for (const Point4d& corner : corners) {
    const Point2d pixel = targetPixel(transform.transform(corner), extent, viewport);
    equations.add(transform, 1, corner, pixel.getX());
    equations.add(transform, 2, corner, pixel.getY());
  }
  equations.solve(*scale, *offset);
  return true;
}

// The position plays no part, since a parallel projection shows the same size from any distance.
// The frame only rotates, so the two depths count from the coordinate origin and not from the
// camera.
OrthographicBounds fitOrthographicCamera(const BoundingVolume& box, const Point3d& /*position*/,
                                         const Vector3d& viewDirection, const Vector3d& up, double aspect) {
  return fitOrGiveUp<ZeroLengthException, InvalidWException, InvalidCoordinateFrameException>([&] {
    const Vector3d forward = unit(viewDirection);
    const Vector3d right = unit(forward.cross(unit(up)));
    const BoundingVolume seen =
        transform(Matrix4x4d::createCoordinateFrame(right, right.cross(forward), -forward), box);
    return OrthographicBounds{std::max(seen.getXWidth() / aspect, seen.getYWidth()), seen.getZMin(), seen.getZMax()};
  });
}

PerspectiveBounds fitPerspectiveCameraByPosition(const BoundingVolume& box, const Point3d& target,
                                                 const Vector3d& viewDirection, const Vector3d& up, double viewAngle,
                                                 double aspect) {
  constexpr double kTrialDistance = 100;
  constexpr double kNear = 0.1;
  constexpr double kFar = 10;
  return fitOrGiveUp<ZeroLengthException, InvalidWException, InvalidBoundsException>([&] {
    const Vector3d forward = unit(viewDirection);
    const Vector3d right = unit(forward.cross(up));
    // Moves the trial eye to the origin first and turns the axes afterwards, so that the camera
    // looks along its negative z axis.
    const Matrix4x4d view = Matrix4x4d::createCoordinateFrame(right, unit(right.cross(forward)), -forward) *
                            Matrix4x4d::createTranslation(-Vector3d(target - kTrialDistance * forward));
    // The view angle is the full vertical one, and the slope is half the visible height at
    // distance 1. At 90° the slope is 1, and an aspect of 2 makes the near plane 0.4 wide and 0.2
    // high.
    const double slope = std::tan(toRadians(viewAngle * 0.5));
    const double halfWidth = slope * aspect * kNear;
    const double halfHeight = slope * kNear;
    const Matrix4x4d projection =
        Matrix4x4d::createFrustum(-halfWidth, halfWidth, -halfHeight, halfHeight, kNear, kFar);

    // The front of the box looks smaller in proportion to its distance, and the whole view is 2 wide.
    const BoundingVolume seen = transform(projection * view, box);
    const double halfDepth = box.getZWidth() * 0.5;
    // For a Z width of 20 and a larger extent of 0.4, the front moves from 90 to 90 × 0.4 × 0.5 =
    // 18, and the distance becomes 28.
    const double distance =
        (kTrialDistance - halfDepth) * std::max(seen.getXWidth(), seen.getYWidth()) * 0.5 + halfDepth;
    return PerspectiveBounds{kNear, kFar, target - distance * forward};
  });
}

}  // namespace gui_objects::camera_utils
