/*
 * Tests the tables that map numbers to objects. Fractional handles combine a slot and a
 * generation, so a handle to a destroyed object does not reach the slot's next user, while figures
 * get plain integers. Slots are grouped in blocks of 512 that are listed in a directory, and each
 * graphics context has its own table. The tests push slots, generations, integers, directory and
 * memory to their limits, and compare random scripts with a simple model.
 */
#include "gui/g_obj/window/handles.hpp"

#include <bit>
#include <exception>
#include <memory>
#include <random>
#include <span>
#include <string>

#include "tests/support/HandleModel.hpp"
#include "tests/support/arrays.hpp"
#include "tests/support/testing.hpp"

namespace gui_objects {
namespace {

using test::get_handle_context;

// For example, slot 7 in generation 2 is 7 + 2/8192 = 7.000244140625. Division by a power of two
// is exact here, so handles can be compared with ==.
constexpr double handleOf(double slot, int generation) { return slot + generation / 8192.0; }

class Handles : public testing::Test {
 protected:
  Handles() { session.captureOutput(); }
  // Empties the current context before leakCheck is destroyed; otherwise the tables would still be
  // allocated then.
  ~Handles() override { get_handle_context() = {}; }

  static HandleTable_tag* table() { return get_handle_context().table.get(); }
  static void* find(double handle) { return handle2pointer(handle, 0); }

  static void makeHandles(int count) {
    while (count-- > 0) new_handle(nullptr);
  }

  // The ids are joined without a separator, so a comparison with one id also proves that there was
  // just one warning.
  std::string takeWarnings() {
    std::string ids;
    for (const host::Warning& warning : session.takeWarnings()) ids += warning.id;
    return ids;
  }

