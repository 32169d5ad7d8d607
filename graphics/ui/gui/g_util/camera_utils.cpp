/*
 * Completes the automatic parts of an axes camera and converts the camera to plot-box units.
 * setAutoCameraModes works through target, position, view and up vector in that order, and later
 * steps read back from the proxy what earlier ones stored. transformCameraParameters reads the
 * camera without changing it and passes the result to another proxy. Both mirror reversed axes
 * about the centre of the limits, and both switch to ratios of the limits on axes whose difference
 * could overflow.
 */
#include "gui/g_util/camera_utils.hpp"

#include <numbers>
#include <optional>

#include "gui/g_util/axis_range.hpp"
#include "gui/g_util/degree_trigonometry.hpp"

namespace gui_objects::camera_utils {
namespace {

/// The right angles, from 0 to 3, that make up the integer part of `degrees`, if they do.
std::optional<int> quarterTurnsOf(double degrees) {
  // The fraction is dropped, so 90.7 counts as 90 while 89.9 becomes 89 and yields nothing. The
  // mask wraps full turns and negative angles: 450 gives 5 & 3 = 1, and -90 gives -1 & 3 = 3.
  const int whole = truncateToInt(degrees);
  if (whole % 90 != 0) return std::nullopt;
  return whole / 90 & 3;
}

Point3d centerOf(const CameraModeProxy& proxy) {
  return Point3d::generate([&](int axis) {
    const AxisRange limits = renderLimitsOf(proxy, axis);
    return proxy.isAxisScaleFirst(axis) ? limits.centerOfHalves() : limits.center();
  });
}

// Mirroring twice restores the point, so the same function serves for storing a position and for
// reading it back. With a centre of 5, 7 becomes 3.
Point3d mirrorReversedAxes(const CameraModeProxy& proxy, Point3d point, const Point3d& center) {
  for (int axis = 0; axis < kAxisCount; ++axis) {
    if (proxy.isAxisReverse(axis)) point[axis] = center[axis] - (point[axis] - center[axis]);
  }
  return point;
}

/// From fractions of each axis to data units.
Vector3d timesRanges(const CameraModeProxy& proxy, const Vector3d& v) {
  return Vector3d::generate([&](int axis) {
    const auto [lower, upper] = renderLimitsOf(proxy, axis);
    // Both forms equal (upper - lower) × v, but the first never forms the difference. Limits of
    // -1e308 and 1e308 with v = 0.25 give (-1 - 1) × 0.25 × -1e308 = 5e307, where the difference
    // alone would be infinite. The ratio needs a lower limit other than 0.
    return proxy.isAxisScaleFirst(axis) ? (upper / lower - 1) * v[axis] * lower : (upper - lower) * v[axis];
  });
}

void placeCameraByView(CameraModeProxy& proxy, const Point3d& center) {
  constexpr double kDistanceInDiagonals = 5;
  const Vector3d box(proxy.getPlotBoxAspectRatio());
  const double azimuth = proxy.getViewAzimuth();
  const double elevation = proxy.getViewElevation();
  // Points from the centre to the camera. Azimuth 0 and elevation 0 put the camera on the negative
  // y side, and elevation 90 puts it straight above.
  const Vector3d direction(cosdByQuadrant(elevation) * sindByQuadrant(azimuth),
                           -cosdByQuadrant(azimuth) * cosdByQuadrant(elevation), sindByQuadrant(elevation));
  const double diagonal = box.length();
  // The distance is measured in the plot box, and dividing by the box side turns it into a
  // fraction of each axis range. For a box of (1, 1, 1) seen from above, z gets 5 × 1.732 = 8.66
  // ranges.
  const Vector3d offset =
      Vector3d::generate([&](int axis) { return direction[axis] * kDistanceInDiagonals * diagonal / box[axis]; });

  const Point3d position = center + timesRanges(proxy, offset);
  // Checked before the position is stored, so bad limits leave the old position in the proxy.
  if (!isFinite(position.getX()) || !isFinite(position.getY()) || !isFinite(position.getZ())) {
    throw BadLimitsException();
  }
  proxy.setCameraPosition(mirrorReversedAxes(proxy, position, center));
}

/// Returns whether the view is 2-D.
bool setViewByCamera(CameraModeProxy& proxy, const Point3d& center) {
  const Point3d position = mirrorReversedAxes(proxy, proxy.getCameraPosition(), center);
  const Vector3d toTarget = proxy.getCameraTarget() - position;
  const Vector3d units = timesRanges(proxy, Vector3d(proxy.getPlotBoxAspectRatio()));
  // Undoes the scaling of placeCameraByView, so that the angles are those seen in the plot box and
  // not in data units.
  Vector3d direction = Vector3d::generate([&](int axis) { return toTarget[axis] / units[axis]; });

  double azimuth = 0;
  if (direction != Vector3d()) {
    // The plain way can leave a vertical direction just short of 1, and the elevation at 89.999999°.
    direction.normalize_carefully();
    // This vector runs from the camera to the target, opposite to the one in placeCameraByView,
    // hence the minus signs here and in the elevation. A direction of (1, 0, 0) gives azimuth -90
    // and elevation 0. A camera on its target keeps azimuth 0.
    azimuth = toDegrees(-fdlibm::atan2(direction.getX(), direction.getY()));
  }
  const double elevation = toDegrees(fdlibm::asin(-direction.getZ()));
  proxy.setView(azimuth, elevation);
  return is2D(azimuth, elevation);
}

/// Asks the proxy in a fixed order, which the order of a call's arguments would leave to the compiler.
Vector3d automaticUpVector(const CameraModeProxy& proxy, bool viewIs2D) {
  constexpr int kZAxis = 2;
  if (viewIs2D) {
    const double azimuth = proxy.getViewAzimuth();
    return chooseUpVector2D(azimuth, proxy.getViewElevation());
  }
  const Point3d target = proxy.getCameraTarget();
  const Vector3d direction = target - proxy.getCameraPosition();
  const bool zIsReversed = proxy.isAxisReverse(kZAxis);
  const Vector3d up = chooseUpVector3D(direction, zIsReversed, proxy.getViewAzimuth());
  // Only a vector between two axes changes its direction with their ranges.
  return up.getZ() == 0 && up.getX() != 0 && up.getY() != 0 ? timesRanges(proxy, up) : up;
}

/// Takes a data value x to (x / scale - offset) / range, which runs from 0 to 1 between the limits.
struct AxisNormalization {
  double scale;
  double offset;
  double range;
};

// The ratio form gives the same fraction without a difference of limits. For limits 2 and 6, x = 5
// gives (5 / 2 - 1) / (3 - 1) = 0.75, as does (5 - 2) / 4.
AxisNormalization normalizationOf(const CameraModeProxy& proxy, int axis) {
  const auto [lower, upper] = renderLimitsOf(proxy, axis);
  if (proxy.isAxisScaleFirst(axis)) return {.scale = lower, .offset = 1, .range = upper / lower - 1};
  return {.scale = 1, .offset = lower, .range = upper - lower};
}

}  // namespace

// The up vector comes last because it depends on the target, the position and the view angles,
// each of which may have just been set.
void setAutoCameraModes(CameraModeProxy& proxy) {
  const Point3d center = centerOf(proxy);
  if (proxy.isCameraTargetModeAuto()) proxy.setCameraTarget(center);
  const bool positionIsAuto = proxy.isCameraPositionModeAuto();
  if (positionIsAuto) placeCameraByView(proxy, center);
  bool viewIs2D = proxy.isCamera2D();
  // A position set by hand decides the view, so the angles are recomputed from it and replace the
  // proxy's own answer.
  if (!positionIsAuto) viewIs2D = setViewByCamera(proxy, center);
  if (proxy.isCameraUpVectorModeAuto()) proxy.setCameraUpVector(automaticUpVector(proxy, viewIs2D));
}

void transformCameraParameters(CameraPositionProxy& out, const CameraModeProxy& in) {
  const Point3d center = centerOf(in);
  const Point3d position = mirrorReversedAxes(in, in.getCameraPosition(), center);
  const Point3d target = mirrorReversedAxes(in, in.getCameraTarget(), center);
  const Vector3d up = in.getCameraUpVector();
  const Point3d box = in.getPlotBoxAspectRatio();

  const auto inPlotBox = [&](const Point3d& point) {
    return Point3d::generate([&](int axis) {
      const auto [scale, offset, range] = normalizationOf(in, axis);
      return (point[axis] / scale - offset) * box[axis] / range;
    });
  };
  out.setPosition(inPlotBox(position));
  out.setTarget(inPlotBox(target));

  // Divided by a huge limit, the up vector would lose its digits to underflow. Its length does not matter.
  const double relief = in.isAxisScaleFirst(0) || in.isAxisScaleFirst(1) || in.isAxisScaleFirst(2) ? 1e-8 : 1;
  // A direction has no origin, so the offset is left out. One relief factor serves all three axes,
  // even if only one has huge limits, because separate factors would turn the vector.
  out.setUpVector(Vector3d::generate([&](int axis) {
    const AxisNormalization normalization = normalizationOf(in, axis);
    return up[axis] / (normalization.scale * relief) * box[axis] / normalization.range;
  }));
}

// Returns the zero vector when the elevation is no right angle, or when a vertical view has an
// azimuth that is none. From the side the azimuth does not matter. From below, the table is
// entered half a turn further on: azimuth 0 and elevation -90 give entry 2, (0, -1, 0).
Vector3d chooseUpVector2D(double azimuth, double elevation) {
  constexpr Vector3d kFromAbove[] = {{0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {1, 0, 0}};
  const std::optional<int> turn = quarterTurnsOf(azimuth);
  const std::optional<int> tilt = quarterTurnsOf(elevation);
  if (tilt == 0) return {0, 0, 1};
  if (tilt == 2) return {0, 0, -1};
  if (!tilt || !turn) return {};
  return kFromAbove[tilt == 1 ? *turn : (*turn + 2) % 4];
}

// Up is z unless the camera looks straight along z, where z would shrink to a point. Then the
// azimuth turns the vector in the x-y plane: from above, 0 gives (0, 1, 0) and 90 gives (-1, 0,
// 0). A zero direction also gets z.
Vector3d chooseUpVector3D(const Vector3d& viewDirection, bool zReverse, double azimuth) {
  if (viewDirection.getX() != 0 || viewDirection.getY() != 0 || viewDirection.getZ() == 0) return {0, 0, 1};
  const bool fromBelow = zReverse ? viewDirection.getZ() < 0 : viewDirection.getZ() > 0;
  const double angle = fromBelow ? azimuth - 180 : azimuth;
  return {sind(-angle), cosd(-angle), 0};
}

Vector3d convertAnglesToDirection(double azimuth, double elevation) {
  const Matrix4x4d view = Matrix4x4d::createXRotation(toRadians(elevation) - std::numbers::pi / 2) *
                          Matrix4x4d::createZRotation(-toRadians(azimuth));
  // The depth of an axis's unit point after the rotation is the component of the viewing axis
  // along that axis, so three depths make up the direction.
  const auto depthOf = [&](const Point3d& point) { return transform(view, point).getZ(); };
  return {depthOf({1, 0, 0}), depthOf({0, 1, 0}), depthOf({0, 0, 1})};
}

// Tests whether both angles have a quarter turn, not its value, so an angle of 0 counts: (0, 90)
// is 2-D and (0, 30) is not.
bool is2D(double azimuth, double elevation) { return quarterTurnsOf(azimuth) && quarterTurnsOf(elevation); }

}  // namespace gui_objects::camera_utils
