#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <utility>

#include "gui/export.hpp"
#include "gui/g_obj/window/Cookie.hpp"
#include "gui/geometry/shapes/Rectangle.hpp"

namespace gui_objects {

/// The bounds of a text while they are computed elsewhere: temporary ones at first, and the final ones once their
/// future is ready. Copies share the future, and each gets its value. One thread at a time uses an object, but its
/// copies may be on others.
class GUI_API TextBounds {
 public:
  enum class STATUS : std::int32_t { New, Pending, Final };

  TextBounds() = default;
  explicit TextBounds(Cookie id) noexcept : requestId_(id) {}
  explicit TextBounds(const Rectangle2d& bounds) noexcept : bounds_(bounds) {}

  /// These take the arguments of the constructors of `Rectangle2d`, and throw what those do.
  TextBounds(const Point2d& corner1, const Point2d& corner2) noexcept : bounds_(corner1, corner2) {}
  TextBounds(const Point2d& corner, double width, double height) noexcept : bounds_(corner, width, height) {}
  TextBounds(double xMin, double yMin, double xMax, double yMax, Cookie id = {})
      : bounds_(xMin, yMin, xMax, yMax), requestId_(id) {}

  /// Leaves the status alone, so it also overwrites final bounds.
  void setTemporaryBounds(const Rectangle2d& bounds) noexcept { bounds_ = bounds; }

  void setFinalBoundsFuture(std::shared_ptr<std::future<Rectangle2d>> future) noexcept {
    future_ = std::move(future);
    status_ = STATUS::Pending;
  }

  /// The bounds, after taking the final ones if they are ready; it never waits for them. It throws what their
  /// computation threw, unless that is a `std::future_error` such as a broken promise. Either failure spends the
  /// future, and later calls throw `std::future_error`.
  Rectangle2d computeAndRetrieveBounds();

  STATUS getStatus() const noexcept { return status_; }

  /// The request that the bounds answer.
  Cookie getAccompanyingRequestID() const noexcept { return requestId_; }
  void setAccompanyingRequestID(const Cookie& id) noexcept { requestId_ = id; }

 private:
  Rectangle2d bounds_;
  STATUS status_ = STATUS::New;
  std::shared_ptr<std::future<Rectangle2d>> future_;
  Cookie requestId_;
};

/// Compares the current bounds, which may make either final.
GUI_API bool nearlyEqual(TextBounds& a, TextBounds& b);

}  // namespace gui_objects
