#pragma once

#include "gui/export.hpp"
#include "gui/g_obj/window/SystemMethodsProxy.hpp"
#include "gui/g_obj/window/WindowProxy.hpp"

namespace gui_objects {

/// The back ends' proxies, by class of window. What goes through all of them does so in ascending order of class.
/// It is not locked.
class GUI_API WindowProxyRegistry {
 public:
  WindowProxyRegistry() = delete;

  /// The first proxy of a class stays for good, so it must live for as long as the library is used.
  static void RegisterProxy(WindowProxy* proxy);

  /// Never null: a class without a proxy gets one of the base class.
  static const WindowProxy* FindProxy(zqWindowClass windowClass) noexcept;
  static const WindowProxy* FindProxy(const WinRec_tag* window) noexcept;

  /// The first that a proxy has. Never null: failing that, it is one of the base class.
  static const SystemMethodsProxy* FindSystemMethodsProxy() noexcept;

  /// The first that a proxy has, or null.
  static WinRec_tag* getRootWindow();

  static void commitAllDatabaseUpdates();
  static void setLanguage(const char* language);
};

}  // namespace gui_objects
