/*
 * Turns a pixel into the stretch of data space seen through it, and picks the ends of the box at
 * which the axis lines are drawn. A pixel becomes a ray by undoing the render transform at two
 * depths. That ray is clipped in a unit cube built from the axis limits, with log axes already
 * linear, and the two ends are converted back to data values last. When the ray misses the box,
 * the depths of the camera and its target bound it instead. The choice of axis ends is separate
 * and depends on the view angles alone.
 */
#include "gui/g_util/axes_box.hpp"

#include <array>
#include <cmath>
#include <optional>

#include "gui/g_util/axis_range.hpp"
#include "gui/geometry/shapes/Matrix4x4d.hpp"

namespace gui_objects {
namespace {

/// The line of sight through the centre of one pixel.
class PixelRay {
 public:
  // Offset and scale are kept as borrowed pointers, so what `info` returned must stay valid as
  // long as the ray. Truncating and then adding 0.5 sends every position within a pixel to its
  // centre: 10.7 becomes 10.5.
  PixelRay(const AxesScaleInfo& info, double x, double y)
      : toRender_(info.getInvRenderTransform()),
        offset_(info.getRenderOffset()),
        scale_(info.getRenderScale()),
        x_(truncateToInt(x) + 0.5),
        y_(truncateToInt(y) + 0.5) {}

  Point3d at(double depth) const {
    const Point4d render = toRender_.transform(Point4d(x_, y_, depth, 1));
    // The division by w undoes the perspective and has to come before the offset and scale, which
    // apply to ordinary coordinates.
    return Point3d::generate([&](int axis) { return (render[axis] / render.getW() + offset_[axis]) * scale_[axis]; });
  }

 private:
  Matrix4x4d toRender_;
  const double* offset_;
  const double* scale_;
  double x_;
  double y_;
};

/// An axis of the box, on which a log scale has been made linear.
struct BoxAxis {
  AxisRange range;
  bool isLog;
  bool isPositive;

