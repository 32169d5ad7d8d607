/*
 * Turns data points into pixels for a box with three axes. The limits are rounded and the ticks
 * picked first, because every later step measures against the final limits. A point then goes from
 * data into the unit cube, through the camera's matrix into clip space, is cut at the six walls of
 * the cube, and ends at the viewport matrix as a pixel. Plot calls and the drawing of the box
 * share that one chain, so lines, grid and tick marks agree. The box paints its walls first and
 * expects plots to be drawn after it, since later shapes cover earlier ones.
 */
#pragma once

#include <array>
#include <cmath>
#include <span>
#include <sstream>
#include <vector>

#include "Canvas.hpp"

// An axes object. The library reads and updates it through interfaces; deriving from their null doubles leaves only
// the operations that matter here to write.

namespace example {

using tickpicker::AxisScale;
using tickpicker::AxisType;
using tickpicker::OuterLimitIndices;

struct Axis {
  Label label;
  double lower = -1;
  double upper = 1;
  AxisScale scale = AxisScale::Linear;
  std::vector<double> ticks{};
  // Kept apart from the size of `ticks`: the library sets and increments it through the descriptor
  // calls below.
  int tickCount = 0;

  /// 0 at the lower limit and 1 at the upper.
  double normalize(double v) const {
    // A log axis needs a value and limits of the same sign, none of them zero. With limits 0.01
    // and 100, the value 1 gives ln 100 / ln 10000 = 0.5. Equal limits would divide by zero on
    // either scale.
    return scale == AxisScale::Log ? std::log(v / lower) / std::log(upper / lower) : (v - lower) / (upper - lower);
  }

  Label tickLabel(double v) const {
    std::ostringstream text;
    // On a log axis 100 becomes 10^{2}, which the TeX interpreter sets as a superscript.
    scale == AxisScale::Log ? text << "10^{" << std::log10(v) << '}' : text << v;
    return {text.str(), font::Interpreter::TeX, 12};
  }
};

/// Three axes, with their limits rounded and their ticks picked.
class Rulers : tickpicker::test::NullAxisDescriptor {
 public:
  // The library works on this object through the overrides below, so `axes_` has to be filled
  // first. Ticks come second because they depend on the rounded limits.
  explicit Rulers(std::array<Axis, 3> axes) : axes_(std::move(axes)) {
    tickpicker::nicefyLimits(*this);
    tickpicker::computeAxisTicks(*this, 2, 10);
  }

  const Axis& operator[](int axis) const { return axes_[axis]; }

 private:
  // The enumerator itself is the index, so it must be 0, 1 or 2; nothing checks it.
  Axis& at(AxisType axis) { return axes_[static_cast<int>(axis)]; }
  const Axis& at(AxisType axis) const { return axes_[static_cast<int>(axis)]; }

  AxisScale getAxisScale(AxisType axis) override { return at(axis).scale; }
  double getRenderLimit(AxisType axis, OuterLimitIndices which) const override {
    return which == OuterLimitIndices::Lower ? at(axis).lower : at(axis).upper;
  }
  void setRenderLimit(AxisType axis, OuterLimitIndices which, double limit) override {
    (which == OuterLimitIndices::Lower ? at(axis).lower : at(axis).upper) = limit;
  }
  int getNumTicksInRange(AxisType axis) const override { return at(axis).tickCount; }
  void setNumTicksInRange(AxisType axis, int count) override { at(axis).tickCount = count; }
  void incrementNumTicksInRange(AxisType axis) override { ++at(axis).tickCount; }
  // Copies the values and replaces earlier ones, so a second round of tick picking does not append
  // to the first.
  void setAxisTickData(AxisType axis, NReals* record) override {
    const tickpicker::TickDataPtr ticks(record);
    at(axis).ticks.assign(ticks->values, ticks->values + ticks->count);
  }
  void reservedOperation() override {}

  std::array<Axis, 3> axes_;
};

/// Looks at the unit cube from the given angles, and makes it fill `frame`.
struct Camera : camera_utils::test::NullViewPortTransformProxy {
  Camera(const Rectangle2d& pixels, double az, double el) : frame(pixels), azimuth(az), elevation(el) {
    constexpr Point3d kCenter(0.5, 0.5, 0.5);
    // Seen straight along z, as at elevation 90, the z axis is parallel to the line of sight and
    // cannot serve as the up direction.
    const Vector3d up = is2D() ? camera_utils::chooseUpVector2D(az, el) : Vector3d(0, 0, 1);
    // With a unit direction the eye is 10 away from the center. No corner of the cube is farther
    // than 0.87 from the center, so the cube fits between the planes at 9 and 11.
    view = camera_utils::makeViewTransform(kCenter, kCenter + 10 * toViewer(), up, Point3d(1, 1, 1));
    Rectangle2i covered;
    // Reads the frame and the matrices back through the overrides, so `view` must be set by now.
    camera_utils::makeViewPortTransform(&viewport, &covered, *this);
  }

