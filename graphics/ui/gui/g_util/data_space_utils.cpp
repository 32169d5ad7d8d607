/*
 * Settles which of an axes object's limits, plot-box ratio and data ratio gives way, and derives
 * the scale that brings drawn limits to unit length. computeAspectRatios reads the ratios and
 * ranges, clears the dictated flags, then either computes one ratio from the ranges or lets
 * LimitFitter change the limits, and writes both ratios back last. makeNormalizingTransform is
 * separate and works on the limits in its own proxy.
 */
#include "gui/g_util/data_space_utils.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "gui/g_util/axis_range.hpp"
#include "gui/g_util/layout_log.hpp"

namespace gui_objects::data_space_utils {
namespace {

LayoutLogger logger(kLayoutLoggerName);

void logVector(const std::array<std::string_view, kAxisCount>& labels, const Vector3d& v) {
  for (int axis = 0; axis < kAxisCount; ++axis) logValue(logger, labels[axis], v[axis]);
}

double smallest(const Vector3d& v) { return std::min({v.getX(), v.getY(), v.getZ()}); }

/// By true division, so that the component that equals the divisor becomes exactly 1.
Vector3d quotient(const Vector3d& v, double divisor) {
  return Vector3d::generate([&](int axis) { return v[axis] / divisor; });
}

Vector3d quotient(const Vector3d& v, const Vector3d& divisors) {
  return Vector3d::generate([&](int axis) { return v[axis] / divisors[axis]; });
}

// {2, 4, 10} becomes {1, 2, 5}. A smallest component of 0 is replaced by a divisor of 1, so {0, 2,
// 4} comes back unchanged.
Vector3d normalized(const Vector3d& ratio) {
  const double least = smallest(ratio);
  return quotient(ratio, least == 0 ? 1 : least);
}

Vector3d rangesOf(const RenderLimitsProxy& render) {
  Vector3d ranges;
  for (int axis = 0; axis < kAxisCount; ++axis) ranges[axis] = std::fabs(renderLimitsOf(render, axis).width());
  return ranges;
}

/// Changes limits to suit two ratios that are both fixed.
class LimitFitter {
 public:
  /// Takes the ratios normalized.
  LimitFitter(RenderLimitsProxy& render, AxisLimitsProxy& axes, const Vector3d& plotBox, const Vector3d& data)
      : render_(render), axes_(axes), plotBox_(plotBox), data_(data) {}

  /// False, with nothing changed, when the user has fixed the limits of more than one axis.
  bool fit(const Vector3d& ranges) {
    int manualCount = 0;
    int manualAxis = 0;
    for (int axis = 0; axis < kAxisCount; ++axis) {
      if (!axes_.isManual(axis)) continue;
      ++manualCount;
      manualAxis = axis;
    }
    if (manualCount == 0) growAll(ranges);
    if (manualCount == 1) follow(manualAxis, ranges[manualAxis]);
    return manualCount <= 1;
  }

 private:
  /// Gives the axes the smallest ranges in proportion that still hold what they show.
  void growAll(const Vector3d& ranges) {
    // Taking the largest quotient of range and proportion makes no normal axis narrower than it
    // was. Ranges {10, 4, 6} with proportions {1, 1, 2} give quotients 10, 4 and 3, so the widths
    // become 10, 10 and 20.
    const Vector3d proportions = Vector3d::generate([this](int axis) { return plotBox_[axis] * data_[axis]; });
    double factor = -1;
    for (int axis = 0; axis < kAxisCount; ++axis) {
      if (render_.isLimitStateNormal(axis)) factor = std::max(factor, ranges[axis] / proportions[axis]);
    }
    // Still negative when no axis has normal limits; the widths are then the proportions
    // themselves.
    if (factor < 0) factor = 1;
    logVector({" ratiof[0]=", " ratiof[1]=", " ratiof[2]="}, proportions);
    logValue(logger, " max_f=", factor);

    for (int axis = 0; axis < kAxisCount; ++axis) {
      const AxisRange limits = renderLimitsOf(render_, axis);
      const double width = factor * proportions[axis];
      const bool isLog = axes_.getAxisScaleIsLog(axis);
      const double center = !isLog && isInfinite(limits.center()) ? limits.centerOfHalves() : limits.center();
      const AxisRange centered = around(center, width);
      // A log axis cannot reach zero, so it keeps its lower limit instead of its centre: 1 to 10
      // at width 100 becomes 1 to 101, not -44.5 to 55.5.
      dictate(axis, isLog && centered.lower <= 0 ? upwardFrom(limits.lower, width) : centered);
    }
  }

  /// Puts the other two axes in proportion to `leader`.
  void follow(int leader, double leaderRange) {
    // Only the leader sets the size, so the other axes may also shrink. With a leader range of 10
    // and products of 1, 2 and 1, the others get widths 20 and 10.
    const double factor = leaderRange / (data_[leader] * plotBox_[leader]);
    for (int axis = 0; axis < kAxisCount; ++axis) {
      if (axis == leader) continue;
      const AxisRange limits = renderLimitsOf(render_, axis);
      const double width = factor * plotBox_[axis] * data_[axis];
      dictate(axis, axes_.getAxisScaleIsLog(axis) ? upwardFrom(limits.lower, width) : around(limits.center(), width));
    }
  }

  static AxisRange around(double center, double width) { return {center - width * 0.5, center + width * 0.5}; }
  static AxisRange upwardFrom(double lower, double width) { return {lower, lower + width}; }

