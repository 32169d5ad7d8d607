#pragma once

#include "gui/export.hpp"
#include "gui/geometry/shapes/Vector.hpp"

// The host implements these. Axes 0, 1 and 2 are x, y and z; limit 0 is the lower and limit 1 the upper.
namespace gui_objects::data_space_utils {

/// The limits and the two aspect ratios of an axes object, as its user sees them.
class GUI_API AxisLimitsProxy {
 public:
  virtual ~AxisLimitsProxy() = default;

  virtual void setAxisLimits(int axis, double lower, double upper) = 0;
  virtual double getAxisLimit(int axis, int index) const = 0;
  virtual bool isAutoTight(int axis) const = 0;
  virtual bool isPadded(int axis) const = 0;
  /// Whether the user has fixed the limits.
  virtual bool isManual(int axis) const = 0;
  virtual bool getAxisScaleIsLog(int axis) const = 0;

  /// The relative lengths of the box's edges.
  virtual Vector3d getPlotBoxAspectRatio() = 0;
  virtual void setPlotBoxAspectRatio(const Vector3d& ratio) = 0;
  /// The data units that are equally long on each axis.
  virtual Vector3d getDataAspectRatio() = 0;
  virtual void setDataAspectRatio(const Vector3d& ratio) = 0;
  virtual bool getPlotBoxAspectRatioModeIsAuto() const = 0;
  virtual bool getDataAspectRatioModeIsAuto() const = 0;

 protected:
  AxisLimitsProxy() = default;
};

/// The limits with which an axes object is drawn.
class GUI_API RenderLimitsProxy {
 public:
  virtual ~RenderLimitsProxy() = default;

  virtual double getRenderLimit(int axis, int index) const = 0;
  virtual void setRenderLimits(int axis, double lower, double upper) = 0;
  /// Receives whether the two fixed ratios have dictated the limits.
  virtual void setBothPlotAndDataAspectRatio_manual(int axis, bool dictated) = 0;
  /// Whether the limits deserve a say in the size of the box.
  virtual bool isLimitStateNormal(int axis) = 0;

 protected:
  RenderLimitsProxy() = default;
};

/// Both ends of `makeNormalizingTransform`: the implementing class fills the members, and receives how to prepare a
/// value x of each axis for the matrix. That is (x - offset) / scale, or with the scale first x / scale - offset.
class GUI_API TransformProxy {
 public:
  TransformProxy() = default;
  virtual ~TransformProxy() = default;

  double getRenderLimit(int axis, int index) const noexcept { return limits_[axis][index]; }
  bool isAxisLog(int axis) const noexcept { return axisLog_[axis]; }
  bool isAxisReverse(int axis) const noexcept { return axisReverse_[axis]; }

  virtual void setAxisScale(int axis, double scale) = 0;
  virtual void setAxisOffset(int axis, double offset) = 0;
  virtual void setAxisScaleFirst(int axis, bool scaleFirst) = 0;

 protected:
  double limits_[3][2]{};
  bool axisLog_[3]{};
  bool axisReverse_[3]{};
};

namespace test {

/// Empty linear axes whose ratios are automatic, and that remember nothing.
class GUI_API NullAxisLimitsProxy : public AxisLimitsProxy {
 public:
  void setAxisLimits(int, double, double) override {}
  double getAxisLimit(int, int) const override { return 0; }
  bool isAutoTight(int) const override { return false; }
  bool isPadded(int) const override { return false; }
  bool isManual(int) const override { return false; }
  bool getAxisScaleIsLog(int) const override { return false; }

  Vector3d getPlotBoxAspectRatio() override { return {1, 1, 1}; }
  void setPlotBoxAspectRatio(const Vector3d&) override {}
  Vector3d getDataAspectRatio() override { return {1, 1, 1}; }
  void setDataAspectRatio(const Vector3d&) override {}
  bool getPlotBoxAspectRatioModeIsAuto() const override { return true; }
  bool getDataAspectRatioModeIsAuto() const override { return true; }

  virtual bool hasData() const { return false; }
};

class GUI_API NullRenderLimitsProxy : public RenderLimitsProxy {
 public:
  double getRenderLimit(int, int) const override { return 0; }
  void setRenderLimits(int, double, double) override {}
  void setBothPlotAndDataAspectRatio_manual(int, bool) override {}
  bool isLimitStateNormal(int) override { return true; }
};

}  // namespace test
}  // namespace gui_objects::data_space_utils
