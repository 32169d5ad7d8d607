#pragma once

#include "gui/export.hpp"
#include "gui/g_obj/window/method_table.hpp"
#include "gui/g_obj/window/window_record.hpp"

// The dispatchers, through which the host works a window. Each calls the slot of its name in the window's table, on the
// caller's thread, and lets its exceptions through. The window and its table must exist. An empty slot acts as its
// default, unless something else is said here. A null text is passed on as an empty one.

/// The dispatchers that do no more than that, such as `wm_HideWindow(window)`. window_slots.hpp lists them.
#define GUI_DISPATCHER(slot, setter, ifNull, Result, parameters, dispatcher, arguments) \
  GUI_API Result dispatcher GUI_WINDOW_PARAMETERS parameters;
GUI_WINDOW_SLOTS(GUI_DISPATCHER, GUI_WINDOW_SKIP, GUI_WINDOW_SKIP)
#undef GUI_DISPATCHER

GUI_API void wm_SetWindowTitle(WinRec_tag* window, const char* title);

/// Does nothing while the record has no `winSysData`.
GUI_API void wm_ShowWindow(WinRec_tag* window);

/// Ends all exposing, calls the slot, and then clears the record's `winSysData`.
GUI_API void wm_DestroyWindow(WinRec_tag* window);

/// True when the slot is empty or answers true, and the table's `windowValid` is set.
GUI_API bool wm_IsWindowValid(WinRec_tag* window);
GUI_API bool wm_GetWindowValid(const WinRec_tag* window) noexcept;

/// These three zero `out` before they call the slot.
GUI_API void wm_GetWindowRect(WinRec_tag* window, zqrect* out);
GUI_API void wm_GetDrawableRect(WinRec_tag* window, zqrect* out);
GUI_API void wm_GetVisibleRect(WinRec_tag* window, zqrect* out);

/// Makes the table's position mode `Placed`.
GUI_API void wm_SetWindowRect(WinRec_tag* window, const zqrect* rect);
/// With an empty slot, the table's position mode.
GUI_API PositionMode wm_GetPositionMode(WinRec_tag* window);

/// Does nothing while resizes are skipped.
GUI_API void wm_ResizeFcn(WinRec_tag* window);
/// Returns whether they were skipped before.
GUI_API bool wm_SkipResize(WinRec_tag* window, bool skip) noexcept;

/// Leaves an expose pending.
GUI_API void wm_InvalRect(WinRec_tag* window, const zqrect* rect);
/// Asks for an expose and leaves it pending, unless one is pending already or the window is printing.
GUI_API void wm_CauseExpose(WinRec_tag* window);
/// Whether to expose: never once the window is being destroyed, and otherwise always if the slot is empty.
/// An expose is made pending before the slot is asked.
GUI_API bool wm_PreExposeFcn(WinRec_tag* window);
/// Exposes if `wm_PreExposeFcn` agrees. After the slot no expose is pending, even if it throws.
GUI_API void wm_ExposeFcn(WinRec_tag* window);
/// The same, but it asks only if `withPreExpose` is set. A window that is being destroyed is never exposed.
GUI_API void wm_ExposeFcn_Pre_Optional(WinRec_tag* window, bool withPreExpose);
GUI_API bool wm_IsExposePending(const WinRec_tag* window) noexcept;
GUI_API void wm_SetExposePending(WinRec_tag* window, bool pending) noexcept;

/// The end of printing invalidates the whole window.
GUI_API void wm_SetPrintingFlag(WinRec_tag* window, bool printing);
GUI_API bool wm_GetPrintingFlag(const WinRec_tag* window) noexcept;

/// The table has the point by the time that the slot is called.
GUI_API void wm_MoveTo(WinRec_tag* window, short x, short y);

