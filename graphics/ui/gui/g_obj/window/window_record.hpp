#pragma once

#include <cstdint>

#include "gui/export.hpp"

struct winMethods_tag;

namespace gui_objects {
class DrawingArea;
class GraphicsContext;
}  // namespace gui_objects

/// A window, as the host and the platform back end share it. No function here takes a null record unless it says so.
struct WinRec_tag {
  std::int32_t WindowClass = 0;          ///< A value of `zqWindowClass`.
  void* winSysData = nullptr;            ///< The back end's. Null while there is no platform window.
  void* winClsData = nullptr;            ///< The back end's, for the class of window.
  winMethods_tag* winMethods = nullptr;  ///< Not owned: one table may serve many windows.
  /// Owned, unless every bit of the pointer is set, which is a marker and no object.
  gui_objects::DrawingArea* DrawingAreaObject = nullptr;
  gui_objects::GraphicsContext* GraphicsContextObject = nullptr;  ///< Owned.
};

/// An empty record, or null when memory is exhausted.
[[nodiscard]] GUI_API WinRec_tag* wr_Create() noexcept;

/// Frees the record and the two objects that it owns. If it is the current window, none is current afterwards.
GUI_API void wr_Destroy(WinRec_tag* window);

GUI_API int gwr_WindowClass(const WinRec_tag* window) noexcept;
GUI_API void* gwr_winSysData(const WinRec_tag* window) noexcept;
GUI_API void* gwr_winClsData(const WinRec_tag* window) noexcept;
GUI_API winMethods_tag* gwr_winMethods(const WinRec_tag* window) noexcept;
GUI_API gui_objects::DrawingArea* gwr_DrawingAreaObject(const WinRec_tag* window) noexcept;
GUI_API gui_objects::GraphicsContext* gwr_GraphicsContextObject(const WinRec_tag* window) noexcept;

GUI_API void swr_WindowClass(WinRec_tag* window, int windowClass) noexcept;
GUI_API void swr_winSysData(WinRec_tag* window, void* data) noexcept;
GUI_API void swr_winClsData(WinRec_tag* window, void* data) noexcept;
GUI_API void swr_winMethods(WinRec_tag* window, winMethods_tag* table) noexcept;

/// These two take over the object and delete the one held before, unless it is the same.
GUI_API void swr_DrawingAreaObject(WinRec_tag* window, gui_objects::DrawingArea* area) noexcept;
GUI_API void swr_GraphicsContextObject(WinRec_tag* window, gui_objects::GraphicsContext* context) noexcept;

/// The window on which the window system's services act, or null. There is one for the process, and it is not locked.
GUI_API WinRec_tag* get_current_Window() noexcept;

/// Stores `window`, which may be null, and then tells the system-methods proxy.
GUI_API void set_current_Window(WinRec_tag* window);

/// The base of a back end's class that owns one window record.
class GUI_API WinRecWrapper {
 public:
  WinRecWrapper(const WinRecWrapper&) = delete;
  WinRecWrapper& operator=(const WinRecWrapper&) = delete;
  virtual ~WinRecWrapper();

 protected:
  WinRecWrapper() noexcept;

  WinRec_tag* winRec_ = nullptr;  ///< Null if memory was exhausted.

 private:
  void initWinRec() noexcept;
  void destroyWinRec();
};
