#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace gui_objects {

/// The rows of the report, in its order and its spelling. Those of wm_DrawPoint and wm_PostMessage are never timed.
// clang-format off
inline constexpr const char* kProfileRowNames[] = {
    "wm_SetWindowTitle", "wm_SetWindowDockable", "wm_SetFigureCloseRequestEnabled", "wm_GetDriverType",
    "wm_CloseWindow", "wm_GetWindowRect", "wm_GetDrawableRect", "wm_GetVisibleRect", "wm_SetWindowRect",
    "wm_HideWindow", "wm_ShowWindow", "wm_InvalRect", "wm_CauseExpose", "wm_GetChildWindow", "wm_RecreateChildWindow",
    "wm_MoveTo", "wm_InstallColortable", "wm_InstallWindowColormap", "wm_AllocateFixedColors",
    "wm_DeallocateFixedColors", "wm_SetFGColor", "wm_SetBGColor", "wm_SetFGColorptr", "wm_SetDrawmode",
    "wm_ChangeCursor", "wm_CreateCustomCursor", "wm_SetWindowFont", "wm_SetUnadjWindowFont", "wm_SetTextAlignment",
    "wm_SetTextRotation", "wm_SetWindowStyle", "wm_WindowStyleFcn", "wm_PixelWidthPerIn", "wm_PixelHeightPerIn",
    "wm_PixelsPerPoint", "wm_SetLineJoin", "wm_DrawPoint", "wm_KeydownFcn", "wm_KeyupFcn", "wm_ButtondownFcn",
    "wm_ButtonmotionFcn", "wm_ButtonupFcn", "wm_ScrollwheelFcn", "wm_AcceleratorFcn", "wm_ExposeFcn", "wm_ResizeFcn",
    "wm_SetWindowResize", "wm_IsWindowVisible", "wm_IsWindowValid", "wm_GetTextExtent", "wm_StringHeight",
    "wm_StringDescent", "wm_LineSpacing", "wm_StringWidth", "wm_DrawString", "wm_GetDeviceFontExtent",
    "wm_BlitOffscreenBuffer", "wm_GetClipRegion", "wm_SetClipRegion", "wm_CreateClipRegion", "wm_DestroyClipRegion",
    "wm_DestroyPeerWindow", "wm_DestroyWindow", "wm_PostMessage", "wm_StartDrawing", "wm_FinishDrawing",
    "wm_GetPeerWindow", "wm_ActivateClientFcn", "wm_DeactivateClientFcn", "wm_GetDrawMode", "wm_IsExposePending",
    "wm_SetExposePending", "wm_UnionRectRegion", "wm_GetPositionMode", "wm_SetFontCache", "wm_GetFontCache",
    "wm_SetCurrentEdit", "wm_GetCurrentEdit", "wm_GetWindowValid", "wm_SetPrintingFlag", "wm_GetPrintingFlag",
    "wm_FigureMoved", "wm_Resize_With_Rects_Fcn", "wm_PreExposeFcn", "wm_SetFigureBackgroundColor",
    "wm_SetWindowOuterRectWithClientRectFlag", "wm_UnlockWindowOuterRect", "wm_WindowStateChangeFcn"};
// clang-format on

/// A row of the profile, found by its name while compiling.
struct WMProfileRow {
  consteval WMProfileRow(const char* name)
      : index(std::ranges::find(kProfileRowNames, std::string_view(name)) - std::begin(kProfileRowNames)) {
    if (index == std::size(kProfileRowNames)) throw std::invalid_argument("The profile has no such row");
  }

  std::size_t index;
};

/// The CPU time that the window methods have taken. It is not locked.
class WMProfileTable {
 public:
  bool isEnabled() const noexcept { return enabled_; }
  void setEnabled(bool enabled) noexcept { enabled_ = enabled; }

  /// Counts a call and starts its clock. False for a call within one of the same method, whose time includes it.
  bool start(WMProfileRow row) noexcept;
  /// Adds nothing if the profile has been cleared since the start.
  void stop(WMProfileRow row) noexcept;

  void clear() noexcept { methods_ = {}; }
  /// Prints the methods that have been timed, if any.
  void report() const;

 private:
  struct Method {
    std::optional<double> start;
    double time;
    std::int32_t count;
  };

  std::array<Method, std::size(kProfileRowNames)> methods_{};
  bool enabled_ = false;
};

/// Hidden here as well as where it is defined, so that a dispatcher reads the flag without an indirection.
[[gnu::visibility("hidden")]] extern constinit WMProfileTable wmProfile;

/// Times its scope, however that ends. While the profile is off it costs the test of one flag.
class WMProfileScope {
 public:
  explicit WMProfileScope(WMProfileRow row) noexcept
      : row_(row), started_(wmProfile.isEnabled() && wmProfile.start(row)) {}
  ~WMProfileScope() {
    if (started_) wmProfile.stop(row_);
  }
  WMProfileScope(const WMProfileScope&) = delete;
  WMProfileScope& operator=(const WMProfileScope&) = delete;

 private:
  WMProfileRow row_;
  bool started_;
};

/// Gives the host the features that work the profile. Calls after the first do nothing.
void registerProfileFeatures();

}  // namespace gui_objects
