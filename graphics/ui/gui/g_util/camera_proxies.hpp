#pragma once

#include "gui/export.hpp"
#include "gui/geometry/shapes/Matrix4x4d.hpp"
#include "gui/geometry/shapes/Point.hpp"
#include "gui/geometry/shapes/Rectangle.hpp"

// The host implements these. Axes 0, 1 and 2 are x, y and z; limit 0 is the lower and limit 1 the upper.
namespace gui_objects::camera_utils {

/// The camera of an axes object, in data units and degrees. The implementing class fills `renderLimits_`.
class GUI_API CameraModeProxy {
 public:
  virtual ~CameraModeProxy() = default;

  double getRenderLimit(int axis, int index) const noexcept { return renderLimits_[axis][index]; }
  /// What `makeNormalizingTransform` has reported: the limits are too large to add or subtract.
  bool isAxisScaleFirst(int axis) const noexcept { return axisScaleFirst_[axis]; }

  virtual bool isCameraTargetModeAuto() const = 0;
  virtual bool isCameraPositionModeAuto() const = 0;
  virtual bool isCameraUpVectorModeAuto() const = 0;
  virtual bool isCamera2D() const = 0;

  virtual void setCameraTarget(const Point3d& target) = 0;
  virtual void setCameraPosition(const Point3d& position) = 0;
  virtual void setCameraUpVector(const Vector3d& up) = 0;
  virtual Point3d getCameraPosition() const = 0;
  virtual Point3d getCameraTarget() const = 0;
  virtual Vector3d getCameraUpVector() const = 0;
  virtual Point3d getPlotBoxAspectRatio() const = 0;

  virtual void setView(double azimuth, double elevation) = 0;
  virtual double getViewAzimuth() const = 0;
  virtual double getViewElevation() const = 0;
  virtual bool isAxisReverse(int axis) const = 0;

 protected:
  CameraModeProxy(bool xScaleFirst, bool yScaleFirst, bool zScaleFirst) noexcept
      : axisScaleFirst_{xScaleFirst, yScaleFirst, zScaleFirst} {}

  double renderLimits_[3][2]{};

 private:
  bool axisScaleFirst_[3];
};

/// Receives a camera in the units of the plot box.
class GUI_API CameraPositionProxy {
 public:
  virtual ~CameraPositionProxy() = default;

  virtual void setPosition(const Point3d& position) = 0;
  virtual void setTarget(const Point3d& target) = 0;
  virtual void setUpVector(const Vector3d& up) = 0;
};

/// What `makeViewPortTransform` needs to know.
class GUI_API ViewPortTransformProxy {
 public:
  virtual ~ViewPortTransformProxy() = default;

  /// The viewport, in pixels.
  virtual Rectangle2d getPosition() const = 0;
  virtual Matrix4x4d getProjectionTransform() const = 0;
  virtual Matrix4x4d getViewTransform() const = 0;
  /// Whether the picture keeps its shape, and is not stretched to fill the viewport.
  virtual bool isWarpToFillOff() const = 0;
  virtual bool isCameraViewAngleModeAuto() const = 0;
  /// Whether the viewport's width limits the picture, and not its height.
  virtual bool isXConstraint() const = 0;
};

namespace test {

/// An automatic camera that looks down on the box [-1, 1]³, and remembers nothing.
class GUI_API NullCameraModeProxy : public CameraModeProxy {
 public:
  NullCameraModeProxy(bool xScaleFirst, bool yScaleFirst, bool zScaleFirst) noexcept
      : CameraModeProxy(xScaleFirst, yScaleFirst, zScaleFirst) {
    for (auto& limits : renderLimits_) {
      limits[0] = -1;
      limits[1] = 1;
    }
  }

  bool isCameraTargetModeAuto() const override { return true; }
  bool isCameraPositionModeAuto() const override { return true; }
  bool isCameraUpVectorModeAuto() const override { return true; }
  bool isCamera2D() const override { return true; }

  void setCameraTarget(const Point3d&) override {}
  void setCameraPosition(const Point3d&) override {}
  void setCameraUpVector(const Vector3d&) override {}
  Point3d getCameraPosition() const override { return {0, 0, 0}; }
  Point3d getCameraTarget() const override { return {0, 0, 10}; }
  Vector3d getCameraUpVector() const override { return {0, 1, 0}; }
  Point3d getPlotBoxAspectRatio() const override { return {1, 1, 1}; }

  void setView(double, double) override {}
  double getViewAzimuth() const override { return 0; }
  double getViewElevation() const override { return 90; }
  bool isAxisReverse(int) const override { return false; }
};

class GUI_API NullCameraPositionProxy : public CameraPositionProxy {
 public:
  void setPosition(const Point3d&) override {}
  void setTarget(const Point3d&) override {}
  void setUpVector(const Vector3d&) override {}
};

class GUI_API NullViewPortTransformProxy : public ViewPortTransformProxy {
 public:
  Rectangle2d getPosition() const override { return {0, 0, 1, 1}; }
  Matrix4x4d getProjectionTransform() const override { return {}; }
  Matrix4x4d getViewTransform() const override { return {}; }
  bool isWarpToFillOff() const override { return false; }
  bool isCameraViewAngleModeAuto() const override { return true; }
  bool isXConstraint() const override { return true; }
};

}  // namespace test
}  // namespace gui_objects::camera_utils
