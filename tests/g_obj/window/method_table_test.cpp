/*
 * Tests the table of function pointers through which windows reach their back end, and the factory
 * that fills such tables. The slots are compared as sets of names, generated from the
 * GUI_WINDOW_SLOTS list, so a failure names the slots that differ. There are three starting
 * points: a new table with a few handlers, one with full defaults, and one that inherits part of
 * another table. The remaining tests cover ownership of the draw mode colour and of the tables
 * themselves.
 */
#include "gui/g_obj/window/method_table.hpp"

#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "gui/g_obj/window/WinMethodsFactory.hpp"
#include "gui/g_obj/window/color_record.hpp"
#include "tests/support/arrays.hpp"
#include "tests/support/window_doubles.hpp"

namespace {

using test_support::Window;
using Names = std::set<std::string>;

Names filledSlots(const winMethods_tag& table) {
  Names names;
// Expanded once for each listed slot; the third kind of entry is skipped. IsWindowValid is not
// covered by the expansion and is added by hand.
#define ADD_IF_FILLED(slot, ...) \
  if (table.slot) names.insert(#slot);
  GUI_WINDOW_SLOTS(ADD_IF_FILLED, ADD_IF_FILLED, GUI_WINDOW_SKIP)
  ADD_IF_FILLED(IsWindowValid, )
  return names;
}

Names emptySlots(const winMethods_tag& table) {
  // Serves as the reference for what a full table holds. The count of 77 makes sure that it really
  // is full, and has to change when a slot is added or removed.
  const std::unique_ptr<winMethods_tag, decltype(&winMethodsDelete)> full(winMethodsInitDefaults(), winMethodsDelete);
  Names names = filledSlots(*full);
  EXPECT_EQ(names.size(), 77U);
  for (const std::string& name : filledSlots(table)) names.erase(name);
  return names;
}

TEST(MethodTable, SettersTurnNullIntoADefaultExceptWhereEmptyMeansSomething) {
  const Window window;
  EXPECT_EQ(filledSlots(*window.table()), (Names{"WindowStyleFcn", "ExposeFcn", "ResizeFcn", "KeydownFcn", "KeyupFcn",
                                                 "ButtondownFcn", "ButtonmotionFcn", "ButtonupFcn", "ScrollwheelFcn"}));
// Setting null fills a slot with its default, except for the eight expected below, which stay
// empty.
#define SET_NULL(slot, setter, ...) setter(window.table(), nullptr);
  GUI_WINDOW_SLOTS(SET_NULL, SET_NULL, GUI_WINDOW_SKIP)
  EXPECT_EQ(emptySlots(*window.table()),
            (Names{"GetDriverType", "GetChildWindow", "RecreateChildWindow", "PreExposeFcn", "LineSpacing",
                   "BlitOffscreenBuffer", "PostMessage", "IsWindowValid"}));
  // With these slots set to null, the calls still work and answer 0 and false.
  EXPECT_EQ(wm_PixelsPerPoint(window), 0);
  EXPECT_FALSE(wm_CloseWindow(window));
}

TEST(MethodTable, InheritsOnlyTheSlotsThatNoClassChanges) {
  winMethods_tag* const source = winMethodsInitDefaults();
  source->printing = true;
  swm_ExposeFcn(source, [](WinRec_tag*) {});
  // The source is full, yet just 18 slots are filled here. The handler for exposure is carried
  // over; the printing flag set above is not.
  const Window window(wm_CreateWithWSIfcns(source));

  EXPECT_EQ(filledSlots(*window.table()),
            (Names{"WindowStyleFcn", "PreExposeFcn", "ExposeFcn", "ResizeFcn", "FigureMoved", "Resize_With_Rects_Fcn",
                   "KeydownFcn", "KeyupFcn", "ButtondownFcn", "ButtonmotionFcn", "ButtonupFcn", "ScrollwheelFcn",
                   "CloseWindow", "AllocateFixedColors", "DeallocateFixedColors", "CreateClipRegion",
                   "DestroyClipRegion", "UnionRectRegion"}));
  EXPECT_EQ(window.table()->ExposeFcn, source->ExposeFcn);
  EXPECT_FALSE(wm_GetPrintingFlag(window));
  winMethodsDelete(source);
}

TEST(MethodTable, OfDefaultsIsNeitherValidNorExposed) {
  WinRec_tag window{.winMethods = winMethodsInitDefaults()};
  // The two questions differ: one gets the default true, while the other gets false from a table
  // of defaults.
  EXPECT_TRUE(wm_GetWindowValid(&window));
  EXPECT_FALSE(wm_IsWindowValid(&window));
  // The default handler has nothing to draw with and leaves the exposure marked as pending.
  wm_ExposeFcn(&window);
  EXPECT_TRUE(wm_IsExposePending(&window));
  winMethodsDelete(window.winMethods);
}

TEST(MethodTable, CloneOwnsItsDrawModeColour) {
  host::Session session;
  test_support::expectEachAllocationFailureThrows<std::bad_alloc>(session, [] {
    // Frees the source even when the colour or the clone cannot be allocated.
    const std::unique_ptr<winMethods_tag, decltype(&wm_Destroy)> source(wm_Create(), wm_Destroy);
    source->drawModeColor = create_ColorPtrFromRGB(1, 0.5, 0);
    winMethods_tag* const clone = winMethodsClone(source.get());
    // Both tables free their colour, so sharing one would free it twice.
    EXPECT_NE(clone->drawModeColor, source->drawModeColor);
    EXPECT_TRUE(Is_ColorPtrRGB_Equal(clone->drawModeColor, 1, 0.5, 0));
    winMethodsDelete(clone);
  });
}

TEST(MethodTable, LeavesNothingBehindWithoutMemory) {
  struct Factory : WinMethodsFactory {
    // Allocates inside the callback, so that memory can also run out when the table exists but is
    // not yet filled.
    void populateWinMethods() override { winMethods_->drawModeColor = create_ColorPtr(); }
  };
  host::Session session;
  test_support::expectEachAllocationFailureThrows<std::bad_alloc>(session, [] {
    Factory factory;
    factory.destroyWinMethods(factory.createWinMethods());
    // Nothing here destroys what this call makes; that is left to the factory.
    factory.initWinMethods();
    const winMethods_tag source;
    wm_Destroy(wm_CreateWithWSIfcns(&source));
  });
}

TEST(WinMethodsFactory, FillsOneTableAndNeverHandsOutAHalfFilledOne) {
  struct Factory : WinMethodsFactory {
    void populateWinMethods() override {
      // The first attempt fails midway. The next call must start over instead of handing out what
      // was left.
      if (++calls == 1) throw std::runtime_error("no display");
      swm_GetDriverType(winMethods_, [](WinRec_tag*) { return 7; });
    }
    int calls = 0;
  } factory;

  EXPECT_THROW(static_cast<void>(factory.createWinMethods()), std::runtime_error);
  WinRec_tag first{.winMethods = factory.createWinMethods()};
  WinRec_tag second{.winMethods = factory.createWinMethods()};
  // The first call threw and the second filled the table. The third made another table without
  // filling it again, yet its driver type is 7 too.
  EXPECT_EQ(factory.calls, 2);
  EXPECT_NE(first.winMethods, second.winMethods);
  for (WinRec_tag* window : {&first, &second}) {
    EXPECT_EQ(wm_GetDriverType(window), 7);
    // The caller hands each table back on its own, as they are separate objects.
    factory.destroyWinMethods(window->winMethods);
  }
}

}  // namespace
