#include "gui/text/TextBounds.hpp"

#include <chrono>
#include <mutex>
#include <optional>

namespace gui_objects {
namespace {

/// Guards the futures that copies share. It is never held across a wait.
constinit std::mutex futureMutex;

/// The value of `future` if it is ready. A future gives its value only once, so a ready one with the same value takes
/// its place for whoever else holds it.
std::optional<Rectangle2d> peek(std::future<Rectangle2d>& future) {
  const std::scoped_lock lock(futureMutex);
  if (!future.valid()) throw std::future_error(std::future_errc::no_state);
  if (future.wait_for(std::chrono::seconds::zero()) != std::future_status::ready) return std::nullopt;

  std::promise<Rectangle2d> refill;
  try {
    const Rectangle2d value = future.get();
    refill.set_value(value);
    future = refill.get_future();
    return value;
  } catch (const std::future_error&) {
    return std::nullopt;
  }
}

}  // namespace

Rectangle2d TextBounds::computeAndRetrieveBounds() {
  if (!future_) return bounds_;
  if (const std::optional<Rectangle2d> finalBounds = peek(*future_)) {
    bounds_ = *finalBounds;
    status_ = STATUS::Final;
    future_.reset();
  }
  return bounds_;
}

bool nearlyEqual(TextBounds& a, TextBounds& b) {
  const Rectangle2d second = b.computeAndRetrieveBounds();
  return nearlyEqual(a.computeAndRetrieveBounds(), second);
}

}  // namespace gui_objects
