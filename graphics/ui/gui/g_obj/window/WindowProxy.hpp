#pragma once

#include <cstdint>

#include "gui/export.hpp"

struct Color_tag;
struct Colortable_tag;
struct WinRec_tag;
struct zqrect;

/// The classes of window, which the back ends number.
enum class zqWindowClass : std::int32_t {};

namespace gui_objects {

class SystemMethodsProxy;

/// Answers the host's questions about the windows of one class. A back end derives from it, sets the two fields and
/// gives it to `WindowProxyRegistry`; the base stands for a class that has no windows.
class GUI_API WindowProxy {
 public:
  virtual ~WindowProxy() = default;

  zqWindowClass getWindowClass() const noexcept { return windowClass_; }
  /// Null when the back end has none.
  const SystemMethodsProxy* getSystemMethodsProxy() const noexcept { return systemMethodsProxy_; }

  virtual void* WinRecToObjectPtr(WinRec_tag*) const { return nullptr; }
  virtual WinRec_tag* HandleToWinRec(double /*handle*/) const { return nullptr; }
  virtual double WinRecToHandle(WinRec_tag*) const { return -1; }

  virtual WinRec_tag* recreateWindow(WinRec_tag*) const { return nullptr; }
  virtual void createPeerWindow(WinRec_tag*) const {}
  virtual void restoreWindow(WinRec_tag*) const {}
  virtual void invalWindow(WinRec_tag*) const {}
  virtual WinRec_tag* getRootWindow() const { return nullptr; }

  virtual bool isObjectValid(double /*handle*/) const { return false; }
  virtual bool isObjectValid(WinRec_tag*) const { return false; }
  virtual bool isVisible(WinRec_tag*) const { return false; }
  virtual bool isResizable(WinRec_tag*) const { return true; }
  virtual bool isBackingStore(WinRec_tag*) const { return false; }

  virtual void setWindowStyle(WinRec_tag*, int /*style*/) const {}
  virtual void setCursor(WinRec_tag*, int /*cursor*/) const {}
  virtual void setVisible(WinRec_tag*, bool /*visible*/) const {}
  virtual void setBackingStore(WinRec_tag*, bool /*enabled*/) const {}
  virtual void setLanguage(const char* /*language*/) const {}

  virtual Colortable_tag* getColorTablePtr(WinRec_tag*) const { return nullptr; }
  virtual int getWindowStyle(WinRec_tag*) const { return 0; }

  /// New colours, black and white in the base, that the caller releases with `destroy_ColorPtr`.
  [[nodiscard]] virtual Color_tag* getDefaultMenuForegroundColor(WinRec_tag* window) const;
  [[nodiscard]] virtual Color_tag* getDefaultMenuBackgroundColor(WinRec_tag* window) const;

  /// Rectangles that the caller must not free.
  virtual zqrect* getPixelPositionFast(WinRec_tag* window) const;
  virtual zqrect* getPixelOuterPositionFast(WinRec_tag* window) const;

  virtual int getCursor(WinRec_tag*) const { return 0; }
  /// In the base, the default of the registered window system.
  virtual double getScreenPixelsPerInch(WinRec_tag* window) const;
  virtual bool hasToolbar(WinRec_tag*) const { return false; }
  virtual void commitAllDatabaseUpdates() const {}
  virtual void finishTextEdit(WinRec_tag*) const {}

  virtual bool okToWaitForKeyOrButtonPress(WinRec_tag*) const { return false; }
  virtual bool okToKeepWaitingForKeyOrButtonPress(WinRec_tag*) const { return false; }
  virtual void abortWaitForKeyOrButtonPress(WinRec_tag*) const {}

 protected:
  zqWindowClass windowClass_{};
  const SystemMethodsProxy* systemMethodsProxy_ = nullptr;  ///< Not owned.
};

}  // namespace gui_objects
