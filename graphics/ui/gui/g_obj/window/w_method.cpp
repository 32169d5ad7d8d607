#include "gui/g_obj/window/w_method.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <utility>

#include "gui/g_obj/window/WindowProxyRegistry.hpp"
#include "gui/g_obj/window/color_record.hpp"
#include "gui/g_obj/window/color_table.hpp"
#include "gui/g_obj/window/combined_colormap.hpp"
#include "gui/g_obj/window/method_profile.hpp"
#include "gui/geometry/base/run_then.hpp"
#include "host/utility/memory.hpp"

using gui_objects::SystemMethodsProxy;
using gui_objects::WMProfileRow;
using gui_objects::WMProfileScope;

namespace {

using Table = winMethods_tag;

/// Calls a slot. An empty one answers as its default would.
template <auto Slot, class... Arguments>
auto call(WinRec_tag* window, Arguments... arguments) {
  const auto method = window->winMethods->*Slot;
  using Result = decltype(method(window, arguments...));
  return method ? method(window, arguments...) : Result();
}

template <auto Slot>
void getRect(WMProfileRow row, WinRec_tag* window, zqrect* out) {
  const WMProfileScope timing(row);
  *out = {};
  call<Slot>(window, out);
}

/// Gives `action` the system-methods proxy while `window` is the current window.
template <class Action>
void askSystem(WinRec_tag* window, Action action) {
  gui_objects::runThen(
      [&] {
        set_current_Window(window);
        action(*gui_objects::WindowProxyRegistry::FindSystemMethodsProxy());
      },
      [previous = get_current_Window()] { set_current_Window(previous); });
}

const char* orEmpty(const char* text) { return text ? text : ""; }

std::span<Color_tag*> listOf(Color_tag** colors, int count) {
  return {colors, static_cast<std::size_t>(std::max(count, 0))};
}

/// Copies the chosen colours to `room`, and returns the part of it that they fill.
std::span<Color_tag*> gather(std::span<Color_tag*> colors, bool (*isChosen)(const Color_tag*), Color_tag** room) {
  return {room, std::ranges::copy_if(colors, room, isChosen).out};
}

template <auto Slot>
void passColors(WinRec_tag* window, std::span<Color_tag*> colors, Colortable_tag* table) {
  if (!colors.empty()) call<Slot>(window, colors.data(), static_cast<int>(colors.size()), table);
}

bool needsAllocating(const Color_tag* color) { return !color->gotten; }
bool needsDeallocating(const Color_tag* color) { return color && color->gotten; }

}  // namespace

