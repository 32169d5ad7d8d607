/*
 * Fits a box to a sampling grid by trying the requested resolution and halving it, for each axis
 * on its own, until the cell counts are within their maximums.
 */
#include "gui/geometry/shapes/GriddedBounds.hpp"

#include <cstdint>

namespace gui_objects {
namespace {

struct GridAxis {
  std::size_t cellsPerUnit;
  std::size_t maxCells;
  std::size_t stride = 1;

  double scale() const { return static_cast<double>(cellsPerUnit); }

  /// Halves the resolution if `cells` is too many, and tells whether it was. A size that wrapped is read as unsigned.
  bool coarsenFor(std::int32_t cells) {
    // A width of 4294967295 cells wraps to -1 as a signed number, but still counts as too many
    // here.
    if (static_cast<std::uint32_t>(cells) <= maxCells) return false;
    cellsPerUnit /= 2;
    stride *= 2;
    return true;
  }
};

Rectangle2d scaled(const Rectangle2d& r, double x, double y) {
  return {r.getXMin() * x, r.getYMin() * y, r.getXMax() * x, r.getYMax() * y};
}

}  // namespace

GriddedBounds expand_bounds_to_grid(const AABB2d& bounds, std::size_t xScale, std::size_t yScale,
                                    std::size_t maxGridWidth, std::size_t maxGridHeight) {
  if (!bounds.isValid() || xScale == 0 || yScale == 0) return {bounds, Rectangle2i(), 0, 0};
  GridAxis x{xScale, maxGridWidth};
  GridAxis y{yScale, maxGridHeight};
  while (true) {
    // Starts from the original bounds on each pass, so that rounding does not build up. Ten units
    // at 8 cells each with a maximum of 30 go from 80 to 40 to 20 cells, with a stride of 4.
    const Rectangle2i grid = scaled(bounds.getBounds(), x.scale(), y.scale()).asRectangle2i();
    const bool wasTooWide = x.coarsenFor(grid.getWidth());
    const bool wasTooHigh = y.coarsenFor(grid.getHeight());
    if (!wasTooWide && !wasTooHigh) {
      return {AABB2d(scaled(grid.asRectangle2d(), 1 / x.scale(), 1 / y.scale())), grid, x.stride, y.stride};
    }
  }
}

}  // namespace gui_objects
