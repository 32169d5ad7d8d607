#pragma once

#include "gui/export.hpp"
#include "gui/geometry/base/legacy_records.hpp"

class vxFont;
struct Colortable_tag;
struct WinRec_tag;
struct winSysColorData_tag;

namespace gui_objects {

/// The services of a window system that belong to no one window. A back end overrides those that it has; the base
/// stands for a system without regions, fonts or a screen.
class GUI_API SystemMethodsProxy {
 public:
  virtual ~SystemMethodsProxy() = default;

  virtual void* createClipRegion() const { return nullptr; }
  virtual void destroyClipRegion(void* /*region*/) const {}
  virtual void rectEnclosingRegion(zqrect* out, void* /*region*/) const { *out = {}; }
  virtual bool rectInRegion(WinRec_tag*, const zqrect*, void* /*region*/) const { return false; }
  virtual void intersectRegions(void*, void*) const {}
  virtual void unionRectRegion(const zqrect*, void* /*region*/) const {}
  virtual void unionRegions(void*, void*) const {}

  /// Called when a font record becomes invalid or is destroyed.
  virtual void freeSystemFont(vxFont*) const {}

  virtual void getScreenRect(zqrect* out) const { *out = {}; }
  virtual double getDefaultScreenPixelsPerInch() const { return 72; }

  /// Called when a colour table is made, which keeps the answer, and when it is destroyed.
  virtual winSysColorData_tag* createColortablePtrWsd() const { return nullptr; }
  virtual void destroyColortablePtrWsd(Colortable_tag*) const {}

  /// Called by `set_current_Window`.
  virtual void setCurrentWindow(WinRec_tag*) const {}
};

}  // namespace gui_objects
