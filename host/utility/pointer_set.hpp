#pragma once

#include "host/export.hpp"

/// A set of non-null pointers, in no particular order. It does not own what they point to, and it is not locked.
struct Set_tag;

/// This and `utAddElementToSet` throw `foundation::core::except::bad_alloc`.
[[nodiscard]] GUI_HOST_API Set_tag* utCreateSet();

/// Null is ignored.
GUI_HOST_API void utDestroySet(Set_tag* set) noexcept;

/// Adding an element twice, or removing one that is not there, changes nothing.
GUI_HOST_API void utAddElementToSet(Set_tag* set, void* element);
GUI_HOST_API void utRemoveElementFromSet(Set_tag* set, const void* element) noexcept;

/// The element after `previous`, the first one for null, and null after the last.
GUI_HOST_API void* utGetNextSetElement(const Set_tag* set, const void* previous) noexcept;
