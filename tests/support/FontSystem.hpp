#pragma once

#include <vector>

#include "gui/g_obj/window/WindowProxyRegistry.hpp"

namespace test_support {

/// A window system with a screen of 96 pixels to the inch, which notes the fonts that it is asked to free.
class FontSystem : gui_objects::WindowProxy, gui_objects::SystemMethodsProxy {
 public:
  /// The registered system, with nothing freed yet. There is only one, because a proxy cannot be withdrawn.
  static const FontSystem& install() {
    static auto* const system = new FontSystem;
    system->freed.clear();
    return *system;
  }

  mutable std::vector<const vxFont*> freed;

 private:
  FontSystem() {
    systemMethodsProxy_ = this;
    gui_objects::WindowProxyRegistry::RegisterProxy(this);
  }

  void freeSystemFont(vxFont* font) const override { freed.push_back(font); }
  double getDefaultScreenPixelsPerInch() const override { return 96; }
};

}  // namespace test_support