  host::Session session;
  const test_support::LeakCheck leakCheck;
  int objects[2] = {};
  // The objects are never used through these pointers, which serve as two distinct addresses.
  ZQObject* const a = reinterpret_cast<ZQObject*>(&objects[0]);
  ZQObject* const b = reinterpret_cast<ZQObject*>(&objects[1]);
};

TEST_F(Handles, AgreeWithAPlainMapOverRandomScripts) {
  // Fixed seeds make a failure repeatable, and the seed is printed with it.
  for (unsigned seed = 0; seed < 20; ++seed) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> script(1500);
    for (std::uint8_t& byte : script) byte = static_cast<std::uint8_t>(random());
    EXPECT_NO_THROW(test_support::HandleModel(script).play()) << "seed " << seed;
  }
}

TEST_F(Handles, ReuseTheLowestSlotInItsNextGeneration) {
  makeHandles(1100);
  // The slots lie in three different blocks and are freed out of order, yet are handed out again
  // from the lowest up. After them comes the first unused slot, 1100.
  for (const int slot : {1030, 7, 600}) destroy_handle(handleOf(slot, 1));
  for (const int slot : {7, 600, 1030}) EXPECT_EQ(new_handle(a), handleOf(slot, 2));
  EXPECT_EQ(new_handle(a), handleOf(1100, 1));
  EXPECT_EQ(find(handleOf(7, 1)), nullptr);
  EXPECT_EQ(test::get_number_of_handles(), 1101U);
}

TEST_F(Handles, GiveBackAnEmptyBlockAndRememberItsGeneration) {
  makeHandles(600);
  // Slot 3 reaches generation 2 while its neighbours stay at 1.
  destroy_handle(handleOf(3, 1));
  new_handle(a);
  const std::size_t blocks = host::liveAllocationCount();
  for (int slot = 0; slot < 512; ++slot) destroy_handle(handleOf(slot, slot == 3 ? 2 : 1));
  EXPECT_EQ(host::liveAllocationCount(), blocks - 1);
  // The block was given back, so the generations of its single slots are gone. It restarts above
  // the highest one used, 2, for all of them, or an old handle to slot 3 could become live again.
  EXPECT_EQ(new_handle(a), handleOf(0, 3));
  EXPECT_EQ(new_handle(a), handleOf(1, 3));
}

TEST_F(Handles, RetireASlotAfterItsLastGeneration) {
  new_handle(a);
  // Generation 8192 would add a whole 1 and run into the next slot number, so 8191 is the last
  // one.
  for (int generation = 1; generation < 8192; ++generation) {
    ASSERT_EQ(new_handle(b), handleOf(1, generation));
    destroy_handle(handleOf(1, generation));
  }
  EXPECT_EQ(new_handle(b), handleOf(2, 1));

  // The block that it was in is not made again either.
  destroy_handle(handleOf(2, 1));
  // Slot 0 has kept the block in use until now.
  destroy_handle(handleOf(0, 1));
  EXPECT_EQ(new_handle(b), handleOf(512, 1));
}

TEST_F(Handles, IgnoreEveryNumberThatIsNotLive) {
  const double handle = new_handle(a);
  assign_figure_handle(b, 1);
  // Covers an unused slot, a fraction that is no multiple of 1/8192, an unbound figure, negative
  // numbers, a value beyond int, infinity and NaN.
  for (const double forged : {handleOf(1, 1), handle + 1e-5, 2.0, 1.00001, -handle, -600.5, -3.0, 3e9, kInf, kNaN}) {
    destroy_handle(forged);
    EXPECT_FALSE(rebind_handle(forged, a)) << forged;
    EXPECT_EQ(find(forged), nullptr) << forged;
  }
  // Figure 1 is live, but integer handles cannot be rebound.
  EXPECT_FALSE(rebind_handle(1, a));
  EXPECT_EQ(find(handle), a);
  EXPECT_EQ(find(1), b);
  EXPECT_EQ(new_figure_handle(a), 0);
}

TEST_F(Handles, AreLiveWhateverTheirObject) {
  // A null object still occupies its slot, so liveness cannot be judged by the pointer.
  const double handle = new_handle(nullptr);
  EXPECT_NE(new_handle(nullptr), handle);
  EXPECT_NE(new_figure_handle(nullptr), new_figure_handle(nullptr));

  void* const marker = std::bit_cast<void*>(~std::uintptr_t{0});
  EXPECT_TRUE(rebind_handle(handle, marker));
  // The table returns the all-ones pointer as it was stored, whereas handle2pointer reports null
  // for it.
  EXPECT_EQ(handle2pointer_in_table(table(), handle), marker);
  EXPECT_EQ(find(handle), nullptr);
}

TEST_F(Handles, NumberFiguresAroundThoseAlreadyBound) {
  EXPECT_TRUE(bind_handle_in_table(table(), 0, a));
  EXPECT_TRUE(assign_figure_handle(a, 2));
  // Numbers 0 and 2 are taken, so the free ones are 1 and then 3.
  EXPECT_EQ(new_figure_handle(b), 1);
  EXPECT_EQ(new_figure_handle(b), 3);
  EXPECT_EQ(find(0), a);
  destroy_handle(2);
  EXPECT_EQ(new_figure_handle(b), 2);
  EXPECT_EQ(errorIdOf([&] { assign_figure_handle(a, -3); }), "VORLAN:gui:handle:BadArguments");
}

TEST_F(Handles, BelongToTheirGraphicsContext) {
  const double handle = new_handle(a);
  new_figure_handle(a);
  session.setGraphicsContext(3);
  const std::size_t blocks = host::liveAllocationCount();
  // The handle belongs to context 0. In context 3 it is ignored, and looking for it must not
  // allocate anything.
  destroy_handle(handle);
  EXPECT_EQ(handle2pointer(handle, 3), nullptr);
  EXPECT_EQ(host::liveAllocationCount(), blocks);

  EXPECT_EQ(new_handle(b), handle);
  EXPECT_EQ(new_figure_handle(b), 0);
  for (const double each : {handle, 0.0}) EXPECT_TRUE(find(each) == a && handle2pointer(each, 3) == b);
  // Clears context 3 while it is current, because the fixture's destructor will clear context 0.
  get_handle_context() = {};
  session.setGraphicsContext(0);
}

TEST_F(Handles, AreNotBoundBeyondTheLimits) {
  HandleTable_tag* const empty = table();
  const test_support::LeakCheck nothingAllocated;
  // 4194303 * 512 is one slot past the highest that can be bound.
  for (const double beyond : {3e9, 2147483647.0, 4194303.0 * 512 + 0.5, -3.0, kInf, kNaN}) {
    EXPECT_FALSE(bind_handle_in_table(empty, beyond, a)) << beyond;
  }
  EXPECT_FALSE(assign_figure_handle(a, kIntMax));
}

TEST_F(Handles, RunOutOfIntegersUntilAFigureIsDestroyed) {
  const int last = get_max_integer_handle();
  EXPECT_TRUE(assign_figure_handle(b, last));
  EXPECT_EQ(find(last), b);

  // Skips ahead, since counting up to the limit would take too long. With last bound by hand, one
  // number remains.
  get_handle_context().nextIntegerHandle = last - 1;
  EXPECT_EQ(new_figure_handle(a), last - 1);
  EXPECT_EQ(new_figure_handle(a), -1);
  // Once the integers have run out, even the unused 5 is refused, until a figure is destroyed.
  EXPECT_FALSE(assign_figure_handle(a, 5));
  EXPECT_EQ(takeWarnings(), "VORLAN:gui:handle:IntegerHandleArrayFull");
  destroy_handle(last - 1);
  EXPECT_EQ(new_figure_handle(a), last - 1);
}

TEST_F(Handles, ComeOutOfRetirementOnceTheDirectoryIsFull) {
  // Binding the last generation and destroying it retires slot 0 at once.
  bind_handle_in_table(table(), handleOf(0, 8191), a);
  destroy_handle(handleOf(0, 8191));
  const double highest = handleOf(4194303.0 * 512 - 1, 1);
  EXPECT_TRUE(bind_handle_in_table(table(), highest, a));
  // The highest slot has stretched the directory to full length, so no new block can be added. The
  // retired one starts again at generation 1, with a warning because handles may now repeat.
  EXPECT_EQ(new_handle(b), handleOf(0, 1));
  EXPECT_EQ(takeWarnings(), "VORLAN:gui:handle:OutOfUniqueHandles");

  // Real blocks for every entry would take 32 GB.
  const std::span between(table()->directory + 1, static_cast<std::size_t>(table()->directoryLength) - 2);
  // Makes the entries between the first and the last look occupied. Two blocks with 1024 slots
  // remain, two of them taken, so the loop must run out.
  for (HandleDirEntry& entry : between) entry.block = table()->firstBlock;
  EXPECT_EQ(errorIdOf([] { makeHandles(1024); }), "VORLAN:gui:handle:AllocationFailed");
  // The entries share one block, which must not be freed through each of them.
  for (HandleDirEntry& entry : between) entry.block = nullptr;
}

TEST_F(Handles, BindNothingWhenMemoryRunsOut) {
  test_support::expectEachAllocationFailureThrows<std::bad_alloc>(session, [&] {
    std::size_t made = 0;
    try {
      // 513 handles need a second block, so failures while growing are covered too.
      for (; made < 513; ++made) new_handle(a);
      new_figure_handle(a);
    } catch (const std::bad_alloc&) {
      EXPECT_EQ(test::get_number_of_handles(), made);
      // The failed call must not have used up the slot or its generation.
      EXPECT_EQ(new_handle(b), handleOf(static_cast<double>(made), 1));
      EXPECT_EQ(new_figure_handle(b), 0);
      // The next round has to start from an empty table to go through the same allocations.
      get_handle_context() = {};
      throw;
    }
    get_handle_context() = {};
  });
}

TEST_F(Handles, StayInTheCallersOwnTableWhenItCannotGrow) {
  // Mixes slots and figures, near ones and ones that force the table to grow a long way.
  const double handles[] = {handleOf(1, 1), 3, handleOf(100'000, 7), 100'000};
  test_support::expectEachAllocationFailureThrows<std::bad_alloc>(session, [&] {
    const std::unique_ptr<HandleTable_tag, HandleTableDeleter> own(newHandleTable());
    // newHandleTable reports failure with null, while the helper expects an exception.
    if (!own) throw std::bad_alloc();
    std::exception_ptr failure;
    for (const double handle : handles) {
      try {
        bind_handle_in_table(own.get(), handle, a);
      } catch (const std::bad_alloc&) {
        failure = std::current_exception();
        EXPECT_EQ(handle2pointer_in_table(own.get(), handle), nullptr) << handle;
        // Binding again must succeed, which shows that the failed attempt left the table usable.
        bind_handle_in_table(own.get(), handle, a);
      }
    }
    for (const double handle : handles) EXPECT_EQ(handle2pointer_in_table(own.get(), handle), a) << handle;
    if (failure) std::rethrow_exception(failure);
  });
}

}  // namespace
}  // namespace gui_objects
