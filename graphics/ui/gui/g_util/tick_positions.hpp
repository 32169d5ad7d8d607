#pragma once

#include "gui/g_util/AxisDescriptor.hpp"
#include "gui/g_util/axis_range.hpp"

// The two halves of `calculateTickMarkPos`, of which only the first can run out of memory.
namespace gui_objects::tickpicker {

/// An empty record with room for a series of `count` and for the two ticks that either scale can add to it.
TickDataPtr allocateTicks(int count);

/// Fills an empty record that was allocated for at least `count`.
void placeTicks(NReals& ticks, AxisDescriptor& desc, AxisType axis, int count, const AxisRange& ends,
                const AxisRange& limits, AxisScale scale);

}  // namespace gui_objects::tickpicker
