/*
 * Checks the dispatchers named wm_, which forward to function slots in a window's method table,
 * hold window state and feed a call profile. Spies fill the slots and append each call to a shared
 * log; takeCalls and takeCounts read the log and the profile and empty them, so an expectation
 * covers only what happened since the last take. One test runs through the whole slot list with
 * generated arguments. The others replace or empty single slots to examine fallbacks, stored
 * state, exposes, colours, clip regions and timing.
 */
#include "gui/g_obj/window/w_method.hpp"

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "gui/g_obj/window/color_record.hpp"
#include "gui/g_obj/window/color_table.hpp"
#include "host/utility/cpu_time.hpp"
#include "tests/support/arrays.hpp"
#include "tests/support/window_doubles.hpp"

namespace {

using test_support::Window;
using testing::ElementsAre;
using testing::IsEmpty;
using Counts = std::map<std::string, int>;

/// The slots that spies have seen called, each with its numbers and texts.
std::vector<std::string> calls;

// Emptying the log while reading it keeps earlier calls out of the next expectation.
std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

// Numbers lose their fraction, a rectangle is known by its top, and other pointers add nothing. A
// text must not be null here, so the spies also depend on dispatchers replacing null texts.
template <class T>
std::string describe(T argument) {
  if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) return " " + std::to_string(static_cast<int>(argument));
  if constexpr (std::is_same_v<T, zqrect>) return describe(argument.top);
  if constexpr (std::is_same_v<T, const char*>) return " '" + std::string(argument) + "'";
  return "";
}

/// A value that no default answers, and that differs for each `n` where the type allows.
template <class T>
T sample(int n = 1) {
  if constexpr (std::is_same_v<T, const char*>) {
    return "text";
  } else if constexpr (std::is_pointer_v<T>) {
    // Static, so that the spy's answer and the expected one are the same address. An incomplete
    // type cannot be instantiated, so an int stands at that address instead.
    static std::conditional_t<requires { sizeof(std::remove_pointer_t<T>); }, std::remove_pointer_t<T>, int> object{};
    return reinterpret_cast<T>(&object);
  } else if constexpr (std::is_same_v<T, zqrect>) {
    // The number goes into top, the one edge that describe reads.
    return {n, 0, 0, 0};
  } else {
    return static_cast<T>(n);
  }
}

