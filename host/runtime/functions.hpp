#pragma once

#include <functional>
#include <span>

#include "host/array/vxArray.hpp"
#include "host/export.hpp"

namespace host {

/// One place, null at first, for each result that the caller wants.
using Outputs = std::span<OwnedArray>;
/// The arguments, which stay the caller's.
using Inputs = std::span<const vxArray_tag* const>;

/// A function of the interpreter. It reports an error by throwing.
using Function = std::function<void(Outputs, Inputs)>;

}  // namespace host

/// Calls the interpreter's function `name` on the calling thread. Each output becomes an array that the caller owns,
/// or null when the function gave none; if the function throws, the outputs are untouched.
/// An unknown name throws `host::Error`. One function is built in: "mldivide", which solves A X = B by least squares.
GUI_HOST_API void inCallFcn(int outputCount, vxArray_tag** outputs, int inputCount, const vxArray_tag* const* inputs,
                            const char* name);