  double toData(double coordinate) const {
    if (!isLog) return coordinate;
    // On a negative axis the logarithm was taken of the magnitude and then negated, so a
    // coordinate of -2 gives -100.
    return isPositive ? powerOfTen(coordinate) : -powerOfTen(-coordinate);
  }
};

using Box = std::array<BoxAxis, kAxisCount>;

BoxAxis boxAxisOf(const AxesBounds& bounds, int axis) {
  const AxisRange limits = renderLimitsOf(bounds, axis);
  // The sign of the lower limit picks the logarithm here and its inverse in `toData`; the two must
  // agree.
  BoxAxis result{.range = limits, .isLog = bounds.isLog(axis), .isPositive = limits.lower > 0};
  if (result.isLog) result.range = result.isPositive ? limits.logOfPositive() : limits.logOfNegative();
  return result;
}

Point3d toUnitCube(const Box& box, const Point3d& p) {
  // An axis of width 0 gives infinity or NaN here. The direction taken from such points is not
  // finite either, and `passageThroughUnitCube` then reports a miss.
  return Point3d::generate([&](int axis) { return (p[axis] - box[axis].range.lower) / box[axis].range.width(); });
}

Point3d fromUnitCube(const Box& box, const Point3d& p) {
  return Point3d::generate([&](int axis) { return p[axis] * box[axis].range.width() + box[axis].range.lower; });
}

bool runsAlongFaces(double slope) { return !(std::fabs(slope) > 2 * kEpsilon); }

/// The parameters between which a line lies within every pair of the unit cube's faces that it crosses.
std::optional<AxisRange> passageThroughUnitCube(const Point3d& start, const Vector3d& direction) {
  std::optional<AxisRange> passage;
  for (int axis = kAxisCount - 1; axis >= 0; --axis) {
    const double slope = direction[axis];
    if (!isFinite(slope)) return std::nullopt;
    if (runsAlongFaces(slope)) continue;
    // The face met first depends on the direction, which keeps `lower` below `upper`. From 1.5
    // with slope -2, the line enters at face 1 with parameter 0.25 and leaves at face 0 with 0.75.
    const double entryFace = slope > 0 ? 0 : 1;
    const AxisRange slab{(entryFace - start[axis]) / slope, (1 - entryFace - start[axis]) / slope};
    passage = passage ? AxisRange{std::max(passage->lower, slab.lower), std::min(passage->upper, slab.upper)} : slab;
  }
  // A line that merely touches an edge or corner has equal bounds and counts as a miss.
  return passage && passage->upper > passage->lower ? passage : std::nullopt;
}

/// The part of the whole line through `ray` that lies in the box.
std::optional<LineSegment3d> clipToBox(const LineSegment3d& ray, const Box& box) {
  const Point3d start = toUnitCube(box, ray.getStart());
  const Vector3d direction = toUnitCube(box, ray.getEnd()) - start;
  const std::optional<AxisRange> passage = passageThroughUnitCube(start, direction);
  if (!passage) return std::nullopt;

  const Point3d entry = fromUnitCube(box, start + passage->lower * direction);
  for (int axis = 0; axis < kAxisCount; ++axis) {
    // Axes along which the line hardly moves were skipped in the passage, so nothing has yet shown
    // that the line lies between their faces. The entry point settles it, since that coordinate
    // stays practically the same along the line.
    if (runsAlongFaces(direction[axis]) && !box[axis].range.contains(entry[axis])) return std::nullopt;
  }
  return LineSegment3d(entry, fromUnitCube(box, start + passage->upper * direction));
}

/// The part of the whole line through `ray` that lies between the depths of the camera and of its target.
LineSegment3d clipToCamera(const LineSegment3d& ray, const AxesBounds& bounds) {
  const Point3d position = bounds.getCameraPosition();
  const Point3d target = bounds.getCameraTarget();
  const Vector3d view = target - position;
  const Vector3d direction = ray.getEnd() - ray.getStart();
  const auto abreastOf = [&](const Point3d& p) {
    // Finds where the line meets the plane through `p` perpendicular to the view. With the view
    // along z as -10, a start at z 5 and a direction of -2, a `p` at z 1 gives 40 / 20 = 2, which
    // lands at z 1.
    return ray.getStart() + direction * ((p - ray.getStart()).dot(view) / direction.dot(view));
  };
  return {abreastOf(position), abreastOf(target)};
}

/// True for the upper end of an axis.
struct Intercepts {
  bool x = false;
  bool y = false;
  bool z = false;
};

Intercepts interceptsIn2D(double azimuth, double elevation) {
  // The angles are compared exactly, so a view even slightly off these values gets the lower ends.
  const auto isView = [&](double a, double e) { return azimuth == a && elevation == e; };
  return {.x = azimuth == 180 || isView(-90, -90) || isView(90, 90),
          .y = azimuth == -90 || isView(180, 90) || isView(0, -90),
          .z = elevation == 180};
}

Intercepts xAxisIntercepts(double azimuth, double elevation) {
  return {
      .y = (azimuth > -90 && azimuth <= 90 && elevation < 0) || ((azimuth < -90 || azimuth >= 90) && elevation >= 0),
      .z = std::fabs(elevation) >= 90};
}

Intercepts yAxisIntercepts(double azimuth, double elevation) {
  return {.x = (azimuth >= 0 && azimuth < 180 && elevation >= 0) || (azimuth <= 0 && elevation < 0),
          .z = std::fabs(elevation) >= 90};
}

Intercepts zAxisIntercepts(double azimuth, double elevation) {
  return {.x = std::fabs(azimuth) > 90 || (azimuth == -90 && elevation < 0) || (azimuth == 90 && elevation > 0),
          .y = azimuth < 0 || (azimuth == 0 && elevation < 0) || (azimuth == 180 && elevation > 0)};
}

// The field of the axis itself stays false, as its line runs the whole length of that direction.
// At azimuth -37.5 and elevation 30, the x and y axes take lower ends throughout, while the z axis
// stands at the lower x and the upper y.
Intercepts interceptsIn3D(int axis, double azimuth, double elevation) {
  if (axis == 0) return xAxisIntercepts(azimuth, elevation);
  if (axis == 1) return yAxisIntercepts(azimuth, elevation);
  if (axis == 2) return zAxisIntercepts(azimuth, elevation);
  return {};
}

}  // namespace

Point3d pixelToData(const AxesScaleInfo& info, const Point3d& pixel) {
  // A NaN depth stands for no depth, and the answer is then the start of the pixel's ray.
  if (isNaN(pixel.getZ())) return pixelToData(info, Point2d(pixel.getX(), pixel.getY())).getStart();
  return PixelRay(info, pixel.getX(), pixel.getY()).at(pixel.getZ());
}

LineSegment3d pixelToData(const AxesScaleInfo& info, const Point2d& pixel) {
  constexpr double kDepthMargin = 100;
  const PixelRay ray(info, pixel.getX(), pixel.getY());
  double depths[2]{};
  info.getBoxZRange(depths);
  // The margin keeps the two depths apart even when the box has no depth: 5 and 5 become -95 and
  // 105, so the ray still has a direction.
  return {ray.at(depths[0] - kDepthMargin), ray.at(depths[1] + kDepthMargin)};
}

bool intersectWithAxesBounds(Point3d& nearPoint, Point3d& farPoint, const AxesBounds& bounds, const Point2i& pixel,
                             const AxesScaleInfo& info) {
  const Box box{boxAxisOf(bounds, 0), boxAxisOf(bounds, 1), boxAxisOf(bounds, 2)};
  const LineSegment3d ray = pixelToData(info, pixel.asPoint2d());
  const std::optional<LineSegment3d> hit = clipToBox(ray, box);
  // A miss is not reported to the caller: the result is true either way, and the points then come
  // from the camera's depths and may lie outside the limits.
  const LineSegment3d segment = hit ? *hit : clipToCamera(ray, bounds);
  nearPoint = Point3d::generate([&](int axis) { return box[axis].toData(segment.getStart()[axis]); });
  farPoint = Point3d::generate([&](int axis) { return box[axis].toData(segment.getEnd()[axis]); });
  return true;
}

void computeMainAxesIntercepts(int& xIntercept, int& yIntercept, int& zIntercept, int axis, double azimuth,
                               double elevation, int mode) {
  constexpr int kMode2D = 2;
  const Intercepts ends =
      mode == kMode2D ? interceptsIn2D(azimuth, elevation) : interceptsIn3D(axis, azimuth, elevation);
  // The flags become 0 for the lower end and 1 for the upper.
  xIntercept = ends.x;
  yIntercept = ends.y;
  zIntercept = ends.z;
}

const double* test::NullAxesScaleInfo::getInvRenderTransform() const {
  // Static storage lets the returned pointer outlive the object, as a `PixelRay` may need.
  static constexpr Matrix4x4d kIdentity;
  return kIdentity.getPointer();
}

const double* test::NullAxesScaleInfo::getRenderOffset() const {
  static constexpr double kOffset[] = {0, 0, 0};
  return kOffset;
}

const double* test::NullAxesScaleInfo::getRenderScale() const {
  static constexpr double kScale[] = {1, 1, 1};
  return kScale;
}

}  // namespace gui_objects
