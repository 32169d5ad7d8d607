#include "host/utility/memory.hpp"

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include "host/controls.hpp"
#include "host/foundation/exceptions.hpp"

std::atomic<std::size_t> host::detail::liveBlocks = 0;
std::atomic<std::size_t> host::detail::allocationsUntilFailure = 0;
std::atomic<std::size_t> host::detail::allocationsUntilInterrupt = 0;

namespace {

constexpr std::size_t kLargestBlock = std::numeric_limits<std::ptrdiff_t>::max();

/// Counts an allocation down, and is true for the one that takes `countdown` to 0.
bool isChosen(std::atomic<std::size_t>& countdown) noexcept {
  std::size_t left = countdown.load(std::memory_order_relaxed);
  while (left != 0 && !countdown.compare_exchange_weak(left, left - 1, std::memory_order_relaxed)) {
  }
  return left == 1;
}

/// Counts an allocation down on both countdowns: raises the interrupt if it is the one chosen for that, and is true
/// if it is the one chosen to fail. Kept out of line, so that an allocation while neither runs makes no call.
[[gnu::cold, gnu::noinline]] bool isChosenToFail() noexcept {
  if (isChosen(host::detail::allocationsUntilInterrupt)) host::detail::interruptPending = true;
  return isChosen(host::detail::allocationsUntilFailure);
}

bool isGranted(std::size_t size) noexcept {
  const bool isCounted = (host::detail::allocationsUntilInterrupt.load(std::memory_order_relaxed) |
                          host::detail::allocationsUntilFailure.load(std::memory_order_relaxed)) != 0;
  return !(isCounted && isChosenToFail()) && size <= kLargestBlock;
}

// The runtime may answer null to a request for no bytes, which would read as a failure.
std::size_t atLeastOne(std::size_t size) noexcept { return std::max<std::size_t>(size, 1); }

void* counted(void* block) noexcept {
  if (block) host::detail::liveBlocks.fetch_add(1, std::memory_order_relaxed);
  return block;
}

void* checked(void* block) {
  if (!block) throw foundation::core::except::bad_alloc();
  return block;
}

}  // namespace

void* utMalloc(std::size_t size) noexcept { return isGranted(size) ? counted(std::malloc(atLeastOne(size))) : nullptr; }

void* utCalloc(std::size_t count, std::size_t size) noexcept {
  const std::size_t bytes = host::saturatingProduct(count, size);
  return isGranted(bytes) ? counted(std::calloc(atLeastOne(bytes), 1)) : nullptr;
}

void* utMallocWithCheck(std::size_t size) { return checked(utMalloc(size)); }

void* utCallocWithCheck(std::size_t count, std::size_t size) { return checked(utCalloc(count, size)); }

void* utReallocWithCheck(void* block, std::size_t size) {
  if (!block) return utMallocWithCheck(size);
  return checked(isGranted(size) ? std::realloc(block, atLeastOne(size)) : nullptr);
}

void utFree(void* block) noexcept {
  if (!block) return;
  host::detail::liveBlocks.fetch_sub(1, std::memory_order_relaxed);
  std::free(block);
}
