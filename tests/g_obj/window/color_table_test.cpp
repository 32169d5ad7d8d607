/*
 * Exercises a colour table that merges a colormap with an optional dithermap and keeps a separate,
 * use-counted list of fixed colours. The fixture makes one table per test, feeds it through the
 * public setters and reads its arrays back as vectors. Changing a map clears the installed flags,
 * and switching the dithermap on installs the table in the window again. Failed changes must leave
 * the contents as they were, which the tests check by comparing snapshots.
 */
#include "gui/g_obj/window/color_table.hpp"

#include <functional>
#include <tuple>
#include <vector>

#include "gui/g_obj/window/color_record.hpp"
#include "host/utility/interrupts.hpp"
#include "host/utility/memory.hpp"
#include "tests/support/arrays.hpp"
#include "tests/support/testing.hpp"
#include "tests/support/window_doubles.hpp"

namespace gui_objects {
namespace {

using testing::ElementsAre;
using Values = std::vector<double>;

// The length counts colours, not doubles: the array holds the reds, then the greens, then the
// blues.
Values colorsAt(const double* data, int length) { return {data, data + 3 * length}; }

class ColorTable : public testing::Test {
 protected:
  // This runs before the members are destroyed, so the table is already freed when leakCheck goes.
  ~ColorTable() override { destroy_ColortablePtr(table); }

  // The NReals only points into values, which dies on return, so a setter has to copy what it
  // wants to keep.
  void set(decltype(&set_ColortablePtr_colormap_data) setter, Values values) {
    const NReals data{static_cast<int>(values.size()), values.data()};
    setter(table, &data);
  }
  void setColormap(const Values& values) { set(set_ColortablePtr_colormap_data, values); }
  void setDithermap(const Values& values) { set(set_ColortablePtr_dithermap_data, values); }

  Values combined() const { return colorsAt(table->combinedData, table->combinedLength); }
  Values fixed() const { return colorsAt(table->fixed_data, table->fixed_length); }
  auto contents() const {
    return std::tuple(colorsAt(table->colormap_data, table->colormap_length),
                      colorsAt(table->dithermap_data, table->dithermap_length), combined(), fixed(),
                      table->UseDithermap, table->colormapInstalled, table->dithermapInstalled);
  }

