/*
 * Classifies a matrix once, on construction, so that each later transform can take the cheapest
 * path.
 */
#include "gui/geometry/shapes/Transformer.hpp"

#include "host/utility/tolerance.hpp"

namespace gui_objects {
namespace {

using Mode = Transformer::TransformMode;

Mode cheapestMode(const Matrix4x4d& m) {
  if (!m.isAffine()) return Mode::General;
  bool identity = true;
  for (int row = 1; row <= 3; ++row) {
    for (int column = 1; column <= 3; ++column) {
      // One off-diagonal entry rules out both cheaper modes, so the remaining rows need no look.
      if (row != column && !utEqualWithinEps(m.get(row, column), 0)) return Mode::Affine;
    }
    // Scales of 1, 1 and 2 without an offset clear the flag in the third row and give
    // ScaleAndOffset.
    identity = identity && utEqualWithinEps(m.get(row, row), 1) && utEqualWithinEps(m.get(row, 4), 0);
  }
  return identity ? Mode::Identity : Mode::ScaleAndOffset;
}

}  // namespace

Transformer::Transformer(const Matrix4x4d& matrix) noexcept : matrix_(matrix), mode_(cheapestMode(matrix)) {
  if (mode_ == Mode::ScaleAndOffset) {
    scale_ = {matrix.get(1, 1), matrix.get(2, 2), matrix.get(3, 3)};
    offset_ = {matrix.get(1, 4), matrix.get(2, 4), matrix.get(3, 4)};
  }
}

}  // namespace gui_objects
