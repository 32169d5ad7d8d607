#pragma once

#include <cstdint>
#include <memory>

#include "gui/export.hpp"
#include "gui/geometry/base/legacy_records.hpp"
#include "host/utility/memory.hpp"

namespace gui_objects::tickpicker {

enum class AxisType : std::int32_t { X, Y, Z };

/// An axis that reports any other value gets no ticks, and keeps its limits.
enum class AxisScale : std::int32_t { Linear, Log };

enum class OuterLimitIndices : std::int32_t { Lower, Upper };

enum class InnerLimitIndices : std::int32_t { Negative, Positive };

struct TickDataDeleter {
  void operator()(NReals* ticks) const noexcept {
    utFree(ticks->values);
    utFree(ticks);
  }
};

/// Owns a record of tick positions.
using TickDataPtr = std::unique_ptr<NReals, TickDataDeleter>;

/// The three axes of an axes object, as the tick picker reads and updates them. The host implements it.
class GUI_API AxisDescriptor {
 public:
  virtual ~AxisDescriptor() = default;

  virtual bool isAxisLimitModeAuto(AxisType axis) const = 0;
  virtual AxisScale getAxisScale(AxisType axis) = 0;
  /// Whether a plot-box or data aspect ratio that the user has fixed dictates the limits.
  virtual bool isPbarDarInManual(AxisType axis) const = 0;
  virtual double getRenderLimit(AxisType axis, OuterLimitIndices which) const = 0;
  /// The least and the greatest number of major ticks that suit the axis.
  virtual void normalized3ToNumTics(AxisType axis, int* minTicks, int* maxTicks) = 0;
  /// The data value nearest to zero on one side of it. Without one, NaN or that side's largest finite double.
  virtual double getInnerLimit(AxisType axis, InnerLimitIndices side) const = 0;

  virtual void setRenderLimit(AxisType axis, OuterLimitIndices which, double limit) = 0;
  /// Receives limits that were chosen automatically.
  virtual void setAxisLimitsData(AxisType axis, double lower, double upper) = 0;
  /// The number of ticks within the limits, and the index of the first of them.
  virtual void setNumTicksInRange(AxisType axis, int count) = 0;
  virtual void setOffsetToGoodTick(AxisType axis, int index) = 0;
  virtual void setMinorTickSpacing(AxisType axis, AxisScale scale) = 0;
  /// Takes over `ticks`, as a `TickDataPtr` does.
  virtual void setAxisTickData(AxisType axis, NReals* ticks) = 0;

  /// These six are for the host's own use.
  virtual int getAxisPlane(AxisType axis, AxisType other) const = 0;
  virtual double getNormalizedAxisLength(AxisType axis) const = 0;
  virtual void reservedOperation() = 0;
  virtual int getAxisTickDir() const = 0;
  virtual double getCurrentDimensionTickLength() const = 0;
  virtual AxisType getAdjacentAxis(AxisType axis) = 0;

  virtual bool isAxisTickModeAuto(AxisType axis) const = 0;
  /// The positions that the user has given, and their number.
  virtual double getTickMarkPos(AxisType axis, int index) = 0;
  virtual int getNumTickMarkPos(AxisType axis) = 0;

  virtual int getOffsetToGoodTick(AxisType axis) const = 0;
  virtual void incrementNumTicksInRange(AxisType axis) = 0;
  virtual int getNumTicksInRange(AxisType axis) const = 0;

 protected:
  AxisDescriptor() = default;
};

namespace test {

/// Automatic linear axes over [-1, 1] that remember nothing. `reservedOperation` is left to a derived class.
class GUI_API NullAxisDescriptor : public AxisDescriptor {
 public:
  bool isAxisLimitModeAuto(AxisType) const override { return true; }
  AxisScale getAxisScale(AxisType) override { return AxisScale::Linear; }
  bool isPbarDarInManual(AxisType) const override { return false; }
  double getRenderLimit(AxisType, OuterLimitIndices which) const override {
    return which == OuterLimitIndices::Lower ? -1 : 1;
  }
  void normalized3ToNumTics(AxisType, int* minTicks, int* maxTicks) override {
    *minTicks = 3;
    *maxTicks = 7;
  }
  double getInnerLimit(AxisType, InnerLimitIndices side) const override {
    return side == InnerLimitIndices::Negative ? -1 : 1;
  }

  void setRenderLimit(AxisType, OuterLimitIndices, double) override {}
  void setAxisLimitsData(AxisType, double, double) override {}
  void setNumTicksInRange(AxisType, int) override {}
  void setOffsetToGoodTick(AxisType, int) override {}
  void setMinorTickSpacing(AxisType, AxisScale) override {}
  void setAxisTickData(AxisType, NReals* ticks) override { const TickDataPtr discarded(ticks); }

  int getAxisPlane(AxisType, AxisType) const override { return 0; }
  double getNormalizedAxisLength(AxisType) const override { return 1; }
  int getAxisTickDir() const override { return 0; }
  double getCurrentDimensionTickLength() const override { return 1; }
  AxisType getAdjacentAxis(AxisType) override { return AxisType::X; }

  bool isAxisTickModeAuto(AxisType) const override { return true; }
  double getTickMarkPos(AxisType, int) override { return 0; }
  int getNumTickMarkPos(AxisType) override { return 0; }

  int getOffsetToGoodTick(AxisType) const override { return 0; }
  void incrementNumTicksInRange(AxisType) override {}
  int getNumTicksInRange(AxisType) const override { return 0; }
};

}  // namespace test
}  // namespace gui_objects::tickpicker