/// Does nothing when neither the mode nor the colour changes. Entering `FixedColor` sets the foreground colour too.
/// The table keeps a copy of `color`, which may be null.
GUI_API void wm_SetDrawMode(WinRec_tag* window, GOEraseMode mode, Color_tag* color);
GUI_API GOEraseMode wm_GetDrawMode(const WinRec_tag* window) noexcept;
/// It stays the table's.
GUI_API Color_tag* wm_GetDrawModeColor(const WinRec_tag* window) noexcept;

/// The table keeps the pointer, not a copy. The slot hears of it unless it is null or the mode is `FixedColor`.
GUI_API void wm_SetFGColorPtr(WinRec_tag* window, Color_tag* color);

/// Afterwards the colour table is marked as installed, and the window's table points to it.
GUI_API void wm_InstallWindowColormap(WinRec_tag* window, Colortable_tag* table);
/// A change rebuilds the combined colours and installs them in the window.
GUI_API void set_ColortablePtr_UseDithermap(WinRec_tag* window, Colortable_tag* table, bool use);

/// Gives the slot those of `colors` that are not gotten, if there are any. None may be null.
GUI_API void wm_AllocateFixedColors(WinRec_tag* window, Color_tag** colors, int count, Colortable_tag* table);
/// Gives the slot those of `colors` that are gotten, if there are any, and then clears their flags. When memory is
/// exhausted it gives them one at a time, clearing each flag after its call. Null colours, and a window without a
/// table, are ignored.
GUI_API void wm_DeallocateFixedColors(WinRec_tag* window, Color_tag** colors, int count, Colortable_tag* table);

/// The table has the new values by the time that the slot is called.
GUI_API void wm_SetTextAlignment(WinRec_tag* window, TextHorzAlign horizontal, TextVertAlign vertical);
GUI_API void wm_SetTextRotation(WinRec_tag* window, int degrees);
GUI_API TextHorzAlign wm_GetTextHorizontalAlignment(const WinRec_tag* window) noexcept;
GUI_API TextVertAlign wm_GetTextVerticalAlignment(const WinRec_tag* window) noexcept;
GUI_API int wm_GetTextRotation(const WinRec_tag* window) noexcept;

/// The slot is not called for an empty text.
GUI_API void wm_DrawString(WinRec_tag* window, const char* text);
GUI_API int wm_StringWidth(WinRec_tag* window, const char* text);
GUI_API void wm_GetTextExtent(WinRec_tag* window, const char* text, zqrect* out);
/// With an empty slot it makes `font` the window's font and measures at the window's own resolution.
GUI_API void wm_GetDeviceFontExtent(WinRec_tag* window, vxFont* font, const char* text, double dotsPerInch,
                                    zqrect* out);
/// With an empty slot, the string height plus the descent.
GUI_API int wm_LineSpacing(WinRec_tag* window);
/// With an empty slot, 1.
GUI_API double wm_PixelsPerPoint(WinRec_tag* window);
/// Always 1.
GUI_API double ws_GetScreenPixelsPerPoint() noexcept;

/// The table does not own the cache, and does not release the one that it had.
GUI_API void wm_SetFontCache(WinRec_tag* window, Set_tag* cache) noexcept;
GUI_API Set_tag* wm_GetFontCache(const WinRec_tag* window) noexcept;

GUI_API void wm_SetCurrentEdit(WinRec_tag* window, ZQObject* object) noexcept;
GUI_API ZQObject* wm_GetCurrentEdit(const WinRec_tag* window) noexcept;

/// With an empty slot these three ask the system-methods proxy, and `window` is the current window while they do.
GUI_API void* wm_CreateClipRegion(WinRec_tag* window);
GUI_API void wm_DestroyClipRegion(WinRec_tag* window, void* region);
GUI_API void wm_UnionRectRegion(WinRec_tag* window, const zqrect* rect, void* region);

/// Queues an empty request for the current virtual machine and returns at once, whether or not there is one to take it.
/// It carries none of its arguments and calls no slot, which callers may rely on.
GUI_API void wm_PostMessage(WinRec_tag* window, int message, void* data);