  bool is2D() const { return camera_utils::is2D(azimuth, elevation); }
  Vector3d toViewer() const { return camera_utils::convertAnglesToDirection(azimuth, elevation); }
  // The right factor is applied first: view, then projection.
  Matrix4x4d toClipSpace() const { return getProjectionTransform() * view; }

  Rectangle2d getPosition() const override { return frame; }
  Matrix4x4d getViewTransform() const override { return view; }
  /// The view looks along +z, so its near and far planes have negative distances.
  Matrix4x4d getProjectionTransform() const override { return Matrix4x4d::createOrtho(-1, 1, -1, 1, -9, -11); }

  Rectangle2d frame;
  double azimuth;
  double elevation;
  Matrix4x4d view;
  Matrix4x4d viewport;
};

class Axes : public test::NullAxesScaleInfo {
 public:
  Axes(Label title, const Camera& camera, std::array<Axis, 3> axes)
      : title_(std::move(title)), camera_(camera), rulers_(std::move(axes)) {
    // Until here the matrix leads from the unit cube to pixels, as its member initializer builds
    // it.
    fromPixels_.invert();
    for (int i = 0; i < 3; ++i) {
      // Chosen so that normalized = v / scale - offset on a linear axis. Limits -3 and 3 give
      // scale 6 and offset -0.5, so 1.5 maps to 0.25 + 0.5 = 0.75, and (0.75 - 0.5) * 6 leads back
      // to 1.5.
      scale_[i] = rulers_[i].upper - rulers_[i].lower;
      offset_[i] = rulers_[i].lower / scale_[i];
      // The walls face inward and stand a hair outside the box, since a plane also cuts off what lies on it.
      Vector3d normal;
      normal[i] = 1;
      // Keeps coordinates from -1e-9 up. The plane is moved into clip space because the vertices
      // are tested there.
      walls_.push_back(transform(toClipSpace_, Plane3d(normal, -1e-9)));
      // The reversed normal turns the test round: -x >= -1 - 1e-9 keeps x up to 1 + 1e-9.
      walls_.push_back(transform(toClipSpace_, Plane3d(-normal, -1 - 1e-9)));
    }
  }

  const Camera& camera() const { return camera_; }

  /// From data into the unit cube.
  Point3d normalize(const Point3d& p) const {
    return Point3d::generate([&](int i) { return rulers_[i].normalize(p[i]); });
  }

  // Expects unit cube coordinates, not data, and does not clip.
  Point2d toPixel(const Point3d& unit) const { return clipToPixel(transform(toClipSpace_, unit).project()); }

  void plotLine(Canvas& canvas, std::span<const Point3d> data, const Color3d& color) const {
    bool clipped = false;
    // A line that leaves the box and returns comes back as several pieces, each stroked on its
    // own, so no stroke joins them across the gap.
    for (VertexVector& piece : clip_linestrip(toVertices(data), walls().data(), clipped)) {
      piece.project();
      canvas.stroke(toPixels(piece), color, 1.5);
    }
  }

  void plotFace(Canvas& canvas, std::span<const Point3d> data, const Color3d& color) const {
    // The result is already projected, unlike the pieces of a line strip, and is empty when
    // nothing of the face is left inside the walls.
    const VertexVector face = clip_polygon(toVertices(data), walls().data());
    if (face.getSize() > 0) canvas.fill(toPixels(face), color);
  }

  /// The far walls with their grid, the rulers and the title.
  void drawBox(Canvas& canvas) const {
    // In 2D only the wall across z is visible, and z gets no ruler.
    for (int normal = camera_.is2D() ? 2 : 0; normal < 3; ++normal) drawWall(canvas, normal);
    for (int axis = 0; axis < (camera_.is2D() ? 2 : 3); ++axis) drawRuler(canvas, axis);
    const Point2d top(camera_.frame.getCenter().getX(), camera_.frame.getYMin() - (camera_.is2D() ? 26 : 38));
    canvas.write(title_, top, {0, TextHorzAlign::Center, TextVertAlign::Middle});
  }

  // The way back from pixels, for `pixelToData` on linear axes.
  const double* getInvRenderTransform() const override { return fromPixels_.getPointer(); }
  const double* getRenderOffset() const override { return offset_; }
  const double* getRenderScale() const override { return scale_; }

 private:
  // Points into `walls_`, so it is usable only once the constructor has added all six planes.
  std::array<const Plane3d*, 6> walls() const {
    return {&walls_[0], &walls_[1], &walls_[2], &walls_[3], &walls_[4], &walls_[5]};
  }

