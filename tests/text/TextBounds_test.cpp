/*
 * Follows text bounds from a temporary rectangle to the final one that a future delivers. A
 * retrieval polls the future without blocking and answers with the temporary bounds until the
 * result is there. Copies share one future, whose result can be taken only once, so the tests also
 * cover several threads, failed computations and comparison.
 */
#include "gui/text/TextBounds.hpp"

#include <stdexcept>
#include <thread>
#include <vector>

#include "tests/support/testing.hpp"

namespace gui_objects {
namespace {

using Status = TextBounds::STATUS;

constexpr Rectangle2d kTemporary(0, 0, 1, 1);
constexpr Rectangle2d kFinal(1, 2, 30, 40);

// Bounds of kTemporary with request 7 that wait for the given future.
TextBounds awaiting(std::future<Rectangle2d> future) {
  TextBounds bounds(0, 0, 1, 1, Cookie(7));
  bounds.setFinalBoundsFuture(std::make_shared<std::future<Rectangle2d>>(std::move(future)));
  return bounds;
}

TEST(TextBounds, KeepsItsTemporaryBoundsUntilTheFinalOnesAreReady) {
  // Two points may come in any order and are sorted, whereas four numbers in the wrong order
  // throw.
  TextBounds bounds(Point2d(1, 1), Point2d(0, 0));
  EXPECT_EQ(bounds.computeAndRetrieveBounds(), kTemporary);
  EXPECT_EQ(bounds.getStatus(), Status::New);
  EXPECT_THROW(TextBounds(1, 1, 0, 0), RectangleCrossedPointsException);

  std::promise<Rectangle2d> promise;
  const auto future = std::make_shared<std::future<Rectangle2d>>(promise.get_future());
  bounds.setFinalBoundsFuture(future);
  EXPECT_EQ(bounds.computeAndRetrieveBounds(), kTemporary);
  EXPECT_EQ(bounds.getStatus(), Status::Pending);

  promise.set_value(kFinal);
  EXPECT_EQ(bounds.computeAndRetrieveBounds(), kFinal);
  // Once the result is taken, the bounds must let go of the future, leaving this pointer as its
  // only owner.
  EXPECT_EQ(future.use_count(), 1);

  // New temporary bounds replace even final ones, but the status stays Final.
  bounds.setTemporaryBounds(kTemporary);
  EXPECT_EQ(bounds.computeAndRetrieveBounds(), kTemporary);
  EXPECT_EQ(bounds.getStatus(), Status::Final);
}

TEST(TextBounds, NeverRunsADeferredComputation) {
  // A deferred future never reports that it is ready, and calling get() on it would run the
  // computation in this thread.
  EXPECT_EQ(awaiting(std::async(std::launch::deferred, [] { return kFinal; })).computeAndRetrieveBounds(), kTemporary);
}

TEST(TextBounds, GivesEveryCopyTheFinalBoundsOnAnyThread) {
  std::promise<Rectangle2d> promise;
  // The size is fixed before the threads start, as they hold references to the elements.
  std::vector<TextBounds> copies(4, awaiting(promise.get_future()));
  {
    std::vector<std::jthread> threads;
    for (TextBounds& copy : copies) {
      threads.emplace_back([&copy] {
        while (copy.computeAndRetrieveBounds() != kFinal) std::this_thread::yield();
      });
    }
    // The threads are joined at the end of this block, so the checks below read the copies without
    // a race.
    promise.set_value(kFinal);
  }
  for (const TextBounds& copy : copies) {
    EXPECT_EQ(copy.getStatus(), Status::Final);
    EXPECT_EQ(copy.getAccompanyingRequestID(), 7);
  }
}

TEST(TextBounds, PassesOnAFailedComputationButNotABrokenPromise) {
  std::promise<Rectangle2d> failing;
  failing.set_exception(std::make_exception_ptr(std::range_error("too wide")));
  TextBounds failed = awaiting(failing.get_future());
  EXPECT_THROW(failed.computeAndRetrieveBounds(), std::range_error);
  // std::future::get() gives up its state even when it throws, so the error itself can be had only
  // once.
  EXPECT_THROW(failed.computeAndRetrieveBounds(), std::future_error);

  // The promise dies at once, which stores a broken promise in the future. The first retrieval has
  // to absorb it and stay pending.
  TextBounds abandoned = awaiting(std::promise<Rectangle2d>().get_future());
  EXPECT_EQ(abandoned.computeAndRetrieveBounds(), kTemporary);
  EXPECT_EQ(abandoned.getStatus(), Status::Pending);
  EXPECT_THROW(abandoned.computeAndRetrieveBounds(), std::future_error);
}

TEST(TextBounds, ComparesTheFinalBoundsWhenTheyAreReady) {
  std::promise<Rectangle2d> first;
  std::promise<Rectangle2d> second;
  TextBounds a = awaiting(first.get_future());
  TextBounds b = awaiting(second.get_future());
  first.set_value(kFinal);
  // a is already final while b still has its temporary bounds. The comparison itself has to fetch
  // the results, since nothing else here does.
  EXPECT_FALSE(nearlyEqual(a, b));
  second.set_value(kFinal + Vector2d(1e-9, 0));
  EXPECT_TRUE(nearlyEqual(a, b));
}

}  // namespace
}  // namespace gui_objects
