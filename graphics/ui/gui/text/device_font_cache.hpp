#pragma once

#include "gui/export.hpp"

class vxFont;
struct Set_tag;
struct WinRec_tag;

// A platform's fonts are wider or narrower than the PostScript metrics by which text is laid out. A device font is a
// copy of a font whose size makes up for that. Nothing here is locked: use it on the window's thread.

/// The device font for `font` in `window`. It belongs to the window's cache, and is valid until that is emptied.
/// Fonts share one when they agree in point size, weight, angle and, ignoring case, name. A window without a cache is
/// given one, which the host destroys like any other. When the back end throws, the font is not cached and the text
/// rotation is as it was.
GUI_API vxFont* uiGetDeviceFont(WinRec_tag* window, const vxFont* font);

/// Makes `window` draw with the device font for `font`.
GUI_API void uiSetWindowFont(WinRec_tag* window, const vxFont* font);

/// Destroys the fonts of `cache`. Null is ignored, here and below.
GUI_API void uiEmptyDeviceFontCache(Set_tag* cache) noexcept;

/// Destroys `cache` with its fonts. If it was the current one, there is then none.
GUI_API void uiDestroyDeviceFontCache(Set_tag* cache) noexcept;

/// Makes `cache` the current one, or none for null, and returns the previous. The library only keeps this for the host.
GUI_API Set_tag* uiSetDeviceFontCache(Set_tag* cache) noexcept;
