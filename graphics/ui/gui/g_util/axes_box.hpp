#pragma once

#include "gui/export.hpp"
#include "gui/geometry/shapes/Line.hpp"
#include "gui/geometry/shapes/Point.hpp"
#include "gui/geometry/shapes/Rectangle.hpp"

namespace gui_objects {

/// The box of an axes object, and its camera. The host implements it.
class GUI_API AxesBounds {
 public:
  virtual ~AxesBounds() = default;

  /// Axes 0, 1 and 2 are x, y and z; limit 0 is the lower and limit 1 the upper.
  virtual double getRenderLimit(int axis, int index) const = 0;
  virtual bool isLog(int axis) const = 0;
  virtual Point3d getCameraPosition() const = 0;
  virtual Point3d getCameraTarget() const = 0;

 protected:
  AxesBounds() = default;
};

/// The way back from the pixels of an axes object to its data. The host implements it, and owns what it points to.
class GUI_API AxesScaleInfo {
 public:
  virtual ~AxesScaleInfo() = default;

  /// The 16 values, column by column, of the matrix from (x, y, depth) in pixels to render coordinates.
  virtual const double* getInvRenderTransform() const = 0;
  /// Three values each. A data coordinate is (render coordinate + offset) × scale.
  virtual const double* getRenderOffset() const = 0;
  virtual const double* getRenderScale() const = 0;
  virtual Rectangle2i getSmallbounds() = 0;
  /// Writes two values: the near and the far depth of the box.
  virtual void getBoxZRange(double* range) const = 0;

 protected:
  AxesScaleInfo() = default;
};

/// The data point under the centre of a pixel, at the depth that is its z; for a NaN, the start of the segment below.
/// On a log axis the coordinate is an exponent.
GUI_API Point3d pixelToData(const AxesScaleInfo& info, const Point3d& pixel);

/// The data under the centre of a pixel, from a little before the box to a little behind it.
GUI_API LineSegment3d pixelToData(const AxesScaleInfo& info, const Point2d& pixel);

/// Where the line under a pixel enters and leaves the box, in data units. For a line that misses the box, where it
/// passes the camera and its target. Always true.
GUI_API bool intersectWithAxesBounds(Point3d& nearPoint, Point3d& farPoint, const AxesBounds& bounds,
                                     const Point2i& pixel, const AxesScaleInfo& info);

/// At which end of each axis, 0 for the lower and 1 for the upper, `axis` is drawn in a view given in degrees.
/// A `mode` of 2 stands for a 2-D view, where all axes meet in one corner.
GUI_API void computeMainAxesIntercepts(int& xIntercept, int& yIntercept, int& zIntercept, int axis, double azimuth,
                                       double elevation, int mode);

namespace test {

/// The unit cube, seen from above.
class GUI_API NullAxesBounds : public AxesBounds {
 public:
  double getRenderLimit(int, int index) const override { return index == 0 ? 0 : 1; }
  bool isLog(int) const override { return false; }
  Point3d getCameraPosition() const override { return {0, 0, 1}; }
  Point3d getCameraTarget() const override { return {0, 0, 0}; }
};

/// Pixels that are their own data.
class GUI_API NullAxesScaleInfo : public AxesScaleInfo {
 public:
  const double* getInvRenderTransform() const override;
  const double* getRenderOffset() const override;
  const double* getRenderScale() const override;
  Rectangle2i getSmallbounds() override { return {0, 0, 520, 460}; }
  void getBoxZRange(double* range) const override {
    range[0] = 0;
    range[1] = 1;
  }
};

}  // namespace test
}  // namespace gui_objects