  // The order matters: members are destroyed in reverse, so the window goes before leakCheck, and
  // the session outlives both.
  host::Session session;
  const test_support::LeakCheck leakCheck;
  const test_support::Window window;
  Colortable_tag* const table = create_ColortablePtr();
};

TEST_F(ColorTable, CombinesTheMapsPlaneByPlane) {
  // The callback must convert to a function pointer and so cannot capture; a static counter is
  // reachable without that, but has to be reset for repeated runs.
  static int installs;
  installs = 0;
  swm_InstallWindowColormap(window.table(), [](WinRec_tag*, Colortable_tag*) { ++installs; });
  // Seven values make two whole colours, and the seventh is dropped.
  setColormap({.1, .2, .3, .4, .5, .6, /*surplus*/ 9});
  setDithermap({0, 1, 0});
  EXPECT_THAT(combined(), ElementsAre(.1, .2, .3, .4, .5, .6));
  EXPECT_FALSE(table->colormapInstalled);

  // The second call changes nothing and must not install again. The planes are joined one at a
  // time: reds .1 .2 with 0, greens .3 .4 with 1, blues .5 .6 with 0.
  set_ColortablePtr_UseDithermap(window, table, true);
  set_ColortablePtr_UseDithermap(window, table, true);
  EXPECT_THAT(combined(), ElementsAre(.1, .2, 0, .3, .4, 1, .5, .6, 0));
  EXPECT_EQ(installs, 1);
  EXPECT_TRUE(table->colormapInstalled && table->dithermapInstalled);
  EXPECT_EQ(window.table()->installedColortable, table);

  setDithermap({.7, .8, .9});
  EXPECT_FALSE(table->colormapInstalled || table->dithermapInstalled);
  setColormap({});
  EXPECT_THAT(combined(), ElementsAre(.7, .8, .9));
  set_ColortablePtr_UseDithermap(window, table, false);
  EXPECT_EQ(combined(), Values());
}

TEST_F(ColorTable, RefusesValuesOutOfRangeButNotNaN) {
  setColormap({0, 1, 0});
  const auto before = contents();
  for (const double bad : {-0.0001, 1.0001}) {
    EXPECT_EQ(errorIdOf([&] { setColormap({0, 0, bad}); }), "VORLAN:gui:colorptr:ColormapElementOutOfRange");
    EXPECT_EQ(errorIdOf([&] { setDithermap({bad, 0, 0}); }), "VORLAN:gui:colorptr:DithermapElementOutOfRange");
  }
  EXPECT_EQ(contents(), before);
  // NaN is neither below 0 nor above 1. It comes last because a snapshot holding NaN would not
  // equal itself.
  EXPECT_NO_THROW(setColormap({kNaN, 0, 0}));
}

TEST_F(ColorTable, StaysAsItWasWhenInterruptedOrOutOfMemory) {
  session.raiseInterrupt();
  EXPECT_THROW(setColormap({0, 0, 0}), Zelquor::System::InterruptException);
  EXPECT_EQ(table->colormap_length, 0);

  Color_tag color{1, 1, 0};
  const std::function<void()> changes[] = {
      [&] { setColormap({.1, .2, .3}); }, [&] { set_ColortablePtr_UseDithermap(window, table, true); },
      [&] { setDithermap({.4, .5, .6}); }, [&] { add_ColorPtr_to_fixed_data(&color, table); }};
  for (const auto& change : changes) {
    const auto before = contents();
    // Fails the first allocation, then the second and so on, until the change gets through. A
    // change that succeeded without altering the contents would loop for ever, hence the
    // ASSERT_NE.
    for (std::size_t n = 1; contents() == before; ++n) {
      session.failAllocation(n);
      try {
        change();
        ASSERT_NE(contents(), before);
      } catch (const std::bad_alloc&) {
        ASSERT_EQ(contents(), before);
        EXPECT_FALSE(color.gotten);
      }
    }
    // Disarms the failure that the successful round never reached.
    session.failAllocation(0);
  }
}

TEST_F(ColorTable, IsNotMadeWithoutMemory) {
  test_support::expectEachAllocationFailureThrows<std::bad_alloc>(
      session, [] { destroy_ColortablePtr(create_ColortablePtr()); });
}

TEST_F(ColorTable, CountsTheUsesOfFixedColoursByTheirLevels) {
  setColormap({0, 0, 0, 0, 0, 0});
  // The levels are coarser than doubles: grey and nearGrey, .003 apart, share one, while absent,
  // .001 below grey, falls on another.
  Color_tag first{.1, .2, .3}, grey{.5, .5, .5}, nearGrey{.503, .5, .5}, last{.7, .8, .9},
      absent{.499, .5, .5, 0, true};
  for (Color_tag* color : {&first, &grey, &nearGrey, &last}) add_ColorPtr_to_fixed_data(color, table);
  EXPECT_THAT(fixed(), ElementsAre(.1, .5, .7, .2, .5, .8, .3, .5, .9));
  EXPECT_EQ(fixed_index_to_usage(1, table), 2);
  // The two colormap colours come first, so fixed index 2 becomes 4. For a colour that is not
  // there, the index is the number of fixed colours, 3.
  EXPECT_EQ(fixed_ColorPtr_to_VorlanColorspaceIndex(&last, table), 4);
  EXPECT_EQ(fixed_ColorPtr_to_index(&absent, table), 3U);

  // Removing an absent colour leaves even its gotten flag alone. Removing grey takes the shared
  // entry from two uses to one, so it stays for nearGrey.
  remove_ColorPtr_from_fixed_data(&absent, table);
  remove_ColorPtr_from_fixed_data(&grey, table);
  EXPECT_TRUE(absent.gotten && nearGrey.gotten && !grey.gotten);
  EXPECT_EQ(table->fixed_length, 3);
  add_ColorPtr_to_fixed_data(&last, table);
  // This was the entry's last use, so the planes close up and the last colour moves from index 2
  // to 1, taking its count of 2 along.
  remove_ColorPtr_from_fixed_data(&nearGrey, table);
  EXPECT_THAT(fixed(), ElementsAre(.1, .7, .2, .8, .3, .9));
  EXPECT_EQ(fixed_index_to_usage(1, table), 2);

  // Clamping gives 0, 1 and 0, which is why green finds this entry.
  Color_tag wild{kNaN, kInf, -1};
  const Color_tag green{0, 1, 0};
  add_ColorPtr_to_fixed_data(&wild, table);
  EXPECT_EQ(fixed_ColorPtr_to_index(&green, table), 2U);
}

TEST_F(ColorTable, KeepsAnArrayThatItIsGivenAgain) {
  // These setters take ownership of the array. Given the one they already hold, they must not free
  // it, or the table would be left with a dangling pointer.
  for (const auto setter : {set_ColortablePtr_fixed_data, set_ColortablePtr_extern_data}) {
    setter(table, host::allocateArray<double>(3).release());
    double* const array = host::allocateArray<double>(3).release();
    setter(table, array);
    const test_support::LeakCheck nothingFreed;
    setter(table, array);
  }
}

TEST_F(ColorTable, HasTheWindowSystemMakeAndDestroyItsData) {
  test_support::MockSystem system;
  // Serves purely as a recognisable address; the test never reads through it.
  auto* const data = reinterpret_cast<winSysColorData_tag*>(this);
  EXPECT_CALL(system, createColortablePtrWsd()).WillOnce(testing::Throw(1)).WillOnce(testing::Return(data));
  EXPECT_THROW(static_cast<void>(create_ColortablePtr()), int);
  Colortable_tag* const other = create_ColortablePtr();
  EXPECT_EQ(get_ColortablePtr_min_colormap_length(other), 64);
  // The fixture's own table was made before this mock and is destroyed after it, so neither event
  // counts here.
  EXPECT_CALL(system, destroyColortablePtrWsd(testing::ResultOf(get_ColortablePtr_wsd, data)));
  destroy_ColortablePtr(other);
}

}  // namespace
}  // namespace gui_objects