#define GUI_ARGUMENTS(...) (window __VA_OPT__(, ) __VA_ARGS__)
#define GUI_DISPATCHER(slot, setter, ifNull, Result, parameters, dispatcher, arguments) \
  Result dispatcher GUI_WINDOW_PARAMETERS parameters {                                  \
    const WMProfileScope timing(#dispatcher);                                           \
    return call<&Table::slot> GUI_ARGUMENTS arguments;                                  \
  }
GUI_WINDOW_SLOTS(GUI_DISPATCHER, GUI_WINDOW_SKIP, GUI_WINDOW_SKIP)
#undef GUI_DISPATCHER
#undef GUI_ARGUMENTS

void wm_SetWindowTitle(WinRec_tag* window, const char* title) {
  const WMProfileScope timing("wm_SetWindowTitle");
  call<&Table::SetWindowTitle>(window, orEmpty(title));
}

void wm_ShowWindow(WinRec_tag* window) {
  const WMProfileScope timing("wm_ShowWindow");
  if (window->winSysData) call<&Table::ShowWindow>(window);
}

void wm_DestroyWindow(WinRec_tag* window) {
  const WMProfileScope timing("wm_DestroyWindow");
  window->winMethods->destroying = true;
  call<&Table::DestroyWindow>(window);
  window->winSysData = nullptr;
}

bool wm_IsWindowValid(WinRec_tag* window) {
  const WMProfileScope timing("wm_IsWindowValid");
  const auto method = window->winMethods->IsWindowValid;
  return (!method || method(window)) && window->winMethods->windowValid;
}

bool wm_GetWindowValid(const WinRec_tag* window) noexcept {
  const WMProfileScope timing("wm_GetWindowValid");
  return window->winMethods->windowValid;
}

void wm_GetWindowRect(WinRec_tag* window, zqrect* out) {
  getRect<&Table::GetWindowRect>("wm_GetWindowRect", window, out);
}

void wm_GetDrawableRect(WinRec_tag* window, zqrect* out) {
  getRect<&Table::GetDrawableRect>("wm_GetDrawableRect", window, out);
}

void wm_GetVisibleRect(WinRec_tag* window, zqrect* out) {
  getRect<&Table::GetVisibleRect>("wm_GetVisibleRect", window, out);
}

void wm_SetWindowRect(WinRec_tag* window, const zqrect* rect) {
  const WMProfileScope timing("wm_SetWindowRect");
  window->winMethods->positionMode = PositionMode::Placed;
  call<&Table::SetWindowRect>(window, rect);
}

PositionMode wm_GetPositionMode(WinRec_tag* window) {
  const WMProfileScope timing("wm_GetPositionMode");
  const auto method = window->winMethods->GetPositionMode;
  return method ? method(window) : window->winMethods->positionMode;
}

void wm_ResizeFcn(WinRec_tag* window) {
  const WMProfileScope timing("wm_ResizeFcn");
  if (!window->winMethods->skipResize) call<&Table::ResizeFcn>(window);
}

bool wm_SkipResize(WinRec_tag* window, bool skip) noexcept {
  return std::exchange(window->winMethods->skipResize, skip);
}

void wm_InvalRect(WinRec_tag* window, const zqrect* rect) {
  const WMProfileScope timing("wm_InvalRect");
  call<&Table::InvalRect>(window, rect);
  wm_SetExposePending(window, true);
}

void wm_CauseExpose(WinRec_tag* window) {
  const WMProfileScope timing("wm_CauseExpose");
  if (wm_IsExposePending(window) || wm_GetPrintingFlag(window)) return;
  call<&Table::CauseExpose>(window);
  wm_SetExposePending(window, true);
}

bool wm_PreExposeFcn(WinRec_tag* window) {
  const WMProfileScope timing("wm_PreExposeFcn");
  if (window->winMethods->destroying) return false;
  if (!window->winMethods->PreExposeFcn) return true;
  wm_SetExposePending(window, true);
  return call<&Table::PreExposeFcn>(window);
}

void wm_ExposeFcn(WinRec_tag* window) { wm_ExposeFcn_Pre_Optional(window, true); }

void wm_ExposeFcn_Pre_Optional(WinRec_tag* window, bool withPreExpose) {
  const WMProfileScope timing("wm_ExposeFcn");
  if (window->winMethods->destroying || (withPreExpose && !wm_PreExposeFcn(window))) return;
  gui_objects::runThen([=] { call<&Table::ExposeFcn>(window); }, [=] { wm_SetExposePending(window, false); });
}

bool wm_IsExposePending(const WinRec_tag* window) noexcept {
  const WMProfileScope timing("wm_IsExposePending");
  return window->winMethods->exposePending;
}

void wm_SetExposePending(WinRec_tag* window, bool pending) noexcept {
  const WMProfileScope timing("wm_SetExposePending");
  window->winMethods->exposePending = pending;
}

void wm_SetPrintingFlag(WinRec_tag* window, bool printing) {
  const WMProfileScope timing("wm_SetPrintingFlag");
  window->winMethods->printing = printing;
  if (printing) return;
  zqrect whole;
  wm_GetWindowRect(window, &whole);
  wm_InvalRect(window, &whole);
  wm_CauseExpose(window);
}

bool wm_GetPrintingFlag(const WinRec_tag* window) noexcept {
  const WMProfileScope timing("wm_GetPrintingFlag");
  return window->winMethods->printing;
}

void wm_MoveTo(WinRec_tag* window, short x, short y) {
  const WMProfileScope timing("wm_MoveTo");
  window->winMethods->currentPoint[0] = x;
  window->winMethods->currentPoint[1] = y;
  call<&Table::MoveTo>(window, x, y);
}

void wm_SetDrawMode(WinRec_tag* window, GOEraseMode mode, Color_tag* color) {
  const WMProfileScope timing("wm_SetDrawmode");
  Table& table = *window->winMethods;
  if (mode == table.drawMode && suIsSameColor(color, table.drawModeColor)) return;

  const bool replacesColor = color != table.drawModeColor;
  // Made first, so that a lack of memory cannot leave the back end in a mode that the table does not know of.
  host::UtPtr<Color_tag> copy(replacesColor && color ? create_ColorPtr() : nullptr);
  call<&Table::SetDrawMode>(window, mode);
  if (mode == GOEraseMode::FixedColor) wm_SetFGColorPtr(window, color);
  if (copy) duplicate_ColorPtr(color, copy.get());  // Only now, since the back end may have assigned its pixel.
  if (replacesColor) destroy_ColorPtr(std::exchange(table.drawModeColor, copy.release()));
  table.drawMode = mode;
}

GOEraseMode wm_GetDrawMode(const WinRec_tag* window) noexcept {
  const WMProfileScope timing("wm_GetDrawMode");
  return window->winMethods->drawMode;
}

Color_tag* wm_GetDrawModeColor(const WinRec_tag* window) noexcept { return window->winMethods->drawModeColor; }

void wm_SetFGColorPtr(WinRec_tag* window, Color_tag* color) {
  const WMProfileScope timing("wm_SetFGColorptr");
  if (color && window->winMethods->drawMode != GOEraseMode::FixedColor) call<&Table::SetFGColorPtr>(window, color);
  WindowColorState& state = window->winMethods->fgColorState;
  state.kind = color ? WindowColorState::Kind::Record : WindowColorState::Kind::None;
  state.color = color;
}

void wm_InstallWindowColormap(WinRec_tag* window, Colortable_tag* table) {
  const WMProfileScope timing("wm_InstallWindowColormap");
  call<&Table::InstallWindowColormap>(window, table);
  table->dithermapInstalled = table->UseDithermap;
  table->colormapInstalled = true;
  window->winMethods->installedColortable = table;
}

void set_ColortablePtr_UseDithermap(WinRec_tag* window, Colortable_tag* table, bool use) {
  if (use == table->UseDithermap) return;
  gui_objects::switchDithermap(*table, use);
  wm_InstallWindowColormap(window, table);
}

void wm_AllocateFixedColors(WinRec_tag* window, Color_tag** colors, int count, Colortable_tag* table) {
  const WMProfileScope timing("wm_AllocateFixedColors");
  const auto all = listOf(colors, count);
  std::array<Color_tag*, 20> stackRoom;
  const auto heapRoom = all.size() > stackRoom.size() ? host::allocateArray<Color_tag*>(all.size()) : nullptr;
  const auto chosen = gather(all, needsAllocating, heapRoom ? heapRoom.get() : stackRoom.data());
  passColors<&Table::AllocateFixedColors>(window, chosen, table);
}

void wm_DeallocateFixedColors(WinRec_tag* window, Color_tag** colors, int count, Colortable_tag* table) {
  const WMProfileScope timing("wm_DeallocateFixedColors");
  if (!window->winMethods) return;
  const auto all = listOf(colors, count);
  if (const host::UtPtr<Color_tag*[]> room{static_cast<Color_tag**>(utMalloc(all.size_bytes()))}) {
    const auto chosen = gather(all, needsDeallocating, room.get());
    passColors<&Table::DeallocateFixedColors>(window, chosen, table);
    for (Color_tag* color : chosen) color->gotten = false;
    return;
  }
  // One at a time, each marked as it goes: one left gotten would be given back twice, and never destroyed.
  for (Color_tag* color : all) {
    if (!needsDeallocating(color)) continue;
    passColors<&Table::DeallocateFixedColors>(window, {&color, 1}, table);
    color->gotten = false;
  }
}

void wm_SetTextAlignment(WinRec_tag* window, TextHorzAlign horizontal, TextVertAlign vertical) {
  const WMProfileScope timing("wm_SetTextAlignment");
  window->winMethods->textHorzAlign = horizontal;
  window->winMethods->textVertAlign = vertical;
  call<&Table::SetTextAlignment>(window, horizontal, vertical);
}

void wm_SetTextRotation(WinRec_tag* window, int degrees) {
  const WMProfileScope timing("wm_SetTextRotation");
  window->winMethods->textRotation = degrees;
  call<&Table::SetTextRotation>(window, degrees);
}

TextHorzAlign wm_GetTextHorizontalAlignment(const WinRec_tag* window) noexcept {
  return window->winMethods->textHorzAlign;
}

TextVertAlign wm_GetTextVerticalAlignment(const WinRec_tag* window) noexcept {
  return window->winMethods->textVertAlign;
}

int wm_GetTextRotation(const WinRec_tag* window) noexcept { return window->winMethods->textRotation; }

void wm_DrawString(WinRec_tag* window, const char* text) {
  const WMProfileScope timing("wm_DrawString");
  if (text && *text) call<&Table::DrawString>(window, text);
}

int wm_StringWidth(WinRec_tag* window, const char* text) {
  const WMProfileScope timing("wm_StringWidth");
  return call<&Table::StringWidth>(window, orEmpty(text));
}

void wm_GetTextExtent(WinRec_tag* window, const char* text, zqrect* out) {
  const WMProfileScope timing("wm_GetTextExtent");
  call<&Table::GetTextExtent>(window, orEmpty(text), out);
}

void wm_GetDeviceFontExtent(WinRec_tag* window, vxFont* font, const char* text, double dotsPerInch, zqrect* out) {
  const WMProfileScope timing("wm_GetDeviceFontExtent");
  if (const auto method = window->winMethods->GetDeviceFontExtent) {
    return method(window, font, orEmpty(text), dotsPerInch, out);
  }
  wm_SetUnadjWindowFont(window, font);
  wm_GetTextExtent(window, text, out);
}

int wm_LineSpacing(WinRec_tag* window) {
  const WMProfileScope timing("wm_LineSpacing");
  if (const auto method = window->winMethods->LineSpacing) return method(window);
  const int height = wm_StringHeight(window);
  return height + wm_StringDescent(window);
}

double wm_PixelsPerPoint(WinRec_tag* window) {
  const WMProfileScope timing("wm_PixelsPerPoint");
  const auto method = window->winMethods->PixelsPerPoint;
  return method ? method(window) : 1;
}

double ws_GetScreenPixelsPerPoint() noexcept { return 1; }

void wm_SetFontCache(WinRec_tag* window, Set_tag* cache) noexcept {
  const WMProfileScope timing("wm_SetFontCache");
  window->winMethods->fontCache = cache;
}

Set_tag* wm_GetFontCache(const WinRec_tag* window) noexcept {
  const WMProfileScope timing("wm_GetFontCache");
  return window->winMethods->fontCache;
}

void wm_SetCurrentEdit(WinRec_tag* window, ZQObject* object) noexcept {
  const WMProfileScope timing("wm_SetCurrentEdit");
  window->winMethods->currentEdit = object;
}

ZQObject* wm_GetCurrentEdit(const WinRec_tag* window) noexcept {
  const WMProfileScope timing("wm_GetCurrentEdit");
  return window->winMethods->currentEdit;
}

void* wm_CreateClipRegion(WinRec_tag* window) {
  const WMProfileScope timing("wm_CreateClipRegion");
  if (const auto method = window->winMethods->CreateClipRegion) return method(window);
  void* region = nullptr;
  askSystem(window, [&](const SystemMethodsProxy& system) { region = system.createClipRegion(); });
  return region;
}

void wm_DestroyClipRegion(WinRec_tag* window, void* region) {
  const WMProfileScope timing("wm_DestroyClipRegion");
  if (const auto method = window->winMethods->DestroyClipRegion) return method(window, region);
  askSystem(window, [=](const SystemMethodsProxy& system) { system.destroyClipRegion(region); });
}

void wm_UnionRectRegion(WinRec_tag* window, const zqrect* rect, void* region) {
  const WMProfileScope timing("wm_UnionRectRegion");
  if (const auto method = window->winMethods->UnionRectRegion) return method(window, rect, region);
  askSystem(window, [=](const SystemMethodsProxy& system) { system.unionRectRegion(rect, region); });
}
