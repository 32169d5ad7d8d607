/*
 * Pins the default values that back ends read, in one table of name, actual value and expected
 * value. The actual values come from a window proxy, a system proxy, a bare graphics context and a
 * new method table, and one loop compares them at the end. The calls run while the table is being
 * built, so a crash in one of them stops the test before any row is compared. A deliberate change
 * of a default needs its row changed too.
 */
#include <cstdint>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "gui/g_obj/window/Cookie.hpp"
#include "gui/g_obj/window/GraphicsContext.hpp"
#include "gui/g_obj/window/WindowProxyRegistry.hpp"
#include "gui/g_obj/window/event_state.hpp"
#include "gui/g_obj/window/method_table.hpp"
#include "tests/support/window_doubles.hpp"

namespace gui_objects {
namespace {

// Makes a context whose one override does nothing, so the values read from it are those that
// GraphicsContext itself supplies.
struct Context : GraphicsContext {
  void backEndOperation() override {}
};

// Scoped enums do not convert to integers by themselves, and the rows hold plain numbers, so a
// renumbered enumerator shows up as a changed value.
template <class Enum>
std::int64_t numberOf(Enum value) {
  return static_cast<std::int64_t>(value);
}

/// The sides of a rectangle, none of them 0, once `set` has been given it.
template <class Set>
std::string sidesAfter(Set set) {
  // The sides start out nonzero so that a result of "0 0 0 0" proves that the callee wrote all
  // four; one that left the rectangle alone could not pass.
  zqrect rect{1, 2, 3, 4};
  set(&rect);
  // The sides are named one by one, so the text does not depend on the order in which the struct
  // declares them.
  return std::to_string(rect.top) + " " + std::to_string(rect.left) + " " + std::to_string(rect.bottom) + " " +
         std::to_string(rect.right);
}

// Back ends and the host's other libraries read these without asking, so a changed one breaks them quietly.
TEST(WindowLayer, GivesBackEndsTheValuesTheyRelyOn) {
  using Value = std::variant<bool, std::int64_t, double, std::string>;
  // Variants are equal only if they hold the same alternative as well as the same value. A
  // std::int64_t 72 would therefore not match the expected 72.0, and the type that a method
  // returns is checked along with its number.
  struct Row {
    const char* name;
    Value actual;
    Value expected;
  };

  // Both lookups are dereferenced at once, so they have to find a proxy even for window class -1.
  const WindowProxy& proxy = *WindowProxyRegistry::FindProxy(zqWindowClass{-1});
  const SystemMethodsProxy& system = *WindowProxyRegistry::FindSystemMethodsProxy();
  const zqrect rect{1, 2, 3, 4};
  Context context;
  // The table is borrowed from this window, which must stay alive until the rows have been built.
  const test_support::Window window;
  const winMethods_tag& table = *window.table();

  // Pointers are reduced to a comparison with nullptr, since the variant has no pointer
  // alternative. Integers are wrapped in std::int64_t{} and texts in std::string, which settles
  // the alternative and makes the compiler reject a narrowing integer conversion. Most defaults
  // are null, zero or false; the ones to watch are those that are not, such as isResizable,
  // windowValid, the line width of 1.0 and the auxCount of 13.
  const Row rows[] = {
      {"WinRecToObjectPtr", proxy.WinRecToObjectPtr(nullptr) == nullptr, true},
      {"HandleToWinRec", proxy.HandleToWinRec(1) == nullptr, true},
      {"WinRecToHandle", proxy.WinRecToHandle(nullptr), -1.0},
      {"recreateWindow", proxy.recreateWindow(nullptr) == nullptr, true},
      {"getRootWindow", proxy.getRootWindow() == nullptr, true},
      {"isVisible", proxy.isVisible(nullptr), false},
      {"isResizable", proxy.isResizable(nullptr), true},
      {"isBackingStore", proxy.isBackingStore(nullptr), false},
      {"getColorTablePtr", proxy.getColorTablePtr(nullptr) == nullptr, true},
      {"getWindowStyle", std::int64_t{proxy.getWindowStyle(nullptr)}, std::int64_t{0}},
      {"getCursor", std::int64_t{proxy.getCursor(nullptr)}, std::int64_t{0}},
      {"hasToolbar", proxy.hasToolbar(nullptr), false},
      {"okToWaitForKeyOrButtonPress", proxy.okToWaitForKeyOrButtonPress(nullptr), false},
      {"okToKeepWaitingForKeyOrButtonPress", proxy.okToKeepWaitingForKeyOrButtonPress(nullptr), false},

      {"createClipRegion", system.createClipRegion() == nullptr, true},
      {"rectEnclosingRegion", sidesAfter([&](zqrect* out) { system.rectEnclosingRegion(out, nullptr); }),
       std::string("0 0 0 0")},
      {"rectInRegion", system.rectInRegion(nullptr, &rect, nullptr), false},
      {"getScreenRect", sidesAfter([&](zqrect* out) { system.getScreenRect(out); }), std::string("0 0 0 0")},
      {"getDefaultScreenPixelsPerInch", system.getDefaultScreenPixelsPerInch(), 72.0},
      {"createColortablePtrWsd", system.createColortablePtrWsd() == nullptr, true},

      {"needsControlTemplateRegion", context.needsControlTemplateRegion(), false},
      {"render engine", context.getRenderEngine() == nullptr, true},
      {"current point v", std::int64_t{context.getCurrentPoint().v}, std::int64_t{0}},
      {"current point h", std::int64_t{context.getCurrentPoint().h}, std::int64_t{0}},
      {"line width", context.getLineWidth(), 1.0},
      {"line type", numberOf(context.getLineType()), std::int64_t{0}},

      {"positionMode", numberOf(table.positionMode), std::int64_t{0}},
      {"exposePending", table.exposePending, false},
      {"currentPoint[0]", std::int64_t{table.currentPoint[0]}, std::int64_t{0}},
      {"currentPoint[1]", std::int64_t{table.currentPoint[1]}, std::int64_t{0}},
      {"auxFlag", table.auxFlag, false},
      {"drawMode", numberOf(table.drawMode), std::int64_t{0}},
      {"drawModeColor", table.drawModeColor == nullptr, true},
      {"textHorzAlign", numberOf(table.textHorzAlign), std::int64_t{0}},
      {"textVertAlign", numberOf(table.textVertAlign), std::int64_t{0}},
      {"textRotation", std::int64_t{table.textRotation}, std::int64_t{0}},
      {"auxInteger", std::int64_t{table.auxInteger}, std::int64_t{0}},
      {"auxReal", table.auxReal, 1.0},
      {"auxCount", std::int64_t{table.auxCount}, std::int64_t{13}},
      {"fgColorState", numberOf(table.fgColorState.kind), std::int64_t{0}},
      {"fgColorState color", table.fgColorState.color == nullptr, true},
      {"fgColorState words", table.fgColorState.backEndWords[0] == 0 && table.fgColorState.backEndWords[1] == 0, true},
      {"bgColorState", numberOf(table.bgColorState.kind), std::int64_t{0}},
      {"bgColorState color", table.bgColorState.color == nullptr, true},
      {"bgColorState words", table.bgColorState.backEndWords[0] == 0 && table.bgColorState.backEndWords[1] == 0, true},
      {"installedColortable", table.installedColortable == nullptr, true},
      {"skipResize", table.skipResize, false},
      {"windowValid", table.windowValid, true},
      {"destroying", table.destroying, false},
      {"currentEdit", table.currentEdit == nullptr, true},
      {"printing", table.printing, false},
      {"fontCache", table.fontCache == nullptr, true},

      {"cookie overflow", std::string(CookieFactoryOverflow().what()), std::string("cookie counter overflowed")},
      {"0x8101", std::string(UIJ_GetEventName(0x8101)), std::string("UIJ_BUTTONDOWN")},
      {"0x8102", std::string(UIJ_GetEventName(0x8102)), std::string("UIJ_BUTTONUP")},
      {"0x8103", std::string(UIJ_GetEventName(0x8103)), std::string("UIJ_KEYDOWN")},
      {"0x8104", std::string(UIJ_GetEventName(0x8104)), std::string("UIJ_KEYUP")},
      {"0x8105", std::string(UIJ_GetEventName(0x8105)), std::string("UIJ_BUTTONDRAG")},
      {"0x8106", std::string(UIJ_GetEventName(0x8106)), std::string("UIJ_BUTTONMOTION")},
  };
  // EXPECT rather than ASSERT lets one run report each changed default, and the name tells which
  // row it was.
  for (const Row& row : rows) EXPECT_EQ(row.actual, row.expected) << row.name;
}

}  // namespace
}  // namespace gui_objects
