/*
 * Keeps process-wide settings in atomics that the getters read afresh, so a change shows at the
 * next call without a lock. Both thread counts pass through `threadCount`, which puts the number
 * of processors in place of `kAllProcessors`.
 */
#include "host/runtime/settings.hpp"

#include <algorithm>
#include <atomic>
#include <thread>

#include "host/controls.hpp"

std::atomic<int> host::detail::computationalThreads = kAllProcessors;
std::atomic<int> host::detail::maxComputationalThreads = kAllProcessors;
std::atomic<bool> host::detail::updateTraversalThreading = true;
std::atomic<std::size_t> host::detail::graphicsContextIndex = 0;

namespace {

// `hardware_concurrency` may answer 0, hence the minimum of 1. Any other setting is returned as it
// is, even above the number of processors.
int threadCount(int setting) noexcept {
  // Asking is a system call, and every task asks.
  static const int processors = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  return setting == host::detail::kAllProcessors ? processors : setting;
}

}  // namespace

int services::threading::getNumComputationalThreads() noexcept {
  return threadCount(host::detail::computationalThreads);
}

int services::threading::getMaxNumComputationalThreads() noexcept {
  return threadCount(host::detail::maxComputationalThreads);
}

bool GraphicsState::isUpdateTraversalThreadingSupported() noexcept { return host::detail::updateTraversalThreading; }

std::size_t graphics_util::getContextIndex() noexcept { return host::detail::graphicsContextIndex; }
