/*
 * Checks who owns what around a window record: the record deletes its drawing area and graphics
 * context, gives up being current when destroyed, and is itself owned by a wrapper.
 */
#include "gui/g_obj/window/window_record.hpp"

#include <bit>
#include <cstdint>

#include "gui/g_obj/window/DrawingArea.hpp"
#include "gui/g_obj/window/GraphicsContext.hpp"
#include "tests/support/arrays.hpp"
#include "tests/support/window_doubles.hpp"

namespace gui_objects {
namespace {

int alive = 0;

struct Counted {
  Counted() { ++alive; }
  ~Counted() { --alive; }
};
struct Area : DrawingArea, Counted {};
struct Context : GraphicsContext, Counted {
  void backEndOperation() override {}
};

TEST(WindowRecord, OwnsItsObjectsButNotTheMarker) {
  const test_support::LeakCheck leakCheck;
  // A pointer with all bits set refers to no object, so replacing it or destroying the record must
  // not delete it.
  auto* const marker = std::bit_cast<DrawingArea*>(~std::uintptr_t{0});
  WinRec_tag* window = wr_Create();
  swr_DrawingAreaObject(window, marker);
  for (int round = 0; round < 2; ++round) {
    swr_DrawingAreaObject(window, new Area);
    swr_GraphicsContextObject(window, new Context);
    // Setting the object already held must not delete it. Each round replaces the former pair, so
    // two objects stay alive.
    swr_DrawingAreaObject(window, gwr_DrawingAreaObject(window));
    swr_GraphicsContextObject(window, gwr_GraphicsContextObject(window));
    EXPECT_EQ(alive, 2);
  }
  wr_Destroy(window);
  EXPECT_EQ(alive, 0);

  window = wr_Create();
  swr_DrawingAreaObject(window, marker);
  wr_Destroy(window);
}

TEST(WindowRecord, StopsBeingCurrentWhenItIsDestroyed) {
  testing::StrictMock<test_support::MockSystem> system;
  WinRec_tag* const current = wr_Create();
  EXPECT_CALL(system, setCurrentWindow(current));
  set_current_Window(current);
  // Destroying a record that is not current must not touch the system; the strict mock would
  // report such a call.
  wr_Destroy(wr_Create());
  EXPECT_EQ(get_current_Window(), current);

  EXPECT_CALL(system, setCurrentWindow(nullptr));
  wr_Destroy(current);
  EXPECT_EQ(get_current_Window(), nullptr);
}

TEST(WinRecWrapper, OwnsItsRecordAndSurvivesWithoutOne) {
  struct Wrapper : WinRecWrapper {
    bool hasRecord() const { return winRec_ != nullptr; }
  };
  host::Session session;
  const test_support::LeakCheck leakCheck;
  EXPECT_TRUE(Wrapper().hasRecord());
  // The record's allocation fails without an exception, and the wrapper's destructor must then
  // cope with a null record.
  session.failAllocation(1);
  EXPECT_FALSE(Wrapper().hasRecord());
}

}  // namespace
}  // namespace gui_objects
