#pragma once

#include "host/runtime/functions.hpp"

namespace host::detail {

/// The built-in that solves A X = B by least squares, for real double matrices with equally many rows. Where A lacks
/// full rank it gives the shortest solution, and where an input is not finite, NaN.
void mldivide(Outputs outputs, Inputs inputs);

}  // namespace host::detail
