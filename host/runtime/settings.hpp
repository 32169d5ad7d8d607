#pragma once

#include <cstddef>

#include "host/export.hpp"

namespace services::threading {

GUI_HOST_API int getNumComputationalThreads() noexcept;
GUI_HOST_API int getMaxNumComputationalThreads() noexcept;

}  // namespace services::threading

class GUI_HOST_API GraphicsState {
 public:
  /// Whether the traversal that updates a scene may hand work to other threads.
  static bool isUpdateTraversalThreadingSupported() noexcept;
};

namespace graphics_util {

/// The number of the current graphics context, from 0.
GUI_HOST_API std::size_t getContextIndex() noexcept;

}  // namespace graphics_util
