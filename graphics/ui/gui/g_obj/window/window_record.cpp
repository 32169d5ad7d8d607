#include "gui/g_obj/window/window_record.hpp"

#include <new>

#include "gui/g_obj/window/DrawingArea.hpp"
#include "gui/g_obj/window/GraphicsContext.hpp"
#include "gui/g_obj/window/SystemMethodsProxy.hpp"
#include "gui/g_obj/window/WindowProxyRegistry.hpp"
#include "gui/g_obj/window/marker_pointer.hpp"
#include "host/utility/memory.hpp"

using gui_objects::DrawingArea;
using gui_objects::GraphicsContext;

namespace {

WinRec_tag* currentWindow = nullptr;

}  // namespace

WinRec_tag* wr_Create() noexcept {
  void* const block = utMalloc(sizeof(WinRec_tag));
  return block ? new (block) WinRec_tag() : nullptr;
}

void wr_Destroy(WinRec_tag* window) {
  if (window == currentWindow) set_current_Window(nullptr);
  swr_DrawingAreaObject(window, nullptr);
  swr_GraphicsContextObject(window, nullptr);
  utFree(window);
}

int gwr_WindowClass(const WinRec_tag* window) noexcept { return window->WindowClass; }
void* gwr_winSysData(const WinRec_tag* window) noexcept { return window->winSysData; }
void* gwr_winClsData(const WinRec_tag* window) noexcept { return window->winClsData; }
winMethods_tag* gwr_winMethods(const WinRec_tag* window) noexcept { return window->winMethods; }
DrawingArea* gwr_DrawingAreaObject(const WinRec_tag* window) noexcept { return window->DrawingAreaObject; }
GraphicsContext* gwr_GraphicsContextObject(const WinRec_tag* window) noexcept { return window->GraphicsContextObject; }

void swr_WindowClass(WinRec_tag* window, int windowClass) noexcept { window->WindowClass = windowClass; }
void swr_winSysData(WinRec_tag* window, void* data) noexcept { window->winSysData = data; }
void swr_winClsData(WinRec_tag* window, void* data) noexcept { window->winClsData = data; }
void swr_winMethods(WinRec_tag* window, winMethods_tag* table) noexcept { window->winMethods = table; }

void swr_DrawingAreaObject(WinRec_tag* window, DrawingArea* area) noexcept {
  DrawingArea*& held = window->DrawingAreaObject;
  if (held != area && !gui_objects::isMarker(held)) delete held;
  held = area;
}

void swr_GraphicsContextObject(WinRec_tag* window, GraphicsContext* context) noexcept {
  GraphicsContext*& held = window->GraphicsContextObject;
  if (held != context) delete held;
  held = context;
}

WinRec_tag* get_current_Window() noexcept { return currentWindow; }

void set_current_Window(WinRec_tag* window) {
  currentWindow = window;
  gui_objects::WindowProxyRegistry::FindSystemMethodsProxy()->setCurrentWindow(window);
}

WinRecWrapper::WinRecWrapper() noexcept { initWinRec(); }

WinRecWrapper::~WinRecWrapper() { destroyWinRec(); }

void WinRecWrapper::initWinRec() noexcept { winRec_ = wr_Create(); }

void WinRecWrapper::destroyWinRec() {
  if (winRec_) wr_Destroy(winRec_);
  winRec_ = nullptr;
}
