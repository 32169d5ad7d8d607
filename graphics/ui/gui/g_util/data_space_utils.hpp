#pragma once

#include <array>

#include "gui/export.hpp"
#include "gui/g_util/data_space_proxies.hpp"
#include "gui/geometry/shapes/Matrix4x4d.hpp"

namespace gui_objects::data_space_utils {

/// Makes range = plot-box ratio × data ratio hold on every axis, up to a common factor, and writes both ratios back.
/// What gives way is the data ratio if it is automatic, else the plot box if it is, else the limits that the user has
/// not fixed; with two or more fixed it is the plot box after all. A computed plot box is restricted to `maxRatio`.
/// A range of zero gives ratios that are not finite.
GUI_API void computeAspectRatios(RenderLimitsProxy& render, AxisLimitsProxy& axes, double maxRatio);

/// `ratio` divided by its smallest component, unless that is 0.
GUI_API std::array<double, 3> normalizeAspectRatio(const Vector3d& ratio);

/// `ratio` itself when its largest component is at most `maxRatio` times its smallest. Otherwise it is normalized and
/// the largest becomes `maxRatio`, while the middle one keeps its proportion to whichever of the others is nearer.
GUI_API Vector3d restrictAspectRatios(const Vector3d& ratio, double maxRatio);

/// The scale that gives each render range unit length, negative along a reversed axis. The proxy receives the step
/// that comes before it, which divides first where a sum or difference of the limits would overflow.
GUI_API Matrix4x4d makeNormalizingTransform(TransformProxy& proxy);

}  // namespace gui_objects::data_space_utils