// The lambda captures nothing, so it converts to a plain function pointer of the slot's own type.
// A void slot samples an int and casts it away. The macro uses whatever is called table where it
// is expanded.
#define SPY(slot, setter, ifNull, Result, ...)                                                     \
  setter(table, [](WinRec_tag*, auto... arguments) {                                               \
    calls.push_back((#slot + ... + describe(arguments)));                                          \
    return static_cast<Result>(sample<std::conditional_t<std::is_void_v<Result>, int, Result>>()); \
  });

void spyOnEverySlot(winMethods_tag* table) { GUI_WINDOW_SLOTS(SPY, SPY, GUI_WINDOW_SKIP) }

/// A window whose every slot is a spy, with the profile on.
class Dispatch : public testing::Test {
 protected:
  Dispatch() {
    spyOnEverySlot(table);
    session.captureOutput();
    session.setFeature("WMProfileEnable", 1);
    // Setting this feature clears the profile, even with the value 0.
    session.setFeature("WMProfileClear", 0);
    calls.clear();
  }
  // The destructor body runs before the members go, so the session can still take the setting.
  ~Dispatch() override { session.setFeature("WMProfileEnable", 0); }

  std::string takeReport() {
    session.setFeature("WMProfileReport", 0);
    // Clearing after the report makes the next one start from nothing.
    session.setFeature("WMProfileClear", 0);
    return session.takeConsoleOutput();
  }

  Counts takeCounts() {
    std::istringstream report(takeReport());
    std::string name;
    // Skips the two heading lines. An empty report fails here and gives an empty map.
    std::getline(std::getline(report, name), name);
    Counts counts;
    int count = 0;
    for (double time = 0; report >> count >> time >> name;) counts[name] = count;
    return counts;
  }

  /// Calls a dispatcher with the arguments 1, 2, 3 ..., and expects them in the slot and the slot's answer back.
  template <class Result, class... Parameters>
  void expectPassedOn(const std::string& slot, Result (*dispatcher)(WinRec_tag*, Parameters...)) {
    SCOPED_TRACE(slot);
    // A copy of the table keeps state stored by one dispatcher from reaching the next one checked.
    winMethods_tag fresh = *table;
    WinRec_tag record{.winSysData = this, .winMethods = &fresh};
    std::tuple<Parameters...> arguments;
    // The comma fold runs left to right, so two int parameters get 1 and 2, and swapped arguments
    // would show up as " 2 1".
    std::apply([n = 0]<class... T>(T&... each) mutable { ((each = sample<T>(++n)), ...); }, arguments);
    const auto dispatch = [&](auto... each) { return dispatcher(&record, each...); };
    if constexpr (std::is_void_v<Result>) {
      std::apply(dispatch, arguments);
    } else {
      EXPECT_EQ(std::apply(dispatch, arguments), sample<Result>());
    }
    // Exactly one entry is allowed, so a dispatcher that also calls another slot fails.
    EXPECT_THAT(takeCalls(),
                ElementsAre(std::apply([&](auto... each) { return (slot + ... + describe(each)); }, arguments)));
    // The profile spells this one row differently from its slot.
    EXPECT_EQ(takeCounts()[slot == "SetFGColorPtr" ? "wm_SetFGColorptr" : "wm_" + slot], 1);
  }

  // The order matters: the window is created after the leak check starts and destroyed before it
  // ends, and table is read from the finished window.
  host::Session session;
  const test_support::LeakCheck leakCheck;
  const Window window;
  winMethods_tag* const table = window.table();
};

TEST_F(Dispatch, EachSetterFeedsItsOwnDispatcherAndProfileRow) {
  // These call other slots or none, or take other arguments than their slot, and have tests of their own.
  const auto isSpecial = [](const std::string& slot) {
    // The suffix covers both AllocateFixedColors and DeallocateFixedColors.
    return slot.ends_with("ocateFixedColors") || slot == "SetDrawMode" || slot == "ExposeFcn" || slot == "PostMessage";
  };
#define CHECK(slot, ...) \
  if (!isSpecial(#slot)) expectPassedOn(#slot, wm_##slot);
  GUI_WINDOW_SLOTS(CHECK, CHECK, GUI_WINDOW_SKIP)
}

TEST_F(Dispatch, EmptySlotsFallBack) {
  const Window bare;
  swm_StringHeight(bare.table(), [](WinRec_tag*) { return 12; });
  swm_StringDescent(bare.table(), [](WinRec_tag*) { return 3; });
  // Height 12 plus descent 3. Both are asked for through their dispatchers, so they get profile
  // rows too.
  EXPECT_EQ(wm_LineSpacing(bare), 15);
  EXPECT_EQ(takeCounts(), (Counts{{"wm_LineSpacing", 1}, {"wm_StringHeight", 1}, {"wm_StringDescent", 1}}));

  EXPECT_EQ(wm_PixelsPerPoint(bare), 1);
  EXPECT_EQ(wm_GetDriverType(bare), 0);
  EXPECT_EQ(wm_GetPeerWindow(bare), nullptr);
  wm_BlitOffscreenBuffer(bare);

  bare.table()->positionMode = PositionMode{2};
  EXPECT_EQ(wm_GetPositionMode(bare), PositionMode{2});
  zqrect rect{1, 2, 3, 4};
  // The mode changes to Placed even though the slot that would move the window is empty.
  wm_SetWindowRect(bare, &rect);
  EXPECT_EQ(wm_GetPositionMode(bare), PositionMode::Placed);
  wm_GetVisibleRect(bare, &rect);
  EXPECT_EQ(rect.right, 0);

  EXPECT_TRUE(wm_IsWindowValid(bare));
  bare.table()->windowValid = false;
  EXPECT_FALSE(wm_IsWindowValid(bare));

  // Without this slot the font is selected first and the text measured second; the other order
  // would measure with the old font.
  table->GetDeviceFontExtent = nullptr;
  wm_GetDeviceFontExtent(window, nullptr, "abc", 96, &rect);
  EXPECT_THAT(takeCalls(), ElementsAre("SetUnadjWindowFont", "GetTextExtent 'abc'"));
}

TEST_F(Dispatch, NullTextsBecomeEmptyAndEmptyOnesAreNotDrawn) {
  zqrect rect;
  wm_SetWindowTitle(window, nullptr);
  wm_StringWidth(window, nullptr);
  wm_GetTextExtent(window, nullptr, &rect);
  wm_GetDeviceFontExtent(window, nullptr, nullptr, 96, &rect);
  // A null or empty text ends here without reaching the slot, whereas the measuring calls above
  // pass an empty text on.
  wm_DrawString(window, nullptr);
  wm_DrawString(window, "");
  EXPECT_THAT(takeCalls(),
              ElementsAre("SetWindowTitle ''", "StringWidth ''", "GetTextExtent ''", "GetDeviceFontExtent '' 96"));
}

TEST_F(Dispatch, StateIsStoredBeforeTheSlotRuns) {
  // The slot reads the value back through the getter, so storing it after the call would log the
  // old one.
  swm_SetTextRotation(table, [](WinRec_tag* w, int) { calls.push_back(describe(wm_GetTextRotation(w))); });
  swm_SetTextAlignment(table, [](WinRec_tag* w, auto...) {
    calls.push_back(describe(wm_GetTextHorizontalAlignment(w)) + describe(wm_GetTextVerticalAlignment(w)));
  });
  swm_MoveTo(table, [](WinRec_tag* w, auto...) {
    calls.push_back(describe(w->winMethods->currentPoint[0]) + describe(w->winMethods->currentPoint[1]));
  });
  wm_SetTextRotation(window, 90);
  wm_SetTextAlignment(window, TextHorzAlign::Right, TextVertAlign::Baseline);
  wm_MoveTo(window, 5, 6);
  EXPECT_THAT(takeCalls(), ElementsAre(" 90", " 2 3", " 5 6"));

  wm_SetFontCache(window, sample<Set_tag*>());
  wm_SetCurrentEdit(window, sample<ZQObject*>());
  EXPECT_EQ(wm_GetFontCache(window), sample<Set_tag*>());
  EXPECT_EQ(wm_GetCurrentEdit(window), sample<ZQObject*>());
}

TEST_F(Dispatch, ResizesCanBeSkipped) {
  // Returns the previous setting: false here, and true below once skipping was on.
  EXPECT_FALSE(wm_SkipResize(window, true));
  wm_ResizeFcn(window);
  EXPECT_TRUE(wm_SkipResize(window, false));
  EXPECT_THAT(takeCalls(), IsEmpty());
}

TEST_F(Dispatch, AsksForOneExposeAtATime) {
  wm_CauseExpose(window);
  // An expose is already pending, so this second request does not reach the slot.
  wm_CauseExpose(window);
  wm_ExposeFcn(window);
  EXPECT_EQ(takeCounts()["wm_ExposeFcn"], 1);
  wm_CauseExpose(window);
  // Passing false leaves out the PreExposeFcn step, so ExposeFcn follows CauseExpose directly in
  // the log.
  wm_ExposeFcn_Pre_Optional(window, false);
  EXPECT_THAT(takeCalls(), ElementsAre("CauseExpose", "PreExposeFcn", "ExposeFcn", "CauseExpose", "ExposeFcn"));

  swm_PreExposeFcn(table, nullptr);
  swm_ExposeFcn(table, [](WinRec_tag*) { throw std::runtime_error("lost device"); });
  wm_InvalRect(window, nullptr);
  EXPECT_TRUE(wm_IsExposePending(window));
  // The pending mark must be cleared even when the slot throws, or later requests would be
  // swallowed.
  EXPECT_THROW(wm_ExposeFcn(window), std::runtime_error);
  EXPECT_FALSE(wm_IsExposePending(window));
}

TEST_F(Dispatch, PrintingHoldsExposesBackAndThenInvalidatesTheWindow) {
  // A width of 640 marks the rectangle, so the log can show that the whole window was invalidated.
  swm_GetWindowRect(table, [](WinRec_tag*, zqrect* out) { out->right = 640; });
  swm_InvalRect(table, [](WinRec_tag*, const zqrect* rect) { calls.push_back("InvalRect" + describe(rect->right)); });
  wm_SetPrintingFlag(window, true);
  wm_CauseExpose(window);
  EXPECT_FALSE(wm_IsExposePending(window));
  // Ending the print makes up for the expose that was held back, through InvalRect and not
  // CauseExpose.
  wm_SetPrintingFlag(window, false);
  EXPECT_TRUE(wm_IsExposePending(window));
  EXPECT_THAT(takeCalls(), ElementsAre("InvalRect 640"));
}

TEST_F(Dispatch, ADestroyedWindowIsNeitherShownNorExposed) {
  swr_winSysData(window, this);
  swm_DestroyWindow(table, [](WinRec_tag* w) {
    // The system data is still there while the slot runs, yet an expose from inside it must
    // already be refused.
    EXPECT_NE(gwr_winSysData(w), nullptr);
    wm_ExposeFcn_Pre_Optional(w, false);
  });
  wm_DestroyWindow(window);
  wm_ShowWindow(window);
  wm_ExposeFcn(window);
  // The spy in this slot would answer with a non-zero sample, so false shows that it was not
  // asked.
  EXPECT_FALSE(wm_PreExposeFcn(window));
  EXPECT_THAT(takeCalls(), IsEmpty());
}

TEST_F(Dispatch, DrawModeChangesOnlyWhenItDiffersAndKeepsItsOwnColour) {
  Color_tag red{1, 0, 0}, alsoRed = red, blue{0, 0, 1};
  // Raises the pixel of the colour it receives from its default of -1 to 0, which reveals whether
  // that is the window's own copy.
  swm_SetFGColorPtr(table, [](WinRec_tag*, Color_tag* color) { calls.push_back("pixel" + describe(++color->pixel)); });
  // The window already has this mode and no colour, so no slot runs, though the profile counts the
  // call.
  wm_SetDrawMode(window, GOEraseMode::Normal, nullptr);
  wm_SetDrawMode(window, GOEraseMode::FixedColor, &red);
  EXPECT_EQ(takeCounts(), (Counts{{"wm_SetDrawmode", 2}, {"wm_SetFGColorptr", 1}}));
  EXPECT_EQ(wm_GetDrawModeColor(window)->pixel, 0);
  wm_SetDrawMode(window, GOEraseMode::FixedColor, &alsoRed);
  // A new colour in the same mode calls SetDrawMode again but not the colour slot, and the
  // foreground state points at the caller's record.
  wm_SetDrawMode(window, GOEraseMode::FixedColor, &blue);
  EXPECT_THAT(takeCalls(), ElementsAre("SetDrawMode 1", "pixel 0", "SetDrawMode 1"));
  EXPECT_EQ(table->fgColorState.color, &blue);
  EXPECT_EQ(table->fgColorState.kind, WindowColorState::Kind::Record);

  session.failAllocation(1);
  // The colour is copied before anything else changes, so a failed copy reaches no slot and the
  // window keeps blue.
  EXPECT_THROW(wm_SetDrawMode(window, GOEraseMode::Normal, &red), std::bad_alloc);
  EXPECT_THAT(takeCalls(), IsEmpty());

  Color_tag* const held = wm_GetDrawModeColor(window);
  session.failAllocation(1);
  // Passing the window's own colour back must neither copy nor free it; the allocation failure is
  // still waiting afterwards.
  wm_SetDrawMode(window, GOEraseMode::Normal, held);
  EXPECT_TRUE(session.isAllocationFailurePending());
  EXPECT_EQ(wm_GetDrawMode(window), GOEraseMode::Normal);
  EXPECT_EQ(wm_GetDrawModeColor(window), held);
  EXPECT_TRUE(held != &blue && Is_ColorPtrColor_Equal(held, &blue));

  wm_SetFGColorPtr(window, nullptr);
  EXPECT_EQ(table->fgColorState.kind, WindowColorState::Kind::None);
  EXPECT_THAT(takeCalls(), ElementsAre("SetDrawMode 0"));
}

void notePixels(WinRec_tag*, Color_tag** colors, int count, Colortable_tag*) {
  // One entry per slot call, with the pixels of its colours joined.
  calls.emplace_back();
  for (int i = 0; i < count; ++i) calls.back() += describe(colors[i]->pixel);
}

TEST_F(Dispatch, AllocatesOnlyTheColoursNotGotten) {
  swm_AllocateFixedColors(table, notePixels);
  Color_tag colors[25];
  Color_tag* list[25];
  // Colours 2, 12 and 22 are the ones not yet gotten.
  for (int i = 0; i < 25; ++i) list[i] = &(colors[i] = {.pixel = i, .gotten = i % 10 != 2});
  wm_AllocateFixedColors(window, list, 25, nullptr);
  // The first two colours are both gotten, so the slot is not called.
  wm_AllocateFixedColors(window, list, 2, nullptr);
  session.failAllocation(1);
  // Twenty colours are handled without allocating, so the failure stays pending and strikes the
  // list of 21.
  wm_AllocateFixedColors(window, list, 20, nullptr);
  EXPECT_THROW(wm_AllocateFixedColors(window, list, 21, nullptr), std::bad_alloc);
  EXPECT_THAT(takeCalls(), ElementsAre(" 2 12 22", " 2 12"));
  EXPECT_EQ(takeCounts(), (Counts{{"wm_AllocateFixedColors", 4}}));
}

TEST_F(Dispatch, DeallocatesTheGottenColoursEvenWithoutMemory) {
  swm_DeallocateFixedColors(table, notePixels);
  Color_tag a{.pixel = 1, .gotten = true}, b{.pixel = 2}, c{.pixel = 3, .gotten = true};
  Color_tag* list[] = {nullptr, &a, &b, &c};
  WinRec_tag withoutTable;
  // A record without a method table is tolerated and still counted, which makes the fifth call in
  // the profile.
  wm_DeallocateFixedColors(&withoutTable, list, 4, nullptr);
  for (const bool withMemory : {true, false}) {
    a.gotten = c.gotten = true;
    if (!withMemory) session.failAllocation(1);
    // The first round clears the gotten marks, so the second finds nothing to free. Without memory
    // for a combined list, the colours go to the slot one at a time.
    for (int round = 0; round < 2; ++round) wm_DeallocateFixedColors(window, list, 4, nullptr);
    EXPECT_FALSE(a.gotten || b.gotten || c.gotten);
  }
  EXPECT_THAT(takeCalls(), ElementsAre(" 1 3", " 1", " 3"));
  EXPECT_EQ(takeCounts(), (Counts{{"wm_DeallocateFixedColors", 5}}));
}

TEST_F(Dispatch, ClipRegionsFallBackOnTheSystemAndRestoreTheCurrentWindow) {
  const Window bare;
  // Made current before the strict mock exists, so that this switch needs no expectation.
  set_current_Window(window);
  testing::StrictMock<test_support::MockSystem> system;
  const testing::InSequence inOrder;
  // Brackets a request between switching to the bare window and switching back; the sequence
  // enforces that order.
  const auto expectWhileCurrent = [&](auto expectRequest) {
    EXPECT_CALL(system, setCurrentWindow(static_cast<WinRec_tag*>(bare)));
    expectRequest();
    EXPECT_CALL(system, setCurrentWindow(static_cast<WinRec_tag*>(window)));
  };
  int region = 0;
  const zqrect rect{};
  expectWhileCurrent([&] { EXPECT_CALL(system, createClipRegion()).WillOnce(testing::Return(&region)); });
  expectWhileCurrent([&] { EXPECT_CALL(system, unionRectRegion(&rect, &region)); });
  // The throw checks that the former window is made current again on the error path too.
  expectWhileCurrent([&] { EXPECT_CALL(system, destroyClipRegion(&region)).WillOnce(testing::Throw(1)); });

  EXPECT_EQ(wm_CreateClipRegion(bare), &region);
  wm_UnionRectRegion(bare, &rect, &region);
  EXPECT_THROW(wm_DestroyClipRegion(bare, &region), int);
  EXPECT_EQ(get_current_Window(), window);
}

TEST_F(Dispatch, PostingQueuesARequestAndCarriesNothing) {
  // Each post queues one event, with or without a window, and neither a slot nor a profile row
  // sees it.
  wm_PostMessage(window, 1, this);
  wm_PostMessage(nullptr, 2, nullptr);
  EXPECT_EQ(session.processEvents(), 2U);
  EXPECT_THAT(takeCalls(), IsEmpty());
  EXPECT_EQ(takeReport(), "");
}

TEST(PostMessage, ReturnsQuietlyWithoutAMachine) { EXPECT_NO_THROW(wm_PostMessage(nullptr, 0, nullptr)); }

using Profile = Dispatch;

TEST_F(Profile, ReportsTheTimedMethodsInItsOwnOrder) {
  swm_HideWindow(table, [](WinRec_tag*) {
    // Spins on CPU time for 2.1 ms, so two calls must add up to at least 4 ms even though both end
    // by throwing.
    for (const double start = utCPUtime(); utCPUtime() < start + 0.0021;) {
    }
    throw 1;
  });
  for (int i = 0; i < 2; ++i) EXPECT_THROW(wm_HideWindow(window), int);
  for (int i = 0; i < 3; ++i) wm_SetWindowTitle(window, "");
  session.setFeature("WMProfileEnable", 0);
  // The profile is off by now, so this call gets no row.
  wm_FinishDrawing(window);

  const std::string report = takeReport();
  EXPECT_THAT(report, testing::MatchesRegex("       count     time  name\n={35}\n"
                                            " {10}3 .{8,9} wm_SetWindowTitle\n {10}2 .{8} wm_HideWindow\n"));
  // The time fills the eight characters before the name.
  EXPECT_GE(std::stod(report.substr(report.find(" wm_HideWindow") - 8)), 0.004);
  EXPECT_EQ(takeReport(), "");
}

TEST_F(Profile, CountsANestedCallOnceAndForgetsACallThatClearsIt) {
  swm_ChangeCursor(table, [](WinRec_tag* w, int depth) { depth > 0 ? wm_ChangeCursor(w, depth - 1) : void(); });
  // Depths 3, 2, 1 and 0 make four nested calls, of which only the outermost counts.
  wm_ChangeCursor(window, 3);
  EXPECT_EQ(takeCounts(), (Counts{{"wm_ChangeCursor", 1}}));

  // Clears the profile in the middle of a timed call, which then must not add itself on return.
  swm_KeydownFcn(table, [](WinRec_tag*, void* s) { static_cast<host::Session*>(s)->setFeature("WMProfileClear", 0); });
  wm_KeydownFcn(window, &session);
  EXPECT_EQ(takeReport(), "");
}

}  // namespace
