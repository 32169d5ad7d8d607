#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <type_traits>

#include "host/export.hpp"

/// The plain allocators answer null when memory is exhausted or `count * size` overflows, and only then:
/// a request for no bytes gives a block too. `utCalloc` fills its block with zeros.
[[nodiscard]] GUI_HOST_API void* utMalloc(std::size_t size) noexcept;
[[nodiscard]] GUI_HOST_API void* utCalloc(std::size_t count, std::size_t size) noexcept;

/// The checked allocators throw `foundation::core::except::bad_alloc` where the plain ones answer null.
[[nodiscard]] GUI_HOST_API void* utMallocWithCheck(std::size_t size);
[[nodiscard]] GUI_HOST_API void* utCallocWithCheck(std::size_t count, std::size_t size);

/// Resizes `block`, which may be null. When it throws, `block` is untouched and still the caller's.
[[nodiscard]] GUI_HOST_API void* utReallocWithCheck(void* block, std::size_t size);

/// Frees a block of any allocator above. Null is ignored.
GUI_HOST_API void utFree(void* block) noexcept;

namespace host {

struct UtDeleter {
  void operator()(void* block) const noexcept { utFree(block); }
};

/// Owns a `T` or a `T[]` in allocator memory. It runs no destructor.
template <class T>
using UtPtr = std::unique_ptr<T, UtDeleter>;

/// A type whose life can begin and end with its block of memory.
template <class T>
concept PlainRecord = std::is_trivially_copyable_v<T> && alignof(T) <= alignof(std::max_align_t);

/// `a * b`; on overflow, the largest size, which no allocator grants.
constexpr std::size_t saturatingProduct(std::size_t a, std::size_t b) noexcept {
  constexpr std::size_t kMax = std::numeric_limits<std::size_t>::max();
  return b != 0 && a > kMax / b ? kMax : a * b;
}

/// One zero-filled record. This and the three below throw `foundation::core::except::bad_alloc`.
template <PlainRecord T>
[[nodiscard]] UtPtr<T> allocateRecord() {
  return UtPtr<T>(static_cast<T*>(utCallocWithCheck(1, sizeof(T))));
}

/// `count` elements that the caller has yet to write.
template <PlainRecord T>
[[nodiscard]] UtPtr<T[]> allocateArray(std::size_t count) {
  // NOLINTNEXTLINE(bugprone-sizeof-expression): the elements may be pointers.
  return UtPtr<T[]>(static_cast<T*>(utMallocWithCheck(saturatingProduct(count, sizeof(T)))));
}

template <PlainRecord T>
[[nodiscard]] UtPtr<T[]> allocateZeroedArray(std::size_t count) {
  return UtPtr<T[]>(static_cast<T*>(utCallocWithCheck(count, sizeof(T))));
}

/// Gives `array` room for `count` elements and keeps those that fit. A failure leaves it as it was.
template <PlainRecord T>
void reallocateArray(UtPtr<T[]>& array, std::size_t count) {
  T* const resized = static_cast<T*>(utReallocWithCheck(array.get(), saturatingProduct(count, sizeof(T))));
  static_cast<void>(array.release());
  array.reset(resized);
}

}  // namespace host
