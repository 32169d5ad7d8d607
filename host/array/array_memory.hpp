#pragma once

#include <cstddef>
#include <memory>

#include "host/export.hpp"

// Array memory is what an array can be given as its data. It does not mix with that of `utMalloc` and `utFree`.

/// Null when memory is exhausted.
[[nodiscard]] GUI_HOST_API void* vxMalloc(std::size_t size) noexcept;

/// These two throw `foundation::core::except::bad_alloc`. `vxCalloc` fills its block with zeros.
[[nodiscard]] GUI_HOST_API void* vxMallocEx(std::size_t size);
[[nodiscard]] GUI_HOST_API void* vxCalloc(std::size_t count, std::size_t size);

/// Resizes `block`, which may be null but not shared, and keeps the contents that fit. When it throws
/// `foundation::core::except::bad_alloc`, `block` is untouched and still the caller's.
[[nodiscard]] GUI_HOST_API void* vxRealloc(void* block, std::size_t size);

/// Gives up a block of any allocator above. Data that arrays share lives on until each has given it up.
/// Null is ignored.
GUI_HOST_API void vxFree(void* block) noexcept;
inline void vxFreeEx(void* block) noexcept { vxFree(block); }

namespace host {

struct VxDeleter {
  void operator()(void* block) const noexcept { vxFree(block); }
};

/// Owns a `T` or a `T[]` in array memory. It runs no destructor.
template <class T>
using VxPtr = std::unique_ptr<T, VxDeleter>;

}  // namespace host
