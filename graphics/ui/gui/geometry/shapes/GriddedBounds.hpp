#pragma once

#include <cstddef>

#include "gui/export.hpp"
#include "gui/geometry/shapes/AABB2d.hpp"

namespace gui_objects {

/// A box that covers whole cells of a sampling grid.
class GriddedBounds {
 public:
  constexpr GriddedBounds(const AABB2d& bounds, const Rectangle2i& grid, std::size_t xStride,
                          std::size_t yStride) noexcept
      : bounds_(bounds), grid_(grid), xStride_(xStride), yStride_(yStride) {}

  constexpr const AABB2d& getBounds() const noexcept { return bounds_; }
  /// The same box, counted in cells.
  constexpr const Rectangle2i& getGrid() const noexcept { return grid_; }

  /// How many cells of the grid that was asked for make one of this grid: a power of two, or 0 when there is no grid.
  constexpr std::size_t getXStride() const noexcept { return xStride_; }
  constexpr std::size_t getYStride() const noexcept { return yStride_; }

 private:
  AABB2d bounds_;
  Rectangle2i grid_;
  std::size_t xStride_;
  std::size_t yStride_;
};

/// Widens `bounds` to whole cells of a grid with `xScale` and `yScale` cells to the unit, halving the resolution of an
/// axis until its cells are no more than their maximum. An axis that does not fit even at one cell to the unit gets no
/// cells and NaN bounds. A box that is not valid, or a scale of 0, gives `bounds` back without a grid.
/// Throws RectangleOutOfRangeException when a cell's number is beyond 32 bits.
GUI_API GriddedBounds expand_bounds_to_grid(const AABB2d& bounds, std::size_t xScale, std::size_t yScale,
                                            std::size_t maxGridWidth, std::size_t maxGridHeight);

}  // namespace gui_objects
