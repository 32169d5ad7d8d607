/*
 * Puts a header with an owner count and the requested size before each block, and hands out the
 * address just behind it. Allocation starts the count at one, `shareBlock` raises it, and the
 * `vxFree` that takes it from 1 to 0 releases the memory.
 */
#include "host/array/array_memory.hpp"

#include <algorithm>
#include <atomic>
#include <limits>
#include <new>

#include "host/array/storage.hpp"
#include "host/utility/memory.hpp"

namespace {

/// Stands just before every block of array memory.
struct alignas(std::max_align_t) Header {
  std::atomic<std::size_t> owners;
  std::size_t size;
};

/// Saturates, so that a size that has overflowed is still refused.
std::size_t withHeader(std::size_t size) noexcept {
  // With a 16-byte header, the largest `size_t` stays the largest, where a plain sum would wrap to
  // 15.
  return std::min(size, std::numeric_limits<std::size_t>::max() - sizeof(Header)) + sizeof(Header);
}

void* startBlock(void* memory, std::size_t size) noexcept {
  return memory ? new (memory) Header{1, size} + 1 : nullptr;
}

Header* headerOf(void* block) noexcept { return static_cast<Header*>(block) - 1; }

}  // namespace

void* vxMalloc(std::size_t size) noexcept { return startBlock(utMalloc(withHeader(size)), size); }

void* vxMallocEx(std::size_t size) { return startBlock(utMallocWithCheck(withHeader(size)), size); }

void* vxCalloc(std::size_t count, std::size_t size) {
  const std::size_t bytes = host::saturatingProduct(count, size);
  return startBlock(utCallocWithCheck(withHeader(bytes), 1), bytes);
}

void* vxRealloc(void* block, std::size_t size) {
  // Writes a fresh header with one owner, which is why a shared block must not come here.
  return startBlock(utReallocWithCheck(block ? headerOf(block) : nullptr, withHeader(size)), size);
}

void vxFree(void* block) noexcept {
  if (block && headerOf(block)->owners.fetch_sub(1, std::memory_order_acq_rel) == 1) utFree(headerOf(block));
}

namespace host::detail {

std::size_t blockSize(const void* block) noexcept { return block ? (static_cast<const Header*>(block) - 1)->size : 0; }

void* shareBlock(void* block) noexcept {
  // Relaxed is enough, as the caller's own share keeps the count above zero.
  if (block) headerOf(block)->owners.fetch_add(1, std::memory_order_relaxed);
  return block;
}

}  // namespace host::detail