  VertexVector toVertices(std::span<const Point3d> data) const {
    std::vector<Point4d> points;
    for (const Point3d& p : data) points.push_back(transform(toClipSpace_, normalize(p)));
    return {points.size(), points.data(), walls().data(), true};
  }

  Point2d clipToPixel(const Point3d& projected) const {
    const Point4d pixel = transform(camera_.viewport, projected);
    return {pixel.getX(), pixel.getY()};
  }

  std::vector<Point2d> toPixels(const VertexVector& projected) const {
    std::vector<Point2d> pixels;
    for (const Point3d& p : std::span(projected.getProjectedVertices(), projected.getSize())) {
      pixels.push_back(clipToPixel(p));
    }
    return pixels;
  }

  /// The pixel of `unit` with one coordinate replaced.
  Point2d along(Point3d unit, int axis, double value) const {
    // `unit` is a copy, so the caller's corner stays as it was.
    unit[axis] = value;
    return toPixel(unit);
  }

  void drawWall(Canvas& canvas, int normal) const {
    for (const int axis : {(normal + 1) % 3, (normal + 2) % 3}) {
      // The three indices add up to 3: with normal 0 and axis 1, the lines run along axis 2.
      const int across = 3 - normal - axis;
      std::vector<double> lines = rulers_[axis].ticks;
      // The limits close the wall's outline even where no tick falls on them.
      lines.insert(lines.end(), {rulers_[axis].lower, rulers_[axis].upper});
      for (const double value : lines) {
        Point3d start;
        // Picks the far wall: a viewer on the negative side gives 1, one on the positive side 0.
        // The coordinate along `across` stays 0, where the line starts.
        start[normal] = camera_.toViewer()[normal] < 0;
        start[axis] = rulers_[axis].normalize(value);
        canvas.stroke(std::array{toPixel(start), along(start, across, 1)}, {0.88, 0.88, 0.88});
      }
    }
  }

  void drawRuler(Canvas& canvas, int axis) const {
    int end[3] = {};
    // Yields the edge of the box that carries this ruler. The entry for `axis` itself does not
    // matter, as `along` replaces it.
    computeMainAxesIntercepts(end[0], end[1], end[2], axis, camera_.azimuth, camera_.elevation, camera_.is2D() ? 2 : 3);
    const Point3d corner(end[0], end[1], end[2]);
    canvas.stroke(std::array{along(corner, axis, 0), along(corner, axis, 1)}, Color3d());

    const int across = axis == 0 ? 1 : 0;
    // Points on screen from the middle of the neighbouring edge to the corner, which is away from
    // the box.
    Vector2d outward = axis == 2 ? Vector2d(-1, 0) : toPixel(corner) - along(corner, across, 0.5);
    // At length 1, the factors 5, 8, 34 and 48 below are distances in pixels.
    outward.normalize();
    // Pixel y grows downward, so a positive value means below the box. An outward of (0, 1)
    // centers the labels under their ticks; (-1, 0) sets them to the left, ending at the tick.
    const bool below = outward.getY() > 0.25;
    const auto side = outward.getX() < -0.25  ? TextHorzAlign::Right
                      : outward.getX() > 0.25 ? TextHorzAlign::Left
                                              : TextHorzAlign::Center;
    // The z labels stand on their ticks, out of the way of the label below the axis.
    const auto height = below ? TextVertAlign::Top : axis == 2 ? TextVertAlign::Bottom : TextVertAlign::Middle;
    for (const double tick : rulers_[axis].ticks) {
      const Point2d foot = along(corner, axis, rulers_[axis].normalize(tick));
      canvas.stroke(std::array{foot, foot + 5 * outward}, Color3d());
      canvas.write(rulers_[axis].tickLabel(tick), foot + 8 * outward, {0, side, height});
    }
    // Labels beside the axis extend outward by their width, so the axis label stands farther off
    // there, turned by a quarter.
    canvas.write(rulers_[axis].label, along(corner, axis, 0.5) + (side == TextHorzAlign::Center ? 34 : 48) * outward,
                 {below ? 0 : std::numbers::pi / 2, TextHorzAlign::Center, TextVertAlign::Middle});
  }

  Label title_;
  Camera camera_;
  Rulers rulers_;
  // Members are initialized in the order of declaration: this needs `camera_` above it, and
  // `fromPixels_` needs this.
  Matrix4x4d toClipSpace_ = camera_.toClipSpace();
  Matrix4x4d fromPixels_ = camera_.viewport * toClipSpace_;
  double offset_[3] = {};
  double scale_[3] = {};
  std::vector<Plane3d> walls_;
};

}  // namespace example
