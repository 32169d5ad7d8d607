#pragma once

#include <cstddef>
#include <span>

#include "host/array/vxArray.hpp"

namespace host::detail {

/// The bytes that were asked for a block of array memory; 0 for null.
std::size_t blockSize(const void* block) noexcept;

/// Adds an owner to a block of array memory, which may be null, and returns it.
void* shareBlock(void* block) noexcept;

/// The data of a cell array, a structure or a function handle is a list of arrays, each owned or null.
constexpr bool holdsArrays(vxClassID id) noexcept {
  return id == vxClassID::Cell || id == vxClassID::Struct || id == vxClassID::Function;
}

/// That list; empty for the other classes.
inline std::span<vxArray_tag*> heldArrays(const vxArray_tag* array) noexcept {
  if (!holdsArrays(array->classID)) return {};
  return {static_cast<vxArray_tag**>(array->data), blockSize(array->data) / sizeof(vxArray_tag*)};
}

}  // namespace host::detail
