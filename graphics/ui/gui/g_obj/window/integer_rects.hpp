#pragma once

#include "gui/export.hpp"
#include "gui/geometry/base/legacy_records.hpp"

// Rectangles and points in pixels, with the vertical axis pointing down. No function reorders an inverted rectangle,
// and a result too large for its integer wraps.

GUI_API void guiSetRect(zqrect* rect, int left, int top, int right, int bottom) noexcept;
GUI_API void guiCopyRect(zqrect* target, const zqrect* source) noexcept;

GUI_API int guiRectX(const zqrect* rect) noexcept;
GUI_API int guiRectY(const zqrect* rect) noexcept;
GUI_API int guiRectWidth(const zqrect* rect) noexcept;
GUI_API int guiRectHeight(const zqrect* rect) noexcept;

GUI_API bool guiEqualRect(const zqrect* a, const zqrect* b) noexcept;
GUI_API bool guiAreRectsSameSize(const zqrect* a, const zqrect* b) noexcept;
/// True when the width or the height is zero. An inverted rectangle is not empty.
GUI_API bool guiIsEmptyRect(const zqrect* rect) noexcept;

GUI_API void guiInsetRect(zqrect* rect, int dh, int dv) noexcept;
GUI_API void guiOffsetRect(zqrect* rect, int dh, int dv) noexcept;

/// Turns the corners, cut to 16 bits, anticlockwise about the origin, and takes each edge from one of them: the top
/// from the top right, the left from the top left, and so on round. The result need not bound the corners.
GUI_API void guiRotateRect(zqrect* rect, int degrees) noexcept;

/// All four edges are inside.
GUI_API bool guiPointInRect(const zqpoint* point, const zqrect* rect) noexcept;
/// 1 or 0. The right and bottom edges are outside.
GUI_API int guiPtInRect(zqpoint point, const zqrect* rect) noexcept;

/// Whether the two meet, which those that touch side by side do and those that touch one above the other do not.
/// `out`, which may be null or one of the two, becomes their intersection, or zero.
GUI_API bool guiSectRect(const zqrect* a, const zqrect* b, zqrect* out) noexcept;
/// `out` may be one of the two.
GUI_API void guiUnionRect(const zqrect* a, const zqrect* b, zqrect* out) noexcept;

/// True within 6 pixels, counted along the axes. False when either is null.
GUI_API bool close_enough(const zqpoint* a, const zqpoint* b) noexcept;

/// Snaps to multiples of 5, toward zero, except that a positive coordinate 1 short of a multiple goes up to it.
GUI_API void grid(zqpoint* point) noexcept;
