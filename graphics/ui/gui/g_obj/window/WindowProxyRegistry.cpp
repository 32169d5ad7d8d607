#include "gui/g_obj/window/WindowProxyRegistry.hpp"

#include <map>

#include "gui/g_obj/window/Immortal.hpp"
#include "gui/g_obj/window/window_record.hpp"

namespace gui_objects {
namespace {

using ProxyMap = std::map<zqWindowClass, const WindowProxy*>;

ProxyMap& proxyRegistry() {
  static Immortal<ProxyMap> proxies;
  return proxies.value;
}

const WindowProxy* getDefaultWindowProxy() {
  static const Immortal<WindowProxy> proxy;
  return &proxy.value;
}

const SystemMethodsProxy* getDefaultSystemMethodsProxy() {
  static const Immortal<SystemMethodsProxy> proxy;
  return &proxy.value;
}

}  // namespace

void WindowProxyRegistry::RegisterProxy(WindowProxy* proxy) {
  proxyRegistry().try_emplace(proxy->getWindowClass(), proxy);
}

const WindowProxy* WindowProxyRegistry::FindProxy(zqWindowClass windowClass) noexcept {
  const ProxyMap& proxies = proxyRegistry();
  const auto found = proxies.find(windowClass);
  return found != proxies.end() ? found->second : getDefaultWindowProxy();
}

const WindowProxy* WindowProxyRegistry::FindProxy(const WinRec_tag* window) noexcept {
  return FindProxy(zqWindowClass{window->WindowClass});
}

const SystemMethodsProxy* WindowProxyRegistry::FindSystemMethodsProxy() noexcept {
  for (const auto& [windowClass, proxy] : proxyRegistry()) {
    if (const SystemMethodsProxy* const system = proxy->getSystemMethodsProxy()) return system;
  }
  return getDefaultSystemMethodsProxy();
}

WinRec_tag* WindowProxyRegistry::getRootWindow() {
  for (const auto& [windowClass, proxy] : proxyRegistry()) {
    if (WinRec_tag* const root = proxy->getRootWindow()) return root;
  }
  return nullptr;
}

void WindowProxyRegistry::commitAllDatabaseUpdates() {
  for (const auto& [windowClass, proxy] : proxyRegistry()) proxy->commitAllDatabaseUpdates();
}

void WindowProxyRegistry::setLanguage(const char* language) {
  for (const auto& [windowClass, proxy] : proxyRegistry()) proxy->setLanguage(language);
}

}  // namespace gui_objects
