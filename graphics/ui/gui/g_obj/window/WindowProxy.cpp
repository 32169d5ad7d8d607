#include "gui/g_obj/window/WindowProxy.hpp"

#include "gui/g_obj/window/SystemMethodsProxy.hpp"
#include "gui/g_obj/window/WindowProxyRegistry.hpp"
#include "gui/g_obj/window/color_record.hpp"

namespace gui_objects {

Color_tag* WindowProxy::getDefaultMenuForegroundColor(WinRec_tag*) const { return create_ColorPtrFromRGB(0, 0, 0); }

Color_tag* WindowProxy::getDefaultMenuBackgroundColor(WinRec_tag*) const { return create_ColorPtrFromRGB(1, 1, 1); }

zqrect* WindowProxy::getPixelPositionFast(WinRec_tag*) const {
  static zqrect position{};
  return &position;
}

zqrect* WindowProxy::getPixelOuterPositionFast(WinRec_tag*) const {
  static zqrect outerPosition{};
  return &outerPosition;
}

double WindowProxy::getScreenPixelsPerInch(WinRec_tag*) const {
  return WindowProxyRegistry::FindSystemMethodsProxy()->getDefaultScreenPixelsPerInch();
}

}  // namespace gui_objects
