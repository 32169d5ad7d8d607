/*
 * Checks how long singletons live and who shares them: a session ends those of its scopes in a
 * fixed order, each machine context keeps its own, and threads that race to create one end up with
 * the same object.
 */
#include "host/foundation/singletons.hpp"

#include <atomic>
#include <latch>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/Session.hpp"

namespace {

using namespace foundation::usm;

std::vector<int> destroyed;

template <int Number>
struct Numbered {
  // Records the number only if the registry no longer finds the object, so it must be taken out
  // before it is destroyed.
  ~Numbered() {
    // Looking into the registry from here must not deadlock.
    if (!Singleton<Numbered, scope::Process>::find()) destroyed.push_back(Number);
  }
};

TEST(Singletons, SessionDestroysThoseOfTheProcessFirstAndTheNewestFirst) {
  destroyed.clear();
  {
    const host::Session session;
    Singleton<Numbered<1>, scope::Process>::instance();
    Singleton<Numbered<2>, scope::Process>::instance();
    Singleton<Numbered<3>, scope::Vrt>::instance();
    // Asking again for an existing singleton must not make it the newest, or 1 would be destroyed
    // before 2.
    Singleton<Numbered<1>, scope::Process>::instance();
  }
  EXPECT_THAT(destroyed, testing::ElementsAre(2, 1, 3));
}

TEST(Singletons, EachMachineHasItsOwn) {
  using Counter = Singleton<int, scope::Vrt>;
  EXPECT_FALSE(Detail<scope::Vrt>::isRequiredContextActive());
  EXPECT_EQ(Counter::find(), nullptr);
  EXPECT_THROW(Counter::instance(), std::logic_error);

  const host::Session session;
  Counter::instance() = 1;
  {
    Context other;
    const MachineActivation activation(other);
    EXPECT_EQ(Counter::find(), nullptr);
    Counter::instance() = 2;
  }
  EXPECT_EQ(Counter::instance(), 1);
  // A new thread has no active machine, even while this one does.
  std::thread([] { EXPECT_EQ(Counter::find(), nullptr); }).join();
}

std::atomic<int> liveRacers = 0;
std::latch* bothConstructing = nullptr;

struct Racer {
  Racer() {
    ++liveRacers;
    // Holds each constructor until the other thread is in its own, so that both really build a
    // Racer. Creating singletons under a lock would hang here.
    bothConstructing->arrive_and_wait();
  }
  ~Racer() { --liveRacers; }
};

TEST(Singletons, LoserOfARaceIsDestroyedAndGetsTheWinner) {
  const host::Session session;
  std::latch latch(2);
  bothConstructing = &latch;
  Racer* theirs = nullptr;
  std::thread rival([&] { theirs = &Singleton<Racer, scope::Process>::instance(); });
  const Racer* const ours = &Singleton<Racer, scope::Process>::instance();
  rival.join();
  EXPECT_EQ(ours, theirs);
  EXPECT_EQ(liveRacers, 1);
}

}  // namespace
