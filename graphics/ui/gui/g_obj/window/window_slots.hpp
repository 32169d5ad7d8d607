#pragma once

/// The members of a window's method table, in the order that back ends depend on. This one list gives the record, the
/// setters, the defaults and the plain dispatchers. Its rows are:
///
///     PLAIN(slot, setter, ifNull, Result, (parameters), dispatcher, (arguments))
///     RULED(slot, setter, ifNull, Result, (parameters))
///     FIELD(declaration)
///
/// A slot and its dispatcher take the window before `parameters`. `ifNull` is what the setter makes of the slot when it
/// is given no function. A PLAIN dispatcher only times the call and passes it on; that of a RULED slot has rules of its
/// own, which w_method.hpp tells.
// clang-format off
#define GUI_WINDOW_SLOTS(PLAIN, RULED, FIELD)                                                                          \
  RULED(SetWindowTitle, swm_SetWindowTitle, Default, void, (const char* title))                                        \
  PLAIN(SetWindowDockable, swm_SetWindowDockable, Default, void, (bool dockable), wm_SetWindowDockable, (dockable))    \
  PLAIN(SetFigureCloseRequestEnabled, swm_SetFigureCloseRequestEnabled, Default, void, (bool enabled),                 \
        wm_SetFigureCloseRequestEnabled, (enabled))                                                                    \
  PLAIN(GetDriverType, swm_GetDriverType, Empty, int, (), wm_GetDriverType, ())                                        \
  PLAIN(CloseWindow, swm_CloseWindow, Default, bool, (), wm_CloseWindow, ())                                           \
  RULED(GetWindowRect, swm_GetWindowRect, Default, void, (zqrect* out))                                                \
  RULED(GetDrawableRect, swm_GetDrawableRect, Default, void, (zqrect* out))                                            \
  RULED(GetVisibleRect, swm_GetVisibleRect, Default, void, (zqrect* out))                                              \
  RULED(SetWindowRect, swm_SetWindowRect, Default, void, (const zqrect* rect))                                         \
  RULED(GetPositionMode, swm_GetPositionMode, Default, PositionMode, ())                                               \
  FIELD(PositionMode positionMode = PositionMode::Placed)                                                              \
  PLAIN(HideWindow, swm_HideWindow, Default, void, (), wm_HideWindow, ())                                              \
  RULED(ShowWindow, swm_ShowWindow, Default, void, ())                                                                 \
  RULED(InvalRect, swm_InvalRect, Default, void, (const zqrect* rect))                                                 \
  PLAIN(SetFigureBackgroundColor, swm_SetFigureBackgroundColor, Default, void, (Color_tag* color),                     \
        wm_SetFigureBackgroundColor, (color))                                                                          \
  PLAIN(WindowStateChangeFcn, swm_WindowStateChangeFcn, Default, void, (int first, int second, bool flag),             \
        wm_WindowStateChangeFcn, (first, second, flag))                                                                \
  FIELD(bool exposePending = false) /* An expose has been asked for and not yet done. */                               \
  RULED(CauseExpose, swm_CauseExpose, Default, void, ())                                                               \
  PLAIN(GetChildWindow, swm_GetChildWindow, Empty, void*, (), wm_GetChildWindow, ())                                   \
  PLAIN(RecreateChildWindow, swm_RecreateChildWindow, Empty, void, (const void* data), wm_RecreateChildWindow, (data)) \
  FIELD(std::int16_t currentPoint[2] = {}) /* In the order given to wm_MoveTo. */                                      \
  RULED(MoveTo, swm_MoveTo, Default, void, (short x, short y))                                                         \
  PLAIN(InstallColortable, swm_InstallColortable, Default, void, (Colortable_tag* table),                              \
        wm_InstallColortable, (table))                                                                                 \
  RULED(InstallWindowColormap, swm_InstallWindowColormap, Default, void, (Colortable_tag* table))                      \
  FIELD(bool auxFlag = false) /* The aux fields are the back end's to use. */                                          \
  RULED(AllocateFixedColors, swm_AllocateFixedColors, Default, void,                                                   \
        (Color_tag** colors, int count, Colortable_tag* table))                                                        \
  RULED(DeallocateFixedColors, swm_DeallocateFixedColors, Default, void,                                               \
        (Color_tag** colors, int count, Colortable_tag* table))                                                        \
  PLAIN(SetFGColor, swm_SetFGColor, Default, void, (std::int32_t color), wm_SetFGColor, (color))                       \
  PLAIN(SetBGColor, swm_SetBGColor, Default, void, (std::int32_t color), wm_SetBGColor, (color))                       \
  RULED(SetFGColorPtr, swm_SetFGColorPtr, Default, void, (Color_tag* color))                                           \
  RULED(SetDrawMode, swm_SetDrawMode, Default, void, (GOEraseMode mode))                                               \
  FIELD(GOEraseMode drawMode = GOEraseMode::Normal)                                                                    \
  FIELD(Color_tag* drawModeColor = nullptr) /* The one pointer that the table owns. */                                 \
  PLAIN(ChangeCursor, swm_ChangeCursor, Default, void, (int cursor), wm_ChangeCursor, (cursor))                        \
  PLAIN(CreateCustomCursor, swm_CreateCustomCursor, Default, void,                                                     \
        (double* shape, int rows, int columns, int hotX, int hotY),                                                    \
        wm_CreateCustomCursor, (shape, rows, columns, hotX, hotY))                                                     \
  PLAIN(SetWindowFont, swm_SetWindowFont, Default, void, (vxFont* font), wm_SetWindowFont, (font))                     \
  PLAIN(SetUnadjWindowFont, swm_SetUnadjWindowFont, Default, void, (vxFont* font), wm_SetUnadjWindowFont, (font))      \
  FIELD(TextHorzAlign textHorzAlign = TextHorzAlign::Left)                                                             \
  FIELD(TextVertAlign textVertAlign = TextVertAlign::Top)                                                              \
  RULED(SetTextAlignment, swm_SetTextAlignment, Default, void, (TextHorzAlign horizontal, TextVertAlign vertical))     \
  FIELD(std::int32_t textRotation = 0) /* In degrees. */                                                               \
  RULED(SetTextRotation, swm_SetTextRotation, Default, void, (int degrees))                                            \
  PLAIN(SetWindowStyle, swm_SetWindowStyle, Default, void, (int style), wm_SetWindowStyle, (style))                    \
  PLAIN(WindowStyleFcn, swm_WindowStyleFcn, Default, void, (int style), wm_WindowStyleFcn, (style))                    \
  PLAIN(PixelWidthPerIn, swm_PixelWidthPerIn, Default, double, (), wm_PixelWidthPerIn, ())                             \
  PLAIN(PixelHeightPerIn, swm_PixelHeightPerIn, Default, double, (), wm_PixelHeightPerIn, ())                          \
  RULED(PixelsPerPoint, swm_PixelsPerPoint, Default, double, ())                                                       \
  FIELD(std::int32_t auxInteger = 0)                                                                                   \
  PLAIN(SetLineJoin, swm_SetLineJoin, Default, void, (LineJoins join), wm_SetLineJoin, (join))                         \
  FIELD(double auxReal = 1)                                                                                            \
  FIELD(std::int32_t auxCount = 13)                                                                                    \
  FIELD(WindowColorState fgColorState)                                                                                 \
  FIELD(WindowColorState bgColorState)                                                                                 \
  FIELD(Colortable_tag* installedColortable = nullptr) /* The last one given to wm_InstallWindowColormap. */           \
  PLAIN(KeydownFcn, swm_KeydownFcn, Default, void, (void* event), wm_KeydownFcn, (event))                              \
  PLAIN(KeyupFcn, swm_KeyupFcn, Default, void, (void* event), wm_KeyupFcn, (event))                                    \
  PLAIN(ButtondownFcn, swm_ButtondownFcn, Default, void, (void* event), wm_ButtondownFcn, (event))                     \
  PLAIN(ButtonmotionFcn, swm_ButtonmotionFcn, Default, void, (void* event), wm_ButtonmotionFcn, (event))               \
  PLAIN(ButtonupFcn, swm_ButtonupFcn, Default, void, (void* event), wm_ButtonupFcn, (event))                           \
  PLAIN(ScrollwheelFcn, swm_ScrollwheelFcn, Default, void, (void* event), wm_ScrollwheelFcn, (event))                  \
  PLAIN(AcceleratorFcn, swm_AcceleratorFcn, Default, void, (int key), wm_AcceleratorFcn, (key))                        \
  RULED(PreExposeFcn, swm_PreExposeFcn, Empty, bool, ())                                                               \
  RULED(ExposeFcn, swm_ExposeFcn, Default, void, ())                                                                   \
  RULED(ResizeFcn, swm_ResizeFcn, Default, void, ())                                                                   \
  PLAIN(FigureMoved, swm_FigureMoved, Default, void, (zqrect first, zqrect second, zqrect third),                      \
        wm_FigureMoved, (first, second, third))                                                                        \
  PLAIN(Resize_With_Rects_Fcn, swm_Resize_With_Rects_Fcn, Default, void,                                               \
        (zqrect first, zqrect second, zqrect third, bool flag),                                                        \
        wm_Resize_With_Rects_Fcn, (first, second, third, flag))                                                        \
  FIELD(bool skipResize = false)                                                                                       \
  PLAIN(SetWindowResize, swm_SetWindowResize, Default, void, (int resize), wm_SetWindowResize, (resize))               \
  PLAIN(IsWindowVisible, swm_IsWindowVisible, Default, bool, (), wm_IsWindowVisible, ())                               \
  FIELD(bool windowValid = true)                                                                                       \
  FIELD(bool (*IsWindowValid)(WinRec_tag* window) = nullptr) /* The one slot without a setter. */                      \
  RULED(GetTextExtent, swm_GetTextExtent, Default, void, (const char* text, zqrect* out))                              \
  PLAIN(StringHeight, swm_StringHeight, Default, int, (), wm_StringHeight, ())                                         \
  PLAIN(StringDescent, swm_StringDescent, Default, int, (), wm_StringDescent, ())                                      \
  RULED(LineSpacing, swm_LineSpacing, Empty, int, ())                                                                  \
  RULED(StringWidth, swm_StringWidth, Default, int, (const char* text))                                                \
  RULED(DrawString, swm_DrawString, Default, void, (const char* text))                                                 \
  RULED(GetDeviceFontExtent, swm_GetDeviceFontExtent, Default, void,                                                   \
        (vxFont* font, const char* text, double dotsPerInch, zqrect* out))                                             \
  PLAIN(BlitOffscreenBuffer, swm_BlitOffscreenBuffer, Empty, void, (), wm_BlitOffscreenBuffer, ())                     \
  PLAIN(GetClipRegion, swm_GetClipRegion, Default, void*, (), wm_GetClipRegion, ())                                    \
  PLAIN(SetClipRegion, swm_SetClipRegion, Default, void, (void* region), wm_SetClipRegion, (region))                   \
  RULED(CreateClipRegion, swm_CreateClipRegion, Default, void*, ())                                                    \
  RULED(DestroyClipRegion, swm_DestroyClipRegion, Default, void, (void* region))                                       \
  RULED(UnionRectRegion, swm_UnionRectRegion, Default, void, (const zqrect* rect, void* region))                       \
  PLAIN(DestroyPeerWindow, swm_DestroyPeerWindow, Default, bool, (), wm_DestroyPeerWindow, ())                         \
  RULED(DestroyWindow, swm_DestroyWindow, Default, void, ())                                                           \
  FIELD(bool destroying = false) /* Set for good by wm_DestroyWindow. */                                               \
  FIELD(ZQObject* currentEdit = nullptr) /* The object being edited in the window. */                                  \
  FIELD(bool printing = false)                                                                                         \
  FIELD(Set_tag* fontCache = nullptr) /* The window's device fonts. */                                                 \
  RULED(PostMessage, swm_PostMessage, Empty, void, (int message, void* data))                                          \
  PLAIN(StartDrawing, swm_StartDrawing, Default, void, (zqrect* rect), wm_StartDrawing, (rect))                        \
  PLAIN(FinishDrawing, swm_FinishDrawing, Default, void, (), wm_FinishDrawing, ())                                     \
  PLAIN(GetPeerWindow, swm_GetPeerWindow, Default, void*, (), wm_GetPeerWindow, ())                                    \
  PLAIN(ActivateClientFcn, swm_ActivateClientFcn, Default, void, (), wm_ActivateClientFcn, ())                         \
  PLAIN(DeactivateClientFcn, swm_DeactivateClientFcn, Default, void, (), wm_DeactivateClientFcn, ())                   \
  PLAIN(SetWindowOuterRectWithClientRectFlag, swm_SetWindowOuterRectWithClientRectFlag, Default, void,                 \
        (const zqrect* rect, bool isClientRect), wm_SetWindowOuterRectWithClientRectFlag, (rect, isClientRect))        \
  PLAIN(UnlockWindowOuterRect, swm_UnlockWindowOuterRect, Default, void, (), wm_UnlockWindowOuterRect, ())
// clang-format on

/// For the rows that a use of the list passes over.
#define GUI_WINDOW_SKIP(...)

/// Put before a row's `(parameters)`, this completes them.
#define GUI_WINDOW_PARAMETERS(...) (WinRec_tag * window __VA_OPT__(, ) __VA_ARGS__)
