#pragma once

#include <vector>

#include "gui/export.hpp"
#include "gui/geometry/clipping/VertexVector.hpp"

// These clip a primitive to the view volume and the user planes. `planes` must be those that its outcodes were computed
// against. Move the primitive in: one that is wholly inside then comes back without a copy. A result that had to be
// rebuilt has every attribute interpolated, except that it has no sizes.

namespace gui_objects {

/// What is left of the segment from vertex 0 to vertex 1, projected. Empty when that is nothing or has a w ≤ 0.
GUI_API VertexVector clip_line(VertexVector line, const Plane3d* const* planes);

/// What is left of the segments from vertex 0 to 1, 2 to 3 and so on, not projected. It is always rebuilt.
/// Throws InvalidIndexException for an odd number of vertices.
GUI_API VertexVector clip_linesegments(VertexVector segments, const Plane3d* const* planes);

/// The visible pieces of a polyline, in order and not projected. `clipped` tells whether anything was cut away; a
/// polyline of fewer than two vertices is cut away whole.
GUI_API std::vector<VertexVector> clip_linestrip(VertexVector strip, const Plane3d* const* planes, bool& clipped);

/// The same for a closed polyline. When `clipped` comes back false the one piece is still the loop; otherwise the
/// pieces are open. Throws InvalidIndexException for a loop without vertices.
GUI_API std::vector<VertexVector> clip_lineloop(VertexVector loop, const Plane3d* const* planes, bool& clipped);

/// What is left of a convex polygon, projected. Empty when cutting leaves fewer than three vertices, or a w is ≤ 0.
GUI_API VertexVector clip_polygon(VertexVector polygon, const Plane3d* const* planes);

}  // namespace gui_objects