  void dictate(int axis, const AxisRange& limits) {
    render_.setRenderLimits(axis, limits.lower, limits.upper);
    // Read back so that the axes receive the limits the render proxy actually holds, even if it
    // adjusted those it was given.
    const AxisRange accepted = renderLimitsOf(render_, axis);
    axes_.setAxisLimits(axis, accepted.lower, accepted.upper);
    render_.setBothPlotAndDataAspectRatio_manual(axis, true);
  }

  RenderLimitsProxy& render_;
  AxisLimitsProxy& axes_;
  Vector3d plotBox_;
  Vector3d data_;
};

/// The limits in the units and the order in which the axis draws them.
AxisRange drawnRange(const TransformProxy& proxy, int axis) {
  AxisRange range = renderLimitsOf(proxy, axis);
  if (proxy.isAxisLog(axis)) {
    // Limits of opposite sign, or with a zero among them, have no usable logarithm and stay as
    // they are.
    if (range.lower > 0 && range.upper > 0) {
      range = range.logOfPositive();
    } else if (range.lower < 0 && range.upper < 0) {
      range = range.logOfNegative();
    }
  }
  if (proxy.isAxisReverse(axis)) std::swap(range.lower, range.upper);
  return range;
}

}  // namespace

void computeAspectRatios(RenderLimitsProxy& render, AxisLimitsProxy& axes, double maxRatio) {
  const FunctionTraceScope trace(logger);
  Vector3d plotBox = axes.getPlotBoxAspectRatio();
  logVector({" norm_pbar[0]=", " norm_pbar[1]=", " norm_pbar[2]="}, normalized(plotBox));
  Vector3d data = axes.getDataAspectRatio();
  logVector({" norm_dar[0]=", " norm_dar[1]=", " norm_dar[2]="}, normalized(data));

  const Vector3d ranges = rangesOf(render);
  const Vector3d relativeRanges = quotient(ranges, smallest(ranges));
  const bool dataIsAuto = axes.getDataAspectRatioModeIsAuto();
  const bool plotBoxIsAuto = axes.getPlotBoxAspectRatioModeIsAuto();
  // Must come before the fit, which sets the flag again for each axis whose limits it dictates.
  for (int axis = 0; axis < kAxisCount; ++axis) render.setBothPlotAndDataAspectRatio_manual(axis, false);

  if (dataIsAuto) {
    if (plotBoxIsAuto) plotBox = {1, 1, 1};
    data = quotient(relativeRanges, plotBox);
  } else if (plotBoxIsAuto || !LimitFitter(render, axes, normalized(plotBox), normalized(data)).fit(ranges)) {
    // Reached after a refused fit too. That changed no limits, so the ranges measured above still
    // hold.
    plotBox = restrictAspectRatios(quotient(relativeRanges, data), maxRatio);
  }
  plotBox = normalized(plotBox);

  logVector({" pbar.getX()=", " pbar.getY()=", " pbar.getZ()="}, plotBox);
  logVector({" dar.getX()=", " dar.getY()=", " dar.getZ()="}, data);
  axes.setPlotBoxAspectRatio(plotBox);
  axes.setDataAspectRatio(data);
}

std::array<double, 3> normalizeAspectRatio(const Vector3d& ratio) {
  const Vector3d result = normalized(ratio);
  return {result.getX(), result.getY(), result.getZ()};
}

Vector3d restrictAspectRatios(const Vector3d& ratio, double maxRatio) {
  Vector3d result = normalized(ratio);
  // Three exchanges, because std::sort is undefined for NaN.
  double* least = &result[0];
  // The pointers are exchanged, not the values, so each component stays on its own axis.
  double* middle = &result[1];
  double* greatest = &result[2];
  if (*middle < *least) std::swap(least, middle);
  if (*greatest < *middle) std::swap(middle, greatest);
  if (*middle < *least) std::swap(least, middle);

  if (*greatest <= maxRatio) return ratio;
  // Nearness is judged by quotients, the least being 1. With a maximum of 10, {1, 4, 100} becomes
  // {1, 4, 10} because 4 is below 100 / 4, while {1, 50, 100} becomes {1, 5, 10}. The clamps keep
  // the middle one between the other two.
  const bool nearerToLeast = *middle <= *greatest / *middle;
  *middle = nearerToLeast ? std::min(*middle, maxRatio) : std::max(1.0, *middle / *greatest * maxRatio);
  *greatest = maxRatio;
  return result;
}

Matrix4x4d makeNormalizingTransform(TransformProxy& proxy) {
  Vector3d factors;
  for (int axis = 0; axis < kAxisCount; ++axis) {
    const auto [from, to] = drawnRange(proxy, axis);
    // Limits of 2 and 6 give offset 2 and factor 1/4. From -1e308 to 1.5e308 the difference
    // overflows, so x is divided by -1e308 first; the limits become 1 and -1.5, and after
    // subtracting 1 the factor -0.4 maps them to 0 and 1.
    const bool scaleFirst = isInfinite(to - from) || isInfinite(renderLimitsOf(proxy, axis).center());
    proxy.setAxisScale(axis, scaleFirst ? from : 1);
    proxy.setAxisOffset(axis, scaleFirst ? 1 : from);
    proxy.setAxisScaleFirst(axis, scaleFirst);
    factors[axis] = 1 / (scaleFirst ? to / from - 1 : to - from);
  }
  return Matrix4x4d::createScale(factors);
}

}  // namespace gui_objects::data_space_utils
