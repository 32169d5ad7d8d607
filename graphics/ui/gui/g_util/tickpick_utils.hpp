#pragma once

#include <cstdint>

#include "gui/export.hpp"
#include "gui/g_util/AxisDescriptor.hpp"

namespace gui_objects {
class Point2d;
}

/// Chooses the major ticks of an axis and rounds its limits. Every function returns for every double, keeps no state,
/// and allocates nothing but the record of positions.
namespace gui_objects::tickpicker {

/// Whether the outer ticks enclose the limits or lie inside them.
enum class InOut : std::int32_t { Enclosing, Inside };

/// The form in which `calculateLogTicks` gives its range.
enum class LimitType : std::int32_t { Powers, Exponents };

/// Finds from `minTicks` to `maxTicks` ticks at a step of 1, 2 or 5 times a power of ten, whose ends come nearest to
/// the limits. Returns their number and moves the limits onto the outer ticks. Equal or reversed limits are first put
/// in order and widened by 0.05. A count whose ticks would leave the range of doubles is passed over.
///
/// The limits stay untouched in two cases. When no count fits inside them the result is 0. When they are not finite,
/// no enclosing ticks fit in the doubles, or `minTicks` is below 2, it is 3: a tick at each limit and one between.
GUI_API int calculateLinearTicks(double* lower, double* upper, int minTicks, int maxTicks, InOut mode);

/// `calculateLinearTicks` inside the limits. When no count of the window fits, it tries larger counts up to
/// `highBound`, then smaller ones down to `lowBound`, and then widens the bounds. Returns 0 once `highBound` reaches
/// 100. The axis makes no difference.
GUI_API int pickBiasedTickAndLimits(AxisType axis, double* lower, double* upper, int minTicks, int maxTicks,
                                    int lowBound, int highBound);

/// The window of tick counts for an axis drawn from `end1` to `end2`, whose labels need the given spacings, all in
/// pixels. It runs from `lowCap` to at most `highCap`. Where that leaves `lowCap` alone, the window starts one lower
/// unless `allowLowCap` is set.
GUI_API void estimateNumberOfTicks(int* minTicks, int* maxTicks, int lowCap, int highCap, const Point2d& end1,
                                   const Point2d& end2, double ySpacing, double xSpacing, bool allowLowCap);

/// The render limits of `axis`, widened to the ticks that enclose them.
GUI_API void findNiceLinearLimits(AxisDescriptor& desc, AxisType axis, double& lower, double& upper);

/// Finds up to `maxTicks` ticks at whole decades for a positive range, and replaces the limits with the outer ones.
/// Limits whose logarithms have the same integer part keep their place. Returns the number of ticks, at least 2.
/// Powers are clamped to the positive doubles. With exponents, an outer tick beyond the doubles is dropped, and two
/// ticks that both miss the range give way to some inside it.
GUI_API int calculateLogTicks(double* lower, double* upper, int maxTicks, LimitType type);

/// A new record, which the caller owns, of `count` evenly spaced ticks from `first` to `last`.
///
/// On a linear axis a limit that lies a whole step above the outer tick becomes a tick too, and the descriptor's count
/// grows with it; the record never counts more ticks than the descriptor does. On a log axis `first` and `last` are
/// exponents, ticks beyond the limits are left out, a range with less than two whole exponents gets the one that it has
/// or else round fractional ones, and the descriptor is told the record's count. Any other scale gives an empty record.
/// Throws `foundation::core::except::bad_alloc`, and the "p64bitsize" error for a count too close to 2³¹ to be counted.
[[nodiscard]] GUI_API NReals* calculateTickMarkPos(AxisDescriptor& desc, AxisType axis, int count, double first,
                                                   double last, double lower, double upper, AxisScale scale);

/// Picks the ticks of an axis and hands the descriptor their number and their positions, which are finite, within the
/// render limits and strictly ascending; there may be none. Ticks that the user has given are only counted.
/// The bounds are those of `pickBiasedTickAndLimits`. Throws `foundation::core::except::bad_alloc`, after which the
/// axis has its old ticks or none, and a count to match.
GUI_API void computeAxisTicks(AxisDescriptor& desc, AxisType axis, int lowBound, int highBound);
GUI_API void computeAxisTicks(AxisDescriptor& desc, int lowBound, int highBound);

/// Rounds automatic render limits outward to ticks, but not by more than a quarter of their range. On a log axis,
/// automatic or not, limits that touch or cross zero are first moved to one side of it.
GUI_API void nicefyLimits(AxisDescriptor& desc, AxisType axis);
GUI_API void nicefyLimits(AxisDescriptor& desc);

}  // namespace gui_objects::tickpicker
